// Protocol plumbing of the demo server over real HTTP: sessions, routing, parameter checks,
// hostile requests, keep-alive, and the injected faults.
#include "DemoFaultParser.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DemoTestClient.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QtTest>

// Each private slot is a QtTest test function, and QtTest runs them in declaration order against
// one DemoServer started in initTestCase. Sessions and recorded parameters left by one test are
// still there for the later ones. Only faults are cleared between tests.
class TstDemoProtocol : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void platformNameOpensSession();
    void closeSessionForgetsIt();
    void expiredSessionAnswers403();
    void unknownMethodIs404();
    void unquotedPostNameIsNotTheMethod();
    void wrongParameters_data();
    void wrongParameters();
    void hostileRequestsKeepServerAlive_data();
    void hostileRequestsKeepServerAlive();
    void oversizedBodyIsRefused();
    void keepAliveServesSeveralRequests();
    void chunkedBodyAndExpectContinue();

    void faultError();
    void faultDelay();
    void faultMalformed();
    void faultStreamSize();
    void faultDrop();
    void faultTimesAndWildcard();
    void faultReply();
    void faultParser_data();
    void faultParser();
    void receivedParametersAreRecorded();

private:
    // The server under test, shared by every test function; a fault set with setFault stays active
    // until clearFaults is called, directly or from cleanup.
    DemoServer server_;
    // Held by pointer because the client needs the server's port, which is known only after
    // start() in initTestCase.
    std::unique_ptr<DemoTestClient> http_;
};

// The whole test case fails here with the server's own error text if start fails, so no later test
// runs without http_ being set.
void TstDemoProtocol::initTestCase() {
    DemoServerOptions o;
    o.catalogue = 300;
    QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
    QVERIFY(server_.port() > 0);
    http_ = std::make_unique<DemoTestClient>(server_.port());
}

// QtTest calls this after every test function, so a fault injected by one test never reaches the
// next.
void TstDemoProtocol::cleanup() { server_.clearFaults(); }

void TstDemoProtocol::platformNameOpensSession() {
    const auto r = http_->get(QStringLiteral("/datasnap/rest/DSAdmin/GetPlatformName/"));
    QCOMPARE(r.status, 200);
    QVERIFY(r.result().at(0).isString());
    QVERIFY(r.header("Pragma").startsWith("dssession="));
    QVERIFY(r.header("Content-Type").startsWith("application/json"));
    // The session then carries calls.
    const QByteArray pragma = r.header("Pragma").split(',').first();
    const auto call = http_->call(QStringLiteral("DepartmanlariVer"), {}, pragma);
    QCOMPARE(call.status, 200);
}

void TstDemoProtocol::closeSessionForgetsIt() {
    const QByteArray pragma =
        http_->get(QStringLiteral("/datasnap/rest/DSAdmin/GetPlatformName/")).header("Pragma").split(',').first();
    QCOMPARE(http_->get(QStringLiteral("/datasnap/rest/CloseSession/"), pragma).status, 200);
    const auto after = http_->call(QStringLiteral("DepartmanlariVer"), {}, pragma);
    // A call on a closed session gets the same answer as an expired one: 403 with SessionExpired
    // in the body.
    QCOMPARE(after.status, 403);
    QVERIFY(after.json().contains(QLatin1String("SessionExpired")));
}

void TstDemoProtocol::expiredSessionAnswers403() {
    const QByteArray pragma =
        http_->get(QStringLiteral("/datasnap/rest/DSAdmin/GetPlatformName/")).header("Pragma").split(',').first();
    // Expires sessions on the server side at once, so the test does not wait for any timeout.
    server_.expireSessions();
    QCOMPARE(http_->call(QStringLiteral("KayanYaziGetir"), {}, pragma).status, 403);
    // Opening again gives a fresh, working session.
    const QByteArray fresh = http_->get(QStringLiteral("/datasnap/rest/DSAdmin/GetPlatformName/"), pragma)
                                 .header("Pragma")
                                 .split(',')
                                 .first();
    QVERIFY(fresh != pragma);
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer"), {}, fresh).status, 200);
}

void TstDemoProtocol::unknownMethodIs404() {
    // No server method has this name; besides the 404 the answer must carry an error text.
    const auto r = http_->call(QStringLiteral("YokBoyleBirYontem"), {});
    QCOMPARE(r.status, 404);
    QVERIFY(!r.error().isEmpty());
}

void TstDemoProtocol::unquotedPostNameIsNotTheMethod() {
    // Here the method name is written bare in the path rather than built with methodPath; the
    // server must not resolve it to DepartmanlariVer and answers 404.
    const auto r =
        http_->post(QStringLiteral("/datasnap/rest/TServerMethods1/DepartmanlariVer/"), "{\"_parameters\":[]}");
    QCOMPARE(r.status, 404);
}

