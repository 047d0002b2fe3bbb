/*
 * Shows the customer's earlier orders in a grid over the ONCEKILER table, reloaded on every
 * showing through the page's background load. A right click or double click on a row focuses it
 * and offers the order's detail, the balances window or the list of all orders; the last two go
 * through cross operations to other pages. The detail reads the IDNO of the focused row, loads
 * that order's lines and footer into a modal detail dialog on the main connection, and shows the
 * dialog only when both loads succeed.
 */
#include "TOncekiSiparislerSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "GenelHata.h"
#include "IslemKaydi.h"
#include "IzgaraKiti.h"
#include "SiparisDipYukle.h"
#include "TClientDataSet.h"
#include "TDBXReader.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabloYardimcilari.h"
#include "Tayrinti_siparis.h"
#include "UzakCagri.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr auto M = HucreTuru::Metin;
constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;

// Built once on first use and shared; the grid's columns follow this order. CARINO, KUR, KURTL and
// VERENIDNO carry empty or unshown headers beside the visible ones.
const std::vector<SutunTanimi>& sutunlar() {
    static const std::vector<SutunTanimi> s{
        {nullptr, "CARINO", "", 1, false, false},
        {nullptr, "IDNO", "Sipariş No", 1, true},
        {nullptr, "TARIH", "Tarih", 1, true},
        {nullptr, "KUR", "Kur", 1, false, false},
        {nullptr, "KURTL", "Kur TL", 1, false, false},
        {nullptr, "VERENIDNO", "", 1, false, false},
        {nullptr, "KARGO", "Kargo Türü", 1, true},
        {nullptr, "TESLIM", "Teslim", 1, true},
        {nullptr, "VEREN", "Veren", 1, true},
        {nullptr, "CARIKOD", "Cari Kod", 1, false},
        {nullptr, "CARIADI", "Cari Adı", 1, false},
        {nullptr, "VERGI", "Vergi Tutarı", 1, true, true, M, false, kSag},
        {nullptr, "NETTUTAR", "Net Tutar", 1, true, true, M, false, kSag},
        {nullptr, "TUTAR", "Tutar", 1, true, true, M, false, kSag},
        {nullptr, "DURUM", "Durum", 1, true},
        {nullptr, "KARGOADI", "Kargo Adı", 1, true},
        {nullptr, "VERENINNOTU", "Verenin Notu", 1, true, true, M, true},
        {nullptr, "ALANNOTU", "Alanın Notu", 1, true, true, M, true},
    };
    return s;
}

// The two note columns, set to a fixed width after each load's best fit.
const char* const kNotlar[] = {"VERENINNOTU", "ALANNOTU"};

} // namespace

