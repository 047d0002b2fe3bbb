/*
 * Turns a simdjson on-demand value into an owned JsonDugum tree by recursion, throwing
 * EProtocolError on any parser error, on a null literal that is not exact, or on nesting past
 * kEnDerin.
 */
#include "JsonDugum.h"

#include "KutuphaneHatalari.h"
#include "UzakHatalar.h"

using namespace simdjson;

namespace {
[[noreturn]] void bozuk(error_code e) {
    throw EProtocolError(QStringLiteral("Sunucu yanıtı çözülemedi: %1").arg(KutuphaneHatalari::JsonHatasi(e)));
}

// Unwraps a parser result or throws with the code's Turkish text, so each read below either gets
// its value or stops the whole tree.
template <class T> T al(simdjson_result<T>&& r) {
    T v{};
    if (auto e = std::move(r).get(v))
        bozuk(e);
    return v;
}
} // namespace

// Linear search that returns the first member with that name, so a duplicated key yields its
// earliest value.
const JsonDugum* JsonDugum::Uye(std::string_view ad) const {
    for (const JsonUyesi& u : uyeler)
        if (u.ad == ad)
            return &u.deger;
    return nullptr;
}

JsonDugum JsonDugum::Oku(ondemand::value deger) { return oku(deger, 1); }

JsonDugum JsonDugum::oku(ondemand::value deger, int derinlik) {
    JsonDugum d;
    switch (al(deger.type())) {
    case ondemand::json_type::null:
        // type() looks at the first letter only: "nul" or "nulx" must fail here.
        if (!al(deger.is_null()))
            bozuk(INCORRECT_TYPE);
        d.tur = Tur::Bos;
        break;
    case ondemand::json_type::boolean:
        d.tur = Tur::Mantiksal;
        d.mantiksal = al(deger.get_bool());
        break;
    case ondemand::json_type::number: {
        const ondemand::number_type nt = al(deger.get_number_type());
        // Only a signed integer becomes Tamsayi; any other number, including an integer too large
        // for int64 that the parser reports as unsigned, is read as a double.
        if (nt == ondemand::number_type::signed_integer) {
            d.tur = Tur::Tamsayi;
            d.tamsayi = al(deger.get_int64());
        } else {
            d.tur = Tur::Ondalik;
            d.ondalik = al(deger.get_double());
        }
        break;
    }
    case ondemand::json_type::string: {
        d.tur = Tur::Metin;
        const std::string_view s = al(deger.get_string());
        d.metin = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        break;
    }
    case ondemand::json_type::array:
        // Children are read at depth+1 from a top value at 1, so containers may sit at depths 1 to
        // 63 and only scalars at 64.
        if (derinlik >= kEnDerin)
            bozuk(DEPTH_ERROR);
        d.tur = Tur::Dizi;
        for (auto eleman : al(deger.get_array()))
            d.elemanlar.push_back(oku(al(std::move(eleman)), derinlik + 1));
        break;
    case ondemand::json_type::object:
        if (derinlik >= kEnDerin)
            bozuk(DEPTH_ERROR);
        d.tur = Tur::Nesne;
        for (auto alan : al(deger.get_object())) {
            ondemand::field f = al(std::move(alan));
            const std::string_view k = al(f.unescaped_key());
            // The key is copied into the tree so the node does not depend on the parser's buffer;
            // members keep the order of the text.
            d.uyeler.push_back(JsonUyesi{std::string(k), oku(f.value(), derinlik + 1)});
        }
        break;
    }
    return d;
}
