/*
 * Keeps a bounded, mutex-guarded log of the parameter arrays that remote calls carried, along with
 * a per-method call count that keeps growing while old entries are dropped. add records a call and
 * trims the log by two limits: a per-method entry count and a total byte size. It does this
 * through dropOldest, which expects the caller to hold the lock already.
 */
#include "ParameterLog.h"

#include <algorithm>

void ParameterLog::add(const QString& method, const QJsonArray& parameters, qint64 bytes) {
    QMutexLocker lock(&mutex_);
    ++counts_[method];
    // A request larger than the whole byte budget is counted but never stored, so it cannot wipe
    // out the log.
    if (bytes > kKeepBytes)
        return; // counted, not kept
    entries_.push_back({method, parameters, bytes});
    bytes_ += bytes;
    // The 201st kept call of a method removes that method's oldest entry; the byte check below
    // then removes the oldest entries of any method.
    if (++kept_[method] > kKeep)
        dropOldest(&method);
    while (bytes_ > kKeepBytes)
        dropOldest(nullptr);
}

// Entries are ordered oldest first, so the first match or the front is the oldest; it updates the
// byte and per-method totals before erasing.
void ParameterLog::dropOldest(const QString* method) {
    const auto it = method ? std::find_if(entries_.begin(), entries_.end(),
                                          [method](const Entry& e) { return e.method == *method; })
                           : entries_.begin();
    if (it == entries_.end())
        return;
    bytes_ -= it->bytes;
    --kept_[it->method];
    entries_.erase(it);
}

QList<QJsonArray> ParameterLog::received(const QString& method) const {
    QMutexLocker lock(&mutex_);
    QList<QJsonArray> out;
    // Returns the kept arrays in arrival order, oldest first; count can be larger than this list.
    for (const Entry& e : entries_)
        if (e.method == method)
            out.append(e.parameters);
    return out;
}

int ParameterLog::count(const QString& method) const {
    QMutexLocker lock(&mutex_);
    return counts_.value(method);
}

qint64 ParameterLog::keptBytes() const {
    QMutexLocker lock(&mutex_);
    return bytes_;
}

void ParameterLog::clear() {
    QMutexLocker lock(&mutex_);
    entries_.clear();
    kept_.clear();
    counts_.clear();
    bytes_ = 0;
}
