#include "DemoTestClient.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

// The lookup ignores case, as HTTP header names do, and returns the first match. An absent header
// yields an empty array, which cannot be told apart from a header sent with an empty value.
QByteArray DemoTestClient::Reply::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// A body that is empty, malformed or a JSON array gives an empty object, so result() and error()
// then return empty values instead of failing.
QJsonObject DemoTestClient::Reply::json() const { return QJsonDocument::fromJson(body).object(); }

QString DemoTestClient::methodPath(const QString& method) {
    // The method name sits between %22 pairs, the percent-encoding of a double quote. The name
    // itself is appended unencoded, so "CariEkstreVer" gives
    // /datasnap/rest/TServerMethods1/%22CariEkstreVer%22/.
    return QStringLiteral("/datasnap/rest/TServerMethods1/%22") + method + QStringLiteral("%22/");
}

// Only carino, musteriTipi, sirano and adi vary; every other field is fixed, so two records built
// with the same arguments are equal.
QJsonObject DemoTestClient::record(int carino, int musteriTipi, int sirano, const QString& adi) {
    QJsonObject fields{{"FBILGISAYARID", "TEST-WS"},
                       {"FSaticiMail", ""},
                       {"FSirano", sirano},
                       {"FCariAdi", ""},
                       {"FSIFRE", ""},
                       {"FSaticiNo", 0},
                       {"FCARINO", carino},
                       {"FAKTIF", 1},
                       {"FKullanicimail", ""},
                       {"FADI", adi},
                       {"FSaticiTelefon", ""},
                       {"Fcarikod", ""},
                       {"FVarmi", true},
                       {"FSaticiAdi", ""},
                       {"FBilgiSayarAdi", "PC"},
                       {"FDisip", "127.0.0.1"},
                       {"FIcip", "127.0.0.1"},
                       {"FBilgisayarKullanici", "user"},
                       {"FMusteriTipi", musteriTipi},
                       {"FVersion", 5}};
    // The fields are wrapped in a type/id/fields object, and id is always 1.
    return QJsonObject{{"type", "baglantiu.TSonucBilgisi"}, {"id", 1}, {"fields", fields}};
}

DemoTestClient::Reply DemoTestClient::get(const QString& path, const QByteArray& pragma) {
    return run("GET", path, {}, pragma);
}

DemoTestClient::Reply DemoTestClient::post(const QString& path, const QByteArray& body, const QByteArray& pragma) {
    return run("POST", path, body, pragma);
}

DemoTestClient::Reply DemoTestClient::call(const QString& method, const QJsonArray& parameters,
                                           const QByteArray& pragma) {
    // Compact output keeps the body on one line, e.g. parameters [1003] become
    // {"_parameters":[1003]}.
    const QByteArray body = QJsonDocument(QJsonObject{{"_parameters", parameters}}).toJson(QJsonDocument::Compact);
    return run("POST", methodPath(method), body, pragma);
}

DemoTestClient::Reply DemoTestClient::run(const QByteArray& verb, const QString& path, const QByteArray& body,
                                          const QByteArray& pragma) {
    // path is appended directly after the port, so it must begin with "/".
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)));
    request.setRawHeader("Accept", "application/json");
    // Every request, including GET, carries the same Accept and Content-Type headers.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain;charset=UTF-8");
    if (!pragma.isEmpty())
        request.setRawHeader("Pragma", pragma);
    // The 30-second transfer timeout bounds the wait: a stalled server makes the reply finish with
    // an error, so the event loop below still exits.
    request.setTransferTimeout(30000);
    // Any verb other than GET goes through sendCustomRequest, which is the only path that sends
    // body.
    QNetworkReply* reply = verb == "GET" ? nam_.get(request) : nam_.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    // The connection is made before exec(), so the finished signal, which is delivered while the
    // loop runs, stops it.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply r;
    // The status is 0 when no HTTP response arrived at all.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    // This flag is set only when Qt reports an error and no status came back. A 500 reply makes
    // error() non-zero but leaves networkError false, so tests can still check r.status.
    r.networkError = reply->error() != QNetworkReply::NoError && r.status == 0;
    for (const auto& h : reply->rawHeaderPairs())
        r.headers.append(h);
    // deleteLater frees the reply on a later event-loop pass, after its data has already been
    // copied into r.
    reply->deleteLater();
    return r;
}

QByteArray DemoTestClient::raw(const QByteArray& bytes, int waitMs) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
    // A server that does not accept within 3 s yields an empty result, the same as a connection
    // that answered nothing.
    if (!socket.waitForConnected(3000))
        return {};
    socket.write(bytes);
    socket.waitForBytesWritten(3000);
    QByteArray out;
    // waitForReadyRead returns false on a timeout or a disconnect, so reading stops either when
    // the peer closes or after waitMs without new bytes.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(waitMs))
        out += socket.readAll();
    // This final read collects bytes still buffered when the loop ended because the peer closed.
    out += socket.readAll();
    return out;
}

DsTable DemoTestClient::table(const QString& method, const QJsonArray& parameters) {
    const Reply r = call(method, parameters);
    // QCOMPARE and QVERIFY return from the function they sit in, which cannot compile in a
    // function returning a value. Each lambda absorbs that return, so a failure is recorded and
    // execution continues to the next check.
    [&] { QCOMPARE(r.status, 200); }();
    [&] { QCOMPARE(r.result().size(), 1); }();
    DsTable t(r.result().at(0));
    // The failure message is the method name followed by DsTable's problem text, so the failing
    // call can be identified.
    [&] { QVERIFY2(t.problem().isEmpty(), qPrintable(method + u' ' + t.problem())); }();
    return t;
}