// Each row is a body the server must refuse with 500 and an error text. The rows cover a wrong
// parameter count and the wrong JSON kind for a parameter or a record field. Others give integers
// outside the accepted range, broken JSON, or a body without a _parameters array.
void TstDemoProtocol::wrongParameters_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("too few") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[]}");
    QTest::newRow("too many") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[1,2]}");
    QTest::newRow("string for integer") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[\"1003\"]}");
    QTest::newRow("fraction for integer") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[1003.5]}");
    // 4294967296 is 2^32, one past the 32-bit unsigned range.
    QTest::newRow("integer out of range") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[4294967296]}");
    QTest::newRow("number for string") << "BuyukGetir" << QByteArray("{\"_parameters\":[12]}");
    QTest::newRow("string for object") << "SepetHepsiniSil" << QByteArray("{\"_parameters\":[\"x\"]}");
    QTest::newRow("record field of wrong kind")
        << "SepetHepsiniSil"
        << QByteArray(
               "{\"_parameters\":[{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"fields\":{\"FCARINO\":\"1\"}}]}");
    // Doubles far outside every integer range are refused without converting them first.
    QTest::newRow("integer 1e300") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[1e300]}");
    QTest::newRow("integer -1e300") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[-1e300]}");
    // 2^63 is one past the largest qint64, so even a 64-bit signed conversion could not hold it.
    QTest::newRow("integer 2^63") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[9223372036854775808]}");
    QTest::newRow("record field 1e300")
        << "SepetHepsiniSil"
        << QByteArray(
               "{\"_parameters\":[{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"fields\":{\"FCARINO\":1e300}}]}");
    // Truncated JSON that never closes its array or object.
    QTest::newRow("not json") << "SepetVerOrvak" << QByteArray("{\"_parameters\":[1");
    QTest::newRow("no _parameters") << "SepetVerOrvak" << QByteArray("{\"params\":[1]}");
    QTest::newRow("array body") << "SepetVerOrvak" << QByteArray("[1]");
}

// Posts the body as given, without wrapping it; the raw body is printed if the error text is
// missing.
void TstDemoProtocol::wrongParameters() {
    QFETCH(QString, method);
    QFETCH(QByteArray, body);
    const auto r = http_->post(DemoTestClient::methodPath(method), body);
    QCOMPARE(r.status, 500);
    QVERIFY2(!r.error().isEmpty(), r.body.constData());
}

// Each row is a raw request and the status code its reply must start with. Afterwards the test
// checks that /ip still answers, so no row may crash or hang the server.
void TstDemoProtocol::hostileRequestsKeepServerAlive_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("garbage") << QByteArray("\x16\x03\x01\x02\x01 hello\r\n\r\n") << QByteArray("400");
    QTest::newRow("bad length") << QByteArray("POST /x HTTP/1.1\r\nContent-Length: -5\r\n\r\n") << QByteArray("400");
    QTest::newRow("header without colon") << QByteArray("GET /ip HTTP/1.1\r\nbroken\r\n\r\n") << QByteArray("400");
    QTest::newRow("http 2") << QByteArray("GET /ip HTTP/2.0\r\n\r\n") << QByteArray("505");
    // A single header line of 70000 bytes; 431 means the server caps header size below that.
    QTest::newRow("huge header") << (QByteArray("GET /ip HTTP/1.1\r\nX: ") + QByteArray(70000, 'a') + "\r\n\r\n")
                                 << QByteArray("431");
    QTest::newRow("bad chunk") << QByteArray("POST /ip HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                               << QByteArray("400");
    // A chunk size at the top of the range must not wrap the body limit around.
    QTest::newRow("chunk size overflow")
        << (QByteArray("POST /ip HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\n") +
            QByteArray(64 * 1024, 'x'))
        << QByteArray("413");
    // After one valid one-byte chunk, a size of ffffffffffffffff does not fit a signed 64-bit
    // value; this is answered 400, not 413.
    QTest::newRow("second chunk overflows")
        << QByteArray("POST /ip HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\nffffffffffffffff\r\n")
        << QByteArray("400");
    // 4000 zero digits and no line end: the chunk-size line never finishes, and the server must
    // stop with 400 instead of buffering it.
    QTest::newRow("chunk line endless") << (QByteArray("POST /ip HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n") +
                                            QByteArray(4000, '0'))
                                        << QByteArray("400");
    // Bare LF line ends are answered at once, not after a timeout.
    QTest::newRow("bare LF") << QByteArray("GET /ip HTTP/1.1\nHost: x\nConnection: close\n\n") << QByteArray("200");
    // The chunked body is a 3-byte chunk "abc" and then the zero-size last chunk, all with LF-only
    // line ends.
    QTest::newRow("bare LF chunked")
        << QByteArray("POST /Brimola.html?carino=1 HTTP/1.1\nTransfer-Encoding: chunked\nConnection: close\n\n"
                      "3\nabc\n0\n\n")
        << QByteArray("200");
    // A header line without a colon is still refused when lines end in bare LF.
    QTest::newRow("bare LF bad header") << QByteArray("GET /ip HTTP/1.1\nbroken\n\n") << QByteArray("400");
}

