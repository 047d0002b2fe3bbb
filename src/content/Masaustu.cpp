#include "Masaustu.h"

#include "EHata.h"

#include <QDir>
#include <QStandardPaths>

namespace {
std::function<QString()> klasorKancasi;
} // namespace

QString MasaustuKlasoru() {
    const QString yol =
        klasorKancasi ? klasorKancasi() : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (yol.isEmpty())
        throw EHata(QStringLiteral("SHGetPathFromIDList failed : invalid pidl"));
    // A desktop without its folder yet (a fresh account without a desktop session) gets one.
    QDir().mkpath(yol);
    return yol;
}

void MasaustuKlasoruKancasiAyarla(std::function<QString()> kanca) { klasorKancasi = std::move(kanca); }
