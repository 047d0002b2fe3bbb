/*
 * Shows one account's outstanding order balances in a grid over its own dataset `bakiyesepet`,
 * with a status strip and a TSiparisDipPaneli below. BakiyeAlalim loads the rows from the server
 * for bilgi's account and recomputes the totals, and moving the grid focus loads that line's order
 * footer. The popup actions for deleting a balance, changing a quantity or changing a price read
 * the focused row, ask the user or open a dialog, send the change to the server and then reload
 * the whole list through BakiyeAlalim. Every remote call dereferences `bagim` and `bilgi`.
 */
#include "Tbakiyesiparisler.h"

#include "FormatFloat.h"
#include "GenelHata.h"
#include "IzgaraKiti.h"
#include "MesajSor.h"
#include "SepetToplamlari.h"
#include "SiparisDipYukle.h"
#include "SiparisGorunumu.h"
#include "SiparisSutunlari.h"
#include "TClientDataSet.h"
#include "TDBXReader.h"
#include "TDurumSeridi.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TParaAlani.h"
#include "TServerMethods1Client.h"
#include "TSiparisDipPaneli.h"
#include "TSonucBilgisi.h"
#include "TabloYardimcilari.h"
#include "Tbakiyedegistir.h"
#include "Tfiyatdegistir.h"
#include "UzakCagri.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

