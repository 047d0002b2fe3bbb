/*
 * Lives on the server thread and turns the requests that HttpConnection parses into replies. open
 * makes the SQLite data ready, fills the context that every method family is built from, registers
 * the families and starts listening; close undoes this in reverse. Each accepted socket becomes an
 * HttpConnection child whose requestReady reaches onRequest, which looks up an injected fault and
 * builds the reply at once or after the fault's delay. build lets a fault's error or canned reply
 * win, sends web routes to WebEndpoints and the rest to dataSnap, which handles sessions and
 * passes remote calls through acceptCall and the registry.
 */
#include "DemoServerCore.h"
#include "AccountMethods.h"
#include "BasketMethods.h"
#include "ContentMethods.h"
#include "CustomerListMethods.h"
#include "DemoDatabase.h"
#include "DemoError.h"
#include "DemoFaultTable.h"
#include "DemoSchema.h"
#include "DemoSeeder.h"
#include "HttpConnection.h"
#include "JsonText.h"
#include "MediaStore.h"
#include "OrderMethods.h"
#include "ParameterLog.h"
#include "ReportMethods.h"
#include "RequestMethods.h"
#include "RequestRoute.h"
#include "SignInMethods.h"
#include "StockMethods.h"
#include "WebEndpoints.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>

namespace {

// Gives every database opened in the process a distinct name suffix, 1 for the first and 2 for the
// next; it is atomic because cores may open on different threads.
std::atomic<int> gConnectionCounter{0};
const QString kDbFile = QStringLiteral("telmira-demo.sqlite");

// Missing files are passed over; the -wal and -shm files belong to the same SQLite database, and
// the resim and belge folders are removed with them.
void removeDataFiles(const QString& dir) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(dir + u'/' + kDbFile + suffix);
    QDir(dir + QStringLiteral("/resim")).removeRecursively();
    QDir(dir + QStringLiteral("/belge")).removeRecursively();
}

} // namespace

DemoServerCore::DemoServerCore(DemoFaultTable* faults, ParameterLog* log) : faults_(faults), log_(log) {}

DemoServerCore::~DemoServerCore() { close(); }

// The family is kept alive in families_, type-erased, for as long as the handlers it registered
// may be called; close drops them all.
template <typename Family> void DemoServerCore::addFamily() {
    auto family = std::make_shared<Family>(ctx_);
    family->registerMethods(registry_);
    families_.push_back(family);
}

bool DemoServerCore::prepareData(const DemoServerOptions& options, const QString& dir, QString* error) {
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("Veri klasörü oluşturulamadı: %1").arg(dir);
        return false;
    }
    if (options.reset)
        removeDataFiles(dir);
    const QString file = dir + u'/' + kDbFile;
    db_ = std::make_unique<DemoDatabase>(QStringLiteral("telmira-demo-%1").arg(++gConnectionCounter));
    if (!db_->open(file, error))
        return false;
    try {
        // A matching schema version keeps the stored data as it is, so the seed and catalogue
        // options are then ignored.
        const QString version = db_->meta(QStringLiteral("schema"));
        if (version == QString::number(DemoSchema::kVersion))
            return true;
        // Tables without a version mark, or a different mark such as 4 against kVersion 5, mean
        // the file is foreign or was left by an interrupted seeding.
        if (!version.isEmpty() || db_->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).toInt() > 0) {
            // Made by another version of this server: start again.
            db_->close();
            removeDataFiles(dir);
            if (!db_->open(file, error))
                return false;
        }
        DemoSchema::create(*db_);
        DemoSeeder::seed(*db_, options);
        db_->setMeta(QStringLiteral("seed"), QString::number(options.seed));
        db_->setMeta(QStringLiteral("catalogue"), QString::number(options.catalogue));
        // The version is written last, so if seeding throws the file has no mark and the next open
        // wipes it and starts again.
        db_->setMeta(QStringLiteral("schema"), QString::number(DemoSchema::kVersion));
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool DemoServerCore::open(const DemoServerOptions& options, const QString& dataDir, QString* error) {
    if (!prepareData(options, dataDir, error))
        return false;
    media_ = std::make_unique<MediaStore>(*db_, dataDir);
    // ctx_ must be complete before any family is built, since each one is constructed from it.
    ctx_.db = db_.get();
    ctx_.media = media_.get();
    ctx_.options = options;
    ctx_.dataDir = dataDir;
    addFamily<SignInMethods>();
    addFamily<StockMethods>();
    addFamily<BasketMethods>();
    addFamily<OrderMethods>();
    addFamily<ContentMethods>();
    addFamily<AccountMethods>();
    addFamily<CustomerListMethods>();
    addFamily<ReportMethods>();
    addFamily<RequestMethods>();
    web_ = std::make_unique<WebEndpoints>(ctx_);

    limits_ = options.http;
    budget_ = std::make_unique<HttpBudget>(limits_.maxHeldBytes);
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, &DemoServerCore::onNewConnection);
    const QHostAddress address(options.listenAddress.isEmpty() ? QStringLiteral("127.0.0.1") : options.listenAddress);
    if (!server_->listen(address, options.port)) {
        *error = QStringLiteral("Port dinlenemiyor (%1:%2): %3")
                     .arg(address.toString())
                     .arg(options.port)
                     .arg(server_->errorString());
        // On failure the caller deletes this core, and close in the destructor releases whatever
        // was made so far.
        return false;
    }
    return true;
}

