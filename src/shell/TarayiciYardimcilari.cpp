/*
 * Lists fixed paths and one per-user path where a browser executable may live, and picks the first
 * that exists. Reports the major version of Qt WebEngine's browser engine, or 0 in builds without
 * it. Percent-encodes an address piece by piece, keeping its scheme and host, its slashes and the
 * '?'.
 */
#include "TarayiciYardimcilari.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef TELMIRA_WEBENGINE
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#endif

QStringList ChromeAdaylari() {
    QStringList a{
        QStringLiteral("/opt/google/chrome/chrome"), QStringLiteral("/usr/bin/google-chrome-stable"),
        QStringLiteral("/usr/bin/google-chrome"),    QStringLiteral("/usr/bin/chromium"),
        QStringLiteral("/usr/bin/chromium-browser"),
    };
    // A browser installed for the current user alone lives under the user's own data folder.
    const QString veri = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a writable data location, only the fixed paths are listed.
    if (!veri.isEmpty())
        a.append(QDir(veri).filePath(QStringLiteral("google-chrome/chrome")));
    return a;
}

// Returns the first candidate, in list order, that exists as a regular file, or empty when none
// does.
QString ChromeYolu(const QStringList& adaylar) {
    for (const QString& yol : adaylar) {
        const QFileInfo f(yol);
        if (f.exists() && f.isFile())
            return yol;
    }
    return {};
}

int IESurumu() {
#ifdef TELMIRA_WEBENGINE
    // The number before the first dot of the engine's version string.
    return QString::fromLatin1(qWebEngineChromiumVersion()).section(u'.', 0, 0).toInt();
#else
    return 0;
#endif
}

namespace {
// Encodes each UTF-8 byte that is 32 or below, 128 or above, or one of the listed characters, as
// "%" and two upper-case hex digits; a space becomes "%20". With artiKalsin a '+' is left as it
// is.
QString kodla(const QString& parca, bool artiKalsin) {
    static const QByteArray ozel = QByteArrayLiteral("*<>#%\"{}|\\^[]`+");
    QString sonuc;
    const QByteArray utf8 = parca.toUtf8();
    sonuc.reserve(utf8.size());
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        const bool kodlanir = b <= 32 || b >= 128 || (ozel.contains(c) && !(artiKalsin && c == '+'));
        if (kodlanir)
            sonuc += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        else
            sonuc += QLatin1Char(c);
    }
    return sonuc;
}
} // namespace

QString UrlKodla(const QString& adres) {
    // scheme://host/path/document?query
    QString onek;
    QString kalan = adres;
    // Everything up to the first '/' or '?' after "://" is kept as it is. Without "://", the whole
    // text is path and query.
    const qsizetype sema = kalan.indexOf(QStringLiteral("://"));
    if (sema >= 0) {
        const qsizetype yolBasi = kalan.indexOf(u'/', sema + 3);
        const qsizetype soruBasi = kalan.indexOf(u'?', sema + 3);
        qsizetype hostSonu = kalan.size();
        if (yolBasi >= 0)
            hostSonu = yolBasi;
        if (soruBasi >= 0 && soruBasi < hostSonu)
            hostSonu = soruBasi;
        onek = kalan.left(hostSonu);
        kalan = kalan.mid(hostSonu);
    }
    QString sorgu;
    // Only the first '?' splits; later ones stay in the query unencoded.
    const qsizetype soru = kalan.indexOf(u'?');
    if (soru >= 0) {
        sorgu = kalan.mid(soru + 1);
        kalan = kalan.left(soru);
    }
    // Path and document are encoded alike; the slashes between them are kept.
    QStringList parcalar = kalan.split(u'/');
    for (QString& p : parcalar)
        p = kodla(p, false);
    QString sonuc = onek + parcalar.join(u'/');
    // In the query '+' is kept; in the path it becomes "%2B".
    if (soru >= 0)
        sonuc += u'?' + kodla(sorgu, true);
    return sonuc;
}
