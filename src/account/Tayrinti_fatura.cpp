/*
 * Builds the invoice-detail dialog and fills it from two server tables: `fatura` holds the invoice
 * lines shown in the grid, and `alt` holds the totals row read into the labels.
 * FaturaSatirlariYukle and FaturaAltYukle copy the fetched data in, and EnIyile must run after
 * both. It formats the money fields, records each column's best-fit and minimum width, and fills
 * the header and totals labels from the first records. SutunlariYay then spreads those widths over
 * the grid at every resize, and does nothing until EnIyile has recorded one width pair per column.
 */
#include "Tayrinti_fatura.h"

#include "AdliDenetim.h"
#include "FormatFloat.h"
#include "IzgaraKiti.h"
#include "ParaBicimi.h"
#include "TClientDataSet.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TServerMethods1Client.h"
#include "TabloYardimcilari.h"
#include "UzakCagri.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Right alignment marks an amount column: EnIyile and SutunlariYay test this flag to decide how
// far a column may shrink.
constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;
constexpr auto M = HucreTuru::Metin;
constexpr int kEnDarMetin = 48; // narrowest a text column is squeezed to

// The view's columns in their order: the visible ones, the ones the column chooser offers between
// them, then those kept hidden.
const std::vector<SutunTanimi>& faturaSutunlari() {
    // Built once on first call and shared by every dialog; the entries carrying kSag are the
    // amount columns.
    static const std::vector<SutunTanimi> s{
        {nullptr, "OEMNO", "Oem No", 2, true},
        {nullptr, "STOKADI", "Açıklama", 4, true, true, M, true},
        {nullptr, "FINISHKOD", "Finish Kod", 2, true},
        {nullptr, "MARKA", "Marka", 2, true},
        {nullptr, "MODEL", "Model", 1, true},
        {nullptr, "ANAGRUP", "Ana Grup", 2, true},
        {nullptr, "OZELKOD", "Özel Kod", 2, false},
        {nullptr, "BIRIM", "Birim", 1, true},
        {nullptr, "BARKOD", "Barkod", 2, false},
        {nullptr, "STOKHAR_HAREKETTARIHI", "Tarih", 2, false},
        {nullptr, "STOKHAR_HAREKETTIPI2", "Türü", 2, false},
        {nullptr, "EVRAKNO", "Evrak No", 2, false},
        {nullptr, "STOKHAR_MIKTAR", "Miktar", 1, true, true, M, false, kSag},
        {nullptr, "STOKHAR_TLBIRIMFIYATI", "Birim Fiyat", 2, true, true, M, false, kSag},
        {nullptr, "STOKHAR_TLVERGI", "Vergi", 2, false, true, M, false, kSag},
        {nullptr, "STOKHAR_TLTUTAR", "Tutar", 2, true, true, M, false, kSag},
        {nullptr, "STOKHAR_INDIRIM1", "%İnd1 ", 1, true, true, M, false, kSag},
        {nullptr, "STOKHAR_INDIRIM2", "%İnd2", 1, true, true, M, false, kSag},
        {nullptr, "IRSALIYEEVRAKNO", "İrsaliye No", 2, false},
        {nullptr, "STOKHAR_IRSTARIHI", "İrsaliye Tarihi", 2, false},
        {nullptr, "KDV", "Kdv", 1, true, true, M, false, kSag},
        {nullptr, "SATIRACIKLMASI", "Açıklama", 3, false},
        {nullptr, "STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı", 2, true, true, M, false, kSag},
        {nullptr, "STOKHAR_TOPLAMMASRAF", "Masraf Toplamı", 2, true, true, M, false, kSag},
        {nullptr, "STOKHAR_SAAT", "Saat", 1, false},
        {nullptr, "STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat", 2, true, true, M, false, kSag},
        {nullptr, "STOKHAR_NETTLTUTAR", "Net Tutar", 2, true, true, M, false, kSag},
        {nullptr, "STOKHAR_VADE", "Vade(Gün)", 1, false},
        {nullptr, "SIPARISEVRAKNO", "Sipariş EvrakNo", 2, false},
        {nullptr, "SIPARISTARIHI", "Sipariş Tarihi", 2, false},
        {nullptr, "IRSALIYETIP2", "İrsaliye Tipi", 2, false},
        {nullptr, "STOKHAR_INDIRIM3", "%İnd3", 1, false, false},
        {nullptr, "STOKHAR_INDIRIM4", "%İnd4", 1, false, false},
        {nullptr, "STOKHAR_INDIRIM5", "%İnd5", 1, false, false},
        {nullptr, "STOKHAR_INDIRIM6", "%İnd6", 1, false, false},
        {nullptr, "STOKHAR_INDIRIM7", "%İnd7", 1, false, false},
        {nullptr, "STOKHAR_INDIRIM8", "%İnd8", 1, false, false},
        {nullptr, "STOKHAR_DOVIZBIRIMFIYATI", "Döviz Birim Fiyat", 2, false, false},
        {nullptr, "STOKHAR_DOVIZVERGI", "Döviz Vergi", 2, false, false},
        {nullptr, "STOKHAR_DOVIZTUTAR", "Döviz Tutar", 2, false, false},
        {nullptr, "STOKHAR_PARTI", "Parti", 1, false, false},
        {nullptr, "STOKHAR_BEDEN", "Beden", 1, false, false},
        {nullptr, "STOKHAR_RENK", "Renk", 1, false, false},
        {nullptr, "STOKHAR_MASRAF1", "%Masraf1", 1, false, false},
        {nullptr, "STOKHAR_MASRAF2", "%Masraf2", 1, false, false},
        {nullptr, "STOKHAR_DOVIZTOPLAMINDIRIM", "Döviz İndirim Tutar", 2, false, false},
        {nullptr, "STOKHAR_DOVIZTOPLAMMASRAF", "Döviz Masraf Tutarı", 2, false, false},
        {nullptr, "STOKHAR_NETDOVIZBIRIMFIYATI", "Net Döviz Birim Fiyat", 2, false, false},
        {nullptr, "STOKHAR_NETDOVIZTUTAR", "Net Döviz Tutar", 2, false, false},
        {nullptr, "STOKHAR_KURTL", "KurTL", 1, false, false},
        {nullptr, "SIPARISTIPI", "", 1, false, false},
        {nullptr, "IRSALIYETIPINO", "", 1, false, false},
        {nullptr, "STOKCARIKOD", "", 1, false, false},
        {nullptr, "SUBE_NO", "", 1, false, false},
        {nullptr, "STOKHAR_CARINO", "", 1, false, false},
        {nullptr, "KUR_KURSIMGE", "", 1, false, false},
        {nullptr, "SATICIADI", "Satıcısı", 1, false, false},
        {nullptr, "URETICIKODU", "", 1, false, false},
        {nullptr, "DPKOD", "", 1, false, false},
        {nullptr, "ENADI", "", 1, false, false},
        {nullptr, "PKOD", "", 1, false, false},
        {nullptr, "BELGENO", "", 1, false, false},
        {nullptr, "IDNO", "", 1, false, false},
    };
    return s;
}

