/*
 * Fills a TTransferNesnesi from a JsonDugum in the type/id/fields form by visiting the object's
 * fields with AlanOkuyucu. cozumle first checks the type name, follows a ref to an object read
 * earlier under the same id, and records each new id in idler_. Nested object arrays call back
 * into the same NesneOkuyucu, so ids and references span the whole reply. A missing or null field
 * keeps its current value, and any other type mismatch throws EProtocolError.
 */
#include "NesneOkuyucu.h"

#include "AlanZiyaretcisi.h"
#include "TTransferNesnesi.h"
#include "UzakHatalar.h"

#include <limits>

namespace {
[[noreturn]] void yanlis(const char* ad) {
    throw EProtocolError(
        QStringLiteral("Sunucudan gelen nesnenin '%1' alanı beklenen türde değil.").arg(QLatin1String(ad)));
}

class AlanOkuyucu : public AlanZiyaretcisi {
public:
    AlanOkuyucu(const JsonDugum& alanlar, NesneOkuyucu& okuyucu) : alanlar_(alanlar), okuyucu_(okuyucu) {}

    void alan(const char* ad, QString& d) override {
        if (const JsonDugum* j = bul(ad)) {
            if (j->tur != JsonDugum::Tur::Metin)
                yanlis(ad);
            d = j->metin;
        }
    }
    void alan(const char* ad, int& d) override {
        if (const JsonDugum* j = bul(ad)) {
            // The value must fit in int: 3000000000 is above 2147483647 and is refused rather than
            // truncated.
            if (j->tur != JsonDugum::Tur::Tamsayi || j->tamsayi < std::numeric_limits<int>::min() ||
                j->tamsayi > std::numeric_limits<int>::max())
                yanlis(ad);
            d = static_cast<int>(j->tamsayi);
        }
    }
    void alan(const char* ad, double& d) override {
        if (const JsonDugum* j = bul(ad)) {
            // A double field also takes an integer, because JsonDugum parses a number without a
            // fraction as Tamsayi.
            if (j->tur == JsonDugum::Tur::Ondalik)
                d = j->ondalik;
            else if (j->tur == JsonDugum::Tur::Tamsayi)
                d = static_cast<double>(j->tamsayi);
            else
                yanlis(ad);
        }
    }
    void alan(const char* ad, bool& d) override {
        if (const JsonDugum* j = bul(ad)) {
            if (j->tur != JsonDugum::Tur::Mantiksal)
                yanlis(ad);
            d = j->mantiksal;
        }
    }
    void alan(const char* ad, NesneDizisi& dizi) override {
        const JsonDugum* j = bul(ad);
        if (!j)
            return;
        if (j->tur != JsonDugum::Tur::Dizi)
            yanlis(ad);
        // The array is emptied only when the member is present; each element is read into a new
        // entry from Ekle.
        dizi.Temizle();
        for (const JsonDugum& e : j->elemanlar)
            okuyucu_.Oku(e, dizi.Ekle());
    }

private:
    // A null member is treated like a missing one: the field keeps its value.
    const JsonDugum* bul(const char* ad) const {
        const JsonDugum* j = alanlar_.Uye(ad);
        return (j && j->tur != JsonDugum::Tur::Bos) ? j : nullptr;
    }
    const JsonDugum& alanlar_;
    NesneOkuyucu& okuyucu_;
};
} // namespace

// idler_ keeps addresses of tree nodes, so the tree must live as long as this reader resolves
// references. An object must be read with its id before any ref to it.
const JsonDugum& NesneOkuyucu::cozumle(const JsonDugum& json, const char* beklenenTip) {
    if (json.tur != JsonDugum::Tur::Nesne)
        throw EProtocolError(
            QStringLiteral("Sunucu %1 nesnesi yerine başka bir değer gönderdi.").arg(QLatin1String(beklenenTip)));
    const JsonDugum* tip = json.Uye("type");
    if (!tip || tip->tur != JsonDugum::Tur::Metin || tip->metin != QLatin1String(beklenenTip))
        throw EProtocolError(QStringLiteral("Sunucudan beklenmeyen nesne türü geldi (%1 bekleniyordu).")
                                 .arg(QLatin1String(beklenenTip)));
    if (const JsonDugum* ref = json.Uye("ref")) {
        if (ref->tur != JsonDugum::Tur::Tamsayi)
            throw EProtocolError(QStringLiteral("Sunucudan gelen nesne başvurusu geçersiz."));
        auto it = idler_.find(ref->tamsayi);
        if (it == idler_.end())
            throw EProtocolError(QStringLiteral("Sunucudan gelen nesne başvurusu bilinmeyen bir nesneyi gösteriyor."));
        // The reference names its class too; an object of another class must not be read as this one.
        const JsonDugum* hedefTip = it->second->Uye("type");
        if (!hedefTip || hedefTip->metin != tip->metin)
            throw EProtocolError(QStringLiteral("Sunucudan gelen nesne başvurusu başka türde bir nesneyi gösteriyor."));
        // The node reached through ref is returned, so any fields of the referring object itself
        // are ignored.
        return *it->second;
    }
    // An id that is not an integer is not recorded, and a repeated id replaces the earlier node.
    if (const JsonDugum* id = json.Uye("id"); id && id->tur == JsonDugum::Tur::Tamsayi)
        idler_[id->tamsayi] = &json;
    return json;
}

void NesneOkuyucu::Oku(const JsonDugum& json, TTransferNesnesi& hedef) {
    const JsonDugum& asil = cozumle(json, hedef.SinifAdi());
    const JsonDugum* alanlar = asil.Uye("fields");
    if (!alanlar || alanlar->tur != JsonDugum::Tur::Nesne)
        throw EProtocolError(
            QStringLiteral("Sunucudan gelen %1 nesnesinde alan listesi yok.").arg(QLatin1String(hedef.SinifAdi())));
    AlanOkuyucu z(*alanlar, *this);
    hedef.Alanlar(z);
}
