// The fault matrix of the catalogue pages: the stock search, the new-stock and the campaign lists,
// each against every fault the demo server can inject into its load. Each row: the load ends
// within the protocol's limits, the page is usable again (grid enabled, busy indicator hidden), the
// connection message is shown once, and with the fault gone the same page loads its rows.
#include "BaglantiMesaji.h"
#include "DemoFaultParser.h"
#include "DeneyOrtami.h"
#include "MesajKaydedici.h"
#include "SekmeSayfasi.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"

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
    void initTestCase() { QVERIFY2(Baslat(), qPrintable(Sunucu().errorString())); }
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
        // Faults written as the server's --fault items; "@" stands for the page's method.
        const QStringList hatalar = {
            QStringLiteral("GetPlatformName:error=bakımda"),
            QStringLiteral("@:error=Sunucu bakımda <b>şimdi</b>"),
            QStringLiteral("@:malformed"),
            QStringLiteral("@:drop"),
            QStringLiteral("@:nolength,drop"),
            QStringLiteral("@:reply=<html><body>Proxy hatası</body></html>"),
            QStringLiteral("@:reply={\"result\":[1]}"),
            QStringLiteral("@:reply={\"result\":[]}"),
            QStringLiteral("@:reply={\"result\":[{\"table\":[]},2]}"),
            QStringLiteral("@:reply={\"result\":[nul]}"),
            QStringLiteral("@:reply={\"result\":[{\"table\":[[\"X\",26,0,0,0,10,0,0,false,false,0,false,false]],"
                           "\"X\":[\"\\u0007<script>\"]}]}"),
            QStringLiteral("@:reply={\"result\":[") + QString::fromLatin1(derin(100000)) + QStringLiteral("]}"),
        };
        for (const SayfaYuku& y : kSayfalar)
            for (const QString& h : hatalar)
                QTest::addRow("%s %s", y.ad, qPrintable(h.left(50))) << int(y.sayfa)
                                                                     << QString(h).replace(u'@', QLatin1String(y.yontem));
    }
    void everyFaultLeavesThePageUsable() {
        QFETCH(int, sayfaNo);
        QFETCH(QString, hata);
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
        QCOMPARE(mesajlar->Metinler(), QStringList{kBaglantiMesaji});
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
