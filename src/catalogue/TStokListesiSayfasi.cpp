/*
 * Builds the stock list tab: a grid over the page's own stok dataset, a context menu, and handlers
 * for the window's search box, "Ara" and "Temizle" buttons and department list. AramaBaslat checks
 * the query, disables the search controls and hands a Yukleme to the base class. Its getir lambda
 * fetches rows through the server proxy, and aramaBitti then re-enables the controls and either
 * lays out the columns or empties the table. StokSutunAyarla switches between four separate price
 * columns and one painted "Fiyat Bilgisi" cell, depending on the window width. Double-click,
 * "Sepete Ekle" and "Siparişleri Göster" act on the focused row's STOK_STOKNO.
 */
#include "TStokListesiSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "EHata.h"
#include "IslemKaydi.h"
#include "IzgaraKiti.h"
#include "KatalogKurallari.h"
#include "MesajSor.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TStokSatiriIslemleri.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr Qt::Alignment kSol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kOrta = Qt::AlignCenter;
constexpr auto M = HucreTuru::Metin;

// Built once on first call and shared by every page instance. Each entry is handed unchanged to
// IzgaraKiti::SutunlariEkle. The last entry names no field, because the constructor supplies its
// value and painting.
const std::vector<SutunTanimi>& stokSutunlari() {
    static const std::vector<SutunTanimi> s{
        {"cxGrid1DBTableView1DURUM", "DURUM", "Durum", 1, true, true, HucreTuru::Durum},
        {"cxGrid1DBTableView1OEM1", "OEM1", "Oem1", 2, false, true, M, true, kSol},
        {"cxGrid1DBTableView1OEM2", "OEM2", "Oem2", 2, false, true, M, true},
        {"cxGrid1DBTableView1OEM3", "OEM3", "Oem3", 2, false, true, M, true},
        {"cxGrid1DBTableView1BARKOD", "BARKOD", "DEP Kod", 2, true, true, M, true},
        {"cxGrid1DBTableView1URETICIKODU", "URETICIKODU", "OEM No", 2, true, true, M, true},
        {"cxGrid1DBTableView1FINISHKOD", "FINISHKOD", "Kod", 2, false, true, M, true},
        {"cxGrid1DBTableView1ADI", "ADI", "Açıklama", 4, true, true, M, true},
        {"cxGrid1DBTableView1OEM4", "OEM4", "Oem4", 2, false, true, M, true},
        {"cxGrid1DBTableView1STOK_STOKNO", "STOK_STOKNO", "", 1, false, false},
        {"cxGrid1DBTableView1MARKA", "MARKA", "Araç", 2, true, true, M, true, kSol},
        {"cxGrid1DBTableView1RESIM", "RESIM", "Resim", 1, true, true, HucreTuru::Resim},
        {"cxGrid1DBTableView1BARKOD_BARKODNO", "BARKOD_BARKODNO", "", 1, false, false},
        {"cxGrid1DBTableView1DIGERADI", "DIGERADI", "Diğer Adı", 3, false, true, M, true},
        {"cxGrid1DBTableView1DPKOD", "DPKOD", "", 2, false, false},
        {"cxGrid1DBTableView1OEMNO", "OEMNO", "Oem No", 2, false, true, M, true},
        {"cxGrid1DBTableView1BIRIM", "BIRIM", "Birim", 1, false, true, M, true},
        {"cxGrid1DBTableView1MODEL", "MODEL", "PK Adet", 2, true, true, M, true, kOrta},
        {"cxGrid1DBTableView1ANAGRUP", "ANAGRUP", "Ana Grup", 2, false, true, M, true},
        {"cxGrid1DBTableView1OZELKOD", "OZELKOD", "Özel Kod", 2, false, true, M, true},
        {"cxGrid1DBTableView1KALAN", "KALAN", "", 1, false, false},
        {"cxGrid1DBTableView1PKOD", "PKOD", "", 1, false, false},
        {"cxGrid1DBTableView1KDV", "KDV", "", 1, false, true},
        {"cxGrid1DBTableView1ALINANSIPARIS", "ALINANSIPARIS", "", 1, false, false},
        {"cxGrid1DBTableView1VERILENSIPARIS", "VERILENSIPARIS", "", 1, false, false},
        {"cxGrid1DBTableView1LISTEFIYAT1", "LISTEFIYAT1", "Liste Fiyatı", 2, false, true},
        {"cxGrid1DBTableView1KAMPFIYAT", "KAMPFIYAT", "Kampanyalı Fiyat", 2, false, true},
        {"cxGrid1DBTableView1FIYAT", "FIYAT", "Liste Fiyatı", 2, false, true, M, true},
        {"cxGrid1DBTableView1Y", "Y", "Yeni", 1, true, true, HucreTuru::EvetHayir},
        {"cxGrid1DBTableView1K", "K", "Kampanyalı", 1, true, true, HucreTuru::EvetHayir},
        {"cxGrid1DBTableView1INDIRIMYAZI", "INDIRIMYAZI", "İskonto", 2, true, true, M, false, kOrta},
        {"cxGrid1DBTableView1NETFIYAT", "NETFIYAT", "Net Fiyatı", 2, false, true, M, true},
        {"cxGrid1DBTableView1KDVDAHIL", "KDVDAHIL", "KDV Dahil Fiyat", 3, true, true, M, true},
        {"cxGrid1DBTableView1FiyatBilgisi", "", "Fiyat Bilgisi", 2, true, true, HucreTuru::Ozel},
    };
    return s;
}

