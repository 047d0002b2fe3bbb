/*
 * Runs the delete, fetch, write and open sequence around a single UzakCagir call.
 */
#include "AkimBelgesi.h"

#include "DesktopServices.h"
#include "TSonucAkimi.h"
#include "UzakCagri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

bool AkimBelgesiAl(TSQLConnection& baglanti, const QString& yol,
                   const std::function<TSonucAkimi*(TServerMethods1Client& vekil, std::int64_t& boy)>& getir) {
    if (yol.isEmpty())
        return false;
    if (QFile::exists(yol))
        QFile::remove(yol);
    bool yazildi = false;
    UzakCagir(baglanti, BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
        try {
            std::int64_t boy = 0;
            TSonucAkimi* akim = getir(vekil, boy);
            if (const std::optional<QByteArray> veri = TSonucAkimi::Oku(akim, boy)) {
                QDir().mkpath(QFileInfo(yol).absolutePath());
                // QSaveFile writes to a temporary file and replaces yol only on commit, so a short
                // or failed write leaves no file behind.
                QSaveFile dosya(yol);
                yazildi = dosya.open(QIODevice::WriteOnly) && dosya.write(*veri) == veri->size() && dosya.commit();
            }
        } catch (const std::exception&) {
            // Swallowed: no file, and nothing is opened.
        }
    });
    if (QFile::exists(yol))
        DesktopServices::openFile(yol);
    return yazildi;
}