// raw() writes the bytes as they are and returns whatever came back. Only the status-line prefix
// is compared, and the first 80 bytes are shown on failure.
void TstDemoProtocol::hostileRequestsKeepServerAlive() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    const QByteArray reply = http_->raw(request);
    QVERIFY2(reply.startsWith("HTTP/1.1 " + status), reply.left(80).constData());
    QCOMPARE(http_->get(QStringLiteral("/ip")).status, 200);
}

void TstDemoProtocol::oversizedBodyIsRefused() {
    // The header announces 104857600 bytes (100 × 1024 × 1024), but only one body byte follows.
    // The 413 must therefore come from the header alone, without waiting for the body.
    const QByteArray reply =
        http_->raw(DemoTestClient::methodPath(QStringLiteral("SepetVerOrvak")).prepend("POST ").toUtf8() +
                   " HTTP/1.1\r\nContent-Length: 104857600\r\n\r\n{");
    QVERIFY2(reply.startsWith("HTTP/1.1 413"), reply.left(80).constData());
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 200);
}

void TstDemoProtocol::keepAliveServesSeveralRequests() {
    // A bare socket keeps all three requests on one connection, which is checked at the end by the
    // socket still being connected.
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), server_.port());
    QVERIFY(s.waitForConnected(3000));
    const QByteArray body = "{\"_parameters\":[]}";
    // The request has no Connection header, so HTTP/1.1 keep-alive applies and the server must
    // leave the connection open after answering.
    const QByteArray one = "POST " + DemoTestClient::methodPath(QStringLiteral("DepartmanlariVer")).toUtf8() +
                           " HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                           body;
    // Two pipelined requests, then a third after the answers: all on one connection.
    s.write(one + one);
    QByteArray got;
    // Both replies may arrive split over several reads. The loop stops once two 200 status lines
    // are seen, or after 3 s pass with no new data.
    while (got.count("HTTP/1.1 200") < 2 && s.waitForReadyRead(3000))
        got += s.readAll();
    QCOMPARE(got.count("HTTP/1.1 200"), 2);
    s.write(one);
    got.clear();
    // The third reply is awaited until a text from the DepartmanlariVer result appears, so the
    // whole body has been read, not just the status line.
    while (!got.contains("Tüm Departmanlar") && s.waitForReadyRead(3000))
        got += s.readAll();
    QVERIFY(got.startsWith("HTTP/1.1 200"));
    QCOMPARE(s.state(), QAbstractSocket::ConnectedState);
}

void TstDemoProtocol::chunkedBodyAndExpectContinue() {
    const QByteArray path = DemoTestClient::methodPath(QStringLiteral("SepetVerOrvak")).toUtf8();
    // The body {"_parameters":[1003]} is split into chunks of 6, 0xe (14) and 2 bytes. The server
    // must join them before parsing the JSON.
    const QByteArray chunked = "POST " + path +
                               " HTTP/1.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n6\r\n{\"_par\r\n"
                               "e\r\nameters\":[1003\r\n2\r\n]}\r\n0\r\n\r\n";
    const QByteArray a = http_->raw(chunked);
    QVERIFY2(a.startsWith("HTTP/1.1 200"), a.left(120).constData());
    QVERIFY(a.contains("\"table\""));

    const QByteArray body = "{\"_parameters\":[1003]}";
    // With Expect: 100-continue the server first sends the interim 100 Continue, then the real
    // reply; both arrive in the one buffer that raw returns.
    const QByteArray expect =
        "POST " + path +
        " HTTP/1.1\r\nExpect: 100-continue\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\n\r\n" + body;
    const QByteArray b = http_->raw(expect);
    QVERIFY2(b.startsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"), b.left(120).constData());
}

void TstDemoProtocol::faultError() {
    // An errorMessage fault turns the named method's answer into a 500 whose error text is exactly
    // that message.
    DemoFault f;
    f.errorMessage = QStringLiteral("Sunucu bakımda, lütfen sonra deneyin");
    server_.setFault(QStringLiteral("KayanYaziGetir"), f);
    const auto r = http_->call(QStringLiteral("KayanYaziGetir"));
    QCOMPARE(r.status, 500);
    QCOMPARE(r.error(), f.errorMessage);
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 200); // other methods unaffected
}

