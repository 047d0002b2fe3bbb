/*
 * Defines the column lists of the order-line grids. Ayrinti serves the order detail, Bakiye the
 * balances, built from Ayrinti with a few changes and additions, and Hareket the order movements,
 * written out in full. Each list is a function-local static built on the first call and returned
 * by reference. The three helpers build text columns and differ only in their two visibility
 * flags.
 */
#include "SiparisSutunlari.h"

#include <cstring>

namespace {

constexpr auto M = HucreTuru::Metin;
constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;

// Shown; hidden but offered in the column chooser; hidden and not offered ("fixed").
SutunTanimi acik(const char* alan, const char* baslik, int agirlik,
                 Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
    // The leading null leaves the column name to the grid; entries that need a name of their own
    // pass it in that slot.
    return {nullptr, alan, baslik, agirlik, true, true, M, false, hiza};
}
SutunTanimi gizli(const char* alan, const char* baslik, int agirlik,
                  Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
    return {nullptr, alan, baslik, agirlik, false, true, M, false, hiza};
}
SutunTanimi sabit(const char* alan, const char* baslik, int agirlik,
                  Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
    return {nullptr, alan, baslik, agirlik, false, false, M, false, hiza};
}

// Compares the characters, since two identical literals need not share one address.
bool ayni(const SutunTanimi& s, const char* alan) { return std::strcmp(s.alan, alan) == 0; }

} // namespace