TOncekiSiparislerSayfasi::TOncekiSiparislerSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(Sayfa::sonceki, ana, ebeveyn), ONCEKILER_(new TClientDataSet(this)) {
    setObjectName(QStringLiteral("soncekiIcerik"));
    ONCEKILER_->setObjectName(QStringLiteral("ONCEKILER"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    cxGrid3_ = new TGridView(this);
    cxGrid3_->setObjectName(QStringLiteral("cxGrid3"));
    IzgaraKiti::GorunumAdiAyarla(cxGrid3_, QStringLiteral("cxGridDBTableView2"));
    IzgaraKiti::TemelGorunum(cxGrid3_);
    cxGrid3_->setDataSet(ONCEKILER_);
    IzgaraKiti::SutunlariEkle(cxGrid3_, sutunlar());
    // Every header is centred but those of the texts.
    for (const char* alan : {"DURUM", "KARGOADI", "VERENINNOTU", "ALANNOTU"})
        cxGrid3_->columnByField(QLatin1StringView(alan))->setHeaderAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dikey->addWidget(cxGrid3_);

    // The menu's actions capture this page; the balances action passes only the main window, and
    // "Tüm Siparişler" also passes 0.
    poponceki_ = new QMenu(this);
    poponceki_->setObjectName(QStringLiteral("poponceki"));
    QAction* S1 = poponceki_->addAction(QStringLiteral("Siparişi İncele"), this, [this] { S1Click(); });
    S1->setObjectName(QStringLiteral("S1"));
    poponceki_->addSeparator()->setObjectName(QStringLiteral("N6"));
    QAction* bakiye = poponceki_->addAction(QStringLiteral("Sipariş Bakiyeleriniz"), this,
                                            [this] { IslemCagir(CaprazIslem::BakiyeSiparisleriGoster, ana_); });
    bakiye->setObjectName(QStringLiteral("SipariBakiyeleriniz1"));
    poponceki_->addSeparator()->setObjectName(QStringLiteral("N7"));
    QAction* T1 = poponceki_->addAction(QStringLiteral("Tüm Siparişler"), this,
                                        [this] { IslemCagir(CaprazIslem::TumSiparisleriGoster, ana_, 0); });
    T1->setObjectName(QStringLiteral("T1"));
    cxGrid3_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click first focuses the row under the mouse when that row maps to a record, so
    // "Siparişi İncele" acts on the row that was clicked. On empty space the earlier focus stays.
    connect(cxGrid3_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = cxGrid3_->indexAt(p);
        if (i.isValid() && cxGrid3_->recordIndex(i.row()) >= 0)
            cxGrid3_->setFocusedRecord(cxGrid3_->recordIndex(i.row()));
        poponceki_->popup(cxGrid3_->viewport()->mapToGlobal(p));
    });
    // A double click runs the same handler as "Siparişi İncele"; the record argument is ignored
    // because S1Click reads the grid's focused record itself.
    connect(cxGrid3_, &TGridView::recordDoubleClicked, this, [this](int) { S1Click(); });
}

// Fills a load description for the page's loader. The grid and table are the targets, the table is
// filled from a reader, and the tab title gets no record count.
void TOncekiSiparislerSayfasi::Gosterildi() {
    Yukleme y;
    y.izgara = cxGrid3_;
    y.tablo = ONCEKILER_;
    y.okuyucu = true;
    y.sayiYaz = false; // this tab shows no count
    // The customer number is read once, when the tab is shown, and captured by value, so the fetch
    // does not read the session again.
    const int carino = ana_.sbilgi().CARINO();
    y.getir = [carino](TServerMethods1Client& vekil) { return std::move(vekil.OncekiSiparisler(carino).Veri()); };
    // After the load the columns are fitted to their content, and then both note columns are set
    // to 200 pixels so a long note does not widen the grid. A note column that is missing from the
    // grid is skipped.
    y.sonra = [this](bool) {
        cxGrid3_->bestFit();
        for (const char* alan : kNotlar)
            if (TGridColumn* c = cxGrid3_->columnByField(QLatin1StringView(alan)))
                c->setWidth(200);
    };
    Yukle(std::move(y));
}

void TOncekiSiparislerSayfasi::S1Click() {
    // No focused row, no IDNO field, or an empty IDNO ends the handler silently, with no message.
    const int kayit = cxGrid3_->focusedRecord();
    if (kayit < 0)
        return;
    const TTableData& veri = ONCEKILER_->Data();
    const int alan = veri.FieldIndex(u"IDNO");
    if (alan < 0 || veri.IsNull(kayit, alan))
        return;
    const int idno = veri.AsInteger(kayit, alan);
    // An error of the two loads goes to the general error display and the window is not shown.
    Tayrinti_siparis dlg(ana_.Pencere());
    if (!GenelHataIle([&] {
            SiparisSatirlariYukle(dlg.sepet(), idno);
            SiparisDipYukle(dlg.asagi(), idno);
        }))
        return;
    // The basket totals are computed only once both loads have filled the dialog; the dialog then
    // runs modally and is destroyed on return.
    dlg.SepetHesapla();
    dlg.exec();
}

void TOncekiSiparislerSayfasi::SiparisSatirlariYukle(TClientDataSet& tablo, int idno) {
    // Fetches the order's lines for the session's customer, copies the reader's rows into the
    // given table, and then applies the shared field formatting to that table.
    const int carino = ana_.sbilgi().CARINO();
    UzakCagir(ana_.bagc(), BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        tablo.CopyFromReader(std::move(vekil.SiparisAyrintisi2(carino, idno).Veri()));
        AlanBicimle(tablo);
    });
}

void TOncekiSiparislerSayfasi::SiparisDipYukle(TSiparisDipAyrinti& asagi, int idno) {
    // Goes through the main connection, not a clone, and fills the footer structure in place
    // through SiparisDipAl.
    UzakCagir(ana_.bagc(), BaglantiAcilisi::Mesajli,
              [&](TServerMethods1Client& vekil) { SiparisDipAl(vekil, idno, asagi); });
}
