/*
 * Tests the new-stock and campaign list pages: tab captions built from the record count, a reload
 * on each show but not on a window restore, a single load when the page is shown again mid-load,
 * the caption and message after a failed load, the column width rule, a hidden campaign column for
 * type 4 dealers, and opening the basket line editor from the campaign page. Each test gets a
 * fresh window logged in with the default account. The screen width reaches the grid code through
 * a callback that IzgaraKiti reads.
 */
#include "BaglantiMesaji.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "IzgaraKiti.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TTanitimListesiSayfasi.h"
#include "Tstokayarinti.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Deney;

namespace {
// Counts the hide and show events a widget receives from the window system rather than from the
// program (a window minimized and restored).
class KendiligindenOlaySayaci : public QObject {
public:
    int gizleme = 0;
    int gosterim = 0;
    // Returning false lets every event continue on to the page.
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->spontaneous() && olay->type() == QEvent::Hide)
            ++gizleme;
        if (olay->spontaneous() && olay->type() == QEvent::Show)
            ++gosterim;
        return false;
    }
};
} // namespace

// The new-stock and campaign pages.
class TanitimListesiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;
    // The screen width IzgaraKiti sees through the callback set in init. screenWidthRule changes
    // it and then puts back 1280.
    int ekran = 1280;

    TTanitimListesiSayfasi* sayfa(Sayfa s) const { return qobject_cast<TTanitimListesiSayfasi*>(ana->Sayfasi(s)); }

    void goster(Sayfa s) {
        ana->SayfaGoster(s);
        // Loads run asynchronously. The assertions only proceed once Yukleniyor has cleared, or
        // after 15 s.
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa(s)->Yukleniyor(), 15000);
    }

