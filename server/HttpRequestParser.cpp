/*
 * Turns a byte stream into HttpRequest values with a state machine over buffer_. Headers parses
 * the head and picks Body for a Content-Length, or ChunkSize, ChunkData, ChunkDataEnd and
 * ChunkTrailer for a chunked body, ending in Ready. next() loops through the states until the
 * bytes run out or a request is complete; take() hands it over and leaves any following bytes for
 * the next request. A failure sets Failed, which next() keeps reporting until clear().
 */
#include "HttpRequestParser.h"

#include <cctype>
#include <utility>

namespace {
// A line of a chunked body: the chunk size with its extensions, or a trailer field.
constexpr qsizetype kMaxChunkLine = 1024;

// The first line end ("\r\n" or a bare "\n"): the index of its '\n', and the length of the line
// before it without its '\r'.
qsizetype lineEnd(const QByteArray& b, qsizetype& length) {
    // For "5\r\nabc" the '\n' is at 2 and the length is 1; length is left unset when no '\n' is
    // found.
    const qsizetype lf = b.indexOf('\n');
    if (lf >= 0)
        length = (lf > 0 && b.at(lf - 1) == '\r') ? lf - 1 : lf;
    return lf;
}
} // namespace

HttpRequest HttpRequestParser::take() {
    // buffer_ is kept, so pipelined bytes after this request start the next one.
    HttpRequest r = std::move(current_);
    current_ = HttpRequest{};
    remaining_ = 0;
    state_ = State::Headers;
    return r;
}

void HttpRequestParser::clear() {
    buffer_.clear();
    current_ = HttpRequest{};
    remaining_ = 0;
    state_ = State::Headers;
    continue_ = false;
}

HttpRequestParser::Step HttpRequestParser::fail(int status, const QString& message) {
    state_ = State::Failed;
    errorStatus_ = status;
    errorMessage_ = message;
    return Step::Error;
}

HttpRequestParser::Step HttpRequestParser::next() {
    for (;;) {
        switch (state_) {
        case State::Headers:
            if (!parseHeaders())
                return state_ == State::Failed ? Step::Error : Step::NeedMore;
            break;
        case State::Body: {
            // A Content-Length of 0 falls straight through to Request; otherwise only the bytes
            // still owed are taken, leaving later bytes for the next request.
            const qint64 take = std::min<qint64>(remaining_, buffer_.size());
            current_.body.append(buffer_.constData(), take);
            buffer_.remove(0, take);
            remaining_ -= take;
            if (remaining_ > 0)
                return Step::NeedMore;
            state_ = State::Ready;
            return Step::Request;
        }
        case State::ChunkSize: {
            qsizetype length = 0;
            const qsizetype eol = lineEnd(buffer_, length);
            // The limit applies whether or not the line has ended, so a size line cannot grow
            // without end.
            if (eol < 0 ? buffer_.size() > kMaxChunkLine : length > kMaxChunkLine) {
                return fail(400, QStringLiteral("Hatalı parça uzunluğu"));
            }
            if (eol < 0)
                return Step::NeedMore;
            QByteArray line = buffer_.left(length);
            buffer_.remove(0, eol + 1);
            // Extensions after ';' are dropped before the size is read as hexadecimal: "1a;x=y"
            // gives 26.
            const qsizetype semi = line.indexOf(';');
            if (semi >= 0)
                line.truncate(semi);
            bool ok = false;
            const qint64 size = line.trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0 || line.trimmed().isEmpty()) {
                return fail(400, QStringLiteral("Hatalı parça uzunluğu"));
            }
            // Compared without adding: a size near the top of the range must not wrap around.
            if (size > limits_.maxBodyBytes - current_.body.size()) {
                return fail(413, QStringLiteral("İstek gövdesi çok büyük"));
            }
            remaining_ = size;
            // A zero-size chunk ends the data; only trailer lines and a blank line follow.
            state_ = size == 0 ? State::ChunkTrailer : State::ChunkData;
            break;
        }
        case State::ChunkData: {
            const qint64 take = std::min<qint64>(remaining_, buffer_.size());
            current_.body.append(buffer_.constData(), take);
            buffer_.remove(0, take);
            remaining_ -= take;
            if (remaining_ > 0)
                return Step::NeedMore;
            state_ = State::ChunkDataEnd;
            break;
        }
        case State::ChunkDataEnd:
            if (buffer_.startsWith("\n")) {
                buffer_.remove(0, 1);
            } else if (buffer_.startsWith("\r\n")) {
                buffer_.remove(0, 2);
            } else {
                if (buffer_.size() >= 2 || (buffer_.size() == 1 && buffer_.at(0) != '\r'))
                    return fail(400, QStringLiteral("Hatalı parça sonu"));
            }
            state_ = State::ChunkSize;
            break;
        case State::ChunkTrailer: {
            // Trailer fields are ignored; an empty line ends the body.
            qsizetype length = 0;
            const qsizetype eol = lineEnd(buffer_, length);
            if (eol < 0) {
                // An unfinished trailer line is bounded by the header limit, like the head itself.
                if (buffer_.size() > limits_.maxHeaderBytes)
                    return fail(431, QStringLiteral("Başlıklar çok büyük"));
                return Step::NeedMore;
            }
            buffer_.remove(0, eol + 1);
            if (length == 0) {
                state_ = State::Ready;
                return Step::Request;
            }
            break;
        }
        // Both states persist: Ready until take(), Failed until clear().
        case State::Ready: return Step::Request;
        case State::Failed: return Step::Error;
        }
    }
}

