// Customer selection and reports of the demo server over HTTP: customer search and the lists
// by basket and order state, their counts, the report tables and the PDF reports.
#include "DemoDate.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DemoTestClient.h"
#include "DsTable.h"

#include <QGuiApplication>
#include <QtTest>

using namespace demohesap;

namespace {

// Rebuilds bytes from a JSON array of numbers, one element per byte; each value is cut to a char,
// so 255 becomes byte 0xFF.
QByteArray bytesOf(const QJsonValue& v) {
    QByteArray out;
    for (const QJsonValue& b : v.toArray())
        out.append(char(b.toInt()));
    return out;
}

// Collects the CARINO of every row into a set, so lists are compared without regard to order or
// repeats.
QSet<int> carinos(const DsTable& t) {
    QSet<int> out;
    for (int i = 0; i < t.rows(); ++i)
        out.insert(t.value("CARINO", i).toInt());
    return out;
}

// Today at midnight as a DemoDate day number. Report ranges are built from it by adding or
// subtracting whole days.
double today() { return DemoDate::toDays(QDateTime(QDate::currentDate(), QTime(0, 0))); }

// The names and order every customer table must have, from CariAra and CariSepetVer alike, even
// when the table has no rows.
const QStringList kCustomerColumns = {"CARINO",
                                      "CARIKOD",
                                      "CARIADI",
                                      "SATICISI",
                                      "TLBAKIYE",
                                      "DURUM",
                                      "OZELKOD",
                                      "KOD1",
                                      "KOD2",
                                      "KOD3",
                                      "KOD4",
                                      "KOD5",
                                      "TEL1",
                                      "TEL2",
                                      "ILCE",
                                      "IL",
                                      "GSM",
                                      "SEPET",
                                      "YETKILI",
                                      "INDIRIM",
                                      "VADE",
                                      "VADEKONTROLGUN",
                                      "VADEKONTROLAY",
                                      "VERGIDAIRESI",
                                      "VERGINO",
                                      "ADRES1",
                                      "ADRES2",
                                      "ANAGRUP",
                                      "ALTGRUP",
                                      "FAX1",
                                      "FAX2",
                                      "EMAIL",
                                      "ALINDI",
                                      "ONAYLANDI",
                                      "GORULDU",
                                      "HAZIRLANDI",
                                      "PARCALIHAZIRLANDI"};

} // namespace

// One DemoServer started in initTestCase serves every test function.
// basketListIsCustomersWithBasketLines empties a basket, and that change stays for any test that
// runs later.
class TstDemoReps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void customerSearchShape();
    void customerSearchFinds_data();
    void customerSearchFinds();
    void searchIsLimitedToTheUsersAccounts();
    void stateCountsAndLists();
    void basketListIsCustomersWithBasketLines();
    void ordersReport();
    void soldStocksReport();
    void pdfReports_data();
    void pdfReports();
    void unknownReportIsAnError();

private:
    // The kPersonel user's record, passed as the first parameter of most calls here.
    QJsonObject staff() const {
        return DemoTestClient::record(kPersonel.carino, 1, kPersonel.sirano, kPersonel.kullanici);
    }

    DemoServer server_;
    std::unique_ptr<DemoTestClient> http_;
};

// Starts the server with a catalogue option of 400 and aborts the whole test case with the
// server's error text if start fails.
void TstDemoReps::initTestCase() {
    DemoServerOptions o;
    o.catalogue = 400;
    QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
    http_ = std::make_unique<DemoTestClient>(server_.port());
}

void TstDemoReps::customerSearchShape() {
    // An empty search text for the staff user returns every customer, kCariSayisi rows.
    const DsTable t = http_->table(QStringLiteral("CariAra"), {staff(), QString()});
    QCOMPARE(t.names(), kCustomerColumns);
    QCOMPARE(t.rows(), kCariSayisi);
    QCOMPARE(t.type("CARINO"), 6);
    QCOMPARE(t.type("TLBAKIYE"), 7);
    QCOMPARE(t.type("SEPET"), 6);
    QCOMPARE(t.type("CARIADI"), 26);
    // The balance is shown as an amount and its side.
    const int row = t.find(QStringLiteral("CARINO"), kBayi.carino);
    const DsTable statement = http_->table(QStringLiteral("CariEkstreVer"), {kBayi.carino});
    const double bakiye = statement.number("BAKIYE", statement.rows() - 1);
    // TLBAKIYE holds the absolute amount and DURUM the side. A balance of 250 gives 250 and "B",
    // and -250 gives 250 and "A"; zero also gives "A".
    QCOMPARE(t.number("TLBAKIYE", row), std::abs(bakiye));
    QCOMPARE(t.text("DURUM", row), bakiye > 0 ? QStringLiteral("B") : QStringLiteral("A"));
    QVERIFY(!t.text("SATICISI", row).isEmpty());
}

