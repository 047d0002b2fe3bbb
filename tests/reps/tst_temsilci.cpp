// The representative tools through the real widgets against the in-process demo server: the
// customer selection with its counts, search and choice, the switch of the main window's customer,
// the server's PDF reports and the report window.
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "GeciciEv.h"
#include "IslemKaydi.h"
#include "Klasorler.h"
#include "MesajKaydedici.h"
#include "SurecBitir.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Traporform.h"
#include "Tseccari.h"
#include "Ttarihsec.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace demohesap;

// Before each test, init creates a new main window logged in as kPersonel. File opens are recorded
// instead of performed, and a request to end the process is counted instead of obeyed.
class TemsilciTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    // Created in init and destroyed in cleanup, before mesajlar.
    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;
    // Every path passed to the file opener, in order; cleared in init.
    QStringList acilanlar;
    // Counts calls to the process-end hook during one test.
    int surecBitti = 0;

    // Opens the selection for `bilgi` over the main connection and runs `adim` in it; answers the
    // selection's result.
    bool secimdeCalistir(TSonucBilgisi& bilgi, std::function<void(Tseccari&)> adim) {
        // The step must be armed before IslemCagir, because that call blocks while the dialog is
        // modal. The step runs inside the dialog's loop and has to close it, by rejecting or by
        // choosing.
        Deney::ModaldaCalistir<Tseccari>(std::move(adim));
        return IslemCagir(CaprazIslem::CariSecimiAc, ana.get(), ana->bagc(), bilgi);
    }

    // Scans CARILER in record order and returns the index of the first row whose CARINO matches,
    // or -1 when none does. That same index is passed to the grid's setFocusedRecord.
    static int satirBul(Tseccari& d, int carino) {
        const TTableData& v = d.CARILER().Data();
        const int a = v.FieldIndex(u"CARINO");
        for (int r = 0; r < d.CARILER().RecordCount(); ++r)
            if (v.AsInteger(r, a) == carino)
                return r;
        return -1;
    }

    // Types the text key by key (QTest::keyClicks takes ASCII only).
    static void yaz(QWidget* w, const QString& metin) {
        // Each character is delivered synchronously as a press and then a release, with
        // Key_unknown and the character as the event text, straight to the widget.
        for (const QChar c : metin) {
            QKeyEvent basti(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent birakti(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &basti);
            QApplication::sendEvent(w, &birakti);
        }
    }

    // The file name is "rapor" plus the number; for example, 6 gives rapor6.pdf in the Documents
    // folder.
    QString raporYolu(int sayi) const {
        return QDir(BelgelerKlasoru()).filePath(QStringLiteral("rapor%1.pdf").arg(sayi));
    }

private slots:
    void initTestCase() {
        // The Turkish locale makes amounts use a decimal comma, which aramaVeSecim checks in the
        // balance text.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY(Deney::Baslat());
        TUygulama::BaglantiMesajiniBagla();
    }
    void init() {
        mesajlar = std::make_unique<MesajKaydedici>();
        acilanlar.clear();
        surecBitti = 0;
        // Returning true tells the caller the file was opened, while only its path is kept.
        DesktopServices::setFileOpener([this](const QString& yol) {
            acilanlar << yol;
            return true;
        });
        // The hook counts the request, so "Vazgeç" can be checked without the test process ending.
        SurecBitirmeKancasiAyarla([this] { ++surecBitti; });
        ana = Deney::GirisliPencere(kPersonel, 1366, 768);
    }
    void cleanup() {
        ana.reset();
        mesajlar.reset();
        // Faults are cleared so that none carries over into the next test.
        sunucu.clearFaults();
        DesktopServices::setFileOpener({});
        // Outside a test, any request to end the process aborts the run loudly.
        SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });
    }

    // ---- the selection ----

    void sepetSayisi_data() {
        QTest::addColumn<int>("cariler");
        QTest::addColumn<QString>("baslik");
        // With no basket lines the button has no count; with three customers it shows "3".
        QTest::newRow("none") << 0 << "";
        QTest::newRow("three") << 3 << "3";
    }
    // The basket count on its button (nothing below 1) and the order counts on theirs.
    void sepetSayisi() {
        QFETCH(int, cariler);
        // The basket is emptied first, then given one line for each of `cariler` distinct
        // customers (kIlkCarino+10, +11, …). Each line copies the first stock row, so the
        // distinct-customer count equals `cariler`.
        sunucu.query(QStringLiteral("DELETE FROM sepet"));
        for (int i = 0; i < cariler; ++i)
            sunucu.query(
                QStringLiteral("INSERT INTO sepet(CARINO,STOKNO,BARKOD,STOKADI,MIKTAR,BIRIMFIYAT,KDV,IND1,IND2,"
                               "IND3,IND4,K,VERENID,VEREN,TARIH,SEC,ACIKLAMA) SELECT ?,STOK_STOKNO,BARKOD,ADI,1,"
                               "1,20,0,0,0,0,0,1,'MERKEZ','2026-12-01 10:00:00',0,'' FROM stok LIMIT 1"),
                {kIlkCarino + 10 + i});
        // The expected count of received orders is read straight from the server: the rows with
        // DURUM=2.
        const int alindi =
            sunucu.query(QStringLiteral("SELECT COUNT(*) AS N FROM siparis WHERE DURUM=2")).first().value("N").toInt();
        TSonucBilgisi bilgi;
        bilgi.Kopyala(ana->sbilgi());
        QString sepet, alinan;
        bool acikti = false;
        // acikti proves the step ran. Without it, the "none" row would pass with empty strings
        // even if the dialog never opened.
        secimdeCalistir(bilgi, [&](Tseccari& d) {
            acikti = true;
            sepet = d.Dugme("sepettus")->text();
            alinan = d.Dugme("alinditus")->text();
            QCOMPARE(d.Dugme("sepettus")->toolTip(),
                     QStringLiteral("Sipariş sepetinde \r\nstok olan carileri listeler."));
            // The details group is hidden when the dialog opens.
            QVERIFY(!d.GroupBox1()->isVisible());
            d.reject();
        });
        QVERIFY(acikti);
        QTEST(sepet, "baslik");
        QCOMPARE(alinan, QString::number(alindi));
    }

    void aramaMetniDuzelt() {
        // Only the dotless ı becomes i; capitals and other letters stay as they are.
        QCOMPARE(Tseccari::AramaMetniDuzelt(QStringLiteral("KıRIK ılık")), QStringLiteral("KiRIK ilik"));
    }

    // Small letters typed reach the server in the edit's capitals, trimmed; the first row is
    // focused and its details shown; a choice takes only the account's number, code and name.
    void aramaVeSecim() {
        TSonucBilgisi bilgi;
        bilgi.Kopyala(ana->sbilgi());
        const auto cari =
            sunucu.query(QStringLiteral("SELECT CARINO, CARIKOD, CARIADI FROM cari WHERE CARINO=?"), {kIlkCarino + 5});
        QString gonderilen, bakiye;
        const bool secildi = secimdeCalistir(bilgi, [&](Tseccari& d) {
            // If a QCOMPARE or QVERIFY returns early, the guard rejects the dialog so the modal
            // loop still ends. It is dismissed just before the double click, which closes the
            // dialog by choosing.
            auto vazgec = qScopeGuard([&d] { d.reject(); });
            yaz(d.NEdit1(), QStringLiteral("  kırık"));
            // Lowercase typing shows as capitals, and the leading spaces are kept in the edit.
            QCOMPARE(d.NEdit1()->text(), QStringLiteral("  KIRIK"));
            d.NEdit1()->setText(QStringLiteral("  ") + cari.first().value("CARIKOD").toString() + QStringLiteral("  "));
            QTest::keyClick(d.NEdit1(), Qt::Key_Return);
            gonderilen = sunucu.lastParameters("CariAra").at(1).toString();
            QVERIFY(d.CARILER().RecordCount() >= 1);
            QCOMPARE(d.cxGrid1()->focusedRecord(), d.cxGrid1()->recordIndex(0));
            QVERIFY(d.GroupBox1()->isVisible());
            bakiye = d.Deger("bakiye")->text();
            const int r = satirBul(d, kIlkCarino + 5);
            QVERIFY(r >= 0);
            d.cxGrid1()->setFocusedRecord(r);
            vazgec.dismiss();
            emit d.cxGrid1()->recordDoubleClicked(r);
        });
        QVERIFY(secildi);
        QCOMPARE(gonderilen, cari.first().value("CARIKOD").toString());
        // The comma comes from the Turkish locale set in initTestCase.
        QVERIFY2(bakiye.contains(','), qPrintable(bakiye));
        QCOMPARE(bilgi.CARINO(), kIlkCarino + 5);
        QCOMPARE(bilgi.CariAdi(), cari.first().value("CARIADI").toString());
        QCOMPARE(bilgi.carikod(), cari.first().value("CARIKOD").toString());
        // Name and Sirano still equal the main window's, so the choice changed nothing but the
        // account's number, code and name.
        QCOMPARE(bilgi.ADI(), ana->sbilgi().ADI());
        QCOMPARE(bilgi.Sirano(), ana->sbilgi().Sirano());
    }

    // A row whose CARINO is 0 is neither chosen nor closes the dialog; "Vazgeç" ends the program.
    void secilemeyenSatirVeVazgec() {
        TSonucBilgisi bilgi;
        bilgi.Kopyala(ana->sbilgi());
        bool acikKaldi = false;
        const bool secildi = secimdeCalistir(bilgi, [&](Tseccari& d) {
            auto kapat = qScopeGuard([&d] { d.reject(); });
            // alinditus loads the list; its CariSepetVer call carries 2 as the second parameter.
            d.Dugme("alinditus")->click();
            QCOMPARE(sunucu.lastParameters("CariSepetVer").at(1).toInt(), 2);
            QVERIFY(d.CARILER().RecordCount() > 0);
            d.CARILER().First();
            // Editing and posting the first record sets its CARINO to 0 in the local data set
            // only.
            d.CARILER().Edit();
            d.CARILER().FieldByName("CARINO").SetAsInteger(0);
            d.CARILER().Post();
            d.cxGrid1()->setFocusedRecord(0);
            d.CariSec();
            acikKaldi = d.isVisible();
            // Button2 asks to end the process; the hook counts this, so secildi stays false and
            // bilgi keeps the window's CARINO.
            d.findChild<QPushButton*>("Button2")->click();
        });
        QVERIFY(!secildi);
        QVERIFY(acikKaldi);
        QCOMPARE(surecBitti, 1);
        QCOMPARE(bilgi.CARINO(), ana->sbilgi().CARINO());
    }

    // A list error reaches the general error display; the dialog stays with its previous list.
    void listeHatasi() {
        TSonucBilgisi bilgi;
        bilgi.Kopyala(ana->sbilgi());
        int once = -1, sonra = -2;
        secimdeCalistir(bilgi, [&](Tseccari& d) {
            auto kapat = qScopeGuard([&d] { d.reject(); });
            d.Dugme("sBitBtn2")->click();
            once = d.CARILER().RecordCount();
            // The fault is set only after the first list loaded, so once holds a real count and
            // only the sevktus click fails.
            sunucu.setFault("CariSepetVer", DemoFault{0, QStringLiteral("liste kilitli")});
            d.Dugme("sevktus")->click();
            sonra = d.CARILER().RecordCount();
            QVERIFY(d.isVisible());
        });
        QVERIFY(once > 0);
        QCOMPARE(sonra, once);
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("liste kilitli")});
    }

    // "Başka Cari Seç": the header, the basket and an empty stock list follow the new customer.
    void baskaCariSec() {
        const int yeni = kIlkCarino + 7;
        const auto cari = sunucu.query(QStringLiteral("SELECT CARIADI FROM cari WHERE CARINO=?"), {yeni});
        // Starting on the basket page shows that the switch moves the window to the stock list.
        ana->SayfaGoster(Sayfa::ssepet);
        // BaskaCariSec opens the selection itself, so the step is armed here and the operation
        // receives only the window.
        Deney::ModaldaCalistir<Tseccari>([&](Tseccari& d) {
            auto kapat = qScopeGuard([&d] { d.reject(); });
            d.Dugme("sBitBtn2")->click();
            const int r = satirBul(d, yeni);
            QVERIFY(r >= 0);
            d.cxGrid1()->setFocusedRecord(r);
            kapat.dismiss();
            // Button1 takes the focused row; the guard is dismissed first so it does not reject
            // the dialog afterwards.
            d.findChild<QPushButton*>("Button1")->click();
        });
        IslemCagir(CaprazIslem::BaskaCariSec, *ana);
        QCOMPARE(ana->sbilgi().CARINO(), yeni);
        QVERIFY(Deney::Bul<QLabel>(ana.get(), "cariadilbl")->text().contains(cari.first().value("CARIADI").toString()));
        QCOMPARE(Deney::Tablo(ana.get(), "sepet").RecordCount(), int(sunucu.basketLines(yeni).size()));
        QCOMPARE(ana->AktifSayfa(), Sayfa::sstoklistesi);
        // The tab title carries a count of zero, since the stock list is emptied for the new
        // customer.
        QCOMPARE(ana->SekmeBasligi(Sayfa::sstoklistesi), QStringLiteral("0=Stok Listesi"));
        QCOMPARE(Deney::Tablo(ana.get(), "stok").RecordCount(), 0);
        // Focus can be checked only while the window is active; otherwise this check is skipped.
        QVERIFY(ana->araedit()->hasFocus() || !ana->isActiveWindow());
    }

    // ---- reports ----

    void raporlar_data() {
        QTest::addColumn<QString>("oge");
        QTest::addColumn<bool>("satirla");
        QTest::addColumn<int>("rapor");
        QTest::addColumn<bool>("ikiTarih");
        // The columns are the menu action's object name, whether a row is focused first, the
        // report number, and whether the second date field is shown.
        QTest::newRow("Cari Toplu Alacak Vadeleri, no row") << "CariTopluAlacakVadeleri1" << false << 6 << false;
        QTest::newRow("Cari Özeti Göster") << "C1" << true << 6 << false;
        QTest::newRow("Cari Alış Satış Tablosu") << "CariAlSatTablosuSatcl1" << true << 7 << true;
    }
    void raporlar() {
        QFETCH(QString, oge);
        QFETCH(bool, satirla);
        QFETCH(int, rapor);
        QFETCH(bool, ikiTarih);
        TSonucBilgisi bilgi;
        bilgi.Kopyala(ana->sbilgi());
        int carino = 0;
        QString satici;
        secimdeCalistir(bilgi, [&](Tseccari& d) {
            auto kapat = qScopeGuard([&d] { d.reject(); });
            if (satirla) {
                d.Dugme("sBitBtn2")->click();
                const int r = satirBul(d, kIlkCarino + 3);
                d.cxGrid1()->setFocusedRecord(r);
                carino = kIlkCarino + 3;
                satici = d.CARILER().Data().AsString(r, d.CARILER().FieldIndex("SATICISI"));
            }
            Deney::ModaldaCalistir<Ttarihsec>([&](Ttarihsec& t) {
                QCOMPARE(t.windowTitle(), QStringLiteral("Tarih Seç"));
                QCOMPARE(t.DateTimePicker2->isVisible(), ikiTarih);
                t.DateTimePicker1->setDate(QDate(2026, 11, 2));
                t.DateTimePicker2->setDate(QDate(2026, 12, 1));
                t.Button1->click();
            });
            d.PopupMenu1()->findChild<QAction*>(oge)->trigger();
        });
        // The file number is the report number plus a customer number. For example, the first row
        // has 6 + 0, since no row is chosen, giving rapor6.pdf; the sales table uses bilgi's
        // CARINO instead.
        const int dosyaSayisi = rapor + (oge == "CariAlSatTablosuSatcl1" ? bilgi.CARINO() : carino);
        const QString yol = raporYolu(dosyaSayisi);
        QVERIFY2(QFile::exists(yol), qPrintable(yol));
        QCOMPARE(acilanlar, QStringList{yol});
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF starts with the five bytes "%PDF-".
        QVERIFY(f.read(5) == "%PDF-");
        // In RaporGetir's parameters, 0 and 1 both hold the report number, 2 holds Sirano, 3 the
        // customer, 4 a name, and 5 and 6 the two dates as numbers.
        const QJsonArray p = sunucu.lastParameters("RaporGetir");
        QCOMPARE(p.at(0).toInt(), rapor);
        QCOMPARE(p.at(1).toInt(), rapor);
        QCOMPARE(p.at(2).toInt(), bilgi.Sirano());
        QCOMPARE(p.at(3).toInt(), oge == "CariAlSatTablosuSatcl1" ? bilgi.CARINO() : carino);
        // Staff send their own name to the all-accounts report; others ".".
        QCOMPARE(p.at(4).toString(), satirla ? satici : bilgi.ADI());
        QCOMPARE(p.at(6).toDouble() - p.at(5).toDouble(), ikiTarih ? 29.0 : 0.0);
    }

    // A stream of the wrong size leaves no file (the older copy gone) and opens nothing; a date
    // dialog closed from its frame asks nothing of the server.
    void raporBasarisiz() {
        // An old file with the same name is written first, so the test can show that a failed
        // download removes it.
        const QString yol = raporYolu(6);
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile eski(yol);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
        eski.close();
        TSonucBilgisi bilgi;
        bilgi.Kopyala(ana->sbilgi());
        // Clearing first makes the received lists count only this test's calls.
        sunucu.clearReceived();
        secimdeCalistir(bilgi, [&](Tseccari& d) {
            auto kapat = qScopeGuard([&d] { d.reject(); });
            // The first date dialog is rejected, so the first trigger must reach no server method.
            Deney::ModaldaCalistir<Ttarihsec>([](Ttarihsec& t) { t.reject(); });
            d.PopupMenu1()->findChild<QAction*>("CariTopluAlacakVadeleri1")->trigger();
            QVERIFY(sunucu.receivedParameters("RaporGetir").isEmpty());
            DemoFault f;
            // The reported stream size differs from the data by one, so the download counts as
            // failed.
            f.streamSizeDelta = 1;
            sunucu.setFault("RaporGetir", f);
            Deney::ModaldaCalistir<Ttarihsec>([](Ttarihsec& t) { t.Button1->click(); });
            d.PopupMenu1()->findChild<QAction*>("CariTopluAlacakVadeleri1")->trigger();
        });
        // Only the second, confirmed trigger reached RaporGetir.
        QCOMPARE(sunucu.receivedParameters("RaporGetir").size(), 1);
        QVERIFY(!QFile::exists(yol));
        QVERIFY(acilanlar.isEmpty());
        // The failure leaves neither a file nor any message.
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    // "Raporlar": received orders grouped by representative and collapsed, with group footers;
    // "Göster" refreshes only the active page.
    void raporPenceresi() {
        bool acildi = false;
        Deney::ModaldaCalistir<Traporform>([&](Traporform& r) {
            auto kapat = qScopeGuard([&r] { r.reject(); });
            acildi = true;
            QCOMPARE(r.windowTitle(), QStringLiteral("Raporlar"));
            r.tarih1->setDate(QDate::currentDate().addDays(-120));
            // Cleared just before Göster, so the checks below count only these two presses.
            sunucu.clearReceived();
            r.findChild<QPushButton*>("Button1")->click();
            QVERIFY(r.siparis().RecordCount() > 0);
            QVERIFY(sunucu.receivedParameters("RaporEnCokSatilanStoklar").isEmpty());
            QVERIFY(r.cxGrid1()->groupCount() > 0);
            // All groups are collapsed, so the model holds exactly two rows per group and shows no
            // data rows.
            QCOMPARE(r.cxGrid1()->model()->rowCount(), r.cxGrid1()->groupCount() * 2);
            // IDNO arrives typed as Float.
            QCOMPARE(r.siparis().FieldDef(r.siparis().FieldIndex("IDNO")).DataType, TFieldType::Float);
            r.PageControl1->setCurrentIndex(1);
            r.findChild<QPushButton*>("Button1")->click();
            QVERIFY(r.stok().RecordCount() > 0);
            // Still one orders call after the second press, so Göster on the stock page did not
            // reload the orders.
            QCOMPARE(sunucu.receivedParameters("RaporAlinanSiparisler").size(), 1);
            QVERIFY(!r.cxGrid2()->footerText("cxGridDBTableView1TUTAR").isEmpty());
        });
        IslemCagir(CaprazIslem::Raporlar, *ana);
        QVERIFY(acildi);
    }
};

// In a home of its own: the reports are saved into Documents.
GECICI_EVDE_QTEST_MAIN(TemsilciTest)
#include "tst_temsilci.moc"
