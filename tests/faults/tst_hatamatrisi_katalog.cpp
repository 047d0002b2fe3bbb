// The fault matrix of the catalogue pages: the stock search, the new-stock and the campaign lists,
// each against every fault the demo server can inject into its load. Each row: the load ends
// within the protocol's limits, the page is usable again (grid enabled, busy indicator hidden), the
// connection message is shown once (none for a well-formed table), and with the fault gone the
// same page loads its rows.
#include "BaglantiMesaji.h"
#include "DeneyOrtami.h"
#include "HataMatrisi.h"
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

int sayfaIndeksi(Sayfa s) {
    for (int i = 0; i < int(std::size(kSayfalar)); ++i)
        if (kSayfalar[i].sayfa == s)
            return i;
    return 0;
}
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
        HataMatrisi::SessizligiKisalt();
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
        QTest::addColumn<HataMatrisi::Hata>("hata");
        QTest::addColumn<bool>("mesaj");
        for (const SayfaYuku& y : kSayfalar)
            for (const HataMatrisi::Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Tablo)) {
                // A packet page takes whatever table comes (no columns, or cells of a missing column left
                // empty); the stock list's prescribed columns refuse a table without them.
                const bool mesaj = !h.tablo || y.sayfa == Sayfa::sstoklistesi;
                QTest::addRow("%s: %s", y.ad, qPrintable(h.ad)) << int(y.sayfa) << h << mesaj;
            }
    }
    void everyFaultLeavesThePageUsable() {
        QFETCH(int, sayfaNo);
        QFETCH(HataMatrisi::Hata, hata);
        QFETCH(bool, mesaj);
        const Sayfa s = static_cast<Sayfa>(sayfaNo);
        QString sorun;
        QVERIFY2(HataMatrisi::Uygula(hata, QLatin1String(kSayfalar[sayfaIndeksi(s)].yontem), *ana, &sorun),
                 qPrintable(sorun));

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
        HataMatrisi::Temizle(*ana);
        mesajlar = std::make_unique<MesajKaydedici>();
        yukle(s);
        QVERIFY(mesajlar->Metinler().isEmpty());
        QVERIFY(satirlar(s) > 0);
    }
};

QTEST_MAIN(HataMatrisiKatalogTest)
#include "tst_hatamatrisi_katalog.moc"
