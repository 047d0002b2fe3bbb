/*
 * Shows the records of a TClientTableModel through a TGridFilterProxy in a QTableView. The view
 * owns TGridColumn objects whose logical index is their position in columns_, and it mirrors their
 * visibility and width into the header. It lays a footer widget over the bottom of the viewport.
 * Sorting, filtering and grouping are handed to the proxy. The proxy signals a reset and then a
 * rebuild, and the view saves the focused record at the first and restores it at the second. The
 * focused record follows the dataset's current record both ways, with syncing_ stopping the echo.
 * beginUpdate and endUpdate nest and defer the footer's recomputation.
 */
#include "TGridView.h"

#include "GridWidths.h"
#include "TClientDataSet.h"
#include "TClientTableModel.h"
#include "TGridBestFit.h"
#include "TGridCellDelegate.h"
#include "TGridFilterPopup.h"
#include "TGridFilterProxy.h"
#include "TGridFooter.h"
#include "TGridGroupRowPainter.h"
#include "TGridHeader.h"
#include "TGridHeaderMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Linear mix with t the weight of a and 1 - t of b. For example, t = 0.24 with a = (0, 0, 1) and b
// = (1, 1, 1) gives (0.76, 0.76, 1). Alpha is not carried, so the result is opaque.
QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() * t + b.redF() * (1 - t), a.greenF() * t + b.greenF() * (1 - t),
                            a.blueF() * t + b.blueF() * (1 - t));
}

} // namespace

TGridView::TGridView(QWidget* parent) : QTableView(parent) {
    proxy_ = new TGridFilterProxy(this);
    footer_ = new TGridFooter(this); // before setModel: the model's signals already lay it out
    footer_->hide();
    header_ = new TGridHeader(this);
    setHorizontalHeader(header_);
    setModel(proxy_);
    delegate_ = new TGridCellDelegate(this);
    setItemDelegate(delegate_);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 12);
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->hide();
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setStretchLastSection(false);
    header_->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(header_, &QHeaderView::sectionClicked, this, &TGridView::onHeaderClicked);
    connect(header_, &TGridHeader::filterButtonClicked, this, &TGridView::onFilterButton);
    connect(header_, &QHeaderView::sectionResized, this, &TGridView::onSectionResized);
    connect(header_, &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
    // A fresh menu is built for each request; exec blocks until it closes, and then the menu is
    // deleted here.
    connect(header_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = createHeaderMenu(header_->logicalIndexAt(pos));
        menu->exec(header_->mapToGlobal(pos));
        delete menu;
    });
    // Together with rebuilt below, this lets the focus be remembered before a proxy reset and put
    // back afterwards.
    connect(proxy_, &QAbstractItemModel::modelAboutToBeReset, this, &TGridView::onProxyAboutToReset);
    connect(proxy_, &TGridFilterProxy::rebuilt, this, &TGridView::onProxyRebuilt);
    connect(proxy_, &TGridFilterProxy::summariesChanged, this, &TGridView::refreshFooter);
}

TGridView::~TGridView() = default;

// ---- data source ---------------------------------------------------------------------------------

void TGridView::setDataSet(TClientDataSet* dataSet) {
    // The old owned model is deleted only after the proxy has switched to the new source, so the
    // proxy never refers to a deleted model.
    TClientTableModel* old = ownTable_;
    ownTable_ = dataSet ? new TClientTableModel(dataSet, this) : nullptr;
    setTableModel(ownTable_);
    delete old;
}

void TGridView::setTableModel(TClientTableModel* model) {
    // Every connection from the previous model and dataset to this view is dropped, so a replaced
    // source no longer moves the focus or refreshes the footer.
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    if (connectedDataSet_)
        disconnect(connectedDataSet_, nullptr, this, nullptr);
    table_ = model;
    connectedDataSet_ = model ? model->dataSet() : nullptr;
    if (table_)
        connect(table_, &QAbstractItemModel::modelAboutToBeReset, this, &TGridView::onSourceAboutToReset);
    if (connectedDataSet_) {
        connect(connectedDataSet_, &TClientDataSet::currentChanged, this, &TGridView::onDataSetCurrentChanged);
        connect(connectedDataSet_, &TClientDataSet::displayFormatChanged, this, [this] {
            refreshFooter();
            viewport()->update();
        });
    }
    // Marks the coming rebuild as possibly new content: onProxyRebuilt then focuses the first row
    // unless the record count is unchanged.
    dataResetPending_ = true;
    proxy_->setSourceModel(model);
}

