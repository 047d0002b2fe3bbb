/*
 * Drives one socket through the request cycle. onReadyRead feeds bytes to the parser and charges
 * them to the shared budget; parse hands each complete request out through requestReady and moves
 * to Busy; send writes the reply and either returns to Reading or closes. Two single-shot timers
 * guard it: idle_ between requests, request_ from a request's first byte until it is handed out.
 */
#include "HttpConnection.h"
#include "HttpBudget.h"

#include <QTcpSocket>

HttpConnection::HttpConnection(QTcpSocket* socket, const HttpLimits& limits, HttpBudget* budget, QObject* parent)
    : QObject(parent), socket_(socket), limits_(limits), budget_(budget), parser_(limits) {
    // The socket is owned by this object, and a disconnect deletes the connection on the next
    // event loop turn.
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    idle_.setSingleShot(true);
    idle_.setInterval(limits_.idleTimeoutMs);
    connect(&idle_, &QTimer::timeout, this, [this] {
        if (state_ != State::Busy)
            socket_->abort(), deleteLater();
    });
    request_.setSingleShot(true);
    request_.setInterval(limits_.requestTimeoutMs);
    connect(&request_, &QTimer::timeout, this, [this] {
        // Bytes that trickle in do not keep a request alive past its time.
        if (state_ == State::Reading)
            fail(408, QStringLiteral("İstek zamanında tamamlanmadı"));
    });
    idle_.start();
    // Bytes buffered before the readyRead connection was made are read on the next turn instead of
    // waiting for more to arrive.
    if (socket_->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &HttpConnection::onReadyRead);
}

HttpConnection::~HttpConnection() {
    // Returns whatever this connection still holds to the shared total.
    if (budget_)
        budget_->change(held_, 0);
}

bool HttpConnection::isOpen() const {
    return state_ != State::Closing && socket_->state() == QAbstractSocket::ConnectedState;
}

bool HttpConnection::account() {
    const qint64 now = parser_.heldBytes();
    const qint64 before = held_;
    held_ = now;
    // Shrinking is never refused: going from 100 to 40 held bytes succeeds even while the total is
    // still over the limit.
    return !budget_ || budget_->change(before, now) || now <= before;
}

void HttpConnection::requestStarted() {
    idle_.stop();
    // Started only once, so the deadline counts from the request's first byte, not its latest.
    if (!request_.isActive())
        request_.start();
}

void HttpConnection::onReadyRead() {
    const QByteArray incoming = socket_->readAll();
    if (state_ == State::Closing)
        return;
    parser_.append(incoming);
    if (state_ == State::Reading && parser_.hasUnparsed())
        requestStarted();
    if (!account()) {
        // Clearing and charging again releases this connection's share; a Busy connection already
        // owes a reply, so it is cut off instead of sent an error.
        parser_.clear();
        account();
        if (state_ == State::Busy) {
            state_ = State::Closing;
            socket_->abort();
        } else {
            fail(503, QStringLiteral("Sunucu meşgul, daha sonra deneyin"));
        }
        return;
    }
    if (state_ == State::Busy) {
        // A pipelining peer may queue the next request, but not without bound.
        if (parser_.unparsedBytes() > limits_.maxBodyBytes + limits_.maxHeaderBytes) {
            state_ = State::Closing;
            socket_->abort();
        }
        return;
    }
    parse();
}

void HttpConnection::parse() {
    const HttpRequestParser::Step step = parser_.next();
    if (parser_.takeContinue())
        socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
    if (step == HttpRequestParser::Step::Error) {
        fail(parser_.errorStatus(), parser_.errorMessage());
        return;
    }
    if (step == HttpRequestParser::Step::NeedMore) {
        account();
        return;
    }
    // take() moves the body out of the parser, so the account() below releases those bytes from
    // the budget.
    current_ = parser_.take();
    current_.peer = socket_->peerAddress();
    account();
    state_ = State::Busy;
    idle_.stop();
    request_.stop();
    emit requestReady(this, current_);
}

bool HttpConnection::wantsKeepAlive() const {
    const QByteArray c = current_.header("connection").toLower();
    // HTTP/1.0 stays open only when asked to; HTTP/1.1 stays open unless told to close.
    if (current_.minorVersion == 0)
        return c.contains("keep-alive");
    return !c.contains("close");
}

void HttpConnection::send(const HttpResponse& response) {
    if (state_ != State::Busy)
        return;
    // Without a Content-Length, or with a cut body, the peer can find the end of the reply only by
    // the close.
    const bool keepAlive =
        wantsKeepAlive() && !response.closeConnection && !response.dropMidBody && !response.noContentLength;
    write(response, keepAlive);
    current_.body.clear();
    if (!keepAlive) {
        state_ = State::Closing;
        parser_.clear();
        account();
        request_.stop();
        // A peer that never reads the reply must not keep the socket either.
        idle_.start();
        socket_->disconnectFromHost();
        return;
    }
    state_ = State::Reading;
    if (!parser_.hasUnparsed()) {
        idle_.start();
    } else {
        requestStarted();
        // Pipelined bytes are parsed on the next turn, and only if no failure or close has changed
        // the state meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (state_ == State::Reading)
                parse();
        });
    }
}

void HttpConnection::write(const HttpResponse& response, bool keepAlive) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + HttpResponse::reasonPhrase(response.status) + "\r\n";
    head += "Server: Telmira-Demo\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.noContentLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& h : response.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket_->write(head);
    // HEAD replies keep the Content-Length of the full body but send none of it; a dropped body of
    // 1001 bytes sends 500.
    if (current_.method == "HEAD")
        return;
    if (response.dropMidBody)
        socket_->write(response.body.left(response.body.size() / 2));
    else
        socket_->write(response.body);
}

void HttpConnection::fail(int status, const QString& message) {
    // The request is unusable: answer once and close, discarding whatever else arrives.
    current_ = HttpRequest{};
    // A blank GET makes write send the error body, and Busy makes send accept it.
    current_.method = "GET";
    state_ = State::Busy;
    HttpResponse r = HttpResponse::error(status, message);
    r.closeConnection = true;
    send(r);
}
