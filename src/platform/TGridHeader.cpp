/*
 * Draws a horizontal grid header whose sections each show a gradient band, a bold caption that
 * fits, wraps or elides, a sort triangle, and a funnel filter button for filterable columns.
 * Column, filter and sort state are read from the model cast to TGridFilterProxy; without one,
 * sections draw a blank caption with no mark or button. Mouse tracking keeps `hoverSection_` and
 * `hoverButton_` current, so a narrow column shows its button on hover. A left press on a button
 * emits `filterButtonClicked` instead of the usual section click. `paintEvent` extends the band
 * past the last section.
 */
#include "TGridHeader.h"

#include "TGridColumn.h"
#include "TGridFilterProxy.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kButton = 16; // filter button square
constexpr int kPad = 6;
constexpr int kSortMark = 10;

// Lightness below 0.5 picks the dark-background variants of the gradient, separators and filtered
// mark.
bool isDark(const QColor& c) { return c.lightnessF() < 0.5; }

} // namespace

// The built-in sort indicator is off because `paintSection` draws its own. A minimum section size
// of 0 lets columns shrink fully, which is why every drawing step checks for room.
TGridHeader::TGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setMouseTracking(true);
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setDefaultAlignment(Qt::AlignCenter);
    setMinimumSectionSize(0);
}

// Negative heights clamp to 0, which makes `sizeHint` fall back to QHeaderView's; `updateGeometry`
// makes the layout ask again.
void TGridHeader::setFixedHeaderHeight(int height) {
    fixedHeight_ = qMax(0, height);
    updateGeometry();
}

void TGridHeader::setFilterButtons(bool on) {
    filterButtons_ = on;
    viewport()->update();
}

void TGridHeader::setColors(const QColor& background, const QColor& text, const QColor& line) {
    background_ = background;
    text_ = text;
    line_ = line;
    viewport()->update();
}

QSize TGridHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    if (fixedHeight_ > 0)
        s.setHeight(fixedHeight_);
    return s;
}

// Null when the model is not a TGridFilterProxy; each caller checks before use.
TGridFilterProxy* TGridHeader::proxy() const { return qobject_cast<TGridFilterProxy*>(model()); }

bool TGridHeader::hasFilterButton(int logicalIndex) const {
    if (!filterButtons_)
        return false;
    const TGridFilterProxy* p = proxy();
    const TGridColumn* c = p ? p->column(logicalIndex) : nullptr;
    return c && c->isFilterable();
}

// The square is 16 px, or the section height minus 4 if smaller, right-aligned `kPad` in and
// vertically centred. For example, for a section spanning x 100–199 and y 0–23, size is 16, left
// is 199 − 6 − 16 + 1 = 178 and top is 11 − 8 = 3.
QRect TGridHeader::buttonRect(const QRect& section) const {
    const int size = qMin(kButton, section.height() - 4);
    return QRect(section.right() - kPad - size + 1, section.center().y() - size / 2, size, size);
}

// Hit-test rectangle for the mouse handlers: empty when hidden, without a button, or narrower than
// 28 px (16 + 2 × 6). This is the same width test `paintSection` uses, so a narrow column's button
// is clickable whenever it can appear on hover.
QRect TGridHeader::filterButtonRect(int logicalIndex) const {
    if (!hasFilterButton(logicalIndex) || isSectionHidden(logicalIndex))
        return {};
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    if (section.width() < kButton + 2 * kPad)
        return {};
    return buttonRect(section);
}

// Auto-sized width grows by the button and pad when there is one. It grows by `kSortMark` even
// when the column is unsorted, so sorting later needs no resize.
QSize TGridHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (hasFilterButton(logicalIndex))
        s.rwidth() += kButton + kPad;
    s.rwidth() += kSortMark;
    return s;
}

void TGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    // Colors left invalid by `setColors` fall back to the palette, here and for the separator
    // line.
    const QColor base = background_.isValid() ? background_ : palette().color(QPalette::Button);
    const QColor textColor = text_.isValid() ? text_ : palette().color(QPalette::ButtonText);
    const bool dark = isDark(base);

    painter->save();
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, base.lighter(dark ? 135 : 106));
    fill.setColorAt(0.55, base);
    fill.setColorAt(1.0, base.darker(dark ? 115 : 104));
    painter->fillRect(rect, fill);

    // Right edge gets the separator, the bottom a darker line, and dark bands also a faint white
    // top line.
    const QColor separator = line_.isValid() ? line_ : (dark ? base.lighter(150) : base.darker(118));
    painter->setPen(separator);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(dark ? base.darker(140) : base.darker(125));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (dark) {
        painter->setPen(QColor(255, 255, 255, 40));
        painter->drawLine(rect.topLeft(), rect.topRight());
    }

    const TGridFilterProxy* p = proxy();
    const TGridColumn* column = p ? p->column(logicalIndex) : nullptr;
    const bool filtered = p && p->isFiltered(logicalIndex);
    const bool sorted = p && p->sortColumn() == logicalIndex;
    const QString caption = column ? column->headerText() : QString();

    QFont f = font();
    f.setBold(true);
    painter->setFont(f);
    const QFontMetrics fm(f);
    QRect textRect = rect.adjusted(kPad, 2, -kPad, -2);
    if (sorted)
        textRect.setRight(textRect.right() - kSortMark);
    // A caption that may wrap needs room for its longest word, else for all of it.
    const bool twoLines = textRect.height() >= 2 * fm.lineSpacing();
    int needed = fm.horizontalAdvance(caption);
    if (twoLines && caption.contains(QLatin1Char(' '))) {
        needed = 0;
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            needed = qMax(needed, fm.horizontalAdvance(word));
    }
    // The filter button always shows where it leaves the caption room; in a narrow column only
    // while the mouse is on it or the column is filtered, drawn over the caption's end.
    const bool canButton = hasFilterButton(logicalIndex) && rect.width() >= kButton + 2 * kPad;
    // `roomy` means the caption still fits beside the button with a 2 px gap; only then does the
    // text area shrink. Otherwise a filtered or hovered column's button is drawn over the
    // caption's end.
    const bool roomy = textRect.width() - kButton - 2 >= needed;
    const bool hasButton = canButton && (roomy || filtered || hoverSection_ == logicalIndex);
    if (canButton && roomy)
        textRect.setRight(textRect.right() - kButton - 2);

    painter->setPen(textColor);
    const Qt::Alignment align = column ? column->headerAlignment() : Qt::AlignCenter;
    // Three cases: the caption fits on one line; or it wraps at spaces when two lines fit; or it
    // is elided at the right.
    if (fm.horizontalAdvance(caption) <= textRect.width())
        painter->drawText(textRect, static_cast<int>(align), caption);
    else if (twoLines && caption.contains(QLatin1Char(' ')))
        painter->drawText(textRect, static_cast<int>(align) | Qt::TextWordWrap, caption);
    else
        painter->drawText(textRect, static_cast<int>(align), fm.elidedText(caption, Qt::ElideRight, textRect.width()));

    painter->setRenderHint(QPainter::Antialiasing, true);
    if (sorted) {
        // The triangle sits in the `kSortMark` strip reserved right of the text, and so left of a
        // roomy button; it points up for ascending.
        const int x = textRect.right() + kSortMark / 2 + 1;
        const int y = rect.center().y();
        QPainterPath mark;
        if (p->sortOrder() == Qt::AscendingOrder) {
            mark.moveTo(x - 4, y + 2);
            mark.lineTo(x + 4, y + 2);
            mark.lineTo(x, y - 3);
        } else {
            mark.moveTo(x - 4, y - 2);
            mark.lineTo(x + 4, y - 2);
            mark.lineTo(x, y + 3);
        }
        mark.closeSubpath();
        painter->setPen(Qt::NoPen);
        painter->setBrush(textColor);
        painter->drawPath(mark);
    }

    if (hasButton) {
        const QRect b = buttonRect(rect);
        const bool hover = hoverSection_ == logicalIndex && hoverButton_;
        QColor funnel = textColor;
        // A filtered column shows a filled rounded square with the funnel in the contrasting
        // color. Otherwise hovering the button adds a frame and glow and full opacity, and the
        // idle funnel is dimmed to alpha 150.
        if (filtered) {
            const QColor mark = dark ? QColor(Qt::white) : palette().color(QPalette::Highlight);
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            painter->drawRoundedRect(QRectF(b).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            funnel = dark ? base : palette().color(QPalette::HighlightedText);
        } else {
            if (hover) {
                QColor frame = textColor;
                frame.setAlpha(90);
                painter->setPen(frame);
                QColor glow = dark ? QColor(255, 255, 255, 40) : QColor(255, 255, 255, 150);
                painter->setBrush(glow);
                painter->drawRoundedRect(QRectF(b).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            }
            funnel.setAlpha(hover ? 255 : 150);
        }
        const QPointF c = QRectF(b).center();
        QPainterPath shape;
        shape.moveTo(c.x() - 4.5, c.y() - 3.5);
        shape.lineTo(c.x() + 4.5, c.y() - 3.5);
        shape.lineTo(c.x() + 1.0, c.y() + 0.5);
        shape.lineTo(c.x() + 1.0, c.y() + 4.0);
        shape.lineTo(c.x() - 1.0, c.y() + 3.0);
        shape.lineTo(c.x() - 1.0, c.y() + 0.5);
        shape.closeSubpath();
        painter->setPen(Qt::NoPen);
        painter->setBrush(funnel);
        painter->drawPath(shape);
    }
    // Undoes the font, pen, brush and antialiasing changes so the next section QHeaderView paints
    // starts clean.
    painter->restore();
}

void TGridHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    // The band goes on past the last column, so the header reads as one bar.
    const int end = length() - offset();
    if (end >= viewport()->width())
        return;
    const QColor base = background_.isValid() ? background_ : palette().color(QPalette::Button);
    const bool dark = isDark(base);
    const QRect rest(qMax(0, end), 0, viewport()->width() - qMax(0, end), viewport()->height());
    QPainter painter(viewport());
    QLinearGradient fill(rest.topLeft(), rest.bottomLeft());
    fill.setColorAt(0.0, base.lighter(dark ? 135 : 106));
    fill.setColorAt(0.55, base);
    fill.setColorAt(1.0, base.darker(dark ? 115 : 104));
    painter.fillRect(rest, fill);
    painter.setPen(dark ? base.darker(140) : base.darker(125));
    painter.drawLine(rest.bottomLeft(), rest.bottomRight());
}

