// The demo server's method-call checking: a request body checked against a parameter signature
// (the first bytes choose it), then every parameter read as the handlers read them, the sign-in
// record included.
#include "DemoError.h"
#include "MethodCall.h"
#include "SonucBilgisi.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char kinds[] = {'i', 'd', 's', 'b', 'o'};
    QString signature;
    std::size_t i = 0;
    for (; i < size && i < 6 && data[i] < 0x20; ++i)
        signature += QLatin1Char(kinds[data[i] % 5]);
    const QByteArray body(reinterpret_cast<const char*>(data) + i, static_cast<qsizetype>(size - i));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return 0;
    const QJsonArray parameters = doc.object().value(QLatin1String("_parameters")).toArray();
    if (!MethodCall::check(signature, parameters).isEmpty())
        return 0;
    const MethodCall call(QStringLiteral("Deneme"), parameters, QHostAddress());
    for (qsizetype k = 0; k < signature.size(); ++k) {
        try {
            switch (signature.at(k).toLatin1()) {
            case 'i': (void)call.integer(int(k)); break;
            case 'd': (void)call.real(int(k)); break;
            case 's': (void)call.text(int(k)); break;
            case 'b': (void)call.boolean(int(k)); break;
            case 'o': (void)call.record(int(k)); break;
            }
        } catch (const DemoError&) {
        }
    }
    return 0;
}
