/*
 * Paints each grid cell by asking the view's filter proxy whether the row is a group header, a
 * group footer or a data record, and which column and record it shows. Group headers get only
 * their fill and bottom line, because the view draws their caption. Group footers show the proxy's
 * footer text in bold, right-aligned. Data cells get the row background and one-pixel right and
 * bottom lines, then text, an icon, a checkbox, a progress bar, a button, or the column's own
 * painter. setPressed marks the button cell drawn pressed, and text widths are cached per font in
 * a ring of caches.
 */
#include "TGridCellDelegate.h"

#include "TGridColumn.h"
#include "TGridFilterProxy.h"
#include "TGridView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kTextPad = 5;
// A cache is cleared all at once when it reaches this many entries, which bounds memory without
// evicting entries one by one.
constexpr qsizetype kWidthCacheSize = 20000;

Qt::Alignment horizontal(Qt::Alignment a) { return a & Qt::AlignHorizontal_Mask; }

} // namespace

TGridCellDelegate::TGridCellDelegate(TGridView* view) : QAbstractItemDelegate(view), view_(view) {}

// paint draws a Button cell as pressed only when its view row and column equal exactly this pair.
void TGridCellDelegate::setPressed(int row, int column) {
    pressedRow_ = row;
    pressedColumn_ = column;
}

// A button gets a 4-pixel margin and is at most 30 pixels tall. A 100x24 cell gives a 91x16
// button, centred vertically.
QRect TGridCellDelegate::buttonRect(const QRect& cell) {
    const int h = qMin(cell.height() - 8, 30);
    return QRect(cell.left() + 4, cell.center().y() - h / 2, cell.width() - 9, h);
}

// The box is at most 16 pixels square and centred; in a 14-pixel-tall cell it shrinks to 10.
QRect TGridCellDelegate::checkRect(const QRect& cell) {
    const int s = qMin(16, cell.height() - 4);
    return QRect(cell.center().x() - s / 2, cell.center().y() - s / 2, s, s);
}

// Every row reports the view's fixed row height, whatever its content.
QSize TGridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), view_->rowHeight());
}

void TGridCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TGridFilterProxy* proxy = view_->proxy();
    const int row = index.row();
    const int col = index.column();
    const QRect cell = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const TGridFilterProxy::RowKind kind = proxy->rowKind(row);
    const QColor line = view_->gridLineColor();

    if (kind == TGridFilterProxy::RowKind::GroupHeader) {
        p->fillRect(cell, selected ? view_->selectionColor() : view_->groupRowColor());
        p->setPen(line.darker(110));
        p->drawLine(cell.bottomLeft(), cell.bottomRight());
        return; // the caption spans the row; the view draws it
    }
    if (kind == TGridFilterProxy::RowKind::GroupFooter) {
        p->fillRect(cell, view_->footerColor());
        p->setPen(line);
        p->drawLine(cell.bottomLeft(), cell.bottomRight());
        const QString t = proxy->groupFooterText(proxy->groupAt(row), col);
        if (!t.isEmpty()) {
            QFont f = view_->font();
            f.setBold(true);
            p->setFont(f);
            p->setPen(view_->palette().color(QPalette::Text));
            p->drawText(cell.adjusted(kTextPad, 0, -kTextPad - 1, -1), Qt::AlignRight | Qt::AlignVCenter, t);
        }
        return;
    }

    // The view chooses the row background, which includes the selected state. It is kept so a
    // custom painter can see the same colour.
    const QColor background = view_->rowBackground(row, selected);
    p->fillRect(cell, background);
    p->setPen(line);
    // The right and bottom grid lines as one-pixel fills: the pixels of a one-pixel pen, without the
    // stroker that Qt 6's default (non-cosmetic) pen goes through; lines were a quarter of a repaint.
    p->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), line);
    p->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), line);

    const TGridColumn* column = proxy->column(col);
    const int record = proxy->recordAt(row);
    // When the proxy has no column or no record for the cell, only the background and grid lines
    // are drawn.
    if (!column || record < 0)
        return;
    // Content is drawn inside the grid-line pixels so it never covers them.
    const QRect r = cell.adjusted(0, 0, -1, -1);
    const QColor text = selected ? view_->selectionTextColor() : view_->palette().color(QPalette::Text);
    QFont font = view_->font();
    if (selected && view_->selectionBold())
        font.setBold(true);
    p->setFont(font);
    p->setPen(text);

    switch (column->kind()) {
    case TGridColumn::Kind::Text: paintText(p, r, proxy->text(record, col), *column); break;
    case TGridColumn::Kind::Icon: paintIcon(p, r, proxy->value(record, col), *column, text); break;
    // A checkbox is ticked only when the value converts to the integer 1.
    case TGridColumn::Kind::CheckBox: paintCheck(p, r, proxy->value(record, col).toInt() == 1, selected); break;
    case TGridColumn::Kind::Progress: paintProgress(p, r, proxy->value(record, col), *column); break;
    case TGridColumn::Kind::Button: paintButton(p, r, *column, row == pressedRow_ && col == pressedColumn_); break;
    case TGridColumn::Kind::Custom:
        if (column->painter()) {
            TGridCellState state;
            state.viewRow = row;
            state.selected = selected;
            // Focus is per row: every cell in the view's current row is reported as focused.
            state.focused = view_->currentIndex().row() == row;
            state.background = background;
            state.text = text;
            state.font = font;
            // The clip and the save/restore keep a custom painter inside its cell and stop its
            // pen, font or brush changes from reaching later cells.
            p->save();
            p->setClipRect(r);
            column->painter()(*p, r, record, state);
            p->restore();
        } else {
            paintText(p, r, proxy->text(record, col), *column);
        }
        break;
    }
}

