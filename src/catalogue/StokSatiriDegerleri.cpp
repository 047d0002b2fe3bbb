/*
 * Fills the values the stock line dialog shows from the current record of a source table, and the
 * source kind decides which columns are read. Small helpers read a field as text, as a floating
 * value or as an integer. paketAdedi sets the quantity step, minimum and start from MODEL. A
 * basket line reads its own columns and returns early. The three catalogue sources read the same
 * price columns but differ in captions, in whether staff may edit the unit price, and in how the
 * VAT-inclusive price is obtained.
 */
#include "StokSatiriDegerleri.h"

#include "KatalogKurallari.h"
#include "TClientDataSet.h"

namespace {
// Uses FindField, so a column the table lacks yields an empty string. sayi and tamsayi go straight
// through FieldByName with no such check.
QString metin(TClientDataSet& t, const char* alan) {
    const TField f = t.FindField(QString::fromLatin1(alan));
    return f.IsValid() ? f.DisplayText() : QString();
}
double sayi(TClientDataSet& t, const char* alan) { return t.FieldByName(QString::fromLatin1(alan)).AsFloat(); }
int tamsayi(TClientDataSet& t, const char* alan) { return t.FieldByName(QString::fromLatin1(alan)).AsInteger(); }

// Value, minimum and step of the quantity from the package quantity MODEL.
void paketAdedi(StokSatiriDegerleri& d, TClientDataSet& t) {
    // All three quantity values start at the step AdetAdimi derives from MODEL, so the dialog
    // opens at one step, with that step as the lower bound.
    const int model = tamsayi(t, "MODEL");
    d.adetAdim = AdetAdimi(model);
    d.adetEnAz = d.adetAdim;
    d.adetDeger = d.adetAdim;
}
} // namespace

StokSatiriDegerleri StokSatiriDegerleri::Oku(StokSatiriKaynagi kaynak, TClientDataSet& t, int musteriTipi) {
    StokSatiriDegerleri d;
    d.barkod = metin(t, "BARKOD");
    d.marka = metin(t, "MARKA");
    d.finishkod = metin(t, "FINISHKOD");
    d.model = metin(t, "MODEL");
    // Customer types 1 and 2 count as staff. Only the Stok and Yeniler sources use this, to let
    // the unit price be edited.
    const bool personel = musteriTipi == 1 || musteriTipi == 2;

    if (kaynak == StokSatiriKaynagi::Sepet) {
        d.adi = metin(t, "STOKADI");
        d.birimfiyat = sayi(t, "BIRIMFIYAT");
        d.indtutar = sayi(t, "NETBIRIMFIYAT");
        // For a basket line, the VAT-inclusive price is computed from the net unit price and the
        // KDV rate rather than read from a column.
        d.kdvdahiltutar = KdvliFiyatHesapla(d.indtutar, sayi(t, "KDV"));
        d.kdvlifiyat = d.kdvdahiltutar;
        d.fiyatBasligi = QStringLiteral("Fiyat:");
        d.indirimBasligi = QStringLiteral("İndirim:");
        paketAdedi(d, t);
        // The line's own quantity, even when it is no multiple of the package quantity; the first
        // change snaps it.
        d.adetDeger = tamsayi(t, "MIKTAR");
        return d;
    }

    d.adi = metin(t, "ADI");
    const int k = tamsayi(t, "K");
    const QString indirimYazi = metin(t, "INDIRIMYAZI");
    // K above zero marks a campaign row and zero a plain one. Stok treats a negative K apart,
    // below.
    const bool kampanya = k > 0;

    switch (kaynak) {
    case StokSatiriKaynagi::Stok:
        d.birimfiyatDuzenlenir = personel;
        if (k < 0)
            return d; // a negative flag leaves price, captions and quantity as designed
        d.birimfiyat = sayi(t, "FIYAT");
        d.indtutar = sayi(t, "NETFIYAT");
        d.kdvdahiltutar = sayi(t, "KDVDAHIL");
        d.kdvlifiyat = d.kdvdahiltutar;
        d.fiyatBasligi = kampanya ? QStringLiteral("Kampanyalı Fiyat:") : QStringLiteral("Fiyat:");
        d.indirimBasligi =
            kampanya ? QStringLiteral("Kampanyalı ") + indirimYazi : QStringLiteral("İndirim: %") + indirimYazi;
        paketAdedi(d, t);
        break;
    case StokSatiriKaynagi::Yeniler:
        d.birimfiyatDuzenlenir = personel;
        d.birimfiyat = sayi(t, "FIYAT");
        d.indtutar = sayi(t, "NETFIYAT");
        // For a plain Yeniler row, kdvdahiltutar is computed from NETFIYAT and KDV, while
        // kdvlifiyat is always read from KDVDAHIL. The two values can therefore differ here,
        // unlike in the other sources.
        d.kdvdahiltutar = kampanya ? sayi(t, "KDVDAHIL") : KdvliFiyatHesapla(d.indtutar, sayi(t, "KDV"));
        d.kdvlifiyat = sayi(t, "KDVDAHIL");
        d.fiyatBasligi = kampanya ? QStringLiteral("Kampanyalı Fiyat:") : QStringLiteral("Fiyat:");
        d.indirimBasligi =
            kampanya ? QStringLiteral("Kampanyalı ") + indirimYazi : QStringLiteral("İndirim:  % ") + indirimYazi;
        paketAdedi(d, t);
        break;
    // Campaign captions are used whatever K holds, and birimfiyatDuzenlenir stays false for every
    // customer type.
    case StokSatiriKaynagi::Kampanyali:
        d.birimfiyat = sayi(t, "FIYAT");
        d.indtutar = sayi(t, "NETFIYAT");
        d.kdvdahiltutar = sayi(t, "KDVDAHIL");
        d.kdvlifiyat = d.kdvdahiltutar;
        d.fiyatBasligi = QStringLiteral("Kampanyalı Fiyat:");
        d.indirimBasligi = QStringLiteral("Kampanyalı ") + indirimYazi;
        paketAdedi(d, t);
        break;
    // Sepet already returned above, so this case only keeps the switch covering every enumerator.
    case StokSatiriKaynagi::Sepet: break;
    }
    return d;
}
