/*
 * Runs a DemoServerCore on a QThread of its own and gives other threads a blocking interface to
 * it. start prepares the options, moves a new core to that thread and waits there for open and for
 * the bound port. stop deletes the core on that thread before joining it. The fault table and the
 * parameter log are owned here, outlive each start and stop, and reach the core as plain pointers.
 * State reads run on the server thread, or directly when the caller is already on it.
 */
#include "DemoServer.h"
#include "DemoFaultTable.h"
#include "DemoServerCore.h"
#include "ParameterLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

DemoServer::DemoServer() : faults_(std::make_unique<DemoFaultTable>()), log_(std::make_unique<ParameterLog>()) {}

DemoServer::~DemoServer() { stop(); }

bool DemoServer::start(const DemoServerOptions& options) {
    // Restarting first releases the previous thread, core and temporary directory.
    stop();
    error_.clear();
    // A copy, because the data directory and the catalogue size are rewritten before the core sees
    // them.
    DemoServerOptions opts = options;
    if (opts.dataDir.isEmpty()) {
        tempDir_ = std::make_unique<QTemporaryDir>();
        if (!tempDir_->isValid()) {
            error_ = QStringLiteral("Geçici klasör oluşturulamadı");
            tempDir_.reset();
            return false;
        }
        opts.dataDir = tempDir_->path();
    }
    dataDir_ = opts.dataDir;
    // For example 0 becomes 1 and 5000000 becomes 1000000.
    opts.catalogue = std::clamp(opts.catalogue, 1, 1000000);

    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("telmira-demo-server"));
    core_ = new DemoServerCore(faults_.get(), log_.get());
    core_->moveToThread(thread_);
    thread_->start();
    bool ok = false;
    QString error;
    // The lambda runs on the server thread while this thread waits, so capturing locals by
    // reference holds.
    QMetaObject::invokeMethod(
        core_, [&] { ok = core_->open(opts, opts.dataDir, &error); }, Qt::BlockingQueuedConnection);
    if (!ok) {
        error_ = error;
        stop();
        return false;
    }
    // With port 0 in the options, this reads the ephemeral port the listener actually got.
    QMetaObject::invokeMethod(
        core_, [&] { port_ = core_->port(); }, Qt::BlockingQueuedConnection);
    return true;
}

void DemoServer::stop() {
    if (thread_) {
        if (core_) {
            DemoServerCore* core = core_;
            // Deleted on its own thread, where its sockets and timers live; the local copy keeps
            // this out of the lambda.
            QMetaObject::invokeMethod(
                core, [core] { delete core; }, Qt::BlockingQueuedConnection);
            core_ = nullptr;
        }
        thread_->quit();
        thread_->wait();
        delete thread_;
        thread_ = nullptr;
    }
    port_ = 0;
    // Comes after the core is gone, and the core's destructor closes the database, so the
    // temporary directory and its files are removed last.
    tempDir_.reset();
}

bool DemoServer::isRunning() const { return core_ != nullptr; }

quint16 DemoServer::port() const { return port_; }

QString DemoServer::errorString() const { return error_; }

QString DemoServer::dataDir() const { return dataDir_; }

// Always the loopback address, whatever listenAddress was; the port is 0 when not running.
QString DemoServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

void DemoServer::setFault(const QString& method, const DemoFault& fault) { faults_->set(method, fault); }

void DemoServer::clearFault(const QString& method) { faults_->clear(method); }

void DemoServer::clearFaults() { faults_->clearAll(); }

QList<QJsonArray> DemoServer::receivedParameters(const QString& method) const { return log_->received(method); }

QJsonArray DemoServer::lastParameters(const QString& method) const {
    const QList<QJsonArray> all = log_->received(method);
    return all.isEmpty() ? QJsonArray() : all.last();
}

int DemoServer::callCount(const QString& method) const { return log_->count(method); }

void DemoServer::clearReceived() { log_->clear(); }

qint64 DemoServer::keptParameterBytes() const { return log_->keptBytes(); }

qint64 DemoServer::heldRequestBytes() const {
    qint64 held = 0;
    if (core_)
        QMetaObject::invokeMethod(
            core_, [&] { held = core_->heldRequestBytes(); }, Qt::BlockingQueuedConnection);
    return held;
}

void DemoServer::expireSessions() {
    if (!core_)
        return;
    DemoServerCore* core = core_;
    // Called on the server thread itself, from a handler say, a blocking queued call would wait on
    // itself, so it runs directly.
    if (QThread::currentThread() == thread_)
        core->expireSessions();
    else
        QMetaObject::invokeMethod(
            core, [core] { core->expireSessions(); }, Qt::BlockingQueuedConnection);
}

QList<QVariantMap> DemoServer::runQuery(const QString& sql, const QVariantList& binds) const {
    if (!core_)
        return {};
    QList<QVariantMap> rows;
    DemoServerCore* core = core_;
    // No error pointer is passed, so a failed query yields an empty list.
    auto work = [&] { rows = core->query(sql, binds, nullptr); };
    if (QThread::currentThread() == thread_)
        work();
    else
        QMetaObject::invokeMethod(core, work, Qt::BlockingQueuedConnection);
    return rows;
}

QList<QVariantMap> DemoServer::basketLines(int carino) const {
    return runQuery(QStringLiteral("SELECT * FROM sepet WHERE CARINO=? ORDER BY SIRANO"), {carino});
}

QList<QVariantMap> DemoServer::orders(int carino) const {
    return runQuery(QStringLiteral("SELECT * FROM siparis WHERE CARINO=? ORDER BY IDNO"), {carino});
}

QList<QVariantMap> DemoServer::orderLines(int idno) const {
    return runQuery(QStringLiteral("SELECT * FROM siparis_satir WHERE IDNO=? ORDER BY SIRANO"), {idno});
}

QList<QVariantMap> DemoServer::query(const QString& sql, const QVariantList& binds) const {
    return runQuery(sql, binds);
}
