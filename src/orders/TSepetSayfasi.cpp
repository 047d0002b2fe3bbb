/*
 * Runs the basket tab. A read-only grid over the sepet table shows the lines, with a check column,
 * footer sums and a context menu to edit, delete or clear them. Below it sit a selection strip
 * with the overdue-balance warning, and a bottom strip with the delivery states, cargo types,
 * cargo firms, message memo, totals and the send and Excel buttons. Each showing clears the
 * warning, starts its check on a thread, then reloads the basket and the delivery and cargo lists.
 * Sending checks the choices, asks for confirmation in TONAYSIP and then saves the order. On
 * success it reloads the basket and clears the memo.
 */
#include "TSepetSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "ArkaPlandaCalistir.h"
#include "CaprazIslemler.h"
#include "GenelHata.h"
#include "GonderKontrolu.h"
#include "IslemKaydi.h"
#include "IzgaraKiti.h"
#include "MesajSor.h"
#include "MusteriTipiKurallari.h"
#include "SepetSatiri.h"
#include "SepetToplamlari.h"
#include "SiparisOzeti.h"
#include "TClientDataSet.h"
#include "TDBXReader.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TONAYSIP.h"
#include "TRadioGroup.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TTutarPaneli.h"
#include "TabloYardimcilari.h"
#include "UzakCagri.h"
#include "UzakHatalar.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// View name used both as the grid's view name and as the prefix of the footer summary keys, for
// example "cxGridDBTableView1MIKTAR".
const QString kGorunum = QStringLiteral("cxGridDBTableView1");

constexpr auto M = HucreTuru::Metin;
constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kOrta = Qt::AlignCenter;

// The basket view's columns in their order, named after the view and the field. With the default
// columns the weights add up to 17.
const std::vector<SutunTanimi>& sepetSutunlari() {
    // Built once on first call and shared by every page. SEC is the only check-box column and
    // DURUM the only status-type cell.
    static const std::vector<SutunTanimi> s{
        {nullptr, "SEC", "Seç", 1, true, false, HucreTuru::Onay},
        {nullptr, "VERILISTARIHI", "Sipariş Tarihi", 1, true, true},
        {nullptr, "SIRANO", "", 0, false, false},
        {nullptr, "SIPARISNO", "Sipariş No", 0, false, true},
        {nullptr, "CARINO", "", 0, false, false},
        {nullptr, "TARIH", "Tarih", 1, false, true},
        {nullptr, "AKTAR", "", 0, false, false},
        {nullptr, "STOKNO", "", 0, false, false},
        {nullptr, "BARKOD", "DEP Kod", 2, true, true},
        {nullptr, "URETICIKODU", "OEM No", 1, true, true},
        {nullptr, "FINISHKOD", "Kod", 2, false, true},
        {nullptr, "OEMNO", "OEMNo", 2, false, true},
        {nullptr, "STOKADI", "Stok Açıklama", 3, true, true, M, true},
        {nullptr, "MARKA", "Araç", 1, true, true},
        {nullptr, "MIKTAR", "Miktar", 1, true, true, M, false, kSag},
        {nullptr, "BIRIMFIYAT", "Birim Fiyat", 1, true, true, M, false, kSag},
        {nullptr, "TUTAR", "Tutar", 1, false, true, M, false, kSag},
        {nullptr, "INDIRIMYAZI", "İskonto", 2, true, true, M, false, kOrta},
        {nullptr, "INDIRIMORANI1", "İndirim Oranı %", 1, false, false},
        {nullptr, "INDIRIMORANI2", "", 1, false, false},
        {nullptr, "INDIRIMORANI3", "", 1, false, false},
        {nullptr, "INDIRIMTUTAR", "İndirim Tutar", 1, false, false, M, false, kSag},
        {nullptr, "NETBIRIMFIYAT", "Net Fiyat", 1, true, true, M, false, kSag},
        {nullptr, "KDV", "", 1, false, true},
        {nullptr, "VERGITUTARI", "Vergi Tutarı", 1, false, true, M, false, kSag},
        {nullptr, "NETTUTAR", "Net Tutar", 1, true, true, M, false, kSag},
        {nullptr, "KUR", "Kur", 1, false, true},
        {nullptr, "KURTL", "", 1, false, false},
        {nullptr, "VERENIDNO", "", 1, false, false},
        {nullptr, "SAAT", "Saat", 1, false, true},
        {nullptr, "TESLIMID", "", 1, false, false},
        {nullptr, "KARGOID", "", 1, false, false},
        {nullptr, "ACIKLAMA", "Açıklama", 1, false, true},
        {nullptr, "IDNO", "", 1, false, false},
        {nullptr, "VERENSIRANO", "", 1, false, false},
        {nullptr, "VEREN", "Veren", 1, true, true},
        {nullptr, "CARIKOD", "Cari Kod", 1, false, false},
        {nullptr, "CARIADI", "Cari Adı", 1, false, false},
        {nullptr, "OEM1", "", 1, false, true},
        {nullptr, "OEM2", "", 1, false, true},
        {nullptr, "OEM3", "", 1, false, true},
        {nullptr, "OEM4", "", 1, false, true},
        {nullptr, "STOK_STOKNO", "", 1, false, false},
        {nullptr, "DIGERADI", "", 1, false, true},
        {nullptr, "DPKOD", "", 1, false, true},
        {nullptr, "MODEL", "Model", 1, false, true},
        {nullptr, "ANAGRUP", "Ana Grup", 1, false, true},
        {nullptr, "OZELKOD", "Özel Kod", 1, false, true},
        {nullptr, "PKOD", "", 1, false, true},
        {nullptr, "DURUM", "Durum", 1, true, true, HucreTuru::Durum},
        {nullptr, "KALAN", "Kalan", 1, false, false},
        {nullptr, "INDIRIMORANI4", "", 0, false, true},
    };
    return s;
}

