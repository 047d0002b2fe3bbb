/*
 * One page class serves two tabs, chosen by Tur: new stock (Yeniler) and campaign stock
 * (Kampanyali). The constructor picks object names, row colours, the column table and the footer
 * column by kind. Each time the tab is shown, Yukle sends a Yukleme to the base class with the
 * server call for that kind, and lays out the columns on success. A double-click locates the
 * focused stock and opens it in the stock line dialog through TStokSatiriIslemleri, with the
 * matching source.
 */
#include "TTanitimListesiSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "IzgaraKiti.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TStokSatiriIslemleri.h"

#include <QVBoxLayout>

namespace {
constexpr auto M = HucreTuru::Metin;
constexpr Qt::Alignment kSol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kOrta = Qt::AlignCenter;

// Built once and shared. Entries here give only the first five or six values and leave the rest to
// SutunTanimi's defaults. Unlike the campaign table, this one has no RESIM, Y or DURUM column.
const std::vector<SutunTanimi>& yeniSutunlari() {
    static const std::vector<SutunTanimi> s{
        {"cxGridDBColumn1", "OEM1", "Oem1", 2, false},
        {"cxGridDBColumn2", "OEM2", "Oem2", 2, false},
        {"cxGridDBColumn3", "OEM3", "Oem3", 2, false},
        {"cxGridDBColumn5", "BARKOD", "DEP Kod", 2, true},
        {"cxGridDBColumn9", "URETICIKODU", "OEM No", 2, true},
        {"cxGridDBColumn4", "ADI", "Açıklama", 3, true},
        {"cxGridDBColumn6", "OEM4", "Oem4", 2, false},
        {"cxGridDBColumn7", "STOK_STOKNO", "", 1, false, false},
        {"cxGridDBColumn8", "FINISHKOD", "Kod", 2, false},
        {"cxGridDBColumn10", "BARKOD_BARKODNO", "", 1, false, false},
        {"cxGridDBColumn11", "DIGERADI", "Diğer Adı", 3, false},
        {"cxGridDBColumn12", "DPKOD", "", 2, false, false},
        {"cxGridDBColumn13", "OEMNO", "Oem No", 2, false},
        {"cxGridDBColumn14", "BIRIM", "Birim", 1, true},
        {"cxGridDBColumn15", "MARKA", "Araç", 2, true},
        {"cxGridDBColumn16", "MODEL", "PK Adet", 2, true},
        {"cxGridDBColumn17", "ANAGRUP", "Ana Grup", 2, false},
        {"cxGridDBColumn18", "OZELKOD", "Özel Kod", 2, false},
        {"cxGridDBColumn19", "KALAN", "", 1, false, false},
        {"cxGridDBColumn20", "PKOD", "", 1, false, false},
        {"cxGridDBColumn21", "KDV", "", 1, false},
        {"cxGridDBColumn22", "ALINANSIPARIS", "", 1, false, false},
        {"cxGridDBColumn23", "VERILENSIPARIS", "", 1, false, false},
        {"cxGridDBColumn24", "FIYAT", "Liste Fiyatı2", 2, false},
        {"cxGridDBTableView5K", "K", "Kampanyalı", 1, true, true, HucreTuru::EvetHayir},
        {"cxGridDBTableView5LISTEFIYAT1", "LISTEFIYAT1", "Liste Fiyatı", 2, true},
        {"cxGridDBTableView5KAMPFIYAT", "KAMPFIYAT", "Kampanyalı Fiyatı", 2, true},
        {"cxGridDBTableView5INDIRIMYAZI", "INDIRIMYAZI", "İskonto", 2, true, true, M, false, kOrta},
        {"cxGridDBColumn27", "INDIRIM", "İndirim Oran", 1, false, false},
        {"cxGridDBColumn28", "NETFIYAT", "Net Fiyatı", 2, true},
        {"cxGridDBColumn29", "KDVDAHIL", "KDV Dahil Fiyat", 2, true},
    };
    return s;
}

// Every entry here spells out its type and flags. ESKIFIYAT carries the "Liste Fiyatı" caption and
// FIYAT carries "Kampanyalı Fiyatı", whereas the new-stock table captions FIYAT "Liste Fiyatı2".
const std::vector<SutunTanimi>& kampanyaliSutunlari() {
    static const std::vector<SutunTanimi> s{
        {"cxGridDBColumn25", "OEM1", "Oem1", 2, false, true, M, true},
        {"cxGridDBColumn26", "OEM2", "Oem2", 2, false, true, M, true},
        {"cxGridDBColumn30", "OEM3", "Oem3", 2, false, true, M, true},
        {"cxGridDBColumn32", "BARKOD", "DEP Kod", 2, true, true, M, true},
        {"cxGridDBColumn36", "URETICIKODU", "OEM No", 2, true, true, M, true},
        {"cxGridDBColumn31", "ADI", "Açıklama", 3, true, true, M, true},
        {"cxGridDBColumn33", "OEM4", "Oem4", 2, false, true, M, true},
        {"cxGridDBColumnSTOK_STOKNO", "STOK_STOKNO", "", 1, false, false, M, true},
        {"cxGridDBTableViewkampanyaliRESIM", "RESIM", "Resim", 1, true, true, HucreTuru::Resim},
        {"cxGridDBColumn35", "FINISHKOD", "Kod", 2, false, true, M, true},
        {"cxGridDBColumn37", "BARKOD_BARKODNO", "", 1, false, false, M, true},
        {"cxGridDBColumn38", "DIGERADI", "Diğer Adı", 3, false, true, M, true},
        {"cxGridDBColumn39", "DPKOD", "", 2, false, false, M, true},
        {"cxGridDBColumn40", "OEMNO", "OemKod", 2, false, true, M, true},
        {"cxGridDBColumn41", "BIRIM", "Birim", 1, true, true, M, true},
        {"cxGridDBColumn42", "MARKA", "Araç", 2, true, true, M, true, kSol},
        {"cxGridDBColumn43", "MODEL", "PK Adet", 2, true, true, M, true},
        {"cxGridDBColumn44", "ANAGRUP", "Ana Grup", 2, false, true, M, true},
        {"cxGridDBColumn45", "OZELKOD", "Özel Kod", 2, false, true, M, true},
        {"cxGridDBColumnKALAN", "KALAN", "", 1, false, false, M, true},
        {"cxGridDBColumn47", "PKOD", "", 1, false, false, M, true},
        {"cxGridDBColumn48", "KDV", "", 1, false, true, M, true},
        {"cxGridDBColumn49", "ALINANSIPARIS", "", 1, false, false, M, true},
        {"cxGridDBColumn50", "VERILENSIPARIS", "", 1, false, false, M, true},
        {"cxGridDBTableViewkampanyaliESKIFIYAT", "ESKIFIYAT", "Liste Fiyatı", 2, true, true, M, true},
        {"cxGridDBColumn51", "FIYAT", "Kampanyalı Fiyatı", 2, true, true, M, true},
        {"cxGridDBColumn52", "Y", "Yeni", 1, true, true, HucreTuru::EvetHayir},
        {"cxGridDBColumn53", "K", "Kampanyalı", 1, true, true, HucreTuru::EvetHayir},
        {"cxGridDBColumn54", "INDIRIM", "İndirim Oran", 1, false, false, M, true},
        {"cxGridDBTableViewkampanyaliINDIRIMYAZI", "INDIRIMYAZI", "İskonto", 2, true, true, M, true, kOrta},
        {"cxGridDBColumn55", "NETFIYAT", "Net Fiyatı", 2, true, true, M, true},
        {"cxGridDBColumn56", "KDVDAHIL", "KDV Dahil Fiyat", 2, true, true, M, true},
        {"cxGridDBColumn57", "DURUM", "Durum", 1, true, true, HucreTuru::Durum},
    };
    return s;
}

} // namespace