bool HttpRequestParser::parseHeaders() {
    // Empty lines before a request are skipped; a blank line, with or without its CR, ends the head.
    qsizetype skip = 0;
    while (skip < buffer_.size() && (buffer_.at(skip) == '\n' || buffer_.at(skip) == '\r'))
        ++skip;
    buffer_.remove(0, skip);
    qsizetype end = -1;
    qsizetype after = 0;
    // Looks for a line end followed directly by LF or CRLF: end is the '\n' of the last header
    // line, and after points past the blank line. Scanning stops past the header limit, so a large
    // buffer is not searched to its end.
    for (qsizetype lf = buffer_.indexOf('\n'); lf >= 0; lf = buffer_.indexOf('\n', lf + 1)) {
        if (lf + 1 < buffer_.size() && buffer_.at(lf + 1) == '\n') {
            end = lf, after = lf + 2;
            break;
        }
        if (lf + 2 < buffer_.size() && buffer_.at(lf + 1) == '\r' && buffer_.at(lf + 2) == '\n') {
            end = lf, after = lf + 3;
            break;
        }
        if (lf > limits_.maxHeaderBytes)
            break;
    }
    if (end < 0) {
        if (buffer_.size() > limits_.maxHeaderBytes)
            fail(431, QStringLiteral("Başlıklar çok büyük"));
        return false;
    }
    // A blank line found beyond the limit still fails, so the outcome does not depend on how the
    // bytes were split across reads.
    if (end > limits_.maxHeaderBytes) {
        fail(431, QStringLiteral("Başlıklar çok büyük"));
        return false;
    }
    // Lines are split on LF only; the trimmed() calls below remove the CR of CRLF ends.
    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    buffer_.remove(0, after);

    current_ = HttpRequest{};
    QList<QByteArray> parts = lines.first().trimmed().split(' ');
    if (parts.size() > 3 && parts.last().startsWith("HTTP/")) {
        // Browsers encode blanks in an address, a hand-made one may not (the registration
        // address carries "kullanici= "): the target is all between the method and the version.
        const QByteArray target = parts.mid(1, parts.size() - 2).join("%20");
        parts = {parts.first(), target, parts.last()};
    }
    // The version must be "HTTP/1." and one digit: "HTTP/2.0" or "HTTP/1.10" get 505, anything
    // else malformed gets 400.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/1.") ||
        parts[2].size() != 8 || !std::isdigit(static_cast<unsigned char>(parts[2][7]))) {
        if (parts.size() == 3 && parts[2].startsWith("HTTP/"))
            fail(505, QStringLiteral("Desteklenmeyen HTTP sürümü"));
        else
            fail(400, QStringLiteral("Hatalı istek satırı"));
        return false;
    }
    current_.method = parts[0];
    current_.target = parts[1];
    current_.minorVersion = parts[2][7] - '0';
    const qsizetype q = current_.target.indexOf('?');
    current_.rawPath = q < 0 ? current_.target : current_.target.left(q);
    if (q >= 0)
        current_.query = QUrlQuery(QString::fromUtf8(current_.target.mid(q + 1)));

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // A line with no colon or an empty name is rejected; names are lower-cased, and header()
        // returns the first of duplicated fields.
        if (colon <= 0) {
            fail(400, QStringLiteral("Hatalı başlık satırı"));
            return false;
        }
        current_.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }

    const QByteArray te = current_.header("transfer-encoding").toLower();
    // Chunked takes precedence and Content-Length is then ignored; any other transfer coding gets
    // 501.
    const bool chunked = te.contains("chunked");
    qint64 length = 0;
    if (!chunked && current_.hasHeader("content-length")) {
        bool ok = false;
        const QByteArray cl = current_.header("content-length");
        length = cl.toLongLong(&ok);
        // Values such as "-5" or "+5" are refused; with neither header the body length is 0.
        if (!ok || length < 0 || cl.startsWith('+')) {
            fail(400, QStringLiteral("Hatalı Content-Length"));
            return false;
        }
    } else if (!te.isEmpty() && !chunked) {
        fail(501, QStringLiteral("Desteklenmeyen aktarım kodlaması"));
        return false;
    }
    if (length > limits_.maxBodyBytes) {
        fail(413, QStringLiteral("İstek gövdesi çok büyük"));
        return false;
    }
    // Only an exact "100-continue" on HTTP/1.1 or later asks for the interim reply.
    continue_ = current_.header("expect").toLower() == "100-continue" && current_.minorVersion >= 1;
    if (chunked) {
        state_ = State::ChunkSize;
    } else {
        remaining_ = length;
        state_ = State::Body;
    }
    return true;
}