// Display text of a field of the table's current record; empty when the table has no such field
// or no record.
QString gorunenMetin(TClientDataSet& t, const char* alan) {
    // FindField yields an invalid field when the name is absent, and that is checked before any
    // read.
    const TField f = t.FindField(QString::fromLatin1(alan));
    return f.IsValid() ? f.DisplayText() : QString();
}

QString paraMetni(double tutar) { return FormatFloat(QString::fromLatin1(kParaBicimi), tutar); }

// A missing field reads as 0.0, so its label shows the formatted zero rather than staying blank.
QString tutarMetni(TClientDataSet& t, const char* alan) {
    const TField f = t.FindField(QString::fromLatin1(alan));
    return paraMetni(f.IsValid() ? f.AsFloat() : 0.0);
}

// Copies a fetched table into `hedef` with its bound controls disabled during the copy.
void tabloyaKopyala(TClientDataSet& hedef, TTableData&& veri) {
    // Re-enabling on a failed copy keeps the bound grid from staying disabled; the exception is
    // then rethrown so the remote call sees the failure.
    hedef.DisableControls();
    try {
        hedef.CopyFromReader(std::move(veri));
    } catch (...) {
        hedef.EnableControls();
        throw;
    }
    hedef.EnableControls();
}
} // namespace

Tayrinti_fatura::Tayrinti_fatura(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("ayrinti_fatura"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
    fatura = new TClientDataSet(this);
    fatura->setObjectName(QStringLiteral("fatura"));
    alt = new TClientDataSet(this);
    alt->setObjectName(QStringLiteral("alt"));

    auto* dikey = new QVBoxLayout(this);
    cxGrid2 = Adli<TGridView>(this, "cxGrid2");
    // The footer summaries below name their columns as this view name followed by the field name,
    // the same names EnIyile passes to footerText.
    IzgaraKiti::GorunumAdiAyarla(cxGrid2, QStringLiteral("cxGridDBTableView1"));
    IzgaraKiti::AcikGorunum(cxGrid2);
    cxGrid2->setDataSet(fatura);
    IzgaraKiti::SutunlariEkle(cxGrid2, faturaSutunlari());
    // A count of lines under the OEMNO column and a sum of STOKHAR_MIKTAR; EnIyile measures these
    // footer texts when it works out how narrow an amount column may get.
    cxGrid2->addFooterSummary({TGridSummary::Kind::Count, QStringLiteral("cxGridDBTableView1OEMNO"), {}, {}});
    cxGrid2->addFooterSummary({TGridSummary::Kind::Sum,
                               QStringLiteral("cxGridDBTableView1STOKHAR_MIKTAR"),
                               QStringLiteral("STOKHAR_MIKTAR"),
                               {}});
    // Every resize of the grid re-spreads the stored widths; before EnIyile has run, SutunlariYay
    // finds no stored widths and returns.
    connect(cxGrid2, &TGridView::gridResized, this, &Tayrinti_fatura::SutunlariYay);
    dikey->addWidget(cxGrid2, 1);

    auto* altPanel = new QHBoxLayout;
    auto* bilgiler = Adli<QGroupBox>(this, "GroupBox1", QStringLiteral("Evrak Bilgileri"));
    auto* bilgiIzgara = new QGridLayout(bilgiler);
    const std::pair<const char*, QLabel**> basliklar[] = {{"Tarih:", &_tarih},
                                                          {"Evrak Cinsi:", &_evrakcinsi},
                                                          {"Temsilci:", &_saticiadi},
                                                          {"Evrak No:", &_evrakno},
                                                          {"Vade (Gün):", &_vadegun}};
    // The names in degerAdlari are matched to basliklar by the row index r, so both arrays must
    // keep the same order and length.
    const char* degerAdlari[] = {"_tarih", "_evrakcinsi", "_saticiadi", "_evrakno", "_vadegun"};
    int r = 0;
    for (const auto& [baslik, deger] : basliklar) {
        bilgiIzgara->addWidget(new QLabel(QString::fromUtf8(baslik), bilgiler), r, 0);
        *deger = Adli<QLabel>(bilgiler, degerAdlari[r]);
        // The server's texts: shown as written, never read as markup.
        (*deger)->setTextFormat(Qt::PlainText);
        QFont f = (*deger)->font();
        f.setBold(true);
        (*deger)->setFont(f);
        bilgiIzgara->addWidget(*deger, r, 1);
        ++r;
    }
    bilgiIzgara->setColumnStretch(1, 1);
    altPanel->addWidget(bilgiler, 1);
    altPanel->addStretch(1);

    auto* toplamlar = Adli<QWidget>(this, "Panel2");
    auto* toplamIzgara = new QGridLayout(toplamlar);
    const std::pair<const char*, QLabel**> toplamBasliklari[] = {{"Toplam:", &aratoplaml},
                                                                 {"İndirim Toplam:", &indiriml},
                                                                 {"Ara Toplam:", &nettutarl},
                                                                 {"Vergi:", &vergil},
                                                                 {"Genel Toplam:", &geneltoplaml}};
    // Matched to toplamBasliklari by the row index r, like degerAdlari above: same order, same
    // length.
    const char* toplamAdlari[] = {"aratoplaml", "indiriml", "nettutarl", "vergil", "geneltoplaml"};
    r = 0;
    for (const auto& [baslik, deger] : toplamBasliklari) {
        auto* b = new QLabel(QString::fromUtf8(baslik), toplamlar);
        *deger = Adli<QLabel>(toplamlar, toplamAdlari[r], paraMetni(0.0));
        (*deger)->setAlignment(kSag);
        (*deger)->setMinimumWidth(140);
        // Only the last row, "Genel Toplam", takes the caption's font made bold, for both its
        // caption and its value.
        if (*deger == geneltoplaml) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            geneltoplaml->setFont(f);
        }
        toplamIzgara->addWidget(b, r, 0);
        toplamIzgara->addWidget(*deger, r, 1);
        ++r;
    }
    altPanel->addWidget(toplamlar);

    auto* tuslar = new QVBoxLayout;
    Kapat = Adli<QPushButton>(this, "Kapat", QStringLiteral("Kapat"));
    Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Excel Kaydet"));
    for (QPushButton* b : {Kapat, Button2}) {
        // Not auto-default, so pressing Enter in the dialog does not trigger "Kapat" or "Excel
        // Kaydet".
        b->setAutoDefault(false);
        b->setMinimumSize(130, 40);
        tuslar->addWidget(b);
    }
    tuslar->addStretch(1);
    altPanel->addLayout(tuslar);
    dikey->addLayout(altPanel);

    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_fatura::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_fatura::Button2Click);
}