namespace SiparisSutunlari {

const std::vector<SutunTanimi>& Ayrinti() {
    static const std::vector<SutunTanimi> s{
        acik("VERILISTARIHI", "Sipariş Tarihi", 1),
        sabit("SIRANO", "", 0),
        gizli("SIPARISNO", "Sipariş No", 0),
        sabit("CARINO", "", 0),
        gizli("TARIH", "Tarih", 1),
        sabit("AKTAR", "", 0),
        sabit("STOKNO", "", 0),
        acik("BARKOD", "Barkod", 2),
        acik("FINISHKOD", "FinishKod", 2),
        acik("OEMNO", "OEMNo", 2),
        {nullptr, "STOKADI", "Stok Açıklama", 3, true, true, M, true},
        acik("MIKTAR", "Miktar", 1, kSag),
        acik("BIRIMFIYAT", "Birim Fiyat", 1, kSag),
        acik("TUTAR", "Tutar", 1, kSag),
        acik("INDIRIMYAZI", "İn.Oranı%", 2, Qt::AlignCenter),
        gizli("INDIRIMORANI1", "İn.Oranı%", 1, kSag),
        gizli("INDIRIMORANI2", "", 1, kSag),
        gizli("INDIRIMORANI3", "", 1, kSag),
        gizli("INDIRIMORANI4", "", 1, kSag),
        sabit("INDIRIMTUTAR", "İndirim Tutar", 1, kSag),
        acik("NETBIRIMFIYAT", "Net Fiyat", 1, kSag),
        acik("KDV", "", 1, kSag),
        acik("VERGITUTARI", "Vergi Tutarı", 1, kSag),
        acik("NETTUTAR", "Net Tutar", 1, kSag),
        gizli("KUR", "Kur", 1),
        sabit("KURTL", "", 1),
        sabit("VERENIDNO", "", 1),
        gizli("SAAT", "Saat", 1),
        sabit("TESLIMID", "", 1),
        sabit("KARGOID", "", 1),
        gizli("ACIKLAMA", "Açıklama", 1),
        sabit("IDNO", "", 1),
        sabit("VERENSIRANO", "", 1),
        acik("VEREN", "Veren", 1),
        sabit("CARIKOD", "Cari Kod", 1),
        sabit("CARIADI", "Cari Adı", 1),
        gizli("OEM1", "", 1),
        gizli("OEM2", "", 1),
        gizli("OEM3", "", 1),
        gizli("OEM4", "", 1),
        sabit("STOK_STOKNO", "", 1),
        sabit("URETICIKODU", "", 1),
        gizli("DIGERADI", "", 1),
        gizli("DPKOD", "", 1),
        gizli("MARKA", "Marka", 1),
        gizli("MODEL", "Model", 1),
        gizli("ANAGRUP", "Ana Grup", 1),
        gizli("OZELKOD", "Özel Kod", 1),
        gizli("PKOD", "", 1),
        sabit("TESLIM", "", 0),
        sabit("KARGO", "", 0),
        acik("TESLIMEDILEN", "Teslim Edilen", 1, kSag),
        acik("KALAN", "Kalan Bakiye", 1, kSag),
    };
    return s;
}

const std::vector<SutunTanimi>& Bakiye() {
    static const std::vector<SutunTanimi> s = [] {
        std::vector<SutunTanimi> b;
        // Copied by value, so the edits below never change Ayrinti's list.
        for (SutunTanimi t : Ayrinti()) {
            // In the balances, the order number is hidden and is not offered in the column chooser
            // either.
            if (ayni(t, "SIPARISNO"))
                t.sunulur = false;
            else if (ayni(t, "OEM2"))
                t.alan = "OEM3";
            else if (ayni(t, "OEM3"))
                t.alan = "OEM2";
            b.push_back(t);
            // Inserts "İlk Fiyat" right after "Birim Fiyat", at the same place as in Hareket.
            if (ayni(t, "BIRIMFIYAT"))
                b.push_back(sabit("ILKFIYAT", "İlk Fiyat", 1, kSag));
        }
        // The second order-number column needs a name of its own.
        b.push_back({"cxGridDBTableView1IDNO1", "IDNO", "", 0, false, false});
        // The appended tail matches the one at the end of Hareket.
        b.push_back(sabit("STOKHAR_NO", "", 0));
        b.push_back(sabit("ELDEKI", "Eldeki", 1, kSag));
        // DURUM is drawn with the Durum cell kind instead of plain text.
        b.push_back({nullptr, "DURUM", "Durum", 1, true, true, HucreTuru::Durum});
        b.push_back(sabit("ALINANSIPARIS", "", 1, kSag));
        b.push_back(sabit("VERILENSIPARIS", "", 1, kSag));
        return b;
    }();
    return s;
}

const std::vector<SutunTanimi>& Hareket() {
    // Follows the balance layout but as a list of its own: every weight is 1, the discount is
    // shown as INDIRIMORANI1 instead of INDIRIMYAZI, and INDIRIMORANI4 is absent.
    static const std::vector<SutunTanimi> s{
        acik("VERILISTARIHI", "Sipariş Tarihi", 1),
        sabit("SIRANO", "", 1),
        sabit("SIPARISNO", "Sipariş No", 1),
        gizli("TARIH", "Tarih", 1),
        sabit("AKTAR", "", 1),
        sabit("STOKNO", "", 1),
        acik("BARKOD", "Barkod", 1),
        acik("FINISHKOD", "FinishKod", 1),
        acik("OEMNO", "OEMNo", 1),
        {nullptr, "STOKADI", "Stok Açıklama", 1, true, true, M, true},
        acik("MIKTAR", "Miktar", 1, kSag),
        acik("BIRIMFIYAT", "Birim Fiyat", 1, kSag),
        sabit("ILKFIYAT", "İlk Fiyat", 1, kSag),
        acik("TUTAR", "Tutar", 1, kSag),
        acik("INDIRIMORANI1", "İn.Oranı%", 1, kSag),
        sabit("INDIRIMORANI2", "", 1, kSag),
        sabit("INDIRIMORANI3", "", 1, kSag),
        sabit("INDIRIMTUTAR", "İndirim Tutar", 1, kSag),
        acik("NETBIRIMFIYAT", "Net Fiyat", 1, kSag),
        acik("KDV", "", 1, kSag),
        acik("VERGITUTARI", "Vergi Tutarı", 1, kSag),
        acik("NETTUTAR", "Net Tutar", 1, kSag),
        gizli("KUR", "Kur", 1),
        sabit("KURTL", "", 1),
        sabit("VERENIDNO", "", 1),
        gizli("SAAT", "Saat", 1),
        sabit("TESLIMID", "", 1),
        sabit("KARGOID", "", 1),
        gizli("ACIKLAMA", "Açıklama", 1),
        sabit("IDNO", "", 1),
        sabit("VERENSIRANO", "", 1),
        acik("VEREN", "Veren", 1),
        sabit("CARIKOD", "Cari Kod", 1),
        sabit("CARIADI", "Cari Adı", 1),
        gizli("OEM1", "", 1),
        gizli("OEM3", "", 1),
        gizli("OEM2", "", 1),
        gizli("OEM4", "", 1),
        sabit("STOK_STOKNO", "", 1),
        sabit("URETICIKODU", "", 1),
        gizli("DIGERADI", "", 1),
        gizli("DPKOD", "", 1),
        gizli("MARKA", "Marka", 1),
        gizli("MODEL", "Model", 1),
        gizli("ANAGRUP", "Ana Grup", 1),
        gizli("OZELKOD", "Özel Kod", 1),
        gizli("PKOD", "", 1),
        sabit("TESLIM", "", 1),
        sabit("KARGO", "", 1),
        acik("TESLIMEDILEN", "Teslim Edilen", 1, kSag),
        acik("KALAN", "Kalan Bakiye", 1, kSag),
        {"cxGridDBTableView1IDNO1", "IDNO", "", 1, false, false},
        sabit("STOKHAR_NO", "", 1),
        sabit("ELDEKI", "Eldeki", 1, kSag),
        {nullptr, "DURUM", "Durum", 1, true, true, HucreTuru::Durum},
        sabit("ALINANSIPARIS", "", 1, kSag),
        sabit("VERILENSIPARIS", "", 1, kSag),
    };
    return s;
}

} // namespace SiparisSutunlari
