/*
 * Presents a TClientDataSet to Qt item views as a table model, turning the table's reset and row
 * signals into model resets and dataChanged. aboutToReset opens a reset and dataReset closes it; a
 * lone dataReset opens and closes one in the same call. detach() keeps the column names and stops
 * reading the table so a worker can fill it, and attach() resumes with one reset. data() reads
 * each cell from the table's columns when asked, with no cache.
 */
#include "TClientTableModel.h"

#include "TClientDataSet.h"

TClientTableModel::TClientTableModel(TClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), ds_(dataSet) {
    connect(dataSet, &TClientDataSet::aboutToReset, this, &TClientTableModel::onAboutToReset);
    connect(dataSet, &TClientDataSet::dataReset, this, &TClientTableModel::onDataReset);
    connect(dataSet, &TClientDataSet::rowChanged, this, &TClientTableModel::onRowChanged);
    // After the table is destroyed, the pointer is cleared and views are reset so they stop asking
    // for its rows.
    connect(dataSet, &QObject::destroyed, this, [this] {
        // The table's members are gone by now; never read it again.
        ds_.clear();
        beginResetModel();
        endResetModel();
    });
}

void TClientTableModel::detach() {
    if (!attached_)
        return;
    beginResetModel();
    // Names are taken before the reset ends, so columnCount and headerData can answer from them
    // while the table is not read.
    detachedHeader_.clear();
    if (ds_)
        for (int f = 0; f < ds_->FieldCount(); ++f)
            detachedHeader_ << ds_->FieldDef(f).Name;
    attached_ = false;
    resetting_ = false;
    endResetModel();
}

void TClientTableModel::attach() {
    if (attached_)
        return;
    beginResetModel();
    attached_ = true;
    detachedHeader_.clear();
    endResetModel();
}

void TClientTableModel::onAboutToReset() {
    if (!Live() || resetting_)
        return;
    // resetting_ stops a second aboutToReset from nesting another beginResetModel before dataReset
    // closes the first.
    resetting_ = true;
    beginResetModel();
}

void TClientTableModel::onDataReset() {
    if (!Live())
        return;
    // A dataReset with no aboutToReset before it, such as the one EnableControls emits, still gets
    // a matching begin.
    if (!resetting_)
        beginResetModel();
    resetting_ = false;
    endResetModel();
}

void TClientTableModel::onRowChanged(int row) {
    // Skipped during a reset, which redraws every row, and for rows the table no longer has, since
    // a queued signal from a worker can arrive after rows changed.
    if (!Live() || resetting_ || row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int TClientTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !Live() ? 0 : ds_->RecordCount();
}

int TClientTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    if (!Live())
        return static_cast<int>(detachedHeader_.size());
    return ds_->FieldCount();
}

QVariant TClientTableModel::data(const QModelIndex& index, int role) const {
    // Bounds come from the table itself: a view may ask before it has seen a reset.
    if (!Live() || !index.isValid())
        return {};
    const int row = index.row();
    const int field = index.column();
    if (row >= ds_->RecordCount() || field >= ds_->FieldCount())
        return {};
    const TTableData& data = ds_->Data();
    const TColumn& column = data.Column(field);
    const TFieldType type = column.Def().DataType;
    switch (role) {
    case Qt::DisplayRole: return ds_->DisplayText(row, field);
    case Qt::EditRole:
    case Qt::UserRole: return column.Value(row);
    // Raw values make numbers and dates sort by size, not by text: nulls give an invalid value,
    // booleans 1.0/0.0, and Float, BCD, Date and DateTime the stored double.
    case SortRole:
        if (column.IsNull(row))
            return {};
        switch (type) {
        case TFieldType::String: return column.AsString(row);
        case TFieldType::Integer: return column.RawInteger(row);
        case TFieldType::LargeInt: return qlonglong(column.RawLargeInt(row));
        case TFieldType::Boolean: return column.RawBoolean(row) ? 1.0 : 0.0;
        default: return column.RawFloat(row);
        }
    case Qt::TextAlignmentRole:
        if (type == TFieldType::Integer || type == TFieldType::LargeInt || type == TFieldType::Float ||
            type == TFieldType::BCD)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::CheckStateRole:
        if (type == TFieldType::Boolean)
            return column.AsBoolean(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    default: return {};
    }
}

QVariant TClientTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= columnCount())
        return {};
    return Live() ? ds_->FieldDef(section).Name : detachedHeader_[section];
}

Qt::ItemFlags TClientTableModel::flags(const QModelIndex& index) const {
    // No ItemIsEditable, so views cannot edit cells.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