// These three helpers create a child of the given parent and set its object name from the Latin-1
// name, so that code looking widgets up by name finds them.
QLabel* etiket(QWidget* ebeveyn, const char* ad, const QString& metin = QString()) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

QPushButton* dugme(QWidget* ebeveyn, const char* ad, const QString& metin) {
    auto* b = new QPushButton(metin, ebeveyn);
    b->setObjectName(QString::fromLatin1(ad));
    return b;
}

QGroupBox* grupKutusu(QWidget* ebeveyn, const char* ad, const QString& baslik) {
    auto* g = new QGroupBox(baslik, ebeveyn);
    g->setObjectName(QString::fromLatin1(ad));
    return g;
}

} // namespace

TSepetSayfasi::TSepetSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::ssepet, ana, ebeveyn), sepet_(new TClientDataSet(this)), kargo_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("ssepetIcerik"));
    sepet_->setObjectName(QStringLiteral("sepet"));
    kargo_->setObjectName(QStringLiteral("kargo"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    // The grid is built first because its pointer is added to the layout next. The grid takes all
    // spare height; the two strips keep their fixed heights.
    gridKur();
    dikey->addWidget(cxGrid2_, 1);
    dikey->addWidget(secimPaneliKur());
    dikey->addWidget(altPaneliKur());

    // Registers the cross operations other pages call. SepetYenile reloads the basket.
    // SepetTablosu reloads it only while the table is still inactive, and then returns the table
    // itself.
    IslemKur(CaprazIslem::SepetYenile, this, [this] { SepetYenile(); });
    IslemKur(CaprazIslem::SepetTablosu, this, [this] {
        if (!sepet_->Active())
            SepetYenile();
        return sepet_;
    });
}

TSepetSayfasi::~TSepetSayfasi() = default;

void TSepetSayfasi::gridKur() {
    cxGrid2_ = new TGridView(this);
    cxGrid2_->setObjectName(QStringLiteral("cxGrid2"));
    IzgaraKiti::GorunumAdiAyarla(cxGrid2_, kGorunum);
    IzgaraKiti::TemelGorunum(cxGrid2_);
    cxGrid2_->setDataSet(sepet_);
    cxGrid2_->setAlternatingRowColors(true);
    cxGrid2_->setFocusPolicy(Qt::StrongFocus);
    IzgaraKiti::SutunlariEkle(cxGrid2_, sepetSutunlari());
    // Kept so that Deitir1Click can tell a click on the check column from a click on any other
    // column.
    secSutunu_ = cxGrid2_->columnByField(QStringLiteral("SEC"));
    secSutunu_->setIncrementalSearch(false);
    // The grid is read-only: a toggle of the check box goes through the double-click handler.
    secSutunu_->setToggle([this](int) { GenelHataIle([this] { Deitir1Click(); }); });

    // One count and two sums. The line count sits under the order date column, and the quantity
    // and net amount are summed. Each key is the view name plus the field name.
    cxGrid2_->addFooterSummary({TGridSummary::Kind::Count, kGorunum + QStringLiteral("VERILISTARIHI"), {}, {}});
    cxGrid2_->addFooterSummary({TGridSummary::Kind::Sum, kGorunum + QStringLiteral("MIKTAR"), {}, {}});
    cxGrid2_->addFooterSummary({TGridSummary::Kind::Sum, kGorunum + QStringLiteral("NETTUTAR"), {}, {}});

    connect(cxGrid2_, &TGridView::recordDoubleClicked, this,
            [this](int) { GenelHataIle([this] { cxGridDBTableView1DblClick(); }); });
    // Columns are refitted on every resize, but not while the grid is disabled.
    connect(cxGrid2_, &TGridView::gridResized, this, [this](const QSize&) {
        if (cxGrid2_->isEnabled())
            SepetSutunAyarla();
    });

    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // Handlers run from widgets' signals: an error of their calls goes to the general error display
    // here rather than unwinding through the toolkit's signal code.
    Deitir1_ = PopupMenu1_->addAction(QStringLiteral("Satır Değiştir"), this,
                                      [this] { GenelHataIle([this] { Deitir1Click(); }); });
    Deitir1_->setObjectName(QStringLiteral("Deitir1"));
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("Sil1"));
    SatrSil1_ = PopupMenu1_->addAction(QStringLiteral("Satır Sil"), this,
                                       [this] { GenelHataIle([this] { SatrSil1Click(); }); });
    SatrSil1_->setObjectName(QStringLiteral("SatrSil1"));
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    HepsiniSil1_ = PopupMenu1_->addAction(QStringLiteral("Hepsini Sil"), this,
                                          [this] { GenelHataIle([this] { HepsiniSil1Click(); }); });
    HepsiniSil1_->setObjectName(QStringLiteral("HepsiniSil1"));
    cxGrid2_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid2_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A right click focuses the line under the mouse first, as a left click would.
        const QModelIndex i = cxGrid2_->indexAt(p);
        if (i.isValid() && cxGrid2_->recordIndex(i.row()) >= 0)
            cxGrid2_->setFocusedRecord(cxGrid2_->recordIndex(i.row()));
        PopupMenu1_->popup(cxGrid2_->viewport()->mapToGlobal(p));
    });
}

