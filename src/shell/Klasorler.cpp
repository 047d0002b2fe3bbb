/*
 * Resolves the user's document folder and an "orvak" settings folder; the settings folder is
 * created on every call, so it can be written to at once.
 */
#include "Klasorler.h"

#include <QDir>
#include <QStandardPaths>

QString BelgelerKlasoru() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString AyarKlasoru() {
    const QString taban = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString yol = QDir::cleanPath(taban + QStringLiteral("/orvak"));
    QDir().mkpath(yol);
    return yol;
}
