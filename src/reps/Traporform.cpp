/*
 * Builds the "Raporlar" dialog, which has two in-memory tables: orders received and stocks sold.
 * Each table is shown in a grid on its own tab, with a group-by box and sum and count summaries.
 * The constructor gives both tables their typed fields and binds them to the grids before any data
 * arrives. "Göster" picks the report of the current tab, and both reports go through raporGoster:
 * it closes the cloned connection, calls the server with a copy of the record and the two dates,
 * and copies the returned rows into the table. The caller must set bag and sbilgi before "Göster"
 * is pressed, since both report methods dereference them.
 */
#include "Traporform.h"

#include "AdliDenetim.h"
#include "BaglantiKontrol.h"
#include "DateTimeCodec.h"
#include "EkraniKapla.h"
#include "GenelHata.h"
#include "IzgaraKiti.h"
#include "TClientDataSet.h"
#include "TDBXReader.h"
#include "TGridGroupBox.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabloYardimcilari.h"
#include "UzakCagri.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One typed field: name, type, size (used for strings, 0 elsewhere), and whether its grid column
// starts visible.
struct Alan {
    const char* ad;
    TFieldType tur;
    int boy;
    bool gorunur;
};

// The typed fields of the two report tables, in their order.
const Alan kSiparisAlanlari[] = {
    {"SATICIADI", TFieldType::String, 50, false}, {"IDNO", TFieldType::Float, 0, false},
    {"CARINO", TFieldType::Integer, 0, false},    {"TARIH", TFieldType::Date, 0, true},
    {"KUR", TFieldType::String, 5, false},        {"KURTL", TFieldType::Float, 0, false},
    {"VERENIDNO", TFieldType::Integer, 0, false}, {"KARGO", TFieldType::String, 50, true},
    {"TESLIM", TFieldType::String, 50, true},     {"VEREN", TFieldType::String, 50, true},
    {"CARIKOD", TFieldType::String, 25, true},    {"CARIADI", TFieldType::String, 100, true},
    {"DURUM", TFieldType::String, 100, true},     {"KARGOADI", TFieldType::String, 50, true},
    {"VERGI", TFieldType::Float, 0, true},        {"NETTUTAR", TFieldType::Float, 0, true},
    {"TUTAR", TFieldType::Float, 0, true},
};
// The view's column order differs from the table's.
const char* const kSiparisSutunlari[] = {"SATICIADI", "TARIH",   "IDNO",    "VERGI",     "NETTUTAR", "TUTAR",
                                         "CARINO",    "KUR",     "KURTL",   "VERENIDNO", "KARGO",    "TESLIM",
                                         "VEREN",     "CARIKOD", "CARIADI", "DURUM",     "KARGOADI"};
// Every stock field is visible, and the stock grid's columns follow this array's order directly.
const Alan kStokAlanlari[] = {
    {"BARKOD", TFieldType::String, 50, true}, {"KOD", TFieldType::String, 50, true},
    {"ADI", TFieldType::String, 100, true},   {"DEPARTMAN", TFieldType::String, 50, true},
    {"MIKTAR", TFieldType::Float, 0, true},   {"NETTUTAR", TFieldType::Float, 0, true},
    {"TLVERGI", TFieldType::Float, 0, true},  {"TUTAR", TFieldType::Float, 0, true},
};

// Adds the fields in array order, then creates the dataset, so each table has its full structure
// before setDataSet binds it to a grid.
template <std::size_t N> void alanlariTanimla(TClientDataSet& t, const Alan (&alanlar)[N]) {
    for (const Alan& a : alanlar)
        t.AddFieldDef(QString::fromLatin1(a.ad), a.tur, a.boy);
    t.CreateDataSet();
}

// Linear search by name. For example, "TARIH" yields visible=true. An unknown name falls back to
// the first entry (SATICIADI), so such a column would start hidden.
template <std::size_t N> const Alan& alanBul(const Alan (&alanlar)[N], const char* ad) {
    for (const Alan& a : alanlar)
        if (QLatin1StringView(a.ad) == QLatin1StringView(ad))
            return a;
    return alanlar[0];
}