// The selection strip has a fixed height of 41 pixels. It holds two buttons of 150 pixels each,
// and the warning label takes the rest of the width.
QWidget* TSepetSayfasi::secimPaneliKur() {
    auto* panelsec = new QWidget(this);
    panelsec->setObjectName(QStringLiteral("panelsec"));
    panelsec->setFixedHeight(41);
    auto* yatay = new QHBoxLayout(panelsec);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);
    Button4_ = dugme(panelsec, "Button4", QStringLiteral("Hepsini Seç"));
    Button5_ = dugme(panelsec, "Button5", QStringLiteral("Seçimleri Kaldır"));
    for (QPushButton* b : {Button4_, Button5_}) {
        b->setFixedWidth(150);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        yatay->addWidget(b);
    }
    // Neither handler is wrapped in GenelHataIle here, unlike the menu actions and the send
    // button.
    connect(Button4_, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5_, &QPushButton::clicked, this, [this] { Button5Click(); });
    lbluyarbakiye_ = etiket(panelsec, "lbluyarbakiye");
    lbluyarbakiye_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbluyarbakiye_->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    f.setBold(true);
    lbluyarbakiye_->setFont(f);
    // Its own style sheet: the application's style must not repaint the warning.
    lbluyarbakiye_->setStyleSheet(
        QStringLiteral("QLabel#lbluyarbakiye { color: red; font-family: Tahoma; font-size: 16px; font-weight: bold;"
                       " padding-left: 10px; }"));
    yatay->addWidget(lbluyarbakiye_, 1);
    return panelsec;
}

