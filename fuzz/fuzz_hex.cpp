// The hex decoding of advertisement pictures: any text either decodes to half its length (rounded
// up) or is refused with the ordinary error.
#include "EHata.h"
#include "TAcilisEkran.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QByteArray b = HexCoz(metin);
        if (b.size() != (metin.size() + 1) / 2)
            std::abort();
        // An even-length text is the bytes' hex exactly, in either case.
        if (metin.size() % 2 == 0 && QString::fromLatin1(b.toHex()).compare(metin, Qt::CaseInsensitive) != 0)
            std::abort();
    } catch (const EHata&) {
    }
    return 0;
}