// A report page: the group-by box above the grid.
QWidget* sayfa(QTabWidget* ust, const char* ad, TGridView* izgara) {
    auto* w = Adli<QWidget>(ust, ad);
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    // The group-by box sits above the grid. The stretch of 1 gives the grid all the remaining
    // height, and zero margins and spacing let the page fill its tab.
    d->addWidget(new TGridGroupBox(izgara, w));
    d->addWidget(izgara, 1);
    return w;
}

} // namespace

Traporform::Traporform(QWidget* sahip)
    : QDialog(sahip), siparis_(new TClientDataSet(this)), stok_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("raporform"));
    setWindowTitle(QStringLiteral("Raporlar"));
    EkraniKapla(this);
    siparis_->setObjectName(QStringLiteral("siparis"));
    stok_->setObjectName(QStringLiteral("stok"));
    // The tables must have their fields before the grids below are bound to them and their columns
    // added.
    alanlariTanimla(*siparis_, kSiparisAlanlari);
    alanlariTanimla(*stok_, kStokAlanlari);

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(Adli<QLabel>(this, "Label1", QStringLiteral("Tarihler")));
    tarih1 = Adli<QDateEdit>(this, "tarih1", QDate::currentDate());
    tarih2 = Adli<QDateEdit>(this, "tarih2", QDate::currentDate());
    for (QDateEdit* d : {tarih1, tarih2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setMinimumWidth(140);
        ust->addWidget(d);
    }
    auto* Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Göster"));
    Button1->setMinimumWidth(100);
    ust->addWidget(Button1);
    ust->addStretch(1);
    dikey->addLayout(ust);
    connect(Button1, &QPushButton::clicked, this, &Traporform::Button1Click);

    PageControl1 = Adli<QTabWidget>(this, "PageControl1");
    cxGrid1_ = Adli<TGridView>(this, "cxGrid1");
    IzgaraKiti::GorunumAdiAyarla(cxGrid1_, QStringLiteral("cxGrid1DBTableView1"));
    IzgaraKiti::AcikGorunum(cxGrid1_);
    cxGrid1_->setIndicatorWidth(12);
    cxGrid1_->setDataSet(siparis_);
    // Columns follow kSiparisSutunlari, and each column's visibility comes from kSiparisAlanlari.
    // SATICIADI comes first and is hidden, yet it is the group column set below, so rows group by
    // representative without repeating the name in a column.
    std::vector<SutunTanimi> sc;
    for (const char* ad : kSiparisSutunlari)
        sc.push_back({nullptr, ad, "", 1, alanBul(kSiparisAlanlari, ad).gorunur});
    IzgaraKiti::SutunlariEkle(cxGrid1_, sc);
    cxGrid1_->setGroupingAllowed(true);
    cxGrid1_->setGroupFootersVisible(true);
    // Summaries and the group column name a column as the view name set above followed by the
    // field name, e.g. "cxGrid1DBTableView1TUTAR". Renaming the view requires changing this prefix
    // too.
    const QString v1 = QStringLiteral("cxGrid1DBTableView1");
    // Each summary goes both on every group and in the footer: the sum of TUTAR, and the count of
    // TARIH, which is one per order row.
    for (const TGridSummary& o : {TGridSummary{TGridSummary::Kind::Sum, v1 + QStringLiteral("TUTAR")},
                                  TGridSummary{TGridSummary::Kind::Count, v1 + QStringLiteral("TARIH")}}) {
        cxGrid1_->addGroupSummary(o);
        cxGrid1_->addFooterSummary(o);
    }
    cxGrid1_->setGroupColumn(v1 + QStringLiteral("SATICIADI"));
    PageControl1->addTab(sayfa(PageControl1, "tabsiparis", cxGrid1_), QStringLiteral("Alınan Siparişler"));

    cxGrid2_ = Adli<TGridView>(this, "cxGrid2");
    IzgaraKiti::GorunumAdiAyarla(cxGrid2_, QStringLiteral("cxGridDBTableView1"));
    IzgaraKiti::AcikGorunum(cxGrid2_);
    cxGrid2_->setDataSet(stok_);
    std::vector<SutunTanimi> st;
    for (const Alan& a : kStokAlanlari)
        st.push_back({nullptr, a.ad, "", 1, true});
    IzgaraKiti::SutunlariEkle(cxGrid2_, st);
    cxGrid2_->setGroupingAllowed(true);
    cxGrid2_->setGroupFootersVisible(true);
    const QString v2 = QStringLiteral("cxGridDBTableView1");
    // The stock page sums quantity and the three money fields per group and in the footer. It has
    // no preset group column, unlike the orders page.
    for (const char* ad : {"MIKTAR", "NETTUTAR", "TLVERGI", "TUTAR"}) {
        const TGridSummary t{TGridSummary::Kind::Sum, v2 + QLatin1StringView(ad)};
        cxGrid2_->addFooterSummary(t);
        cxGrid2_->addGroupSummary(t);
    }
    PageControl1->addTab(sayfa(PageControl1, "tabstok", cxGrid2_), QStringLiteral("Satılan Stoklar"));
    dikey->addWidget(PageControl1, 1);
    // The fields are formatted once here, and again in raporGoster after each fill.
    AlanBicimle(*siparis_);
    AlanBicimle(*stok_);
}

