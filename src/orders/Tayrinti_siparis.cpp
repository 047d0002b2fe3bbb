/*
 * Builds a dialog with a grid over its own dataset `sepet` and a TSiparisDipPaneli below it. A
 * resize of the grid drives SutunAyarla, "Kapat" closes the dialog and "Excel Kaydet" exports the
 * grid. SepetHesapla works out the totals from whatever the opener loaded into `sepet`, then
 * writes the footer from `asagi` and sizes the window.
 */
#include "Tayrinti_siparis.h"

#include "IzgaraKiti.h"
#include "SepetToplamlari.h"
#include "SiparisGorunumu.h"
#include "SiparisSutunlari.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TSiparisDipPaneli.h"

#include <QPushButton>
#include <QVBoxLayout>

Tayrinti_siparis::Tayrinti_siparis(QWidget* sahip) : QDialog(sahip), sepet_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("ayrinti_siparis"));
    setWindowTitle(QStringLiteral("Sipariş Ayrıntısı"));
    sepet_->setObjectName(QStringLiteral("sepet"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    cxGrid2_ = SiparisGorunumu::Kur(this, sepet_, SiparisSutunlari::Ayrinti());
    // Stretch 1 gives the grid all the height the fixed-height panel leaves.
    dikey->addWidget(cxGrid2_, 1);
    panel_ = new TSiparisDipPaneli(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    dikey->addWidget(panel_);
    // Every resize re-weights the columns to the grid's new width.
    connect(cxGrid2_, &TGridView::gridResized, this, [this](const QSize&) { SutunAyarla(); });
    connect(panel_->Button1(), &QPushButton::clicked, this, &QDialog::close);
    connect(panel_->Button2(), &QPushButton::clicked, this, [this] { Button2Click(); });
}

void Tayrinti_siparis::SepetHesapla() {
    panel_->ToplamYaz(SepetToplamlari::SiparisHesapla(*sepet_));
    DipBilgiYaz();
}

void Tayrinti_siparis::DipBilgiYaz() {
    // true merges the seller note into the note memo, unlike the balances list, which passes
    // false.
    panel_->DipBilgiYaz(asagi_, true);
    SiparisGorunumu::Boyutla(this);
}

void Tayrinti_siparis::SutunAyarla() { cxGrid2_->applyWeightedWidths(cxGrid2_->width()); }

void Tayrinti_siparis::Button2Click() { IzgaraKiti::ExcelKaydet(*cxGrid2_, this); }
