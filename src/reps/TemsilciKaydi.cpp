#include "TemsilciKaydi.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "GenelHata.h"
#include "IslemKaydi.h"
#include "Sayfa.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "Traporform.h"
#include "Tseccari.h"

#include <QLineEdit>

namespace {

// Opens the selection for `bilgim` over `bag`; the counts are fetched first and, when they cannot
// be, the error goes to the general error display and the dialog is not opened. False unless the
// dialog closed with OK.
bool CariSecimiAc(QWidget* sahip, TSQLConnection& bag, TSonucBilgisi& bilgim) {
    Tseccari dlg(sahip);
    dlg.bag = &bag;
    dlg.bilgim = &bilgim;
    if (!GenelHataIle([&] {
            dlg.SepetSayisiYaz();
            dlg.TusSonuclari();
        }))
        return false;
    return dlg.exec() == QDialog::Accepted;
}

void BaskaCariSec(AnaPencereArayuzu& ana) {
    // The steps after the dialog run whatever its result: closing it leaves the customer as it was.
    CariSecimiAc(ana.Pencere(), ana.bagc(), ana.sbilgi());
    ana.AnaBilgiAl();
    IslemCagir(CaprazIslem::SepetYenile);
    IslemCagir(CaprazIslem::StokListesiniBosalt);
    if (ana.AktifSayfa() != Sayfa::sstoklistesi)
        ana.SayfaGoster(Sayfa::sstoklistesi);
    if (QLineEdit* a = ana.araedit()) {
        a->selectAll();
        a->setFocus();
    }
}

void Raporlar(AnaPencereArayuzu& ana) {
    Traporform r(ana.Pencere());
    r.bag = ana.bagc().Clone();
    r.sbilgi = &ana.sbilgi();
    r.exec();
}

} // namespace

void TemsilciAraclariniKaydet() {
    IslemKur(CaprazIslem::CariSecimiAc, nullptr, &CariSecimiAc);
    IslemKur(CaprazIslem::BaskaCariSec, nullptr, &BaskaCariSec);
    IslemKur(CaprazIslem::Raporlar, nullptr, &Raporlar);
}
