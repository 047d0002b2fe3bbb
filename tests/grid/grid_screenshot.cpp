// Renders a demo grid (icons, check boxes, a drawn price cell, a footer, an active filter) to a PNG
// for looking at the grid's finish: grid_screenshot <file.png> [sapphire]
#include "FormatFloat.h"
#include "GridFixture.h"
#include "TClientDataSet.h"
#include "TGridView.h"

#include <QApplication>
#include <QPainter>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Set before any grid text is built, so footers and money texts use Turkish grouping and
    // decimals; the price sum, for example, shows as 1.503.646,34.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("grid.png");

    TClientDataSet table;
    GridFixture::fill(table);
    TGridView grid;
    GridFixture::declare(grid);
    grid.setDataSet(&table);
    grid.setHeaderHeight(40);
    grid.setRowHeight(50);
    grid.setSelectionBold(true);
    grid.setFooterVisible(true);
    grid.addFooterSummary({TGridSummary::Kind::Count, "BARKOD"});
    grid.addFooterSummary({TGridSummary::Kind::Sum, "FIYAT"});

    TGridColumn* info = grid.addColumn(QStringLiteral("BILGI"), QString(), QStringLiteral("Fiyat Bilgisi"), 2);
    info->setHeaderAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    info->setWidth(170);
    const int fiyat = table.FieldIndex(QStringLiteral("FIYAT"));
    // The painter captures `table` by reference, and `table` lives until `main` returns, which is
    // after the grab. The painter receives a record index rather than a view row, so it can read
    // the price directly from the table data.
    info->setPainter([&table, fiyat](QPainter& p, const QRect& r, int record, const TGridCellState&) {
        const double price = table.Data().AsFloat(record, fiyat);
        const QString money = QStringLiteral("#,###,##0.00");
        QString text = QStringLiteral("Liste Fiyatı: ") + FormatFloat(money, price) + QStringLiteral("\r\n");
        // Only even records get the campaign line, so cells hold either three or four lines; the
        // row height is raised to 66 further down to fit four lines.
        if (record % 2 == 0)
            text += QStringLiteral("Kampanyalı Fiyat: ") + FormatFloat(money, price * 0.9) + QStringLiteral("\r\n");
        text += QStringLiteral("NetFiyat: ") + FormatFloat(money, price * 0.8) + QStringLiteral("\r\n");
        text += QStringLiteral("KDV li Fiyat: ") + FormatFloat(money, price * 0.96) + QStringLiteral("\r\n");
        QFont f = p.font();
        f.setPointSizeF(f.pointSizeF() - 1.5);
        p.setFont(f);
        // `trimmed()` removes the final "\r\n", so no empty last line shifts the vertically
        // centred text.
        p.drawText(r.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, text.trimmed());
    });
    // This overrides the height of 50 set earlier, and the later value is the one drawn.
    grid.setRowHeight(66);

    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("sapphire")) {
        // The stock list's own styles: blue header band, grey and white rows.
        grid.setHeaderColors(QColor(0x2e, 0x31, 0x92), Qt::white);
        grid.setRowColors(QColor(0xef, 0xef, 0xef), Qt::white);
    }
    // Keeps the records of three sellers and drops Ümit's record 7.
    grid.setColumnFilter(QStringLiteral("SATICIADI"),
                         {QStringLiteral("Ahmet"), QStringLiteral("Zeynep"), QStringLiteral("Çağla")});
    grid.sortBy(QStringLiteral("DURUM"), Qt::DescendingOrder);
    grid.resize(1040, 520);
    grid.show();
    // Focus is set after `show()`. Under the DURUM descending sort, record 2 (DURUM 3) is the
    // third row.
    grid.setFocusedRecord(2);
    // Lets the pending layout and paint events run, so the grab shows a laid-out grid.
    app.processEvents();
    const bool ok = grid.grab().save(out);
    // The exit code is 1 when the PNG cannot be saved, for example when the path cannot be
    // written.
    return ok ? 0 : 1;
}
