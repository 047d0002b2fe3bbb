/*
 * Checks the catalogue's pure rules with data-driven tables: letter folding for search, edge
 * trimming, snapping quantities to package steps, VAT-inclusive prices and line totals, the price
 * info text, the wide-layout width boundary, and the fields the stock line dialog reads for each
 * source. Every test calls the rule directly, or reads one record built in memory, with no server
 * and no window.
 */
#include "IzgaraKiti.h"
#include "KatalogKurallari.h"
#include "StokSatiriDegerleri.h"
#include "TClientDataSet.h"

#include <QtTest>

// The pure rules of the catalogue, table by table.
class KatalogKurallariTest : public QObject {
    Q_OBJECT

private slots:
    void harfKatlama_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        // Turkish letters fold to their ASCII base letter with case kept, for example "ğüşöç"
        // becomes "gusoc".
        QTest::newRow("kucuk") << QStringLiteral("ğüşöç") << QStringLiteral("gusoc");
        QTest::newRow("buyuk") << QStringLiteral("ĞÜŞÖÇ") << QStringLiteral("GUSOC");
        // Both the dotted capital İ and the dotless ı fold to a capital I.
        QTest::newRow("noktali ve noktasiz i") << QStringLiteral("İı") << QStringLiteral("II");
        // Only the Turkish letters change: ASCII, digits, symbols and é pass through as they are.
        QTest::newRow("digerleri aynen") << QStringLiteral("aiIZ09 -*é") << QStringLiteral("aiIZ09 -*é");
    }
    void harfKatlama() {
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        QString s;
        // The fold works one character at a time, so the string is rebuilt character by character.
        for (QChar c : girdi)
            s += AramaHarfiKatla(c);
        QCOMPARE(s, cikti);
    }

    void kirpma_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("bosluklar") << QStringLiteral("  AB  ") << QStringLiteral("AB");
        // Tab, CR, LF and the 0x01 control character are trimmed as well as spaces.
        QTest::newRow("kontrol karakterleri") << QStringLiteral("\t\r\nABC\x01") << QStringLiteral("ABC");
        QTest::newRow("icerdeki kalir") << QStringLiteral(" A B ") << QStringLiteral("A B");
        // A string of only whitespace trims to an empty result.
        QTest::newRow("hepsi bosluk") << QStringLiteral(" \t ") << QString();
    }
    void kirpma() {
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        QCOMPARE(KenarBosluklariniKirp(girdi), cikti);
    }

    void adetAdimi_data() {
        QTest::addColumn<int>("deger");
        QTest::addColumn<int>("paket");
        QTest::addColumn<int>("sonuc");
        // The value snaps down to a multiple of the package: 13 with package 6 gives 12. 5 gives
        // 0, not the package, and 18 stays 18.
        QTest::newRow("13 paket 6") << 13 << 6 << 12;
        QTest::newRow("5 paket 6 (sifira iner)") << 5 << 6 << 0;
        QTest::newRow("tam kat") << 18 << 6 << 18;
        QTest::newRow("paket 1") << 7 << 1 << 7;
        // A package of zero or less leaves the value unchanged instead of dividing.
        QTest::newRow("paket 0 bolmez") << 7 << 0 << 7;
        QTest::newRow("paket eksi bolmez") << 7 << -4 << 7;
    }
    void adetAdimi() {
        QFETCH(int, deger);
        QFETCH(int, paket);
        QFETCH(int, sonuc);
        QCOMPARE(AdetAdimla(deger, AdetAdimi(paket)), sonuc);
    }

    void kdvliFiyat_data() {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("sonuc");
        // 100 at 20% gives 120. 10.125 at 0% rounds half up to 10.13. 33.33 × 1.18 = 39.3294 gives
        // 39.33.
        QTest::newRow("100 %20") << 100.0 << 20.0 << 120.0;
        QTest::newRow("10.125 %0 yukari") << 10.125 << 0.0 << 10.13;
        QTest::newRow("33.33 %18") << 33.33 << 18.0 << 39.33;
        QTest::newRow("sifir") << 0.0 << 20.0 << 0.0;
    }
    void kdvliFiyat() {
        QFETCH(double, net);
        QFETCH(double, kdv);
        QFETCH(double, sonuc);
        QCOMPARE(KdvliFiyatHesapla(net, kdv), sonuc);
    }

    void satirTutari() {
        // 12 × 120.0 = 1440.0, an exact product that needs no rounding.
        QCOMPARE(SatirTutari(12, 120.0), 1440.0);
        QCOMPARE(SatirTutari(3, 0.335), 1.01); // 1.005 rounds away from zero
    }

    void fiyatBilgisi_data() {
        QTest::addColumn<double>("kampanya");
        QTest::addColumn<QString>("metin");
        // With a campaign price of 0 the text has three CRLF-ended lines. In the C locale,
        // thousands take a comma and decimals a dot.
        QTest::newRow("kampanyasiz uc satir")
            << 0.0 << QStringLiteral("Liste Fiyatı: 1,500.00\r\nNetFiyat: 1,200.50\r\nKDV li Fiyat: 1,440.60\r\n");
        // A positive campaign price adds its own line right after the list price.
        QTest::newRow("kampanyali dort satir")
            << 999.9
            << QStringLiteral("Liste Fiyatı: 1,500.00\r\nKampanyalı Fiyat: 999.90\r\nNetFiyat: 1,200.50\r\n"
                              "KDV li Fiyat: 1,440.60\r\n");
    }
    void fiyatBilgisi() {
        QFETCH(double, kampanya);
        QFETCH(QString, metin);
        QCOMPARE(FiyatBilgisiMetni(1500, kampanya, 1200.5, 1440.6, QLocale::c()), metin);
    }

    void genislikSiniri() {
        // The wide layout begins at 1153; 1152 is still the narrow one.
        QVERIFY(!IzgaraKiti::GenisYerlesim(1152));
        QVERIFY(IzgaraKiti::GenisYerlesim(1153));
    }

    // The dialog's field table: one record read by each of the four openings.
    void satirDegerleri_data() {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("fiyatBasligi");
        QTest::addColumn<QString>("indirimBasligi");
        QTest::addColumn<double>("kdvdahil");
        QTest::addColumn<double>("kdvli");
        QTest::addColumn<bool>("duzenlenir");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("enaz");
        const auto S = int(StokSatiriKaynagi::Stok), Y = int(StokSatiriKaynagi::Yeniler),
                   K = int(StokSatiriKaynagi::Kampanyali), B = int(StokSatiriKaynagi::Sepet);
        // Every row reads the same record: MODEL 6, KDV 20, NETFIYAT 100, KDVDAHIL 118,
        // INDIRIMYAZI "10+5", MIKTAR 13. A stock row with K 0 shows the plain price title and
        // "İndirim: %10+5".
        QTest::newRow("stok normal bayi") << S << 0 << 3 << "Fiyat:"
                                          << "İndirim: %10+5" << 118.0 << 118.0 << false << 6 << 6;
        QTest::newRow("stok kampanya personel") << S << 1 << 1 << "Kampanyalı Fiyat:"
                                                << "Kampanyalı 10+5" << 118.0 << 118.0 << true << 6 << 6;
        // A negative K gives the design values: zero prices, quantity 1 and minimum 1.
        QTest::newRow("stok eksi K tasarim degerleri") << S << -1 << 2 << "Fiyat:"
                                                       << "İndirim:" << 0.0 << 0.0 << true << 1 << 1;
        // For a new-items row with K 0, the VAT-inclusive amount is computed as 100 × 1.20 = 120,
        // while the VAT price keeps the record's 118.
        QTest::newRow("yeni normal hesaplanan kdvli") << Y << 0 << 2 << "Fiyat:"
                                                      << "İndirim:  % 10+5" << 120.0 << 118.0 << true << 6 << 6;
        QTest::newRow("yeni kampanya") << Y << 1 << 3 << "Kampanyalı Fiyat:"
                                       << "Kampanyalı 10+5" << 118.0 << 118.0 << false << 6 << 6;
        QTest::newRow("kampanyali her zaman kampanya") << K << 0 << 1 << "Kampanyalı Fiyat:"
                                                       << "Kampanyalı 10+5" << 118.0 << 118.0 << false << 6 << 6;
        // A basket row opens with its own quantity, 13 from MIKTAR, and a minimum of 6, with both
        // price values at 120.
        QTest::newRow("sepet satiri") << B << 0 << 1 << "Fiyat:"
                                      << "İndirim:" << 120.0 << 120.0 << false << 13 << 6;
    }
    void satirDegerleri() {
        QFETCH(int, kaynak);
        QFETCH(int, k);
        QFETCH(int, tip);
        QFETCH(QString, fiyatBasligi);
        QFETCH(QString, indirimBasligi);
        QFETCH(double, kdvdahil);
        QFETCH(double, kdvli);
        QFETCH(bool, duzenlenir);
        QFETCH(int, adet);
        QFETCH(int, enaz);
        TClientDataSet t;
        // A basket record names its name column STOKADI instead of ADI, so the column set depends
        // on the source.
        const bool sepet = kaynak == int(StokSatiriKaynagi::Sepet);
        t.AddFieldDef(QStringLiteral("BARKOD"), TFieldType::String, 20);
        t.AddFieldDef(sepet ? QStringLiteral("STOKADI") : QStringLiteral("ADI"), TFieldType::String, 40);
        t.AddFieldDef(QStringLiteral("MODEL"), TFieldType::Integer);
        t.AddFieldDef(QStringLiteral("KDV"), TFieldType::Float);
        t.AddFieldDef(QStringLiteral("K"), TFieldType::Integer);
        t.AddFieldDef(QStringLiteral("FIYAT"), TFieldType::Float);
        t.AddFieldDef(QStringLiteral("NETFIYAT"), TFieldType::Float);
        t.AddFieldDef(QStringLiteral("KDVDAHIL"), TFieldType::Float);
        t.AddFieldDef(QStringLiteral("INDIRIMYAZI"), TFieldType::String, 20);
        t.AddFieldDef(QStringLiteral("BIRIMFIYAT"), TFieldType::Float);
        t.AddFieldDef(QStringLiteral("NETBIRIMFIYAT"), TFieldType::Float);
        t.AddFieldDef(QStringLiteral("MIKTAR"), TFieldType::Float);
        t.CreateDataSet();
        // One record is appended and posted, so Oku reads it as the current record.
        t.Append();
        t.FieldByName(QStringLiteral("BARKOD")).SetAsString(QStringLiteral("DEP-1"));
        t.FieldByName(sepet ? QStringLiteral("STOKADI") : QStringLiteral("ADI"))
            .SetAsString(QStringLiteral("FREN BALATASI"));
        t.FieldByName(QStringLiteral("MODEL")).SetAsInteger(6);
        t.FieldByName(QStringLiteral("KDV")).SetAsFloat(20);
        t.FieldByName(QStringLiteral("K")).SetAsInteger(k);
        t.FieldByName(QStringLiteral("FIYAT")).SetAsFloat(150);
        t.FieldByName(QStringLiteral("NETFIYAT")).SetAsFloat(100);
        t.FieldByName(QStringLiteral("KDVDAHIL")).SetAsFloat(118);
        t.FieldByName(QStringLiteral("INDIRIMYAZI")).SetAsString(QStringLiteral("10+5"));
        t.FieldByName(QStringLiteral("BIRIMFIYAT")).SetAsFloat(140);
        t.FieldByName(QStringLiteral("NETBIRIMFIYAT")).SetAsFloat(100);
        t.FieldByName(QStringLiteral("MIKTAR")).SetAsFloat(13);
        t.Post();
        const StokSatiriDegerleri d = StokSatiriDegerleri::Oku(static_cast<StokSatiriKaynagi>(kaynak), t, tip);
        QCOMPARE(d.barkod, QStringLiteral("DEP-1"));
        QCOMPARE(d.adi, QStringLiteral("FREN BALATASI"));
        QCOMPARE(d.fiyatBasligi, fiyatBasligi);
        QCOMPARE(d.indirimBasligi, indirimBasligi);
        QCOMPARE(d.kdvdahiltutar, kdvdahil);
        QCOMPARE(d.kdvlifiyat, kdvli);
        QCOMPARE(d.birimfiyatDuzenlenir, duzenlenir);
        QCOMPARE(d.adetDeger, adet);
        QCOMPARE(d.adetEnAz, enaz);
        // Only the basket opening is expected to take the unit price from BIRIMFIYAT (140).
        if (sepet)
            QCOMPARE(d.birimfiyat, 140.0);
    }
};

// GUI-less main: these rules need no windows.
QTEST_GUILESS_MAIN(KatalogKurallariTest)
#include "tst_katalogkurallari.moc"