// The four price columns that the narrow layout folds into "Fiyat Bilgisi".
constexpr const char* kFiyatSutunlari[] = {"cxGrid1DBTableView1KDVDAHIL", "cxGrid1DBTableView1NETFIYAT",
                                           "cxGrid1DBTableView1KAMPFIYAT", "cxGrid1DBTableView1LISTEFIYAT1"};

// Reads by record index directly from the data instead of through the current record, so painting
// any row leaves the cursor where it is. An unknown field or an index outside 0..RecordCount-1
// gives 0.0.
double sayiOku(const TClientDataSet& t, int kayit, const char* alan) {
    const int i = t.FieldIndex(QString::fromLatin1(alan));
    if (i < 0 || kayit < 0 || kayit >= t.RecordCount())
        return 0.0;
    return t.Data().AsFloat(kayit, i);
}
} // namespace

TStokListesiSayfasi::TStokListesiSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::sstoklistesi, ana, ebeveyn), stok_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("stoklistesisayfasi"));
    stok_->setObjectName(QStringLiteral("stok"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    izgara_ = new TGridView(this);
    izgara_->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    IzgaraKiti::KatalogGorunumu(izgara_, IzgaraKiti::cxStyle1(), IzgaraKiti::cxStyle2());
    izgara_->setDataSet(stok_);
    IzgaraKiti::SutunlariEkle(izgara_, stokSutunlari());
    // This column has no dataset field behind it. The painter draws its text, and the value
    // provider returns the same FiyatBilgisiMetni text built from the row's LISTEFIYAT1,
    // KAMPFIYAT, NETFIYAT and KDVDAHIL.
    TGridColumn* fiyat = izgara_->column(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"));
    fiyat->setHeaderAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fiyat->setPainter(
        [this](QPainter& p, const QRect& r, int kayit, const TGridCellState& d) { fiyatBilgisiCiz(p, r, kayit, d); });
    fiyat->setValueProvider([this](int kayit) -> QVariant {
        const TClientDataSet& t = *stok_;
        return FiyatBilgisiMetni(sayiOku(t, kayit, "LISTEFIYAT1"), sayiOku(t, kayit, "KAMPFIYAT"),
                                 sayiOku(t, kayit, "NETFIYAT"), sayiOku(t, kayit, "KDVDAHIL"));
    });
    fiyat->setSortable(false);
    fiyat->setFilterable(false);
    // The footer shows the row count under the OEM1 column.
    izgara_->addFooterSummary({TGridSummary::Kind::Count, QStringLiteral("cxGrid1DBTableView1OEM1"), {}, {}});
    izgara_->setDefaultSort(QStringLiteral("cxGrid1DBTableView1DURUM"), Qt::DescendingOrder);
    // 50 is the height of the wide layout. StokSutunAyarla switches between 50 and 100 once
    // results arrive.
    izgara_->setRowHeight(50);
    yerlesim->addWidget(izgara_);

    popstok_ = new QMenu(this);
    popstok_->setObjectName(QStringLiteral("popstok"));
    QAction* S2 = popstok_->addAction(QStringLiteral("Sepete Ekle"));
    S2->setObjectName(QStringLiteral("S2"));
    popstok_->addSeparator();
    QAction* B1 = popstok_->addAction(QStringLiteral("Sipariş Bakiyeleriniz"));
    B1->setObjectName(QStringLiteral("B1"));
    popstok_->addSeparator();
    QAction* S3 = popstok_->addAction(QStringLiteral("Siparişleri Göster"));
    S3->setObjectName(QStringLiteral("S3"));
    // "Sepete Ekle" runs the same handler as a double-click, so it too opens the dialog for the
    // focused row.
    connect(S2, &QAction::triggered, this, &TStokListesiSayfasi::cxGrid1DBTableView1DblClick);
    connect(S3, &QAction::triggered, this, &TStokListesiSayfasi::S3Click);
    izgara_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is mapped through the grid's viewport to screen coordinates before
    // the menu pops up.
    connect(izgara_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popstok_->popup(izgara_->viewport()->mapToGlobal(p)); });

    connect(izgara_, &TGridView::recordDoubleClicked, this, &TStokListesiSayfasi::cxGrid1DBTableView1DblClick);
    connect(izgara_, &TGridView::gridResized, this, &TStokListesiSayfasi::cxGrid1Resize);

    // Registers the cross-page StokListesiniBosalt operation. It empties the table only when the
    // table is open, and always resets the tab caption to a count of 0.
    IslemKur(CaprazIslem::StokListesiniBosalt, this, [this] {
        if (stok_->Active())
            stok_->EmptyDataSet();
        ana_.SekmeBasligiYaz(Sayfa::sstoklistesi, SayacliBaslik(Sayfa::sstoklistesi, 0));
    });

    // The search bar belongs to the window; this page answers its keys and buttons.
    if (QLineEdit* a = ana_.araedit()) {
        // araedit_ is set only when the window provides a box. Without one, eventFilter never
        // matches it and the box's keys are not handled here.
        araedit_ = a;
        a->installEventFilter(this);
    }
    if (QAbstractButton* b = ana_.SpeedButton2())
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (ana_.araedit()->isEnabled())
                AramaBaslat();
        });
    if (QAbstractButton* b = ana_.SpeedButton1())
        connect(b, &QAbstractButton::clicked, this, &TStokListesiSayfasi::SpeedButton1Click);
    // Picking a department starts a search at once, with the same checks as pressing Enter.
    if (QComboBox* c = ana_.comdepartman())
        connect(c, &QComboBox::activated, this, [this] { AramaBaslat(); });
}

