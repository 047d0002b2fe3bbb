#include "Masaustu.h"

#include "EHata.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace {
std::function<QString()> klasorKancasi;
std::function<void(const QString&)> acmaKancasi;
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

void BelgeAc(const QString& yol) {
    if (acmaKancasi) {
        acmaKancasi(yol);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

void MasaustuKlasoruKancasiAyarla(std::function<QString()> kanca) { klasorKancasi = std::move(kanca); }
void BelgeAcmaKancasiAyarla(std::function<void(const QString&)> kanca) { acmaKancasi = std::move(kanca); }
