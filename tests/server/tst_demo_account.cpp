// The current account of the demo server over HTTP: statement, invoice header and lines,
// collections, virtual-POS receipts, balance text and overdue warning.
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DemoTestClient.h"
#include "DsTable.h"

#include <QGuiApplication>
#include <QtTest>

using namespace demohesap;

namespace {

// The stream arrives as a JSON array of numbers, one per byte. Each is narrowed to a char, and a
// non-number element becomes 0.
QByteArray bytesOf(const QJsonValue& v) {
    QByteArray out;
    for (const QJsonValue& b : v.toArray())
        out.append(char(b.toInt()));
    return out;
}

// "12.345,67" -> 12345.67
double turkishMoney(QString text) { return text.remove(u'.').replace(u',', u'.').toDouble(); }

// The tolerance is under half a cent, enough for sums built from amounts rounded to cents.
bool near(double a, double b) { return std::abs(a - b) < 0.005; }

} // namespace

class TstDemoAccount : public QObject {
    Q_OBJECT

private slots:
    // Starts one server for the whole run with catalogue set to 400 and binds the client to its
    // port. A failed start ends the run with the server's error text.
    void initTestCase();

    void statementShapeAndRunningBalance();
    void statementMatchesInvoicesAndCollections_data();
    void statementMatchesInvoicesAndCollections();
    void invoiceLinesAddUpToItsTotals_data();
    void invoiceLinesAddUpToItsTotals();
    void invoiceOfAnotherCustomerIsNotShown();
    void collectionAndItsReceipt();
    void collectionWithoutOnlinePayment();
    void demoAccountShowsEveryCase();
    void balanceTextAndOverdueWarning();
    void wrongParameters_data();
    void wrongParameters();

private:
    // Tests reach the server both over HTTP and through direct database queries via server_.query,
    // then compare the two.
    DemoServer server_;
    // Held by pointer because the port is only known after start() succeeds.
    std::unique_ptr<DemoTestClient> http_;
};

void TstDemoAccount::initTestCase() {
    DemoServerOptions o;
    o.catalogue = 400;
    QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
    http_ = std::make_unique<DemoTestClient>(server_.port());
}

void TstDemoAccount::statementShapeAndRunningBalance() {
    const DsTable t = http_->table(QStringLiteral("CariEkstreVer"), {kBayi.carino});
    QCOMPARE(t.names(), (QStringList{"CARINO", "TARIH", "TURADI", "EVRAK", "BORC", "ALACAK", "KUR", "BAKIYE", "D",
                                     "IDNO", "ACIKLAMA"}));
    // Type codes are compared exactly as the server reports them in descriptor position 1.
    QCOMPARE(t.type("TARIH"), 11);
    QCOMPARE(t.type("BORC"), 7);
    QCOMPARE(t.type("ALACAK"), 7);
    QCOMPARE(t.type("BAKIYE"), 7);
    QCOMPARE(t.type("IDNO"), 6);
    QCOMPARE(t.type("D"), 26);
    QVERIFY(t.rows() > 5);
    QCOMPARE(t.text("TURADI", 0), QStringLiteral("Devir"));
    // BAKIYE at row i must equal the sum of BORC minus ALACAK over rows 0 to i. For example, a
    // debit of 100 then a credit of 30 gives balances of 100 and 70.
    double running = 0;
    QString previous;
    for (int i = 0; i < t.rows(); ++i) {
        QCOMPARE(t.value("CARINO", i).toInt(), kBayi.carino);
        // TARIH is compared as text, so this relies on the date text sorting in date order.
        QVERIFY(t.text("TARIH", i) >= previous); // date order is the order of the balance
        previous = t.text("TARIH", i);
        running += t.number("BORC", i) - t.number("ALACAK", i);
        QVERIFY2(near(t.number("BAKIYE", i), running), qPrintable(QString::number(i)));
        // D marks the sign of the running balance with a 0.004 dead band: 12.5 gives "B", -3 gives
        // "A", and 0.003 gives " ".
        QCOMPARE(t.text("D", i), running > 0.004    ? QStringLiteral("B")
                                 : running < -0.004 ? QStringLiteral("A")
                                                    : QStringLiteral(" "));
    }
    // Each document series is numbered in date order.
    for (const QString& kind : {QStringLiteral("Toptan Satış Faturası"), QStringLiteral("Tahsilat")}) {
        QStringList numbers;
        for (int i = 0; i < t.rows(); ++i)
            if (t.text("TURADI", i) == kind)
                numbers << t.text("EVRAK", i);
        // At least two documents per series are required so the order check proves something.
        QVERIFY(numbers.size() > 1);
        QStringList sorted = numbers;
        sorted.sort();
        // sort() is lexicographic, so this holds only if the document numbers order the same way
        // as text.
        QCOMPARE(numbers, sorted);
    }
    // An unknown account has an empty statement that still has its columns.
    const DsTable none = http_->table(QStringLiteral("CariEkstreVer"), {999999});
    // An account number of 999999 is assumed not to exist in the seed.
    QCOMPARE(none.rows(), 0);
    QCOMPARE(none.names().size(), 11);
}

