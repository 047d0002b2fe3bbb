/*
 * Registers page factories: the stock list by its type, and the new and campaign lists as one page
 * class told apart by its Tur. It also registers the cross action that edits a basket line by its
 * number.
 */
#include "KatalogKaydi.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "IslemKaydi.h"
#include "SayfaKaydi.h"
#include "TStokListesiSayfasi.h"
#include "TStokSatiriIslemleri.h"
#include "TTanitimListesiSayfasi.h"

void KatalogSayfalariniKaydet() {
    SayfaKaydi::Kaydet<TStokListesiSayfasi>(Sayfa::sstoklistesi);
    SayfaKaydi::Kaydet(Sayfa::syeniler, [](AnaPencereArayuzu& ana, QWidget* ebeveyn) -> SekmeSayfasi* {
        return new TTanitimListesiSayfasi(TTanitimListesiSayfasi::Tur::Yeniler, ana, ebeveyn);
    });
    SayfaKaydi::Kaydet(Sayfa::skampanyali, [](AnaPencereArayuzu& ana, QWidget* ebeveyn) -> SekmeSayfasi* {
        return new TTanitimListesiSayfasi(TTanitimListesiSayfasi::Tur::Kampanyali, ana, ebeveyn);
    });
    IslemKur(CaprazIslem::SepetSatiriDuzenle, nullptr, [](AnaPencereArayuzu& ana, int sirano) {
        // When no basket table is available, the edit does nothing.
        if (TClientDataSet* sepet = IslemCagir(CaprazIslem::SepetTablosu))
            TStokSatiriIslemleri(ana).SepetSatiriDuzenle(*sepet, sirano);
    });
}