bool Tayrinti_fatura::FaturaSatirlariYukle(TSQLConnection& baglanti, int carino, int idno) {
    return UzakCagir(baglanti, BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        // The fetch and the copy both run inside the call, so a failure in either leaves the
        // lambda as an exception that UzakCagir receives.
        tabloyaKopyala(*fatura, std::move(vekil.FaturaGetir(carino, idno).Veri()));
    });
}

bool Tayrinti_fatura::FaturaAltYukle(TSQLConnection& baglanti, int idno) {
    return UzakCagir(baglanti, BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        tabloyaKopyala(*alt, std::move(vekil.FaturaAltGetir(idno).Veri()));
    });
}

void Tayrinti_fatura::EnIyile() {
    // Deliberate change: the money format comes before the best fit (not after it), so that the fit
    // measures the amounts as they are shown and no amount is cut short.
    AlanBicimle(*fatura);
    cxGrid2->bestFit();
    enIyiGenislikler_.clear();
    enAzGenislikler_.clear();
    const QFontMetrics olcu(cxGrid2->font());
    // For each column, in view order, a best fit and a minimum are recorded. A text column may
    // drop to kEnDarMetin, or to its best fit when that is narrower. An amount column needs its
    // widest formatted value or its footer text, plus 24 pixels, and never more than its best fit.
    // Example: best fit 120 and widest value 70 give a minimum of 94.
    for (TGridColumn* c : cxGrid2->gridColumns()) {
        enIyiGenislikler_.push_back(c->width());
        int enAz = std::min(c->width(), kEnDarMetin);
        if (c->alignment() & Qt::AlignRight) {
            // An amount needs its widest value and its footer, not its caption.
            const int alan = fatura->FieldIndex(c->fieldName());
            int gerek = olcu.horizontalAdvance(cxGrid2->footerText(c->name()));
            // When the column's field is not in the table (alan < 0), the scan is skipped and the
            // footer alone sets the need.
            for (int r = 0; alan >= 0 && r < fatura->RecordCount(); ++r)
                gerek = std::max(gerek, olcu.horizontalAdvance(fatura->DisplayText(r, alan)));
            enAz = std::min(c->width(), gerek + 24);
        }
        enAzGenislikler_.push_back(enAz);
    }
    // Applied here once as well, since the grid need not resize after the widths are recorded.
    SutunlariYay();
    // The labels below read the current record, so both tables are moved to their first record
    // before they are read.
    fatura->First();
    alt->First();
    _tarih->setText(gorunenMetin(*fatura, "STOKHAR_HAREKETTARIHI"));
    _evrakcinsi->setText(gorunenMetin(*fatura, "STOKHAR_HAREKETTIPI2"));
    _saticiadi->setText(gorunenMetin(*fatura, "SATICIADI"));
    _evrakno->setText(gorunenMetin(*fatura, "EVRAKNO"));
    _vadegun->setText(gorunenMetin(*fatura, "STOKHAR_VADE"));
    // An empty totals table reads as zeros.
    aratoplaml->setText(tutarMetni(*alt, "TOPLAM"));
    indiriml->setText(tutarMetni(*alt, "TOPLAMINDIRIM"));
    nettutarl->setText(tutarMetni(*alt, "MATRAH"));
    vergil->setText(tutarMetni(*alt, "KDVTUTAR"));
    geneltoplaml->setText(tutarMetni(*alt, "KDVDAHIL"));

    // Falls back to the primary screen, and to a 1366×768 area when there is no screen at all. The
    // dialog is made 80 pixels narrower than EkranGenisligi and 150 shorter than the screen. It is
    // placed 40 pixels right of and 75 below the screen's top-left corner.
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect e = ekran ? ekran->geometry() : QRect(0, 0, 1366, 768);
    const int genislik = IzgaraKiti::EkranGenisligi(this);
    resize(genislik - 80, e.height() - 150);
    move(e.left() + 40, e.top() + 75);
}

