#include "EkstreKurallari.h"

#include "EHata.h"
#include "IkiHaneYuvarla.h"
#include "TClientDataSet.h"

int HareketTuru(const QString& turadi) {
    if (turadi == QStringLiteral("Tediye") || turadi == QStringLiteral("Tahsilat"))
        return 1;
    if (turadi.contains(QStringLiteral("Fatura")))
        return 2;
    return 0;
}

namespace {
// The columns the pass needs are checked before the first row is touched, so that a table the
// server sent without them stays as it came.
TField gerekliAlan(TClientDataSet& t, const char* ad) {
    TField f = t.FindField(QString::fromLatin1(ad));
    if (!f.IsValid())
        throw EHata(QStringLiteral("Cari ekstrede \"%1\" alanı bulunamadı; bakiye hesaplanamadı.")
                        .arg(QString::fromLatin1(ad)));
    return f;
}

// Re-enables the bound controls on every path, also when a row cannot be written.
class KontrolKilidi {
public:
    explicit KontrolKilidi(TClientDataSet& t) : t_(t) { t_.DisableControls(); }
    ~KontrolKilidi() { t_.EnableControls(); }
    KontrolKilidi(const KontrolKilidi&) = delete;
    KontrolKilidi& operator=(const KontrolKilidi&) = delete;

private:
    TClientDataSet& t_;
};
} // namespace

void EkstreBakiyeHesapla(TClientDataSet& EKSTRE) {
    if (!EKSTRE.Active())
        return;
    TField borc = gerekliAlan(EKSTRE, "BORC");
    TField alacak = gerekliAlan(EKSTRE, "ALACAK");
    TField bakiye = gerekliAlan(EKSTRE, "BAKIYE");
    TField d = gerekliAlan(EKSTRE, "D");
    KontrolKilidi kilit(EKSTRE);
    EKSTRE.First();
    double bakiyeDegeri = 0;
    try {
        while (!EKSTRE.Eof()) {
            EKSTRE.Edit();
            // The row's net first, then added to what is carried.
            bakiyeDegeri = IkiHaneYuvarla(bakiyeDegeri + (borc.AsFloat() - alacak.AsFloat()));
            bakiye.SetAsFloat(bakiyeDegeri);
            d.SetAsString(QStringLiteral(" "));
            if (bakiyeDegeri > 0)
                d.SetAsString(QStringLiteral("B"));
            if (bakiyeDegeri < 0)
                d.SetAsString(QStringLiteral("A"));
            EKSTRE.Post();
            EKSTRE.Next();
        }
    } catch (...) {
        if (EKSTRE.DataSetState() == TClientDataSet::State::Edit)
            EKSTRE.Cancel();
        EKSTRE.First();
        throw;
    }
    EKSTRE.First();
}
