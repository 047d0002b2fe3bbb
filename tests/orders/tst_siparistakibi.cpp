// Order follow-up through the real widgets against the in-process demo server: the previous orders
// and their detail, the open balances with their three changes, and the order movements.
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "SiparisGorunumu.h"
#include "TBakiyelerSayfasi.h"
#include "TClientDataSet.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TOncekiSiparislerSayfasi.h"
#include "TParaAlani.h"
#include "TSiparisDipPaneli.h"
#include "TSonucBilgisi.h"
#include "TStokListesiSayfasi.h"
#include "TTutarPaneli.h"
#include "TUygulama.h"
#include "Tayrinti_siparis.h"
#include "Tbakiyedegistir.h"
#include "Tbakiyesiparisler.h"
#include "Tfiyatdegistir.h"
#include "Ttumsiparisler.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace demohesap;

// A Qt Test class: each private slot runs as a test, with init before it and cleanup after it. All
// tests share one demo server. ana holds the logged-in main window and mesajlar the message
// recorder; both are rebuilt for every test. Server faults and received-request counts carry over
// between tests unless they are cleared.
class SiparisTakibiTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    // The window built by girisYap; cleanup destroys it, so every test logs in again.
    std::unique_ptr<TForm1> ana;
    // A new recorder for each test. Tests queue dialog answers with CevapEkle and read what was
    // shown through Metinler and Kayitlar.
    std::unique_ptr<MesajKaydedici> mesajlar;

    void girisYap(const Hesap& hesap) {
        // Logs the account in with a 1366 by 768 window and keeps that window in ana.
        ana = Deney::GirisliPencere(hesap, 1366, 768);
        QVERIFY(ana);
    }

    // Shows the previous-orders page and waits up to 15 seconds for its load to end. A timeout
    // only warns, so the caller's own checks are what fail.
    TOncekiSiparislerSayfasi* oncekiler() {
        auto* s = qobject_cast<TOncekiSiparislerSayfasi*>(ana->Sayfasi(Sayfa::sonceki));
        ana->SayfaGoster(Sayfa::sonceki);
        if (!QTest::qWaitFor([s] { return !s->Yukleniyor(); }, 15000))
            qWarning("the previous orders did not load in time");
        return s;
    }

    // Returns the order list held by the balances page after showing it. There is no wait here:
    // the callers read its grid and the server's request counts straight away.
    Tbakiyesiparisler* bakiyeler() {
        auto* s = qobject_cast<TBakiyelerSayfasi*>(ana->Sayfasi(Sayfa::sTabbakiyeler));
        ana->SayfaGoster(Sayfa::sTabbakiyeler);
        return s->benimbakiyesiparisler();
    }

    // The focused row's record of a grid after focusing the first row with this field value.
    static int odakla(TGridView* g, const char* alan, const QVariant& deger) {
        // Scans the records of the grid's dataset in order and compares them with QVariant
        // equality, so the first match wins. With no match, or no records, focus stays where it
        // was and -1 comes back; bakiyeSil relies on that -1 to prove a deleted line is gone.
        TClientDataSet* t = g->dataSet();
        const int a = t->Data().FieldIndex(QString::fromLatin1(alan));
        for (int r = 0; r < t->RecordCount(); ++r)
            if (t->Data().Value(r, a) == deger) {
                g->setFocusedRecord(r);
                return r;
            }
        return -1;
    }

    // Looks the action up by its object name (such as "B1") among the menu's children.
    static QAction* eylem(QMenu* m, const char* ad) { return m->findChild<QAction*>(QLatin1StringView(ad)); }

    // A balance line of the customer: its order line number.
    QVariantMap bakiyeSatiri(int carino) {
        // Reads the server's database directly. It picks the customer's order line with the lowest
        // SIRANO whose MIKTAR minus TESLIMEDILEN minus IPTAL is still above 0.0001, so floating
        // leftovers do not count as open. For example, 10 ordered, 4 delivered and 6 cancelled
        // gives 0, and that line is skipped.
        const auto l = sunucu.query(
            QStringLiteral("SELECT l.* FROM siparis_satir l JOIN siparis o ON o.IDNO=l.IDNO WHERE o.CARINO=?"
                           " AND l.MIKTAR-l.TESLIMEDILEN-l.IPTAL>0.0001 ORDER BY l.SIRANO LIMIT 1"),
            {carino});
        // Gives an empty map when the customer has no open line; the callers check for that.
        return l.isEmpty() ? QVariantMap() : l.first();
    }

