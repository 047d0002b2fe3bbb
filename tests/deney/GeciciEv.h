#pragma once
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// For test programs that write into the user's folders (reports into Documents, the installer into
// the application data): a home of their own, set before the application asks for any folder and
// removed with everything in it at the end.
class GeciciEv {
public:
    GeciciEv() {
        if (!dizin_.isValid())
            return;
        qputenv("HOME", QFile::encodeName(dizin_.path()));
        for (const char* ad : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(ad);
        QStandardPaths::setTestModeEnabled(true);
    }
    bool Gecerli() const { return dizin_.isValid(); }

    // Every file under `kok`, relative to it, sorted: what a test compares before and after a step
    // to see that nothing was written where it should not be.
    static QStringList Dosyalar(const QString& kok) {
        QStringList s;
        QDirIterator i(kok, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext())
            s << QDir(kok).relativeFilePath(i.next());
        s.sort();
        return s;
    }

private:
    QTemporaryDir dizin_;
};

// QTEST_MAIN for a QApplication test that runs in a temporary home (QDir::homePath() is it).
#define GECICI_EVDE_QTEST_MAIN(Sinif)                                                                                  \
    int main(int argc, char** argv) {                                                                                  \
        GeciciEv ev;                                                                                                   \
        if (!ev.Gecerli())                                                                                             \
            return 1;                                                                                                  \
        QApplication uygulama(argc, argv);                                                                             \
        uygulama.setAttribute(Qt::AA_Use96Dpi, true);                                                                  \
        Sinif t;                                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&t, argc, argv);                                                                           \
    }
