/*
 * A read-only dialog listing a customer's order movements, either for every part (stokno 0) or for
 * one part. The opener sets bilgi, bagim and stokno, then calls GorunurlukUygula, Getir and
 * Goster; Getir dereferences both pointers, so they must be set first. Getir fills bakiyesepet_
 * through a server method, and the grid built over that dataset shows it. Excel Kaydet exports the
 * grid and Kapat closes the dialog.
 */
#include "Ttumsiparisler.h"

#include "AdliDenetim.h"
#include "IzgaraKiti.h"
#include "SiparisGorunumu.h"
#include "SiparisSutunlari.h"
#include "TClientDataSet.h"
#include "TDBXReader.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabloYardimcilari.h"
#include "UzakCagri.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Ttumsiparisler::Ttumsiparisler(QWidget* sahip) : QDialog(sahip), bakiyesepet_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("tumsiparisler"));
    setWindowTitle(QStringLiteral("Sipariş Hareketleri"));
    bakiyesepet_->setObjectName(QStringLiteral("bakiyesepet"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    // The grid is bound to bakiyesepet_ with the movement column set, so reloading the dataset is
    // enough to refresh what is shown.
    cxGrid1_ = SiparisGorunumu::Kur(this, bakiyesepet_, SiparisSutunlari::Hareket(), "cxGrid1");
    cxGrid1_->setColumnAutoWidth(true);
    dikey->addWidget(cxGrid1_, 1);

    auto* alt = Adli<QWidget>(this, "Panel1");
    alt->setFixedHeight(68);
    auto* yatay = new QHBoxLayout(alt);
    auto* Button2 = Adli<QPushButton>(alt, "Button2", QStringLiteral("Excel Kaydet"));
    auto* Button1 = Adli<QPushButton>(alt, "Button1", QStringLiteral("Kapat"));
    for (QPushButton* b : {Button2, Button1})
        b->setFixedSize(100, 40);
    yatay->addWidget(Button2);
    yatay->addStretch(1);
    yatay->addWidget(Button1);
    dikey->addWidget(alt);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

Ttumsiparisler::~Ttumsiparisler() = default;

// Only types 1, 2 and 3 change anything; any other type keeps the column set the grid was built
// with.
void Ttumsiparisler::GorunurlukUygula(int musteriTipi) {
    const auto goster = [this](const char* alan, bool gorunur) {
        IzgaraKiti::SutunuGoster(cxGrid1_, QLatin1StringView(alan), gorunur);
    };
    if (musteriTipi == 1 || musteriTipi == 2)
        goster("ELDEKI", true);
    if (musteriTipi == 3)
        goster("DURUM", false);
}

void Ttumsiparisler::Getir() {
    const int carino = bilgi->CARINO();
    // The customer number is read once before the call, and the remote method receives it together
    // with stokno. The reader's rows replace the dataset's contents, and AlanBicimle then formats
    // the fields.
    UzakCagir(*bagim, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        bakiyesepet_->CopyFromReader(std::move(vekil.TumSiparislerVer(carino, stokno).Veri()));
        AlanBicimle(*bakiyesepet_);
    });
    // The shares of the stretched columns follow their contents.
    cxGrid1_->bestFit();
}

void Ttumsiparisler::Goster() { SiparisGorunumu::Boyutla(this, true); }

// The export works from the grid view rather than the dataset.
void Ttumsiparisler::Button2Click() { IzgaraKiti::ExcelKaydet(*cxGrid1_, this); }