void TstDemoProtocol::faultDelay() {
    DemoFault f;
    // A 600 ms delay set on DepartmanlariVer only.
    f.delayMs = 600;
    server_.setFault(QStringLiteral("DepartmanlariVer"), f);
    QElapsedTimer t;
    t.start();
    // A delayed call does not hold up another connection.
    DemoTestClient other(server_.port());
    QCOMPARE(other.get(QStringLiteral("/ip")).status, 200);
    QVERIFY(t.elapsed() < 500);
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 200);
    // Measured from t, which started before the /ip request; 550 leaves some slack below the 600
    // ms setting.
    QVERIFY(t.elapsed() >= 550);
}

void TstDemoProtocol::faultMalformed() {
    DemoFault f;
    // The answer keeps status 200 but its body must fail to parse as JSON.
    f.malformedJson = true;
    server_.setFault(QStringLiteral("DepartmanlariVer"), f);
    const auto r = http_->call(QStringLiteral("DepartmanlariVer"));
    QCOMPARE(r.status, 200);
    QJsonParseError e{};
    QJsonDocument::fromJson(r.body, &e);
    QVERIFY(e.error != QJsonParseError::NoError);
}

void TstDemoProtocol::faultStreamSize() {
    DemoFault f;
    // A delta of -7 makes the announced size seven below the real byte count.
    f.streamSizeDelta = -7;
    server_.setFault(QStringLiteral("ResimVer5"), f);
    // Find a part with a picture.
    const int stokno = server_.query(QStringLiteral("SELECT STOK_STOKNO FROM stok WHERE RESIM=1 LIMIT 1"))
                           .first()
                           .value("STOK_STOKNO")
                           .toInt();
    const auto r = http_->call(QStringLiteral("ResimVer5"), {stokno});
    QCOMPARE(r.status, 200);
    const QJsonArray result = r.result();
    QCOMPARE(result.size(), 2);
    // result[0] is the announced size and result[1] the byte array. For example, a 1000-byte image
    // is announced as 993, and 993 + 7 equals the array size of 1000.
    QCOMPARE(result.at(0).toInteger() + 7, qint64(result.at(1).toArray().size()));
}

void TstDemoProtocol::faultDrop() {
    DemoFault f;
    // The server sends the status line and headers, then closes before the whole body is out.
    f.dropConnection = true;
    server_.setFault(QStringLiteral("SepetVerOrvak"), f);
    const QByteArray body = "{\"_parameters\":[1003]}";
    const QByteArray reply =
        http_->raw("POST " + DemoTestClient::methodPath(QStringLiteral("SepetVerOrvak")).toUtf8() +
                   " HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QVERIFY(reply.startsWith("HTTP/1.1 200"));
    // indexOf gives the start of the blank line, and 4 skips its CRLFCRLF. reply.size() -
    // headerEnd is then the number of body bytes received.
    const qsizetype headerEnd = reply.indexOf("\r\n\r\n") + 4;
    // 16 is the length of "Content-Length: "; the value is read up to the next CR.
    const QByteArray lengthLine = reply.mid(reply.indexOf("Content-Length: ") + 16);
    const qint64 announced = lengthLine.left(lengthLine.indexOf('\r')).toLongLong();
    QVERIFY(announced > 0);
    QVERIFY(reply.size() - headerEnd < announced); // the body was cut short and the socket closed
}

void TstDemoProtocol::faultTimesAndWildcard() {
    DemoFault f;
    f.errorMessage = QStringLiteral("bir kez");
    // times = 1 limits the fault to a single call; the next call answers normally.
    f.times = 1;
    server_.setFault(QStringLiteral("DepartmanlariVer"), f);
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 500);
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 200);

    DemoFault all;
    all.errorMessage = QStringLiteral("hepsi");
    // "*" applies the fault to every remote method.
    server_.setFault(QStringLiteral("*"), all);
    QCOMPARE(http_->call(QStringLiteral("KayanYaziGetir")).error(), QStringLiteral("hepsi"));
    QCOMPARE(http_->get(QStringLiteral("/ip")).status, 200); // web endpoints are not remote methods
    // Clears the wildcard at once, so the last check here sees a normal answer without waiting for
    // cleanup.
    server_.clearFaults();
    QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 200);
}

