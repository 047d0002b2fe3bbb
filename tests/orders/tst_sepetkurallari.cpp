// The pure rules of the basket page: totals with their rounding order, the order summary, the
// checks of "Gönder" and the line rules.
#include "GonderKontrolu.h"
#include "SepetSatiri.h"
#include "SepetToplamlari.h"
#include "SiparisOzeti.h"
#include "TClientDataSet.h"

#include <QtTest>

namespace {
// sec is a QVariant so a row can carry a null SEC; the three amounts go into TUTAR, INDIRIMTUTAR
// and VERGITUTARI.
struct Satir {
    QVariant sec;
    double tutar, indirim, vergi;
};

// A basket table with the columns the totals read, in the server's types.
void doldur(TClientDataSet& t, const QList<Satir>& satirlar) {
    // The field order here must match the value order in AppendRecord below: SEC, SIRANO, TUTAR,
    // INDIRIMTUTAR, VERGITUTARI.
    TTableData d;
    d.AddField(QStringLiteral("SEC"), TFieldType::Integer);
    d.AddField(QStringLiteral("SIRANO"), TFieldType::Integer);
    d.AddField(QStringLiteral("TUTAR"), TFieldType::Float);
    d.AddField(QStringLiteral("INDIRIMTUTAR"), TFieldType::Float);
    d.AddField(QStringLiteral("VERGITUTARI"), TFieldType::Float);
    // SIRANO is numbered from 1 in list order.
    int n = 1;
    for (const Satir& s : satirlar)
        d.AppendRecord({s.sec, n++, s.tutar, s.indirim, s.vergi});
    t.SetData(std::move(d));
}
} // namespace

// Registers QList<Satir> as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(QList<Satir>)