Tbakiyesiparisler::Tbakiyesiparisler(QWidget* sahip) : QDialog(sahip), bakiyesepet_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("bakiyesiparisler"));
    setWindowTitle(QStringLiteral("Bakiye Siparişler"));
    bakiyesepet_->setObjectName(QStringLiteral("bakiyesepet"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    cxGrid2_ = SiparisGorunumu::Kur(this, bakiyesepet_, SiparisSutunlari::Bakiye());
    dikey->addWidget(cxGrid2_, 1);
    dikey->addWidget(new TDurumSeridi(this, 27));
    panel_ = new TSiparisDipPaneli(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    dikey->addWidget(panel_);

    connect(cxGrid2_, &TGridView::focusedRecordChanged, this,
            &Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged);
    connect(cxGrid2_, &TGridView::gridResized, this, [this](const QSize&) { SutunAyarla(); });
    connect(panel_->Button1(), &QPushButton::clicked, this, &QDialog::close);
    connect(panel_->Button2(), &QPushButton::clicked, this, [this] { Button2Click(); });

    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // Handlers from a menu: an error of their calls goes to the general error display.
    const auto ekle = [this](const QString& baslik, const char* ad, void (Tbakiyesiparisler::*islem)()) {
        QAction* a = PopupMenu1_->addAction(baslik, this, [this, islem] { GenelHataIle([&] { (this->*islem)(); }); });
        a->setObjectName(QLatin1StringView(ad));
        return a;
    };
    ekle(QStringLiteral("Bakiyeyi Sil"), "B1", &Tbakiyesiparisler::B1Click);
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    ekle(QStringLiteral("Bakiye Değiştir"), "B2", &Tbakiyesiparisler::B2Click);
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N2"));
    F1_ = ekle(QStringLiteral("Fiyat Değiştir"), "F1", &Tbakiyesiparisler::F1Click);
    // The price action stays hidden until GorunurlukUygula sees customer type 2.
    F1_->setVisible(false);
    cxGrid2_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click first moves the focus to the clicked line when that line maps to a record, so
    // the actions, which read the focused record, act on the line under the mouse. A click on
    // empty space leaves the focus as it was and still opens the menu.
    connect(cxGrid2_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = cxGrid2_->indexAt(p);
        if (i.isValid() && cxGrid2_->recordIndex(i.row()) >= 0)
            cxGrid2_->setFocusedRecord(cxGrid2_->recordIndex(i.row()));
        PopupMenu1_->popup(cxGrid2_->viewport()->mapToGlobal(p));
    });
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

// Only switches named columns on or off. For example, customer type 2 in modal use shows ILKFIYAT,
// the price action and ELDEKI, and leaves the two order columns alone. Customer type 3 outside
// account selection hides DURUM.
void Tbakiyesiparisler::GorunurlukUygula(Kullanim kullanim, int musteriTipi) {
    const auto goster = [this](const char* alan, bool gorunur) {
        IzgaraKiti::SutunuGoster(cxGrid2_, QLatin1StringView(alan), gorunur);
    };
    if (musteriTipi == 2) {
        goster("ILKFIYAT", true);
        F1_->setVisible(true);
    }
    if (kullanim == Kullanim::CariSecimi || musteriTipi == 1 || musteriTipi == 2) {
        goster("ELDEKI", true);
        if (kullanim != Kullanim::Modal) {
            goster("ALINANSIPARIS", true);
            goster("VERILENSIPARIS", true);
        }
    }
    if (musteriTipi == 3 && kullanim != Kullanim::CariSecimi)
        goster("DURUM", false);
}

void Tbakiyesiparisler::BakiyeAlalim() {
    const int carino = bilgi->CARINO();
    UzakCagir(*bagim, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        // The reader's table is moved into the dataset and formatted there; the totals are
        // recomputed only after the remote call returns.
        TTableData veri = std::move(vekil.BakiyelerVer2(carino).Veri());
        bakiyesepet_->CopyFromReader(std::move(veri));
        AlanBicimle(*bakiyesepet_);
    });
    // ToplamHesapla also rewrites the footer from asagi_, which still holds the footer of the last
    // focused line.
    ToplamHesapla();
}

void Tbakiyesiparisler::Goster() { SiparisGorunumu::Boyutla(this); }

void Tbakiyesiparisler::ToplamHesapla() {
    panel_->ToplamYaz(SepetToplamlari::SiparisHesapla(*bakiyesepet_));
    DipBilgiYaz();
}

// false keeps the seller note out of the note memo.
void Tbakiyesiparisler::DipBilgiYaz() { panel_->DipBilgiYaz(asagi_, false); }

void Tbakiyesiparisler::SiparisDipYukle(TSiparisDipAyrinti& kayit, int idno) {
    UzakCagir(*bagim, BaglantiAcilisi::Dogrudan,
              [&](TServerMethods1Client& vekil) { SiparisDipAl(vekil, idno, kayit); });
}

void Tbakiyesiparisler::SutunAyarla() { IzgaraKiti::EkranaGoreSutunAyarla(cxGrid2_); }

void Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged(int kayit) {
    // With no focused record (negative) or no connection, no footer is loaded.
    if (kayit < 0 || !bagim)
        return;
    GenelHataIle([&] {
        // The footer is fetched by the line's IDNO; a missing or null IDNO is sent as 0.
        SiparisDipYukle(asagi_, Tamsayi(kayit, "IDNO"));
        DipBilgiYaz();
    });
}

bool Tbakiyesiparisler::OdaktakiSatir(int& kayit) const {
    kayit = cxGrid2_->focusedRecord();
    // Holds only for a focused record inside the dataset's row count; a focus of -1, or one left
    // beyond the end after a reload, fails.
    return kayit >= 0 && kayit < bakiyesepet_->RecordCount();
}

double Tbakiyesiparisler::Sayi(int kayit, const char* alan) const {
    const TTableData& v = bakiyesepet_->Data();
    const int a = v.FieldIndex(QString::fromLatin1(alan));
    // Sayi, Tamsayi and Metin return 0, 0 or an empty string for a missing column or a null cell
    // instead of failing, so a reply without a column still works.
    return a < 0 || v.IsNull(kayit, a) ? 0.0 : v.AsFloat(kayit, a);
}

int Tbakiyesiparisler::Tamsayi(int kayit, const char* alan) const {
    const TTableData& v = bakiyesepet_->Data();
    const int a = v.FieldIndex(QString::fromLatin1(alan));
    return a < 0 || v.IsNull(kayit, a) ? 0 : v.AsInteger(kayit, a);
}

QString Tbakiyesiparisler::Metin(int kayit, const char* alan) const {
    const TTableData& v = bakiyesepet_->Data();
    const int a = v.FieldIndex(QString::fromLatin1(alan));
    return a < 0 || v.IsNull(kayit, a) ? QString() : v.AsString(kayit, a);
}

void Tbakiyesiparisler::B1Click() {
    int k = 0;
    if (!OdaktakiSatir(k))
        return;
    // The line's values are read before the question, and the question's default button is No.
    const int stokno = Tamsayi(k, "STOK_STOKNO"), sirano = Tamsayi(k, "SIRANO"), stokhar = Tamsayi(k, "STOKHAR_NO");
    const double miktar = Sayi(k, "MIKTAR"), kalan = Sayi(k, "KALAN");
    const QString barkod = Metin(k, "BARKOD");
    if (MesajSor(QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"), TMsgDlgType::mtConfirmation, mbYesNo,
                 TMsgDlgBtn::mbNo) != TMsgDlgBtn::mbYes)
        return;
    BakiyeSatiriSil(stokno, sirano, stokhar, miktar, kalan, barkod);
}

void Tbakiyesiparisler::B2Click() {
    int k = 0;
    if (!OdaktakiSatir(k))
        return;
    const int stokno = Tamsayi(k, "STOK_STOKNO"), sirano = Tamsayi(k, "SIRANO"), stokhar = Tamsayi(k, "STOKHAR_NO");
    const double miktar = Sayi(k, "MIKTAR"), kalan = Sayi(k, "KALAN"), teslim = Sayi(k, "TESLIMEDILEN");
    const QString barkod = Metin(k, "BARKOD");
    // Unlike the delete action, this question's default button is Yes.
    if (MesajSor(QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"), TMsgDlgType::mtConfirmation,
                 mbYesNo, TMsgDlgBtn::mbYes) != TMsgDlgBtn::mbYes)
        return;
    Tbakiyedegistir dlg(this);
    dlg.barkod->setText(barkod);
    dlg.adi->setText(Metin(k, "ACIKLAMA"));
    dlg.finishkod->setText(Metin(k, "FINISHKOD"));
    dlg.marka->setText(Metin(k, "MARKA"));
    dlg.model->setText(Metin(k, "MODEL"));
    dlg.alinansiparis->setText(FloatToStr(miktar));
    dlg.teslimedilen->setText(FloatToStr(teslim));
    dlg.elimizde->setText(Metin(k, "ELDEKI"));
    dlg.eskibakiye->setText(FloatToStr(kalan));
    // For customer type 0 the on-hand quantity is hidden.
    if (bilgi->MusteriTipi() == 0)
        dlg.elimizde->hide();
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Only runs after the dialog is accepted; the confirmation is shown once the list has been
    // reloaded.
    BakiyeSatiriDegistir(stokno, sirano, stokhar, dlg.adet->value(), barkod);
    MesajSor(QStringLiteral("Bakiye Değiştirildi !"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
}

void Tbakiyesiparisler::F1Click() {
    int k = 0;
    if (!OdaktakiSatir(k))
        return;
    const double miktar = Sayi(k, "MIKTAR");
    const int sirano = Tamsayi(k, "SIRANO"), stokhar = Tamsayi(k, "STOKHAR_NO");
    const QString barkod = Metin(k, "BARKOD");
    Tfiyatdegistir dlg(this);
    dlg._fiyat->DegerYaz(Sayi(k, "BIRIMFIYAT"));
    dlg._iskonto->DegerYaz(Sayi(k, "INDIRIMORANI1"));
    // KDV is passed only when the reply has that column; otherwise the dialog keeps its own
    // kdvOrani.
    if (bakiyesepet_->Data().FieldIndex(u"KDV") >= 0)
        dlg.kdvOrani = Sayi(k, "KDV");
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The new discount and price are read back from the dialog's money fields after it is
    // accepted.
    const double ind = dlg._iskonto->Deger();
    const double fiyat = dlg._fiyat->Deger();
    BakiyeFiyatiDegistir(sirano, stokhar, miktar, barkod, fiyat, ind);
    // The system's plain message box, not the program's own dialog.
    QMessageBox::information(this, QStringLiteral("Bilgi"), QStringLiteral("Fiyat Değiştirildi !"));
}

void Tbakiyesiparisler::BakiyeSatiriSil(int stokno, int sirano, int stokharNo, double miktar, double kalan,
                                        const QString& barkod) {
    // Each writer sends its change and then reloads the list and the totals through BakiyeAlalim,
    // so the grid shows the server's state and not a local edit.
    UzakCagir(*bagim, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        vekil.BakiyeDuzenle(bilgi->Kopya(), stokno, sirano, stokharNo, miktar, kalan, barkod);
    });
    BakiyeAlalim();
}

void Tbakiyesiparisler::BakiyeSatiriDegistir(int stokno, int sirano, int stokharNo, int adet, const QString& barkod) {
    UzakCagir(*bagim, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        vekil.BakiyeDegistir(bilgi->Kopya(), stokno, sirano, stokharNo, adet, adet, barkod);
    });
    BakiyeAlalim();
}

void Tbakiyesiparisler::BakiyeFiyatiDegistir(int sirano, int stokharNo, double miktar, const QString& barkod,
                                             double fiyat, double ind) {
    UzakCagir(*bagim, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        vekil.BakiyeFiyatDegistir(bilgi->Kopya(), 0, sirano, stokharNo, miktar, miktar, barkod, fiyat, ind);
    });
    BakiyeAlalim();
}

// Exports exactly what the grid shows, so a column hidden by GorunurlukUygula is handled as the
// grid kit decides.
void Tbakiyesiparisler::Button2Click() { IzgaraKiti::ExcelKaydet(*cxGrid2_, this); }