// The base page id follows the kind: syeniler for Yeniler and skampanyali otherwise. tablo_ has
// the page as parent and is destroyed with it.
TTanitimListesiSayfasi::TTanitimListesiSayfasi(Tur tur, AnaPencereArayuzu& ana, QWidget* ebeveyn)
    : SekmeSayfasi(tur == Tur::Yeniler ? Sayfa::syeniler : Sayfa::skampanyali, ana, ebeveyn), tur_(tur),
      tablo_(new TClientDataSet(this)) {
    const bool yeni = tur_ == Tur::Yeniler;
    setObjectName(yeni ? QStringLiteral("yenilersayfasi") : QStringLiteral("kampanyalisayfasi"));
    tablo_->setObjectName(yeni ? QStringLiteral("YENILER") : QStringLiteral("kampstok"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    izgara_ = new TGridView(this);
    izgara_->setObjectName(yeni ? QStringLiteral("cxGridDBTableView5") : QStringLiteral("cxGridDBTableViewkampanyali"));
    // The new-stock view starts white, the campaign view grey.
    if (yeni)
        IzgaraKiti::KatalogGorunumu(izgara_, IzgaraKiti::cxStyle2(), IzgaraKiti::cxStyle1());
    else
        IzgaraKiti::KatalogGorunumu(izgara_, IzgaraKiti::cxStyle1(), IzgaraKiti::cxStyle2());
    izgara_->setDataSet(tablo_);
    IzgaraKiti::SutunlariEkle(izgara_, yeni ? yeniSutunlari() : kampanyaliSutunlari());
    // The footer counts rows under each table's OEM1 column.
    izgara_->addFooterSummary({TGridSummary::Kind::Count,
                               yeni ? QStringLiteral("cxGridDBColumn1") : QStringLiteral("cxGridDBColumn25"),
                               {},
                               {}});
    yerlesim->addWidget(izgara_);
    connect(izgara_, &TGridView::recordDoubleClicked, this, &TTanitimListesiSayfasi::DblClick);
    // A resize always re-lays the columns of the new-stock view. The campaign view does so only
    // while its grid is enabled.
    connect(izgara_, &TGridView::gridResized, this, [this] {
        if (tur_ == Tur::Yeniler || izgara_->isEnabled())
            SutunAyarla();
    });
}

// Every time the tab is shown, the rows are fetched again, with no check for an earlier load.
void TTanitimListesiSayfasi::Gosterildi() { Yukle(); }

void TTanitimListesiSayfasi::Yukle() {
    Yukleme y;
    y.izgara = izgara_;
    y.tablo = tablo_;
    // YenilerGetir / KampanyaliGetir
    const int carino = ana_.sbilgi().CARINO();
    // carino and the customer type are read here and captured by value, so the fetch lambda never
    // reads sbilgi itself.
    if (tur_ == Tur::Yeniler) {
        y.getir = [carino](TServerMethods1Client& vekil) { return std::move(vekil.YenilerVer2Orvak(carino)); };
    } else {
        // Only the campaign call receives the customer type, which is passed under the name
        // satici.
        const int satici = ana_.sbilgi().MusteriTipi();
        y.getir = [carino, satici](TServerMethods1Client& vekil) {
            return std::move(vekil.KampanyaliVer2Orvak(carino, satici));
        };
    }
    // Only a successful load re-lays the columns; a failed load leaves the grid to the base class.
    y.sonra = [this](bool basarili) {
        if (basarili)
            SutunAyarla();
    };
    SekmeSayfasi::Yukle(std::move(y));
}

// Column layout is delegated entirely to IzgaraKiti::EkranaGoreSutunAyarla for both kinds.
void TTanitimListesiSayfasi::SutunAyarla() { IzgaraKiti::EkranaGoreSutunAyarla(izgara_); }

// Does nothing when no row has focus or the table has no STOK_STOKNO column.
void TTanitimListesiSayfasi::DblClick() {
    const int kayit = izgara_->focusedRecord();
    if (kayit < 0)
        return;
    const int alan = tablo_->FieldIndex(QStringLiteral("STOK_STOKNO"));
    if (alan < 0)
        return;
    // Reads by record index from the data, so the stock number comes from the focused row
    // regardless of which record is current.
    const int stokno = tablo_->Data().AsInteger(kayit, alan);
    // Moves the current record to that stock. YeniSatir then finds it already current through
    // konumla, and Oku reads that record.
    tablo_->Locate(QStringLiteral("STOK_STOKNO"), stokno);
    // The source decides the price, caption and editability rules in StokSatiriDegerleri::Oku, so
    // each tab must pass its own kind.
    TStokSatiriIslemleri(ana_).StokAc(tur_ == Tur::Yeniler ? StokSatiriKaynagi::Yeniler : StokSatiriKaynagi::Kampanyali,
                                      *tablo_, stokno);
}
