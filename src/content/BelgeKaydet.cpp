#include "BelgeKaydet.h"

#include "EHata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
bool kontrolKarakteriVar(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return true;
    return false;
}

// The name as it can be shown in a message: control characters as "?".
QString gosterilebilir(QString s) {
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            c = u'?';
    return s;
}
} // namespace

QString GuvenliBelgeAdi(const QString& adi) {
    // The server's name is a file name, not a path: nothing may climb out of the desktop.
    const qsizetype ayrac = std::max(adi.lastIndexOf(u'/'), adi.lastIndexOf(u'\\'));
    const QString son = adi.mid(ayrac + 1);
    if (son.isEmpty() || son == QStringLiteral(".") || son == QStringLiteral("..") || kontrolKarakteriVar(son))
        throw EHata(QStringLiteral("Sunucunun verdiği dosya adı kullanılamıyor: \"%1\"").arg(gosterilebilir(adi)));
    return son;
}

QString BelgeyiKaydet(const QString& klasor, const QString& adi, const QByteArray& veri) {
    const QString ad = GuvenliBelgeAdi(adi);
    const QString hedef = QDir(klasor).filePath(ad);
    QTemporaryFile gecici(QDir(klasor).filePath(QStringLiteral(".indiriliyor-XXXXXX")));
    if (!gecici.open())
        throw EHata(QStringLiteral("%1 yazılamıyor: %2").arg(QDir::toNativeSeparators(hedef), gecici.errorString()));
    if (gecici.write(veri) != veri.size() || !gecici.flush())
        throw EHata(QStringLiteral("%1 yazılamıyor: %2").arg(QDir::toNativeSeparators(hedef), gecici.errorString()));
    gecici.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    gecici.close();
    // rename(2) replaces the directory entry: a link of that name is replaced, never followed.
    if (std::rename(QFile::encodeName(gecici.fileName()).constData(), QFile::encodeName(hedef).constData()) != 0)
        throw EHata(QStringLiteral("%1 yazılamıyor: %2")
                        .arg(QDir::toNativeSeparators(hedef), QString::fromLocal8Bit(std::strerror(errno))));
    gecici.setAutoRemove(false);
    return hedef;
}