private slots:
    void initTestCase() {
        // A Turkish locale makes QLocale() write a decimal comma, which expectations such as
        // "90,00" depend on.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY(Deney::Baslat());
        TUygulama::BaglantiMesajiniBagla();
    }
    // A fresh recorder means Metinler comparisons see only this test's messages.
    void init() { mesajlar = std::make_unique<MesajKaydedici>(); }
    void cleanup() {
        // The window is destroyed first and then the recorder.
        ana.reset();
        mesajlar.reset();
        // Clears faults so that one set by ayrintiHatasi or hareketHatasi does not reach the next
        // test or data row.
        sunucu.clearFaults();
    }

    // ---- previous orders and the detail ----

    void oncekiSiparisler() {
        girisYap(kBayi);
        TOncekiSiparislerSayfasi* s = oncekiler();
        // One grid record for each order the server holds for the dealer.
        QCOMPARE(s->ONCEKILER().RecordCount(), sunucu.orders(kBayi.carino).size());
        // Without this check, an empty seed would pass the comparison above as 0 equals 0.
        QVERIFY(s->ONCEKILER().RecordCount() > 0);
        // No count in this tab's caption; the two notes 200 pixels wide after the load.
        QCOMPARE(ana->SekmeBasligi(Sayfa::sonceki), QStringLiteral("Önceki Siparişler"));
        QCOMPARE(s->cxGrid3()->columnByField("VERENINNOTU")->width(), 200);
        QCOMPARE(s->cxGrid3()->columnByField("ALANNOTU")->width(), 200);
        // KUR is withdrawn from the column chooser, while CARIKOD stays offered.
        QVERIFY(!s->cxGrid3()->columnByField("KUR")->isOffered());
        QVERIFY(s->cxGrid3()->columnByField("CARIKOD")->isOffered());
        // Logging in and loading the page raised no message.
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    // The detail of an order with a seller note and the cargo firm with an ampersand; the totals
    // take the lines' tax.
    void ayrinti() {
        // Picks the dealer's first order whose cargo firm name contains '&' and whose seller note
        // is not blank.
        const auto siparis = sunucu.query(
            QStringLiteral("SELECT o.IDNO, o.CARINO FROM siparis o JOIN kargofirma k ON k.SIRANO=o.KARGOFIRMAID"
                           " WHERE k.ADI LIKE '%&%' AND TRIM(o.SATICINOTU)<>'' AND o.CARINO=? ORDER BY o.IDNO LIMIT 1"),
            {kBayi.carino});
        if (siparis.isEmpty())
            QSKIP("the seed gave the dealer no such order");
        const int idno = siparis.first().value("IDNO").toInt();
        girisYap(kBayi);
        TOncekiSiparislerSayfasi* s = oncekiler();
        // Focuses that order, so the double-click emitted below carries its record.
        QVERIFY(odakla(s->cxGrid3(), "IDNO", idno) >= 0);
        bool acildi = false;
        // The callback runs against the dialog once it is shown modally, and acildi records that
        // it ran.
        Deney::ModaldaCalistir<Tayrinti_siparis>(
            [&](Tayrinti_siparis& d) {
                // Closes the dialog even when a check returns early, so the modal loop ends and
                // the test does not hang.
                const auto kapat = qScopeGuard([&d] { d.close(); });
                QCOMPARE(d.windowTitle(), QStringLiteral("Sipariş Ayrıntısı"));
                // One basket record for each line the server holds for the order.
                QCOMPARE(d.sepet().RecordCount(), sunucu.orderLines(idno).size());
                TSiparisDipPaneli* p = d.Panel();
                // The ampersand in the cargo firm name survives into the label's text.
                QVERIFY(p->_kargo()->text().contains('&'));
                QVERIFY(p->_kargo()->isVisible());
                // The seller note follows a dashed separator and a heading, as notYazimi also
                // shows.
                QVERIFY(
                    p->_bizim()->toPlainText().contains(QStringLiteral("\n----------------------\nSatıcı Notu:\n")));
                // Totals from the lines.
                double vergi = 0;
                TClientDataSet& t = d.sepet();
                // Each line's tax is rounded to cents before it is added. For example, two lines
                // of 0.333 give 0.33 + 0.33 = 0.66, where the unrounded sum would show 0.67.
                for (int r = 0; r < t.RecordCount(); ++r)
                    vergi += qRound(t.Data().AsFloat(r, t.Data().FieldIndex(u"VERGITUTARI")) * 100) / 100.0;
                // Compared as a two-decimal locale string, for example "0,66".
                QCOMPARE(p->Tutar()->vergil()->text(), QLocale().toString(vergi, 'f', 2));
                // (The test screen is smaller than the window's least size.)
                QCOMPARE(
                    d.size(),
                    SiparisGorunumu::Yerlesim(d.screen()->geometry().size()).size().expandedTo(d.minimumSizeHint()));
            },
            &acildi);
        // The double-click does what "Siparişi İncele" does.
        emit s->cxGrid3()->recordDoubleClicked(s->cxGrid3()->focusedRecord());
        // Proves that the double-click opened the dialog.
        QVERIFY(acildi);
    }

    void ayrintiHatasi_data() {
        // yontem is the server method whose call is made to fail.
        QTest::addColumn<QString>("yontem");
        QTest::newRow("lines") << "SiparisAyrintisi2";
        QTest::newRow("footer") << "SiparisAytintisiDip";
    }
    // A server error of either load reaches the general error display; the window is not shown.
    void ayrintiHatasi() {
        QFETCH(QString, yontem);
        girisYap(kBayi);
        TOncekiSiparislerSayfasi* s = oncekiler();
        // A fault with code 0 whose message is the text the test expects to see.
        sunucu.setFault(yontem, DemoFault{0, QStringLiteral("sipariş kilitli")});
        // Runs the menu handler directly, without opening the menu.
        s->S1Click();
        // After the click returns, no order-detail dialog is left open.
        QVERIFY(!qobject_cast<Tayrinti_siparis*>(QApplication::activeModalWidget()));
        // The server's message is shown once, unchanged.
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("sipariş kilitli")});
    }

    void notYazimi_data() {
        QTest::addColumn<QString>("satici");
        QTest::addColumn<QString>("beklenen");
        // A note of only spaces, tabs and line breaks adds nothing, so only the base text remains.
        QTest::newRow("blank and line breaks") << " \r\n \t"
                                               << "Not";
        // A non-blank note is appended as written, surrounding spaces included.
        QTest::newRow("a note, kept as written") << "  Fiyat onaylandı "
                                                 << "Not\n----------------------\nSatıcı Notu:\n  Fiyat onaylandı ";
    }
    void notYazimi() {
        QFETCH(QString, satici);
        QTEST(TSiparisDipPaneli::BizimNotu(QStringLiteral("Not"), satici), "beklenen");
    }

    // ---- balances ----

    void bakiyeSutunlari_data() {
        // tip is the account type and indexes hesaplar below. Only type 2 sees the first price,
        // and type 3 loses all the optional columns.
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("ilkFiyat");
        QTest::addColumn<bool>("eldeki");
        QTest::addColumn<bool>("durum");
        QTest::newRow("type 1") << 1 << false << true << true;
        QTest::newRow("type 2") << 2 << true << true << true;
        QTest::newRow("type 3") << 3 << false << false << false;
        QTest::newRow("type 4") << 4 << false << false << true;
    }
    void bakiyeSutunlari() {
        QFETCH(int, tip);
        // Types 1 to 4 in order: kPersonel, kTemsilci, kBayi, kBayi4.
        const Hesap* hesaplar[] = {&kPersonel, &kTemsilci, &kBayi, &kBayi4};
        girisYap(*hesaplar[tip - 1]);
        Tbakiyesiparisler* b = bakiyeler();
        QVERIFY(b);
        TGridView* g = b->cxGrid2();
        QTEST(g->columnByField("ILKFIYAT")->isVisible(), "ilkFiyat");
        // The F1 control follows the first-price column's visibility.
        QTEST(b->F1()->isVisible(), "ilkFiyat");
        QTEST(g->columnByField("ELDEKI")->isVisible(), "eldeki");
        // The received-orders and given-orders columns follow ELDEKI.
        QTEST(g->columnByField("ALINANSIPARIS")->isVisible(), "eldeki");
        QTEST(g->columnByField("VERILENSIPARIS")->isVisible(), "eldeki");
        // A hidden "Durum" is also withdrawn from the column chooser: it cannot come back.
        QTEST(g->columnByField("DURUM")->isVisible(), "durum");
        QTEST(g->columnByField("DURUM")->isOffered(), "durum");
        // The panel's Button1 is hidden for all four types.
        QVERIFY(!b->Panel()->Button1()->isVisible());
    }

    // The modal use shows only "Eldeki" of the three; the customer selection's use all three for
    // every type, and keeps "Durum" for type 3.
    void bakiyeKullanimlari() {
        // Built without a parent and without a login, so only GorunurlukUygula decides what is
        // visible.
        Tbakiyesiparisler modal(nullptr);
        modal.GorunurlukUygula(Tbakiyesiparisler::Kullanim::Modal, 1);
        QVERIFY(modal.cxGrid2()->columnByField("ELDEKI")->isVisible());
        QVERIFY(!modal.cxGrid2()->columnByField("ALINANSIPARIS")->isVisible());
        Tbakiyesiparisler secim(nullptr);
        // Customer selection with type 3, the type whose own page hides Durum.
        secim.GorunurlukUygula(Tbakiyesiparisler::Kullanim::CariSecimi, 3);
        QVERIFY(secim.cxGrid2()->columnByField("VERILENSIPARIS")->isVisible());
        QVERIFY(secim.cxGrid2()->columnByField("DURUM")->isVisible());
    }

    // Leaving and re-entering the page builds a new window and loads again.
    void bakiyelerYenidenYuklenir() {
        girisYap(kBayi);
        // Counts only the loads this test causes.
        sunucu.clearReceived();
        // QPointer turns null once the window is destroyed.
        QPointer<Tbakiyesiparisler> ilk = bakiyeler();
        QCOMPARE(sunucu.receivedParameters("BakiyelerVer2").size(), 1);
        ana->SayfaGoster(Sayfa::sstoklistesi);
        // Moving to the stock list destroyed the balances window.
        QVERIFY(ilk.isNull());
        Tbakiyesiparisler* ikinci = bakiyeler();
        QVERIFY(ikinci);
        QCOMPARE(sunucu.receivedParameters("BakiyelerVer2").size(), 2);
        // The reload asks for the logged-in dealer's balances.
        QCOMPARE(sunucu.lastParameters("BakiyelerVer2").at(0).toInt(), kBayi.carino);
    }

    // One footer per change of focus.
    void odakDipleri() {
        girisYap(kPersonel);
        Tbakiyesiparisler* b = bakiyeler();
        // Rows 0 to 5 must exist for the five focus moves.
        if (b->bakiyesepet().RecordCount() < 6)
            QSKIP("too few balance lines in the seed");
        // Cleared after the first load, so a footer asked for by the initial focus is not counted.
        sunucu.clearReceived();
        // Five focus changes should bring five footer requests; the last one names row 5's order
        // by IDNO, with 0 as the first parameter.
        for (int r = 1; r <= 5; ++r)
            b->cxGrid2()->setFocusedRecord(r);
        const auto dipler = sunucu.receivedParameters("SiparisAytintisiDip");
        QCOMPARE(dipler.size(), 5);
        QCOMPARE(dipler.last().at(0).toInt(), 0);
        QCOMPARE(dipler.last().at(1).toInt(),
                 b->bakiyesepet().Data().AsInteger(5, b->bakiyesepet().FieldIndex("IDNO")));
    }

    void bakiyeSil() {
        girisYap(kBayi);
        // The line comes from the database, so it does not depend on the grid's order.
        const QVariantMap satir = bakiyeSatiri(kBayi.carino);
        QVERIFY(!satir.isEmpty());
        Tbakiyesiparisler* b = bakiyeler();
        const int k = odakla(b->cxGrid2(), "SIRANO", satir.value("SIRANO"));
        QVERIFY(k >= 0);
        // Read before the delete, because the row disappears with the reload.
        const double miktar = b->bakiyesepet().Data().AsFloat(k, b->bakiyesepet().FieldIndex("MIKTAR"));
        const double kalan = b->bakiyesepet().Data().AsFloat(k, b->bakiyesepet().FieldIndex("KALAN"));
        // The queued Yes answers the delete confirmation.
        mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
        sunucu.clearReceived();
        eylem(b->PopupMenu1(), "B1")->trigger();
        // Parameter positions: 2 holds the line's SIRANO, 4 the ordered quantity and 5 the
        // remaining quantity.
        const QJsonArray p = sunucu.lastParameters("BakiyeDuzenle");
        QCOMPARE(p.at(4).toDouble(), miktar);
        QCOMPARE(p.at(5).toDouble(), kalan);
        QCOMPARE(p.at(2).toInt(), satir.value("SIRANO").toInt());
        // Exactly one reload since the counts were cleared.
        QCOMPARE(sunucu.receivedParameters("BakiyelerVer2").size(), 1);
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?")});
        // The confirmation opened with No as its default button.
        QCOMPARE(mesajlar->Kayitlar().first().odak, TMsgDlgBtn::mbNo);
        // After the reload the deleted line is no longer in the grid.
        QVERIFY(odakla(b->cxGrid2(), "SIRANO", satir.value("SIRANO")) < 0);
    }

    // A change to 7 sends 7 twice, and the list is reloaded before the confirmation.
    void bakiyeDegistir() {
        girisYap(kBayi);
        const QVariantMap satir = bakiyeSatiri(kBayi.carino);
        Tbakiyesiparisler* b = bakiyeler();
        QVERIFY(odakla(b->cxGrid2(), "SIRANO", satir.value("SIRANO")) >= 0);
        mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
        int yuklemeler = -1;
        // Takes the reload count at the moment the confirmation arrives. It stays -1 if the
        // confirmation never comes, and 1 shows the reload happened first.
        mesajlar->GeldigindeCalistir([&](const MesajKaydi& m) {
            if (m.metin == QStringLiteral("Bakiye Değiştirildi !"))
                yuklemeler = int(sunucu.receivedParameters("BakiyelerVer2").size());
        });
        sunucu.clearReceived();
        Deney::ModaldaCalistir<Tbakiyedegistir>([](Tbakiyedegistir& d) {
            // Rejects the dialog if a check returns early.
            auto vazgec = qScopeGuard([&d] { d.reject(); });
            QCOMPARE(d.windowTitle(), QStringLiteral("Bakiye Değiştir"));
            // Type 3 sees what the distributor holds; the spin box keeps to 1..1000.
            QVERIFY(d.elimizde->isVisible());
            // Values outside the spin box's range are clamped: 0 becomes 1 and 5000 becomes 1000.
            d.adet->setValue(0);
            QCOMPARE(d.adet->value(), 1);
            d.adet->setValue(5000);
            QCOMPARE(d.adet->value(), 1000);
            d.adet->setValue(7);
            // Dropped so that the guard does not reject after Return has accepted.
            vazgec.dismiss();
            QTest::keyClick(d.adet, Qt::Key_Return);
        });
        eylem(b->PopupMenu1(), "B2")->trigger();
        const QJsonArray p = sunucu.lastParameters("BakiyeDegistir");
        // The new quantity 7 goes in both positions 4 and 5.
        QCOMPARE(p.at(4).toDouble(), 7.0);
        QCOMPARE(p.at(5).toDouble(), 7.0);
        QCOMPARE(yuklemeler, 1);
        QCOMPARE(mesajlar->Metinler().last(), QStringLiteral("Bakiye Değiştirildi !"));
        const int k = odakla(b->cxGrid2(), "SIRANO", satir.value("SIRANO"));
        QVERIFY(k >= 0);
        // The reloaded line now has 7 remaining.
        QCOMPARE(b->bakiyesepet().Data().AsFloat(k, b->bakiyesepet().FieldIndex("KALAN")), 7.0);
    }

    // Staff change price and discount: stokno 0, the ordered quantity twice.
    void fiyatDegistir() {
        // kTemsilci is type 2, the only type in bakiyeSutunlari that sees the price controls.
        girisYap(kTemsilci);
        const QVariantMap satir = bakiyeSatiri(kTemsilci.carino);
        Tbakiyesiparisler* b = bakiyeler();
        const int k = odakla(b->cxGrid2(), "SIRANO", satir.value("SIRANO"));
        QVERIFY(k >= 0);
        const double miktar = b->bakiyesepet().Data().AsFloat(k, b->bakiyesepet().FieldIndex("MIKTAR"));
        sunucu.clearReceived();
        QString kutu;
        Deney::ModaldaCalistir<Tfiyatdegistir>([&](Tfiyatdegistir& d) {
            auto vazgec = qScopeGuard([&d] { d.reject(); });
            QCOMPARE(d.LBLNET->text(), QStringLiteral("Net Fiyat:"));
            d._fiyat->clear();
            QTest::keyClicks(d._fiyat, "100");
            d._iskonto->clear();
            QTest::keyClicks(d._iskonto, "10");
            // 100 less 10 percent is 90, written with a Turkish comma.
            QCOMPARE(d.LBLNET->text(), QStringLiteral("90,00"));
            QCOMPARE(d.LABELKDV->text(), QLocale().toString(90 * (1 + d.kdvOrani / 100), 'f', 2));
            // Registered before Button1 is clicked, so it catches the information box, stores
            // "title|text" and accepts the box.
            Deney::ModaldaCalistir<QMessageBox>([&](QMessageBox& m) {
                kutu = m.windowTitle() + '|' + m.text();
                m.accept();
            });
            vazgec.dismiss();
            d.Button1->click();
        });
        eylem(b->PopupMenu1(), "F1")->trigger();
        QCOMPARE(kutu, QStringLiteral("Bilgi|Fiyat Değiştirildi !"));
        const QJsonArray p = sunucu.lastParameters("BakiyeFiyatDegistir");
        // Stock number 0 is at position 1; the ordered quantity is at positions 4 and 5.
        QCOMPARE(p.at(1).toInt(), 0);
        QCOMPARE(p.at(4).toDouble(), miktar);
        QCOMPARE(p.at(5).toDouble(), miktar);
        // Price and discount are sent as typed.
        QCOMPARE(p.at(7).toDouble(), 100.0);
        QCOMPARE(p.at(8).toDouble(), 10.0);
        QCOMPARE(sunucu.receivedParameters("BakiyelerVer2").size(), 1);
    }

    void fiyatOnizleme_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("iskonto");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("kdvDahil");
        // 100 less 10 percent gives 90, and 90 with 20 percent VAT gives 108.
        QTest::newRow("discount 10, VAT 20") << "100"
                                             << "10" << 20.0 << "90,00"
                                             << "108,00";
        // The same net of 90 with 18 percent VAT gives 106,20.
        QTest::newRow("discount 10, no VAT column") << "100"
                                                    << "10" << 18.0 << "90,00"
                                                    << "106,20";
        QTest::newRow("no discount") << "100"
                                     << "0" << 20.0 << "100,00"
                                     << "120,00";
        // A discount of 150 is treated as 100, so 50 drops to 0 and shows as "00,00".
        QTest::newRow("discount above 100 is 100") << "50"
                                                   << "150" << 20.0 << "00,00"
                                                   << "00,00";
        // An unreadable price counts as 0.
        QTest::newRow("unreadable is 0") << "abc"
                                         << "5" << 20.0 << "00,00"
                                         << "00,00";
    }
    void fiyatOnizleme() {
        QFETCH(QString, fiyat);
        QFETCH(QString, iskonto);
        Tfiyatdegistir d(nullptr);
        QFETCH(double, kdv);
        // Set before typing, so the preview computed on each key uses this rate.
        d.kdvOrani = kdv;
        d._fiyat->clear();
        QTest::keyClicks(d._fiyat, fiyat);
        d._iskonto->clear();
        QTest::keyClicks(d._iskonto, iskonto);
        QTEST(d.LBLNET->text(), "net");
        QTEST(d.LABELKDV->text(), "kdvDahil");
    }

    // ---- order movements ----

    void hareketler_data() {
        // Chooses the entry point: the previous-orders menu or the stock list menu.
        QTest::addColumn<bool>("stokListesinden");
        QTest::newRow("Tüm Siparişler") << false;
        QTest::newRow("Siparişleri Göster") << true;
    }
    void hareketler() {
        QFETCH(bool, stokListesinden);
        girisYap(kBayi);
        sunucu.clearReceived();
        int beklenen = 0;
        bool acildi = false;
        // Must be called before the trigger, so the check is already waiting when the window opens
        // modally.
        const auto pencereyiDenetle = [&] {
            Deney::ModaldaCalistir<Ttumsiparisler>(
                [&](Ttumsiparisler& t) {
                    const auto kapat = qScopeGuard([&t] { t.close(); });
                    QCOMPARE(t.windowTitle(), QStringLiteral("Sipariş Hareketleri"));
                    // The window is placed at 50,50 and sized by Yerlesim for the screen.
                    QCOMPARE(t.pos(), QPoint(50, 50));
                    QCOMPARE(t.size(), SiparisGorunumu::Yerlesim(t.screen()->geometry().size()).size());
                    QVERIFY(!t.cxGrid1()->columnByField("DURUM")->isVisible());
                    // DURUM is hidden and also withdrawn from the column chooser.
                    QVERIFY(!t.cxGrid1()->columnByField("DURUM")->isOffered());
                },
                &acildi);
        };
        if (stokListesinden) {
            auto* stok = qobject_cast<TStokListesiSayfasi*>(ana->Sayfasi(Sayfa::sstoklistesi));
            QMenu* menu = stok->findChild<QMenu*>("popstok");
            // Nothing without a focused row.
            eylem(menu, "S3")->trigger();
            QVERIFY(sunucu.receivedParameters("TumSiparislerVer").isEmpty());
            // The first stock item found in the dealer's order lines, together with its barcode.
            const auto satir = sunucu.query(
                QStringLiteral("SELECT s.STOK_STOKNO, s.BARKOD FROM siparis_satir l JOIN siparis o ON o.IDNO=l.IDNO"
                               " JOIN stok s ON s.STOK_STOKNO=l.STOKNO WHERE o.CARINO=? LIMIT 1"),
                {kBayi.carino});
            beklenen = satir.first().value("STOK_STOKNO").toInt();
            // Searches by barcode through the main search box.
            ana->araedit()->setText(satir.first().value("BARKOD").toString());
            QTest::keyClick(ana->araedit(), Qt::Key_Return);
            // Waits up to 15 seconds for the search to finish.
            QTRY_VERIFY_WITH_TIMEOUT(!stok->Araniyor(), 15000);
            QVERIFY(odakla(stok->findChild<TGridView*>("cxGrid1DBTableView1"), "STOK_STOKNO", beklenen) >= 0);
            pencereyiDenetle();
            eylem(menu, "S3")->trigger();
        } else {
            // Along this path beklenen stays 0, so the request carries stock number 0.
            QMenu* menu = oncekiler()->poponceki();
            pencereyiDenetle();
            eylem(menu, "T1")->trigger();
        }
        QVERIFY(acildi);
        const QJsonArray p = sunucu.lastParameters("TumSiparislerVer");
        // The request carries the customer at position 0 and the stock number at position 1.
        QCOMPARE(p.at(0).toInt(), kBayi.carino);
        QCOMPARE(p.at(1).toInt(), beklenen);
    }

    // For a 1366 by 768 screen: a 50 pixel offset at left and top, width 1366 - 100 = 1266 and
    // height 768 - 150 = 618.
    void hareketYerlesimi() { QCOMPARE(SiparisGorunumu::Yerlesim(QSize(1366, 768)), QRect(50, 50, 1266, 618)); }

    // A load error reaches the general error display and the window is not shown.
    void hareketHatasi() {
        girisYap(kBayi);
        sunucu.setFault("TumSiparislerVer", DemoFault{0, QStringLiteral("liste yok")});
        // Calls the cross-page action directly, without going through a menu.
        IslemCagir(CaprazIslem::TumSiparisleriGoster, *ana, 0);
        // The server's message is shown once, unchanged.
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("liste yok")});
    }
};

// Generates main for this class. The .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(SiparisTakibiTest)
#include "tst_siparistakibi.moc"