void TstDemoAccount::statementMatchesInvoicesAndCollections_data() {
    QTest::addColumn<int>("carino");
    QTest::newRow("demo dealer") << kBayi.carino;
    QTest::newRow("dealer type 4") << kBayi4.carino;
    // Some account with a return invoice, whichever the seed made.
    const QVariant withReturn =
        server_.query(QStringLiteral("SELECT MIN(CARINO) AS C FROM fatura WHERE YON<0")).value(0).value("C");
    QVERIFY(withReturn.isValid() && withReturn.toInt() > 0);
    QTest::newRow("with a return") << withReturn.toInt();
}

void TstDemoAccount::statementMatchesInvoicesAndCollections() {
    QFETCH(int, carino);
    const DsTable t = http_->table(QStringLiteral("CariEkstreVer"), {carino});
    const auto invoices = server_.query(
        QStringLiteral("SELECT IDNO,EVRAKNO,KDVDAHIL,YON,SIPARISIDNO,TOPLAM FROM fatura WHERE CARINO=?"), {carino});
    const auto collections =
        server_.query(QStringLiteral("SELECT IDNO,EVRAKNO,TUR,TUTAR FROM tahsilat WHERE CARINO=?"), {carino});
    int invoiceRows = 0, collectionRows = 0;
    for (int i = 0; i < t.rows(); ++i) {
        const QString kind = t.text("TURADI", i);
        const int idno = t.value("IDNO", i).toInt();
        // Statement rows are classified by TURADI: text containing "Fatura" is an invoice,
        // "Tahsilat" or "Tediye" is a collection, and anything else must be "Devir".
        if (kind.contains(QStringLiteral("Fatura"))) {
            ++invoiceRows;
            const auto it = std::find_if(invoices.begin(), invoices.end(),
                                         [&](const QVariantMap& f) { return f.value("IDNO").toInt() == idno; });
            QVERIFY(it != invoices.end());
            QCOMPARE(t.text("EVRAK", i), it->value("EVRAKNO").toString());
            const double amount = it->value("KDVDAHIL").toDouble();
            // A sale is a debit, a return a credit; the footer of the invoice tells the same amount.
            QCOMPARE(it->value("YON").toInt() > 0 ? t.number("BORC", i) : t.number("ALACAK", i), amount);
            // A positive YON must coincide with a type name that lacks "İade".
            QCOMPARE(it->value("YON").toInt() > 0, !kind.contains(QStringLiteral("İade")));
            const DsTable alt = http_->table(QStringLiteral("FaturaAltGetir"), {idno});
            // A document entered without its footer has no totals row.
            const bool footer = !it->value("TOPLAM").isNull();
            QCOMPARE(alt.rows(), footer ? 1 : 0);
            if (footer)
                QCOMPARE(alt.number("KDVDAHIL", 0), amount);
            // A sale comes from one of the customer's own orders.
            if (it->value("YON").toInt() > 0 && footer)
                QCOMPARE(
                    server_.query(QStringLiteral("SELECT CARINO FROM siparis WHERE IDNO=?"), {it->value("SIPARISIDNO")})
                        .value(0)
                        .value("CARINO")
                        .toInt(),
                    carino);
        } else if (kind == QStringLiteral("Tahsilat") || kind == QStringLiteral("Tediye")) {
            ++collectionRows;
            // Looking the collection up by the statement's IDNO must give exactly one row. Its
            // Tutar equals ALACAK for Tahsilat and BORC for Tediye.
            const DsTable c = http_->table(QStringLiteral("Tahsilat"), {idno});
            QCOMPARE(c.rows(), 1);
            QCOMPARE(c.text(QStringLiteral("Türü"), 0), kind);
            QCOMPARE(c.text(QStringLiteral("EvrakNo"), 0), t.text("EVRAK", i));
            QCOMPARE(c.number(QStringLiteral("Tutar"), 0),
                     kind == QStringLiteral("Tahsilat") ? t.number("ALACAK", i) : t.number("BORC", i));
        } else {
            QCOMPARE(kind, QStringLiteral("Devir"));
        }
    }
    // Every statement row was matched to a database row above. Equal counts then tie the statement
    // to the fatura and tahsilat rows of this account.
    QCOMPARE(invoiceRows, int(invoices.size()));
    QCOMPARE(collectionRows, int(collections.size()));
    // Both kinds must occur, so the loop above actually exercised each branch.
    QVERIFY(invoiceRows > 0 && collectionRows > 0);
}