TClientDataSet* TGridView::dataSet() const { return table_ ? table_->dataSet() : nullptr; }

TClientTableModel* TGridView::tableModel() const { return table_; }

void TGridView::detach() {
    search_.clear();
    if (table_)
        table_->detach();
}

void TGridView::attach() {
    if (table_)
        table_->attach();
}

bool TGridView::isAttached() const { return table_ && table_->isAttached(); }

void TGridView::beginUpdate() {
    // Only the outermost beginUpdate turns painting off; nested calls only count.
    if (updating_++ == 0)
        setUpdatesEnabled(false);
}

void TGridView::endUpdate() {
    // An endUpdate with the counter already at 0 is ignored. Only the call that brings it to 0
    // turns painting back on and runs a deferred footer refresh.
    if (updating_ == 0 || --updating_ > 0)
        return;
    setUpdatesEnabled(true);
    if (footerPending_)
        refreshFooter();
    viewport()->update();
    header_->viewport()->update();
}

// ---- columns -------------------------------------------------------------------------------------

TGridColumn* TGridView::addColumn(const QString& name, const QString& fieldName, const QString& caption, int weight) {
    auto* column = new TGridColumn(name, fieldName, this);
    column->setCaption(caption);
    column->setWeight(weight);
    connect(column, &TGridColumn::changed, this, &TGridView::onColumnChanged);
    connect(column, &TGridColumn::fieldChanged, this, &TGridView::onColumnFieldChanged);
    columns_.push_back(column);
    // Each addition hands the whole list to the proxy again and reapplies the default sort and the
    // layout.
    resetColumns();
    return column;
}

void TGridView::clearColumns() {
    // The columns are deleted only after the proxy has been given the empty list.
    const auto old = columns_;
    columns_.clear();
    // The default sort index would otherwise point into the emptied list.
    defaultSortColumn_ = -1;
    resetColumns();
    qDeleteAll(old);
}

void TGridView::resetColumns() {
    proxy_->setColumns(columns_);
    if (defaultSortColumn_ >= 0)
        proxy_->sort(defaultSortColumn_, defaultSortOrder_);
    applyColumnLayout();
}

TGridColumn* TGridView::column(const QString& name) const {
    const int i = columnOf(name);
    return i >= 0 ? columns_[static_cast<std::size_t>(i)] : nullptr;
}

