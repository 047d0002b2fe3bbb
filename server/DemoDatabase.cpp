/*
 * Wraps one named Qt SQLite connection. Every query helper looks the connection up by name,
 * prepares the SQL, binds values by position and throws DemoError on failure, so callers see
 * database errors as exceptions. open() replaces any earlier connection of the same name and sets
 * WAL journaling. meta() and setMeta() keep key-value text in a meta table.
 */
#include "DemoDatabase.h"
#include "DemoError.h"

#include <QSqlError>
#include <QSqlRecord>

DemoDatabase::DemoDatabase(const QString& connectionName) : name_(connectionName) {}

DemoDatabase::~DemoDatabase() { close(); }

bool DemoDatabase::open(const QString& file, QString* error) {
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        // The local handle is released before removeDatabase, so the connection is no longer
        // referenced when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        return false;
    }
    try {
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    } catch (const DemoError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}

void DemoDatabase::close() {
    if (!QSqlDatabase::contains(name_))
        return;
    {
        // This block scope destroys the handle before removeDatabase below.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool DemoDatabase::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlQuery DemoDatabase::exec(const QString& sql, const QVariantList& binds) const {
    // The false argument looks the connection up without opening it, so a closed connection is not
    // reopened here.
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DemoError(QStringLiteral("Veritabanı hatası: %1").arg(q.lastError().text()));
    // Binding is by position: the i-th value fills the i-th ?.
    for (qsizetype i = 0; i < binds.size(); ++i)
        q.bindValue(int(i), binds[i]);
    run(q);
    return q;
}

QSqlQuery DemoDatabase::prepare(const QString& sql) const {
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DemoError(QStringLiteral("Veritabanı hatası: %1").arg(q.lastError().text()));
    return q;
}

void DemoDatabase::run(QSqlQuery& query) {
    if (!query.exec())
        throw DemoError(QStringLiteral("Veritabanı hatası: %1").arg(query.lastError().text()));
}

QVariant DemoDatabase::scalar(const QString& sql, const QVariantList& binds) const {
    QSqlQuery q = exec(sql, binds);
    // When there is no row, the result is an invalid QVariant, which converts to 0 or an empty
    // string.
    return q.next() ? q.value(0) : QVariant();
}

// Each row maps field names to values. If two result columns share a name, the later one
// overwrites the earlier.
QList<QVariantMap> DemoDatabase::rows(const QString& sql, const QVariantList& binds) const {
    QSqlQuery q = exec(sql, binds);
    QList<QVariantMap> out;
    while (q.next()) {
        const QSqlRecord rec = q.record();
        QVariantMap row;
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), q.value(i));
        out.append(row);
    }
    return out;
}

void DemoDatabase::begin() {
    if (!QSqlDatabase::database(name_, false).transaction())
        throw DemoError(QStringLiteral("Veritabanı hatası: işlem başlatılamadı"));
}

void DemoDatabase::commit() {
    if (!QSqlDatabase::database(name_, false).commit())
        throw DemoError(QStringLiteral("Veritabanı hatası: işlem tamamlanamadı"));
}

// The rollback result is ignored, so this call never throws.
void DemoDatabase::rollback() { QSqlDatabase::database(name_, false).rollback(); }

// Any database error, such as a missing meta table, returns an empty string, the same as an absent
// key.
QString DemoDatabase::meta(const QString& key) const {
    try {
        return scalar(QStringLiteral("SELECT value FROM meta WHERE key=?"), {key}).toString();
    } catch (const DemoError&) {
        return {};
    }
}

void DemoDatabase::setMeta(const QString& key, const QString& value) {
    exec(QStringLiteral("INSERT OR REPLACE INTO meta(key,value) VALUES(?,?)"), {key, value});
}