void TstDemoAccount::invoiceLinesAddUpToItsTotals_data() {
    QTest::addColumn<int>("yon");
    QTest::newRow("sale") << 1;
    QTest::newRow("return") << -1;
}

void TstDemoAccount::invoiceLinesAddUpToItsTotals() {
    QFETCH(int, yon);
    // Picks the newest invoice in the requested direction that has a footer, so FaturaAltGetir
    // below returns a totals row.
    const QVariantMap f =
        server_
            .query(QStringLiteral("SELECT IDNO,CARINO,EVRAKNO,TUR,VADE FROM fatura WHERE YON=? AND TOPLAM IS NOT NULL"
                                  " ORDER BY IDNO DESC LIMIT 1"),
                   {yon})
            .value(0);
    QVERIFY(!f.isEmpty());
    const DsTable lines =
        http_->table(QStringLiteral("FaturaGetir"), {f.value("CARINO").toInt(), f.value("IDNO").toInt()});
    // Each listed column only has to be present; order and extra columns are not checked.
    for (const char* c : {"STOKHAR_HAREKETTARIHI",
                          "STOKHAR_HAREKETTIPI2",
                          "SATICIADI",
                          "EVRAKNO",
                          "STOKHAR_VADE",
                          "OEMNO",
                          "STOKADI",
                          "FINISHKOD",
                          "MARKA",
                          "MODEL",
                          "ANAGRUP",
                          "BIRIM",
                          "STOKHAR_MIKTAR",
                          "STOKHAR_TLBIRIMFIYATI",
                          "STOKHAR_TLTUTAR",
                          "STOKHAR_INDIRIM1",
                          "STOKHAR_INDIRIM2",
                          "KDV",
                          "STOKHAR_TOPLAMINDIRIM",
                          "STOKHAR_TOPLAMMASRAF",
                          "STOKHAR_NETTLBIRIMFIYATI",
                          "STOKHAR_NETTLTUTAR",
                          "OZELKOD",
                          "BARKOD",
                          "STOKHAR_TLVERGI",
                          "IRSALIYEEVRAKNO",
                          "STOKHAR_IRSTARIHI",
                          "SATIRACIKLMASI",
                          "STOKHAR_SAAT",
                          "SIPARISEVRAKNO",
                          "SIPARISTARIHI",
                          "IRSALIYETIP2",
                          "STOKHAR_INDIRIM8",
                          "STOKHAR_DOVIZBIRIMFIYATI",
                          "STOKHAR_NETDOVIZTUTAR",
                          "STOKHAR_KURTL",
                          "SIPARISTIPI",
                          "IRSALIYETIPINO",
                          "STOKCARIKOD",
                          "SUBE_NO",
                          "STOKHAR_CARINO",
                          "KUR_KURSIMGE",
                          "URETICIKODU",
                          "DPKOD",
                          "ENADI",
                          "PKOD",
                          "BELGENO",
                          "IDNO"})
        QVERIFY2(lines.names().contains(QLatin1String(c)), c);
    QCOMPARE(lines.type("STOKHAR_TLTUTAR"), 7);
    QCOMPARE(lines.type("STOKHAR_VADE"), 6);
    QVERIFY(lines.rows() > 0);
    double tutar = 0, indirim = 0, net = 0, vergi = 0;
    for (int i = 0; i < lines.rows(); ++i) {
        QCOMPARE(lines.text("EVRAKNO", i), f.value("EVRAKNO").toString());
        QCOMPARE(lines.text("STOKHAR_HAREKETTIPI2", i), f.value("TUR").toString());
        QCOMPARE(lines.value("STOKHAR_VADE", i).toInt(), f.value("VADE").toInt());
        QVERIFY(!lines.text("SATICIADI", i).isEmpty());
        // Each line amount must equal quantity times unit price within the tolerance, e.g. 3 ×
        // 12.50 = 37.50.
        QVERIFY(near(lines.number("STOKHAR_TLTUTAR", i),
                     lines.number("STOKHAR_MIKTAR", i) * lines.number("STOKHAR_TLBIRIMFIYATI", i)));
        tutar += lines.number("STOKHAR_TLTUTAR", i);
        indirim += lines.number("STOKHAR_TOPLAMINDIRIM", i);
        net += lines.number("STOKHAR_NETTLTUTAR", i);
        vergi += lines.number("STOKHAR_TLVERGI", i);
    }
    // Each footer field is the sum of a line column: TOPLAM of TLTUTAR, TOPLAMINDIRIM of
    // TOPLAMINDIRIM, MATRAH of NETTLTUTAR, KDVTUTAR of TLVERGI. KDVDAHIL is net plus tax, e.g. 100
    // + 20 = 120.
    const DsTable alt = http_->table(QStringLiteral("FaturaAltGetir"), {f.value("IDNO").toInt()});
    QCOMPARE(alt.names(), (QStringList{"TOPLAM", "TOPLAMINDIRIM", "MATRAH", "KDVTUTAR", "KDVDAHIL"}));
    QVERIFY(near(alt.number("TOPLAM", 0), tutar));
    QVERIFY(near(alt.number("TOPLAMINDIRIM", 0), indirim));
    QVERIFY(near(alt.number("MATRAH", 0), net));
    QVERIFY(near(alt.number("KDVTUTAR", 0), vergi));
    QVERIFY(near(alt.number("KDVDAHIL", 0), net + vergi));
}

