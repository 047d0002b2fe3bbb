#pragma once
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <deque>

// Thread-safe record of the parameter arrays the accepted calls of each remote method carried.
// Bounded: the last kKeep calls per method, and at most kKeepBytes of request text in all (the
// oldest calls go first). The counts go on counting every call added.
class ParameterLog {
public:
    static constexpr int kKeep = 200;
    static constexpr qint64 kKeepBytes = 16LL * 1024 * 1024;

    // `bytes`: the size of the request that carried the parameters.
    void add(const QString& method, const QJsonArray& parameters, qint64 bytes);
    QList<QJsonArray> received(const QString& method) const;
    int count(const QString& method) const;
    qint64 keptBytes() const;
    void clear();

private:
    struct Entry {
        QString method;
        QJsonArray parameters;
        qint64 bytes;
    };
    void dropOldest(const QString* method);

    mutable QMutex mutex_;
    std::deque<Entry> entries_; // oldest first
    QHash<QString, int> kept_;
    QHash<QString, int> counts_;
    qint64 bytes_ = 0;
};