void TGridCellDelegate::paintText(QPainter* p, const QRect& r, const QString& text, const TGridColumn& column) const {
    if (text.isEmpty())
        return;
    const QRect box = r.adjusted(kTextPad, 2, -kTextPad, -2);
    int flags = static_cast<int>(column.alignment());
    if (column.wrapText()) {
        p->drawText(box, flags | Qt::TextWordWrap, text);
        return;
    }
    // The cached width spares a shaping pass for text that fits; only text that overflows pays for
    // elidedText.
    if (textWidth(p->font(), text) > box.width())
        p->drawText(box, flags, QFontMetrics(p->font()).elidedText(text, Qt::ElideRight, box.width()));
    else
        p->drawText(box, flags, text);
}

int TGridCellDelegate::textWidth(const QFont& font, const QString& text) const {
    // Measuring shapes the text, which costs about as much as drawing it; cells show the same
    // texts again page after page.
    WidthCache* cache = nullptr;
    // Caches are found by font. On a miss, the next slot is taken round-robin, which drops that
    // slot's previous font and all its widths.
    for (WidthCache& c : widthCaches_)
        if (c.font == font) {
            cache = &c;
            break;
        }
    if (!cache) {
        cache = &widthCaches_[nextWidthCache_];
        nextWidthCache_ = (nextWidthCache_ + 1) % widthCaches_.size();
        cache->font = font;
        cache->widths.clear();
    }
    const auto it = cache->widths.constFind(text);
    if (it != cache->widths.cend())
        return *it;
    if (cache->widths.size() >= kWidthCacheSize)
        cache->widths.clear();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    cache->widths.insert(text, width);
    return width;
}