void TstDemoAccount::invoiceOfAnotherCustomerIsNotShown() {
    // The newest invoice of kBayi is requested first under its own carino and then under kBayi4's.
    // The second request must come back empty while keeping its columns.
    const int idno = server_.query(QStringLiteral("SELECT MAX(IDNO) AS I FROM fatura WHERE CARINO=?"), {kBayi.carino})
                         .value(0)
                         .value("I")
                         .toInt();
    QVERIFY(idno > 0);
    QVERIFY(http_->table(QStringLiteral("FaturaGetir"), {kBayi.carino, idno}).rows() > 0);
    const DsTable other = http_->table(QStringLiteral("FaturaGetir"), {kBayi4.carino, idno});
    QCOMPARE(other.rows(), 0);
    QVERIFY(other.names().contains(QStringLiteral("STOKHAR_NETTLTUTAR")));
    // 99999999 is assumed not to be an invoice IDNO. The empty footer still has its five columns.
    const DsTable alt = http_->table(QStringLiteral("FaturaAltGetir"), {99999999});
    QCOMPARE(alt.rows(), 0);
    QCOMPARE(alt.names().size(), 5);
}

void TstDemoAccount::collectionAndItsReceipt() {
    // The join keeps only collections linked to a sanalpos row, so c is a collection paid online.
    const QVariantMap c =
        server_
            .query(QStringLiteral("SELECT t.IDNO,t.SANALPOSNO,t.TUTAR,p.BANKA FROM tahsilat t JOIN sanalpos p"
                                  " ON p.SIRANO=t.SANALPOSNO WHERE t.CARINO=? LIMIT 1"),
                   {kBayi.carino})
            .value(0);
    QVERIFY2(!c.isEmpty(), "the demo dealer has paid online");
    const DsTable t = http_->table(QStringLiteral("Tahsilat"), {c.value("IDNO").toInt()});
    QCOMPARE(t.names(), (QStringList{"Tarih", "Türü", "Cins", "EvrakNo", "Vade", "Tutar", "Kur", "KurTL", "Açıklama",
                                     "Döviz Tutar", "Ref", "Saat"}));
    QCOMPARE(t.type(QStringLiteral("Tutar")), 7);
    QCOMPARE(t.text(QStringLiteral("Cins"), 0), QStringLiteral("Kredi Kartı"));
    QCOMPARE(t.number(QStringLiteral("Tutar"), 0), c.value("TUTAR").toDouble());

    // SanalposSiranoVer maps a collection IDNO to its SANALPOSNO as a one-element result.
    const auto n = http_->call(QStringLiteral("SanalposSiranoVer"), {c.value("IDNO").toInt()});
    QCOMPARE(n.result(), QJsonArray{c.value("SANALPOSNO").toInt()});

    const auto r = http_->call(QStringLiteral("SAnalPosPdfVer"), {c.value("SANALPOSNO").toInt()});
    QCOMPARE(r.status, 200);
    QCOMPARE(r.result().size(), 2); // out size, then the stream
    const QByteArray pdf = bytesOf(r.result().at(1));
    // The announced size must equal the number of bytes actually decoded from the stream.
    QCOMPARE(r.result().at(0).toInteger(), qint64(pdf.size()));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(pdf.size() > 1000);
}

