// The "Sanal Pos" page against the in-process demo server: the account status, the payment address
// with its values encoded, the page in the embedded web view, and the fallbacks when there is none.
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "MesajKaydedici.h"
#include "OdemeAdresi.h"
#include "TSanalPosSayfasi.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QUrlQuery>
#include <QtTest>

#ifdef TELMIRA_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

namespace {

// One fault of the demo server, set field by field.
template <typename F> DemoFault ariza(F ayarla) {
    // Default-constructed DemoFault with only the fields the lambda sets changed.
    DemoFault f;
    ayarla(f);
    return f;
}
// Error text expected when the account status cannot be had; the \r\n line breaks are part of the
// comparison.
const QString kDurumYok = QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !");
// Warning expected when neither the embedded engine nor a Chrome path can be used.
const QString kGuvenliDegil =
    QStringLiteral("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\nLütfen Windows'u güncelleyiniz");

// Binds a free local port, reads its number and closes it, so a connection made right after is
// expected to be refused. Only web-engine builds call it, hence maybe_unused.
[[maybe_unused]] quint16 kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}
} // namespace

class SanalPosTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    std::unique_ptr<TForm1> ana;
    TSanalPosSayfasi* sayfa = nullptr;
    std::unique_ptr<MesajKaydedici> mesajlar;
    QList<QStringList> baslatilanlar; // program, then its arguments

    // The demo server's base address, used both as the payment base set in init and to build the
    // expected addresses.
    QString tabani() const { return sunucu.baseUrl(); }
    // Shows the same page init fetched as sayfa. The tests below rely on this to trigger the
    // status fetch and the choice of viewer.
    void goster() { ana->SayfaGoster(Sayfa::ss); }

#ifdef TELMIRA_WEBENGINE
    // The text of the page the embedded view shows, once it has loaded.
    QString sayfaMetni() {
        // Empty when the page holds no web view. toPlainText answers through a later callback, so
        // the loop processes events in 20 ms steps for up to 10 seconds; on timeout the text comes
        // back empty.
        auto* gorunum = qobject_cast<QWebEngineView*>(sayfa->sitem());
        if (!gorunum)
            return {};
        QString metin;
        bool geldi = false;
        gorunum->page()->toPlainText([&](const QString& m) {
            metin = m;
            geldi = true;
        });
        QElapsedTimer t;
        t.start();
        while (!geldi && t.elapsed() < 10000)
            QTest::qWait(20);
        return metin;
    }