int TGridView::columnOf(const QString& name) const {
    // Names match case-insensitively; with duplicates the first one wins.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i]->name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TGridColumn* TGridView::columnByField(const QString& fieldName) const {
    // Unbound columns are skipped, even when their field name matches.
    for (TGridColumn* c : columns_)
        if (c->isBound() && c->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TGridColumn* TGridView::columnAt(int index) const {
    return index >= 0 && index < gridColumnCount() ? columns_[static_cast<std::size_t>(index)] : nullptr;
}

int TGridView::indexOf(const TGridColumn* column) const {
    const auto it = std::find(columns_.begin(), columns_.end(), column);
    return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
}

std::vector<TGridColumn*> TGridView::visibleColumns() const {
    std::vector<TGridColumn*> out;
    // The walk is in visual order, so the result follows the order the user dragged the sections
    // into, not columns_.
    for (int visual = 0; visual < header_->count(); ++visual) {
        const int logical = header_->logicalIndex(visual);
        TGridColumn* c = columnAt(logical);
        if (c && c->isVisible())
            out.push_back(c);
    }
    return out;
}

void TGridView::applyColumnLayout() {
    // applyingLayout_ tells onSectionResized and onColumnChanged that these header changes come
    // from the columns, so widths are not written back and no refit starts.
    applyingLayout_ = true;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const int logical = static_cast<int>(i);
        const TGridColumn* c = columns_[i];
        // Hidden-equals-visible means the header disagrees with the column; only then is it
        // touched, avoiding needless header signals.
        if (header_->isSectionHidden(logical) == c->isVisible())
            header_->setSectionHidden(logical, !c->isVisible());
        // A hidden column's width is not pushed to its section; it is applied when the column is
        // shown again.
        if (c->isVisible() && header_->sectionSize(logical) != c->width())
            header_->resizeSection(logical, c->width());
    }
    applyingLayout_ = false;
    footer_->update();
}

void TGridView::onColumnChanged(bool layout) {
    // A column shown, hidden or resized takes its share again.
    if (layout && autoWidth_ && !applyingLayout_)
        fitAutoWidth();
    if (layout) {
        // Runs after any refit, so the header shows the widths the fit just set.
        applyColumnLayout();
        header_->viewport()->update();
        updateGeometries();
    }
    viewport()->update();
}

void TGridView::onColumnFieldChanged() { proxy_->invalidate(); }

// The header always repaints the footer, whose cells follow the section sizes, even while the
// layout is being applied.
void TGridView::onSectionResized(int logical, int, int newSize) {
    footer_->update();
    if (applyingLayout_)
        return;
    TGridColumn* c = columnAt(logical);
    // The new size goes back into the column with its signals blocked, so it does not emit changed
    // and start a relayout or refit. A hidden section's size never overwrites the column's width.
    if (c && !header_->isSectionHidden(logical)) {
        const QSignalBlocker block(c);
        c->setWidth(newSize);
    }
}

// ---- look ----------------------------------------------------------------------------------------

void TGridView::setHeaderHeight(int height) {
    header_->setFixedHeaderHeight(height);
    updateGeometries();
}

int TGridView::headerHeight() const { return header_->height(); }

// Clamped to at least 8, the vertical header's minimum section size set in the constructor.
void TGridView::setRowHeight(int height) { verticalHeader()->setDefaultSectionSize(qMax(8, height)); }

int TGridView::rowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TGridView::setIndicatorWidth(int width) {
    // Zero or less hides the row indicator column instead of sizing it.
    if (width <= 0) {
        verticalHeader()->hide();
        return;
    }
    verticalHeader()->setFixedWidth(width);
    verticalHeader()->setHighlightSections(true);
    verticalHeader()->show();
}

void TGridView::setSelectionBold(bool bold) {
    selectionBold_ = bold;
    viewport()->update();
}

void TGridView::setRowColors(const QColor& even, const QColor& odd) {
    evenRowColor_ = even;
    oddRowColor_ = odd;
    viewport()->update();
}

void TGridView::setHeaderColors(const QColor& background, const QColor& text) {
    headerColor_ = background;
    headerTextColor_ = text;
    header_->setColors(headerColor_, headerTextColor_, QColor());
}

void TGridView::setHeaderColor(const QColor& c) { setHeaderColors(c, headerTextColor_); }

void TGridView::setHeaderTextColor(const QColor& c) { setHeaderColors(headerColor_, c); }

// With no colour set, a fixed colour is used rather than one from the palette.
QColor TGridView::gridLineColor() const { return gridLineColor_.isValid() ? gridLineColor_ : QColor(0xd2, 0xe1, 0xf2); }

void TGridView::setGridLineColor(const QColor& c) {
    gridLineColor_ = c;
    viewport()->update();
}

QColor TGridView::evenRowColor() const {
    return evenRowColor_.isValid() ? evenRowColor_ : palette().color(QPalette::Base);
}

void TGridView::setEvenRowColor(const QColor& c) {
    evenRowColor_ = c;
    viewport()->update();
}

QColor TGridView::oddRowColor() const {
    return oddRowColor_.isValid() ? oddRowColor_ : palette().color(QPalette::AlternateBase);
}

void TGridView::setOddRowColor(const QColor& c) {
    oddRowColor_ = c;
    viewport()->update();
}

QColor TGridView::selectionColor() const {
    if (selectionColor_.isValid())
        return selectionColor_;
    // Unless a colour is set, 24% of the palette's highlight is mixed over the base colour.
    return blend(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.24);
}

void TGridView::setSelectionColor(const QColor& c) {
    selectionColor_ = c;
    viewport()->update();
}

QColor TGridView::selectionTextColor() const {
    return selectionTextColor_.isValid() ? selectionTextColor_ : palette().color(QPalette::Text);
}

void TGridView::setSelectionTextColor(const QColor& c) {
    selectionTextColor_ = c;
    viewport()->update();
}

QColor TGridView::footerColor() const {
    if (footerColor_.isValid())
        return footerColor_;
    // Unless a colour is set, 70% of the window colour is mixed over the base colour.
    return blend(palette().color(QPalette::Window), palette().color(QPalette::Base), 0.7);
}

void TGridView::setFooterColor(const QColor& c) {
    footerColor_ = c;
    footer_->update();
    viewport()->update();
}

QColor TGridView::groupRowColor() const {
    if (groupRowColor_.isValid())
        return groupRowColor_;
    // Unless a colour is set, 10% of the highlight is mixed over the base colour.
    return blend(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.10);
}

void TGridView::setGroupRowColor(const QColor& c) {
    groupRowColor_ = c;
    viewport()->update();
}

QColor TGridView::rowBackground(int viewRow, bool selected) const {
    if (selected)
        return selectionColor();
    // Stripes follow the view row, not the record, so filtering or grouping reshuffles them. View
    // row 0 takes the even colour.
    return viewRow % 2 == 0 ? evenRowColor() : oddRowColor();
}

// ---- behaviour -----------------------------------------------------------------------------------

void TGridView::setFilterButtons(bool on) { header_->setFilterButtons(on); }

bool TGridView::filterButtons() const { return header_->filterButtons(); }

void TGridView::setSortingAllowed(bool on) { sortingAllowed_ = on; }

void TGridView::setDefaultSort(const QString& columnName, Qt::SortOrder order) {
    // An unknown name gives -1, which leaves the grid unsorted.
    defaultSortColumn_ = columnOf(columnName);
    defaultSortOrder_ = order;
    proxy_->sort(defaultSortColumn_, order);
}

void TGridView::sortBy(const QString& columnName, Qt::SortOrder order) {
    proxy_->sort(columnOf(columnName), order);
    header_->viewport()->update();
}

void TGridView::clearSort() {
    // Goes back to the default sort, or to no sort when none was set.
    proxy_->sort(defaultSortColumn_, defaultSortOrder_);
    header_->viewport()->update();
}

void TGridView::removeSort() {
    proxy_->sort(-1);
    header_->viewport()->update();
}

TGridColumn* TGridView::sortedColumn() const { return columnAt(proxy_->sortColumn()); }

Qt::SortOrder TGridView::sortOrder() const { return proxy_->sortOrder(); }

void TGridView::onHeaderClicked(int logical) {
    const TGridColumn* c = columnAt(logical);
    if (!sortingAllowed_ || !c || !c->isSortable())
        return;
    // Ctrl+click on a sortable header removes the sort instead of sorting.
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) {
        removeSort();
        return;
    }
    // A column that is not sorted, or sorted descending, becomes ascending. The ascending-sorted
    // column becomes descending.
    const Qt::SortOrder order = proxy_->sortColumn() == logical && proxy_->sortOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    proxy_->sort(logical, order);
    header_->viewport()->update();
}

