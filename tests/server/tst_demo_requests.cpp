// Requests and web pages of the demo server over HTTP: the two mail methods, the registration
// request page, the online payment page and the installer download.
#include "DemoFaultParser.h"
#include "DemoServer.h"
#include "DemoTestClient.h"
#include "WebEndpoints.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// The sixteen column names of the request table, in the order the mail methods take their
// positional parameters; each test sends one value per name and expects the i-th value back under
// kColumns[i].
const QStringList kColumns = {"IDSI", "BASLIK", "FIRMAADI", "ADRES1",  "ADRES2",       "ILCE",  "SEHIR", "TELEFON",
                              "FAX",  "VD",     "VN",       "YETKILI", "KULLANICIADI", "SIFRE", "MAIL",  "KARGOAMBAR"};

} // namespace

// All tests but builtInstallerIsServed use one server started in initTestCase. Rows pile up across
// tests, so stored-request checks compare against a count taken at the start of the test, never
// against an absolute number.
class TstDemoRequests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void mailMethodsStoreWhatTheyGot_data();
    void mailMethodsStoreWhatTheyGot();
    void registrationPageShowsForm();
    void registrationPostIsStored();
    void registrationPostWithMissingFieldsIsNotStored();
    void paymentPageEscapesItsInput();
    void paymentPageWithoutCustomer();
    void installerDownload();
    void builtInstallerIsServed();
    void noLengthFault();

private:
    // Takes the row with the highest SIRANO as the request stored last.
    QVariantMap lastRequest() const {
        return server_.query(QStringLiteral("SELECT * FROM istek ORDER BY SIRANO DESC LIMIT 1")).value(0);
    }
    // Counts every stored row; tests read it before and after a request to tell whether that
    // request was stored.
    int requestCount() const {
        return server_.query(QStringLiteral("SELECT COUNT(*) AS N FROM istek")).value(0).value("N").toInt();
    }

    DemoServer server_;
    std::unique_ptr<DemoTestClient> http_;
};

// The server must be started before the client is made, because the client needs the port the
// server got. If the server cannot start, the whole run fails and shows the server's error text.
void TstDemoRequests::initTestCase() {
    DemoServerOptions o;
    o.catalogue = 200;
    QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
    http_ = std::make_unique<DemoTestClient>(server_.port());
}

void TstDemoRequests::mailMethodsStoreWhatTheyGot_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("konu"); // null: the method has no body parameter
    // MailGonserCari gets only the sixteen column values. MailGonserCariNormal gets a seventeenth,
    // the subject, with a Turkish dotted capital, quotes and a comma inside quotes, all of which
    // must be stored verbatim.
    QTest::newRow("password change") << "MailGonserCari" << QString();
    QTest::newRow("message") << "MailGonserCariNormal" << QStringLiteral("İlk satır,\"ikinci, satır\"");
}

void TstDemoRequests::mailMethodsStoreWhatTheyGot() {
    QFETCH(QString, method);
    QFETCH(QString, konu);
    // Each value holds its column name and index, so a value stored in the wrong column fails the
    // comparison. The Turkish letters, quotes and angle brackets must come back unchanged.
    QStringList values;
    for (int i = 0; i < kColumns.size(); ++i)
        values << QStringLiteral("  %1 değer %2 ğüşıöç \"'<> ").arg(kColumns[i]).arg(i); // sent as typed, untrimmed
    values[4] = QString();                                                               // optional fields may be empty
    QJsonArray params = QJsonArray::fromStringList(values);
    // Appended only for the message row, so the password-change call gets exactly sixteen
    // parameters.
    if (!konu.isNull())
        params.append(konu);
    const auto r = http_->call(method, params);
    QCOMPARE(r.status, 200);
    QCOMPARE(r.result(), QJsonArray{1});
    const QVariantMap row = lastRequest();
    QCOMPARE(row.value("KAYNAK").toString(), method);
    for (int i = 0; i < kColumns.size(); ++i)
        QCOMPARE(row.value(kColumns[i]).toString(), values[i]);
    // With no subject sent, the stored KONU must be empty.
    QCOMPARE(row.value("KONU").toString(), konu.isNull() ? QString() : konu);
    // The server records the address of the connection's peer, here the loopback address the
    // client connects from.
    QCOMPARE(row.value("IP").toString(), QStringLiteral("127.0.0.1"));
}

