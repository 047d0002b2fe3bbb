/*
 * Keeps one table of what the frame knows about each tab page and answers every per-page lookup by
 * indexing it with the page's number. A compile-time check requires that row i describes page i,
 * so a reordered enum or table fails to build instead of returning the wrong caption.
 */
#include "Sayfa.h"

#include <array>

namespace {
// Rows follow the order of Sayfa; a nullptr last entry means the page has no busy indicator.
constexpr std::array<SekmeTanimi, kSayfaSayisi> kSekmeler{{
    {Sayfa::sstoklistesi, "sstoklistesi", "Stok Listesi", "Stok Listesi", "stok", "gifstokara"},
    {Sayfa::ssepet, "ssepet", "Sepet", "Sepet", "sepet", nullptr},
    {Sayfa::sonceki, "sonceki", "Önceki Siparişler", "Önceki Siparişler", "onceki", "gifoncekiler"},
    {Sayfa::sccariekstre, "sccariekstre", "Cari Ekstre", "Cari Ekstre", "ekstre", "gifekstre"},
    {Sayfa::syeniler, "syeniler", "Yeni Stoklar", "Yeni Stoklar", "yeni", "gifyeniler"},
    {Sayfa::skampanyali, "skampanyali", "Kampanyalı Stoklar", "Kampanyalı", "kampanya", "gifkampanyali"},
    {Sayfa::sTabSheetduyuru, "sTabSheetduyuru", "Duyurular", "Duyurular", "duyuru", "gifduyuru"},
    {Sayfa::sTabbakiyeler, "sTabbakiyeler", "Bakiyeler", "Bakiyeler", "bakiye", nullptr},
    {Sayfa::ss, "ss", "Sanal Pos", "Sanal Pos", "sanalpos", nullptr},
    {Sayfa::tabdosyalar, "tabdosyalar", "Dosyalar", "Dosyalar", "dosya", "gifdosyalar"},
}};

constexpr bool siraliMi() {
    for (std::size_t i = 0; i < kSekmeler.size(); ++i)
        if (static_cast<std::size_t>(kSekmeler[i].sayfa) != i)
            return false;
    return true;
}
static_assert(siraliMi(), "the table lists the pages in the order of Sayfa");
} // namespace

// There is no range check, so s must be one of the ten Sayfa values.
const SekmeTanimi& SekmeTanimiAl(Sayfa s) { return kSekmeler[static_cast<std::size_t>(s)]; }

QString SayfaAdi(Sayfa s) { return QString::fromLatin1(SekmeTanimiAl(s).ad); }
QString SayfaBasligi(Sayfa s) { return QString::fromUtf8(SekmeTanimiAl(s).baslik); }

// For example, sayi "12" for skampanyali gives "12=Kampanyalı", using the short counter title
// rather than the longer designed caption.
QString SayacliBaslik(Sayfa s, const QString& sayi) {
    return sayi + QLatin1Char('=') + QString::fromUtf8(SekmeTanimiAl(s).sayacBasligi);
}
QString SayacliBaslik(Sayfa s, int sayi) { return SayacliBaslik(s, QString::number(sayi)); }

QString SayfaSimgesi(Sayfa s) {
    // For example, ssepet gives ":/simgeler/sekme_sepet.svg".
    return QStringLiteral(":/simgeler/sekme_%1.svg").arg(QString::fromLatin1(SekmeTanimiAl(s).simge));
}