// ---- filters -------------------------------------------------------------------------------------

void TGridView::setColumnFilter(const QString& columnName, const QStringList& texts) {
    const int c = columnOf(columnName);
    // An unknown column name is ignored without emitting filterChanged.
    if (c < 0)
        return;
    proxy_->setFilter(c, texts);
    header_->viewport()->update();
    emit filterChanged();
}

QStringList TGridView::columnFilter(const QString& columnName) const { return proxy_->filter(columnOf(columnName)); }

void TGridView::clearFilter() {
    // Returns early so filterChanged is emitted only when a filter was really removed.
    if (!proxy_->hasFilter())
        return;
    proxy_->clearFilters();
    header_->viewport()->update();
    emit filterChanged();
}

bool TGridView::isFiltered() const { return proxy_->hasFilter(); }

TGridFilterPopup* TGridView::showFilterPopup(const QString& columnName) {
    const int logical = columnOf(columnName);
    const TGridColumn* c = columnAt(logical);
    if (!c)
        return nullptr;
    // The popup offers the column's distinct texts and starts from its current filter; picking
    // reapplies the filter by column name.
    auto* popup = new TGridFilterPopup(proxy_->distinctTexts(logical), proxy_->filter(logical), this);
    const QString name = c->name();
    connect(popup, &TGridFilterPopup::filterPicked, this,
            [this, name](const QStringList& texts) { setColumnFilter(name, texts); });
    // A section scrolled partly off the left has a negative position. It is clamped to the
    // header's left edge, and the popup opens just below the header.
    const int x = header_->sectionViewportPosition(logical);
    popup->move(header_->mapToGlobal(QPoint(qMax(0, x), header_->height())));
    popup->show();
    return popup;
}

void TGridView::onFilterButton(int logical) {
    if (const TGridColumn* c = columnAt(logical))
        showFilterPopup(c->name());
}

// ---- footer --------------------------------------------------------------------------------------

void TGridView::setFooterVisible(bool on) {
    footerVisible_ = on;
    footer_->setVisible(on);
    updateGeometries();
}

void TGridView::addFooterSummary(const TGridSummary& summary) {
    footer_->addSummary(summary);
    updateGeometries();
}

void TGridView::clearFooterSummaries() { footer_->clearSummaries(); }

