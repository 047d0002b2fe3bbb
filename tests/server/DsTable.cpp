/*
 * Checks and reads a table-shaped JSON object: a "table" member holding one descriptor array per
 * column, plus one member per column, named by its descriptor, that holds that column's values.
 * The constructor validates the shape once and stores the first problem it finds in problem_
 * instead of throwing. The accessors then find columns by name, either through the descriptors in
 * order or directly in the object.
 */
#include "DsTable.h"

// object_ is set even when value is not an object, in which case it stays empty.
DsTable::DsTable(const QJsonValue& value) : object_(value.toObject()) {
    if (!value.isObject() || !object_.value(QLatin1String("table")).isArray()) {
        problem_ = QStringLiteral("no table member");
        return;
    }
    descriptors_ = object_.value(QLatin1String("table")).toArray();
    // -1 means no column has been seen yet, so the first column fixes the row count.
    rows_ = -1;
    for (int i = 0; i < descriptors_.size(); ++i) {
        const QJsonArray d = descriptors_.at(i).toArray();
        // Each descriptor must have exactly 13 entries: a string name at 0, a number at 1, its own
        // position at 2, and a number at 5. toInt(-1) makes a missing or non-integer position
        // fail.
        if (d.size() != 13 || !d.at(0).isString() || !d.at(1).isDouble() || d.at(2).toInt(-1) != i ||
            !d.at(5).isDouble()) {
            problem_ = QStringLiteral("bad descriptor %1").arg(i);
            return;
        }
        const QJsonValue column = object_.value(d.at(0).toString());
        if (!column.isArray()) {
            problem_ = QStringLiteral("no values for %1").arg(d.at(0).toString());
            return;
        }
        const int n = int(column.toArray().size());
        // Every column must match the first column's length; values 5 then 4 give "column X has 4
        // values, expected 5".
        if (rows_ >= 0 && n != rows_) {
            problem_ = QStringLiteral("column %1 has %2 values, expected %3").arg(d.at(0).toString()).arg(n).arg(rows_);
            return;
        }
        rows_ = n;
    }
    // The object should hold only "table" plus one member per descriptor. An extra member, or two
    // descriptors sharing one name, breaks the count. This check does not return, so rows_ is
    // still normalised below.
    if (object_.size() != descriptors_.size() + 1)
        problem_ = QStringLiteral("members without descriptor");
    // A table with no descriptors leaves rows_ at -1, which becomes 0 here.
    if (rows_ < 0)
        rows_ = 0;
}

QStringList DsTable::names() const {
    QStringList out;
    for (const QJsonValue& d : descriptors_)
        out << d.toArray().at(0).toString();
    return out;
}

// The first descriptor with a matching name wins, and an unknown column gives -1.
int DsTable::type(const QString& column) const {
    for (const QJsonValue& d : descriptors_)
        if (d.toArray().at(0).toString() == column)
            return d.toArray().at(1).toInt();
    return -1;
}

QJsonValue DsTable::value(const QString& column, int row) const { return object_.value(column).toArray().at(row); }

// Matching uses exact JSON equality, so 1 and "1" differ. The first matching row is returned, and
// -1 if none matches.
int DsTable::find(const QString& column, const QJsonValue& v) const {
    const QJsonArray values = object_.value(column).toArray();
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i) == v)
            return i;
    return -1;
}
