// The object reader: a JSON value read into a tree and then into each transfer class, with "ref"
// resolution and the picture bytes of an advertisement in hex.
#include "EHata.h"
#include "JsonDugum.h"
#include "NesneOkuyucu.h"
#include "TAcilisEkran.h"
#include "TAcilisEkranlariki.h"
#include "TMobilCariBilgisi.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
// A class that refuses the tree with EHata ends the check; otherwise its result is copied into a
// fresh heap object through Kopyala, and for TAcilisEkran the picture bytes are also decoded,
// where a refusal is expected too.
template <class T> void oku(const JsonDugum& agac) {
    T hedef;
    try {
        NesneOkuyucu().Oku(agac, hedef);
    } catch (const EHata&) {
        return;
    }
    std::unique_ptr<T> kopya = std::make_unique<T>();
    kopya->Kopyala(hedef);
    if constexpr (std::is_same_v<T, TAcilisEkran>) {
        try {
            (void)hedef.ResimBaytlari();
        } catch (const EHata&) {
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one parser and its buffers serve every input.
    static simdjson::ondemand::parser ayristirici;
    // The input is copied into a padded buffer because simdjson's iterate reads it in padded
    // blocks.
    const simdjson::padded_string json(reinterpret_cast<const char*>(data), size);
    JsonDugum agac;
    try {
        simdjson::ondemand::document belge;
        if (ayristirici.iterate(json).get(belge))
            return 0;
        simdjson::ondemand::value deger;
        if (belge.get_value().get(deger))
            return 0;
        agac = JsonDugum::Oku(deger);
    } catch (const EHata&) {
        return 0;
    }
    // The same tree is offered to every transfer class, each reading it on its own.
    oku<TSonucBilgisi>(agac);
    oku<TSiparisDipAyrinti>(agac);
    oku<TTusSonuclari>(agac);
    oku<TMobilCariBilgisi>(agac);
    oku<TAcilisEkran>(agac);
    oku<TAcilisEkranlariki>(agac);
    return 0;
}
