#pragma once
#include "HttpLimits.h"
#include "HttpRequest.h"
#include "HttpRequestParser.h"
#include "HttpResponse.h"

#include <QObject>
#include <QTimer>

class HttpBudget;
class QTcpSocket;

// One client connection speaking HTTP/1.1 with keep-alive: HttpRequestParser reads requests one
// at a time, each is handed to requestReady, and the next is read after its send(). Malformed or
// oversized requests get an error reply and the connection is closed; nothing a peer sends can
// make it throw. A request must arrive whole within the request timeout however slowly its bytes
// come; a kept-alive connection waiting for its next request is closed after the idle timeout.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, const HttpLimits& limits, HttpBudget* budget, QObject* parent = nullptr);
    ~HttpConnection() override;

    // Answers the request last handed out by requestReady.
    void send(const HttpResponse& response);
    bool isOpen() const;

signals:
    void requestReady(HttpConnection* connection, const HttpRequest& request);

private:
    enum class State { Reading, Busy, Closing };

    void onReadyRead();
    void parse();
    void fail(int status, const QString& message);
    void write(const HttpResponse& response, bool keepAlive);
    bool wantsKeepAlive() const;
    bool account(); // false: over the shared budget, refused
    void requestStarted();

    QTcpSocket* socket_;
    HttpLimits limits_;
    HttpBudget* budget_;
    qint64 held_ = 0;
    HttpRequestParser parser_;
    HttpRequest current_;
    State state_ = State::Reading;
    QTimer idle_;
    QTimer request_;
};