void TstDemoReps::customerSearchFinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected"); // every row has it in `column`; empty: no rows
    QTest::newRow("city in small letters") << "bursa"
                                           << "IL"
                                           << "BURSA";
    QTest::newRow("Turkish letters folded") << "İZMİR"
                                            << "IL"
                                            << "İZMİR";
    QTest::newRow("account number") << "1003"
                                    << "CARINO"
                                    << "1003";
    // Every row found must have YENİMAHALLE in ILCE, so the lowercase i of the search text matches
    // the dotted capital İ.
    QTest::newRow("two words") << "ankara yenimahalle"
                               << "ILCE"
                               << "YENİMAHALLE";
    QTest::newRow("nothing") << "ZZXQW"
                             << "CARINO"
                             << "";
}

// An empty expected value means no rows, but the table must still carry every customer column.
// Otherwise each row must hold exactly the expected text in the given column.
void TstDemoReps::customerSearchFinds() {
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    const DsTable t = http_->table(QStringLiteral("CariAra"), {staff(), text});
    if (expected.isEmpty()) {
        QCOMPARE(t.rows(), 0);
        QCOMPARE(t.names(), kCustomerColumns);
        return;
    }
    QVERIFY(t.rows() > 0);
    for (int i = 0; i < t.rows(); ++i)
        QCOMPARE(t.value(column, i).toVariant().toString(), expected);
}

void TstDemoReps::searchIsLimitedToTheUsersAccounts() {
    // A representative sees the accounts of their own number, a dealer only its own account.
    const QJsonObject rep = DemoTestClient::record(kTemsilci.carino, 2, kTemsilci.sirano);
    // The seller number is read from kullanici, and the expected accounts are the cari rows that
    // carry it.
    const int repNo = server_.query(QStringLiteral("SELECT SATICINO FROM kullanici WHERE SIRANO=?"), {kTemsilci.sirano})
                          .value(0)
                          .value("SATICINO")
                          .toInt();
    const auto mine = server_.query(QStringLiteral("SELECT CARINO FROM cari WHERE SATICINO=?"), {repNo});
    const DsTable t = http_->table(QStringLiteral("CariAra"), {rep, QString()});
    QCOMPARE(t.rows(), int(mine.size()));
    // Fewer rows than all customers shows the search really filters.
    QVERIFY(t.rows() < kCariSayisi);
    for (const QVariantMap& m : mine)
        QVERIFY(t.find(QStringLiteral("CARINO"), m.value("CARINO").toInt()) >= 0);
    const DsTable dealer =
        http_->table(QStringLiteral("CariAra"), {DemoTestClient::record(kBayi.carino, 3), QString()});
    QCOMPARE(carinos(dealer), QSet<int>{kBayi.carino});
}

void TstDemoReps::stateCountsAndLists() {
    const auto r = http_->call(QStringLiteral("TusSonuclariVer"), {staff()});
    QCOMPARE(r.status, 200);
    const QJsonObject o = r.result().at(0).toObject();
    QCOMPARE(o.value("type").toString(), QStringLiteral("baglantiu.TTusSonuclari"));
    // Each pair names a count field and the order state it counts. The list is in the order the
    // fields must appear in the body, which is not numeric state order.
    const QList<QPair<QByteArray, int>> fields = {{"FAlindi", 2},     {"FOnaylandi", 3},  {"FParcaliHazirlandi", 5},
                                                  {"FSevkEdildi", 7}, {"FHazirlandi", 6}, {"FGoruldu", 4}};
    qsizetype last = -1;
    const QJsonObject f = o.value("fields").toObject();
    QCOMPARE(f.size(), fields.size());
    for (const auto& [name, state] : fields) {
        // Order is checked on the raw body text, because QJsonObject keeps its keys sorted and
        // would hide it.
        const qsizetype at = r.body.indexOf('"' + name + "\":");
        QVERIFY2(at > last, name.constData()); // declaration order
        last = at;
        const auto n = server_.query(QStringLiteral("SELECT COUNT(*) AS N FROM siparis WHERE DURUM=?"), {state});
        QCOMPARE(f.value(QLatin1String(name)).toInt(), n.value(0).value("N").toInt());

        // List `state` is exactly the accounts with an order in that state.
        QSet<int> expected;
        for (const QVariantMap& m :
             server_.query(QStringLiteral("SELECT DISTINCT CARINO FROM siparis WHERE DURUM=?"), {state}))
            expected.insert(m.value("CARINO").toInt());
        const DsTable list = http_->table(QStringLiteral("CariSepetVer"), {staff(), state});
        QCOMPARE(list.names(), kCustomerColumns);
        QCOMPARE(carinos(list), expected);
    }
    // A state outside those listed above gives an empty list.
    QCOMPARE(http_->table(QStringLiteral("CariSepetVer"), {staff(), 9}).rows(), 0);
}