Traporform::~Traporform() = default;

void Traporform::Button1Click() {
    // A failed call goes to the general error display; it must not unwind through the button's signal.
    GenelHataIle([this] {
        // Index 0 is the orders tab, because it was added first.
        if (PageControl1->currentIndex() == 0)
            AlinanSiparislerGoster();
        else
            SatilanStoklarGoster();
    });
}

namespace {
// Steps of both reports: a fresh check of the connection without its message (a failure shows
// nothing and keeps the rows), the call with a copy of the record, the rows copied with the money
// format, the groups collapsed.
template <typename Getir>
void raporGoster(TSQLConnection& bag, TClientDataSet& tablo, TGridView* izgara, const Getir& getir) {
    bag.Close();
    UzakCagir(bag, BaglantiAcilisi::Mesajsiz, [&](TServerMethods1Client& vekil) {
        // The reader's table data is moved out before the table is touched, and it is then moved
        // again into the table.
        TTableData veri = std::move(getir(vekil).Veri());
        // The copy, the formatting and the move to the first row all happen between
        // DisableControls and EnableControls.
        tablo.DisableControls();
        tablo.CopyFromReader(std::move(veri));
        AlanBicimle(tablo);
        tablo.First();
        tablo.EnableControls();
        // Column widths are fitted to the new rows. Collapsing leaves only the group rows with
        // their summaries showing.
        izgara->bestFit();
        izgara->collapseAll();
    });
}
} // namespace

void Traporform::AlinanSiparislerGoster() {
    // The two dates are converted with DateTimeCodec and sent as they stand. Nothing here checks
    // that tarih1 is not after tarih2.
    const double t1 = DateTimeCodec::FromQDate(tarih1->date()), t2 = DateTimeCodec::FromQDate(tarih2->date());
    raporGoster(*bag, *siparis_, cxGrid1_, [&](TServerMethods1Client& v) -> TDBXReader& {
        return v.RaporAlinanSiparisler(sbilgi->Kopya(), t1, t2);
    });
}

void Traporform::SatilanStoklarGoster() {
    const double t1 = DateTimeCodec::FromQDate(tarih1->date()), t2 = DateTimeCodec::FromQDate(tarih2->date());
    raporGoster(*bag, *stok_, cxGrid2_, [&](TServerMethods1Client& v) -> TDBXReader& {
        return v.RaporEnCokSatilanStoklar(sbilgi->Kopya(), t1, t2);
    });
}