void TstDemoAccount::collectionWithoutOnlinePayment() {
    // SANALPOSNO=0 marks a collection without online payment. SanalposSiranoVer answers 0 both for
    // such a collection and for an unknown IDNO.
    const int idno = server_.query(QStringLiteral("SELECT MIN(IDNO) AS I FROM tahsilat WHERE SANALPOSNO=0"))
                         .value(0)
                         .value("I")
                         .toInt();
    QVERIFY(idno > 0);
    QCOMPARE(http_->call(QStringLiteral("SanalposSiranoVer"), {idno}).result(), QJsonArray{0});
    QCOMPARE(http_->call(QStringLiteral("SanalposSiranoVer"), {99999999}).result(), QJsonArray{0});
    // No such payment: an empty stream whose announced size is 0.
    QCOMPARE(http_->call(QStringLiteral("SAnalPosPdfVer"), {0}).result(), (QJsonArray{0, QJsonArray{}}));
}

void TstDemoAccount::demoAccountShowsEveryCase() {
    // One statement of the kYeniCarino account has to contain every case checked below.
    const DsTable t = http_->table(QStringLiteral("CariEkstreVer"), {kYeniCarino});
    QMap<int, int> posOf; // collection IDNO -> virtual-POS number
    int handInvoice = 0;
    for (int i = 0; i < t.rows(); ++i) {
        const int idno = t.value("IDNO", i).toInt();
        if (t.text("TURADI", i) == QStringLiteral("Tahsilat"))
            posOf.insert(idno, http_->call(QStringLiteral("SanalposSiranoVer"), {idno}).result().at(0).toInt());
        if (t.text("TURADI", i) == QStringLiteral("Fiyat Farkı Faturası")) {
            handInvoice = idno;
            // If several Fiyat Farkı Faturası rows exist, the last one is kept, and each must show
            // a debit of 354.
            QCOMPARE(t.number("BORC", i), 354.0);
        }
    }
    // Receipts 17 and 18 and a collection without one.
    const QList<int> numbers = posOf.values();
    QVERIFY(numbers.contains(17) && numbers.contains(18) && numbers.contains(0));
    for (int sirano : {17, 18}) {
        const auto r = http_->call(QStringLiteral("SAnalPosPdfVer"), {sirano});
        const QByteArray pdf = bytesOf(r.result().at(1));
        QCOMPARE(r.result().at(0).toInteger(), qint64(pdf.size()));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // 18 is padded to whole kilobytes; the trailer still ends the file.
        QCOMPARE(pdf.size() % 1024 == 0, sirano == 18);
        // Even the padded file must have startxref within its last 64 bytes.
        QVERIFY(pdf.right(64).contains("startxref"));
    }
    // The invoice entered by hand: no lines, no totals row.
    QVERIFY(handInvoice > 0);
    // The hand-entered invoice is asked for under its own account, so its empty result cannot come
    // from the owner filter.
    QCOMPARE(http_->table(QStringLiteral("FaturaGetir"), {kYeniCarino, handInvoice}).rows(), 0);
    const DsTable alt = http_->table(QStringLiteral("FaturaAltGetir"), {handInvoice});
    QCOMPARE(alt.rows(), 0);
    QCOMPARE(alt.names().size(), 5);
}

