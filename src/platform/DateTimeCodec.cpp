/*
 * Converts between calendar dates and a floating day count whose whole part counts days from the
 * epoch day and whose fraction is the time of day, and formats and parses that value as text.
 * DaysFromCivil and CivilDate map day numbers to and from year, month and day, and Encode and
 * Decode split a value into days and milliseconds. Every conversion to Qt types or text goes
 * through Decode first, so values outside years 1 to 9999 give null or empty results.
 */
#include "DateTimeCodec.h"

#include <cmath>

namespace DateTimeCodec {
namespace {

// Day count of the civil calendar relative to 1970-01-01 (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) noexcept {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Day numbers in this file count from this day, so DayNumber gives 0 for it; kFirstDay and
// kLastDay bound what Decode accepts.
constexpr std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);
constexpr std::int64_t kFirstDay = DaysFromCivil(1, 1, 1) - kEpoch;
constexpr std::int64_t kLastDay = DaysFromCivil(9999, 12, 31) - kEpoch;

// Reads exactly n decimal digits at pos; false when they run past the end or any is not a digit,
// and out is then left unchanged.
bool Digits(std::string_view s, std::size_t pos, std::size_t n, int& out) noexcept {
    if (pos + n > s.size())
        return false;
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

void Put2(char16_t*& p, int v) noexcept {
    *p++ = char16_t(u'0' + v / 10);
    *p++ = char16_t(u'0' + v % 10);
}

// Writes dd.MM.yyyy with optional HH:mm and :ss; the longest form is 19 characters, which fits
// buf. Seconds are cut from the milliseconds, not rounded.
QString Text(double value, bool withTime, bool withSeconds) {
    std::int64_t days = 0, ms = 0;
    if (!Decode(value, days, ms))
        return {};
    int y = 0, m = 0, d = 0;
    CivilDate(days, y, m, d);
    char16_t buf[20];
    char16_t* p = buf;
    Put2(p, d);
    *p++ = u'.';
    Put2(p, m);
    *p++ = u'.';
    // The year goes out as two pairs, so years below 1000 get leading zeros: year 987 gives 09 and
    // then 87.
    Put2(p, y / 100);
    Put2(p, y % 100);
    if (withTime) {
        const auto secs = static_cast<int>(ms / 1000);
        *p++ = u' ';
        Put2(p, secs / 3600);
        *p++ = u':';
        Put2(p, secs / 60 % 60);
        if (withSeconds) {
            *p++ = u':';
            Put2(p, secs % 60);
        }
    }
    return QString(reinterpret_cast<const QChar*>(buf), p - buf);
}

} // namespace

std::int64_t DayNumber(int year, int month, int day) noexcept {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch;
}

// The same year range as kFirstDay and kLastDay; February gets its 29th day only in Gregorian leap
// years.
bool ValidDate(int year, int month, int day) noexcept {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

void CivilDate(std::int64_t dayNumber, int& year, int& month, int& day) noexcept {
    const std::int64_t z = dayNumber + kEpoch + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// For negative day numbers the fraction is subtracted, so the sign belongs to the day and the
// fraction stays the time: day −1 at a quarter of the day gives −1.25, not −0.75.
double Encode(std::int64_t dayNumber, std::int64_t msOfDay) noexcept {
    const double frac = static_cast<double>(msOfDay) / static_cast<double>(kMsPerDay);
    return dayNumber >= 0 ? static_cast<double>(dayNumber) + frac : static_cast<double>(dayNumber) - frac;
}

// Takes the time from the absolute fraction to match Encode's sign rule, so −1.25 gives day −1 and
// a quarter day of milliseconds.
bool Decode(double value, std::int64_t& dayNumber, std::int64_t& msOfDay) noexcept {
    if (!std::isfinite(value) || value < double(kFirstDay) - 1 || value > double(kLastDay) + 1)
        return false;
    const double whole = std::trunc(value);
    std::int64_t days = static_cast<std::int64_t>(whole);
    std::int64_t ms = std::llround(std::fabs(value - whole) * double(kMsPerDay));
    // Rounding a fraction just below 1 can give a full day; it is carried into the day count so
    // msOfDay stays below kMsPerDay.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++days;
    }
    if (days < kFirstDay || days > kLastDay)
        return false;
    dayNumber = days;
    msOfDay = ms;
    return true;
}

double FromQDate(const QDate& date) {
    return date.isValid() ? Encode(DayNumber(date.year(), date.month(), date.day()), 0) : 0.0;
}

double FromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return 0.0;
    const QDate d = dateTime.date();
    return Encode(DayNumber(d.year(), d.month(), d.day()), dateTime.time().msecsSinceStartOfDay());
}

QDate ToQDate(double value) {
    std::int64_t days = 0, ms = 0;
    if (!Decode(value, days, ms))
        return {};
    int y = 0, m = 0, d = 0;
    CivilDate(days, y, m, d);
    return QDate(y, m, d);
}

QDateTime ToQDateTime(double value) {
    std::int64_t days = 0, ms = 0;
    if (!Decode(value, days, ms))
        return {};
    int y = 0, m = 0, d = 0;
    CivilDate(days, y, m, d);
    return QDateTime(QDate(y, m, d), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

// Accepts yyyy-MM-dd, then optionally a space or T with HH:mm, then :ss, then a dot with 1 to 9
// fraction digits; each part is read only when characters remain, and anything that does not start
// the next part fails. Hours must be 0 to 23, minutes and seconds 0 to 59.
bool ParseIso(std::string_view s, double& value) noexcept {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || !ValidDate(y, mo, d))
        return false;
    std::size_t pos = 10;
    if (pos < s.size()) {
        if ((s[pos] != ' ' && s[pos] != 'T') || !Digits(s, pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' ||
            !Digits(s, pos + 4, 2, mi) || h > 23 || mi > 59)
            return false;
        pos += 6;
        if (pos < s.size()) {
            if (s[pos] != ':' || !Digits(s, pos + 1, 2, sec) || sec > 59)
                return false;
            pos += 3;
            if (pos < s.size()) {
                if (s[pos] != '.' || s.size() - pos - 1 < 1 || s.size() - pos - 1 > 9)
                    return false;
                // Only the first three fraction digits count, weighted 100, 10 and 1; later digits
                // get scale 0. A fraction of .25 gives 2×100 + 5×10 = 250 ms.
                int scale = 100;
                for (std::size_t i = pos + 1; i < s.size(); ++i, scale /= 10) {
                    if (s[i] < '0' || s[i] > '9')
                        return false;
                    ms += (s[i] - '0') * scale;
                }
            }
        }
    }
    value = Encode(DayNumber(y, mo, d), ((h * 60 + mi) * 60 + sec) * 1000LL + ms);
    return true;
}

QString DisplayText(double value, bool withTime) { return Text(value, withTime, false); }

QString FieldText(double value) {
    std::int64_t days = 0, ms = 0;
    if (!Decode(value, days, ms))
        return {};
    // The time is shown, with seconds, only when the value has a nonzero time part.
    return Text(value, ms != 0, true);
}

bool ParseText(QStringView text, double& value) {
    const QString t = text.trimmed().toString();
    // The most detailed layout is tried first and the first one Qt accepts wins; otherwise the
    // text goes to ParseIso as UTF-8.
    for (const char* f : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid()) {
            value = FromQDateTime(dt);
            return true;
        }
    }
    const QByteArray utf8 = t.toUtf8();
    return ParseIso(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), value);
}

} // namespace DateTimeCodec
