/*
 * Draws the TGridView's summaries as a band under its columns. Each summary's text comes from the
 * view's proxy through `summaryText` with the default group, so it covers the filtered rows. The
 * texts are kept in `texts_`, one per entry of `summaries_` and in the same order, and `recompute`
 * has to run whenever the rows change. `paintEvent` walks the header's logical sections, takes
 * each section's proxy column and looks up the text under that column's name. It then draws the
 * text right-aligned in a rounded box at the section's current viewport position.
 */
#include "TGridFooter.h"

#include "TGridColumn.h"
#include "TGridFilterProxy.h"
#include "TGridView.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>

#include <map>

TGridFooter::TGridFooter(TGridView* view) : QWidget(view), view_(view) {
    setObjectName(QStringLiteral("gridFooter"));
    setAutoFillBackground(false);
}

// Every addition recomputes all the texts, so `texts_` stays paired index for index with
// `summaries_`.
void TGridFooter::addSummary(const TGridSummary& summary) {
    summaries_.push_back(summary);
    recompute();
}

// Both vectors are cleared together so the pairing holds; no proxy call is needed for an empty
// band.
void TGridFooter::clearSummaries() {
    summaries_.clear();
    texts_.clear();
    update();
}

// Asks the proxy once per summary, in the order of `summaries_`, so that `texts_[i]` always
// belongs to `summaries_[i]`.
void TGridFooter::recompute() {
    texts_.clear();
    for (const TGridSummary& s : summaries_)
        texts_.push_back(view_->proxy()->summaryText(s));
    update();
}

// Column names match without regard to case, the same rule `preferredHeight` applies through its
// lowercased key. For example, summaries on "amount", "Amount" and "qty" give `text("AMOUNT")` two
// lines joined by "\n".
QString TGridFooter::text(const QString& columnName) const {
    QStringList lines;
    for (std::size_t i = 0; i < summaries_.size() && i < texts_.size(); ++i)
        if (summaries_[i].column.compare(columnName, Qt::CaseInsensitive) == 0)
            lines << texts_[i];
    return lines.join(QLatin1Char('\n'));
}

// Counts summaries per lowercased column name; the busiest column sets the line count, which
// starts at 1 so an empty footer keeps one line. For example, three summaries with two under one
// column give 2 × line height + 10.
int TGridFooter::preferredHeight() const {
    std::map<QString, int> perColumn;
    int lines = 1;
    for (const TGridSummary& s : summaries_)
        lines = qMax(lines, ++perColumn[s.column.toLower()]);
    return lines * fontMetrics().height() + 10;
}

void TGridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor base = view_->footerColor();
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, base.lighter(103));
    fill.setColorAt(1, base.darker(103));
    p.fillRect(rect(), fill);
    p.setPen(view_->gridLineColor().darker(115));
    p.drawLine(0, 0, width(), 0);

    const QHeaderView* header = view_->horizontalHeader();
    TGridFilterProxy* proxy = view_->proxy();
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette().color(QPalette::Text));
    // Columns keyed by name so that several summaries under one column stack.
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const TGridColumn* column = proxy->column(logical);
        if (!column)
            continue;
        const QString t = text(column->name());
        if (t.isEmpty())
            continue;
        // The footer sits exactly under the viewport, so header viewport positions apply.
        const int x = header->sectionViewportPosition(logical);
        // The cell starts at y 1, below the top border line, and takes the section's width as it
        // is now, so moved or resized columns follow.
        const QRect cell(x, 1, header->sectionSize(logical), height() - 1);
        QRect box = cell.adjusted(3, 3, -3, -3);
        QColor frame = view_->gridLineColor().darker(108);
        p.setPen(frame);
        p.setBrush(palette().color(QPalette::Base));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(palette().color(QPalette::Text));
        // A value wider than its column is drawn smaller rather than cut: a sum must stay whole.
        const QRect yazi = box.adjusted(4, 0, -5, 0);
        const int genislik = QFontMetrics(f).horizontalAdvance(t);
        // For example, if `yazi` is 60 px wide and the text is 90 px, `oran` is about 0.67 and a 9
        // pt font drops to 6 pt, never below 5 pt. Fonts set in pixels report no point size, so
        // they scale their pixel size instead, with a floor of 7 px. A zero-width `yazi` is
        // skipped so the ratio never reaches zero.
        if (genislik > yazi.width() && yazi.width() > 0) {
            QFont kucuk = f;
            const double oran = double(yazi.width()) / genislik;
            if (f.pointSizeF() > 0)
                kucuk.setPointSizeF(qMax(5.0, f.pointSizeF() * oran));
            else
                kucuk.setPixelSize(qMax(7, int(f.pixelSize() * oran)));
            p.setFont(kucuk);
            p.drawText(yazi, Qt::AlignRight | Qt::AlignVCenter, t);
            // Restores the bold font so the next column starts at full size.
            p.setFont(f);
        } else {
            p.drawText(yazi, Qt::AlignRight | Qt::AlignVCenter, t);
        }
    }
}
