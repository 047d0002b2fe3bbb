/*
 * Implements the table operations on column storage: field lookup by name, adding, redefining and
 * moving columns, and appending or copying rows. Every row operation touches each column and then
 * moves rows_, so all columns keep rows_ cells; columns_ and formats_ are parallel vectors and are
 * always changed together. Checks that can fail throw EDatabaseError before the table is changed.
 */
#include "TTableData.h"

#include "EHata.h"

#include <algorithm>

std::vector<TFieldDef> TTableData::FieldDefs() const {
    std::vector<TFieldDef> defs;
    defs.reserve(columns_.size());
    for (const TColumn& c : columns_)
        defs.push_back(c.Def());
    return defs;
}

// Linear scan; the first case-insensitive match wins. AddColumn and SetFieldDef reject duplicate
// names, so there is at most one match.
int TTableData::FieldIndex(QStringView name) const noexcept {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (name.compare(columns_[i].Def().Name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

std::size_t TTableData::MemoryBytes() const noexcept {
    std::size_t n = 0;
    for (const TColumn& c : columns_)
        n += c.MemoryBytes();
    return n;
}

int TTableData::AddField(const TFieldDef& def) {
    TColumn column(def);
    // Pads the new column to rows_ cells so that the length check in AddColumn passes. For a table
    // of 3 rows the column gets 3 nulls, and its index is the old FieldCount().
    column.AppendNulls(rows_);
    AddColumn(std::move(column));
    return FieldCount() - 1;
}

void TTableData::AddColumn(TColumn&& column, const QString& displayFormat) {
    if (FieldIndex(column.Def().Name) >= 0)
        throw EDatabaseError(QStringLiteral("Duplicate field name '%1'").arg(column.Def().Name));
    // A table without columns takes its row count from its first column. Adding a 5-cell column to
    // an empty table sets rows_ to 5.
    if (!columns_.empty() && column.Count() != rows_)
        throw EDatabaseError(QStringLiteral("Field '%1' has %2 rows, the table %3")
                                 .arg(column.Def().Name)
                                 .arg(column.Count())
                                 .arg(rows_));
    rows_ = column.Count();
    columns_.push_back(std::move(column));
    formats_.push_back(displayFormat);
}

void TTableData::SetFieldDef(int field, const TFieldDef& def) {
    // A field may keep its own name, including a change of case, because a match on the same index
    // is allowed. The name is checked before the cells are touched.
    const int other = FieldIndex(def.Name);
    if (other >= 0 && other != field)
        throw EDatabaseError(QStringLiteral("Duplicate field name '%1'").arg(def.Name));
    TColumn& c = Cells(field);
    // Relabel changes the definition in place where it can; when it returns false, the column is
    // replaced by a converted copy.
    if (!c.Relabel(def))
        c = c.ConvertedTo(def);
}

void TTableData::MoveColumn(int from, int to) {
    if (from < 0 || to < 0 || from >= FieldCount() || to >= FieldCount())
        throw EDatabaseError(QStringLiteral("Field index out of range"));
    const auto f = static_cast<std::ptrdiff_t>(from);
    const auto t = static_cast<std::ptrdiff_t>(to);
    // Both vectors are rotated in the same way. On [A,B,C,D], from=1, to=3 gives [A,C,D,B], and
    // from=3, to=1 gives [A,D,B,C]. from == to changes nothing.
    if (from < to) {
        std::rotate(columns_.begin() + f, columns_.begin() + f + 1, columns_.begin() + t + 1);
        std::rotate(formats_.begin() + f, formats_.begin() + f + 1, formats_.begin() + t + 1);
    } else if (from > to) {
        std::rotate(columns_.begin() + t, columns_.begin() + f, columns_.begin() + f + 1);
        std::rotate(formats_.begin() + t, formats_.begin() + f, formats_.begin() + f + 1);
    }
}

// Drops the fields and their formats. ClearRows below keeps the definitions and formats and
// empties only the cells.
void TTableData::Clear() {
    columns_.clear();
    formats_.clear();
    rows_ = 0;
}

void TTableData::ClearRows() {
    for (TColumn& c : columns_)
        c.Clear();
    rows_ = 0;
}

// Only preallocates storage; rows_ is unchanged.
void TTableData::Reserve(int rows) {
    for (TColumn& c : columns_)
        c.Reserve(rows);
}

int TTableData::AppendRow() {
    for (TColumn& c : columns_)
        c.AppendNull();
    // Returns the index of the new row, which is the count before the increment.
    return rows_++;
}

int TTableData::AppendRecord(const QVariantList& values) {
    if (values.size() != FieldCount())
        throw EDatabaseError(QStringLiteral("%1 values for %2 fields").arg(values.size()).arg(FieldCount()));
    // Convert every value before touching the table, so that a bad value leaves it as it was.
    std::vector<TColumn> cells;
    cells.reserve(columns_.size());
    for (int f = 0; f < FieldCount(); ++f) {
        cells.emplace_back(FieldDef(f));
        cells.back().AppendValue(values[f]);
    }
    // Every value has converted by now. Cell 0 of each one-row temporary column is appended to the
    // matching field.
    for (int f = 0; f < FieldCount(); ++f)
        Cells(f).AppendCell(cells[static_cast<std::size_t>(f)], 0);
    return rows_++;
}

// The source must have at least FieldCount() fields in the same order. When given, only needs one
// flag per field, and row must already exist.
void TTableData::CopyRow(int row, const TTableData& source, int sourceRow, const std::vector<bool>* only) {
    for (int f = 0; f < FieldCount(); ++f)
        if (!only || (*only)[static_cast<std::size_t>(f)])
            Cells(f).SetCell(row, source.Column(f), sourceRow);
}

// Appends cell sourceRow of each source column to the matching field and returns the new row's
// index.
int TTableData::AppendRowFrom(const TTableData& source, int sourceRow) {
    for (int f = 0; f < FieldCount(); ++f)
        Cells(f).AppendCell(source.Column(f), sourceRow);
    return rows_++;
}