QString TGridView::footerText(const QString& columnName) const { return footer_->text(columnName); }

void TGridView::refreshFooter() {
    // Inside beginUpdate the recomputation is only noted; endUpdate runs it.
    if (isUpdating()) {
        footerPending_ = true;
        return;
    }
    footerPending_ = false;
    footer_->recompute();
    // While grouped, the viewport is repainted as well, since group rows are drawn there by
    // TGridGroupRowPainter.
    if (proxy_->groupColumn() >= 0)
        viewport()->update();
}

void TGridView::layoutFooter() {
    if (!footerVisible_) {
        footer_->hide();
        return;
    }
    const QRect vg = viewport()->geometry();
    const int h = footer_->preferredHeight();
    // The footer's bottom edge matches the viewport's. For example, with the viewport at 0 to 399
    // and h = 24 the footer covers 376 to 399.
    footer_->setGeometry(vg.left(), vg.bottom() - h + 1, vg.width(), h);
    footer_->show();
    footer_->raise();
}

void TGridView::updateGeometries() {
    // inGeometry_ stops re-entry while the scroll range and footer geometry are being changed.
    if (inGeometry_)
        return;
    inGeometry_ = true;
    QTableView::updateGeometries();
    if (footerVisible_) {
        // The footer covers the bottom of the viewport; let the rows scroll out from under it.
        const int h = footer_->preferredHeight();
        // Example: 1000 px of rows, a 400 px viewport and a 24 px footer give a maximum of 624
        // instead of 600, so the last row can scroll above the footer.
        const int maximum = qMax(0, verticalHeader()->length() - viewport()->height() + h);
        if (verticalScrollBar()->maximum() != maximum)
            verticalScrollBar()->setRange(0, maximum);
    }
    layoutFooter();
    inGeometry_ = false;
}

// ---- grouping ------------------------------------------------------------------------------------

void TGridView::setGroupColumn(const QString& columnName) {
    const QString before = groupColumnName();
    // An empty name ungroups; an unknown name also gives -1 and ungroups.
    proxy_->setGroupColumn(columnName.isEmpty() ? -1 : columnOf(columnName));
    // groupColumnChanged is emitted only when the grouped column really changed, compared by name.
    if (groupColumnName() != before)
        emit groupColumnChanged(groupColumnName());
}

QString TGridView::groupColumnName() const {
    const TGridColumn* c = columnAt(proxy_->groupColumn());
    return c ? c->name() : QString();
}

void TGridView::setGroupFootersVisible(bool on) { proxy_->setGroupFooters(on); }

void TGridView::addGroupSummary(const TGridSummary& summary) {
    // The proxy takes the whole summary list, so it is copied, extended and handed back.
    auto summaries = proxy_->groupSummaries();
    summaries.push_back(summary);
    proxy_->setGroupSummaries(summaries);
}

void TGridView::expandAll() { proxy_->setAllGroupsExpanded(true); }

void TGridView::collapseAll() { proxy_->setAllGroupsExpanded(false); }

int TGridView::groupCount() const { return static_cast<int>(proxy_->groups().size()); }

void TGridView::toggleGroup(int row) {
    const int g = proxy_->groupAt(row);
    // Rows outside any group header are ignored.
    if (g < 0)
        return;
    proxy_->setGroupExpanded(g, !proxy_->groups()[static_cast<std::size_t>(g)].expanded);
}

// ---- widths --------------------------------------------------------------------------------------

void TGridView::applyWeightedWidths(int gridWidth) {
    std::vector<GridWidths::Column> input;
    input.reserve(columns_.size());
    for (const TGridColumn* c : columns_)
        input.push_back({c->weight(), c->isVisible(), c->width()});
    const std::vector<int> widths = GridWidths::weighted(gridWidth, input);
    // One update bracket around all the setWidth calls, so the grid repaints once at the end.
    beginUpdate();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        columns_[i]->setWidth(widths[i]);
    endUpdate();
}

int TGridView::bestFitWidth(const TGridColumn* column, int sampleRows) const {
    return TGridBestFit::width(*this, column, sampleRows);
}

void TGridView::bestFit(TGridColumn* column, int sampleRows) {
    beginUpdate();
    if (column) {
        // A null column means every visible column.
        column->setWidth(bestFitWidth(column, sampleRows));
    } else {
        for (TGridColumn* c : columns_)
            if (c->isVisible())
                c->setWidth(bestFitWidth(c, sampleRows));
    }
    endUpdate();
}

