// The "Cari Ekstre" page through its real widgets against the in-process demo server: the load, the
// running balance (also after a failed load), the movement kinds and opening a row.
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "EHata.h"
#include "EkstreKurallari.h"
#include "MesajKaydedici.h"
#include "TCariEkstreSayfasi.h"
#include "TClientDataSet.h"
#include "TGridColumn.h"
#include "TGridHeader.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"

#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// One fault of the demo server, set field by field.
template <typename F> DemoFault ariza(F ayarla) {
    // Starts from a default-constructed DemoFault, so only the fields the lambda sets differ from
    // the defaults.
    DemoFault f;
    ayarla(f);
    return f;
}

using Tutar = std::optional<double>; // empty: a null cell

// A statement table as the server sends it, with BAKIYE and D deliberately wrong.
TTableData ekstre(const QList<std::pair<Tutar, Tutar>>& satirlar, bool bakiyeVar = true, bool dVar = true) {
    // Every row is named "Tahsilat", and IDNO counts up from 1. BAKIYE holds 999 and D holds "X"
    // as wrong placeholders that the computation must overwrite. The flags leave out the BAKIYE or
    // D column to exercise the missing-field error.
    TTableData d;
    d.AddField("TURADI", TFieldType::String, 50);
    d.AddField("BORC", TFieldType::Float);
    d.AddField("ALACAK", TFieldType::Float);
    if (bakiyeVar)
        d.AddField("BAKIYE", TFieldType::Float);
    if (dVar)
        d.AddField("D", TFieldType::String, 1);
    d.AddField("IDNO", TFieldType::Integer);
    int idno = 1;
    for (const auto& [borc, alacak] : satirlar) {
        // An empty Tutar becomes a null QVariant, the null cell that the balance must treat as 0.
        QVariantList r{QStringLiteral("Tahsilat"), borc ? QVariant(*borc) : QVariant(),
                       alacak ? QVariant(*alacak) : QVariant()};
        if (bakiyeVar)
            r << 999.0;
        if (dVar)
            r << QStringLiteral("X");
        r << idno++;
        d.AppendRecord(r);
    }
    return d;
}

// Reads BAKIYE of every row by index, in table order, without moving the cursor.
QList<double> bakiyeler(TClientDataSet& t) {
    QList<double> l;
    const int i = t.FieldIndex("BAKIYE");
    for (int r = 0; r < t.RecordCount(); ++r)
        l << t.Data().AsFloat(r, i);
    return l;
}

// Reads the D column of every row, in table order, in the same way.
QStringList taraflar(TClientDataSet& t) {
    QStringList l;
    const int i = t.FieldIndex("D");
    for (int r = 0; r < t.RecordCount(); ++r)
        l << t.Data().AsString(r, i);
    return l;
}

} // namespace

using BorcAlacak = QList<std::pair<Tutar, Tutar>>;
// Registering the metatype lets the list serve as a QTest data column.
Q_DECLARE_METATYPE(BorcAlacak)

class CariEkstreTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    // A fresh logged-in window is made for each test in init and destroyed in cleanup, so no test
    // sees another's page state.
    std::unique_ptr<TForm1> ana;
    TCariEkstreSayfasi* sayfa = nullptr;
    // Created first in init and reset last in cleanup, so it outlives the window it records
    // messages from.
    std::unique_ptr<MesajKaydedici> mesajlar;

    // Shows the page and waits up to 20 s for the load to end. Success and failure alike end the
    // loading state.
    void goster() {
        ana->SayfaGoster(Sayfa::sccariekstre);
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa->Yukleniyor(), 20000);
    }
    // Returns the first row whose TURADI satisfies the predicate, or -1 when none does (for
    // example, an empty statement).
    int satirBul(const std::function<bool(const QString& tur)>& uyar) {
        TClientDataSet& t = sayfa->EKSTRE();
        const int i = t.FieldIndex("TURADI");
        for (int r = 0; r < t.RecordCount(); ++r)
            if (uyar(t.Data().AsString(r, i)))
                return r;
        return -1;
    }

