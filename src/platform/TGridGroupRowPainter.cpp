/*
 * Paints over the table view's viewport only for the group header rows that lie in the exposed
 * rectangle. Each such row gets a full-width fill and a bottom line, a triangle for its expanded
 * state, the bold "caption: value" text and a dimmed row count. Record and footer rows in the
 * range are left as the view drew them.
 */
#include "TGridGroupRowPainter.h"

#include "TGridColumn.h"
#include "TGridFilterPopup.h"
#include "TGridFilterProxy.h"
#include "TGridView.h"

#include <QPainter>
#include <QPainterPath>

void TGridGroupRowPainter::paint(TGridView& v, const QRect& exposed) {
    TGridFilterProxy* proxy = v.proxy();
    // `rowAt` gives -1 outside the rows: the top is clamped to row 0, and a bottom below the last
    // row means paint through the last row. For example, with 5 rows and a tall viewport, `last`
    // becomes 4.
    const int first = qMax(0, v.rowAt(exposed.top()));
    int last = v.rowAt(exposed.bottom());
    if (last < 0)
        last = proxy->rowCount() - 1;
    // When the view returns no column for the proxy's group column, nothing is painted.
    const TGridColumn* groupColumn = v.columnAt(proxy->groupColumn());
    if (!groupColumn)
        return;
    QPainter p(v.viewport());
    QFont bold = v.font();
    bold.setBold(true);
    const int focused = v.focusedRow();
    for (int row = first; row <= last; ++row) {
        if (proxy->rowKind(row) != TGridFilterProxy::RowKind::GroupHeader)
            continue;
        const int g = proxy->groupAt(row);
        if (g < 0)
            continue;
        const TGridFilterProxy::Group& group = proxy->groups()[static_cast<std::size_t>(g)];
        // The header row spans the whole viewport width rather than one column, so its caption can
        // run across all columns.
        const QRect r(0, v.rowViewportPosition(row), v.viewport()->width(), v.rowHeight(row));
        // The focused header row takes the selection color, so keyboard focus on a group row stays
        // visible.
        p.fillRect(r.adjusted(0, 0, 0, -1), row == focused ? v.selectionColor() : v.groupRowColor());
        p.setPen(v.gridLineColor().darker(112));
        p.drawLine(r.bottomLeft(), r.bottomRight());

        // Expand mark: a small triangle pointing right (collapsed) or down (expanded).
        const QPointF c(r.left() + kExpander / 2.0 + 2, r.center().y() + 0.5);
        QPainterPath mark;
        if (group.expanded) {
            mark.moveTo(c.x() - 4, c.y() - 2);
            mark.lineTo(c.x() + 4, c.y() - 2);
            mark.lineTo(c.x(), c.y() + 3);
        } else {
            mark.moveTo(c.x() - 2, c.y() - 4);
            mark.lineTo(c.x() + 3, c.y());
            mark.lineTo(c.x() - 2, c.y() + 4);
        }
        mark.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(v.palette().color(QPalette::Highlight));
        p.drawPath(mark);
        p.setRenderHint(QPainter::Antialiasing, false);

        // A group of empty cells gets the filter popup's blank label, so its caption names the
        // same value the filter list shows.
        const QString value = group.text.isEmpty() ? TGridFilterPopup::kBlank : group.text;
        const QRect textRect = r.adjusted(kExpander + 6, 0, -6, -1);
        p.setFont(bold);
        p.setPen(v.palette().color(QPalette::Text));
        const QString caption = groupColumn->headerText() + QStringLiteral(": ") + value;
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, caption);
        // The count follows the caption, measured in the bold font it was drawn with, after an 8
        // px gap and with 140 alpha so it reads as secondary.
        const int used = QFontMetrics(bold).horizontalAdvance(caption);
        QColor muted = v.palette().color(QPalette::Text);
        muted.setAlpha(140);
        p.setFont(v.font());
        p.setPen(muted);
        p.drawText(textRect.adjusted(used + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("(%1)").arg(group.count));
    }
}
