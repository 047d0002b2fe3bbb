#pragma once
#include <QString>

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <vector>

struct JsonUyesi;

// A small JSON tree for the few objects a reply carries (tables and byte arrays are decoded
// straight from the parser, never through this).
struct JsonDugum {
    enum class Tur { Bos, Mantiksal, Tamsayi, Ondalik, Metin, Dizi, Nesne };

    // Deeper values are refused: the objects of the protocol nest a handful of levels, and the
    // parser itself does not stop a hostile reply.
    static constexpr int kEnDerin = 64;

    Tur tur = Tur::Bos;
    bool mantiksal = false;
    std::int64_t tamsayi = 0;
    double ondalik = 0;
    QString metin;
    // Members through a type declared after this one: a pair holding the enclosing type is not
    // allowed while that type is incomplete (clang with libstdc++ refuses it).
    std::vector<JsonDugum> elemanlar;
    std::vector<JsonUyesi> uyeler;

    const JsonDugum* Uye(std::string_view ad) const;

    // Reads a parser value into a tree; throws EProtocolError on malformed or too deep JSON.
    static JsonDugum Oku(simdjson::ondemand::value deger);

private:
    static JsonDugum oku(simdjson::ondemand::value deger, int derinlik);
};

struct JsonUyesi {
    std::string ad;
    JsonDugum deger;
};
