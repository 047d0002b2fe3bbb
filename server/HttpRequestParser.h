#pragma once
#include "HttpLimits.h"
#include "HttpRequest.h"

#include <QByteArray>
#include <QString>

// Parses HTTP/1.x requests from bytes as they arrive, one request at a time: the request line and
// header fields (CRLF or bare LF line ends), then a Content-Length or chunked body, within the
// limits. No socket: HttpConnection feeds it, and the fuzz target too. Never throws.
class HttpRequestParser {
public:
    enum class Step { NeedMore, Request, Error };

    explicit HttpRequestParser(const HttpLimits& limits) : limits_(limits) {}

    void append(const QByteArray& bytes) { buffer_.append(bytes); }
    // Parses as far as the bytes go. Request: take() it. Error: the request is unusable; the
    // status and message say why, and nothing more should be fed.
    Step next();
    // The parsed request; parsing starts again with the bytes that follow it.
    HttpRequest take();

    // The head asked for "100 Continue" before its body (answered once).
    bool takeContinue() { return std::exchange(continue_, false); }
    int errorStatus() const { return errorStatus_; }
    QString errorMessage() const { return errorMessage_; }
    // Bytes held: what has not been parsed yet and the body read so far.
    qint64 heldBytes() const { return buffer_.size() + current_.body.size(); }
    bool hasUnparsed() const { return !buffer_.isEmpty(); }
    qsizetype unparsedBytes() const { return buffer_.size(); }
    void clear();

private:
    enum class State { Headers, Body, ChunkSize, ChunkData, ChunkDataEnd, ChunkTrailer, Ready, Failed };

    bool parseHeaders(); // false: need more data or failed
    Step fail(int status, const QString& message);

    HttpLimits limits_;
    QByteArray buffer_;
    HttpRequest current_;
    qint64 remaining_ = 0;
    State state_ = State::Headers;
    bool continue_ = false;
    int errorStatus_ = 0;
    QString errorMessage_;
};
