/*
 * Holds the settings of one grid column and tells listeners about changes through the changed
 * signal, whose flag says whether the header layout must be redone or only the cells repainted.
 * The field-name, caption, visibility and width setters return early when nothing changes, so
 * repeating a value emits nothing. setWeight, setOffered and setIncrementalSearch only store their
 * value, and the remaining setters emit on every call. Icon cells find their item through iconFor,
 * which compares numerically when both sides convert to numbers.
 */
#include "TGridColumn.h"

TGridColumn::TGridColumn(const QString& name, const QString& fieldName, QObject* parent)
    : QObject(parent), fieldName_(fieldName) {
    setObjectName(name);
}

void TGridColumn::setFieldName(const QString& field) {
    if (field == fieldName_)
        return;
    fieldName_ = field;
    emit fieldChanged();
    // fieldChanged is emitted before changed, so a listener that looks the field up again gets
    // that signal first.
    notify(true);
}

void TGridColumn::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    // A caption change needs a layout pass because the header text, which falls back to the field
    // name, changes with it.
    notify(true);
}

void TGridColumn::setWeight(int weight) {
    weight_ = weight; // the width rule reads it when it runs; nothing to redraw
}

void TGridColumn::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    notify(true);
}

void TGridColumn::setOffered(bool offered) { offered_ = offered; }

void TGridColumn::setWidth(int width) {
    // Negative widths are clamped before the comparison: setWidth(-5) stores 0, and it emits
    // nothing when the width is already 0.
    width = qMax(0, width);
    if (width == width_)
        return;
    width_ = width;
    notify(true);
}

void TGridColumn::setAlignment(Qt::Alignment alignment) {
    // A missing part is filled in: AlignRight becomes AlignRight|AlignVCenter, and AlignTop
    // becomes AlignTop|AlignLeft.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    alignment_ = alignment;
    notify(false);
}

void TGridColumn::setHeaderAlignment(Qt::Alignment alignment) {
    headerAlignment_ = alignment;
    notify(true);
}

void TGridColumn::setWrapText(bool wrap) {
    wrap_ = wrap;
    notify(false);
}

void TGridColumn::setSortable(bool sortable) {
    sortable_ = sortable;
    notify(true);
}

void TGridColumn::setFilterable(bool filterable) {
    filterable_ = filterable;
    notify(true);
}

void TGridColumn::setIncrementalSearch(bool on) { incrementalSearch_ = on; }

void TGridColumn::setKind(Kind kind) {
    kind_ = kind;
    // These kinds overwrite any earlier alignment with AlignCenter; a later setAlignment sets it
    // again.
    if (kind == Kind::Icon || kind == Kind::CheckBox || kind == Kind::Button)
        alignment_ = Qt::AlignCenter;
    notify(false);
}

void TGridColumn::setIcons(std::vector<IconItem> items) {
    icons_ = std::move(items);
    kind_ = Kind::Icon;
    // The vertical part is kept and the horizontal part is forced to the centre:
    // AlignRight|AlignTop becomes AlignHCenter|AlignTop.
    alignment_ = (alignment_ & Qt::AlignVertical_Mask) | Qt::AlignHCenter;
    notify(false);
}

void TGridColumn::addIcon(const QVariant& value, const QIcon& icon, const QString& description) {
    // The list is copied and passed through setIcons, so the kind and alignment change as they
    // would for a whole list, with a single changed emission.
    auto items = icons_;
    items.push_back({value, icon, description});
    setIcons(std::move(items));
}

const TGridColumn::IconItem* TGridColumn::iconFor(const QVariant& value) const {
    if (!value.isValid())
        return nullptr;
    // Values compare as numbers when both are numbers, so an int item matches a double cell.
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    for (const IconItem& item : icons_) {
        bool itemNumeric = false;
        const double itemNumber = item.value.toDouble(&itemNumeric);
        // The first matching item wins. For example, a double cell of 2.0 matches an item whose
        // value is the int 2, while a cell "A" against item 1 falls back to comparing text. An
        // invalid value matches nothing.
        if (numeric && itemNumeric ? number == itemNumber : item.value.toString() == value.toString())
            return &item;
    }
    return nullptr;
}

void TGridColumn::setIconSize(const QSize& size) {
    iconSize_ = size;
    notify(false);
}

void TGridColumn::setShowsIconText(bool on) {
    iconText_ = on;
    notify(false);
}

void TGridColumn::setProgressRange(int minimum, int maximum) {
    progressMin_ = minimum;
    // The maximum is never below the minimum: setProgressRange(50, 10) stores 50..50.
    progressMax_ = qMax(minimum, maximum);
    notify(false);
}

void TGridColumn::setButtonText(const QString& text) {
    buttonText_ = text;
    notify(false);
}

void TGridColumn::setButtonIcon(const QIcon& icon) {
    buttonIcon_ = icon;
    notify(false);
}

void TGridColumn::setPainter(Painter painter) {
    painter_ = std::move(painter);
    // Setting a painter switches the kind to Custom; a later setKind switches away and keeps the
    // painter.
    kind_ = Kind::Custom;
    notify(false);
}

void TGridColumn::setValueProvider(ValueProvider provider) {
    provider_ = std::move(provider);
    notify(false);
}