void Tayrinti_fatura::SutunlariYay() {
    // The columns fill the grid's width from their best fit. When the room is short, the amount
    // columns give up first what only their caption needs (the caption wraps onto two lines), then
    // the text columns give way down to kEnDarMetin: an amount is never cut short.
    const std::vector<TGridColumn*>& sutunlar = cxGrid2->gridColumns();
    // The width vectors are filled only by EnIyile, one entry per column; any mismatch (not yet
    // fitted, or the column set changed since) leaves the widths as they are.
    if (enIyiGenislikler_.size() != sutunlar.size() || enAzGenislikler_.size() != sutunlar.size())
        return;
    const int yer = cxGrid2->viewport()->width();
    // Only visible columns count: toplam is their best-fit sum, and the two shares are how much
    // the amount and the text columns can give up before reaching their minimums.
    double toplam = 0, tutarPayi = 0, metinPayi = 0;
    for (std::size_t i = 0; i < sutunlar.size(); ++i) {
        if (!sutunlar[i]->isVisible())
            continue;
        toplam += enIyiGenislikler_[i];
        const double pay = enIyiGenislikler_[i] - enAzGenislikler_[i];
        ((sutunlar[i]->alignment() & Qt::AlignRight) ? tutarPayi : metinPayi) += pay;
    }
    // Hidden columns keep whatever width they had.
    if (toplam <= 0 || yer <= 0)
        return;
    // eksik is how far the best fits overrun the viewport. Amount columns give up the fraction
    // tutarOrani of their share first, and text columns start shrinking only once the whole amount
    // share is spent. Example: toplam 1000, yer 900, tutarPayi 60, metinPayi 200 give eksik 100
    // and tutarOrani 1, so the amounts sit at their minimum. metinOrani is 40/200 = 0.2, so a text
    // column with best fit 150 and minimum 48 becomes 150 − 102×0.2 ≈ 129. When eksik exceeds both
    // shares, both ratios are 1 and every visible column sits at its minimum.
    const double eksik = toplam - yer;
    const double tutarOrani = eksik <= 0 ? 0 : tutarPayi > 0 ? std::min(1.0, eksik / tutarPayi) : 1.0;
    const double metinOrani = eksik <= tutarPayi ? 0
                              : metinPayi > 0    ? std::min(1.0, (eksik - tutarPayi) / metinPayi)
                                                 : 1.0;
    cxGrid2->beginUpdate();
    for (std::size_t i = 0; i < sutunlar.size(); ++i) {
        if (!sutunlar[i]->isVisible())
            continue;
        const double eniyi = enIyiGenislikler_[i];
        const double pay = eniyi - enAzGenislikler_[i];
        double w = eniyi;
        // With spare room every visible column grows in proportion to its best fit, e.g. 800 of
        // best fit in a 1000-pixel viewport scales each by 1.25; with eksik exactly 0 both ratios
        // are 0 and the best fits stay.
        if (eksik < 0)
            w = eniyi * yer / toplam;
        else
            w = eniyi - pay * ((sutunlar[i]->alignment() & Qt::AlignRight) ? tutarOrani : metinOrani);
        // int() truncates, so the columns may add up to a few pixels less than the viewport.
        sutunlar[i]->setWidth(int(w));
    }
    cxGrid2->endUpdate();
}

void Tayrinti_fatura::KapatClick() { close(); }

void Tayrinti_fatura::Button2Click() { IzgaraKiti::ExcelKaydet(*cxGrid2, this); }