class SepetKurallariTest : public QObject {
    Q_OBJECT

private slots:
    // Turkish locale for every test, so amounts format as "1.000,00", with a dot for thousands and
    // a comma for decimals.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void toplamlar_data() {
        QTest::addColumn<QList<Satir>>("satirlar");
        QTest::addColumn<double>("toplam");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("ara");
        QTest::addColumn<double>("vergi");
        QTest::addColumn<double>("genel");
        // An empty table gives zero for all five totals.
        QTest::newRow("empty") << QList<Satir>{} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Lines with SEC 0 are skipped, so their amounts never reach the totals.
        QTest::newRow("none selected") << QList<Satir>{{0, 10, 1, 2}, {0, 5, 0, 1}} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Each tax is rounded to 0.13 before the sum: 0.26, not 0.25.
        QTest::newRow("tax rounded per line")
            << QList<Satir>{{1, 0, 0, 0.125}, {1, 0, 0, 0.125}} << 0.0 << 0.0 << 0.0 << 0.26 << 0.26;
        // The running gross sum is rounded after each addition. The double 0.005 lies just above
        // the half (0.01), but 0.01 + 0.005 lies just below 0.015, so the sum stays 0.01.
        QTest::newRow("running sum rounded")
            << QList<Satir>{{1, 0.005, 0, 0}, {1, 0.005, 0, 0}} << 0.01 << 0.0 << 0.01 << 0.0 << 0.01;
        // Only SEC exactly 1 counts; SEC 2, null and 0 are skipped: gross 1000, discount 100,
        // subtotal 900, tax 180, grand 1080.
        QTest::newRow("only SEC 1 counts")
            << QList<Satir>{{1, 1000, 100, 180}, {2, 50, 0, 9}, {QVariant(), 7, 0, 1}, {0, 3, 0, 1}} << 1000.0 << 100.0
            << 900.0 << 180.0 << 1080.0;
        // The discount is not clamped to the gross: 10 − 12.5 gives −2.5 for both subtotal and
        // grand total.
        QTest::newRow("discount above gross") << QList<Satir>{{1, 10, 12.5, 0}} << 10.0 << 12.5 << -2.5 << 0.0 << -2.5;
    }
    // Builds the table from the row's lines and compares each of the five totals with its column.
    void toplamlar() {
        QFETCH(QList<Satir>, satirlar);
        TClientDataSet t;
        doldur(t, satirlar);
        const SepetToplamlari s = SepetToplamlari::Hesapla(t);
        QTEST(s.toplam, "toplam");
        QTEST(s.indirim, "indirim");
        QTEST(s.araToplam, "ara");
        QTEST(s.vergi, "vergi");
        QTEST(s.genelToplam, "genel");
    }

    // A table that was never given data must give zeros rather than fail.
    void toplamlarKapaliTablo() {
        TClientDataSet t; // never loaded
        const SepetToplamlari s = SepetToplamlari::Hesapla(t);
        QCOMPARE(s.genelToplam, 0.0);
    }

    // Hesapla walks every line but must leave the cursor where it found it: RecNo 1 before and
    // after.
    void toplamImleciOynatmaz() {
        TClientDataSet t;
        doldur(t, {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}});
        t.SetRecNo(1);
        SepetToplamlari::Hesapla(t);
        QCOMPARE(t.RecNo(), 1);
    }

    // An order's totals count every line; the tax is the lines' own, 18 percent of the subtotal
    // only for a table without a tax column.
    void siparisToplamlari_data() {
        // With vergiSutunu false the test rebuilds the table without VERGITUTARI, so
        // SiparisHesapla has to fall back to the 18 percent rule.
        QTest::addColumn<bool>("vergiSutunu");
        QTest::addColumn<QList<Satir>>("satirlar");
        QTest::addColumn<QString>("ara");
        QTest::addColumn<QString>("vergi");
        QTest::addColumn<QString>("genel");
        // 20 percent lines: the lines' 18,00, not 16,20.
        QTest::newRow("tax of the lines") << true << QList<Satir>{{0, 60, 6, 10.8}, {QVariant(), 40, 4, 7.2}} << "90,00"
                                          << "18,00"
                                          << "108,00";
        // Subtotal (60 − 6) + (40 − 4) = 90; with no tax column the tax is 18 percent of 90,
        // 16,20, and the grand total is 106,20.
        QTest::newRow("no tax column: 18 percent") << false << QList<Satir>{{0, 60, 6, 0}, {0, 40, 4, 0}} << "90,00"
                                                   << "16,20"
                                                   << "106,20";
        // GenelYaz pads the integer part to two digits: 5 becomes "05,00", where Yaz gives "5,00".
        QTest::newRow("grand total below ten") << true << QList<Satir>{{0, 5, 0, 0}} << "5,00"
                                               << "0,00"
                                               << "05,00";
        // No lines: the subtotal and tax are "0,00" but the grand total is padded to "00,00".
        QTest::newRow("no lines") << true << QList<Satir>{} << "0,00"
                                  << "0,00"
                                  << "00,00";
    }
    void siparisToplamlari() {
        QFETCH(bool, vergiSutunu);
        QFETCH(QList<Satir>, satirlar);
        TClientDataSet t;
        doldur(t, satirlar);
        // Replaces the table with only TUTAR and INDIRIMTUTAR, so VERGITUTARI is absent, not
        // merely zero.
        if (!vergiSutunu) {
            TTableData d;
            d.AddField(QStringLiteral("TUTAR"), TFieldType::Float);
            d.AddField(QStringLiteral("INDIRIMTUTAR"), TFieldType::Float);
            for (const Satir& s : satirlar)
                d.AppendRecord({s.tutar, s.indirim});
            t.SetData(std::move(d));
        }
        const SepetToplamlari s = SepetToplamlari::SiparisHesapla(t);
        // Subtotal and tax go through Yaz and the grand total through GenelYaz, which is what
        // makes the two-digit padding visible.
        QTEST(SepetToplamlari::Yaz(s.araToplam), "ara");
        QTEST(SepetToplamlari::Yaz(s.vergi), "vergi");
        QTEST(SepetToplamlari::GenelYaz(s.genelToplam), "genel");
    }

    void yazim_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("thousands") << 1000.0 << "1.000,00";
        QTest::newRow("grand") << 1080.0 << "1.080,00";
        // Every group of three digits gets a dot, and half a lira is written with two decimals as
        // ",50".
        QTest::newRow("millions") << 1234567.5 << "1.234.567,50";
        QTest::newRow("below one") << 0.26 << "0,26";
        // The minus sign comes before the number and the two decimals are kept.
        QTest::newRow("negative") << -2.5 << "-2,50";
    }
    void yazim() {
        QFETCH(double, tutar);
        QTEST(SepetToplamlari::Yaz(tutar), "metin");
    }

    void ozet() {
        SiparisOzeti o{QStringLiteral("BAYI"),
                       QStringLiteral("DEMO OTO"),
                       QStringLiteral("Normal Teslim"),
                       QStringLiteral("Kargo ile Gönderim"),
                       QStringLiteral("1.080,00"),
                       QStringLiteral("ARAS KARGO"),
                       QStringLiteral("ilk satır\nikinci satır")};
        const QString m = o.Metin();
        // Fields are joined with CRLF, but the description keeps its own bare LF, so its second
        // line is not one of the seven fields.
        QCOMPARE(m, QStringLiteral("Kullanıcı: BAYI\r\nCari     : DEMO OTO\r\nTeslim   : Normal Teslim\r\n"
                                   "Kargo    : Kargo ile Gönderim\r\nTutar    : 1.080,00\r\n"
                                   "Kargo    : ARAS KARGO\r\nAçıklama : ilk satır\nikinci satır"));
        // The text ends after the last field, with no trailing line break.
        QVERIFY(!m.endsWith(QLatin1Char('\n')));
        // Every prefix is eleven characters and ends with ": ", so the values line up.
        const QStringList satirlar = m.split(QStringLiteral("\r\n"));
        QCOMPARE(satirlar.size(), 7);
        for (const QString& s : satirlar)
            QCOMPARE(s.mid(9, 2), QStringLiteral(": "));
        // A two-line message gives eight visual lines, the second starting at the left margin.
        const QStringList gorunen = QString(m).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
        // Seven CRLF fields plus the LF inside the description give eight lines once every line
        // break is treated alike.
        QCOMPARE(gorunen.size(), 8);
        QCOMPARE(gorunen.last(), QStringLiteral("ikinci satır"));
    }

    void gonder_data() {
        QTest::addColumn<bool>("secim");
        QTest::addColumn<int>("teslim");
        QTest::addColumn<int>("kargoTuru");
        QTest::addColumn<int>("kargo");
        QTest::addColumn<QString>("mesaj");
        // The first failing check wins, in this order.
        QTest::newRow("nothing at all") << false << -1 << -1 << -1 << "Gönderilecek Parça Yok ";
        // Even with delivery, shipping type and firm all chosen, an empty selection is still
        // reported first.
        QTest::newRow("no selection, rest chosen") << false << 1 << 0 << 1 << "Gönderilecek Parça Yok ";
        QTest::newRow("no delivery") << true << -1 << -1 << -1 << "Lütfen Teslim Durumu Seçiniz !";
        // Delivery is chosen but the shipping type index is −1, so the check stops at the type
        // before looking at the firm.
        QTest::newRow("no shipping option") << true << 0 << -1 << 1 << "Lütfen Kargo Türünü Seçiniz !";
        QTest::newRow("no firm") << true << 0 << 2 << -1 << "Lütfen Kargo  Seçiniz !";
        // Firm index 0 is the blank first entry of the combo box and counts as no firm, just like
        // −1.
        QTest::newRow("blank firm") << true << 0 << 2 << 0 << "Lütfen Kargo  Seçiniz !";
        // Every choice made: Mesaj gives an empty string for success.
        QTest::newRow("all chosen") << true << 0 << 0 << 1 << "";
    }
    void gonder() {
        QFETCH(bool, secim);
        QFETCH(int, teslim);
        QFETCH(int, kargoTuru);
        QFETCH(int, kargo);
        GonderKontrolu k;
        k.secimVar = secim;
        k.teslimIndex = teslim;
        k.kargoTuruIndex = kargoTuru;
        k.kargoIndex = kargo;
        // Sonuc picks the first failing check, and Mesaj turns that result into the text the user
        // sees.
        QTEST(GonderKontrolu::Mesaj(k.Sonuc()), "mesaj");
    }

    void satirKurallari() {
        // YeniSecim turns only 0 into 1; 1, 5 and −1 all become 0, so any value other than 0 reads
        // as ticked.
        QCOMPARE(SepetSatiri::YeniSecim(0), 1);
        QCOMPARE(SepetSatiri::YeniSecim(1), 0);
        QCOMPARE(SepetSatiri::YeniSecim(5), 0);
        QCOMPARE(SepetSatiri::YeniSecim(-1), 0);
        // The deletion note joins barcode and stock name with a hyphen, and the server receives it
        // with SepetSatirSil.
        QCOMPARE(SepetSatiri::SilmeNotu(QStringLiteral("X1"), QStringLiteral("Filtre")), QStringLiteral("X1-Filtre"));
    }
};

// No widgets are needed for these pure rules, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SepetKurallariTest)
#include "tst_sepetkurallari.moc"