void TGridView::setColumnAutoWidth(bool on) {
    autoWidth_ = on;
    if (on)
        fitAutoWidth();
}

void TGridView::fitAutoWidth() {
    // Shares the viewport width among the visible columns in proportion to base widths. autoBase_
    // holds each column's base and autoFitted_ the width the last fit gave it.
    const int room = viewport()->width();
    // A width set since the last fit (by the program or the user) is the column's own again.
    const auto oz = [this](const TGridColumn* c) {
        // For example, a base of 100 fitted to 150 stays 100 while the width is still 150. If the
        // width was set to 200 since, 200 becomes the base. qMax(1) keeps a zero-width column from
        // getting no share at all.
        const auto f = autoFitted_.constFind(c);
        if (f == autoFitted_.constEnd() || *f != c->width())
            autoBase_.insert(c, qMax(1, c->width()));
        return autoBase_.value(c);
    };
    int total = 0;
    for (const TGridColumn* c : columns_)
        if (c->isVisible())
            total += oz(c);
    // Nothing happens with no visible column or an empty viewport.
    if (total <= 0 || room <= 0)
        return;
    applyingLayout_ = true;
    int used = 0;
    TGridColumn* last = nullptr;
    for (TGridColumn* c : columns_) {
        if (!c->isVisible())
            continue;
        // Example: bases 100, 200 and 100 (total 400) in 650 px floor to 162, 325 and 162, using
        // 649.
        const int w = static_cast<int>(std::floor(double(autoBase_.value(c)) * room / total));
        // Signals are blocked so each setWidth does not call onColumnChanged; the header is
        // updated once by applyColumnLayout at the end.
        const QSignalBlocker block(c);
        c->setWidth(w);
        autoFitted_.insert(c, c->width());
        used += w;
        last = c;
    }
    // The last visible column takes the rounding remainder (1 px in the example, giving 163), so
    // the widths add up to the room exactly.
    if (last) {
        const QSignalBlocker block(last);
        last->setWidth(last->width() + room - used);
        autoFitted_.insert(last, last->width());
    }
    applyingLayout_ = false;
    applyColumnLayout();
}

void TGridView::resizeEvent(QResizeEvent* event) {
    // The base class runs first so the viewport already has its new width when the fit reads it.
    QTableView::resizeEvent(event);
    if (autoWidth_)
        fitAutoWidth();
    layoutFooter();
    emit gridResized(size());
}

// ---- rows and focus ------------------------------------------------------------------------------

int TGridView::recordIndex(int viewRow) const { return proxy_->recordAt(viewRow); }

int TGridView::viewRowOf(int record) const { return proxy_->rowOf(record); }

int TGridView::focusedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int TGridView::focusedRecord() const { return recordIndex(focusedRow()); }

bool TGridView::setFocusedRecord(int record) {
    const int row = proxy_->rowOf(record);
    if (row < 0)
        return false;
    // Keeps the focused column; -1 lets setFocusedRow pick the first visible one.
    setFocusedRow(row, currentIndex().isValid() ? currentIndex().column() : -1);
    scrollTo(currentIndex());
    return true;
}

TGridColumn* TGridView::focusedColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? columnAt(current.column()) : nullptr;
}

void TGridView::setFocusedColumn(TGridColumn* column) {
    const int c = indexOf(column);
    const int row = focusedRow();
    if (c >= 0 && row >= 0)
        setFocusedRow(row, c);
}

std::vector<int> TGridView::visibleRecords() const { return proxy_->records(); }

int TGridView::visibleRecordCount() const { return static_cast<int>(proxy_->records().size()); }

