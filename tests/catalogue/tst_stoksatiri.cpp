/*
 * Tests the stock line dialog that a double-click on the stock list page opens. The diyalogda
 * helper polls for that modal dialog and runs a test body inside its event loop, while the
 * double-click call stays blocked in the dialog. Each test starts from a fresh logged-in main
 * window and an empty basket for the current account. It finds a stock by barcode through bul,
 * then checks what the dialog showed and the exact parameters the demo server recorded for
 * SepetEkle2 or SepetGuncelle2. The picture cases instead call UrunResmiGetir directly under
 * injected server faults, then check the label's pixmap and the messages MesajKaydedici caught.
 */
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "IkiHaneYuvarla.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TParaAlani.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TStokListesiSayfasi.h"
#include "Tstokayarinti.h"
#include "UrunResmiGetir.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Deney;

namespace {
// Runs `is` on the stock line dialog once it is shown modally; `is` must close it.
void diyalogda(std::function<void(Tstokayarinti&)> is, bool* calisti) {
    *calisti = false;
    // The timer is on the heap because it must outlive this call: the dialog only opens later,
    // when the caller double-clicks, and the ticks then fire inside the dialog's modal loop.
    auto* zaman = new QTimer;
    zaman->setInterval(20);
    QObject::connect(zaman, &QTimer::timeout, [zaman, is, calisti] {
        auto* d = qobject_cast<Tstokayarinti*>(QApplication::activeModalWidget());
        // Ticks that come before the dialog is shown, or while another modal widget is active,
        // just wait for the next tick.
        if (!d || !d->isVisible())
            return;
        // Stopping before the body runs means a body that spins its own event loop cannot re-enter
        // this lambda. deleteLater is used because this code is running inside the timer's own
        // signal.
        zaman->stop();
        zaman->deleteLater();
        *calisti = true;
        is(*d);
        // A QVERIFY that fails inside the body only returns from the lambda and can leave the
        // dialog open. Rejecting it here ends the modal loop, so the double-click returns instead
        // of hanging.
        if (d->isVisible())
            d->reject();
    });
    zaman->start();
}

// Types into the line edit found inside adet, so the text goes through the widget's own parsing
// rather than a number being set directly. An empty string leaves no readable value.
void adetYaz(Tstokayarinti& d, const QString& metin) { d.adet->findChild<QLineEdit*>()->setText(metin); }
} // namespace

// The stock line dialog: quantity, totals, keys, and the exact values of the basket requests.
class StokSatiriTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    // Created in init before the window and destroyed after it in cleanup, so it catches the
    // message dialogs that appear while the window lives.
    std::unique_ptr<MesajKaydedici> mesajlar;
    // Always the account the current window logged in with. pencere keeps the two in step, and the
    // SepetEkle2 checks compare against its carino and sirano.
    const demohesap::Hesap* hesap = &demohesap::kBayi;

    TStokListesiSayfasi* sayfa() const { return qobject_cast<TStokListesiSayfasi*>(ana->Sayfasi(Sayfa::sstoklistesi)); }
    TClientDataSet& stok() const { return Tablo(ana.get(), QStringLiteral("stok")); }

    // The old window is destroyed before the login for the new account, and hesap is updated in
    // the same step.
    void pencere(const demohesap::Hesap& h) {
        ana.reset();
        hesap = &h;
        ana = GirisliPencere(h);
    }
    // Deletes on the demo server itself, so every test starts with no basket lines for the
    // account. The edit test relies on this when it adds exactly one line.
    void sepetiBosalt() { Sunucu().query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {hesap->carino}); }
    // Searches for the stock and focuses its row.
    void bul(const QVariantMap& s) {
        ana->araedit()->setText(s.value(QStringLiteral("BARKOD")).toString());
        QTest::keyClick(ana->araedit(), Qt::Key_Return);
        // The search finishes asynchronously. Locate only runs once Araniyor has cleared, or after
        // the 15 s limit fails the test.
        QTRY_VERIFY_WITH_TIMEOUT(!sayfa()->Araniyor(), 15000);
        QVERIFY(stok().Locate(QStringLiteral("STOK_STOKNO"), s.value(QStringLiteral("STOK_STOKNO"))));
        // The double-click handlers take no row, so the focused record is the stock the dialog
        // opens for.
        QVERIFY(sayfa()->cxGrid1DBTableView1()->setFocusedRecord(stok().RecNo()));
    }
    // Returns a stock with MODEL 6 and K 0. If none exists, it sets MODEL to 6 on the
    // lowest-numbered K 0 stock and queries again. The quantity checks below expect steps of 6.
    QVariantMap altiliStok() {
        QVariantMap s = Stok(QStringLiteral("MODEL=6 AND K=0"));
        if (s.isEmpty()) {
            Sunucu().query(QStringLiteral(
                "UPDATE stok SET MODEL=6 WHERE STOK_STOKNO=(SELECT MIN(STOK_STOKNO) FROM stok WHERE K=0)"));
            s = Stok(QStringLiteral("MODEL=6 AND K=0"));
        }
        return s;
    }

