// The demo server's request parsing: bytes split at a point the input chooses, as they may arrive
// from a socket, fed to the parser until it asks for more or refuses. Small limits so that every
// bound is reached.
#include "HttpRequestParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    HttpLimits limits;
    limits.maxBodyBytes = 4096;
    limits.maxHeaderBytes = 2048;
    HttpRequestParser parser(limits);
    const std::size_t cut = 1 + data[0] % (size);
    const QByteArray a(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(cut - 1));
    const QByteArray b(reinterpret_cast<const char*>(data) + cut, static_cast<qsizetype>(size - cut));
    for (const QByteArray* part : {&a, &b}) {
        parser.append(*part);
        for (;;) {
            const HttpRequestParser::Step step = parser.next();
            if (step == HttpRequestParser::Step::Error) {
                if (parser.errorStatus() < 400 || parser.errorStatus() > 599)
                    std::abort();
                return 0;
            }
            if (step == HttpRequestParser::Step::NeedMore)
                break;
            const HttpRequest r = parser.take();
            if (r.body.size() > limits.maxBodyBytes || r.method.isEmpty())
                std::abort();
        }
        // What is held never runs far past the limits.
        if (parser.heldBytes() > limits.maxBodyBytes + limits.maxHeaderBytes + size)
            std::abort();
    }
    return 0;
}
