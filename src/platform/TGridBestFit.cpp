/*
 * Computes a column's best-fit width in pixels as the largest of three measurements, capped at
 * 1200. The first is the bold header caption plus padding and room for a filter button. The second
 * is each line of the footer text. The third is a width that depends on the cell kind. Text
 * columns, and Custom columns with a value provider, are measured from the proxy's visible
 * records, sampled once there are more than sampleRows of them.
 */
#include "TGridBestFit.h"

#include "TGridColumn.h"
#include "TGridFilterProxy.h"
#include "TGridFooter.h"
#include "TGridHeader.h"
#include "TGridView.h"

#include <QFontMetrics>

int TGridBestFit::width(const TGridView& v, const TGridColumn* column, int sampleRows) {
    // A column that the view does not show gets 0.
    const int ci = v.indexOf(column);
    if (ci < 0)
        return 0;
    QFont hf = v.gridHeader()->font();
    hf.setBold(true);
    int width = QFontMetrics(hf).horizontalAdvance(column->headerText()) + 26;
    if (v.gridHeader()->hasFilterButton(ci))
        width += 20;

    // The cell font is made bold when the view bolds the selection, so that a selected row's text
    // still fits.
    QFont cf = v.font();
    if (v.selectionBold())
        cf.setBold(true);
    const QFontMetrics fm(cf);
    if (v.isFooterVisible()) {
        const QString t = v.footer()->text(column->name());
        for (const QString& line : t.split(QLatin1Char('\n')))
            width = qMax(width, fm.horizontalAdvance(line) + 22);
    }
    int cells = 0;
    switch (column->kind()) {
    case TGridColumn::Kind::Icon: {
        cells = column->iconSize().width() + 10;
        if (column->showsIconText())
            for (const TGridColumn::IconItem& item : column->icons())
                cells = qMax(cells, column->iconSize().width() + 18 + fm.horizontalAdvance(item.description));
        break;
    }
    case TGridColumn::Kind::CheckBox: cells = 28; break;
    case TGridColumn::Kind::Progress: cells = 90; break;
    case TGridColumn::Kind::Button:
        cells = fm.horizontalAdvance(column->buttonText()) + (column->buttonIcon().isNull() ? 0 : 26) + 28;
        break;
    case TGridColumn::Kind::Custom:
        // A Custom column without a value provider has no text to measure and keeps its current
        // width.
        if (!column->valueProvider()) {
            cells = column->width();
            break;
        }
        [[fallthrough]];
    case TGridColumn::Kind::Text: {
        const std::vector<int>& records = v.proxy()->records();
        const std::size_t n = records.size();
        // A sampleRows of zero or less is treated as 1.
        const std::size_t sample = static_cast<std::size_t>(qMax(1, sampleRows));
        auto measure = [&](int record) {
            const QString t = v.proxy()->text(record, ci);
            if (t.isEmpty())
                return;
            if (t.contains(QLatin1Char('\n'))) {
                for (const QString& line : t.split(QLatin1Char('\n')))
                    cells = qMax(cells, fm.horizontalAdvance(line));
            } else {
                cells = qMax(cells, fm.horizontalAdvance(t));
            }
        };
        if (n <= sample) {
            for (int r : records)
                measure(r);
        } else {
            // The first rows the user sees, then rows spread evenly over the rest.
            const std::size_t head = sample / 2;
            for (std::size_t i = 0; i < head; ++i)
                measure(records[i]);
            const std::size_t spread = sample - head;
            for (std::size_t k = 0; k < spread; ++k)
                measure(records[head + (n - head) * k / spread]);
        }
        // Padding is added only when some text was measured, so an empty column falls back to its
        // header or footer width.
        if (cells > 0)
            cells += 14;
        break;
    }
    }
    return qMin(qMax(width, cells), 1200);
}