#endif

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY2(Deney::Baslat(), qPrintable(sunucu.errorString()));
        TUygulama::BaglantiMesajiniBagla();
    }
    void init() {
        // Each test starts with payments pointed at the demo server, the first browser source
        // unset and an empty Chrome path. Tests that need others set them before showing the page.
        TSanalPosSayfasi::OdemeTabaniAyarla(tabani());
        TSanalPosSayfasi::TarayiciKaynaklariAyarla({}, [] { return QString(); });
        baslatilanlar.clear();
        // Starting a program is recorded instead of done, one list per call with the program
        // first, and success is reported.
        DesktopServices::setProgramStarter([this](const QString& program, const QStringList& arguments) {
            baslatilanlar << (QStringList{program} + arguments);
            return true;
        });
        mesajlar = std::make_unique<MesajKaydedici>();
        // Logs in as kBayi, whose carino is what the expected addresses carry.
        ana = Deney::GirisliPencere(demohesap::kBayi, 1366, 768);
        sayfa = qobject_cast<TSanalPosSayfasi*>(ana->Sayfasi(Sayfa::ss));
        QVERIFY(sayfa);
    }
    void cleanup() {
        ana.reset();
        sayfa = nullptr;
        mesajlar.reset();
        DesktopServices::setProgramStarter({});
        TSanalPosSayfasi::TarayiciKaynaklariAyarla({}, {});
        TSanalPosSayfasi::OdemeTabaniAyarla({});
    }

    // Each row gives a firm name, a balance and the exact query expected. Blanks become %20,
    // Turkish letters are UTF-8 percent-encoded (Ç is %C3%87), and &, #, =, + and the comma are
    // escaped so no value can split the query. carino comes from the 1003 argument; sube is MERKEZ
    // in every row.
    void odemeAdresi_data() {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("sorgu");
        QTest::newRow("blanks and Turkish letters")
            << "DEMO OTO YEDEK PARÇA"
            << "12.345,67"
            << "carino=1003&sube=MERKEZ&firmasi=DEMO%20OTO%20YEDEK%20PAR%C3%87A&bakiye=12.345%2C67";
        QTest::newRow("ampersand") << "A&B OTO"
                                   << "-250,00"
                                   << "carino=1003&sube=MERKEZ&firmasi=A%26B%20OTO&bakiye=-250%2C00";
        QTest::newRow("number sign") << "ŞAHİN #2 OTOMOTİV"
                                     << "0,00"
                                     << "carino=1003&sube=MERKEZ&firmasi=%C5%9EAH%C4%B0N%20%232%20OTOMOT%C4%B0V"
                                        "&bakiye=0%2C00";
        // A balance of three spaces is kept as %20%20%20, not trimmed.
        QTest::newRow("equals and plus") << "X=Y+Z"
                                         << "   "
                                         << "carino=1003&sube=MERKEZ&firmasi=X%3DY%2BZ&bakiye=%20%20%20";
    }
    void odemeAdresi() {
        QFETCH(QString, firma);
        QFETCH(QString, bakiye);
        QFETCH(QString, sorgu);
        const QString adres = OdemeAdresi(QStringLiteral("https://odeme.ornek.com.tr/"), 1003, firma, bakiye);
        QCOMPARE(adres, QStringLiteral("https://odeme.ornek.com.tr/Brimola.html?") + sorgu);
        // Read back, the page gets exactly the four values, in order.
        const QUrlQuery q(QUrl(adres).query());
        // Decoded back, each value must equal its input, so the encoding loses nothing.
        const auto ogeler = q.queryItems(QUrl::FullyDecoded);
        QCOMPARE(ogeler.size(), 4);
        QCOMPARE(ogeler[0], qMakePair(QStringLiteral("carino"), QStringLiteral("1003")));
        QCOMPARE(ogeler[1], qMakePair(QStringLiteral("sube"), QStringLiteral("MERKEZ")));
        QCOMPARE(ogeler[2], qMakePair(QStringLiteral("firmasi"), firma));
        QCOMPARE(ogeler[3], qMakePair(QStringLiteral("bakiye"), bakiye));
    }

    void gomuluSayfaDogruMusteriyiGosterir() {
#ifndef TELMIRA_WEBENGINE
        QSKIP("built without a web engine");
#else
        // A name with Turkish capitals, # and &; the page can show it whole only if the address
        // encodes it correctly.
        const QString firma = QStringLiteral("ŞAHİN #2 A&B OTO");
        ana->sbilgi().SetCariAdi(firma);
        // The status is fetched here separately to know the balance text that both the address and
        // the page must carry.
        const QString durum = sayfa->CariDurumAl();
        QVERIFY(!durum.isEmpty());
        goster();
        QVERIFY(sayfa->sitem());
        QVERIFY(sayfa->sitem()->isVisible());
        // SonAdres is the address the page last built; it must equal one built independently from
        // the same parts.
        QCOMPARE(sayfa->SonAdres(), OdemeAdresi(tabani(), demohesap::kBayi.carino, firma, durum));
        // Polls the page text for up to 30 seconds until the firm name appears.
        QTRY_VERIFY_WITH_TIMEOUT(sayfaMetni().contains(firma), 30000);
        const QString metin = sayfaMetni();
        // The page shows the balance followed by " TL".
        QVERIFY2(metin.contains(durum + QStringLiteral(" TL")), qPrintable(metin));
        QVERIFY(metin.contains(QString::number(demohesap::kBayi.carino)));
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        QVERIFY(baslatilanlar.isEmpty());
#endif
    }

    void yuklenmeyenSayfaPencereyiBozmaz() {
#ifndef TELMIRA_WEBENGINE
        QSKIP("built without a web engine");
#else
        // Points payments at a closed local port so the page load fails.
        TSanalPosSayfasi::OdemeTabaniAyarla(QStringLiteral("http://127.0.0.1:%1").arg(kapaliPort()));
        goster();
        auto* gorunum = qobject_cast<QWebEngineView*>(sayfa->sitem());
        QVERIFY(gorunum);
        QSignalSpy bitti(gorunum, &QWebEngineView::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!bitti.isEmpty(), 30000);
        // A failed load reports false, and raises no message box.
        QCOMPARE(bitti.first().first().toBool(), false);
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        // The window goes on as before.
        ana->SayfaGoster(Sayfa::sstoklistesi);
        QCOMPARE(ana->AktifSayfa(), Sayfa::sstoklistesi);
#endif
    }

    void yedekSirasi_data() {
        // surum is what the first browser source reports and chrome what the second does; beklenen
        // names the outcome: embedded page, Chrome started, or a warning. The rows show that 15 is
        // enough and 14 is not, that the path is trimmed, and that a blank path counts as none.
        QTest::addColumn<int>("surum");
        QTest::addColumn<QString>("chrome");
        QTest::addColumn<QString>("beklenen"); // "motor", "chrome", "red"
        QTest::newRow("engine 15") << 15 << "/opt/google/chrome/chrome"
                                   << "motor";
        QTest::newRow("engine 14, Chrome") << 14 << "/opt/google/chrome/chrome"
                                           << "chrome";
        QTest::newRow("no engine, Chrome path trimmed") << 0 << "  /usr/bin/chromium \t"
                                                        << "chrome";
        QTest::newRow("no engine, blank Chrome path") << 0 << "   "
                                                      << "red";
        QTest::newRow("neither") << 14 << ""
                                 << "red";
    }
    void yedekSirasi() {
        QFETCH(int, surum);
        QFETCH(QString, chrome);
        QFETCH(QString, beklenen);
        TSanalPosSayfasi::TarayiciKaynaklariAyarla([surum] { return surum; }, [chrome] { return chrome; });
        ana->sbilgi().SetCariAdi(QStringLiteral("A&B OTO"));
        const QString durum = sayfa->CariDurumAl();
        const QString adres = OdemeAdresi(tabani(), demohesap::kBayi.carino, QStringLiteral("A&B OTO"), durum);
        goster();
        if (beklenen == QStringLiteral("motor")) {
            QVERIFY(sayfa->sitem() && sayfa->sitem()->isVisible());
            QCOMPARE(sayfa->SonAdres(), adres);
            QVERIFY(baslatilanlar.isEmpty());
            QVERIFY(mesajlar->Kayitlar().isEmpty());
        } else if (beklenen == QStringLiteral("chrome")) {
            QVERIFY(!sayfa->sitem() || !sayfa->sitem()->isVisible());
            QCOMPARE(baslatilanlar,
                     (QList<QStringList>{{chrome.trimmed(), QStringLiteral("--start-maximized"), adres}}));
            QVERIFY(mesajlar->Kayitlar().isEmpty());
        } else {
            QVERIFY(!sayfa->sitem() || !sayfa->sitem()->isVisible());
            QVERIFY(baslatilanlar.isEmpty());
            QCOMPARE(mesajlar->Metinler(), QStringList{kGuvenliDegil});
            QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtWarning);
        }
        // Whatever the outcome, this page stays the active one.
        QCOMPARE(ana->AktifSayfa(), Sayfa::ss);
    }

    void durumYoksaStokListesineDoner_data() {
        // Two ways of having no status: the server call fails, or the account is unknown and the
        // status text is empty.
        QTest::addColumn<bool>("sunucuHatasi");
        QTest::newRow("the call fails") << true;
        QTest::newRow("empty status text") << false;
    }
    void durumYoksaStokListesineDoner() {
        QFETCH(bool, sunucuHatasi);
        // A high version and a path are both given, so the return to the stock list can only come
        // from the missing status, not from a missing browser.
        TSanalPosSayfasi::TarayiciKaynaklariAyarla([] { return 100; }, [] { return QStringLiteral("/usr/bin/x"); });
        if (sunucuHatasi)
            sunucu.setFault(QStringLiteral("CariDurumVer"),
                            ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("hata"); }));
        else
            ana->sbilgi().SetCARINO(999999); // an account the server does not know has no status
        goster();
        QCOMPARE(mesajlar->Metinler(), QStringList{kDurumYok});
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
        // Polled, so the switch to the stock list may happen after goster returns.
        QTRY_COMPARE(ana->AktifSayfa(), Sayfa::sstoklistesi);
        // Neither viewer is used and no address is built.
        QVERIFY(!sayfa->sitem());
        QVERIFY(baslatilanlar.isEmpty());
        QVERIFY(sayfa->SonAdres().isEmpty());
    }
};

int main(int argc, char** argv) {
    // Chromium's sandbox refuses to start as root (CI containers run as root).
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute must be set before the
    // application object exists, hence before TUygulama.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TUygulama uygulama(argc, argv);
    SanalPosTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_sanalpos.moc"