void TstDemoReps::basketListIsCustomersWithBasketLines() {
    // Reads the accounts with basket lines fresh from the database on each call, so it can be used
    // both before and after the deletion.
    auto withBasket = [&] {
        QSet<int> s;
        for (const QVariantMap& m : server_.query(QStringLiteral("SELECT DISTINCT CARINO FROM sepet WHERE STOKNO>0")))
            s.insert(m.value("CARINO").toInt());
        return s;
    };
    const QSet<int> before = withBasket();
    // More than one account but not all must have a basket, so the list is a real filter and can
    // lose an account.
    QVERIFY(before.size() > 1 && before.size() < kCariSayisi);
    DsTable list = http_->table(QStringLiteral("CariSepetVer"), {staff(), 1});
    QCOMPARE(carinos(list), before);
    for (int i = 0; i < list.rows(); ++i)
        QCOMPARE(list.value("SEPET", i).toInt(), int(server_.basketLines(list.value("CARINO", i).toInt()).size()));
    // SepetSayisi counts accounts with a basket, not basket lines.
    QCOMPARE(http_->call(QStringLiteral("SepetSayisi"), {staff()}).result(), QJsonArray{int(before.size())});

    // Emptying a basket takes the account off the list.
    const int gone = *before.begin();
    QCOMPARE(http_->call(QStringLiteral("SepetHepsiniSil"), {DemoTestClient::record(gone, 3)}).result(), QJsonArray{1});
    list = http_->table(QStringLiteral("CariSepetVer"), {staff(), 1});
    QVERIFY(!carinos(list).contains(gone));
    QCOMPARE(carinos(list).size(), before.size() - 1);
    QCOMPARE(http_->call(QStringLiteral("SepetSayisi"), {staff()}).result(), QJsonArray{int(before.size()) - 1});
}

void TstDemoReps::ordersReport() {
    // The range ends at midnight today, yet the count below takes all orders before tomorrow, so
    // the end day counts as a whole day.
    const DsTable t = http_->table(QStringLiteral("RaporAlinanSiparisler"), {staff(), today() - 30, today()});
    // The report dialog's table prescribes these columns, in this order.
    QCOMPARE(t.names(),
             (QStringList{"SATICIADI", "IDNO", "CARINO", "TARIH", "KUR", "KURTL", "VERENIDNO", "KARGO", "TESLIM",
                          "VEREN", "CARIKOD", "CARIADI", "DURUM", "KARGOADI", "VERGI", "NETTUTAR", "TUTAR"}));
    QCOMPARE(t.type("IDNO"), 7);
    QCOMPARE(t.type("TARIH"), 11);
    // ISO dates sort as text in date order, so the same strings work in the SQL and in the checks
    // below.
    const QString from = QDate::currentDate().addDays(-30).toString(Qt::ISODate);
    const QString to = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    QCOMPARE(t.rows(),
             server_.query(QStringLiteral("SELECT COUNT(*) AS N FROM siparis WHERE TARIH>=? AND TARIH<?"), {from, to})
                 .value(0)
                 .value("N")
                 .toInt());
    QVERIFY(t.rows() > 0);
    QString previous;
    for (int i = 0; i < t.rows(); ++i) {
        // Rows must be sorted by SATICIADI, so no name may sort below the one before it; the first
        // row is compared with an empty string.
        QVERIFY(t.text("SATICIADI", i) >= previous); // grouped by representative
        previous = t.text("SATICIADI", i);
        // Compares the first ten characters of TARIH with the ISO start date.
        QVERIFY(t.text("TARIH", i).left(10) >= from);
    }
    // The amounts are those of the customer's order list.
    const int carino = t.value("CARINO", 0).toInt();
    const DsTable orders = http_->table(QStringLiteral("OncekiSiparisler"), {carino});
    // The report's IDNO is read with number() and cast to int to look it up in the customer's
    // order list.
    const int at = orders.find(QStringLiteral("IDNO"), int(t.number("IDNO", 0)));
    QVERIFY(at >= 0);
    for (const char* c : {"TUTAR", "NETTUTAR", "VERGI"})
        QCOMPARE(t.number(c, 0), orders.number(c, at));
    // A day without orders, and a range that ends before it starts, give no rows.
    QCOMPARE(http_->table(QStringLiteral("RaporAlinanSiparisler"), {staff(), today() + 5, today() + 6}).rows(), 0);
    QCOMPARE(http_->table(QStringLiteral("RaporAlinanSiparisler"), {staff(), today(), today() - 10}).rows(), 0);
}

