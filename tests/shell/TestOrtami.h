#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

// A private home for one test program: HOME and the XDG folders point into a temporary folder and
// Qt's test mode is on, so no real settings are read or written.
class TestOrtami {
public:
    TestOrtami() {
        const QByteArray kok = dizin_.path().toUtf8();
        for (const char* ad : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            QByteArray yol = kok;
            if (qstrcmp(ad, "HOME") != 0)
                yol += '/' + QByteArray(ad).toLower();
            QDir().mkpath(QString::fromUtf8(yol));
            QFile::setPermissions(QString::fromUtf8(yol),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv(ad, yol);
        }
        QStandardPaths::setTestModeEnabled(true);
    }
    QString Yol() const { return dizin_.path(); }

private:
    QTemporaryDir dizin_;
};

// main() of a shell test: the private home, the program's application object and style.
#define TELMIRA_KABUK_TESTI(Sinif)                                                                                     \
    int main(int argc, char** argv) {                                                                                  \
        TestOrtami ortam;                                                                                              \
        TUygulama uygulama(argc, argv);                                                                                \
        SapphireKamri::Uygula(uygulama);                                                                               \
        Sinif test;                                                                                                    \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