void TGridHeader::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // Sections show the selection only when highlighted; otherwise a newly selected row (all
    // columns) would repaint the whole header on every move of the focused row.
    if (highlightSections())
        QHeaderView::selectionChanged(selected, deselected);
}

void TGridHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int logical = logicalIndexAt(event->position().toPoint());
        // A press on the button is accepted and not passed on, so it starts no section click, sort
        // or drag.
        if (logical >= 0 && filterButtonRect(logical).contains(event->position().toPoint())) {
            event->accept();
            emit filterButtonClicked(logical);
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void TGridHeader::mouseMoveEvent(QMouseEvent* event) {
    const int logical = logicalIndexAt(event->position().toPoint());
    const bool onButton = logical >= 0 && filterButtonRect(logical).contains(event->position().toPoint());
    // Repaints only when the hovered section or the on-button state changes, not on every move;
    // the base call still handles resize and drag.
    if (logical != hoverSection_ || onButton != hoverButton_) {
        hoverSection_ = logical;
        hoverButton_ = onButton;
        viewport()->update();
    }
    QHeaderView::mouseMoveEvent(event);
}

void TGridHeader::leaveEvent(QEvent* event) {
    // Leaving clears the hover so a narrow, unfiltered column hides its button again.
    if (hoverSection_ != -1) {
        hoverSection_ = -1;
        hoverButton_ = false;
        viewport()->update();
    }
    QHeaderView::leaveEvent(event);
}
