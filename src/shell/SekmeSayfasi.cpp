/*
 * Implements what all tab pages share: passing the customer-type rules to every grid view, turning
 * non-spontaneous show and hide events into Gosterildi and Gizlendi, and the background load.
 * Yukle runs the fetch on a worker over its own connection clone and finishes on the interface
 * thread. While yukleniyor_ is set, further calls are refused.
 */
#include "SekmeSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "ArkaPlandaCalistir.h"
#include "BaglantiMesaji.h"
#include "IzgaraKiti.h"
#include "MesajSor.h"
#include "MusteriTipiKurallari.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"
#include "TabloYardimcilari.h"
#include "UzakCagri.h"
#include "UzakHatalar.h"

#include <QShowEvent>

#include <memory>

SekmeSayfasi::SekmeSayfasi(Sayfa sayfa, AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : QWidget(ebeveyn), ana_(ana), sayfa_(sayfa) {}

void SekmeSayfasi::MusteriTipineUyarla(const MusteriTipiKurallari& kurallar) {
    // findChildren searches recursively, so grid views nested inside inner widgets are covered
    // too.
    for (TGridView* g : findChildren<TGridView*>())
        IzgaraKiti::MusteriKurallariniUygula(g, kurallar);
}

void SekmeSayfasi::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    // A window coming back from the task bar is no new showing of the page.
    if (!olay->spontaneous())
        Gosterildi();
}

void SekmeSayfasi::hideEvent(QHideEvent* olay) {
    QWidget::hideEvent(olay);
    if (!olay->spontaneous())
        Gizlendi();
}

// The flag is set before any work starts and is cleared only in the continuation.
bool SekmeSayfasi::Yukle(Yukleme y) {
    if (yukleniyor_)
        return false;
    yukleniyor_ = true;
    TMesgulGostergesi* gosterge = ana_.MesgulGostergesi(sayfa_);
    if (gosterge)
        gosterge->Baslat();
    if (y.izgarayiKapat)
        y.izgara->setEnabled(false);
    // The grid stays detached and in update for the whole load, so it does not follow the table
    // while the table is replaced; the continuation attaches it and ends the update.
    y.izgara->detach();
    y.izgara->beginUpdate();

    // The worker gets its own clone of the main connection, owned through a shared_ptr. The fetch
    // is moved out of y before y itself is moved into the continuation.
    std::shared_ptr<TSQLConnection> klon(ana_.bagc().Clone());
    auto getir = std::move(y.getir);
    ArkaPlandaCalistir<TTableData>(
        this,
        [klon, getir]() -> TTableData {
            TTableData veri;
            // A failed remote call is reported by throwing, so the continuation sees an
            // unsuccessful result.
            if (!UzakCagir(*klon, BaglantiAcilisi::Mesajsiz,
                           [&](TServerMethods1Client& vekil) { veri = getir(vekil); }))
                throw EConnectionError(kBaglantiMesaji);
            return veri;
        },
        [this, y = std::move(y), gosterge](ArkaPlanSonucu<TTableData>& sonuc) {
            bool basarili = sonuc.Basarili();
            if (basarili) {
                // A failure while copying or formatting the fetched data counts like a failed
                // fetch: the grid is still restored and the message is still shown.
                try {
                    if (y.okuyucu)
                        y.tablo->CopyFromReader(std::move(sonuc.Deger()));
                    else
                        y.tablo->SetData(std::move(sonuc.Deger()));
                    AlanBicimle(*y.tablo);
                } catch (const std::exception&) {
                    basarili = false;
                }
            }
            // The grid is restored and the flag cleared before sonra runs, so the extra steps may
            // start another load. The caption uses the new RecordCount; for example, 37 rows on
            // sstoklistesi give "37=Stok Listesi". The indicator stops before the modal error
            // message.
            y.izgara->attach();
            y.izgara->endUpdate();
            y.izgara->setEnabled(true);
            yukleniyor_ = false;
            if (y.sonra)
                y.sonra(basarili);
            if (basarili && y.sayiYaz)
                ana_.SekmeBasligiYaz(sayfa_, SayacliBaslik(sayfa_, y.tablo->RecordCount()));
            if (gosterge)
                gosterge->Durdur();
            if (!basarili)
                MesajSor(kBaglantiMesaji, TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
        });
    return true;
}
