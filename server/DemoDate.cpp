/*
 * Converts between QDateTime, a fixed text format with milliseconds, and a day count from kEpoch
 * in which the time of day is the fraction.
 */
#include "DemoDate.h"

#include <cmath>

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QDate kEpoch(1899, 12, 30);
} // namespace

QString DemoDate::now() { return text(QDateTime::currentDateTime()); }

QString DemoDate::text(const QDateTime& dt) { return dt.toString(kFormat); }

QDateTime DemoDate::parse(const QString& t) {
    QDateTime dt = QDateTime::fromString(t, kFormat);
    // Text without milliseconds or in T-separated form falls back to ISO parsing.
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    return dt;
}

QDateTime DemoDate::fromDays(double days) {
    // Non-finite or out-of-range values give an invalid QDateTime.
    if (!std::isfinite(days) || days < -600000 || days > 3000000)
        return {};
    const double whole = std::floor(days);
    // The fraction becomes whole milliseconds, so 0.5 gives 43200000 ms, which is noon. floor
    // takes the lower day for negative values: -0.25 gives the day before the epoch plus 18 hours.
    const qint64 ms = qint64(std::llround((days - whole) * 86400000.0));
    return QDateTime(kEpoch.addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

double DemoDate::toDays(const QDateTime& dt) {
    return double(kEpoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}