private slots:
    // When the environment cannot start, the server's error text becomes the failure message.
    void initTestCase() { QVERIFY2(Baslat(), qPrintable(Sunucu().errorString())); }
    void init() {
        mesajlar = std::make_unique<MesajKaydedici>();
        pencere(demohesap::kBayi);
        QVERIFY(sayfa());
        sepetiBosalt();
    }
    void cleanup() {
        ana.reset();
        mesajlar.reset();
    }

    // Worked case with steps of 6: the dialog opens at 6, typing 13 gives 12, and typing 5 gives
    // 6. The total is read while the quantity is 12, so it must equal 12 times KDVDAHIL rounded to
    // two places.
    void quantitySnapsToThePackage() {
        const QVariantMap s = altiliStok();
        bul(s);
        bool calisti = false;
        int ilk = 0, onUc = 0, bes = 0;
        double tutar = 0;
        diyalogda(
            [&](Tstokayarinti& d) {
                ilk = d.adet->value();
                adetYaz(d, QStringLiteral("13"));
                onUc = d.adet->value();
                tutar = d.geneltutar->Deger();
                adetYaz(d, QStringLiteral("5"));
                bes = d.adet->value();
                // ParcaliTus2 leaves without adding, which the zero SepetEkle2 count below
                // confirms.
                d.ParcaliTus2->click();
            },
            &calisti);
        sayfa()->cxGrid1DBTableView1DblClick();
        QVERIFY(calisti);
        QCOMPARE(ilk, 6);
        QCOMPARE(onUc, 12);
        QCOMPARE(bes, 6);
        QCOMPARE(tutar, IkiHaneYuvarla(12 * stok().FieldByName(QStringLiteral("KDVDAHIL")).AsFloat()));
        QCOMPARE(Sunucu().callCount(QStringLiteral("SepetEkle2")), 0);
    }

    // hesapNo indexes demohesap::kTumHesaplar. Row 0 must be able to edit the unit price; row 2
    // must see it read-only.
    void addSendsTheRecordNotTheTypedPrice_data() {
        QTest::addColumn<int>("hesapNo");
        QTest::addColumn<bool>("duzenlenir");
        QTest::newRow("personel") << 0 << true;
        QTest::newRow("bayi") << 2 << false;
    }
    void addSendsTheRecordNotTheTypedPrice() {
        QFETCH(int, hesapNo);
        QFETCH(bool, duzenlenir);
        pencere(*demohesap::kTumHesaplar[hesapNo]);
        sepetiBosalt();
        const QVariantMap s = altiliStok();
        bul(s);
        bool calisti = false, yazilir = false;
        diyalogda(
            [&](Tstokayarinti& d) {
                yazilir = !d.birimfiyat->isReadOnly();
                if (yazilir) {
                    d.birimfiyat->setFocus();
                    d.birimfiyat->selectAll();
                    QTest::keyClicks(d.birimfiyat, QStringLiteral("1"));
                    QTest::keyClick(d.birimfiyat, Qt::Key_Return); // consumed, the dialog stays
                    QVERIFY(d.isVisible());
                }
                // 18 is a multiple of 6, so it reaches the server unchanged as parameter 5.
                adetYaz(d, QStringLiteral("18"));
                d.ParcaliTus1->click();
            },
            &calisti);
        IslemCagir(CaprazIslem::SepetYenile); // the basket is open, so only the add reloads it
        QVERIFY(Tablo(ana.get(), QStringLiteral("sepet")).Active());
        // Counts the reloads asked for; the basket page still does them.
        const auto sepetiYenile = IslemKaydi::Al().Uygulama(CaprazIslem::SepetYenile);
        QVERIFY(sepetiYenile);
        QObject kayitci;
        int yenileme = 0;
        // Wraps the saved handler, so the basket page still reloads while each request is counted.
        IslemKur(CaprazIslem::SepetYenile, &kayitci, [&] {
            ++yenileme;
            sepetiYenile();
        });
        sayfa()->cxGrid1DBTableView1DblClick();
        QVERIFY(calisti);
        QCOMPARE(yazilir, duzenlenir);
        // Parameter order as checked: the session copy, account, stock number, barcode, name,
        // quantity, VAT, price, IND1, the account's sirano, K, IND2, IND3 and IND4.
        const QJsonArray p = Sunucu().lastParameters(QStringLiteral("SepetEkle2"));
        QCOMPARE(p.size(), 14);
        const auto f = [this](const char* a) { return stok().FieldByName(QString::fromLatin1(a)); };
        QVERIFY(p.at(0).isObject());
        QCOMPARE(p.at(1).toInt(), hesap->carino);
        QCOMPARE(p.at(2).toInt(), s.value(QStringLiteral("STOK_STOKNO")).toInt());
        QCOMPARE(p.at(3).toString(), f("BARKOD").AsString());
        QCOMPARE(p.at(4).toString(), f("ADI").AsString());
        QCOMPARE(p.at(5).toDouble(), 18.0);
        QCOMPARE(p.at(6).toDouble(), double(f("KDV").AsInteger()));
        // The price comes from the stock record, so the "1" typed in the staff row must not reach
        // the server.
        QCOMPARE(p.at(7).toDouble(), f("FIYAT").AsFloat());
        QCOMPARE(p.at(8).toDouble(), f("IND1").AsFloat());
        QCOMPARE(p.at(9).toInt(), hesap->sirano);
        QCOMPARE(p.at(10).toInt(), f("K").AsInteger());
        QCOMPARE(p.at(11).toDouble(), f("IND2").AsFloat());
        QCOMPARE(p.at(12).toDouble(), f("IND3").AsFloat());
        QCOMPARE(p.at(13).toDouble(), f("IND4").AsFloat());
        // The server answered 1: the basket was reloaded and holds the line.
        QCOMPARE(yenileme, 1);
        QCOMPARE(Sunucu().basketLines(hesap->carino).size(), 1);
        QCOMPARE(Tablo(ana.get(), QStringLiteral("sepet")).RecordCount(), 1);
    }

    // Escape on the quantity field must leave the dialog open; Return then confirms it and adds
    // exactly one line.
    void enterConfirmsEscapeDoesNot() {
        const QVariantMap s = altiliStok();
        bul(s);
        bool calisti = false, escSonrasi = false;
        diyalogda(
            [&](Tstokayarinti& d) {
                QTest::keyClick(d.adet, Qt::Key_Escape);
                escSonrasi = d.isVisible();
                QTest::keyClick(d.adet, Qt::Key_Return);
            },
            &calisti);
        sayfa()->cxGrid1DBTableView1DblClick();
        QVERIFY(calisti);
        QVERIFY(escSonrasi);
        QCOMPARE(Sunucu().callCount(QStringLiteral("SepetEkle2")), 1);
    }

    void unreadableQuantitySendsNothing() {
        bul(altiliStok());
        bool calisti = false;
        diyalogda(
            [&](Tstokayarinti& d) {
                // With no readable quantity, the add button sends nothing. diyalogda rejects the
                // dialog if it is still visible.
                adetYaz(d, QString());
                d.ParcaliTus1->click();
            },
            &calisti);
        sayfa()->cxGrid1DBTableView1DblClick();
        QVERIFY(calisti);
        QCOMPARE(Sunucu().callCount(QStringLiteral("SepetEkle2")), 0);
    }

    // A line of 13 is added directly through the proxy first, so the dialog opens for the existing
    // basket line. It should show quantity 13 and the caption "Fiyat:", keep the price read-only,
    // and send SepetGuncelle2 instead of SepetEkle2.
    void stockInTheBasketOpensItsLine() {
        const QVariantMap s = altiliStok();
        const int stokno = s.value(QStringLiteral("STOK_STOKNO")).toInt();
        bul(s);
        {
            TServerMethods1Client vekil(ana->bagc());
            auto b = ana->sbilgi().Kopya();
            const auto f = [this](const char* a) { return stok().FieldByName(QString::fromLatin1(a)); };
            QCOMPARE(vekil.SepetEkle2(std::move(b), hesap->carino, stokno, f("BARKOD").AsString(), f("ADI").AsString(),
                                      13, f("KDV").AsInteger(), f("FIYAT").AsFloat(), f("IND1").AsFloat(),
                                      hesap->sirano, 0, f("IND2").AsFloat(), f("IND3").AsFloat(), f("IND4").AsFloat()),
                     1);
            ana->bagc().Close();
        }
        // Clears the recorded calls, so the count and parameters checked below come only from the
        // dialog.
        Sunucu().clearReceived();
        bool calisti = false;
        int adet = 0;
        QString fiyatBasligi, indirimBasligi;
        diyalogda(
            [&](Tstokayarinti& d) {
                adet = d.adet->value();
                fiyatBasligi = d.Label2->text();
                indirimBasligi = d.indirimoran->text();
                QVERIFY(d.birimfiyat->isReadOnly());
                d.ParcaliTus1->click();
            },
            &calisti);
        sayfa()->cxGrid1DBTableView1DblClick();
        QVERIFY(calisti);
        QCOMPARE(adet, 13);
        QCOMPARE(fiyatBasligi, QStringLiteral("Fiyat:"));
        QCOMPARE(indirimBasligi, QStringLiteral("İndirim:"));
        QCOMPARE(Sunucu().callCount(QStringLiteral("SepetEkle2")), 0);
        const QJsonArray p = Sunucu().lastParameters(QStringLiteral("SepetGuncelle2"));
        QCOMPARE(p.size(), 14);
        TClientDataSet& sepet = Tablo(ana.get(), QStringLiteral("sepet"));
        QVERIFY(sepet.Locate(QStringLiteral("STOKNO"), stokno));
        const auto f = [&sepet](const char* a) { return sepet.FieldByName(QString::fromLatin1(a)); };
        QCOMPARE(p.at(1).toInt(), hesap->carino);
        // An update sends 0 where an add sends the stock number. Its texts and rates come from the
        // basket record, and parameter 10 comes from that record's SIRANO.
        QCOMPARE(p.at(2).toInt(), 0);
        QCOMPARE(p.at(3).toString(), f("BARKOD").DisplayText());
        QCOMPARE(p.at(4).toString(), f("STOKADI").DisplayText());
        QCOMPARE(p.at(5).toDouble(), 13.0);
        QCOMPARE(p.at(6).toDouble(), double(f("KDV").AsInteger()));
        QCOMPARE(p.at(7).toDouble(), f("BIRIMFIYAT").AsFloat());
        QCOMPARE(p.at(8).toDouble(), f("INDIRIMORANI1").AsFloat());
        QCOMPARE(p.at(9).toInt(), hesap->sirano);
        QCOMPARE(p.at(10).toInt(), f("SIRANO").AsInteger());
        QCOMPARE(p.at(11).toDouble(), f("INDIRIMORANI2").AsFloat());
        QCOMPARE(p.at(12).toDouble(), f("INDIRIMORANI3").AsFloat());
        QCOMPARE(p.at(13).toDouble(), f("INDIRIMORANI4").AsFloat());
    }

    // durum picks the setup: "var" is a stock with RESIM 1 and nothing injected, "yok" a stock
    // with RESIM 0, "boy" a stream size changed by 7, "bozuk" a replaced picture file, and "hata"
    // a server error. mesaj is the expected prefix of the single message.
    void pictureCases_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("resimVar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("resim") << QStringLiteral("var") << true << QString();
        QTest::newRow("boy 0") << QStringLiteral("yok") << false << QString();
        QTest::newRow("boy uyusmaz") << QStringLiteral("boy") << false << QString();
        QTest::newRow("jpeg degil") << QStringLiteral("bozuk") << false << QStringLiteral("EJPEG: ");
        QTest::newRow("sunucu hatasi") << QStringLiteral("hata") << false << QStringLiteral("EServerError: resim yok");
    }
    void pictureCases() {
        QFETCH(QString, durum);
        QFETCH(bool, resimVar);
        QFETCH(QString, mesaj);
        const QVariantMap s =
            Stok(durum == QStringLiteral("yok") ? QStringLiteral("RESIM=0") : QStringLiteral("RESIM=1"));
        const int stokno = s.value(QStringLiteral("STOK_STOKNO")).toInt();
        // The server's picture file is named after the stock number. It is removed after the call
        // in every row.
        const QString dosya = Sunucu().dataDir() + QStringLiteral("/resim/%1.jpg").arg(stokno);
        if (durum == QStringLiteral("bozuk")) {
            QDir().mkpath(Sunucu().dataDir() + QStringLiteral("/resim"));
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Overwrites the stock's picture file with two fixed bytes followed by 3000 'x' bytes.
            f.write(QByteArray("\xFF\xD8", 2) + QByteArray(3000, 'x'));
        } else if (durum == QStringLiteral("boy")) {
            DemoFault f;
            f.streamSizeDelta = 7;
            Sunucu().setFault(QStringLiteral("ResimVer5"), f);
        } else if (durum == QStringLiteral("hata")) {
            DemoFault f;
            f.errorMessage = QStringLiteral("resim yok");
            Sunucu().setFault(QStringLiteral("ResimVer5"), f);
        }
        QLabel resim;
        // Comparing cache keys shows whether UrunResmiGetir replaced the placeholder or left it.
        const QPixmap yer = Tstokayarinti::YerTutucuResim();
        resim.setPixmap(yer);
        UrunResmiGetir(ana->bagc(), stokno, &resim);
        QFile::remove(dosya);
        QCOMPARE(resim.pixmap().cacheKey() != yer.cacheKey(), resimVar);
        // In every row, including the failing ones, the connection must be closed once the picture
        // call returns.
        QVERIFY(!ana->bagc().Connected());
        if (mesaj.isEmpty()) {
            QVERIFY(mesajlar->Metinler().isEmpty());
        } else {
            QCOMPARE(mesajlar->Metinler().size(), 1);
            QVERIFY2(mesajlar->Metinler().first().startsWith(mesaj), qPrintable(mesajlar->Metinler().first()));
            // Both error rows must show the message as an information dialog.
            QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtInformation);
        }
    }
};

QTEST_MAIN(StokSatiriTest)
#include "tst_stoksatiri.moc"
