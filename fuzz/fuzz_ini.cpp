// The INI reader: any file content is read, a remembered value written and read back unchanged.
#include "TIniFile.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where there is such a folder: the file is written and synced on every input.
    static const QString kok =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static const QString klasor = kok + QStringLiteral("/telmira-fuzz-ini-%1").arg(getpid());
    static const QString yol = klasor + QStringLiteral("/ayar.ini");
    QDir().mkpath(klasor);
    {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TIniFile ini(yol);
    (void)ini.ReadString(QStringLiteral("giris"), QStringLiteral("kullanici"), QString());
    (void)ini.ReadInteger(QStringLiteral("giris"), QStringLiteral("hatirla"), 0);
    (void)ini.ReadBool(QStringLiteral("Giris"), QStringLiteral("Hatirla"), false);
    ini.WriteString(QStringLiteral("giris"), QStringLiteral("kullanici"), QStringLiteral("AHMET ŞEN"));
    ini.WriteInteger(QStringLiteral("giris"), QStringLiteral("hatirla"), 1);
    if (!ini.UpdateFile())
        return 0;
    TIniFile yeniden(yol);
    if (yeniden.ReadString(QStringLiteral("GIRIS"), QStringLiteral("KULLANICI"), QString()) !=
            QStringLiteral("AHMET ŞEN") ||
        yeniden.ReadInteger(QStringLiteral("giris"), QStringLiteral("hatirla"), 0) != 1)
        std::abort();
    return 0;
}