private slots:
    void initTestCase() {
        // The Turkish locale makes amounts use a decimal comma, which is why the footers below are
        // compared with "0,00" and the locale's own formatting.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // A failed start of the demo server aborts the whole run and shows the server's error
        // text.
        QVERIFY2(Deney::Baslat(), qPrintable(sunucu.errorString()));
        TUygulama::BaglantiMesajiniBagla();
    }
    void init() {
        mesajlar = std::make_unique<MesajKaydedici>();
        // A window logged in as the dealer demo account at a 1366×768 size.
        ana = Deney::GirisliPencere(demohesap::kBayi, 1366, 768);
        sayfa = qobject_cast<TCariEkstreSayfasi*>(ana->Sayfasi(Sayfa::sccariekstre));
        QVERIFY(sayfa);
    }
    void cleanup() {
        ana.reset();
        sayfa = nullptr;
        mesajlar.reset();
    }

    // ---- the running balance ----

    void bakiyeHesabi_data() {
        QTest::addColumn<BorcAlacak>("satirlar");
        QTest::addColumn<QList<double>>("bakiye");
        QTest::addColumn<QStringList>("taraf");
        // The balance is the running sum of debit minus credit: 100, 100+40=140, 140−150=−10,
        // −10+10=0. D is "B" above zero, "A" below zero and a space at zero.
        QTest::newRow("crossing zero") << BorcAlacak{{100.0, 0.0}, {40.0, 0.0}, {0.0, 150.0}, {10.0, 0.0}}
                                       << QList<double>{100, 140, -10, 0} << QStringList{"B", "B", "A", " "};
        // Both sides of one row count together: 50−80=−30, then −30+30=0.
        QTest::newRow("debit and credit in one row")
            << BorcAlacak{{50.0, 80.0}, {30.0, 0.0}} << QList<double>{-30, 0} << QStringList{"A", " "};
        // 0.1 + 0.2 - 0.3 is not 0 in doubles: the cents settle it.
        QTest::newRow("settled in cents") << BorcAlacak{{0.1, 0.0}, {0.2, 0.0}, {0.0, 0.3}}
                                          << QList<double>{0.1, 0.3, 0} << QStringList{"B", "B", " "};
        // A null side counts as 0: 0−25.5=−25.5; a row with both sides null keeps −25.5; then 30−0
        // gives 4.5.
        QTest::newRow("empty amounts count as 0") << BorcAlacak{{Tutar(), 25.5}, {Tutar(), Tutar()}, {30.0, Tutar()}}
                                                  << QList<double>{-25.5, -25.5, 4.5} << QStringList{"A", "A", "B"};
        // With no rows there are no balances, and the record number ends at −1.
        QTest::newRow("empty statement") << BorcAlacak{} << QList<double>{} << QStringList{};
    }
    void bakiyeHesabi() {
        QFETCH(BorcAlacak, satirlar);
        QFETCH(QList<double>, bakiye);
        QFETCH(QStringList, taraf);
        TClientDataSet t;
        t.SetData(ekstre(satirlar));
        // Putting the cursor on the last row first shows that the computation leaves it on the
        // first row afterwards.
        if (t.RecordCount() > 0)
            t.SetRecNo(t.RecordCount() - 1);
        EkstreBakiyeHesapla(t);
        QCOMPARE(bakiyeler(t), bakiye);
        QCOMPARE(taraflar(t), taraf);
        QCOMPARE(t.RecNo(), t.RecordCount() > 0 ? 0 : -1);
        // The table's controls must be enabled again after the computation.
        QVERIFY(!t.ControlsDisabled());
    }

    void bakiyeAlanlariEksik_data() {
        QTest::addColumn<bool>("bakiyeVar");
        QTest::addColumn<bool>("dVar");
        QTest::addColumn<QString>("alan");
        QTest::newRow("no BAKIYE") << false << true << "BAKIYE";
        QTest::newRow("no D") << true << false << "D";
    }
    void bakiyeAlanlariEksik() {
        QFETCH(bool, bakiyeVar);
        QFETCH(bool, dVar);
        QFETCH(QString, alan);
        // Straight on the table: a clear error, the table as it came.
        TClientDataSet t;
        // A one-row table with either BAKIYE or D missing.
        t.SetData(ekstre({{10.0, 0.0}}, bakiyeVar, dVar));
        try {
            EkstreBakiyeHesapla(t);
            QFAIL("no error");
        } catch (const EHata& e) {
            // The error text names the missing field in double quotes, for example "BAKIYE".
            QVERIFY2(e.text().contains(QStringLiteral("\"%1\"").arg(alan)), qPrintable(e.text()));
        }
        // Even after the error, the controls must not stay disabled.
        QVERIFY(!t.ControlsDisabled());
        // On the page: the rows still show, with the reason as the only message besides the load's.
        sayfa->EKSTRE().SetData(ekstre({{10.0, 0.0}, {0.0, 4.0}}, bakiyeVar, dVar));
        sunucu.setFault(QStringLiteral("CariEkstreVer"),
                        ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("meşgul"); }));
        goster();
        // The first message is the missing-field error (an error type). The second is the
        // connection message of the failed load.
        QTRY_COMPARE(mesajlar->Kayitlar().size(), 2);
        QVERIFY(mesajlar->Kayitlar().at(0).metin.contains(alan));
        QCOMPARE(mesajlar->Kayitlar().at(0).tip, TMsgDlgType::mtError);
        QCOMPARE(mesajlar->Kayitlar().at(1).metin, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        // Both preloaded rows stay visible, and the grid is enabled again.
        QCOMPARE(sayfa->cxGrid5()->visibleRecordCount(), 2);
        QVERIFY(sayfa->cxGrid5()->isEnabled());
    }

    void hareketTuru_data() {
        QTest::addColumn<QString>("turadi");
        QTest::addColumn<int>("tur");
        QTest::newRow("Tahsilat") << "Tahsilat" << 1;
        QTest::newRow("Tediye") << "Tediye" << 1;
        // By these rows, collections match only the exact "Tahsilat" and "Tediye", case included;
        // anything longer or in another case is kind 0.
        QTest::newRow("capitals") << "TAHSİLAT" << 0;
        QTest::newRow("lower case") << "tediye" << 0;
        QTest::newRow("longer collection name") << "Tahsilat (Çek)" << 0;
        // Invoice names in their usual case are kind 2. A lower-case name is not.
        QTest::newRow("sales invoice") << "Toptan Satış Faturası" << 2;
        QTest::newRow("return invoice") << "Satış İade Faturası" << 2;
        QTest::newRow("lower-case invoice") << "satış faturası" << 0;
        QTest::newRow("opening balance") << "Devir" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void hareketTuru() {
        QFETCH(QString, turadi);
        QFETCH(int, tur);
        QCOMPARE(HareketTuru(turadi), tur);
    }

    // ---- the page ----

    void ekstreYuklenir() {
        // The page's busy indicator is the object named "gifekstre".
        TMesgulGostergesi* gif = ana->MesgulGostergesi(Sayfa::sccariekstre);
        QVERIFY(gif);
        QCOMPARE(gif->objectName(), QStringLiteral("gifekstre"));
        // A 400 ms server delay keeps the load open long enough to see its state: loading, grid
        // disabled and the indicator running.
        sunucu.setFault(QStringLiteral("CariEkstreVer"), ariza([](DemoFault& f) { f.delayMs = 400; }));
        ana->SayfaGoster(Sayfa::sccariekstre);
        QVERIFY(sayfa->Yukleniyor());
        QVERIFY(!sayfa->cxGrid5()->isEnabled());
        QVERIFY(gif->Calisiyor());
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa->Yukleniyor(), 20000);
        QVERIFY(sayfa->cxGrid5()->isEnabled());
        QVERIFY(!gif->Calisiyor());
        QVERIFY(mesajlar->Kayitlar().isEmpty());

        // An independent query with the same order (TARIH, KAYNAK, IDNO) yields the expected
        // movements row for row.
        const auto hareketler = sunucu.query(
            QStringLiteral("SELECT BORC,ALACAK FROM ekstre_ozet WHERE CARINO=? ORDER BY TARIH,KAYNAK,IDNO"),
            {demohesap::kBayi.carino});
        TClientDataSet& t = sayfa->EKSTRE();
        QCOMPARE(t.RecordCount(), int(hareketler.size()));
        QVERIFY(t.RecordCount() > 5);
        // The running sums are rebuilt here, and each row's balance must be within half a cent
        // (0.005) of them.
        double bakiye = 0, borc = 0, alacak = 0;
        const QList<double> hesaplanan = bakiyeler(t);
        for (int r = 0; r < t.RecordCount(); ++r) {
            borc += hareketler[r].value("BORC").toDouble();
            alacak += hareketler[r].value("ALACAK").toDouble();
            bakiye += hareketler[r].value("BORC").toDouble() - hareketler[r].value("ALACAK").toDouble();
            QVERIFY2(std::abs(hesaplanan[r] - bakiye) < 0.005, qPrintable(QString::number(r)));
        }
        QCOMPARE(t.FieldByName("BORC").DisplayFormat(), QStringLiteral("#,###,##0.00"));
        TGridView* g = sayfa->cxGrid5();
        // A default QLocale picks up the Turkish default from initTestCase, so the footer sums are
        // formatted the way the grid shows them.
        const QLocale tr;
        QCOMPARE(g->footerText("cxGridDBTableView4BORC"), tr.toString(borc, 'f', 2));
        QCOMPARE(g->footerText("cxGridDBTableView4ALACAK"), tr.toString(alacak, 'f', 2));

        // Columns as designed: the two numbers hidden for good, the amounts on the right.
        QStringList basliklar;
        for (TGridColumn* c : g->visibleColumns())
            basliklar << c->headerText();
        QCOMPARE(basliklar,
                 (QStringList{"Tarih", "Tür Adı", "Evrak No", "Borç", "Alacak", "Kur", "Bakiye", "D", "Açıklama"}));
        // CARINO and IDNO must be neither visible nor offered.
        for (const char* gizli : {"cxGridDBTableView4CARINO", "cxGridDBTableView4IDNO"}) {
            QVERIFY(!g->column(gizli)->isVisible());
            QVERIFY(!g->column(gizli)->isOffered());
        }
        QCOMPARE(g->column("cxGridDBTableView4BAKIYE")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(g->column("cxGridDBTableView4D")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(g->rowHeight(), 40);
        QCOMPARE(g->headerHeight(), 40);

        // A click on a header leaves the order of the balance.
        const int sutun = g->indexOf(g->column("cxGridDBTableView4BORC"));
        const QRect baslik(g->horizontalHeader()->sectionViewportPosition(sutun), 0,
                           g->horizontalHeader()->sectionSize(sutun), g->horizontalHeader()->height());
        // Two clicks cover a second press on the same header. recordIndex(r) == r means view row r
        // still shows record r.
        QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, baslik.center());
        QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, baslik.center());
        for (int r = 0; r < t.RecordCount(); ++r)
            QCOMPARE(g->recordIndex(r), r);
    }

    void bosEkstre() {
        // Account 999999 has no movements. The table must still be active with zero rows, the
        // footers must read "0,00", and no message may appear.
        ana->sbilgi().SetCARINO(999999);
        goster();
        QVERIFY(sayfa->EKSTRE().Active());
        QCOMPARE(sayfa->EKSTRE().RecordCount(), 0);
        QCOMPARE(sayfa->cxGrid5()->footerText("cxGridDBTableView4BORC"), QStringLiteral("0,00"));
        QCOMPARE(sayfa->cxGrid5()->footerText("cxGridDBTableView4ALACAK"), QStringLiteral("0,00"));
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    void basarisizYuklemedeBakiyeYineHesaplanir() {
        // Rows the table already holds, with balances that no longer fit them.
        sayfa->EKSTRE().SetData(ekstre({{100.0, 0.0}, {40.0, 0.0}, {0.0, 150.0}}));
        sunucu.setFault(QStringLiteral("CariEkstreVer"), ariza([](DemoFault& f) { f.dropConnection = true; }));
        goster();
        QTRY_COMPARE(mesajlar->Metinler(), QStringList{"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"});
        QCOMPARE(bakiyeler(sayfa->EKSTRE()), (QList<double>{100, 140, -10}));
        QCOMPARE(taraflar(sayfa->EKSTRE()), (QStringList{"B", "B", "A"}));
        QVERIFY(sayfa->cxGrid5()->isEnabled());
        QVERIFY(!ana->MesgulGostergesi(Sayfa::sccariekstre)->Calisiyor());
    }

    // A table that never loaded stays inactive after a server error. Exactly one message appears,
    // and the grid is enabled again.
    void hicYuklenmemisTabloKapaliKalir() {
        sunucu.setFault(QStringLiteral("CariEkstreVer"),
                        ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("hata"); }));
        goster();
        QTRY_COMPARE(mesajlar->Kayitlar().size(), 1);
        QVERIFY(!sayfa->EKSTRE().Active());
        QVERIFY(sayfa->cxGrid5()->isEnabled());
    }

    // ---- opening a row ----

    void hareketIncele_data() {
        QTest::addColumn<int>("beklenen"); // 2 invoice, 1 collection, 0 nothing
        QTest::addColumn<bool>("ciftTik");
        QTest::newRow("invoice, menu") << 2 << false;
        QTest::newRow("invoice, double-click") << 2 << true;
        QTest::newRow("collection, menu") << 1 << false;
        QTest::newRow("collection, double-click") << 1 << true;
        QTest::newRow("opening balance, menu") << 0 << false;
        QTest::newRow("opening balance, double-click") << 0 << true;
    }
    void hareketIncele() {
        QFETCH(int, beklenen);
        QFETCH(bool, ciftTik);
        goster();
        // Looks for the first row of the wanted kind; an opening-balance row (kind 0) must also
        // exist in the demo data.
        const int satir = satirBul([&](const QString& tur) { return HareketTuru(tur) == beklenen; });
        QVERIFY(satir >= 0);
        TGridView* g = sayfa->cxGrid5();
        QVERIFY(g->setFocusedRecord(satir));
        // This row's IDNO must later be the last parameter the server received for the dialog's
        // request.
        const int idno = sayfa->EKSTRE().Data().AsInteger(satir, sayfa->EKSTRE().FieldIndex("IDNO"));
        QString acilan;
        int goruntulenenSatir = -1;
        if (beklenen == 2)
            Deney::ModaldaCalistir<Tayrinti_fatura>([&](Tayrinti_fatura& d) {
                // The guard rejects the dialog on any exit from the lambda, so a failed check
                // cannot leave a modal window blocking the test.
                const auto kapat = qScopeGuard([&] { d.reject(); });
                acilan = d.windowTitle();
                goruntulenenSatir = d.fatura->RecordCount();
                d.KapatClick();
            });
        if (beklenen == 1)
            Deney::ModaldaCalistir<Tayrinti_tahsilat>([&](Tayrinti_tahsilat& d) {
                const auto kapat = qScopeGuard([&] { d.reject(); });
                acilan = d.windowTitle();
                goruntulenenSatir = d.TAH->RecordCount();
                d.KapatClick();
            });
        if (ciftTik) {
            // Clicks and then double-clicks the center of column 2 in the view row that shows the
            // record. viewRowOf maps the record to that row.
            const QRect r = g->visualRect(g->model()->index(g->viewRowOf(satir), 2));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            // Otherwise the action named "H1" in the statement's context menu is triggered.
            sayfa->popekstre()->findChild<QAction*>("H1")->trigger();
        }
        if (beklenen == 0) {
            // Kind 0 opens nothing: after 200 ms there must be no modal window, and no dialog
            // callback may have run.
            QTest::qWait(200);
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(acilan.isEmpty());
        } else {
            QTRY_VERIFY(!acilan.isEmpty());
            // The invoice dialog is titled "Evrak Ayrıntısı" and the collection dialog "Evrak
            // Ayrıntı".
            QCOMPARE(acilan, beklenen == 2 ? QStringLiteral("Evrak Ayrıntısı") : QStringLiteral("Evrak Ayrıntı"));
            QVERIFY(goruntulenenSatir > 0);
            // The dialog got the row's document.
            const auto gelen =
                sunucu.receivedParameters(beklenen == 2 ? QStringLiteral("FaturaGetir") : QStringLiteral("Tahsilat"));
            QVERIFY(!gelen.isEmpty());
            // The last parameter of the last FaturaGetir or Tahsilat call is the focused row's
            // IDNO.
            QCOMPARE(gelen.last().last().toInt(), idno);
        }
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    void odaksizSatirHicbirSeyAcmaz() {
        ana->sbilgi().SetCARINO(999999);
        goster();
        // An empty statement leaves no record focused (−1). H1Click then opens no dialog and sends
        // neither request.
        QCOMPARE(sayfa->cxGrid5()->focusedRecord(), -1);
        sayfa->H1Click();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(sunucu.receivedParameters(QStringLiteral("FaturaGetir")).isEmpty());
        QVERIFY(sunucu.receivedParameters(QStringLiteral("Tahsilat")).isEmpty());
    }
};

int main(int argc, char** argv) {
    // The application object is created before the test object, and qExec then runs every private
    // slot in order.
    TUygulama uygulama(argc, argv);
    CariEkstreTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cariekstre.moc"