void TGridView::setFocusedRow(int row, int column) {
    // An invalid or hidden column is replaced by the first visible one in visual order. If all are
    // hidden, column stays -1 and qMax below uses 0.
    if (column < 0 || column >= gridColumnCount() || header_->isSectionHidden(column)) {
        column = -1;
        for (int visual = 0; visual < header_->count() && column < 0; ++visual) {
            const int logical = header_->logicalIndex(visual);
            if (!header_->isSectionHidden(logical))
                column = logical;
        }
    }
    const QModelIndex index = proxy_->index(row, qMax(0, column));
    // A row out of range gives an invalid index and leaves the focus as it was.
    if (!index.isValid())
        return;
    // With Rows the whole row is selected; the change of current index reaches currentChanged
    // below.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Any focus move clears the search text except one made by the search itself.
    if (!search_.moving() && (current.row() != previous.row() || current.column() != previous.column()))
        search_.clear();
    const int record = recordIndex(current.isValid() ? current.row() : -1);
    // Only a change of record goes on. Moving to another column of the same record, or a rebuild
    // that keeps the record, is not reported.
    if (record == lastFocusedRecord_)
        return;
    lastFocusedRecord_ = record;
    TClientDataSet* ds = proxy_->dataSet();
    // The dataset is moved only while it is browsing, its controls are enabled and its record
    // differs. syncing_ keeps onDataSetCurrentChanged from echoing the move back.
    if (syncCurrent_ && !syncing_ && record >= 0 && ds && !ds->ControlsDisabled() &&
        ds->DataSetState() == TClientDataSet::State::Browse && ds->RecNo() != record) {
        syncing_ = true;
        ds->SetRecNo(record);
        syncing_ = false;
    }
    emit focusedRecordChanged(record);
}

void TGridView::onDataSetCurrentChanged(int record) {
    // Skips changes this view caused itself, a grid not synced or not attached, and a record that
    // already has the focus.
    if (syncing_ || !syncCurrent_ || !isAttached() || record == focusedRecord())
        return;
    const int row = proxy_->rowOf(record);
    // A record with no row in the view leaves the focus where it is.
    if (row < 0)
        return;
    syncing_ = true;
    setFocusedRow(row, currentIndex().isValid() ? currentIndex().column() : -1);
    scrollTo(currentIndex());
    syncing_ = false;
}

void TGridView::onSourceAboutToReset() { dataResetPending_ = true; }

void TGridView::onProxyAboutToReset() {
    // Saved before the reset, while the old rows still map to records.
    rememberedRecord_ = focusedRecord();
    rememberedColumn_ = currentIndex().isValid() ? currentIndex().column() : -1;
    const TClientDataSet* ds = proxy_->dataSet();
    rememberedCount_ = ds ? ds->RecordCount() : -1;
}

void TGridView::onProxyRebuilt() {
    applyColumnLayout();
    search_.clear();
    const TClientDataSet* ds = proxy_->dataSet();
    const int count = ds ? ds->RecordCount() : -1;
    // A new content focuses the first row; the same content (a recount, a new sort or filter)
    // keeps the focused record where it still shows.
    const bool sameContent = !dataResetPending_ || (count == rememberedCount_ && count >= 0);
    if (dataResetPending_)
        lastFocusedRecord_ = -2; // report the focus after a load even when the index is the same
    dataResetPending_ = false;
    // While restoring, currentChanged does not move the dataset, but it still emits
    // focusedRecordChanged.
    syncing_ = true;
    if (proxy_->rowCount() > 0) {
        int row = sameContent && rememberedRecord_ >= 0 ? proxy_->rowOf(rememberedRecord_) : -1;
        if (row < 0)
            row = 0;
        setFocusedRow(row, rememberedColumn_);
        if (currentIndex().isValid())
            scrollTo(currentIndex());
    } else if (lastFocusedRecord_ != -1) {
        lastFocusedRecord_ = -1;
        // A table that is gone was destroyed with its window, which may be half destroyed itself:
        // nobody is told.
        const TClientTableModel* model = proxy_->tableModel();
        if (!model || model->dataSet())
            emit focusedRecordChanged(-1);
    }
    syncing_ = false;
    refreshFooter();
    updateGeometries();
}

// ---- input ---------------------------------------------------------------------------------------

void TGridView::toggleCheck(int row, int column) {
    const TGridColumn* c = columnAt(column);
    const int record = recordIndex(row);
    // Only checkbox columns with a toggle callback react; the callback gets the record, not the
    // view row.
    if (c && record >= 0 && c->kind() == TGridColumn::Kind::CheckBox && c->toggle())
        c->toggle()(record);
}