private slots:
    void initTestCase() { QVERIFY2(Baslat(), qPrintable(Sunucu().errorString())); }
    void init() {
        // The callback reads ekran on each call, so a later change to it takes effect without
        // setting the callback again. cleanup sets an empty function.
        IzgaraKiti::EkranGenisligiKaynagiAyarla([this] { return ekran; });
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = GirisliPencere();
        QVERIFY(sayfa(Sayfa::syeniler) && sayfa(Sayfa::skampanyali));
    }
    void cleanup() {
        ana.reset();
        mesajlar.reset();
        IzgaraKiti::EkranGenisligiKaynagiAyarla({});
    }

    void captionsAfterLoad_data() {
        QTest::addColumn<int>("sayfaNo");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("son");
        // The caption is the record count followed by son; for example, 12 records give "12=Yeni
        // Stoklar".
        QTest::newRow("yeni") << int(Sayfa::syeniler) << QStringLiteral("YenilerVer2Orvak")
                              << QStringLiteral("=Yeni Stoklar");
        QTest::newRow("kampanyali") << int(Sayfa::skampanyali) << QStringLiteral("KampanyaliVer2Orvak")
                                    << QStringLiteral("=Kampanyalı");
    }
    void captionsAfterLoad() {
        QFETCH(int, sayfaNo);
        QFETCH(QString, yontem);
        QFETCH(QString, son);
        const auto s = static_cast<Sayfa>(sayfaNo);
        goster(s);
        const TClientDataSet& t = *sayfa(s)->Gorunum()->dataSet();
        QVERIFY(t.RecordCount() > 0);
        QCOMPARE(ana->SekmeBasligi(s), QString::number(t.RecordCount()) + son);
        const QJsonArray p = Sunucu().lastParameters(yontem);
        QCOMPARE(p.at(0).toInt(), demohesap::kBayi.carino);
        // Only the campaign request carries the customer type, as its second parameter.
        if (s == Sayfa::skampanyali)
            QCOMPARE(p.at(1).toInt(), demohesap::kBayi.musteriTipi);
        // Every show reloads.
        ana->SayfaGoster(Sayfa::sstoklistesi);
        goster(s);
        // One call for the first show and one for the show after switching away.
        QCOMPARE(Sunucu().callCount(yontem), 2);
    }

    void emptyListGivesZero() {
        // Moves every Y 1 stock to Y 2 so the list loads empty. The data is restored before the
        // assertion, so a failure does not leave the list empty.
        Sunucu().query(QStringLiteral("UPDATE stok SET Y=2 WHERE Y=1"));
        goster(Sayfa::syeniler);
        Sunucu().query(QStringLiteral("UPDATE stok SET Y=1 WHERE Y=2"));
        QCOMPARE(ana->SekmeBasligi(Sayfa::syeniler), QStringLiteral("0=Yeni Stoklar"));
    }

    void aSecondShowDuringALoadStartsNothing() {
        // The 600 ms delay keeps the first load running while the page is hidden and shown again.
        DemoFault yavas;
        yavas.delayMs = 600;
        Sunucu().setFault(QStringLiteral("YenilerVer2Orvak"), yavas);
        ana->SayfaGoster(Sayfa::syeniler);
        QVERIFY(sayfa(Sayfa::syeniler)->Yukleniyor());
        // The grid stays disabled while a load runs and is enabled again when it ends.
        QVERIFY(!sayfa(Sayfa::syeniler)->Gorunum()->isEnabled());
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(Sayfa::syeniler);
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa(Sayfa::syeniler)->Yukleniyor(), 15000);
        QCOMPARE(Sunucu().callCount(QStringLiteral("YenilerVer2Orvak")), 1);
        QVERIFY(sayfa(Sayfa::syeniler)->Gorunum()->isEnabled());
    }

    // A window coming back from the task bar is no new showing of the page: no load starts and the
    // server hears nothing.
    void restoringTheWindowDoesNotReload_data() {
        QTest::addColumn<int>("sayfaNo");
        QTest::addColumn<QString>("yontem");
        QTest::newRow("yeni") << int(Sayfa::syeniler) << QStringLiteral("YenilerVer2Orvak");
        QTest::newRow("kampanyali") << int(Sayfa::skampanyali) << QStringLiteral("KampanyaliVer2Orvak");
    }
    void restoringTheWindowDoesNotReload() {
        QFETCH(int, sayfaNo);
        QFETCH(QString, yontem);
        const auto s = static_cast<Sayfa>(sayfaNo);
        goster(s);
        QCOMPARE(Sunucu().callCount(yontem), 1);
        // Installed only after the first load, so only the minimize and restore are counted.
        KendiligindenOlaySayaci sayac;
        sayfa(s)->installEventFilter(&sayac);

        ana->showMinimized();
        QTRY_VERIFY(ana->isMinimized());
        QTRY_VERIFY(sayac.gizleme > 0);
        ana->showNormal();
        // The restore must reach the page as a show from the window system, or this test proves
        // nothing.
        QTRY_VERIFY(sayac.gosterim > 0);
        QVERIFY(!ana->isMinimized());
        QCOMPARE(ana->AktifSayfa(), s);
        // A load would have started at once, and its request would reach the server shortly.
        QVERIFY(!sayfa(s)->Yukleniyor());
        QTest::qWait(300);
        QCOMPARE(Sunucu().callCount(yontem), 1);
    }

    // The server error must produce exactly the connection message, leave the caption without a
    // count, and enable the grid again.
    void failedLoadKeepsCaption() {
        DemoFault f;
        f.errorMessage = QStringLiteral("kapalı");
        Sunucu().setFault(QStringLiteral("KampanyaliVer2Orvak"), f);
        goster(Sayfa::skampanyali);
        QCOMPARE(mesajlar->Metinler(), QStringList{kBaglantiMesaji});
        QCOMPARE(ana->SekmeBasligi(Sayfa::skampanyali), QStringLiteral("Kampanyalı Stoklar"));
        QVERIFY(sayfa(Sayfa::skampanyali)->Gorunum()->isEnabled());
    }

    // The rows sit on either side of the limit: 1152 and below use best fit, and 1153 switches to
    // weighted widths.
    void screenWidthRule_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("agirlikli");
        QTest::newRow("1152 en iyi sigdirma") << 1152 << false;
        QTest::newRow("1153 agirlikli") << 1153 << true;
    }
    void screenWidthRule() {
        QFETCH(int, genislik);
        QFETCH(bool, agirlikli);
        ekran = genislik;
        goster(Sayfa::syeniler);
        TGridView* g = sayfa(Sayfa::syeniler)->Gorunum();
        sayfa(Sayfa::syeniler)->SutunAyarla();
        int toplam = 0;
        for (TGridColumn* c : g->visibleColumns())
            toplam += c->weight();
        // One unit is the grid width minus 30, divided by the total weight of the visible columns
        // and truncated. For example, a width of 1030 and a weight of 20 give 50, so a column of
        // weight 3 gets 150.
        const int birim = static_cast<int>((g->width() - 30) / static_cast<double>(toplam));
        TGridColumn* adi = g->column(QStringLiteral("cxGridDBColumn4"));
        if (agirlikli)
            QCOMPARE(adi->width(), 3 * birim);
        else
            QCOMPARE(adi->width(), g->bestFitWidth(adi));
        // Puts back the width the other tests expect.
        ekran = 1280;
    }

    void dealerType4HidesCampaignColumns() {
        ana.reset();
        ana = GirisliPencere(demohesap::kBayi4);
        // For this account the column must be neither visible nor offered for the user to show.
        TGridColumn* k = sayfa(Sayfa::syeniler)->Gorunum()->column(QStringLiteral("cxGridDBTableView5KAMPFIYAT"));
        QVERIFY(!k->isVisible() && !k->isOffered());
    }

    void campaignLineInTheBasketIsEdited() {
        goster(Sayfa::skampanyali);
        TClientDataSet& t = Tablo(ana.get(), QStringLiteral("kampstok"));
        t.First();
        const int stokno = t.FieldByName(QStringLiteral("STOK_STOKNO")).AsInteger();
        Sunucu().query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {demohesap::kBayi.carino});
        {
            TServerMethods1Client vekil(ana->bagc());
            // Adds a line of 4 for the first campaign stock before the double-click, so the dialog
            // finds it already in the basket.
            QCOMPARE(vekil.SepetEkle2(ana->sbilgi().Kopya(), demohesap::kBayi.carino, stokno,
                                      t.FieldByName(QStringLiteral("BARKOD")).AsString(),
                                      t.FieldByName(QStringLiteral("ADI")).AsString(), 4, 20,
                                      t.FieldByName(QStringLiteral("FIYAT")).AsFloat(), 0, demohesap::kBayi.sirano, 1,
                                      0, 0, 0),
                     1);
            ana->bagc().Close();
        }
        QVERIFY(sayfa(Sayfa::skampanyali)->Gorunum()->setFocusedRecord(t.RecNo()));
        bool acildi = false;
        QString baslik;
        // Fires once after 200 ms, inside the dialog's modal loop. It closes the dialog with
        // ParcaliTus2, so nothing is sent.
        QTimer::singleShot(200, [&] {
            if (auto* d = qobject_cast<Tstokayarinti*>(QApplication::activeModalWidget())) {
                acildi = true;
                baslik = d->Label2->text();
                d->ParcaliTus2->click();
            }
        });
        sayfa(Sayfa::skampanyali)->DblClick();
        QVERIFY(acildi);
        // The edit dialog of the basket line, not a new campaign line.
        QCOMPARE(baslik, QStringLiteral("Fiyat:"));
        // Empties the basket again so later tests start without this line.
        Sunucu().query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {demohesap::kBayi.carino});
    }
};

QTEST_MAIN(TanitimListesiTest)
#include "tst_tanitimlistesi.moc"