bool TStokListesiSayfasi::eventFilter(QObject* nesne, QEvent* olay) {
    // Compares against the pointer taken once, so key events during the window's teardown never
    // call ana_.
    if (araedit_ && nesne == araedit_.data() && olay->type() == QEvent::KeyPress) {
        bool tuketildi = false;
        araeditKeyPress(static_cast<QKeyEvent*>(olay), tuketildi);
        // Keys that were not consumed go on to the base filter and then on to the box itself.
        if (tuketildi)
            return true;
    }
    return SekmeSayfasi::eventFilter(nesne, olay);
}

// Return and Enter are always consumed and start a search. Among other keys, only those producing
// exactly one character are looked at. If AramaHarfiKatla maps that character to a different one,
// the key is swallowed and the folded character is inserted instead; otherwise the box handles the
// key as usual.
void TStokListesiSayfasi::araeditKeyPress(QKeyEvent* olay, bool& tuketildi) {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        tuketildi = true;
        AramaBaslat();
        return;
    }
    const QString metin = olay->text();
    if (metin.size() != 1)
        return;
    const QChar katli = AramaHarfiKatla(metin.at(0));
    if (katli == metin.at(0))
        return;
    // The folded letter goes in instead (the box's validator makes it upper case).
    tuketildi = true;
    ana_.araedit()->insert(QString(katli));
}