void TstDemoProtocol::faultReply() {
    QString method;
    DemoFault f;
    QString error;
    // A spec is the method, a colon, then comma-separated items. The reply item keeps the rest of
    // the text with its commas, so the JSON stays whole.
    QVERIFY(DemoFaultParser::parse(QStringLiteral("TeslimVer:times=1,reply={\"result\":[{\"table\":[]}],\"x\":1}"),
                                   &method, &f, &error));
    QCOMPARE(f.replyBody, QByteArray("{\"result\":[{\"table\":[]}],\"x\":1}"));
    // An empty reply= is refused. setFault below uses method and f as these two calls leave them,
    // so the canned reply check needs f's reply body to survive the failed parse.
    QVERIFY(!DemoFaultParser::parse(QStringLiteral("TeslimVer:reply="), &method, &f, &error));
    server_.setFault(method, f);
    // The first call, within times=1, gets the canned body byte for byte.
    const auto r = http_->call(QStringLiteral("TeslimVer"));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, QByteArray("{\"result\":[{\"table\":[]}],\"x\":1}"));
    // The second call is past the limit and gets the real result, whose table holds rows.
    QVERIFY(http_->call(QStringLiteral("TeslimVer")).body.contains("\"table\":[["));
}

void TstDemoProtocol::faultParser_data() {
    // The spec and whether parse must succeed come first, then the fields expected in the parsed
    // DemoFault. Rows that fail only check that an error text is given.
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("malformed");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("times");
    // The "flags" row gives no times item and expects -1 there. The rows that must fail also put
    // -1 in this column, but it is never read for them.
    QTest::newRow("delay and times") << "SepetEkle2:delay=1500,times=2" << true << "SepetEkle2" << 1500 << "" << 0
                                     << false << false << 2;
    QTest::newRow("error keeps commas") << "BuyukGetir:times=1,error=Bakım, sonra deneyin" << true << "BuyukGetir" << 0
                                        << "Bakım, sonra deneyin" << 0 << false << false << 1;
    // malformed and drop are bare flags without a value; stream accepts a negative number.
    QTest::newRow("flags") << "ResimVer5:stream=-3,malformed,drop" << true << "ResimVer5" << 0 << "" << -3 << true
                           << true << -1;
    // The rows that must fail: no method before the colon, an item name parse does not know, a
    // negative delay, and an empty error text.
    QTest::newRow("no method") << ":delay=5" << false << "" << 0 << "" << 0 << false << false << -1;
    QTest::newRow("unknown item") << "X:slow" << false << "" << 0 << "" << 0 << false << false << -1;
    QTest::newRow("negative delay") << "X:delay=-1" << false << "" << 0 << "" << 0 << false << false << -1;
    QTest::newRow("empty error") << "X:error=" << false << "" << 0 << "" << 0 << false << false << -1;
}

void TstDemoProtocol::faultParser() {
    QFETCH(QString, spec);
    QFETCH(bool, ok);
    QString method, error;
    DemoFault f;
    QCOMPARE(DemoFaultParser::parse(spec, &method, &f, &error), ok);
    if (!ok) {
        QVERIFY(!error.isEmpty());
        return;
    }
    // QTEST compares each value with the current row's column of that name.
    QTEST(method, "method");
    QTEST(f.delayMs, "delay");
    QTEST(f.errorMessage, "error");
    QTEST(f.streamSizeDelta, "stream");
    QTEST(f.malformedJson, "malformed");
    QTEST(f.dropConnection, "drop");
    QTEST(f.times, "times");
}

void TstDemoProtocol::receivedParametersAreRecorded() {
    // Clears the record first, because the server is shared and earlier tests also call
    // SepetVerOrvak.
    server_.clearReceived();
    http_->call(QStringLiteral("SepetVerOrvak"), {1003});
    http_->call(QStringLiteral("SepetVerOrvak"), {1004});
    const QList<QJsonArray> got = server_.receivedParameters(QStringLiteral("SepetVerOrvak"));
    QCOMPARE(got.size(), 2);
    // Parameters are kept in call order, and lastParameters gives the most recent call's.
    QCOMPARE(got.at(0), QJsonArray({1003}));
    QCOMPARE(server_.lastParameters(QStringLiteral("SepetVerOrvak")), QJsonArray({1004}));
    // Earlier tests also call SepetVerOrvak successfully, so this count of 2 relies on
    // clearReceived resetting it as well.
    QCOMPARE(server_.callCount(QStringLiteral("SepetVerOrvak")), 2);
}

QTEST_MAIN(TstDemoProtocol)
#include "tst_demo_protocol.moc"
