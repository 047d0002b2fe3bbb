/*
 * Holds one decoded remote call and checks its parameters against a signature of one letter per
 * parameter, before handlers read them by index.
 */
#include "MethodCall.h"
#include "JsonInteger.h"

#include <QJsonObject>

MethodCall::MethodCall(QString method, QJsonArray parameters, QHostAddress peer)
    : method_(std::move(method)), parameters_(std::move(parameters)), peer_(std::move(peer)) {}

// Returns an empty string on success or a message naming the problem. With signature "ii", three
// parameters fail on the count and ["a", 1] fails on index 0. The letters are: i integer, d any
// number, s string, b bool, and o null or an object with an object "fields". Any other letter
// always fails.
QString MethodCall::check(const QString& signature, const QJsonArray& parameters) {
    if (parameters.size() != signature.size())
        return QStringLiteral("Parametre sayısı hatalı: %1 bekleniyordu, %2 geldi")
            .arg(signature.size())
            .arg(parameters.size());
    for (int i = 0; i < signature.size(); ++i) {
        const QJsonValue v = parameters.at(i);
        bool ok = false;
        switch (signature.at(i).toLatin1()) {
        case 'i': ok = isJsonInt32(v); break;
        case 'd': ok = v.isDouble(); break;
        case 's': ok = v.isString(); break;
        case 'b': ok = v.isBool(); break;
        case 'o': ok = v.isNull() || (v.isObject() && v.toObject().value(QLatin1String("fields")).isObject()); break;
        }
        if (!ok)
            return QStringLiteral("Parametre %1 türü hatalı").arg(i);
    }
    return {};
}

// The accessors assume check passed; integer truncates the double toward zero.
int MethodCall::integer(int index) const { return int(parameters_.at(index).toDouble()); }
double MethodCall::real(int index) const { return parameters_.at(index).toDouble(); }
QString MethodCall::text(int index) const { return parameters_.at(index).toString(); }
bool MethodCall::boolean(int index) const { return parameters_.at(index).toBool(); }
SonucBilgisi MethodCall::record(int index) const { return SonucBilgisi::fromJson(parameters_.at(index)); }
