/*
 * Accumulates a column-oriented JSON table. Columns are declared first, then each row's cells are
 * encoded straight into a per-column text buffer. toJson emits a header array describing every
 * column, followed by one value array per column name. Rows come either from value lists or
 * directly from a query whose select list follows the declared column order. String columns track
 * their longest value so that the header reports a width that fits.
 */
#include "DataSnapTable.h"
#include "JsonText.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace protokol;

DataSnapTable::DataSnapTable(std::initializer_list<Column> columns) {
    for (const Column& c : columns)
        addColumn(c.name, c.type, c.size);
}

int DataSnapTable::addColumn(const QString& name, DbxTipi type, int size) {
    // All columns must exist before the first row, since each buffer has to hold one value per
    // row.
    Q_ASSERT(rows_ == 0);
    // A non-positive size picks a default by type: 50 for strings, 2 for boolean and 16-bit, 4 for
    // 32-bit and date, and 8 for anything else.
    if (size <= 0) {
        switch (type) {
        case DbxAnsiString:
        case DbxWideString: size = 50; break;
        case DbxBoolean:
        case DbxInt16: size = 2; break;
        case DbxInt32:
        case DbxDate: size = 4; break;
        default: size = 8; break;
        }
    }
    columns_.push_back({name, type, size});
    cells_.push_back({});
    return int(columns_.size()) - 1;
}

int DataSnapTable::indexOf(const QString& name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == name)
            return int(i);
    return -1;
}

void DataSnapTable::appendRow(const QVariantList& values) {
    Q_ASSERT(values.size() == qsizetype(columns_.size()));
    for (int c = 0; c < int(columns_.size()); ++c)
        appendCell(c, c < values.size() ? values[c] : QVariant());
    ++rows_;
}

// Query columns are read by position, so the select list must follow the declared order. Extra
// query columns are ignored.
void DataSnapTable::appendQuery(QSqlQuery& query) {
    const int n = int(columns_.size());
    while (query.next()) {
        for (int c = 0; c < n; ++c)
            appendCell(c, query.value(c));
        ++rows_;
    }
}

void DataSnapTable::appendCell(int column, const QVariant& value) {
    Cells& cells = cells_[size_t(column)];
    // rows_ grows only after a whole row is written, so here it still equals the row's index. This
    // is why the first row gets no leading comma.
    if (rows_ > 0)
        cells.text.append(',');
    // A null or invalid value is written as JSON null and does not change maxLength.
    if (value.isNull() || !value.isValid()) {
        cells.text.append("null");
        return;
    }
    switch (columns_[size_t(column)].type) {
    case DbxAnsiString:
    case DbxWideString: {
        const QString s = value.toString();
        cells.maxLength = std::max(cells.maxLength, int(s.size()));
        JsonText::appendString(cells.text, s);
        break;
    }
    case DbxBoolean: cells.text.append(JsonText::boolean(value.toBool())); break;
    case DbxInt16:
    case DbxInt32:
    case DbxInt64: cells.text.append(JsonText::integer(value.toLongLong())); break;
    case DbxDate:
        // Text values take only their first ten characters as an ISO date, so stored date-time
        // text keeps just its date part.
        cells.text.append(JsonText::date(value.typeId() == QMetaType::QString
                                             ? QDate::fromString(value.toString().left(10), Qt::ISODate)
                                             : value.toDate()));
        break;
    case DbxDateTime:
    case DbxTimeStamp: {
        // Text is tried as ISO with milliseconds first, then in the space-separated format with
        // milliseconds.
        QDateTime dt = value.typeId() == QMetaType::QString ? QDateTime::fromString(value.toString(), Qt::ISODateWithMs)
                                                            : value.toDateTime();
        if (!dt.isValid() && value.typeId() == QMetaType::QString)
            dt = QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        cells.text.append(JsonText::dateTime(dt));
        break;
    }
    // Every remaining type is written as a real number.
    default: cells.text.append(JsonText::real(value.toDouble())); break;
    }
}

QByteArray DataSnapTable::toJson() const {
    QByteArray out;
    // Reserves the cell text plus 64 bytes per column for the header and names, so the buffer need
    // not regrow.
    qsizetype total = 64;
    for (const Cells& c : cells_)
        total += c.text.size() + 64;
    out.reserve(total);
    out.append("{\"table\":[");
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        if (i)
            out.append(',');
        out.append('[');
        JsonText::appendString(out, c.name);
        int size = c.size;
        // A declared string width is only ever raised. For example, size 25 with a 30-character
        // value reports 30.
        if (c.type == DbxWideString || c.type == DbxAnsiString)
            size = std::max(size, cells_[i].maxLength);
        // The second number is the column's position; the remaining header fields are fixed
        // constants.
        out.append(',' + QByteArray::number(int(c.type)) + ',' + QByteArray::number(qulonglong(i)) + ",0,0," +
                   QByteArray::number(size) + ",0,0,false,false,0,false,false]");
    }
    out.append(']');
    for (size_t i = 0; i < columns_.size(); ++i) {
        out.append(',');
        JsonText::appendString(out, columns_[i].name);
        out.append(":[");
        out.append(cells_[i].text);
        out.append(']');
    }
    out.append('}');
    return out;
}
