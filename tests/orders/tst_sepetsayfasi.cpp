// The "Sepet" page through its real widgets against the in-process demo server: loading and
// totals, column widths, selection and deletion, the shipping choices, the checks of "Gönder",
// the confirmation and the order.
#include "BaglantiKontrol.h"
#include "CaprazIslemler.h"
#include "DemoDate.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "GridExport.h"
#include "IslemKaydi.h"
#include "IzgaraKiti.h"
#include "MesajKaydedici.h"
#include "MusteriTipiKurallari.h"
#include "SepetToplamlari.h"
#include "TClientDataSet.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TONAYSIP.h"
#include "TRadioGroup.h"
#include "TSQLConnection.h"
#include "TSepetSayfasi.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// All tests work on the demo dealer account; its carino limits every basket query and delete to
// this customer's rows.
const demohesap::Hesap& kHesap = demohesap::kBayi;

struct Satir {
    const char* barkod;
    const char* stokadi;
    double miktar;
    double fiyat;
    int sec;
};

// Asks the OS for a free local port and then closes it, so once this returns nothing listens there
// and a connection to it fails.
quint16 kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

} // namespace

class SepetSayfasiTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    // Created again in init and destroyed in cleanup, so every test starts with a new logged-in
    // window.
    std::unique_ptr<TForm1> ana;
    TSepetSayfasi* sayfa = nullptr;
    std::unique_ptr<MesajKaydedici> mesajlar;
    // The lines the stock line dialog was asked to open (its operation replaced by a recorder).
    QList<int> duzenlenenler;
    // Owner of the recording handler for SepetSatiriDuzenle; cleanup resets it before the window.
    std::unique_ptr<QObject> kayitci;

    // Basket lines stored straight into the server's basket; returns their SIRANO in order.
    QList<int> satirlarKoy(const QList<Satir>& satirlar) {
        // Each inserted line takes the next of the first ten stock numbers, so one call can place
        // at most ten lines.
        const auto stoklar = sunucu.query(QStringLiteral("SELECT STOK_STOKNO FROM stok ORDER BY STOK_STOKNO LIMIT 10"));
        QList<int> siranolar;
        int i = 0;
        for (const Satir& s : satirlar) {
            // KDV 20 and IND1 10 are fixed for every line; only barcode, name, quantity, unit
            // price and SEC come from the Satir.
            sunucu.query(
                QStringLiteral("INSERT INTO sepet(CARINO,STOKNO,BARKOD,STOKADI,MIKTAR,BIRIMFIYAT,KDV,IND1,IND2,"
                               "IND3,IND4,K,VERENID,VEREN,TARIH,SEC,ACIKLAMA) "
                               "VALUES(?,?,?,?,?,?,20,10,0,0,0,0,?,?,?,?,'')"),
                {kHesap.carino, stoklar.at(i++).value("STOK_STOKNO"), QString::fromUtf8(s.barkod),
                 QString::fromUtf8(s.stokadi), s.miktar, s.fiyat, kHesap.sirano, QString::fromLatin1(kHesap.kullanici),
                 DemoDate::now(), s.sec});
        }
        // The SIRANO values are read back from the server in the order basketLines gives them,
        // after all the inserts.
        for (const QVariantMap& r : sunucu.basketLines(kHesap.carino))
            siranolar.append(r.value("SIRANO").toInt());
        return siranolar;
    }

    QList<Satir> ucSatir(int sec = 0) {
        // Three lines all with the same SEC: quantities 2, 1 and 4 give the quantity footer 7,00
        // checked later.
        return {{"X1", "Filtre", 2, 100, sec}, {"B7", "Balata", 1, 250.5, sec}, {"A3", "Amortisör", 4, 80, sec}};
    }

    // Brings the basket page to the front: its show event loads it.
    void goster() {
        ana->SayfaGoster(Sayfa::ssepet);
        QVERIFY(sayfa->isVisible());
    }

    // The line of the basket table with that SIRANO, SEC read through the table.
    int secDegeri(int sirano) {
        TClientDataSet& t = sayfa->sepet();
        // Scans the raw table rows, not the grid's sorted or filtered view; −99 means no line has
        // that SIRANO.
        const int sec = t.FieldIndex("SEC"), no = t.FieldIndex("SIRANO");
        for (int r = 0; r < t.RecordCount(); ++r)
            if (t.Data().AsInteger(r, no) == sirano)
                return t.Data().AsInteger(r, sec);
        return -99;
    }

    // The SEC the server holds for each of its basket lines, keyed by SIRANO; used to tell local
    // ticks from stored ones.
    QMap<int, int> sunucuSecimleri() {
        QMap<int, int> m;
        for (const QVariantMap& r : sunucu.basketLines(kHesap.carino))
            m.insert(r.value("SIRANO").toInt(), r.value("SEC").toInt());
        return m;
    }

    // Loads a hand-made basket table into the page's table (no server).
    void tabloKoy(const QList<QVariantList>& satirlar) {
        // Only the five fields the totals read; SIRANO matters only for identifying a line.
        TTableData d;
        d.AddField("SEC", TFieldType::Integer);
        d.AddField("SIRANO", TFieldType::Integer);
        d.AddField("TUTAR", TFieldType::Float);
        d.AddField("INDIRIMTUTAR", TFieldType::Float);
        d.AddField("VERGITUTARI", TFieldType::Float);
        for (const QVariantList& s : satirlar)
            d.AppendRecord(s);
        sayfa->sepet().SetData(std::move(d));
    }

    void gonderimSec(int i) {
        QTest::mouseClick(sayfa->boxkargo()->Dugme(i), Qt::LeftButton);
        QVERIFY(sayfa->boxkargo()->Dugme(i)->isChecked());
    }

    void kargoSec(int i) {
        sayfa->kargocombo()->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which only comes from user interaction,
        // so it is emitted here to run the page's handler.
        emit sayfa->kargocombo()->activated(i);
    }

    QRect hucre(const QString& alan, int record) {
        TGridView* g = sayfa->cxGrid2();
        // Goes from record to view row, because sorting and filtering move a record to a different
        // row of the grid.
        const int sutun = g->indexOf(g->columnByField(alan));
        return g->visualRect(g->model()->index(g->viewRowOf(record), sutun));
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Starts the in-process demo server; on failure its error text becomes the failure
        // message.
        QVERIFY2(Deney::Baslat(), qPrintable(sunucu.errorString()));
        TUygulama::BaglantiMesajiniBagla();
    }

    void init() {
        // Each test starts with an empty basket for the account, no injected server faults and an
        // empty call log.
        sunucu.query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {kHesap.carino});
        sunucu.clearFaults();
        sunucu.clearReceived();
        mesajlar = std::make_unique<MesajKaydedici>();
        // The designed columns: each test applies the rules it is about.
        ana = Deney::GirisliPencere(kHesap, 1400, 800, false);
        // A fixed customer name, which the confirmation summary later shows on its "Cari" line.
        ana->sbilgi().SetCariAdi(QStringLiteral("DEMO OTO YEDEK PARÇA"));
        sayfa = qobject_cast<TSepetSayfasi*>(ana->Sayfasi(Sayfa::ssepet));
        QVERIFY(sayfa);
        duzenlenenler.clear();
        kayitci = std::make_unique<QObject>();
        // Double-clicks that ask to edit a line are recorded as SIRANO values instead of opening
        // the stock line dialog.
        IslemKur(CaprazIslem::SepetSatiriDuzenle, kayitci.get(),
                 [this](AnaPencereArayuzu&, int sirano) { duzenlenenler.append(sirano); });
    }
    void cleanup() {
        kayitci.reset();
        // Restores the default screen-width source that sutunGenislikleri and
        // sifirAgirlikliSutunlar replace.
        IzgaraKiti::EkranGenisligiKaynagiAyarla({});
        ana.reset();
        sayfa = nullptr;
        mesajlar.reset();
        // Restores the save dialog that excelKaydet replaced.
        GridExport::setSaveDialog({});
    }

    // ---- view and totals ----

    void bosSepet() {
        goster();
        for (QLabel* l :
             {sayfa->aratoplaml(), sayfa->indiriml(), sayfa->nettutarl(), sayfa->vergil(), sayfa->geneltoplaml()})
            QCOMPARE(l->text(), QStringLiteral("0,00"));
        // After a load of an empty basket the tax amount and its caption are both hidden.
        QVERIFY(sayfa->vergil()->isHidden());
        QVERIFY(sayfa->Label6()->isHidden());
        // The tab title begins with the number of basket lines followed by "=".
        QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("0=Sepet"));
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        // Showing the page has registered its refresh operation for the other pages to call.
        QVERIFY(IslemVar(CaprazIslem::SepetYenile));
    }

    void secimsizSatirlarSifirToplar() {
        satirlarKoy(ucSatir(0));
        goster();
        QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("3=Sepet"));
        // All three lines are shown even though none is ticked; selection only affects the totals.
        QCOMPARE(sayfa->cxGrid2()->visibleRecordCount(), 3);
        QCOMPARE(sayfa->geneltoplaml()->text(), QStringLiteral("0,00"));
        // Amounts are shown with the money format; the footer counts and sums the lines.
        QCOMPARE(sayfa->sepet().FieldByName("TUTAR").DisplayFormat(), QStringLiteral("#,###,##0.00"));
        // The count footer sits under the date column: three lines.
        QCOMPARE(sayfa->cxGrid2()->footerText("cxGridDBTableView1VERILISTARIHI"), QStringLiteral("3"));
        // Quantities 2 + 1 + 4 = 7.
        QCOMPARE(sayfa->cxGrid2()->footerText("cxGridDBTableView1MIKTAR"),
                 QStringLiteral("7,00")); // in the field's money format
    }

    void turkceToplamlar() {
        // Not shown: no load has hidden the tax line yet.
        tabloKoy({{1, 1, 1000.0, 100.0, 180.0}, {0, 2, 999.0, 9.0, 9.0}});
        // Only the first line has SEC 1: gross 1000, discount 100, net 900, tax 180, grand total
        // 1080.
        sayfa->SepetToplamHesapla();
        QCOMPARE(sayfa->aratoplaml()->text(), QStringLiteral("1.000,00"));
        QCOMPARE(sayfa->indiriml()->text(), QStringLiteral("100,00"));
        QCOMPARE(sayfa->nettutarl()->text(), QStringLiteral("900,00"));
        QCOMPARE(sayfa->vergil()->text(), QStringLiteral("180,00"));
        QCOMPARE(sayfa->geneltoplaml()->text(), QStringLiteral("1.080,00"));
        QVERIFY(!sayfa->vergil()->isHidden());

        // Each line's 0.125 tax rounds to 0.13 before it is added, so the label shows 0,26.
        tabloKoy({{1, 1, 0.0, 0.0, 0.125}, {1, 2, 0.0, 0.0, 0.125}});
        sayfa->SepetToplamHesapla();
        QCOMPARE(sayfa->vergil()->text(), QStringLiteral("0,26"));
    }

    // Once a calculation with zero tax has hidden the tax line, a later calculation updates its
    // text but leaves it hidden.
    void vergiSatiriGizliKalir() {
        tabloKoy({{1, 1, 50.0, 0.0, 0.0}});
        sayfa->SepetToplamHesapla();
        QVERIFY(sayfa->vergil()->isHidden() && sayfa->Label6()->isHidden());
        tabloKoy({{1, 1, 1000.0, 100.0, 180.0}});
        sayfa->SepetToplamHesapla();
        QCOMPARE(sayfa->vergil()->text(), QStringLiteral("180,00"));
        QCOMPARE(sayfa->geneltoplaml()->text(), QStringLiteral("1.080,00"));
        QVERIFY(sayfa->vergil()->isHidden() && sayfa->Label6()->isHidden());
    }

    void filtreToplamlariDegistirmez() {
        satirlarKoy(ucSatir(1));
        goster();
        const QString once = sayfa->geneltoplaml()->text();
        // The filter leaves one visible row, but the totals are still taken from all three table
        // lines.
        sayfa->cxGrid2()->setColumnFilter("cxGridDBTableView1STOKADI", {QStringLiteral("Filtre")});
        QCOMPARE(sayfa->cxGrid2()->visibleRecordCount(), 1);
        sayfa->SepetToplamHesapla();
        QCOMPARE(sayfa->geneltoplaml()->text(), once);
    }

    void baglantiYokkenOncekiSepetKalir() {
        satirlarKoy(ucSatir(1));
        goster();
        const QString toplam = sayfa->geneltoplaml()->text();
        sunucu.query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {kHesap.carino});
        // Points the connection at a closed port, so the refresh fails after the server basket has
        // been emptied.
        ana->bagc().Params["Port"] = QString::number(kapaliPort());
        mesajlar->Temizle();
        sayfa->SepetYenile();
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!")});
        // The failed refresh keeps the table, the tab title and the totals from the previous load.
        QCOMPARE(sayfa->sepet().RecordCount(), 3);
        QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("3=Sepet"));
        QCOMPARE(sayfa->geneltoplaml()->text(), toplam);
    }

    void sutunGenislikleri_data() {
        QTest::addColumn<int>("ekran");
        // Screens wider than 1152 share the grid width by column weight; 1152 and below switch to
        // best-fit widths.
        QTest::newRow("1153: by weight") << 1153;
        QTest::newRow("1152: best fit") << 1152;
    }
    void sutunGenislikleri() {
        QFETCH(int, ekran);
        satirlarKoy(ucSatir());
        sayfa->SepetYenile();
        TGridView* g = sayfa->cxGrid2();
        // The grid width stays fixed so the weighted widths come out as the exact values checked
        // below.
        g->resize(1730, 400);
        IzgaraKiti::EkranGenisligiKaynagiAyarla([ekran] { return ekran; });
        sayfa->SepetSutunAyarla();
        TGridColumn* aciklama = g->columnByField("STOKADI");
        if (ekran > 1152) {
            QCOMPARE(aciklama->width(), 300);
            QCOMPARE(g->columnByField("SEC")->width(), 100);
            QCOMPARE(g->columnByField("BARKOD")->width(), 200);
        } else {
            // At 1152 the description column gets its best-fit width, which is not the weighted
            // 300.
            QCOMPARE(aciklama->width(), g->bestFitWidth(aciklama));
            QVERIFY(aciklama->width() != 300);
        }
    }

    // With every visible weight at zero there is nothing to share the width by, so
    // SepetSutunAyarla must leave every width unchanged.
    void sifirAgirlikliSutunlar() {
        TGridView* g = sayfa->cxGrid2();
        g->resize(1730, 400);
        IzgaraKiti::EkranGenisligiKaynagiAyarla([] { return 1920; });
        for (TGridColumn* c : g->visibleColumns())
            c->setWeight(0);
        QList<int> once;
        for (TGridColumn* c : g->gridColumns())
            once.append(c->width());
        sayfa->SepetSutunAyarla();
        QList<int> sonra;
        for (TGridColumn* c : g->gridColumns())
            sonra.append(c->width());
        QCOMPARE(sonra, once);
    }

    void varsayilanSutunlar() {
        TGridView* g = sayfa->cxGrid2();
        int toplam = 0;
        QStringList gorunen;
        for (TGridColumn* c : g->visibleColumns()) {
            toplam += c->weight();
            gorunen << c->headerText();
        }
        // The thirteen visible columns carry 17 weight units in total, which the weighted widths
        // are divided by.
        QCOMPARE(toplam, 17);
        QCOMPARE(gorunen, (QStringList{"Seç", "Sipariş Tarihi", "DEP Kod", "OEM No", "Stok Açıklama", "Araç", "Miktar",
                                       "Birim Fiyat", "İskonto", "Net Fiyat", "Net Tutar", "Veren", "Durum"}));
        // SEC and KALAN are left out of the column chooser, while TUTAR is offered.
        QVERIFY(!g->columnByField("SEC")->isOffered());
        QVERIFY(!g->columnByField("KALAN")->isOffered());
        QVERIFY(g->columnByField("TUTAR")->isOffered());
        QCOMPARE(g->columnByField("SIRANO")->headerText(), QStringLiteral("SIRANO"));
        // 52 columns exist in all; most of them are hidden and some are only offered.
        QCOMPARE(g->gridColumnCount(), 52);
    }

    void musteriTipi_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("gorunur");
        // Types 1 and 2 see the KALAN column; type 3 loses DURUM and type 4 keeps it.
        QTest::newRow("staff sees Kalan") << 1 << "KALAN" << true;
        QTest::newRow("representative sees Kalan") << 2 << "KALAN" << true;
        QTest::newRow("dealer 3 loses Durum") << 3 << "DURUM" << false;
        QTest::newRow("dealer 4 keeps Durum") << 4 << "DURUM" << true;
    }
    void musteriTipi() {
        QFETCH(int, tip);
        QFETCH(QString, alan);
        QFETCH(bool, gorunur);
        sayfa->MusteriTipineUyarla(MusteriTipiKurallari::Hesapla(tip));
        TGridColumn* c = sayfa->cxGrid2()->columnByField(alan);
        QCOMPARE(c->isVisible(), gorunur);
        // Hiding a column for a customer type also takes it out of the chooser, so both flags
        // always agree.
        QCOMPARE(c->isOffered(), gorunur);
    }

    void bakiyeUyarisi() {
        QString beklenen;
        {
            // The expected warning is read over a separate connection through the same server
            // method; if it throws, the expected text stays empty.
            TSQLConnection b;
            b.Params = ana->bagc().Params;
            QVERIFY(BaglantiKontrol(b, false));
            try {
                TServerMethods1Client v(b);
                beklenen = v.CariVadeGunGecmismiBul(kHesap.carino);
            } catch (const std::exception&) {
            }
        }
        QSignalSpy yazildi(sayfa, &TSepetSayfasi::UyariYazildi);
        goster();
        // The signal may already have come while the page was shown, so count 1 is accepted before
        // waiting.
        QVERIFY(yazildi.count() == 1 || yazildi.wait(5000));
        QCOMPARE(sayfa->lbluyarbakiye()->text(), beklenen);
        QVERIFY(mesajlar->Kayitlar().isEmpty());

        // An error of the server leaves the label empty, without a message.
        sunucu.setFault("CariVadeGunGecmismiBul", DemoFault{0, QStringLiteral("vade hatası")});
        // "eski" is set first so that an error which clears the label can be seen.
        sayfa->lbluyarbakiye()->setText("eski");
        // The recorder must stay empty: a server error here gives no message box.
        sayfa->CariBakiyeUyariBak();
        QVERIFY(yazildi.wait(5000));
        QCOMPARE(sayfa->lbluyarbakiye()->text(), QString());
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    void excelKaydet() {
        satirlarKoy(ucSatir());
        goster();
        QTemporaryDir dizin;
        const QString ad = dizin.filePath("sepet");
        GridExport::setSaveDialog([&](QWidget*, const QString&, const QString& filtre) {
            // QCOMPARE returns from the function it sits in, so it is wrapped in a void lambda
            // inside the lambda that returns a QString.
            [&] { QCOMPARE(filtre, QStringLiteral("Excel (*.xls*)")); }();
            return ad;
        });
        sayfa->Button2()->click();
        // The export adds the ".xls" extension to the name it was given.
        QVERIFY(QFile::exists(ad + ".xls"));
        // An empty name stands for a cancelled dialog: nothing is written, so the folder still
        // holds one file.
        GridExport::setSaveDialog([](QWidget*, const QString&, const QString&) { return QString(); });
        sayfa->Button2()->click();
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files).size(), 1);
    }

    // ---- editing and selection ----

    void secimCiftTiklama_data() {
        QTest::addColumn<int>("once");
        QTest::addColumn<int>("sonra");
        QTest::newRow("ticked → unticked") << 1 << 0;
        QTest::newRow("unticked → ticked") << 0 << 1;
        QTest::newRow("other value → unticked") << 5 << 0;
    }
    void secimCiftTiklama() {
        QFETCH(int, once);
        QFETCH(int, sonra);
        const QList<int> no = satirlarKoy(ucSatir(1));
        // Only the middle line gets the SEC value under test; the others stay at 1.
        sunucu.query(QStringLiteral("UPDATE sepet SET SEC=? WHERE SIRANO=?"), {once, no[1]});
        goster();
        const QString toplamOnce = sayfa->aratoplaml()->text();
        const int kayit = 1;
        QCOMPARE(secDegeri(no[1]), once);
        QWidget* vp = sayfa->cxGrid2()->viewport();
        const QPoint p = hucre("SEC", kayit).center();
        // A plain click comes before the double click, in the order a real mouse sends them.
        QTest::mouseClick(vp, Qt::LeftButton, {}, p);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
        QCOMPARE(secDegeri(no[1]), sonra);
        // The server receives the line's SIRANO and its new SEC, in that order.
        QCOMPARE(sunucu.lastParameters("SepetSecimGuncelle"), (QJsonArray{no[1], sonra}));
        QCOMPARE(sunucuSecimleri().value(no[1]), sonra);
        // Only unticking a counted line has to change the subtotal; for 5 → 0 the line was not
        // counted before either.
        if (once == 1)
            QVERIFY(sayfa->aratoplaml()->text() != toplamOnce);
        // A double click on the SEC cell toggles the selection and never asks for the line editor.
        QVERIFY(duzenlenenler.isEmpty());
    }

    void baskaHucreCiftTiklamaDuzenler() {
        const QList<int> no = satirlarKoy(ucSatir(1));
        goster();
        QWidget* vp = sayfa->cxGrid2()->viewport();
        const QPoint p = hucre("STOKADI", 2).center();
        QTest::mouseClick(vp, Qt::LeftButton, {}, p);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
        // A double click on any other cell asks to edit that line, leaves SEC at 1 and sends no
        // selection to the server.
        QCOMPARE(duzenlenenler, QList<int>{no[2]});
        QCOMPARE(secDegeri(no[2]), 1);
        QCOMPARE(sunucu.callCount("SepetSecimGuncelle"), 0);
    }

    void siraliGriddeSatirSil() {
        const QList<int> no = satirlarKoy(ucSatir());
        goster();
        TGridView* g = sayfa->cxGrid2();
        // Descending by description: Filtre, Balata, Amortisör; the table keeps Filtre, Balata, Amortisör
        // by SIRANO, so sort by code to scramble: A3, B7, X1.
        g->sortBy("cxGridDBTableView1BARKOD", Qt::AscendingOrder);
        // The first view row is A3 after the sort, and the delete below acts on the focused
        // record.
        QVERIFY(g->setFocusedRecord(g->recordIndex(0)));
        // recordIndex(0) maps the first view row to table record 2, which is the third line
        // inserted.
        QCOMPARE(g->recordIndex(0), 2); // A3 is the third line of the table
        mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
        sayfa->SatrSil1Click();
        // Two messages: the Yes/No question, then the confirmation that the line was deleted.
        QCOMPARE(mesajlar->Kayitlar().size(), 2);
        const MesajKaydi& soru = mesajlar->Kayitlar()[0];
        QCOMPARE(soru.metin, QStringLiteral("Satırı silmek istiyor musunuz "));
        QCOMPARE(soru.tip, TMsgDlgType::mtConfirmation);
        // The question opens with No focused, so pressing Enter does not delete.
        QCOMPARE(soru.odak, TMsgDlgBtn::mbNo);
        QCOMPARE(mesajlar->Kayitlar()[1].metin, QStringLiteral("Satır silindi !"));
        QCOMPARE(mesajlar->Kayitlar()[1].tip, TMsgDlgType::mtInformation);
        const QJsonArray p = sunucu.lastParameters("SepetSatirSil");
        // The deleted SIRANO is no[2], the A3 line, not the third row of the view.
        QCOMPARE(p.at(1).toInt(), no[2]);
        // The note sent is barcode-name, built as in SepetSatiri::SilmeNotu.
        QCOMPARE(p.at(2).toString(), QStringLiteral("A3-Amortisör"));
        QCOMPARE(sunucuSecimleri().keys(), (QList<int>{no[0], no[1]}));
        QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("2=Sepet"));
    }

    void satirSilHayir() {
        satirlarKoy(ucSatir());
        goster();
        sayfa->cxGrid2()->setFocusedRecord(0);
        // With No as the answer, SepetSatirSil is never called and all three server lines stay.
        mesajlar->CevapEkle(TMsgDlgBtn::mbNo);
        sayfa->SatrSil1Click();
        QCOMPARE(sunucu.callCount("SepetSatirSil"), 0);
        QCOMPARE(sunucu.basketLines(kHesap.carino).size(), 3);
    }

    void filtreliHepsiniSec() {
        const QList<int> no = satirlarKoy(ucSatir(0));
        goster();
        TGridView* g = sayfa->cxGrid2();
        g->setColumnFilter("cxGridDBTableView1STOKADI", {QStringLiteral("Balata")});
        QCOMPARE(g->visibleRecordCount(), 1);
        sayfa->Button4()->click();
        // "Select all" ticks every table line, including the two the filter hides, with one server
        // call per line.
        QCOMPARE(sunucu.callCount("SepetSecimGuncelle"), 3);
        QCOMPARE(sunucuSecimleri(), (QMap<int, int>{{no[0], 1}, {no[1], 1}, {no[2], 1}}));
        for (int s : no)
            QCOMPARE(secDegeri(s), 1);
        QVERIFY(sayfa->geneltoplaml()->text() != QStringLiteral("0,00"));
        // Already selected lines are stored again.
        sayfa->Button4()->click();
        // Already ticked lines are sent again: 3 more calls, 6 in total.
        QCOMPARE(sunucu.callCount("SepetSecimGuncelle"), 6);
        sayfa->Button5()->click();
        QCOMPARE(sunucuSecimleri(), (QMap<int, int>{{no[0], 0}, {no[1], 0}, {no[2], 0}}));
        QCOMPARE(sayfa->geneltoplaml()->text(), QStringLiteral("0,00"));
        // Button5 clears every tick and then moves the focus to the main window's search field.
        QCOMPARE(ana->focusWidget(), ana->araedit());
    }

    void secimKaydedilemezse() {
        const QList<int> no = satirlarKoy(ucSatir(0));
        goster();
        sunucu.setFault("SepetSecimGuncelle", DemoFault{0, QStringLiteral("kilitli")});
        // Every server update fails; the page still ticks its own lines.
        sayfa->Button4()->click();
        // Silent: the local flags change, the server keeps its own.
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        QCOMPARE(secDegeri(no[0]), 1);
        QCOMPARE(sunucuSecimleri().value(no[0]), 0);
        // SepetSecimKaydet gives false while the fault is set and true once it is cleared.
        QVERIFY(!sayfa->SepetSecimKaydet(no[0], 1));
        sunucu.clearFaults();
        QVERIFY(sayfa->SepetSecimKaydet(no[0], 1));
    }

    void hepsiniSilBosSepet() {
        goster();
        // With an empty basket the page asks no question and makes no server call.
        sayfa->HepsiniSil1Click();
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        QCOMPARE(sunucu.callCount("SepetHepsiniSil"), 0);
    }

    void hepsiniSil_data() {
        QTest::addColumn<int>("cevap");
        QTest::addColumn<int>("kalan");
        QTest::newRow("Evet") << int(TMsgDlgBtn::mbYes) << 0;
        QTest::newRow("Hayır") << int(TMsgDlgBtn::mbNo) << 3;
        // Closing the question counts as No: all three lines remain.
        QTest::newRow("closed") << int(TMsgDlgBtn::mbCancel) << 3;
    }
    void hepsiniSil() {
        QFETCH(int, cevap);
        QFETCH(int, kalan);
        satirlarKoy(ucSatir());
        goster();
        mesajlar->CevapEkle(static_cast<TMsgDlgBtn>(cevap));
        sayfa->HepsiniSil1Click();
        QCOMPARE(mesajlar->Kayitlar()[0].metin, QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "));
        QCOMPARE(mesajlar->Kayitlar()[0].odak, TMsgDlgBtn::mbNo);
        QCOMPARE(sunucu.basketLines(kHesap.carino).size(), kalan);
        QCOMPARE(sayfa->sepet().RecordCount(), kalan);
        if (kalan == 0) {
            QCOMPARE(mesajlar->Metinler().last(), QStringLiteral("Sepet Silindi !"));
            QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("0=Sepet"));
        } else {
            // On refusal the question is the only message.
            QCOMPARE(mesajlar->Kayitlar().size(), 1);
        }
    }

    // ---- shipping choices and "Gönder" ----

    void teslimVeGonderimSecenekleri() {
        goster();
        // Three delivery choices, with "Normal Teslim" (index 1) chosen by default; its attached
        // value 2 is the delivery code later sent with the order.
        QCOMPARE(sayfa->teslimbox()->Count(), 3);
        QCOMPARE(sayfa->teslimbox()->ItemIndex(), 1);
        QCOMPARE(sayfa->teslimbox()->Item(1), QStringLiteral("Normal Teslim"));
        QCOMPARE(sayfa->teslimbox()->Nesne(1).toInt(), 2);
        QCOMPARE(sayfa->boxkargo()->Count(), 4);
        // No shipping type is chosen after the page is shown.
        QCOMPARE(sayfa->boxkargo()->ItemIndex(), -1);
    }

    void tekKargoFirmasiSecilir() {
        goster();
        gonderimSec(2); // "Servis Aracı ile": one firm
        // The list holds a blank entry followed by the firms; a single firm is chosen at once and
        // its note is shown.
        QCOMPARE(sayfa->kargocombo()->count(), 2);
        QCOMPARE(sayfa->kargocombo()->itemText(0), QStringLiteral(" "));
        QCOMPARE(sayfa->kargocombo()->currentIndex(), 1);
        QCOMPARE(sayfa->kargocombo()->currentText(), QStringLiteral("FİRMA SERVİS ARACI"));
        QCOMPARE(sayfa->uyarikargo()->text(), QStringLiteral("Servis aracı her gün 10:00 ve 15:00'te çıkar."));

        gonderimSec(0); // four firms: none chosen
        // With four firms, none is chosen and the note is empty until a firm is picked.
        QCOMPARE(sayfa->kargocombo()->count(), 5);
        QCOMPARE(sayfa->kargocombo()->currentIndex(), -1);
        QCOMPARE(sayfa->uyarikargo()->text(), QString());
        kargoSec(1);
        QCOMPARE(sayfa->uyarikargo()->text(),
                 QStringLiteral("Kargo ücreti alıcıya aittir.\r\nSaat 16:00'dan sonraki siparişler ertesi gün çıkar."));
        kargoSec(0);
        QCOMPARE(sayfa->uyarikargo()->text(), QString());
    }

    void secilenGonderimeTekrarTiklamakFirmayiKorur() {
        goster();
        gonderimSec(0);
        kargoSec(2);
        const QString firma = sayfa->kargocombo()->currentText();
        const QString uyari = sayfa->uyarikargo()->text();
        // Choosing the shipping type loaded the firms from the server once.
        QCOMPARE(sunucu.callCount("KargolarVer"), 1);
        // Clicking the option already chosen changes nothing: no reload, the firm stays.
        gonderimSec(0);
        QCOMPARE(sunucu.callCount("KargolarVer"), 1);
        QCOMPARE(sayfa->kargocombo()->currentIndex(), 2);
        QCOMPARE(sayfa->kargocombo()->currentText(), firma);
        QCOMPARE(sayfa->uyarikargo()->text(), uyari);
        // Another option reloads the firms.
        gonderimSec(1);
        QCOMPARE(sunucu.callCount("KargolarVer"), 2);
        QVERIFY(sayfa->kargocombo()->currentText() != firma);
    }

    void gonderKontrolleriSirayla() {
        satirlarKoy(ucSatir(0));
        goster();
        const auto gonder = [&] {
            mesajlar->Temizle();
            sayfa->Button1()->click();
            // Gives the one recorded message, or an empty MesajKaydi when there were none or
            // several.
            return mesajlar->Kayitlar().size() == 1 ? mesajlar->Kayitlar()[0] : MesajKaydi{};
        };
        MesajKaydi m = gonder();
        QCOMPARE(m.metin, QStringLiteral("Gönderilecek Parça Yok "));
        QCOMPARE(m.tip, TMsgDlgType::mtWarning);
        // The warning shows only an OK button.
        QCOMPARE(m.dugmeler, mbOKOnly);

        sayfa->Button4()->click();
        // Button4 ticks every line first, so the checks move past the empty selection; delivery is
        // then cleared.
        sayfa->teslimbox()->SetItemIndex(-1);
        QCOMPARE(gonder().metin, QStringLiteral("Lütfen Teslim Durumu Seçiniz !"));
        sayfa->teslimbox()->SetItemIndex(0);
        QCOMPARE(gonder().metin, QStringLiteral("Lütfen Kargo Türünü Seçiniz !"));
        gonderimSec(0);
        QCOMPARE(gonder().metin, QStringLiteral("Lütfen Kargo  Seçiniz !"));
        // A missing firm moves the focus to the firm combo box.
        QCOMPARE(ana->focusWidget(), sayfa->kargocombo());
        kargoSec(1);
        // Choosing firm 1 and then the blank entry leaves no firm, so the same message comes back.
        kargoSec(0); // the blank entry is no firm
        QCOMPARE(gonder().metin, QStringLiteral("Lütfen Kargo  Seçiniz !"));
        QCOMPARE(sunucu.callCount("SiparisKaydet"), 0);
    }

    void sayfayaDonunceGonderimSecimiSilinir() {
        satirlarKoy(ucSatir(1));
        goster();
        gonderimSec(2);
        // Hiding and showing the page clears the shipping type but leaves the firm text, so Gönder
        // stops at the type check.
        sayfa->hide();
        sayfa->show();
        QCOMPARE(sayfa->boxkargo()->ItemIndex(), -1);
        QCOMPARE(sayfa->kargocombo()->currentText(), QStringLiteral("FİRMA SERVİS ARACI"));
        mesajlar->Temizle();
        sayfa->Button1()->click();
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Lütfen Kargo Türünü Seçiniz !")});
    }

    void onaydaHayir() {
        satirlarKoy(ucSatir(1));
        goster();
        gonderimSec(2);
        sayfa->aciklamagir()->setPlainText(QStringLiteral("acele"));
        bool acildi = false;
        // Queued with 0 ms, this runs inside the wait for the confirmation dialog that the click
        // below opens; QTRY_VERIFY polls until the dialog exists, and Button2 refuses.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(sayfa->AcikOnay());
            acildi = true;
            sayfa->AcikOnay()->Button2()->click();
        });
        sayfa->Button1()->click();
        QVERIFY(acildi);
        QCOMPARE(sunucu.callCount("SiparisKaydet"), 0);
        // Refusing keeps the description and the basket and sends nothing.
        QCOMPARE(sayfa->aciklamagir()->toPlainText(), QStringLiteral("acele"));
        QVERIFY(mesajlar->Kayitlar().isEmpty());
        QCOMPARE(sunucu.basketLines(kHesap.carino).size(), 3);
    }

    void basariliSiparis() {
        const QList<int> no = satirlarKoy(ucSatir(1));
        sunucu.query(QStringLiteral("UPDATE sepet SET SEC=0 WHERE SIRANO=?"), {no[1]});
        QSignalSpy uyariGeldi(sayfa, &TSepetSayfasi::UyariYazildi);
        goster();
        // The dialog copies the overdue warning as it stands: let it arrive first.
        QVERIFY(uyariGeldi.count() == 1 || uyariGeldi.wait(5000));
        gonderimSec(2);
        sayfa->aciklamagir()->setPlainText(QStringLiteral("Birinci satır\nİkinci satır"));
        const QString genel = sayfa->geneltoplaml()->text();
        QString ozet, uyari, baslik;
        QFont yazi;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(sayfa->AcikOnay());
            // Everything needed is copied while the dialog is open; the asserts run after the
            // click returns.
            TONAYSIP* d = sayfa->AcikOnay();
            ozet = d->Ozet();
            uyari = d->Label3()->text();
            baslik = d->windowTitle();
            yazi = d->Label2()->font();
            d->Button1()->click();
        });
        sayfa->Button1()->click();
        QCOMPARE(baslik, QStringLiteral("Sipariş Onay"));
        // The summary uses the text of the grand total label as it stands, followed by the chosen
        // firm and the description.
        QCOMPARE(ozet,
                 QStringLiteral("Kullanıcı: BAYI\r\nCari     : DEMO OTO YEDEK PARÇA\r\nTeslim   : Normal Teslim\r\n"
                                "Kargo    : Servis Aracı ile\r\nTutar    : ") +
                     genel +
                     QStringLiteral("\r\nKargo    : FİRMA SERVİS ARACI\r\nAçıklama : Birinci satır\nİkinci satır"));
        QCOMPARE(uyari, sayfa->lbluyarbakiye()->text());
        QVERIFY(!uyari.isEmpty()); // the demo dealer has overdue invoices
        // The summary is shown in a fixed-pitch font, so its eleven-character labels line up.
        QVERIFY(QFontInfo(yazi).fixedPitch());
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Siparişiniz Gönderildi !")});
        QCOMPARE(mesajlar->Kayitlar()[0].tip, TMsgDlgType::mtInformation);

        const QJsonArray p = sunucu.lastParameters("SiparisKaydet");
        // Seven parameters: the basket table, carino, delivery code, shipping code, description,
        // user sirano and firm code.
        QCOMPARE(p.size(), 7);
        QCOMPARE(p.at(0).toObject().value("fields").toObject().value("FCARINO").toInt(), kHesap.carino);
        QCOMPARE(p.at(1).toInt(), kHesap.carino);
        QCOMPARE(p.at(2).toInt(), 2); // "Normal Teslim"
        QCOMPARE(p.at(3).toInt(), 3); // "Servis Aracı ile"
        // The description's LF line breaks are sent as CRLF.
        QCOMPARE(p.at(4).toString(), QStringLiteral("Birinci satır\r\nİkinci satır"));
        QCOMPARE(p.at(5).toInt(), kHesap.sirano);
        QCOMPARE(p.at(6).toInt(), 7); // "FİRMA SERVİS ARACI"

        // The order took the selected lines; the grid shows what the server left.
        QCOMPARE(sayfa->aciklamagir()->toPlainText(), QString());
        QCOMPARE(sunucuSecimleri().keys(), QList<int>{no[1]});
        QCOMPARE(sayfa->sepet().RecordCount(), 1);
        QCOMPARE(sayfa->sepet().Data().AsInteger(0, sayfa->sepet().FieldIndex("SIRANO")), no[1]);
        QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("1=Sepet"));
        QCOMPARE(sayfa->boxkargo()->ItemIndex(), 2);
        const auto siparisler = sunucu.orders(kHesap.carino);
        QVERIFY(!siparisler.isEmpty());
        // The last order holds the two ticked lines, no[0] and no[2].
        QCOMPARE(sunucu.orderLines(siparisler.last().value("IDNO").toInt()).size(), 2);
    }

    void sunucuReddederse() {
        // The server never got the ticks, so it has nothing to order and answers false.
        satirlarKoy(ucSatir(0));
        goster();
        sunucu.setFault("SepetSecimGuncelle", DemoFault{0, QStringLiteral("kilitli")});
        sayfa->Button4()->click();
        sunucu.clearFaults();
        gonderimSec(2);
        sayfa->aciklamagir()->setPlainText(QStringLiteral("not"));
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(sayfa->AcikOnay());
            sayfa->AcikOnay()->Button1()->click();
        });
        sayfa->Button1()->click();
        // The order is still sent once; the refusal gives an error message and keeps the
        // description and all three lines.
        QCOMPARE(sunucu.callCount("SiparisKaydet"), 1);
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Sipariş Göndermede Hata")});
        QCOMPARE(mesajlar->Kayitlar()[0].tip, TMsgDlgType::mtError);
        QCOMPARE(sayfa->aciklamagir()->toPlainText(), QStringLiteral("not"));
        QCOMPARE(sayfa->sepet().RecordCount(), 3);
    }

    void baglantiYokkenSiparis() {
        satirlarKoy(ucSatir(1));
        goster();
        gonderimSec(2);
        // The port is closed only after the firms are loaded, so the failure comes when the order
        // is sent: a connection message, then the send error.
        ana->bagc().Params["Port"] = QString::number(kapaliPort());
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(sayfa->AcikOnay());
            sayfa->AcikOnay()->Button1()->click();
        });
        sayfa->Button1()->click();
        QCOMPARE(mesajlar->Metinler(), (QStringList{QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"),
                                                    QStringLiteral("Sipariş Göndermede Hata")}));
        QCOMPARE(sunucu.basketLines(kHesap.carino).size(), 3);
    }
};

int main(int argc, char** argv) {
    // The application object is created before the test object, since the tests build widgets.
    TUygulama uygulama(argc, argv);
    SepetSayfasiTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_sepetsayfasi.moc"