void TGridCellDelegate::paintIcon(QPainter* p, const QRect& r, const QVariant& value, const TGridColumn& column,
                                  const QColor& text) const {
    const TGridColumn::IconItem* item = column.iconFor(value);
    if (!item)
        return;
    QSize size = column.iconSize();
    // Icons taller than the row minus 4 pixels are scaled down with their aspect kept. A 32x32
    // icon in a 20-pixel row becomes 16x16.
    const int room = qMax(0, r.height() - 4);
    if (size.height() > room)
        size.scale(room, room, Qt::KeepAspectRatio);
    QRect area = r.adjusted(3, 0, -3, 0);
    // With a description, the icon sits at the left and the text follows after a 4-pixel gap; the
    // column alignment is then not used.
    if (column.showsIconText() && !item->description.isEmpty()) {
        const QRect iconRect(area.left(), r.center().y() - size.height() / 2, size.width(), size.height());
        item->icon.paint(p, iconRect);
        p->setPen(text);
        p->drawText(area.adjusted(size.width() + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item->description);
        return;
    }
    const Qt::Alignment h = horizontal(column.alignment());
    int x = area.center().x() - size.width() / 2;
    if (h == Qt::AlignLeft)
        x = area.left();
    else if (h == Qt::AlignRight)
        x = area.right() - size.width() + 1;
    item->icon.paint(p, QRect(x, r.center().y() - size.height() / 2, size.width(), size.height()));
}

void TGridCellDelegate::paintCheck(QPainter* p, const QRect& r, bool checked, bool selected) const {
    // The half-pixel inset puts the one-pixel antialiased outline on pixel centres, so it is not
    // blurred over two pixels.
    const QRectF box = QRectF(checkRect(r)).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPalette& pal = view_->palette();
    p->setRenderHint(QPainter::Antialiasing, true);
    if (checked) {
        const QColor accent = pal.color(QPalette::Highlight);
        p->setPen(accent.darker(115));
        p->setBrush(accent);
        p->drawRoundedRect(box, 3, 3);
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        // The tick's pen grows with the box, at one eighth of its width but at least 1.6; a
        // 15-pixel box gives about 1.9.
        QPen pen(pal.color(QPalette::HighlightedText), qMax(1.6, box.width() / 8.0), Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawPath(tick);
    } else {
        p->setPen(selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid));
        p->setBrush(pal.color(QPalette::Base));
        p->drawRoundedRect(box, 3, 3);
    }
    // Antialiasing is switched off again because the painter is shared with the cells drawn after
    // this one.
    p->setRenderHint(QPainter::Antialiasing, false);
}

void TGridCellDelegate::paintProgress(QPainter* p, const QRect& r, const QVariant& value,
                                      const TGridColumn& column) const {
    const int lo = column.progressMinimum();
    const int hi = column.progressMaximum();
    // The value is clamped to the column's range. With 0..100, a value of 150 gives fraction 1; a
    // range where hi is not above lo always gives 0.
    const double v = qBound(double(lo), value.toDouble(), double(hi));
    const double fraction = hi > lo ? (v - lo) / (hi - lo) : 0.0;
    const int h = qMin(16, r.height() - 6);
    const QRectF bar(r.left() + 6.5, r.center().y() - h / 2 + 0.5, r.width() - 13, h - 1);
    if (bar.width() < 4)
        return;
    const QPalette& pal = view_->palette();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(pal.color(QPalette::Mid));
    p->setBrush(pal.color(QPalette::Base).darker(104));
    p->drawRoundedRect(bar, h / 2.0 - 1, h / 2.0 - 1);
    if (fraction > 0) {
        QRectF done = bar.adjusted(1, 1, -1, -1);
        // The fill is at least as wide as it is tall, so that even 1% shows a full rounded pill
        // rather than a sliver.
        done.setWidth(qMax(done.height(), done.width() * fraction));
        const QColor accent = pal.color(QPalette::Highlight);
        QLinearGradient g(done.topLeft(), done.bottomLeft());
        g.setColorAt(0, accent.lighter(125));
        g.setColorAt(1, accent);
        p->setPen(Qt::NoPen);
        p->setBrush(g);
        p->drawRoundedRect(done, done.height() / 2.0, done.height() / 2.0);
    }
    p->setRenderHint(QPainter::Antialiasing, false);
    QFont f = p->font();
    f.setPointSizeF(qMax(6.0, f.pointSizeF() - 1));
    f.setBold(true);
    p->setFont(f);
    // Above 45% the fill reaches the centred label, so the label switches to the highlighted-text
    // colour.
    p->setPen(fraction > 0.45 ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    // The label rounds the fraction: 0.456 shows as "46%".
    p->drawText(bar, Qt::AlignCenter, QStringLiteral("%1%").arg(qRound(fraction * 100)));
}

void TGridCellDelegate::paintButton(QPainter* p, const QRect& r, const TGridColumn& column, bool pressed) const {
    const QRectF b = QRectF(buttonRect(r)).adjusted(0.5, 0.5, -0.5, -0.5);
    // Buttons too small to draw recognisably are left blank.
    if (b.width() < 6 || b.height() < 6)
        return;
    const QPalette& pal = view_->palette();
    const QColor base = pal.color(QPalette::Button);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, pressed ? base.darker(112) : base.lighter(106));
    g.setColorAt(1, pressed ? base.darker(104) : base.darker(106));
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(pal.color(QPalette::Mid));
    p->setBrush(g);
    p->drawRoundedRect(b, 4, 4);
    p->setRenderHint(QPainter::Antialiasing, false);

    const QIcon icon = column.buttonIcon();
    const QString text = column.buttonText();
    // The icon is at most 20 pixels and 6 pixels shorter than the button.
    const int iconSide = icon.isNull() ? 0 : qMin(20, int(b.height()) - 6);
    const QFontMetrics fm(p->font());
    const int textWidth = text.isEmpty() ? 0 : fm.horizontalAdvance(text);
    // Icon and text are centred as one group, with the 5-pixel gap only when both are present.
    const int total = iconSide + (iconSide && textWidth ? 5 : 0) + textWidth;
    int x = int(b.center().x()) - total / 2;
    if (iconSide) {
        icon.paint(p, QRect(x, int(b.center().y()) - iconSide / 2, iconSide, iconSide));
        x += iconSide + 5;
    }
    if (textWidth) {
        p->setPen(pal.color(QPalette::ButtonText));
        p->drawText(QRect(x, int(b.top()), textWidth + 2, int(b.height())), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}
