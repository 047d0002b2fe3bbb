// The installer download against the demo server and a server of fixed answers: the text, the
// progress in a Turkish locale, the file and its start with "/silent", and every way the download
// can fail (nothing is then started and the program ends).
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "GeciciEv.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "SabitYanitSunucu.h"
#include "SurecBitir.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tdosyaindir.h"
#include "Tgirisform.h"
#include "UcNoktaAyarlari.h"
#include "WebEndpoints.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
// Builds a DemoFault from its defaults and lets the lambda set only the fields a test needs.
template <typename F> DemoFault ariza(F ayarla) {
    DemoFault f;
    ayarla(f);
    return f;
}

// Gives a raw HTTP/1.1 reply whose Content-Length is the body size. Each extra header in ek must
// end in CRLF. With ("200 OK", {}) the reply carries Content-Length: 0, which is the empty-body
// case.
QByteArray httpYaniti(const QByteArray& durum, const QByteArray& govde, const QByteArray& ek = {}) {
    return "HTTP/1.1 " + durum + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(govde.size()) +
           "\r\n" + ek + "Connection: close\r\n\r\n" + govde;
}
} // namespace

// The fixture shares one demo server. mesajlar is rebuilt in init for each test. baslatilanlar
// holds each started program as its path followed by its arguments. bitti counts end-of-process
// requests, and ilk holds the settings to restore.
class DosyaIndirTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    std::unique_ptr<MesajKaydedici> mesajlar;
    QList<QStringList> baslatilanlar;
    int bitti = 0;
    UcNoktaAyarlari ilk;

    // Starts from ilk each time, so site changes from earlier tests do not build up.
    void siteAyarla(const QString& site) {
        UcNoktaAyarlari u = ilk;
        u.guncellemeSitesi = site;
        UcNoktaAyarlari::Degistir(u);
    }
    // A dialog shown as the login shows it, until the program would end.
    void indir(int surum = 6) {
        Tdosyaindir d(nullptr, surum);
        d.show();
        QTRY_VERIFY_WITH_TIMEOUT(bitti > 0, 20000);
        // Exactly one end request; a second one would also fail here.
        QCOMPARE(bitti, 1);
    }

