// A whole order through the real main window against the in-process demo server: sign in, search,
// put two parts into the basket, tick one, send it; the server holds an order with that line only
// and keeps the other line in the basket.
#include "BaglantiKontrol.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "MesajKaydedici.h"
#include "SapphireKamri.h"
#include "TClientDataSet.h"
#include "TForm1.h"
#include "TGridView.h"
#include "TONAYSIP.h"
#include "TRadioGroup.h"
#include "TSQLConnection.h"
#include "TSepetSayfasi.h"
#include "TServerMethods1Client.h"
#include "TStokListesiSayfasi.h"
#include "TUygulama.h"
#include "Tacilisreklam.h"
#include "Tgirisform.h"
#include "Tstokayarinti.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// A single test case whose order test relies on initTestCase having started the fixture's demo
// server; every step drives the real window and then checks both the widgets and the server's own
// state.
class SiparisUctanUcaTest : public QObject {
    Q_OBJECT

private slots:
    // Without the shared demo server nothing below can connect, so a failed start stops here with
    // the server's error text as the reason.
    void initTestCase() { QVERIFY2(Deney::Baslat(), qPrintable(Deney::Sunucu().errorString())); }

    void aramadanSipariseKadar() {
        MesajKaydedici mesajlar;
        TForm1 ana;

        // Sign in: an unknown workstation is registered as the demo dealer.
        bool girisAcildi = false;
        // The handler is set up before FormCreate, so it is in place when that call shows the
        // sign-in dialog; girisAcildi records that the handler ran.
        Deney::ModaldaCalistir<Tgirisform>(
            [](Tgirisform& g) {
                g.adi->setText(QString::fromLatin1(demohesap::kYeniKullanici));
                g.sifre->setText(QString::fromLatin1(demohesap::kYeniSifre));
                g.Button1->click();
            },
            &girisAcildi);
        QVERIFY(ana.FormCreate());
        QVERIFY(girisAcildi);
        // The demo's new-user credentials must land on kYeniCarino, the account whose basket the
        // server is asked about below.
        QCOMPARE(ana.sbilgi().CARINO(), demohesap::kYeniCarino);
        ana.resize(1400, 860);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        // After the start-up loads the opening advertisements come up: closed with "Kapat".
        bool reklamKapandi = false;
        // The advertisement dialog is modal and comes up at an unknown moment, so a 20 ms timer
        // polls the active modal widget and stops itself after the first click, so that it never
        // clicks a second dialog.
        QTimer reklamBekle;
        QObject::connect(&reklamBekle, &QTimer::timeout, [&] {
            if (auto* reklam = qobject_cast<Tacilisreklam*>(QApplication::activeModalWidget())) {
                reklamBekle.stop();
                reklam->Button1xxx->click();
                reklamKapandi = true;
            }
        });
        reklamBekle.start(20);
        // Start-up loading must finish first; the advertisement close is awaited separately, each
        // with its own 20 s limit.
        QTRY_VERIFY_WITH_TIMEOUT(!ana.BaslangicSuruyor(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(reklamKapandi, 20000);

        // Search and add two parts through the stock line dialog.
        auto* stoklar = ana.SekmeSayfasiAl(Sayfa::sstoklistesi)->findChild<TStokListesiSayfasi*>();
        QVERIFY(stoklar);
        // Return in the search edit starts the search, and Araniyor turning false marks its end.
        ana.araedit()->setText(QStringLiteral("fren"));
        QTest::keyClick(ana.araedit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!stoklar->Araniyor(), 20000);
        TClientDataSet& stok = stoklar->stok();
        QVERIFY(stok.RecordCount() >= 2);
        QList<int> stoknolar;
        // For records 0 and 1 the stock number is kept and the row focused; the dialog handler is
        // set up before the double click that opens Tstokayarinti, and ParcaliTus1 adds the line
        // to the basket.
        for (int kayit : {0, 1}) {
            stok.SetRecNo(kayit);
            stoknolar << stok.FieldByName(QStringLiteral("STOK_STOKNO")).AsInteger();
            QVERIFY(stoklar->cxGrid1DBTableView1()->setFocusedRecord(kayit));
            bool acildi = false;
            Deney::ModaldaCalistir<Tstokayarinti>([](Tstokayarinti& d) { d.ParcaliTus1->click(); }, &acildi);
            stoklar->cxGrid1DBTableView1DblClick();
            QVERIFY(acildi);
        }
        // The two dialog confirmations must have become two server-side basket lines for the
        // account.
        QCOMPARE(Deney::Sunucu().basketLines(demohesap::kYeniCarino).size(), 2);

        // The basket page: tick the first part's line only.
        ana.SayfaGoster(Sayfa::ssepet);
        auto* sepetSayfasi = ana.SekmeSayfasiAl(Sayfa::ssepet)->findChild<TSepetSayfasi*>();
        QVERIFY(sepetSayfasi);
        TClientDataSet& sepet = sepetSayfasi->sepet();
        // Retried because the basket page fills after it is shown; the tab title carries the same
        // count, here "2=Sepet".
        QTRY_COMPARE(sepet.RecordCount(), 2);
        QCOMPARE(ana.SekmeBasligi(Sayfa::ssepet), QStringLiteral("2=Sepet"));
        QVERIFY(sepet.Locate(QStringLiteral("STOKNO"), stoknolar[0]));
        const int secilen = sepet.FieldByName(QStringLiteral("SIRANO")).AsInteger();
        TGridView* izgara = sepetSayfasi->cxGrid2();
        // The grid's row can differ from the record number, so RecNo is mapped through viewRowOf
        // before locating the SEC cell.
        const int satir = izgara->viewRowOf(sepet.RecNo());
        const QModelIndex secHucresi =
            izgara->model()->index(satir, izgara->indexOf(izgara->columnByField(QStringLiteral("SEC"))));
        const QPoint nokta = izgara->visualRect(secHucresi).center();
        QTest::mouseClick(izgara->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(izgara->viewport(), Qt::LeftButton, {}, nokta);
        // A general total other than 0 in the current locale's two-decimal form shows that the
        // tick took effect.
        QVERIFY(sepetSayfasi->geneltoplaml()->text() != QLocale().toString(0.0, 'f', 2));

        // Shipping, cargo firm, message, "Gönder", "Evet".
        QTest::mouseClick(sepetSayfasi->boxkargo()->Dugme(0), Qt::LeftButton);
        QComboBox* kargo = sepetSayfasi->kargocombo();
        QVERIFY(kargo->count() >= 2);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand for the page
        // to react as it would to a user's choice.
        if (kargo->currentIndex() < 1) {
            kargo->setCurrentIndex(1);
            emit kargo->activated(1);
        }
        sepetSayfasi->aciklamagir()->setPlainText(QStringLiteral("Uçtan uca sipariş"));
        bool onaylandi = false;
        // The confirmation handler is set up before "Gönder" is clicked, and it presses the
        // dialog's Button1.
        Deney::ModaldaCalistir<TONAYSIP>([](TONAYSIP& d) { d.Button1()->click(); }, &onaylandi);
        sepetSayfasi->Button1()->click();
        QVERIFY(onaylandi);
        QCOMPARE(mesajlar.Metinler().last(), QStringLiteral("Siparişiniz Gönderildi !"));
        QVERIFY(sepetSayfasi->aciklamagir()->toPlainText().isEmpty());

        // What the server says now, asked the way the client asks.
        TServerMethods1Client vekil(ana.bagc());
        // The proxy uses the window's own connection; the newest order is taken as the one with
        // the highest IDNO.
        const TTableData& siparisler = vekil.OncekiSiparisler(demohesap::kYeniCarino).Veri();
        QVERIFY(siparisler.RowCount() >= 1);
        int enYeni = 0;
        for (int r = 0; r < siparisler.RowCount(); ++r)
            enYeni = qMax(enYeni, siparisler.Value(r, siparisler.FieldIndex(QStringLiteral("IDNO"))).toInt());
        const TTableData& satirlar = vekil.SiparisAyrintisi2(demohesap::kYeniCarino, enYeni).Veri();
        // Only the ticked part was sent: exactly one line, with the first stock number.
        QCOMPARE(satirlar.RowCount(), 1);
        QCOMPARE(satirlar.Value(0, satirlar.FieldIndex(QStringLiteral("STOKNO"))).toInt(), stoknolar[0]);
        ana.bagc().Close();

        // The unticked part stays in the server's basket under a SIRANO different from the sent
        // line's.
        const auto kalan = Deney::Sunucu().basketLines(demohesap::kYeniCarino);
        QCOMPARE(kalan.size(), 1);
        QCOMPARE(kalan.first().value(QStringLiteral("STOKNO")).toInt(), stoknolar[1]);
        QVERIFY(kalan.first().value(QStringLiteral("SIRANO")).toInt() != secilen);
        // The page's dataset and its tab title both follow the server, showing "1=Sepet".
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(ana.SekmeBasligi(Sayfa::ssepet), QStringLiteral("1=Sepet"));
    }
};

// HOME and the XDG config and data variables are pointed at subfolders of a temporary directory
// before TUygulama exists, e.g. HOME becomes <temp>/home; the directory lives until main returns.
int main(int argc, char** argv) {
    QTemporaryDir ev;
    for (const char* ad : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(ad, ev.path().toUtf8() + '/' + QByteArray(ad).toLower());
    TUygulama uygulama(argc, argv);
    SapphireKamri::Uygula(uygulama);
    SiparisUctanUcaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_siparis_uctan_uca.moc"
