#include "SepetToplamlari.h"

#include "FormatFloat.h"
#include "IkiHaneYuvarla.h"
#include "TClientDataSet.h"
#include "TabloYardimcilari.h"

namespace {
// The cell as a number; a missing column or a null cell counts as 0.
double sayi(const TTableData& veri, int satir, int alan) {
    return alan < 0 || veri.IsNull(satir, alan) ? 0.0 : veri.AsFloat(satir, alan);
}

// The sums over the lines `sayilir` accepts; without a tax column the tax is 18 percent of the
// subtotal.
template <typename Kosul> SepetToplamlari topla(const TClientDataSet& tablo, Kosul sayilir) {
    SepetToplamlari t;
    if (!KayitVarmi(tablo))
        return t;
    const TTableData& veri = tablo.Data();
    const int tutar = veri.FieldIndex(u"TUTAR");
    const int indirim = veri.FieldIndex(u"INDIRIMTUTAR");
    const int vergi = veri.FieldIndex(u"VERGITUTARI");
    for (int r = 0; r < veri.RowCount(); ++r) {
        if (!sayilir(veri, r))
            continue;
        t.toplam = IkiHaneYuvarla(t.toplam + sayi(veri, r, tutar));
        t.indirim = IkiHaneYuvarla(t.indirim + sayi(veri, r, indirim));
        t.vergi = t.vergi + IkiHaneYuvarla(sayi(veri, r, vergi));
    }
    t.araToplam = IkiHaneYuvarla(t.toplam - t.indirim);
    if (vergi < 0)
        t.vergi = IkiHaneYuvarla(t.araToplam * 1.18) - t.araToplam;
    t.genelToplam = IkiHaneYuvarla(t.araToplam + t.vergi);
    return t;
}
} // namespace

SepetToplamlari SepetToplamlari::Hesapla(const TClientDataSet& sepet) {
    if (!KayitVarmi(sepet))
        return {};
    const int sec = sepet.Data().FieldIndex(u"SEC");
    if (sec < 0)
        return {};
    return topla(sepet,
                 [sec](const TTableData& veri, int r) { return !veri.IsNull(r, sec) && veri.AsFloat(r, sec) == 1.0; });
}

SepetToplamlari SepetToplamlari::SiparisHesapla(const TClientDataSet& satirlar) {
    // The 18 percent of the old order windows disagreed with the lines' 20 percent VAT and with the
    // invoice: the lines' own tax is the order's tax.
    return topla(satirlar, [](const TTableData&, int) { return true; });
}

QString SepetToplamlari::Yaz(double tutar) { return FormatFloat(QString::fromLatin1(kParaBicimi), tutar); }

QString SepetToplamlari::GenelYaz(double tutar) { return FormatFloat(QStringLiteral("#,###,##00.00"), tutar); }