void TstDemoAccount::balanceTextAndOverdueWarning() {
    for (int carino : {kBayi.carino, kBayi4.carino}) {
        const DsTable t = http_->table(QStringLiteral("CariEkstreVer"), {carino});
        const QString text = http_->call(QStringLiteral("CariDurumVer"), {carino}).result().at(0).toString();
        QVERIFY(!text.isEmpty());
        // The balance text, parsed as Turkish money, must equal BAKIYE on the last statement row,
        // which assumes the statement is not empty.
        QVERIFY(near(turkishMoney(text), t.number("BAKIYE", t.rows() - 1)));
    }
    // An unknown account gets a single empty string rather than an error.
    QCOMPARE(http_->call(QStringLiteral("CariDurumVer"), {999999}).result(), QJsonArray{QString()});

    // The demo dealer pays too little and is warned; the type 4 dealer has paid everything.
    const QString warning =
        http_->call(QStringLiteral("CariVadeGunGecmismiBul"), {kBayi.carino}).result().at(0).toString();
    QVERIFY2(warning.contains(QStringLiteral("Vadesi geçmiş")), qPrintable(warning));
    // The overdue amount is read as the third space-separated word of the warning (section index
    // 2). It must be positive and no larger than the final balance plus the tolerance.
    const double overdue = turkishMoney(warning.section(u' ', 2, 2));
    const DsTable t = http_->table(QStringLiteral("CariEkstreVer"), {kBayi.carino});
    QVERIFY(overdue > 0 && overdue <= t.number("BAKIYE", t.rows() - 1) + 0.005);
    QCOMPARE(http_->call(QStringLiteral("CariVadeGunGecmismiBul"), {kBayi4.carino}).result(), QJsonArray{QString()});
    QCOMPARE(http_->call(QStringLiteral("CariVadeGunGecmismiBul"), {999999}).result(), QJsonArray{QString()});
}

void TstDemoAccount::wrongParameters_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");
    // The record is built for kPersonel with musteriTipi 1 and fills the first parameter of the
    // methods that take one.
    const QJsonObject rec = DemoTestClient::record(kPersonel.carino, 1);
    // Fifteen and sixteen string parameters feed the two mail rows.
    QJsonArray fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen.append(QStringLiteral("x"));
    QTest::newRow("statement text") << "CariEkstreVer" << QJsonArray{"1003"};
    QTest::newRow("invoice one param") << "FaturaGetir" << QJsonArray{kBayi.carino};
    QTest::newRow("receipt fraction") << "SAnalPosPdfVer" << QJsonArray{1.5};
    QTest::newRow("collection none") << "Tahsilat" << QJsonArray{};
    QTest::newRow("search without record") << "CariAra" << QJsonArray{1, ""};
    QTest::newRow("list number text") << "CariSepetVer" << QJsonArray{rec, "1"};
    QTest::newRow("report date text") << "RaporAlinanSiparisler" << QJsonArray{rec, "2024-01-01", 45300.0};
    QTest::newRow("pdf report short") << "RaporGetir" << QJsonArray{6, 6, 1, 0, ".", 45300.0};
    QTest::newRow("mail fifteen") << "MailGonserCari" << fifteen;
    QTest::newRow("message sixteen") << "MailGonserCariNormal" << (fifteen + QJsonArray{"x"});
}

void TstDemoAccount::wrongParameters() {
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    // The istek table is counted before and after the call.
    const int before =
        int(server_.query(QStringLiteral("SELECT COUNT(*) AS N FROM istek")).value(0).value("N").toInt());
    const auto r = http_->call(method, params);
    // A rejected call must answer HTTP 500 with non-empty error text and must add no istek row.
    QCOMPARE(r.status, 500);
    QVERIFY(!r.error().isEmpty());
    QCOMPARE(server_.query(QStringLiteral("SELECT COUNT(*) AS N FROM istek")).value(0).value("N").toInt(), before);
}

QTEST_MAIN(TstDemoAccount)
#include "tst_demo_account.moc"