void DemoServerCore::close() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    // Open connections are children of this object and go with it; their sockets close.
    const auto connections = findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly);
    // Each deletion emits destroyed and lowers connections_, so the reset below only restates
    // zero.
    for (HttpConnection* c : connections)
        delete c;
    connections_ = 0;
    // Families and web endpoints are dropped before the database they use is closed.
    families_.clear();
    web_.reset();
    media_.reset();
    if (db_)
        db_->close();
    db_.reset();
}

quint16 DemoServerCore::port() const { return server_ ? server_->serverPort() : 0; }

QList<QVariantMap> DemoServerCore::query(const QString& sql, const QVariantList& binds, QString* error) {
    try {
        // Only DemoError is caught: a missing database or a failing statement gives an empty list
        // and, when error is given, its message.
        if (!db_)
            throw DemoError(QStringLiteral("Sunucu çalışmıyor"));
        return db_->rows(sql, binds);
    } catch (const DemoError& e) {
        if (error)
            *error = e.message();
        return {};
    }
}

void DemoServerCore::onNewConnection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        if (connections_ >= limits_.maxConnections) {
            // Refused at once, without reading: the count of open connections is bounded.
            socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // A peer that never closes is aborted after one second; with the socket as context,
            // the timer goes away with the socket if the socket goes first.
            QTimer::singleShot(1000, socket, [socket] { socket->abort(), socket->deleteLater(); });
            continue;
        }
        auto* connection = new HttpConnection(socket, limits_, budget_.get(), this);
        ++connections_;
        connect(connection, &QObject::destroyed, this, [this] { --connections_; });
        connect(connection, &HttpConnection::requestReady, this, &DemoServerCore::onRequest);
    }
}

void DemoServerCore::onRequest(HttpConnection* connection, const HttpRequest& request) {
    const RequestRoute route = RequestRoute::of(request);
    const DemoFault fault = faults_->take(route.faultKey(), route.isRemote()).value_or(DemoFault{});
    if (fault.delayMs <= 0) {
        connection->send(build(request, route, fault));
        return;
    }
    // The connection may close during the delay, and the QPointer turns null when it is destroyed;
    // request, route and fault are captured by value.
    QPointer<HttpConnection> guard(connection);
    QTimer::singleShot(fault.delayMs, this, [this, guard, request, route, fault] {
        if (guard && guard->isOpen())
            guard->send(build(request, route, fault));
    });
}

HttpResponse DemoServerCore::build(const HttpRequest& request, const RequestRoute& route, const DemoFault& fault) {
    HttpResponse r;
    // Precedence runs from an error message, to a canned reply for remote methods, to the web
    // endpoints, to dataSnap; the body faults below apply on top of any of them.
    if (!fault.errorMessage.isEmpty()) {
        if (route.type == RequestRoute::Type::Method) {
            // A call the server would have accepted still counts as received, with what it carried.
            QJsonArray parameters;
            const MethodRegistry::Entry* entry = nullptr;
            // acceptCall returns no reply when the call passes, so the empty optional is the case
            // that gets logged.
            if (!acceptCall(route.name, request.body, parameters, entry))
                log_->add(route.name, parameters, request.body.size());
        }
        r = HttpResponse::error(500, fault.errorMessage);
    } else if (!fault.replyBody.isEmpty() && route.type == RequestRoute::Type::Method) {
        // Whatever reply a test wants the client to meet, in place of the method's own.
        r = HttpResponse::json(200, fault.replyBody);
    } else if (route.type == RequestRoute::Type::Web) {
        r = web_->handle(route.name, request);
    } else {
        r = dataSnap(request, route, fault.streamSizeDelta);
    }
    if (fault.malformedJson) {
        // Cut the reply short and add something no JSON reader accepts.
        r.body = r.body.left(std::max<qsizetype>(1, r.body.size() / 2)) + "\x01<<nicht json";
    }
    if (fault.dropConnection)
        r.dropMidBody = true;
    if (fault.noLength)
        r.noContentLength = true;
    return r;
}