private slots:
    void initTestCase() {
        QVERIFY(Deney::Baslat());
        ilk = UcNoktaAyarlari::Al();
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Records each start instead of launching anything, and reports success.
        DesktopServices::setProgramStarter([this](const QString& p, const QStringList& a) {
            baslatilanlar << (QStringList{p} + a);
            return true;
        });
    }
    void init() {
        sunucu.clearFaults();
        mesajlar = std::make_unique<MesajKaydedici>();
        baslatilanlar.clear();
        bitti = 0;
        // Counts end requests rather than ending the test process.
        SurecBitirmeKancasiAyarla([this] { ++bitti; });
        // Creates the installer's parent folder, since the download writes the file into it.
        QDir().mkpath(QFileInfo(Tdosyaindir::KurulumDosyasi()).absolutePath());
    }
    void cleanup() {
        // Between tests any end request aborts the run, so a late request cannot go unseen.
        SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });
        UcNoktaAyarlari::Degistir(ilk);
        QFileInfo f(Tdosyaindir::KurulumDosyasi());
        // yazilamayanKlasor leaves a directory at the installer path, so both shapes are removed.
        if (f.isDir())
            QDir(f.filePath()).removeRecursively();
        else
            QFile::remove(f.filePath());
        mesajlar.reset();
    }
    void cleanupTestCase() { DesktopServices::setProgramStarter({}); }

    void metin() {
        Tdosyaindir d(nullptr, 6);
        QCOMPARE(d.windowTitle(), QStringLiteral("Dosya İndir"));
        QCOMPARE(d.sLabel1->text(), QStringLiteral("Telmira Otomotiv B2B Programının\r\nYeni versiyonu "
                                                   "indirilecektir\r\nLütfen Bekleyiniz...!\r\nVersion: 6-5"));
        QCOMPARE(d.bilgi->text(), QStringLiteral("bilgi"));
        // Building the dialog does not yet start a download.
        QVERIFY(!d.basladi);
    }

    void ilerlemeMetni_data() {
        QTest::addColumn<qint64>("alinan");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<QString>("metin");
        // With 1048576 bytes per Mb, 1310720/2621440 gives 1,25/2,50 and 50,00 percent, with the
        // comma from the Turkish locale.
        QTest::newRow("yarısı") << qint64(1310720) << qint64(2621440)
                                << QStringLiteral("Bilgi: %50,00  İndirilen: 1,25/2,50 Mb");
        // 1265664 / 1048576 ≈ 1.207, shown as 1,21.
        QTest::newRow("başta") << qint64(0) << qint64(1265664)
                               << QStringLiteral("Bilgi: %0,00  İndirilen: 0,00/1,21 Mb");
        // 2147483648 bytes is 2048 Mb, shown without the locale's digit grouping.
        QTest::newRow("gruplamasız") << qint64(2147483648LL) << qint64(4294967296LL)
                                     << QStringLiteral("Bilgi: %50,00  İndirilen: 2048,00/4096,00 Mb");
    }
    void ilerlemeMetni() {
        QFETCH(qint64, alinan);
        QFETCH(qint64, toplam);
        QFETCH(QString, metin);
        QCOMPARE(Tdosyaindir::IlerlemeMetni(alinan, toplam), metin);
    }

    // The installer replaces an older file, is made executable and started with "/silent" alone;
    // then the program ends. Without a length the text keeps "bilgi" and the download still ends.
    void indirilirVeBaslatilir_data() {
        QTest::addColumn<bool>("uzunlukYok");
        QTest::addColumn<bool>("yonlendirme");
        QTest::newRow("uzunluklu") << false << false;
        QTest::newRow("uzunluksuz") << true << false;
        QTest::newRow("yönlendirmeli") << false << true;
    }
    void indirilirVeBaslatilir() {
        QFETCH(bool, uzunlukYok);
        QFETCH(bool, yonlendirme);
        const QString yol = Tdosyaindir::KurulumDosyasi();
        {
            QFile eski(yol);
            // An older file is written first, so the test can check that it is replaced.
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski kurulum");
        }
        if (uzunlukYok)
            sunucu.setFault(QStringLiteral("OrvakSetup.exe"), ariza([](DemoFault& f) { f.noLength = true; }));
        const QByteArray beklenen = WebEndpoints::installer();
        // The redirect points to the demo server's exe path; baseUrl ends in '/', as the appended
        // "exe/" shows, which is why chopped(1) removes it when the URL serves as the site.
        SabitYanitSunucu yonlendiren(
            httpYaniti("302 Found", {}, "Location: " + sunucu.baseUrl().toUtf8() + "exe/OrvakSetup.exe\r\n"));
        siteAyarla(yonlendirme ? yonlendiren.site() : sunucu.baseUrl().chopped(1));

        Tdosyaindir d(nullptr, 6);
        d.show();
        QTRY_VERIFY_WITH_TIMEOUT(bitti > 0, 20000);
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        // Started once, with the installer path and "/silent" and nothing else.
        QCOMPARE(baslatilanlar, (QList<QStringList>{{yol, QStringLiteral("/silent")}}));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), beklenen);
        QVERIFY(QFileInfo(yol).isExecutable());
        if (uzunlukYok) {
            // With no length, no progress text is written and the bar stays at 0.
            QCOMPARE(d.bilgi->text(), QStringLiteral("bilgi"));
            QCOMPARE(d.ProgressBar1->value(), 0);
        } else {
            QCOMPARE(d.bilgi->text(), QStringLiteral("Bilgi: %100,00  İndirilen: 1,21/1,21 Mb"));
            // With a length, the bar's maximum and value both equal the installer's byte count.
            QCOMPARE(d.ProgressBar1->maximum(), int(beklenen.size()));
            QCOMPARE(d.ProgressBar1->value(), int(beklenen.size()));
        }
        if (yonlendirme) {
            // The request carries the update site's headers.
            QVERIFY(yonlendiren.gelen_.contains("Accept-Encoding: gzip, deflate\r\n"));
            QVERIFY(yonlendiren.gelen_.contains("Accept-Language: en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4\r\n"));
            QVERIFY(yonlendiren.gelen_.contains("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
            QVERIFY(!yonlendiren.gelen_.contains("Cookie"));
        }
    }

    // Any failure shows its message, starts nothing, leaves no installer and ends the program.
    void hatalar_data() {
        QTest::addColumn<QByteArray>("sabitYanit"); // empty: the demo server with the fault below
        QTest::addColumn<QString>("ariza");         // error, drop or none (a closed port)
        QTest::addColumn<QString>("mesaj");         // the message, or its beginning ending in "*"
        // The 404 and empty-body rows come from SabitYanitSunucu; the other three come from the
        // demo server. A trailing "*" means only the start of the message is checked.
        QTest::newRow("HTTP 404") << httpYaniti("404 Not Found", "<html>Dosya yok</html>") << QString()
                                  << QStringLiteral("Hata Oluştu !\r\nHata: HTTP 404");
        QTest::newRow("boş gövde") << httpYaniti("200 OK", {}) << QString()
                                   << QStringLiteral("Hata Oluştu !\r\nHata: İndirilen dosya boş.");
        QTest::newRow("HTTP 500") << QByteArray() << QStringLiteral("error")
                                  << QStringLiteral("Hata Oluştu !\r\nHata: HTTP 500");
        QTest::newRow("yarıda kesildi") << QByteArray() << QStringLiteral("drop")
                                        << QStringLiteral("Hata Oluştu !\r\nHata: Sunucuya ulaşılamadı*");
        QTest::newRow("sunucu yok") << QByteArray() << QStringLiteral("none")
                                    << QStringLiteral("Hata Oluştu !\r\nHata: Sunucuya ulaşılamadı*");
    }
    void hatalar() {
        QFETCH(QByteArray, sabitYanit);
        QFETCH(QString, ariza);
        QFETCH(QString, mesaj);
        SabitYanitSunucu sabit(sabitYanit);
        if (!sabitYanit.isEmpty()) {
            siteAyarla(sabit.site());
        } else if (ariza == QStringLiteral("none")) {
            const QString site = sabit.site();
            sabit.close();
            siteAyarla(site);
        } else {
            siteAyarla(sunucu.baseUrl().chopped(1));
            // The :: is needed because the local QString ariza hides the helper of the same name.
            sunucu.setFault(QStringLiteral("OrvakSetup.exe"), ::ariza([&](DemoFault& f) {
                                if (ariza == QStringLiteral("drop"))
                                    f.dropConnection = true;
                                else
                                    f.errorMessage = QStringLiteral("arıza");
                            }));
        }
        indir();
        QCOMPARE(mesajlar->Kayitlar().size(), 1);
        const QString gelen = mesajlar->Metinler().first();
        if (mesaj.endsWith(u'*'))
            QVERIFY2(gelen.startsWith(mesaj.chopped(1)), qPrintable(gelen));
        else
            QCOMPARE(gelen, mesaj);
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
        QVERIFY(baslatilanlar.isEmpty());
        // A failed download leaves no installer file behind.
        QVERIFY(!QFileInfo::exists(Tdosyaindir::KurulumDosyasi()));
    }

    // The installer's place cannot be written: the message, nothing started, the program ends.
    void yazilamayanKlasor() {
        siteAyarla(sunucu.baseUrl().chopped(1));
        // A non-empty directory at the installer's path stops the file from being written.
        QVERIFY(QDir().mkpath(Tdosyaindir::KurulumDosyasi() + QStringLiteral("/icinde")));
        indir();
        QCOMPARE(mesajlar->Kayitlar().size(), 1);
        QVERIFY2(mesajlar->Metinler().first().startsWith(QStringLiteral("Hata Oluştu !\r\nHata: ")),
                 qPrintable(mesajlar->Metinler().first()));
        QVERIFY(baslatilanlar.isEmpty());
        // The failure leaves the directory in place.
        QVERIFY(QFileInfo(Tdosyaindir::KurulumDosyasi()).isDir());
    }

    // Activated again while it runs, the dialog does not start a second download.
    void birKezIndirir() {
        siteAyarla(sunucu.baseUrl().chopped(1));
        // The 300 ms delay keeps the download running while the calls below try to start it again.
        sunucu.setFault(QStringLiteral("OrvakSetup.exe"), ariza([](DemoFault& f) { f.delayMs = 300; }));
        Tdosyaindir d(nullptr, 7);
        d.show();
        QTRY_VERIFY(d.basladi);
        // A direct call and a WindowActivate event, both made during the running download.
        d.IndirmeyiBaslat();
        QEvent etkin(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&d, &etkin);
        QTRY_VERIFY_WITH_TIMEOUT(bitti > 0, 20000);
        // Waits a little longer so a late second start or end would still be counted.
        QTest::qWait(500);
        QCOMPARE(baslatilanlar.size(), 1);
        QCOMPARE(bitti, 1);
    }

    // The login opens the download only when the record asks for another version, and before it
    // looks at the credentials.
    void loginSurumu_data() {
        QTest::addColumn<QByteArray>("kimlik");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("acilir");
        // The demo dealer's record asks for version 5, so no download opens and the login
        // succeeds. The V6 record opens the download for version 6, even with a wrong password.
        QTest::newRow("sürüm 5") << QByteArray(demohesap::kBayi.bilgisayarId)
                                 << QString::fromLatin1(demohesap::kBayi.sifre) << false;
        QTest::newRow("sürüm 6, yanlış şifre") << QByteArray("TLM-DEMO-V6") << QStringLiteral("YANLIS") << true;
    }
    void loginSurumu() {
        QFETCH(QByteArray, kimlik);
        QFETCH(QString, sifre);
        QFETCH(bool, acilir);
        QObject sahip;
        QStringList olaylar;
        // Registers, with sahip as owner, a handler that records the requested version in place of
        // opening the dialog.
        IslemKur(CaprazIslem::GuncellemeAc, &sahip,
                 [&](QWidget*, TSQLConnection&, int surum) { olaylar << QStringLiteral("indir %1").arg(surum); });
        // Messages go into the same list, so the order of download and message can be checked.
        mesajlar->GeldigindeCalistir([&](const MesajKaydi& m) { olaylar << m.metin; });
        TSQLConnection bag;
        bag.Params[QStringLiteral("Port")] = QString::number(sunucu.port());
        TSonucBilgisi bilgi;
        Tgirisform g;
        g.idsi = QString::fromLatin1(kimlik);
        g.bagim = &bag;
        g.Bilgim = &bilgi;
        g.show();
        g.adi->setText(QString::fromLatin1(acilir ? "GUNCEL" : demohesap::kBayi.kullanici));
        g.sifre->setText(sifre);
        g.Button1->click();
        // Waits until the button is enabled again after a failed attempt, or until the dialog is
        // accepted.
        QTRY_VERIFY_WITH_TIMEOUT(g.Button1->isEnabled() || g.result() == QDialog::Accepted, 20000);
        if (acilir) {
            QCOMPARE(olaylar.value(0), QStringLiteral("indir 6"));
            QCOMPARE(olaylar.size(), 2); // then the wrong-credentials message
        } else {
            QVERIFY(olaylar.isEmpty());
            QCOMPARE(g.result(), int(QDialog::Accepted));
        }
    }
};

int main(int argc, char** argv) {
    // In a home of its own: the installer is written into the application data folder.
    GeciciEv ev;
    // Without a temporary home, no test runs and the process exits with 1.
    if (!ev.Gecerli())
        return 1;
    // The application object is built before the test object and its widgets.
    TUygulama uygulama(argc, argv);
    DosyaIndirTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_dosyaindir.moc"
