#pragma once
#include <QtGlobal>

#include <atomic>

// Request bytes held by all connections together. Connections add and release what they hold;
// one that would take the total over the limit is refused. Read from any thread.
class HttpBudget {
public:
    explicit HttpBudget(qint64 limit) : limit_(limit) {}

    // Changes what one holder holds from `before` to `after`; false when the total is over the limit.
    bool change(qint64 before, qint64 after) {
        const qint64 total = held_.fetch_add(after - before) + (after - before);
        return total <= limit_;
    }
    qint64 held() const { return held_.load(); }

private:
    qint64 limit_;
    std::atomic<qint64> held_{0};
};
