/*
 * Trims trailing slashes off the base, then appends the fixed path and query, with each value
 * percent-encoded.
 */
#include "OdemeAdresi.h"

#include <QUrl>

namespace {
QString kodla(const QString& deger) { return QString::fromLatin1(QUrl::toPercentEncoding(deger)); }
} // namespace

QString OdemeAdresi(const QString& taban, int carino, const QString& firma, const QString& bakiye) {
    QString t = taban;
    // Every trailing slash goes, so "a//" becomes "a".
    while (t.endsWith(u'/'))
        t.chop(1);
    return t + QStringLiteral("/Brimola.html?carino=") + kodla(QString::number(carino)) +
           QStringLiteral("&sube=MERKEZ&firmasi=") + kodla(firma) + QStringLiteral("&bakiye=") + kodla(bakiye);
}