QWidget* TSepetSayfasi::altPaneliKur() {
    auto* Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    // The bottom strip is 131 pixels high. From left to right it holds the delivery states, the
    // cargo types, the firm box, the message and totals, and the button column. Only the message
    // group stretches.
    Panel4->setFixedHeight(131);
    auto* yatay = new QHBoxLayout(Panel4);
    yatay->setContentsMargins(2, 2, 2, 2);
    yatay->setSpacing(4);

    teslimbox_ = new TRadioGroup(QStringLiteral("Teslim Durumu"), Panel4);
    teslimbox_->setObjectName(QStringLiteral("teslimbox"));
    // Widths chosen so that the whole strip fits a main window on a 1152-pixel screen.
    teslimbox_->setFixedWidth(185);
    boxkargo_ = new TRadioGroup(QStringLiteral("Gönderim Seçenekleri"), Panel4);
    boxkargo_->setObjectName(QStringLiteral("boxkargo"));
    boxkargo_->setFixedWidth(185);
    connect(boxkargo_, &TRadioGroup::Clicked, this, [this] { GenelHataIle([this] { boxkargoClick(); }); });
    yatay->addWidget(teslimbox_);
    yatay->addWidget(boxkargo_);

    QGroupBox* kargoGrubu = grupKutusu(Panel4, "GroupBoxKargo", QStringLiteral("Kargo"));
    kargoGrubu->setFixedWidth(230);
    auto* kargoDikey = new QVBoxLayout(kargoGrubu);
    kargoDikey->setContentsMargins(6, 4, 6, 4);
    kargocombo_ = new QComboBox(kargoGrubu);
    kargocombo_->setObjectName(QStringLiteral("kargocombo"));
    kargocombo_->setEditable(false);
    // activated is emitted for user choices only. When KargolarDoldur picks a firm itself, it
    // therefore calls kargocomboChange directly.
    connect(kargocombo_, &QComboBox::activated, this, [this](int) { kargocomboChange(); });
    uyarikargo_ = etiket(kargoGrubu, "uyarikargo");
    uyarikargo_->setWordWrap(true);
    uyarikargo_->setTextFormat(Qt::PlainText);
    uyarikargo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kargoDikey->addWidget(kargocombo_);
    kargoDikey->addWidget(uyarikargo_, 1);
    yatay->addWidget(kargoGrubu);

    QGroupBox* mesajGrubu = grupKutusu(Panel4, "GroupBoxMesaj", QStringLiteral("Mesaj"));
    auto* mesajYatay = new QHBoxLayout(mesajGrubu);
    mesajYatay->setContentsMargins(6, 4, 6, 4);
    aciklamagir_ = new QPlainTextEdit(mesajGrubu);
    aciklamagir_->setObjectName(QStringLiteral("aciklamagir"));
    QFont kalin = aciklamagir_->font();
    kalin.setBold(true);
    aciklamagir_->setFont(kalin);
    aciklamagir_->setMinimumWidth(120);
    mesajYatay->addWidget(aciklamagir_, 1);

    // The total labels belong to the totals panel. They are kept here so that SepetToplamHesapla
    // can hide the tax lines and Button1Click can read the grand total text.
    auto* toplamPaneli = Panel6_ = new TTutarPaneli(mesajGrubu);
    toplamPaneli->setObjectName(QStringLiteral("Panel6"));
    toplamPaneli->setFixedWidth(240);
    aratoplaml_ = toplamPaneli->aratoplaml();
    indiriml_ = toplamPaneli->indiriml();
    nettutarl_ = toplamPaneli->nettutarl();
    vergil_ = toplamPaneli->vergil();
    Label6_ = toplamPaneli->Label6();
    geneltoplaml_ = toplamPaneli->geneltoplaml();
    mesajYatay->addWidget(toplamPaneli);
    yatay->addWidget(mesajGrubu, 1);

    auto* dugmeSutunu = new QVBoxLayout;
    dugmeSutunu->setSpacing(4);
    Button1_ = dugme(Panel4, "Button1", QStringLiteral("Gönder"));
    Button2_ = dugme(Panel4, "Button2", QStringLiteral("Excel Kaydet"));
    for (QPushButton* b : {Button1_, Button2_}) {
        b->setFixedWidth(130);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        dugmeSutunu->addWidget(b, 1);
    }
    // Only the send button goes through GenelHataIle; the Excel button calls its handler directly.
    connect(Button1_, &QPushButton::clicked, this, [this] { GenelHataIle([this] { Button1Click(); }); });
    connect(Button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
    yatay->addLayout(dugmeSutunu);
    return Panel4;
}

// An error of the loads ends the show handler at that point, as it would leaving an event handler.
void TSepetSayfasi::Gosterildi() {
    GenelHataIle([this] { ssepetShow(); });
}

void TSepetSayfasi::ssepetShow() {
    // The old warning is cleared first so it does not stay up while the new check runs. The check
    // is started before the blocking loads so that it runs alongside them.
    lbluyarbakiye_->clear();
    CariBakiyeUyariBak();
    SepetYenile();
    TeslimKargoDoldur();
}

// ---- Basket view and totals ----

void TSepetSayfasi::SepetYenile() {
    // Runs on a cloned connection. If the call fails, the table, tab title and totals keep their
    // previous state. With 5 lines, the tab title gets the count 5 through SayacliBaslik.
    const int carino = ana_.sbilgi().CARINO();
    if (!UzakCagir(*ana_.bagc().Clone(), BaglantiAcilisi::Mesajli,
                   [&](TServerMethods1Client& vekil) { sepet_->SetData(std::move(vekil.SepetVerOrvak(carino))); }))
        return;
    AlanBicimle(*sepet_);
    ana_.SekmeBasligiYaz(Sayfa::ssepet, SayacliBaslik(Sayfa::ssepet, sepet_->RecordCount()));
    SepetToplamHesapla();
}

// Passes the totals to the panel. A tax of exactly zero hides the tax amount and its label.
void TSepetSayfasi::SepetToplamHesapla() {
    // The totals are read from the table's storage: the focused line does not move.
    const SepetToplamlari t = SepetToplamlari::Hesapla(*sepet_);
    Panel6_->SepetYaz(t);
    // Once hidden the tax line stays hidden: nothing shows it again.
    if (t.vergi == 0) {
        vergil_->hide();
        Label6_->hide();
    }
}

void TSepetSayfasi::SepetSutunAyarla() { IzgaraKiti::EkranaGoreSutunAyarla(cxGrid2_); }

// Example: two showings in quick succession take generations 1 and 2. If the answer for 1 arrives
// after 2 has started, it fails the check and is dropped.
void TSepetSayfasi::CariBakiyeUyariBak() {
    // What the thread needs is taken here, on the interface thread; the thread touches no widget.
    // Only the newest showing's answer is written.
    const int kusak = ++uyariKusagi_;
    // Held in a shared_ptr and captured by the thread's lambda, so the cloned connection lives as
    // long as the thread needs it.
    std::shared_ptr<TSQLConnection> klon(ana_.bagc().Clone());
    const int carino = ana_.sbilgi().CARINO();
    AyriThreaddeCalistir<QString>(
        this,
        [klon, carino] {
            QString metin;
            // Any error of the check becomes an empty text. The label is then set to empty and
            // UyariYazildi is still emitted.
            try {
                UzakCagir(*klon, BaglantiAcilisi::Mesajsiz,
                          [&](TServerMethods1Client& vekil) { metin = vekil.CariVadeGunGecmismiBul(carino); });
            } catch (const std::exception&) {
                metin.clear();
            }
            return metin;
        },
        [this, kusak](ArkaPlanSonucu<QString>& sonuc) {
            if (kusak != uyariKusagi_ || !sonuc.Basarili())
                return;
            lbluyarbakiye_->setText(sonuc.Deger());
            emit UyariYazildi();
        });
}

void TSepetSayfasi::Button2Click() {
    // The whole grid through the save dialog; cancelling writes nothing.
    IzgaraKiti::ExcelKaydet(*cxGrid2_, ana_.Pencere());
}

// ---- Line editing and selection ----

bool TSepetSayfasi::OdaktakiSatiraGit() {
    // Moves the table cursor to the focused line. The grid's focused record is used as the storage
    // row, its SIRANO is read there, and the cursor is moved by locating that value. It returns
    // false when nothing is focused, the index is past the last row, the table has no SIRANO
    // field, or the value is not found.
    const int kayit = cxGrid2_->focusedRecord();
    if (kayit < 0 || kayit >= sepet_->RecordCount())
        return false;
    const TTableData& veri = sepet_->Data();
    const int alan = veri.FieldIndex(u"SIRANO");
    if (alan < 0)
        return false;
    return sepet_->Locate(QStringLiteral("SIRANO"), veri.Value(kayit, alan));
}

void TSepetSayfasi::Deitir1Click() {
    if (!OdaktakiSatiraGit())
        return;
    const int sirano = sepet_->FieldByName(QStringLiteral("SIRANO")).AsInteger();
    // Any column other than the check column opens the line editor for this SIRANO through a cross
    // operation, and nothing is changed here.
    if (cxGrid2_->focusedColumn() != secSutunu_) {
        IslemCagir(CaprazIslem::SepetSatiriDuzenle, ana_, sirano);
        return;
    }
    TField sec = sepet_->FieldByName(QStringLiteral("SEC"));
    // The new flag comes from SepetSatiri::YeniSecim. It is written locally with Edit and Post,
    // then sent to the server. The result of the send is not checked, so the local flag stays
    // changed even when the server call fails.
    const int yeni = SepetSatiri::YeniSecim(sec.AsInteger());
    sepet_->Edit();
    sec.SetAsInteger(yeni);
    sepet_->Post();
    SepetSecimKaydet(sirano, yeni);
    SepetToplamHesapla();
}

// Walks every row from First to Eof, setting the flag and making one server call per row; 20 lines
// mean 20 calls. The cursor ends past the last row. Totals are recomputed even for an empty
// basket.
void TSepetSayfasi::HepsiniIsaretle(int secim) {
    TClientDataSet& t = *sepet_;
    if (KayitVarmi(t)) {
        TField sec = t.FieldByName(QStringLiteral("SEC"));
        TField sirano = t.FieldByName(QStringLiteral("SIRANO"));
        t.First();
        while (!t.Eof()) {
            t.Edit();
            sec.SetAsInteger(secim);
            t.Post();
            SepetSecimKaydet(sirano.AsInteger(), secim);
            t.Next();
        }
    }
    SepetToplamHesapla();
    // Afterwards the main window's search box, if there is one and it is enabled, gets the focus
    // with its text selected.
    if (QLineEdit* ara = ana_.araedit(); ara && ara->isEnabled()) {
        ara->selectAll();
        ara->setFocus();
    }
}

bool TSepetSayfasi::SepetSecimKaydet(int sirano, int secim) {
    // The call's own result is passed back, and an exception becomes false, so no exception leaves
    // this method.
    try {
        return UzakCagir(*ana_.bagc().Clone(), BaglantiAcilisi::Mesajli,
                         [&](TServerMethods1Client& vekil) { vekil.SepetSecimGuncelle(sirano, secim); });
    } catch (const std::exception&) {
        // The server keeps the old flag; the next reload shows it again.
        return false;
    }
}

void TSepetSayfasi::SatrSil1Click() {
    if (!OdaktakiSatiraGit())
        return;
    const int sirano = sepet_->FieldByName(QStringLiteral("SIRANO")).AsInteger();
    // The note is built from the line's BARKOD and STOKADI before the question is asked. It is
    // then sent with the session copy and the SIRANO.
    const QString not_ = SepetSatiri::SilmeNotu(sepet_->FieldByName(QStringLiteral("BARKOD")).AsString(),
                                                sepet_->FieldByName(QStringLiteral("STOKADI")).AsString());
    if (MesajSor(QStringLiteral("Satırı silmek istiyor musunuz "), TMsgDlgType::mtConfirmation, mbYesNo,
                 TMsgDlgBtn::mbNo) != TMsgDlgBtn::mbYes)
        return;
    if (!UzakCagir(ana_.bagc(), BaglantiAcilisi::Mesajli,
                   [&](TServerMethods1Client& vekil) { vekil.SepetSatirSil(ana_.sbilgi().Kopya(), sirano, not_); }))
        return;
    // The basket is reloaded before the confirmation message. An answer other than Yes, or a
    // failed delete call, leaves the basket as it was.
    SepetYenile();
    MesajSor(QStringLiteral("Satır silindi !"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
}

void TSepetSayfasi::HepsiniSil1Click() {
    // An empty basket returns at once, with no question asked.
    if (!KayitVarmi(*sepet_))
        return;
    if (MesajSor(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "), TMsgDlgType::mtConfirmation, mbYesNo,
                 TMsgDlgBtn::mbNo) != TMsgDlgBtn::mbYes)
        return;
    auto kopya = ana_.sbilgi().Kopya();
    if (!UzakCagir(ana_.bagc(), BaglantiAcilisi::Mesajli,
                   [&](TServerMethods1Client& vekil) { vekil.SepetHepsiniSil(std::move(kopya)); }))
        return;
    // Here the message comes before the reload, the opposite order to the single-line delete.
    MesajSor(QStringLiteral("Sepet Silindi !"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
    SepetYenile();
}

// ---- Order submission ----

void TSepetSayfasi::TeslimKargoDoldur() {
    // Both lists are read by position, the id and then the name: a table without them is refused
    // before anything is cleared.
    const auto idVeAd = [](TDBXReader& okuyucu, const char* yontem) -> TDBXReader& {
        if (okuyucu.ColumnCount() < 2)
            throw EProtocolError(QStringLiteral("%1: sunucu yanıtı beklenen biçimde değil (iki sütun bekleniyordu).")
                                     .arg(QLatin1StringView(yontem)));
        return okuyucu;
    };
    // Both lists come in one call on a cloned connection. If the delivery list is refused, neither
    // list is cleared; if the cargo list is refused, the delivery list has already been refilled.
    UzakCagir(*ana_.bagc().Clone(), BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        TDBXReader& teslim = idVeAd(vekil.TeslimVer(), "TeslimVer");
        teslimbox_->Clear();
        // Column 1 is the text shown, and column 0 is the id stored with the item.
        while (teslim.Next())
            teslimbox_->Add(teslim.Value(1).toString(), teslim.Value(0).toInt());
        // The second delivery state is the usual one; with a single state that one.
        if (teslimbox_->Count() > 0)
            teslimbox_->SetItemIndex(qMin(1, teslimbox_->Count() - 1));
        TDBXReader& kargo = idVeAd(vekil.KargoVer(), "KargoVer");
        boxkargo_->Clear();
        while (kargo.Next())
            boxkargo_->Add(kargo.Value(1).toString(), kargo.Value(0).toInt());
    });
}

void TSepetSayfasi::boxkargoClick() {
    uyarikargo_->clear();
    // The chosen type's stored id selects its firms, and the old firm warning is cleared first.
    // With no type chosen, nothing is loaded.
    const int i = boxkargo_->ItemIndex();
    if (i >= 0)
        KargolarDoldur(boxkargo_->Nesne(i).toInt());
}

void TSepetSayfasi::KargolarDoldur(int gn) {
    // Uses the main connection. On failure the combo keeps its previous items.
    if (!UzakCagir(ana_.bagc(), BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
            kargo_->CopyFromReader(std::move(vekil.KargolarVer(gn).Veri()));
        }))
        return;
    kargocombo_->clear();
    // A blank first item, followed by one item per firm read from the ADI field. If the ADI field
    // is missing, only the blank item is added.
    kargocombo_->addItem(QStringLiteral(" "));
    if (KayitVarmi(*kargo_)) {
        const TTableData& veri = kargo_->Data();
        const int adi = veri.FieldIndex(u"ADI");
        for (int r = 0; adi >= 0 && r < veri.RowCount(); ++r)
            kargocombo_->addItem(veri.AsString(r, adi));
    }
    // Nothing is selected at first. Example: one firm gives a count of 2, so that firm is picked
    // and its warning is shown. Three firms give a count of 4, and the index stays at -1.
    kargocombo_->setCurrentIndex(-1);
    if (kargocombo_->count() == 2) {
        kargocombo_->setCurrentIndex(1);
        kargocomboChange();
    }
}

void TSepetSayfasi::kargocomboChange() {
    try {
        // The cursor is rewound before Locate. The blank item or an empty text usually matches no
        // firm, and then the warning is cleared; any error also just clears it.
        kargo_->First();
        if (KayitVarmi(*kargo_) && kargo_->Locate(QStringLiteral("ADI"), kargocombo_->currentText()))
            uyarikargo_->setText(kargo_->FieldByName(QStringLiteral("UYARI")).AsString());
        else
            uyarikargo_->clear();
    } catch (const std::exception&) {
        uyarikargo_->clear();
    }
}

void TSepetSayfasi::Button1Click() {
    GonderKontrolu kontrol;
    kontrol.secimVar = SecimVarmi(*sepet_);
    kontrol.teslimIndex = teslimbox_->ItemIndex();
    kontrol.kargoTuruIndex = boxkargo_->ItemIndex();
    kontrol.kargoIndex = kargocombo_->currentIndex();
    // GonderKontrolu reports one blocker, whose message is shown. For a missing firm the focus
    // also goes to the firm box.
    const GonderKontrolu::Engel engel = kontrol.Sonuc();
    if (engel != GonderKontrolu::Engel::Yok) {
        MesajSor(GonderKontrolu::Mesaj(engel), TMsgDlgType::mtWarning, mbOKOnly, TMsgDlgBtn::mbOK);
        if (engel == GonderKontrolu::Engel::KargoYok)
            kargocombo_->setFocus();
        return;
    }

    // With two firms of the same name the first is taken.
    kargo_->First();
    kargo_->Locate(QStringLiteral("ADI"), kargocombo_->currentText());
    const int kargoNo = kargo_->FieldByName(QStringLiteral("SIRANO")).AsInteger();
    // The stored ids of the chosen delivery state and cargo type are what is sent; the item texts
    // only go into the summary.
    const int teslim = teslimbox_->Nesne(kontrol.teslimIndex).toInt();
    const int kargoTuru = boxkargo_->Nesne(kontrol.kargoTuruIndex).toInt();

    SiparisOzeti ozet;
    ozet.kullanici = ana_.sbilgi().ADI();
    ozet.cari = ana_.sbilgi().CariAdi();
    ozet.teslim = teslimbox_->Item(kontrol.teslimIndex);
    ozet.kargoTuru = boxkargo_->Item(kontrol.kargoTuruIndex);
    // The total is the grand total label's text as it is shown, not a recomputed number.
    ozet.tutar = geneltoplaml_->text();
    ozet.kargoFirma = kargocombo_->currentText();
    ozet.aciklama = aciklamagir_->toPlainText();

    TONAYSIP ONAYSIP(ana_.Pencere());
    ONAYSIP.OzetYaz(ozet.Metin());
    // The basket's overdue warning is repeated in the dialog, and that line is hidden when the
    // warning is empty.
    ONAYSIP.Label3()->setText(lbluyarbakiye_->text());
    ONAYSIP.Label3()->setVisible(!lbluyarbakiye_->text().isEmpty());
    ONAYSIP.adjustSize();
    if (QWidget* p = ana_.Pencere())
        ONAYSIP.move(p->frameGeometry().center() - ONAYSIP.rect().center());
    // onay_ points at this stack dialog only while exec runs, and is reset before the dialog goes
    // out of scope.
    onay_ = &ONAYSIP;
    const int sonuc = ONAYSIP.exec();
    onay_ = nullptr;
    if (sonuc != QDialog::Accepted)
        return;

    // On success the basket is reloaded and the memo cleared. On failure the memo is kept so the
    // order can be sent again.
    if (SiparisGonder(kargoNo, kargoTuru, teslim)) {
        MesajSor(QStringLiteral("Siparişiniz Gönderildi !"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
        SepetYenile();
        aciklamagir_->clear();
    } else {
        MesajSor(QStringLiteral("Sipariş Göndermede Hata"), TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
    }
}

bool TSepetSayfasi::SiparisGonder(int kargoNo, int kargoTuru, int teslim) {
    auto kopya = ana_.sbilgi().Kopya();
    // The memo's line breaks travel as the platform's memo text has them: CR LF.
    QString aciklama = aciklamagir_->toPlainText();
    // Example: "a\nb" is sent as "a\r\nb".
    aciklama.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    bool sonuc = false;
    // The session copy is moved into the call. If UzakCagir returns without running the call,
    // sonuc stays false and the caller shows the error message.
    UzakCagir(ana_.bagc(), BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        sonuc = vekil.SiparisKaydet(std::move(kopya), ana_.sbilgi().CARINO(), teslim, kargoTuru, aciklama,
                                    ana_.sbilgi().Sirano(), kargoNo);
    });
    return sonuc;
}
