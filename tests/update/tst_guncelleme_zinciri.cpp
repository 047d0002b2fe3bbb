// The whole self-update: a version-6 workstation signs in, the demo server hands out the shell
// installer this build made, the client saves it, starts it with "/silent" and ends; the installer
// puts the new client into the (temporary) home folder.
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "MesajKaydedici.h"
#include "SurecBitir.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tdosyaindir.h"
#include "Tgirisform.h"
#include "UcNoktaAyarlari.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Qt test class whose private slots QTest runs in declaration order, so initTestCase sets up the
// environment before the update test.
class GuncellemeZinciriTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(Deney::Baslat()); }

    void surum6KendiniGunceller() {
        const QString kurulum = QStringLiteral(TELMIRA_KABUK_KURULUMU);
        QVERIFY2(QFileInfo::exists(kurulum), qPrintable(kurulum));
        DemoServer sunucu;
        DemoServerOptions o;
        o.catalogue = 50;
        o.installerFile = kurulum;
        QVERIFY(sunucu.start(o));
        UcNoktaAyarlari u = UcNoktaAyarlari::Al();
        u.sunucuPort = QString::number(sunucu.port());
        u.ipServisi = sunucu.baseUrl() + QStringLiteral("ip");
        u.guncellemeSitesi = sunucu.baseUrl().chopped(1);
        UcNoktaAyarlari::Degistir(u);

        QTemporaryDir ev;
        QStringList olaylar;
        int cikis = -1;
        // Replaces desktop program launching: each request is logged as "başlat", the file name
        // and the arguments, then run with HOME set to the temporary folder. It returns false if
        // the program has not finished within 120 seconds.
        DesktopServices::setProgramStarter([&](const QString& program, const QStringList& argumanlar) {
            olaylar << QStringLiteral("başlat ") + QFileInfo(program).fileName() + u' ' + argumanlar.join(u' ');
            // Run as the desktop would, for a user whose home is the temporary folder.
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), ev.path());
            p.setProcessEnvironment(env);
            p.start(program, argumanlar);
            p.closeWriteChannel();
            if (!p.waitForFinished(120000))
                return false;
            // -2 marks a crash, which is kept apart from the initial -1 that means the program
            // never finished.
            cikis = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
            return true;
        });
        // Ending the process is turned into a logged "son" event, so the test keeps running after
        // the client asks to quit.
        SurecBitirmeKancasiAyarla([&] { olaylar << QStringLiteral("son"); });
        // Collects messages raised during sign-in and update; the test requires it to stay empty.
        MesajKaydedici mesajlar;

        TSQLConnection bag;
        bag.Params[QStringLiteral("Port")] = u.sunucuPort;
        TSonucBilgisi bilgi;
        Tgirisform g;
        g.idsi = QString::fromLatin1(demohesap::kGuncelleme.bilgisayarId);
        g.bagim = &bag;
        g.Bilgim = &bilgi;
        g.show();
        g.adi->setText(QString::fromLatin1(demohesap::kGuncelleme.kullanici));
        g.sifre->setText(QString::fromLatin1(demohesap::kGuncelleme.sifre));
        // The click starts the sign-in asynchronously, so the outcome is awaited by polling rather
        // than checked at once.
        g.Button1->click();
        QTRY_VERIFY_WITH_TIMEOUT(olaylar.contains(QStringLiteral("son")), 120000);
        DesktopServices::setProgramStarter({});
        // Once the chain is done, any further request to end the process aborts the test.
        SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });

        // Requires exactly one launch, of the installer with "/silent", followed by the end
        // request; any extra or reordered event fails.
        QCOMPARE(olaylar, (QStringList{QStringLiteral("başlat OrvakSetup.exe /silent"), QStringLiteral("son")}));
        QVERIFY(mesajlar.Kayitlar().isEmpty());
        QCOMPARE(cikis, 0);
        QFile indirilen(Tdosyaindir::KurulumDosyasi()), yapilan(kurulum);
        QVERIFY(indirilen.open(QIODevice::ReadOnly) && yapilan.open(QIODevice::ReadOnly));
        // The file the client saved must match the installer the server served, byte for byte.
        QVERIFY(indirilen.readAll() == yapilan.readAll());
        const QString yerel = ev.filePath(QStringLiteral(".local"));
        QVERIFY(QFileInfo(yerel + QStringLiteral("/bin/telmira-b2b")).isExecutable());
        QFile giris(yerel + QStringLiteral("/share/applications/telmira-b2b.desktop"));
        QVERIFY(giris.open(QIODevice::ReadOnly));
        // The desktop entry must launch the installed binary through its quoted absolute path
        // under the temporary home.
        QVERIFY(giris.readAll().contains("Exec=\"" + yerel.toUtf8() + "/bin/telmira-b2b\""));
        // Removes the saved installer so it does not remain for later runs.
        QFile::remove(Tdosyaindir::KurulumDosyasi());
    }
};

int main(int argc, char** argv) {
    TUygulama uygulama(argc, argv);
    GuncellemeZinciriTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_guncelleme_zinciri.moc"
