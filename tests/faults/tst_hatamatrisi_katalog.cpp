// The fault matrix of the catalogue pages: the stock search, the new-stock and the campaign lists,
// each against every fault the demo server can inject into its load. Each row: the load ends
// within the protocol's limits, the page is usable again (grid enabled, busy indicator hidden), the
// connection message is shown once (none for a well-formed table), and with the fault gone the
// same page loads its rows.
#include "BaglantiMesaji.h"
#include "DemoFaultParser.h"
#include "DeneyOrtami.h"
#include "MesajKaydedici.h"
#include "SekmeSayfasi.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace Deney;

namespace {
struct SayfaYuku {
    const char* ad;
    Sayfa sayfa;
    const char* yontem;
    const char* tablo;
};
const SayfaYuku kSayfalar[] = {
    {"stok arama", Sayfa::sstoklistesi, "StokAraGetirOrvak", "stok"},
    {"yeni stoklar", Sayfa::syeniler, "YenilerVer2Orvak", nullptr},
    {"kampanyali", Sayfa::skampanyali, "KampanyaliVer2Orvak", nullptr},
};

QByteArray derin(int seviye) { return QByteArray(seviye, '[') + QByteArray(seviye, ']'); }
} // namespace

class HataMatrisiKatalogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;

    SekmeSayfasi* sayfa(Sayfa s) const { return ana->Sayfasi(s); }

    // Starts the page's load (a search on the stock list, showing the tab on the others) and waits
    // for it to end.
    void yukle(Sayfa s) {
        if (s == Sayfa::sstoklistesi) {
            ana->araedit()->setText(Stok(QStringLiteral("1")).value(QStringLiteral("BARKOD")).toString());
            QTest::keyClick(ana->araedit(), Qt::Key_Return);
        } else {
            ana->SayfaGoster(Sayfa::sstoklistesi);
            ana->SayfaGoster(s);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa(s)->Yukleniyor(), 30000);
    }
    int satirlar(Sayfa s) const {
        const auto tablolar = sayfa(s)->findChildren<TClientDataSet*>();
        int n = 0;
        for (const TClientDataSet* t : tablolar)
            n += t->RecordCount();
        return n;
    }

private slots:
    void initTestCase() {
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        // A server that never answers, within a test's time: the call gives up after 2 s of silence.
        TSQLConnection::CagriSessizligiAyarla(2);
    }
    void init() {
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = GirisliPencere();
    }
    void cleanup() {
        Sunucu().clearFaults();
        ana.reset();
        mesajlar.reset();
    }

    void everyFaultLeavesThePageUsable_data() {
        QTest::addColumn<int>("sayfaNo");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<bool>("mesaj");
        // Faults written as the server's --fault items; "@" stands for the page's method.
        const QString tekSutun =
            QStringLiteral("@:reply={\"result\":[{\"table\":[[\"X\",26,0,0,0,10,0,0,false,false,0,false,false]],"
                           "\"X\":[\"\\u0007<script>\"]}]}");
        const QList<QPair<QString, QString>> hatalar = {
            {QStringLiteral("sunucu kapali"), QStringLiteral("GetPlatformName:error=bakımda")},
            {QStringLiteral("yanit yok"), QStringLiteral("@:delay=6000")},
            {QStringLiteral("500 mesajli"), QStringLiteral("@:error=Sunucu bakımda <b>şimdi</b>")},
            {QStringLiteral("json degil"), QStringLiteral("@:malformed")},
            {QStringLiteral("yarida kesik"), QStringLiteral("@:drop")},
            {QStringLiteral("uzunluksuz kesik"), QStringLiteral("@:nolength,drop")},
            {QStringLiteral("html"), QStringLiteral("@:reply=<html><body>Proxy hatası</body></html>")},
            {QStringLiteral("yanlis tur"), QStringLiteral("@:reply={\"result\":[1]}")},
            {QStringLiteral("eksik deger"), QStringLiteral("@:reply={\"result\":[]}")},
            {QStringLiteral("fazla deger"), QStringLiteral("@:reply={\"result\":[{\"table\":[]},2]}")},
            {QStringLiteral("kesik atom"), QStringLiteral("@:reply={\"result\":[nul]}")},
            {QStringLiteral("100000 seviye"),
             QStringLiteral("@:reply={\"result\":[") + QString::fromLatin1(derin(100000)) + QStringLiteral("]}")},
            {QStringLiteral("sutunsuz tablo"), QStringLiteral("@:reply={\"result\":[{\"table\":[]}]}")},
            {QStringLiteral("okunan sutun yok"), tekSutun},
        };
        for (const SayfaYuku& y : kSayfalar)
            for (const auto& [ad, h] : hatalar) {
                // A packet page takes whatever table comes (no columns, or cells of a missing column left
                // empty); the stock list's prescribed columns refuse a table without them.
                const bool tablo = ad == QStringLiteral("sutunsuz tablo") || ad == QStringLiteral("okunan sutun yok");
                const bool mesaj = !tablo || y.sayfa == Sayfa::sstoklistesi;
                QTest::addRow("%s: %s", y.ad, qPrintable(ad))
                    << int(y.sayfa) << QString(h).replace(u'@', QLatin1String(y.yontem)) << mesaj;
            }
    }
    void everyFaultLeavesThePageUsable() {
        QFETCH(int, sayfaNo);
        QFETCH(QString, hata);
        QFETCH(bool, mesaj);
        const Sayfa s = static_cast<Sayfa>(sayfaNo);
        QString yontem;
        DemoFault f;
        QString sorun;
        QVERIFY2(DemoFaultParser::parse(hata, &yontem, &f, &sorun), qPrintable(sorun));
        Sunucu().setFault(yontem, f);

        QElapsedTimer sure;
        sure.start();
        yukle(s);
        QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
        QCOMPARE(mesajlar->Metinler(), mesaj ? QStringList{kBaglantiMesaji} : QStringList{});
        for (TGridView* g : sayfa(s)->findChildren<TGridView*>())
            QVERIFY(g->isEnabled());
        if (TMesgulGostergesi* m = ana->MesgulGostergesi(s))
            QVERIFY(!m->isVisible());

        // Usable afterwards: with the fault gone the same load fills the page, without a message.
        Sunucu().clearFaults();
        mesajlar = std::make_unique<MesajKaydedici>();
        yukle(s);
        QVERIFY(mesajlar->Metinler().isEmpty());
        QVERIFY(satirlar(s) > 0);
    }

private:
};

QTEST_MAIN(HataMatrisiKatalogTest)
#include "tst_hatamatrisi_katalog.moc"
