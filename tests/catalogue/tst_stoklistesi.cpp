/*
 * Drives the stock list page of a signed-in main window against the shared demo server. Each test
 * gets a new message recorder and window, types into the search box and waits for the search to
 * end. It then checks the server's recorded calls and parameters, the stock table, the tab
 * caption, the grid's columns and the messages shown. Faults set on the server stand for failing,
 * malformed or slow searches.
 */
#include "BaglantiMesaji.h"
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TStokListesiSayfasi.h"
#include "TabloYardimcilari.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Deney;

// The stock list page against the in-process demo server.
class StokListesiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    // The recorder is created before the window and destroyed after it, so messages raised while
    // the window is torn down are still recorded.
    std::unique_ptr<MesajKaydedici> mesajlar;

    TStokListesiSayfasi* sayfa() const { return qobject_cast<TStokListesiSayfasi*>(ana->Sayfasi(Sayfa::sstoklistesi)); }
    QString baslik() const { return ana->SekmeBasligi(Sayfa::sstoklistesi); }
    // The stock table is looked up on the window by its object name.
    TClientDataSet& stok() const { return Tablo(ana.get(), QStringLiteral("stok")); }

    // Return in the search box starts the search. The wait allows up to 15 s for the page to leave
    // its searching state.
    void ara(const QString& metin) {
        ana->araedit()->setText(metin);
        QTest::keyClick(ana->araedit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa()->Araniyor(), 15000);
    }