void TStokListesiSayfasi::AramaBaslat() {
    // One search at a time: two workers must never fill the table together.
    if (Yukleniyor())
        return;
    // The tab is brought forward before the length check, so it is shown even when the query is
    // then refused.
    if (ana_.AktifSayfa() != Sayfa::sstoklistesi)
        ana_.SayfaGoster(Sayfa::sstoklistesi);
    QLineEdit* araedit = ana_.araedit();
    // The length is measured after trimming, so spaces around the query do not count toward the
    // minimum.
    if (KenarBosluklariniKirp(araedit->text()).size() < kEnAzAramaHarfi) {
        MesajSor(QStringLiteral("Lütfen en az 3 harf giriniz !"), TMsgDlgType::mtWarning, mbOKOnly, TMsgDlgBtn::mbOK);
        return;
    }
    QString arama = araedit->text();
    QComboBox* dep = ana_.comdepartman();
    // Index 0 adds nothing. Any other department is appended after a space: "fren" with department
    // "X" becomes "fren X", which is then trimmed again.
    if (dep && dep->currentIndex() > 0)
        arama += QLatin1Char(' ') + dep->currentText();
    arama = KenarBosluklariniKirp(arama);

    // The box and the list stay disabled until aramaBitti. The resize handler, "Ara" and "Temizle"
    // check the box's state, so they stay idle meanwhile.
    araedit->setEnabled(false);
    if (dep)
        dep->setEnabled(false);
    // Any filter the user set on the previous result is dropped before new rows arrive.
    izgara_->clearFilter();

    Yukleme y;
    y.izgara = izgara_;
    y.tablo = stok_;
    y.izgarayiKapat = false;
    // StokListesiGetir: the record copy is taken here, on the interface thread.
    y.getir = [arama, bilgi = std::shared_ptr<TSonucBilgisi>(ana_.sbilgi().Kopya())](TServerMethods1Client& vekil) {
        TTableData veri = std::move(vekil.StokAraGetirOrvak(arama, bilgi->Kopya()));
        // A result without IND1 is rejected here. SepeteEkleGonder later reads IND1 from the
        // chosen row.
        if (veri.FieldIndex(u"IND1") < 0)
            throw EDatabaseError(QStringLiteral("Field 'IND1' not found"));
        return veri;
    };
    // aramaBitti runs whether the load succeeded or not, and is the only place the search controls
    // are enabled again.
    y.sonra = [this](bool basarili) { aramaBitti(basarili); };
    Yukle(std::move(y));
}

// Selecting all the text and focusing the box lets the next typing replace the query. On failure,
// the table is emptied and the tab gets its plain caption instead of a count.
void TStokListesiSayfasi::aramaBitti(bool basarili) {
    QLineEdit* araedit = ana_.araedit();
    araedit->setEnabled(true);
    if (QComboBox* dep = ana_.comdepartman())
        dep->setEnabled(true);
    araedit->selectAll();
    araedit->setFocus();
    if (basarili) {
        StokSutunAyarla();
    } else {
        if (stok_->Active())
            stok_->EmptyDataSet();
        ana_.SekmeBasligiYaz(Sayfa::sstoklistesi, SayfaBasligi(Sayfa::sstoklistesi));
    }
}

// Does nothing during a search. Otherwise it empties any result, clears the grid filter and the
// box, returns the department list to its first entry and refocuses the box.
void TStokListesiSayfasi::SpeedButton1Click() {
    QLineEdit* araedit = ana_.araedit();
    if (!araedit->isEnabled() || Yukleniyor())
        return;
    if (stok_->Active()) {
        stok_->EmptyDataSet();
        ana_.SekmeBasligiYaz(Sayfa::sstoklistesi, SayfaBasligi(Sayfa::sstoklistesi));
    }
    if (ana_.AktifSayfa() != Sayfa::sstoklistesi)
        ana_.SayfaGoster(Sayfa::sstoklistesi);
    izgara_->clearFilter();
    araedit->clear();
    // The count check means an empty list is left alone rather than set to index 0.
    if (QComboBox* dep = ana_.comdepartman(); dep && dep->count() > 0)
        dep->setCurrentIndex(0);
    araedit->selectAll();
    araedit->setFocus();
}