void TGridView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int row = focusedRow();
    const QModelIndex current = currentIndex();

    // On a group header without modifiers, Left or Minus collapses, Right or Plus expands, and
    // Enter, Return or Space toggles. Other keys fall through.
    if (row >= 0 && proxy_->rowKind(row) == TGridFilterProxy::RowKind::GroupHeader && !mods) {
        const int g = proxy_->groupAt(row);
        const bool expanded = g >= 0 && proxy_->groups()[static_cast<std::size_t>(g)].expanded;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Minus:
            if (expanded)
                toggleGroup(row);
            return;
        case Qt::Key_Right:
        case Qt::Key_Plus:
            if (!expanded)
                toggleGroup(row);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: toggleGroup(row); return;
        default: break;
        }
    }

    // Space toggles a checkbox only while no search text is typed, so a space can also extend the
    // search.
    if (event->key() == Qt::Key_Space && !mods && search_.text().isEmpty() && current.isValid()) {
        const TGridColumn* c = columnAt(current.column());
        if (c && c->kind() == TGridColumn::Kind::CheckBox && c->toggle()) {
            toggleCheck(current.row(), current.column());
            return;
        }
    }

    // The search sees keys before the table. A key it does not take drops the search text and goes
    // to default navigation.
    if (incrementalSearch_ && search_.key(event, row))
        return;
    search_.clear();
    QTableView::keyPressEvent(event);
}

void TGridView::mousePressEvent(QMouseEvent* event) {
    search_.clear();
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && event->button() == Qt::LeftButton) {
        // A left click on the expander at the left edge of a group header row toggles the group
        // instead of the normal click handling.
        if (proxy_->rowKind(index.row()) == TGridFilterProxy::RowKind::GroupHeader &&
            pos.x() < TGridGroupRowPainter::kExpander + 6) {
            setFocusedRow(index.row(), index.column());
            toggleGroup(index.row());
            return;
        }
        const TGridColumn* c = columnAt(index.column());
        // A press on a cell's button only marks it pressed; the click is reported on release.
        if (c && c->kind() == TGridColumn::Kind::Button && recordIndex(index.row()) >= 0 &&
            TGridCellDelegate::buttonRect(visualRect(index)).contains(pos)) {
            pressedRow_ = index.row();
            pressedColumn_ = index.column();
            delegate_->setPressed(pressedRow_, pressedColumn_);
            viewport()->update(visualRect(index));
        }
    }
    QTableView::mousePressEvent(event);
}

void TGridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // Nothing to do when the press was not on a button.
    if (pressedRow_ < 0)
        return;
    const QModelIndex pressed = proxy_->index(pressedRow_, pressedColumn_);
    const int record = recordIndex(pressedRow_);
    TGridColumn* c = columnAt(pressedColumn_);
    const bool inside =
        pressed.isValid() && TGridCellDelegate::buttonRect(visualRect(pressed)).contains(event->position().toPoint());
    // The pressed state is cleared and repainted before buttonClicked is emitted.
    pressedRow_ = pressedColumn_ = -1;
    delegate_->setPressed(-1, -1);
    if (pressed.isValid())
        viewport()->update(visualRect(pressed));
    // Reported only when released inside the same button and the row still has a record.
    if (inside && record >= 0 && c)
        emit buttonClicked(record, c);
}

void TGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    if (proxy_->rowKind(index.row()) == TGridFilterProxy::RowKind::GroupHeader) {
        toggleGroup(index.row());
        return;
    }
    const int record = recordIndex(index.row());
    if (record < 0)
        return;
    const TGridColumn* c = columnAt(index.column());
    if (c && c->kind() == TGridColumn::Kind::CheckBox && c->toggle()) {
        toggleCheck(index.row(), index.column());
        return;
    }
    // Double clicks on button cells are not reported as record double clicks.
    if (c && c->kind() == TGridColumn::Kind::Button)
        return;
    emit recordDoubleClicked(record);
}

void TGridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Only horizontal scrolling moves the columns the footer cells follow.
    if (dx)
        footer_->update();
}

void TGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        // The footer takes the view's font, and the geometry is redone since the footer's height
        // can change with it.
        footer_->setFont(font());
        footer_->update();
        updateGeometries();
    }
}

// ---- painting ------------------------------------------------------------------------------------

void TGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // Group rows are drawn over what the base class painted.
    if (proxy_->groupColumn() >= 0)
        TGridGroupRowPainter::paint(*this, event->rect());
    // The empty message shows only when attached and with columns, so a detached or column-less
    // grid stays blank.
    if (proxy_->rowCount() == 0 && isAttached() && gridColumnCount() > 0) {
        QPainter p(viewport());
        QColor c = palette().color(QPalette::Text);
        c.setAlpha(110);
        p.setPen(c);
        QRect area = viewport()->rect();
        // Keeps the message out from under the footer.
        if (footerVisible_)
            area.setBottom(area.bottom() - footer_->height());
        p.drawText(area.adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Gösterilecek kayıt yok"));
    }
}

QMenu* TGridView::createHeaderMenu(int columnIndex) { return TGridHeaderMenu::create(*this, columnIndex); }