void TstDemoReps::soldStocksReport() {
    const DsTable t = http_->table(QStringLiteral("RaporEnCokSatilanStoklar"), {staff(), today() - 60, today()});
    QCOMPARE(t.names(), (QStringList{"BARKOD", "KOD", "ADI", "DEPARTMAN", "MIKTAR", "NETTUTAR", "TLVERGI", "TUTAR"}));
    QCOMPARE(t.type("MIKTAR"), 7);
    QVERIFY(t.rows() > 0);
    double miktar = 0;
    QSet<QString> codes;
    for (int i = 0; i < t.rows(); ++i) {
        if (i > 0)
            QVERIFY(t.number("MIKTAR", i) <= t.number("MIKTAR", i - 1)); // best sellers first
        // The 0.005 allows for rounding at two decimals.
        QVERIFY(t.number("NETTUTAR", i) <= t.number("TUTAR", i) + 0.005);
        QVERIFY(!codes.contains(t.text("BARKOD", i))); // one row per stock
        codes.insert(t.text("BARKOD", i));
        miktar += t.number("MIKTAR", i);
    }
    // Sums MIKTAR minus IPTAL over all order lines in the same 60-day window; the report's
    // quantities must add up to this total.
    const double sold =
        server_
            .query(QStringLiteral("SELECT SUM(l.MIKTAR-l.IPTAL) AS M FROM siparis_satir l JOIN siparis o"
                                  " ON o.IDNO=l.IDNO WHERE o.TARIH>=? AND o.TARIH<?"),
                   {QDate::currentDate().addDays(-60).toString(Qt::ISODate),
                    QDate::currentDate().addDays(1).toString(Qt::ISODate)})
            .value(0)
            .value("M")
            .toDouble();
    // QCOMPARE on doubles compares fuzzily, so tiny rounding differences in the sum do not fail
    // it.
    QCOMPARE(miktar, sold);
}

void TstDemoReps::pdfReports_data() {
    // Each row supplies the RaporGetir parameters after the user's number: report number, account,
    // seller name, and the start and end days.
    QTest::addColumn<int>("raporno");
    QTest::addColumn<int>("carino");
    QTest::addColumn<QString>("saticiadi");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("account summary") << 6 << kBayi.carino << "KEMAL ERDOĞAN" << today() << today();
    QTest::newRow("aged debits of all") << 6 << 0 << "." << today() << today();
    QTest::newRow("aged debits, staff name")
        << 6 << 0 << QString::fromUtf8(kPersonel.kullanici) << today() - 30 << today() - 30;
    QTest::newRow("sales by representative") << 7 << kPersonel.carino << "SELİN AKTAŞ" << today() - 90 << today();
}

void TstDemoReps::pdfReports() {
    QFETCH(int, raporno);
    QFETCH(int, carino);
    QFETCH(QString, saticiadi);
    QFETCH(double, from);
    QFETCH(double, to);
    const auto r =
        http_->call(QStringLiteral("RaporGetir"), {raporno, raporno, kPersonel.sirano, carino, saticiadi, from, to});
    QCOMPARE(r.status, 200);
    QCOMPARE(r.result().size(), 2);
    // result[1] holds the PDF as an array of byte values, and result[0] must equal its length.
    const QByteArray pdf = bytesOf(r.result().at(1));
    QCOMPARE(r.result().at(0).toInteger(), qint64(pdf.size()));
    QVERIFY(pdf.startsWith("%PDF-"));
    // trimmed() drops a trailing line end that may follow %%EOF.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
}

void TstDemoReps::unknownReportIsAnError() {
    // The same shape as a PDF call, but with report number 99; the error text must mention the
    // number.
    const auto r = http_->call(QStringLiteral("RaporGetir"), {99, 99, kPersonel.sirano, 0, ".", today(), today()});
    QCOMPARE(r.status, 500);
    QVERIFY(r.error().contains(QStringLiteral("99")));
}

QTEST_MAIN(TstDemoReps)
#include "tst_demo_reps.moc"
