/*
 * Converts memo text into lines and lines into one comma-separated string; the mail form chains
 * MetinSatirlari into VirgulluMetin for the body.
 */
#include "VirgulluMetin.h"

namespace {
bool tirnaklanir(const QString& satir) {
    for (const QChar c : satir)
        if (c.unicode() <= 32 || c == u'"' || c == u',')
            return true;
    return false;
}
} // namespace

QString VirgulluMetin(const QStringList& satirlar) {
    if (satirlar.size() == 1 && satirlar.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parcalar;
    parcalar.reserve(satirlar.size());
    for (const QString& s : satirlar) {
        if (tirnaklanir(s)) {
            QString t = s;
            t.replace(u'"', QStringLiteral("\"\""));
            parcalar.append(u'"' + t + u'"');
        } else {
            parcalar.append(s);
        }
    }
    return parcalar.join(u',');
}

QStringList MetinSatirlari(const QString& metin) {
    if (metin.isEmpty())
        return {};
    QStringList satirlar = metin.split(u'\n');
    if (metin.endsWith(u'\n'))
        satirlar.removeLast();
    return satirlar;
}