private slots:
    // If the server does not start, the whole run fails with the server's error text.
    void initTestCase() { QVERIFY2(Baslat(), qPrintable(Sunucu().errorString())); }
    void init() {
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = GirisliPencere();
        QVERIFY(sayfa());
    }
    void cleanup() {
        ana.reset();
        mesajlar.reset();
    }

    void shortTextIsRefused_data() {
        QTest::addColumn<QString>("metin");
        QTest::newRow("iki harf") << QStringLiteral("AB");
        // Surrounding spaces are trimmed first, so this leaves two letters and is refused too.
        QTest::newRow("iki harf bosluklu") << QStringLiteral("   AB  ");
        QTest::newRow("bos") << QString();
    }
    void shortTextIsRefused() {
        QFETCH(QString, metin);
        ara(metin);
        // Exactly one warning is shown, and the server is never asked.
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Lütfen en az 3 harf giriniz !")});
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtWarning);
        QCOMPARE(Sunucu().callCount(QStringLiteral("StokAraGetirOrvak")), 0);
        QVERIFY(ana->araedit()->isEnabled());
        QCOMPARE(baslik(), QStringLiteral("Stok Listesi"));
    }

    void threeLettersSearchAndFillTheGrid() {
        // Condition "1" matches every row, so this is the lowest-numbered stock.
        const QVariantMap s = Stok(QStringLiteral("1"));
        const QString barkod = s.value(QStringLiteral("BARKOD")).toString();
        // Another page is shown first, so the test can check that the search brings the stock list
        // to the front.
        ana->SayfaGoster(Sayfa::syeniler);
        ara(QStringLiteral("  ") + barkod + QStringLiteral(" "));
        QVERIFY(mesajlar->Metinler().filter(QStringLiteral("Bağlantı")).isEmpty());
        // The search brings the page to the front and sends the trimmed text.
        QCOMPARE(ana->AktifSayfa(), Sayfa::sstoklistesi);
        const QJsonArray p = Sunucu().lastParameters(QStringLiteral("StokAraGetirOrvak"));
        QCOMPARE(p.at(0).toString(), barkod);
        QVERIFY(p.at(1).isObject());
        QVERIFY(stok().RecordCount() >= 1);
        // The caption takes the form "<count>=Stok Listesi", for example "3=Stok Listesi" for
        // three rows.
        QCOMPARE(baslik(), QString::number(stok().RecordCount()) + QStringLiteral("=Stok Listesi"));
        QCOMPARE(sayfa()->cxGrid1DBTableView1()->visibleRecordCount(), stok().RecordCount());
        // Money fields carry the display format.
        QCOMPARE(stok().FieldByName(QStringLiteral("NETFIYAT")).DisplayFormat(), QString::fromLatin1(kParaBicimi));
        QVERIFY(ana->araedit()->isEnabled());
        // After a search the whole box text is selected, so typing replaces it.
        QCOMPARE(ana->araedit()->selectedText(), ana->araedit()->text());
        // Three plain letters are enough to start a search.
        ara(QStringLiteral("FRE"));
        // The count covers both searches in this test: the barcode and "FRE".
        QCOMPARE(Sunucu().callCount(QStringLiteral("StokAraGetirOrvak")), 2);
    }

    void turkishLettersAreFolded() {
        ana->araedit()->setFocus();
        // QTest's key helpers take ASCII only: send the typed text the way a keyboard would.
        for (const QChar c : QStringLiteral("şıİğÜç")) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ana->araedit(), &bas);
            QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ana->araedit(), &birak);
        }
        // Each letter is folded and uppercased: ş→S, ı→I, İ→I, ğ→G, Ü→U, ç→C.
        QCOMPARE(ana->araedit()->text(), QStringLiteral("SIIGUC"));
    }

    void noRowsGiveZeroCaption() {
        // A search that matches nothing still counts as a success: the caption shows "0=" and no
        // message appears.
        ara(QStringLiteral("QQQXZZYYWW"));
        QCOMPARE(stok().RecordCount(), 0);
        QCOMPARE(baslik(), QStringLiteral("0=Stok Listesi"));
        QVERIFY(mesajlar->Metinler().isEmpty());
    }

    void failedSearchEmptiesTheList_data() {
        QTest::addColumn<QString>("hata");
        QTest::newRow("sunucu hatasi") << QStringLiteral("error");
        QTest::newRow("bozuk yanit") << QStringLiteral("malformed");
    }
    void failedSearchEmptiesTheList() {
        QFETCH(QString, hata);
        ara(Stok(QStringLiteral("1")).value(QStringLiteral("BARKOD")).toString());
        QVERIFY(stok().RecordCount() > 0);
        DemoFault f;
        // One row sets a server error message; the other makes the reply malformed JSON.
        if (hata == QStringLiteral("error"))
            f.errorMessage = QStringLiteral("arama kapalı");
        else
            f.malformedJson = true;
        Sunucu().setFault(QStringLiteral("StokAraGetirOrvak"), f);
        ara(QStringLiteral("FREN"));
        // Either failure shows a single connection message of error type. The earlier rows are
        // emptied and the plain caption comes back, unlike the "0=" of an empty success.
        QCOMPARE(mesajlar->Metinler(), QStringList{kBaglantiMesaji});
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
        QCOMPARE(stok().RecordCount(), 0);
        QCOMPARE(baslik(), QStringLiteral("Stok Listesi"));
        QVERIFY(ana->araedit()->isEnabled());
    }

    void widthRuleAtTheBoundary() {
        TGridView* g = sayfa()->cxGrid1DBTableView1();
        ara(Stok(QStringLiteral("KAMPFIYAT>0")).value(QStringLiteral("BARKOD")).toString());
        const auto gorunur = [g](const char* ad) { return g->column(QString::fromLatin1(ad))->isVisible(); };
        const auto genislik = [this](int w) {
            ana->resize(w, 720);
            QCoreApplication::processEvents();
            sayfa()->StokSutunAyarla();
        };
        // At 1152 the narrow layout applies: the combined price column shows, the four separate
        // price columns hide, rows are 100 high, and OEM and price info get fixed widths of 80 and
        // 150.
        genislik(1152);
        QVERIFY(gorunur("cxGrid1DBTableView1FiyatBilgisi"));
        for (const char* ad : {"cxGrid1DBTableView1KDVDAHIL", "cxGrid1DBTableView1NETFIYAT",
                               "cxGrid1DBTableView1KAMPFIYAT", "cxGrid1DBTableView1LISTEFIYAT1"})
            QVERIFY2(!gorunur(ad), ad);
        QCOMPARE(g->rowHeight(), 100);
        QCOMPARE(g->column(QStringLiteral("cxGrid1DBTableView1OEM1"))->width(), 80);
        QCOMPARE(g->column(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"))->width(), 150);

        genislik(1153);
        QVERIFY(!gorunur("cxGrid1DBTableView1FiyatBilgisi"));
        for (const char* ad : {"cxGrid1DBTableView1KDVDAHIL", "cxGrid1DBTableView1NETFIYAT",
                               "cxGrid1DBTableView1KAMPFIYAT", "cxGrid1DBTableView1LISTEFIYAT1"})
            QVERIFY2(gorunur(ad), ad);
        // Worked example: with a grid width of 1130 and visible weights summing to 20, the unit is
        // trunc(1100 ÷ 20) = 55, so ADI is 220 and KDVDAHIL 165.
        QCOMPARE(g->rowHeight(), 50);
        // Weighted widths: weight × trunc((grid width − 30) ÷ sum of visible weights).
        int toplam = 0;
        for (TGridColumn* c : g->visibleColumns())
            toplam += c->weight();
        const int birim = static_cast<int>((g->width() - 30) / static_cast<double>(toplam));
        QCOMPARE(g->column(QStringLiteral("cxGrid1DBTableView1ADI"))->width(), 4 * birim);
        QCOMPARE(g->column(QStringLiteral("cxGrid1DBTableView1KDVDAHIL"))->width(), 3 * birim);

        // Going back to 1152 restores the narrow layout, so the layout is recomputed in both
        // directions.
        genislik(1152);
        QVERIFY(gorunur("cxGrid1DBTableView1FiyatBilgisi"));
        QVERIFY(!gorunur("cxGrid1DBTableView1KDVDAHIL"));
    }

    void designedColumnsAndMenu() {
        TGridView* g = sayfa()->cxGrid1DBTableView1();
        // There are 34 designed columns, hidden ones included. The default sort is DURUM,
        // descending.
        QCOMPARE(g->gridColumnCount(), 34);
        QCOMPARE(g->columnAt(0)->name(), QStringLiteral("cxGrid1DBTableView1DURUM"));
        QCOMPARE(g->sortedColumn()->name(), QStringLiteral("cxGrid1DBTableView1DURUM"));
        QCOMPARE(g->sortOrder(), Qt::DescendingOrder);
        TGridColumn* stokno = g->column(QStringLiteral("cxGrid1DBTableView1STOK_STOKNO"));
        QVERIFY(!stokno->isVisible() && !stokno->isOffered());
        QCOMPARE(g->column(QStringLiteral("cxGrid1DBTableView1ADI"))->weight(), 4);
        QCOMPARE(g->column(QStringLiteral("cxGrid1DBTableView1URETICIKODU"))->caption(), QStringLiteral("OEM No"));
        QStringList menu;
        // Separators are listed as "-", so the comparison also checks where they sit.
        for (QAction* a : sayfa()->popstok()->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(menu, (QStringList{QStringLiteral("Sepete Ekle"), QStringLiteral("-"),
                                    QStringLiteral("Sipariş Bakiyeleriniz"), QStringLiteral("-"),
                                    QStringLiteral("Siparişleri Göster")}));
    }

    void staffSeeStockColumns() {
        // The bayi window is destroyed before the staff window is created.
        ana.reset();
        ana = GirisliPencere(demohesap::kPersonel);
        TGridColumn* kalan = sayfa()->cxGrid1DBTableView1()->column(QStringLiteral("cxGrid1DBTableView1KALAN"));
        QVERIFY(kalan->isVisible() && kalan->isOffered());
    }

    void clearDuringSearchDoesNothing() {
        DemoFault yavas;
        // A 700 ms delay keeps the search running long enough to see the busy state and press
        // Temizle during it.
        yavas.delayMs = 700;
        Sunucu().setFault(QStringLiteral("StokAraGetirOrvak"), yavas);
        const QString barkod = Stok(QStringLiteral("1")).value(QStringLiteral("BARKOD")).toString();
        ana->araedit()->setText(barkod);
        QTest::keyClick(ana->araedit(), Qt::Key_Return);
        QVERIFY(sayfa()->Araniyor());
        QVERIFY(!ana->araedit()->isEnabled());
        // Temizle while a search runs leaves the box text as it is.
        ana->SpeedButton1()->click();
        QCOMPARE(ana->araedit()->text(), barkod);
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa()->Araniyor(), 15000);
        QVERIFY(stok().RecordCount() > 0);
        QVERIFY(baslik().endsWith(QStringLiteral("=Stok Listesi")));
        // Once idle, "Temizle" empties list, caption and box.
        ana->SpeedButton1()->click();
        QCOMPARE(stok().RecordCount(), 0);
        QCOMPARE(baslik(), QStringLiteral("Stok Listesi"));
        QVERIFY(ana->araedit()->text().isEmpty());
    }

    void departmentIsAppended() {
        ana->comdepartman()->addItems({QStringLiteral("Tüm Departmanlar"), QStringLiteral("FREN")});
        // With the second department selected, its text is sent after the search text, separated
        // by a space.
        ana->comdepartman()->setCurrentIndex(1);
        ara(QStringLiteral("BALATA"));
        QCOMPARE(Sunucu().lastParameters(QStringLiteral("StokAraGetirOrvak")).at(0).toString(),
                 QStringLiteral("BALATA FREN"));
    }

    void showOrdersOfFocusedStock() {
        // The orders window belongs to another subsystem: a recorder stands in for it.
        QObject kayitci;
        int sonSiparisStokno = -1;
        AnaPencereArayuzu* cagiran = nullptr;
        IslemKur(CaprazIslem::TumSiparisleriGoster, &kayitci, [&](AnaPencereArayuzu& a, int stokno) {
            cagiran = &a;
            sonSiparisStokno = stokno;
        });
        const QVariantMap s = Stok(QStringLiteral("1"));
        ara(s.value(QStringLiteral("BARKOD")).toString());
        // Locate moves the table to the stock, and its record number becomes the grid's focused
        // record, which S3Click then reports.
        QVERIFY(stok().Locate(QStringLiteral("STOK_STOKNO"), s.value(QStringLiteral("STOK_STOKNO"))));
        QVERIFY(sayfa()->cxGrid1DBTableView1()->setFocusedRecord(stok().RecNo()));
        sayfa()->S3Click();
        QCOMPARE(sonSiparisStokno, s.value(QStringLiteral("STOK_STOKNO")).toInt());
        QCOMPARE(cagiran, static_cast<AnaPencereArayuzu*>(ana.get()));
    }

    // The window goes with the search box focused and typed into: the box's focus and hide events
    // during the teardown must not reach the window's interface once it is gone (a pure virtual call,
    // caught in the sanitizer build).
    void windowGoesWithTheSearchBoxFocused() {
        ana->activateWindow();
        ana->araedit()->setFocus();
        QTest::keyClicks(ana->araedit(), QStringLiteral("fr"));
        QCOMPARE(ana->araedit()->text(), QStringLiteral("FR"));
        // The window is destroyed while the box still has focus and text. No message may appear
        // during that teardown.
        ana.reset();
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }
};

// Full application main, because these tests show real windows.
QTEST_MAIN(StokListesiTest)
#include "tst_stoklistesi.moc"