// Resizes during a search are ignored; the columns are laid out when aramaBitti succeeds.
void TStokListesiSayfasi::cxGrid1Resize() {
    if (ana_.araedit()->isEnabled() && !Yukleniyor())
        StokSutunAyarla();
}

// Narrow means IzgaraKiti::GenisYerlesim rejects the window width. In the narrow layout, the four
// price columns are hidden and "Fiyat Bilgisi" is shown at a row height of 100.
void TStokListesiSayfasi::StokSutunAyarla() {
    izgara_->beginUpdate();
    const bool dar = !IzgaraKiti::GenisYerlesim(ana_.Pencere()->width());
    for (const char* ad : kFiyatSutunlari)
        izgara_->column(QString::fromLatin1(ad))->setVisible(!dar);
    TGridColumn* fiyat = izgara_->column(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"));
    fiyat->setVisible(dar);
    izgara_->setRowHeight(dar ? 100 : 50);
    // Widths are first spread over the grid's current width. The fixed narrow widths below must
    // come after this so they are not overwritten.
    izgara_->applyWeightedWidths(izgara_->width());
    if (dar) {
        for (const char* ad : {"cxGrid1DBTableView1OEM1", "cxGrid1DBTableView1OEM2", "cxGrid1DBTableView1OEM3"})
            izgara_->column(QString::fromLatin1(ad))->setWidth(80);
        fiyat->setWidth(150);
        izgara_->setRowHeight(100);
    }
    izgara_->endUpdate();
}

// The painter fills the whole cell, so it reproduces the selection colour and the alternating row
// colours itself: odd view rows use cxStyle2 and even rows use cxStyle1.
void TStokListesiSayfasi::fiyatBilgisiCiz(QPainter& p, const QRect& r, int kayit, const TGridCellState& d) {
    const TClientDataSet& t = *stok_;
    QString metin = FiyatBilgisiMetni(sayiOku(t, kayit, "LISTEFIYAT1"), sayiOku(t, kayit, "KAMPFIYAT"),
                                      sayiOku(t, kayit, "NETFIYAT"), sayiOku(t, kayit, "KDVDAHIL"));
    // CRLF becomes LF and a single trailing newline is dropped, so the wrapped, vertically centred
    // text has no empty last line.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (metin.endsWith(QLatin1Char('\n')))
        metin.chop(1);
    QColor zemin =
        d.selected ? izgara_->selectionColor() : (d.viewRow % 2 ? IzgaraKiti::cxStyle2() : IzgaraKiti::cxStyle1());
    p.fillRect(r, zemin);
    p.setFont(d.font);
    p.setPen(d.text.isValid() ? d.text : QColor(Qt::black));
    // The text is right-aligned inside a 10-pixel margin on each side. Black is used when the cell
    // state carries no valid text colour.
    p.drawText(r.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, metin);
}

void TStokListesiSayfasi::cxGrid1DBTableView1DblClick() {
    // A negative index means no row has focus, and nothing happens.
    const int kayit = izgara_->focusedRecord();
    if (kayit < 0)
        return;
    // Makes the focused row current, so that FieldByName reads its STOK_STOKNO and the dialog
    // reads the same record.
    stok_->SetRecNo(kayit);
    const int stokno = stok_->FieldByName(QStringLiteral("STOK_STOKNO")).AsInteger();
    TStokSatiriIslemleri(ana_).StokAc(StokSatiriKaynagi::Stok, *stok_, stokno);
}

void TStokListesiSayfasi::S3Click() {
    const int kayit = izgara_->focusedRecord();
    if (kayit < 0)
        return;
    stok_->SetRecNo(kayit);
    // Passes the focused row's stock number to the cross-page TumSiparisleriGoster operation.
    IslemCagir(CaprazIslem::TumSiparisleriGoster, ana_, stok_->FieldByName(QStringLiteral("STOK_STOKNO")).AsInteger());
}
