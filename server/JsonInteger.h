#pragma once
#include <QJsonValue>

#include <cmath>

// True when a JSON value is a whole number that fits a 32-bit integer. The range is checked
// before any conversion: casting a double such as 1e300 to an integer is undefined.
inline bool isJsonInt32(const QJsonValue& v) {
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return d >= -2147483648.0 && d <= 2147483647.0 && d == std::trunc(d);
}
