// The demo server's limits over real sockets: the parameter log, the connection count, the bytes
// held across connections, and the idle and slow-client timeouts. The server runs with small
// limits so that each is reached in a moment.
#include "DemoServer.h"
#include "DemoTestClient.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
constexpr qint64 kBody = 256 * 1024;
constexpr qint64 kHeld = 600 * 1024;
constexpr int kConnections = 6;
constexpr int kIdleMs = 1500;
constexpr int kRequestMs = 1500;

QByteArray head(const QString& method, qint64 length) {
    return "POST " + DemoTestClient::methodPath(method).toUtf8() +
           " HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

// Reads until the peer closes or `ms` pass; what arrived.
QByteArray readUntilClosed(QTcpSocket& s, int ms) {
    QElapsedTimer t;
    t.start();
    QByteArray got;
    while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < ms) {
        s.waitForReadyRead(50);
        got += s.readAll();
    }
    return got + s.readAll();
}
} // namespace

class TstDemoLimits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        DemoServerOptions o;
        o.catalogue = 200;
        o.http.maxBodyBytes = kBody;
        o.http.maxHeldBytes = kHeld;
        o.http.maxConnections = kConnections;
        o.http.idleTimeoutMs = kIdleMs;
        o.http.requestTimeoutMs = kRequestMs;
        QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
        http_ = std::make_unique<DemoTestClient>(server_.port());
    }
    void init() { server_.clearReceived(); }

    // Refused calls leave nothing behind, however big; accepted ones are kept, within bounds.
    void parameterLogKeepsOnlyAcceptedCalls_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong kind") << QByteArray("{\"_parameters\":[\"" + QByteArray(200000, 'a') + "\"]}") << 500;
        QTest::newRow("too many") << QByteArray("{\"_parameters\":[1003,\"" + QByteArray(200000, 'a') + "\"]}") << 500;
        QTest::newRow("not json") << QByteArray("{\"_parameters\":[1003," + QByteArray(200000, '[')) << 500;
        QTest::newRow("over the body limit")
            << QByteArray("{\"_parameters\":[\"" + QByteArray(kBody, 'a') + "\"]}") << 413;
    }
    void parameterLogKeepsOnlyAcceptedCalls() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        for (int i = 0; i < 3; ++i) {
            if (status == 413) {
                // Refused from its header, before the body is read.
                const QByteArray got = http_->raw(head(QStringLiteral("SepetVerOrvak"), body.size()) + body);
                QVERIFY2(got.startsWith("HTTP/1.1 413"), got.left(60).constData());
            } else {
                QCOMPARE(http_->post(DemoTestClient::methodPath(QStringLiteral("SepetVerOrvak")), body).status, status);
            }
        }
        QCOMPARE(server_.callCount(QStringLiteral("SepetVerOrvak")), 0);
        QVERIFY(server_.receivedParameters(QStringLiteral("SepetVerOrvak")).isEmpty());
        QCOMPARE(server_.keptParameterBytes(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(server_.heldRequestBytes(), 0, 5000);
        QCOMPARE(http_->call(QStringLiteral("SepetVerOrvak"), {1003}).status, 200);
        QCOMPARE(server_.receivedParameters(QStringLiteral("SepetVerOrvak")), QList<QJsonArray>{QJsonArray{1003}});
    }

    void parameterLogIsBoundedInCountAndBytes() {
        for (int i = 0; i < 210; ++i)
            http_->call(QStringLiteral("SepetVerOrvak"), {1000 + i});
        const QList<QJsonArray> kept = server_.receivedParameters(QStringLiteral("SepetVerOrvak"));
        QCOMPARE(kept.size(), 200);
        QCOMPARE(kept.first(), QJsonArray{1010});
        QCOMPARE(server_.callCount(QStringLiteral("SepetVerOrvak")), 210);

        // Accepted calls with big parameters (a long workstation identity) push out the oldest, never
        // past the bound.
        const QString uzun(200000, u'A');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(http_->call(QStringLiteral("BuyukGetir"), {uzun}).status, 200);
        QVERIFY2(server_.keptParameterBytes() <= 16LL * 1024 * 1024,
                 qPrintable(QString::number(server_.keptParameterBytes())));
        const int kalan = server_.receivedParameters(QStringLiteral("BuyukGetir")).size();
        QVERIFY2(kalan > 10 && kalan < 100, qPrintable(QString::number(kalan)));
        QCOMPARE(server_.callCount(QStringLiteral("BuyukGetir")), 100);
    }

    // Partial bodies on several connections cannot together hold more than the bound; the one that
    // would go over is refused, and the others are still served.
    void heldBytesAreBoundedAcrossConnections() {
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        QByteArray refused;
        for (int i = 0; i < 4 && refused.isEmpty(); ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(QStringLiteral("127.0.0.1"), server_.port());
            QVERIFY(s->waitForConnected(3000));
            s->write(head(QStringLiteral("SepetVerOrvak"), kBody) + QByteArray(kBody - 10, ' '));
            s->waitForBytesWritten(3000);
            refused = readUntilClosed(*s, 500);
            peers.push_back(std::move(s));
        }
        QVERIFY2(refused.startsWith("HTTP/1.1 503"), refused.left(60).constData());
        QVERIFY(server_.heldRequestBytes() <= kHeld);
        peers.clear();
        QTRY_COMPARE_WITH_TIMEOUT(server_.heldRequestBytes(), 0, 5000);
        QCOMPARE(http_->call(QStringLiteral("DepartmanlariVer")).status, 200);
    }

    void connectionsAreBounded() {
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        for (int i = 0; i < kConnections; ++i) {
            peers.push_back(std::make_unique<QTcpSocket>());
            peers.back()->connectToHost(QStringLiteral("127.0.0.1"), server_.port());
            QVERIFY(peers.back()->waitForConnected(3000));
        }
        QTcpSocket extra;
        extra.connectToHost(QStringLiteral("127.0.0.1"), server_.port());
        QVERIFY(extra.waitForConnected(3000));
        const QByteArray got = readUntilClosed(extra, 3000);
        QVERIFY2(got.startsWith("HTTP/1.1 503"), got.constData());
        peers.clear();
        QTRY_COMPARE_WITH_TIMEOUT(http_->call(QStringLiteral("DepartmanlariVer")).status, 200, 5000);
    }

    // A client that sends one byte at a time is cut off when its request time is up, and one that
    // sends nothing when the idle time is up.
    void slowAndIdleClientsAreCutOff_data() {
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("trickling request") << true << QByteArray("HTTP/1.1 408");
        QTest::newRow("idle connection") << false << QByteArray();
    }
    void slowAndIdleClientsAreCutOff() {
        QFETCH(bool, trickle);
        QFETCH(QByteArray, status);
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), server_.port());
        QVERIFY(s.waitForConnected(3000));
        const QByteArray request = "GET /ip HTTP/1.1\r\nHost: x\r\nX-Slow: " + QByteArray(200, 'a') + "\r\n\r\n";
        QElapsedTimer t;
        t.start();
        QByteArray got;
        for (int i = 0; s.state() == QAbstractSocket::ConnectedState && t.elapsed() < 4 * kRequestMs; ++i) {
            if (trickle && i < request.size()) {
                s.write(request.mid(i, 1));
                s.flush();
            }
            s.waitForReadyRead(100);
            got += s.readAll();
        }
        QCOMPARE(s.state(), QAbstractSocket::UnconnectedState);
        QVERIFY2(t.elapsed() < 3 * kRequestMs, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(got.startsWith(status), got.constData());
    }

private:
    DemoServer server_;
    std::unique_ptr<DemoTestClient> http_;
};

QTEST_MAIN(TstDemoLimits)
#include "tst_demo_limits.moc"