HttpResponse DemoServerCore::dataSnap(const HttpRequest& request, const RequestRoute& route, int streamSizeDelta) {
    const QString sent = SessionStore::idFromPragma(request.header("pragma"));
    QString session = sent;
    if (route.type == RequestRoute::Type::Platform) {
        // The platform call never gets 403: a missing id, or one that touch rejects, is replaced
        // with a new session.
        if (session.isEmpty() || !sessions_.touch(session))
            session = sessions_.create();
        HttpResponse r = HttpResponse::json(200, "{\"result\":[\"Telmira Demo Server\"]}");
        r.headers.append({"Pragma", SessionStore::pragmaFor(session)});
        return r;
    }
    if (!session.isEmpty() && !sessions_.touch(session)) {
        HttpResponse r = HttpResponse::json(
            403,
            "{\"SessionExpired\":" + JsonText::string(QStringLiteral("Session %1 is not valid").arg(session)) + '}');
        return r;
    }
    if (route.type == RequestRoute::Type::CloseSession) {
        if (session.isEmpty())
            return HttpResponse::error(400, QStringLiteral("No session"));
        sessions_.close(session);
        return HttpResponse::json(200, "{\"result\":[true]}");
    }
    if (session.isEmpty())
        session = sessions_.create();
    HttpResponse r = route.type == RequestRoute::Type::Method
                         ? callMethod(route.name, request, streamSizeDelta)
                         : HttpResponse::error(404, QStringLiteral("Unknown path"));
    r.headers.append({"Pragma", SessionStore::pragmaFor(session)});
    return r;
}

std::optional<HttpResponse> DemoServerCore::acceptCall(const QString& method, const QByteArray& body,
                                                       QJsonArray& parameters,
                                                       const MethodRegistry::Entry*& entry) const {
    // entry is set before any check, so the caller sees it even when the body is refused.
    entry = registry_.find(method);
    if (!entry)
        return HttpResponse::error(
            404, QStringLiteral("TServerMethods1.%1 method not found in the server method list").arg(method));
    // An empty or whitespace body means no parameters, which the signature check still judges.
    if (!body.trimmed().isEmpty()) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
        if (err.error != QJsonParseError::NoError)
            return HttpResponse::error(500, QStringLiteral("Geçersiz JSON: %1").arg(err.errorString()));
        if (!doc.isObject() || !doc.object().value(QLatin1String("_parameters")).isArray())
            return HttpResponse::error(500, QStringLiteral("İstek gövdesinde _parameters dizisi yok"));
        parameters = doc.object().value(QLatin1String("_parameters")).toArray();
    }
    const QString wrong = MethodCall::check(entry->signature, parameters);
    if (!wrong.isEmpty())
        return HttpResponse::error(500, wrong);
    return std::nullopt;
}

HttpResponse DemoServerCore::callMethod(const QString& method, const HttpRequest& request, int streamSizeDelta) {
    QJsonArray parameters;
    const MethodRegistry::Entry* entry = nullptr;
    if (std::optional<HttpResponse> refused = acceptCall(method, request.body, parameters, entry))
        return *refused;
    // Only accepted calls are kept: a refused one may be anything a peer sends.
    log_->add(method, parameters, request.body.size());
    // The call is logged before the handler runs, so one that throws is still counted; every
    // exception becomes a 500 reply carrying its message.
    try {
        const MethodResult result = entry->handler(MethodCall(method, parameters, request.peer));
        return HttpResponse::json(200, result.body(streamSizeDelta));
    } catch (const DemoError& e) {
        return HttpResponse::error(500, e.message());
    } catch (const std::exception& e) {
        return HttpResponse::error(500, QString::fromUtf8(e.what()));
    } catch (...) {
        return HttpResponse::error(500, QStringLiteral("Sunucu hatası"));
    }
}
