/*
 * Builds the balances tab. The constructor leaves an empty, margin-free vertical layout. Each
 * showing deletes any earlier balances window, then creates a new one wired to the main window's
 * connection and result info, hides its first panel button, adds it to the layout and loads the
 * balances before showing it.
 */
#include "TBakiyelerSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "GenelHata.h"
#include "TSiparisDipPaneli.h"
#include "TSonucBilgisi.h"
#include "Tbakiyesiparisler.h"

#include <QPushButton>
#include <QVBoxLayout>

TBakiyelerSayfasi::TBakiyelerSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::sTabbakiyeler, ana, ebeveyn) {
    setObjectName(QStringLiteral("sTabbakiyelerIcerik"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
}

void TBakiyelerSayfasi::Gosterildi() {
    // The pointer is a QPointer, so after the hide handler's delete it is null and this delete
    // does nothing.
    delete benimbakiyesiparisler_;
    auto* b = new Tbakiyesiparisler(this);
    benimbakiyesiparisler_ = b;
    b->bagim = &ana_.bagc();
    b->bilgi = &ana_.sbilgi();
    b->GorunurlukUygula(Tbakiyesiparisler::Kullanim::Sekme, ana_.sbilgi().MusteriTipi());
    // A page-filling panel: no frame, no "Kapat".
    b->setWindowFlags(Qt::Widget);
    b->Panel()->Button1()->hide();
    layout()->addWidget(b);
    GenelHataIle([b] { b->BakiyeAlalim(); });
    b->show();
}

void TBakiyelerSayfasi::Gizlendi() { delete benimbakiyesiparisler_; }
