// The proxy's reply decoding for every result shape it asks for: the first byte picks the shape
// (as the remote methods declare them), the rest is the body of a 200 reply.
#include "EHata.h"
#include "HttpIstemci.h"
#include "TAcilisEkran.h"
#include "TAcilisEkranlariki.h"
#include "TDSServerMethodCommand.h"
#include "TMobilCariBilgisi.h"
#include "TSQLConnection.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
template <class T> SonucBeklentisi nesne() {
    return {SonucTuru::Object, []() -> std::unique_ptr<TTransferNesnesi> { return std::make_unique<T>(); }};
}

const std::vector<std::vector<SonucBeklentisi>>& sekiller() {
    static const std::vector<std::vector<SonucBeklentisi>> s = {
        {},
        {{SonucTuru::Integer}},
        {{SonucTuru::Boolean}},
        {{SonucTuru::String}},
        {{SonucTuru::Double}},
        {{SonucTuru::TableReader}},
        {{SonucTuru::TablePacket}},
        {{SonucTuru::Int64}, {SonucTuru::Stream}},
        {{SonucTuru::Int64}, {SonucTuru::String}, {SonucTuru::Stream}},
        {nesne<TSonucBilgisi>()},
        {nesne<TSiparisDipAyrinti>()},
        {nesne<TTusSonuclari>()},
        {nesne<TMobilCariBilgisi>()},
        {nesne<TAcilisEkran>()},
        {nesne<TAcilisEkranlariki>()},
    };
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static TSQLConnection baglanti;
    const auto& sekil = sekiller()[data[0] % sekiller().size()];
    HttpYanit y;
    y.durum = 200;
    y.govde.reserve(size + 64); // the parser reads a little past the end
    y.govde.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    TDSServerMethodCommand komut(baglanti, QStringLiteral("Deneme"));
    try {
        komut.YanitiCoz(y, sekil);
    } catch (const EHata&) {
    }
    return 0;
}