void TstDemoRequests::registrationPageShowsForm() {
    // The id carries a raw tag, an encoded ampersand (%26) and a quote, and kullanici is an
    // encoded blank. WD-<b>X&"1 must come back as WD-&lt;b&gt;X&amp;&quot;1.
    const auto r = http_->get(QStringLiteral("/formmailgonder.aspx?carino=0&kullanici=%20&id=WD-<b>X%26\"1"));
    QCOMPARE(r.status, 200);
    QVERIFY(r.header("Content-Type").startsWith("text/html"));
    const QString page = QString::fromUtf8(r.body);
    QVERIFY(page.contains(QStringLiteral("<form method=\"post\"")));
    QVERIFY(page.contains(QStringLiteral("name=\"firmaadi\"")));
    QVERIFY(page.contains(QStringLiteral("WD-&lt;b&gt;X&amp;&quot;1")));
    QVERIFY(!page.contains(QStringLiteral("<b>X")));

    // The client puts a bare blank into the address; the page still answers.
    const QByteArray raw = http_->raw("GET /formmailgonder.aspx?carino=0&kullanici= &id=TLM-RAW HTTP/1.1\r\n"
                                      "Host: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // On failure, the first 60 bytes of the reply are shown, enough to see the status line.
    QVERIFY2(raw.startsWith("HTTP/1.1 200"), raw.left(60).constData());
    // TLM-RAW follows the bare blank, so it appears only if the server does not cut the request
    // target at the first blank of the request line.
    QVERIFY(raw.contains("TLM-RAW"));
}

void TstDemoRequests::registrationPostIsStored() {
    // Counted first, so the check below holds whatever earlier tests stored.
    const int before = requestCount();
    QByteArray body;
    const QList<QPair<QString, QString>> fields = {{"id", "WD-WCC123"},
                                                   {"firmaadi", "ÇELİK OTO & YEDEK PARÇA"},
                                                   {"adres1", "Sanayi Sitesi 4. Blok No:7"},
                                                   {"ilce", "KEPEZ"},
                                                   {"sehir", "ANTALYA"},
                                                   {"telefon", "0242 111 22 33"},
                                                   {"yetkili", "Şükrü Çelik"},
                                                   {"mail", "sukru+b2b@celikoto.com.tr"},
                                                   {"vd", "KEPEZ V.D."},
                                                   {"not", "Bayi olmak istiyoruz."}};
    // Builds an urlencoded body: ASCII keys as they are, values percent-encoded from UTF-8, pairs
    // joined with &. The ampersand in firmaadi becomes %26 and the plus in mail %2B, so neither
    // splits a field nor turns into a blank.
    for (const auto& [k, v] : fields)
        body += (body.isEmpty() ? "" : "&") + k.toLatin1() + '=' + QUrl::toPercentEncoding(v);
    const auto r = http_->post(QStringLiteral("/formmailgonder.aspx"), body);
    QCOMPARE(r.status, 200);
    QVERIFY(QString::fromUtf8(r.body).contains(QStringLiteral("İsteğiniz Alındı")));
    QCOMPARE(requestCount(), before + 1);
    const QVariantMap row = lastRequest();
    QCOMPARE(row.value("KAYNAK").toString(), QStringLiteral("formmailgonder.aspx"));
    QCOMPARE(row.value("IDSI").toString(), QStringLiteral("WD-WCC123"));
    QCOMPARE(row.value("FIRMAADI").toString(), QStringLiteral("ÇELİK OTO & YEDEK PARÇA"));
    QCOMPARE(row.value("YETKILI").toString(), QStringLiteral("Şükrü Çelik"));
    QCOMPARE(row.value("MAIL").toString(), QStringLiteral("sukru+b2b@celikoto.com.tr"));
    QCOMPARE(row.value("VD").toString(), QStringLiteral("KEPEZ V.D."));
    // The free-text not field is stored as KONU.
    QCOMPARE(row.value("KONU").toString(), QStringLiteral("Bayi olmak istiyoruz."));
}

void TstDemoRequests::registrationPostWithMissingFieldsIsNotStored() {
    const int before = requestCount();
    // firmaadi decodes to <script>X. adres1 is empty and telefon is three plus signs, which decode
    // to three blanks. ilce, sehir, yetkili and mail are not sent at all.
    const auto r =
        http_->post(QStringLiteral("/formmailgonder.aspx"), "id=WD-1&firmaadi=%3Cscript%3EX&adres1=&telefon=+++");
    QCOMPARE(r.status, 200);
    const QString page = QString::fromUtf8(r.body);
    // A blank-only field counts as missing.
    QVERIFY(
        page.contains(QStringLiteral("Lütfen şu alanları doldurunuz: Adres, İlçe, Şehir, Telefon, Yetkili, E-posta")));
    QVERIFY(page.contains(QStringLiteral("&lt;script&gt;X"))); // what was typed comes back, escaped
    QVERIFY(!page.contains(QStringLiteral("<script>")));
    // Nothing is stored while a required field is missing.
    QCOMPARE(requestCount(), before);
}

void TstDemoRequests::paymentPageEscapesItsInput() {
    // firmasi holds an img tag with an event handler and an encoded ampersand. bakiye holds a
    // quote and bracket that would close an attribute, then a tag. Every one of them must come
    // back as entities.
    const auto r =
        http_->get(QStringLiteral("/Brimola.html?carino=1003&sube=MERKEZ&firmasi=<img src=x onerror=alert(1)> "
                                  "KAYA %26 OĞUL&bakiye=12.345,67\"><b>"));
    QCOMPARE(r.status, 200);
    QVERIFY(r.header("Content-Type").startsWith("text/html"));
    const QString page = QString::fromUtf8(r.body);
    QVERIFY(page.contains(QStringLiteral("1003")));
    QVERIFY(page.contains(QStringLiteral("MERKEZ")));
    QVERIFY(page.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt; KAYA &amp; OĞUL")));
    QVERIFY(page.contains(QStringLiteral("12.345,67&quot;&gt;&lt;b&gt;")));
    QVERIFY(!page.contains(QStringLiteral("<img")));
    // The quote-bracket sequence must not appear raw, so the value cannot break out of an
    // attribute.
    QVERIFY(!page.contains(QStringLiteral("\"><b>")));
}

void TstDemoRequests::paymentPageWithoutCustomer() {
    // Without carino the page answers 400.
    QCOMPARE(http_->get(QStringLiteral("/Brimola.html?sube=MERKEZ")).status, 400);
}

void TstDemoRequests::installerDownload() {
    const auto a = http_->get(QStringLiteral("/exe/OrvakSetup.exe"));
    QCOMPARE(a.status, 200);
    QCOMPARE(a.header("Content-Type"), QByteArray("application/octet-stream"));
    QVERIFY(a.body.startsWith("MZ"));
    // More than 1024 * 1024 = 1,048,576 bytes, and starting with MZ, the two bytes that open a
    // Windows executable.
    QVERIFY(a.body.size() > 1024 * 1024);
    // The declared Content-Length must equal the number of bytes actually received.
    QCOMPARE(a.header("Content-Length").toLongLong(), qint64(a.body.size()));
    // The same bytes on every download and in every run.
    QCOMPARE(http_->get(QStringLiteral("/exe/OrvakSetup.exe")).body, a.body);
    // These are the same bytes the server falls back to when its installer file is missing.
    QCOMPARE(a.body, WebEndpoints::installer());
}

// --installer: the built file is served, read afresh on every request; while it is missing the
// stand-in is served.
void TstDemoRequests::builtInstallerIsServed() {
    // A separate server, so the installer-file option does not touch the shared one. The path
    // inside the temporary folder does not exist yet.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kurulum.sh"));
    DemoServer server;
    DemoServerOptions o;
    o.catalogue = 50;
    o.installerFile = path;
    QVERIFY(server.start(o));
    DemoTestClient http(server.port());
    // While the file is absent, the built-in bytes are served.
    QCOMPARE(http.get(QStringLiteral("/exe/OrvakSetup.exe")).body, WebEndpoints::installer());
    // WriteOnly truncates, so each write replaces the whole file. The QFile is closed when the
    // lambda returns, so the bytes are on disk before the next request.
    auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("#!/bin/sh\necho birinci\n");
    QCOMPARE(http.get(QStringLiteral("/exe/OrvakSetup.exe")).body, QByteArray("#!/bin/sh\necho birinci\n"));
    write("#!/bin/sh\necho ikinci\n");
    // The second content comes back although the first was served before, so nothing is cached
    // between requests.
    QCOMPARE(http.get(QStringLiteral("/exe/OrvakSetup.exe")).body, QByteArray("#!/bin/sh\necho ikinci\n"));
}

void TstDemoRequests::noLengthFault() {
    QString method, error;
    DemoFault f;
    // A fault spec is a method name, a colon and comma-separated options: nolength sets noLength,
    // and delay=10 sets delayMs to 10.
    QVERIFY(DemoFaultParser::parse(QStringLiteral("OrvakSetup.exe:nolength,delay=10"), &method, &f, &error));
    QCOMPARE(method, QStringLiteral("OrvakSetup.exe"));
    QVERIFY(f.noLength);
    QCOMPARE(f.delayMs, 10);
    // nolength takes no value, so nolength=1 must be rejected.
    QVERIFY(!DemoFaultParser::parse(QStringLiteral("OrvakSetup.exe:nolength=1"), &method, &f, &error));
}

QTEST_MAIN(TstDemoRequests)
#include "tst_demo_requests.moc"
