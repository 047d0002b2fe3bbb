// The data grid driven like a page drives it: declared columns over a client table, sorting,
// header filters, footers, check-box toggles, incremental search, grouping, best fit and the
// detach/attach of background loads.
#include "GridFixture.h"
#include "TClientDataSet.h"
#include "TGridFilterPopup.h"
#include "TGridFilterProxy.h"
#include "TGridHeader.h"
#include "TGridView.h"
#include "TTableData.h"

#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// Each test gets a new table holding the eight fixture records and a shown 900×420 grid with its
// footer on. Expected record numbers are indices into `GridFixture::sampleTable`.
class tst_GridView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordIndexAfterSortAndFilter_data();
    void recordIndexAfterSortAndFilter();
    void headerClickSorts();
    void headerFilterPicksValues();
    void filterButtonOpensListWithoutSorting();
    void footerSummaries_data();
    void footerSummaries();
    void footerFollowsALaterDisplayFormat();
    void defaultSortComesBack();
    void updateModeDefersTheFooter();
    void rowBackgroundsAlternate();
    void progressCellFillsItsShare_data();
    void progressCellFillsItsShare();
    void checkBoxToggleGoesToThePage();
    void incrementalSearch_data();
    void incrementalSearch();
    void groupingMakesGroupRowsWithSums();
    void bestFitWidensColumn();
    void weightedWidthsApplyToVisibleColumns();
    void autoWidthKeepsTheColumnsShares();
    void detachAttachKeepsNoStaleRows();
    void focusFollowsTheTable();
    void tableDestroyedWithItsWindowIsNotReported();
    void columnChooserListsOfferedColumns();
    void buttonCellReportsItsRecord();
    void customPainterGetsRecordAndBackground();

private:
    QRect cellRect(int row, const QString& column) const;
    void typeText(const QString& text);

    TClientDataSet* table_ = nullptr;
    TGridView* grid_ = nullptr;
};

// Set once for all tests, so money texts use dot grouping and comma decimals, for example
// 1.503.646,34.
void tst_GridView::initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

void tst_GridView::init() {
    table_ = new TClientDataSet;
    GridFixture::fill(*table_);
    grid_ = new TGridView;
    GridFixture::declare(*grid_);
    grid_->setDataSet(table_);
    grid_->setFooterVisible(true);
    grid_->resize(900, 420);
    grid_->show();
    // Waiting until the window is exposed makes `visualRect`, clicks and grabs work on a laid-out
    // viewport.
    QVERIFY(QTest::qWaitForWindowExposed(grid_));
}

void tst_GridView::cleanup() {
    // The grid is deleted before its table. Both pointers are reset, so a test that has already
    // deleted the table itself leaves nothing to delete twice.
    delete grid_;
    delete table_;
    grid_ = nullptr;
    table_ = nullptr;
}

QRect tst_GridView::cellRect(int row, const QString& column) const {
    // `row` is a proxy row, which after sorting, filtering or grouping differs from the record
    // number. The column is located by name through `indexOf`.
    return grid_->visualRect(grid_->proxy()->index(row, grid_->indexOf(grid_->column(column))));
}

// Key presses carrying the typed characters (QTest::keyClick cannot type ı, ş, …).
void tst_GridView::typeText(const QString& text) {
    for (const QChar c : text) {
        // The key code is `Key_unknown`, so only the event text carries the character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(grid_, &press);
    }
}

void tst_GridView::recordIndexAfterSortAndFilter_data() {
    QTest::addColumn<QString>("sortColumn");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("filterColumn");
    QTest::addColumn<QStringList>("filterTexts");
    QTest::addColumn<QList<int>>("expected");

    const int asc = Qt::AscendingOrder;
    const int desc = Qt::DescendingOrder;
    // With no sort and no filter, the view rows are the records in table order.
    QTest::newRow("table order") << QString() << asc << QString() << QStringList()
                                 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("text ascending, Turkish letters")
        << "ADI" << asc << QString() << QStringList() << QList<int>{4, 6, 1, 2, 3, 7, 5, 0};
    // From 1.500.000,00 (record 1) and 2.100,00 (record 7) down to 0,50 (record 6).
    QTest::newRow("money descending") << "FIYAT" << desc << QString() << QStringList()
                                      << QList<int>{1, 7, 4, 3, 0, 2, 5, 6};
    // DURUM 5, 4, 3 and 2 belong to records 5, 6, 2 and 4. The two 1s (records 0 and 3) and the
    // two 0s (records 1 and 7) keep table order.
    QTest::newRow("ties keep table order")
        << "DURUM" << desc << QString() << QStringList() << QList<int>{5, 6, 2, 4, 0, 3, 1, 7};
    // "Var" is the description of DURUM 1, so records 0 and 3 remain, and İstavroz sorts ahead of
    // Yağ.
    QTest::newRow("icon filter by description") << "ADI" << asc << "DURUM" << QStringList{"Var"} << QList<int>{3, 0};
    // Ahmet's records 0, 2, 5 and Çağla's 3, 6, ordered by price: 0,50; 45,10; 89,99; 125,50;
    // 310,00.
    QTest::newRow("two sellers, money ascending")
        << "FIYAT" << asc << "SATICIADI" << QStringList{"Ahmet", "Çağla"} << QList<int>{6, 5, 2, 0, 3};
}

void tst_GridView::recordIndexAfterSortAndFilter() {
    QFETCH(QString, sortColumn);
    QFETCH(int, order);
    QFETCH(QString, filterColumn);
    QFETCH(QStringList, filterTexts);
    QFETCH(QList<int>, expected);

    if (!sortColumn.isEmpty())
        grid_->sortBy(sortColumn, Qt::SortOrder(order));
    if (!filterColumn.isEmpty())
        grid_->setColumnFilter(filterColumn, filterTexts);

    QCOMPARE(grid_->proxy()->rowCount(), expected.size());
    const std::vector<int> visible = grid_->visibleRecords();
    QCOMPARE(QList<int>(visible.begin(), visible.end()), expected);
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(grid_->recordIndex(row), expected[row]);
        // `recordIndex` and `viewRowOf` must be inverses on every visible row.
        QCOMPARE(grid_->viewRowOf(expected[row]), row);
    }
    // The page's pattern: the focused row's key, found in the table, is the line the user sees.
    const int row = static_cast<int>(expected.size()) - 1;
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellRect(row, "BARKOD").center());
    QCOMPARE(grid_->focusedRecord(), expected[row]);
    QCOMPARE(table_->RecNo(), expected[row]);
    QCOMPARE(table_->FieldByName("STOK_STOKNO").AsInteger(), 101 + expected[row]);
}

void tst_GridView::headerClickSorts() {
    TGridHeader* header = qobject_cast<TGridHeader*>(grid_->horizontalHeader());
    QVERIFY(header);
    const int adi = grid_->indexOf(grid_->column("ADI"));
    // Clicks on the caption 10 pixels into the Açıklama section, at half the header height.
    const QPoint onCaption(header->sectionViewportPosition(adi) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onCaption);
    QCOMPARE(grid_->sortedColumn(), grid_->column("ADI"));
    // The first click sorts ascending, which puts Amortisör (record 4) first. The second click
    // flips to descending, which puts Yağ Filtresi (record 0) first.
    QCOMPARE(grid_->recordIndex(0), 4);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onCaption);
    QCOMPARE(grid_->sortOrder(), Qt::DescendingOrder);
    QCOMPARE(grid_->recordIndex(0), 0);

    // A grid whose rows must keep the server's order ignores header clicks.
    grid_->removeSort();
    // `removeSort` restores table order first. With sorting disallowed, a click leaves no sorted
    // column and the rows stay 0–7.
    grid_->setSortingAllowed(false);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onCaption);
    QCOMPARE(grid_->sortedColumn(), nullptr);
    QCOMPARE(grid_->recordIndex(0), 0);
    QCOMPARE(grid_->recordIndex(7), 7);
}

void tst_GridView::headerFilterPicksValues() {
    TGridFilterPopup* popup = grid_->showFilterPopup("DURUM");
    QVERIFY(popup);
    QStringList items;
    for (int i = 0; i < popup->list()->count(); ++i)
        items << popup->list()->item(i)->text();
    // The list starts with the all entry and then gives the icon descriptions in value order 0–5,
    // not alphabetically.
    QCOMPARE(items,
             (QStringList{"(Tümü)", "Yok", "Var", "Telefon Açınız", "Yolda", "Özel Sipariş", "Tedarik Sürecinde"}));

    QVERIFY(popup->setChecked("Yok", true));
    // Yok is DURUM 0, which means records 1 and 7. Checking Var as well adds records 0 and 3, so
    // the two values combine and the rows stay in table order.
    QCOMPARE(grid_->visibleRecords(), (std::vector<int>{1, 7}));
    QVERIFY(grid_->proxy()->isFiltered(grid_->indexOf(grid_->column("DURUM"))));
    QVERIFY(popup->setChecked("Var", true));
    QCOMPARE(grid_->visibleRecords(), (std::vector<int>{0, 1, 3, 7}));
    // Once a single value is checked, the all entry is unchecked. Checking the all entry again
    // removes the column's filter entirely.
    QCOMPARE(popup->list()->item(0)->checkState(), Qt::Unchecked);
    QVERIFY(popup->setChecked(TGridFilterPopup::kAll, true));
    QCOMPARE(grid_->visibleRecordCount(), 8);
    QVERIFY(!grid_->isFiltered());
    popup->close();

    // The list offers what the other columns' filters leave.
    grid_->setColumnFilter("SATICIADI", {"Ahmet"});
    // After the seller filter, the DURUM list only offers values found in Ahmet's records 0, 2 and
    // 5, whose DURUM values are 1, 3 and 5.
    TGridFilterPopup* second = grid_->showFilterPopup("DURUM");
    QStringList left;
    // The loop starts at 1 to skip the all entry.
    for (int i = 1; i < second->list()->count(); ++i)
        left << second->list()->item(i)->text();
    QCOMPARE(left, (QStringList{"Var", "Yolda", "Tedarik Sürecinde"}));
    second->close();
}

void tst_GridView::filterButtonOpensListWithoutSorting() {
    auto* header = qobject_cast<TGridHeader*>(grid_->horizontalHeader());
    const int satici = grid_->indexOf(grid_->column("SATICIADI"));
    const QRect button = header->filterButtonRect(satici);
    // Filter buttons are on by default, so the section has a button rectangle.
    QVERIFY(!button.isEmpty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center());
    TGridFilterPopup* popup = grid_->findChild<TGridFilterPopup*>();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Clicking the button opens the popup without sorting by that column.
    QCOMPARE(grid_->sortedColumn(), nullptr);
    QVERIFY(popup->setChecked("Zeynep", true));
    // Zeynep owns records 1 and 4.
    QCOMPARE(grid_->visibleRecords(), (std::vector<int>{1, 4}));
    popup->close();
    // No filter button on a grid without them.
    grid_->setFilterButtons(false);
    QVERIFY(header->filterButtonRect(satici).isEmpty());
}

void tst_GridView::footerSummaries_data() {
    QTest::addColumn<QString>("filterColumn");
    QTest::addColumn<QStringList>("filterTexts");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sum");
    // Count counts the visible records, and Sum adds their FIYAT values in the money format. All
    // eight records give 1.503.646,34.
    QTest::newRow("all rows") << QString() << QStringList() << "8"
                              << "1.503.646,34";
    // Var matches records 0 and 3, so the sum is 125,50 + 310,00.
    QTest::newRow("filtered by icon text") << "DURUM" << QStringList{"Var"} << "2"
                                           << "435,50";
    // Ahmet's records 0, 2 and 5 give 125,50 + 89,99 + 45,10.
    QTest::newRow("filtered by seller") << "SATICIADI" << QStringList{"Ahmet"} << "3"
                                        << "260,59";
    // A filter that matches nothing still yields formatted zeros instead of empty texts.
    QTest::newRow("nothing left") << "SATICIADI" << QStringList{"Yok Böyle"} << "0"
                                  << "0,00";
}

void tst_GridView::footerSummaries() {
    QFETCH(QString, filterColumn);
    QFETCH(QStringList, filterTexts);
    QFETCH(QString, count);
    QFETCH(QString, sum);
    // `init` adds no summaries, so each test adds the ones it reads.
    grid_->addFooterSummary({TGridSummary::Kind::Count, "BARKOD"});
    grid_->addFooterSummary({TGridSummary::Kind::Sum, "FIYAT"});
    if (!filterColumn.isEmpty())
        grid_->setColumnFilter(filterColumn, filterTexts);
    QCOMPARE(grid_->footerText("BARKOD"), count);
    QCOMPARE(grid_->footerText("FIYAT"), sum);
}

void tst_GridView::footerFollowsALaterDisplayFormat() {
    // Pages load a table first and give its money fields their format afterwards.
    const int fiyat = table_->FieldIndex("FIYAT");
    // With the format cleared, the sum text cannot equal the money-formatted text.
    table_->SetDisplayFormat(fiyat, QString());
    grid_->addFooterSummary({TGridSummary::Kind::Sum, "FIYAT"});
    QVERIFY(grid_->footerText("FIYAT") != "1.503.646,34");
    // Setting the format later has to re-render the existing summary without it being added again.
    table_->SetDisplayFormat(fiyat, "#,###,##0.00");
    QCOMPARE(grid_->footerText("FIYAT"), QStringLiteral("1.503.646,34"));
}

// STOK_STOKNO of the rows as the grid shows them.
static QList<int> shownStockNumbers(const TGridView& grid, const TClientDataSet& table) {
    // Maps each visible record to its key, so the expected lists can be read as the fixture's
    // stock numbers.
    QList<int> numbers;
    const int field = table.FieldIndex("STOK_STOKNO");
    for (int record : grid.visibleRecords())
        numbers << table.Data().AsInteger(record, field);
    return numbers;
}

void tst_GridView::defaultSortComesBack() {
    // These are records 1, 7, 4, 3, 0, 2, 5, 6, sorted by price from highest to lowest.
    const QList<int> byPriceDown{102, 108, 105, 104, 101, 103, 106, 107};
    grid_->setDefaultSort("FIYAT", Qt::DescendingOrder);
    QCOMPARE(shownStockNumbers(*grid_, *table_), byPriceDown);
    grid_->sortBy("BARKOD", Qt::AscendingOrder);
    QCOMPARE(grid_->sortedColumn(), grid_->column("BARKOD"));
    // `clearSort` drops the user's sort and brings the default sort back, whereas `removeSort`
    // shows the table's own order with no sorted column.
    grid_->clearSort();
    QCOMPARE(shownStockNumbers(*grid_, *table_), byPriceDown);
    // "No sorting": the table's own order.
    grid_->removeSort();
    QCOMPARE(shownStockNumbers(*grid_, *table_), (QList<int>{101, 102, 103, 104, 105, 106, 107, 108}));
    QCOMPARE(grid_->sortedColumn(), nullptr);
}

void tst_GridView::updateModeDefersTheFooter() {
    const int fiyat = table_->FieldIndex("FIYAT");
    grid_->addFooterSummary({TGridSummary::Kind::Sum, "FIYAT"});
    const QString before = grid_->footerText("FIYAT");
    // Updates nest: the footer keeps its old text until the matching outermost `endUpdate`.
    grid_->beginUpdate();
    grid_->beginUpdate();
    table_->SetDisplayFormat(fiyat, "0.0");
    QCOMPARE(grid_->footerText("FIYAT"), before);
    grid_->endUpdate();
    QCOMPARE(grid_->footerText("FIYAT"), before); // still inside the outer update
    grid_->endUpdate();
    // The "0.0" format gives one decimal and no grouping, with a comma as the decimal sign:
    // 1503646,3.
    QCOMPARE(grid_->footerText("FIYAT"), QStringLiteral("1503646,3"));
    // After the outermost `endUpdate`, widget updates are enabled again.
    QVERIFY(grid_->updatesEnabled());
}

void tst_GridView::rowBackgroundsAlternate() {
    const QColor even(0xEF, 0xEF, 0xEF), odd(Qt::white);
    grid_->setRowColors(even, odd);
    // Even view rows (0, 2, …) take the first colour and odd rows the second. A selected row takes
    // `selectionColor` whatever its parity.
    QCOMPARE(grid_->rowBackground(0, false), even);
    QCOMPARE(grid_->rowBackground(1, false), odd);
    QCOMPARE(grid_->rowBackground(2, false), even);
    QCOMPARE(grid_->rowBackground(1, true), grid_->selectionColor());
    // And on screen: the middle of an unfocused text cell shows its row's colour.
    grid_->setFocusedRecord(7);
    // Record 7 is the last row in table order, so rows 0 and 1 are neither focused nor selected.
    grid_->setRowHeight(30);
    const QImage shot = grid_->viewport()->grab().toImage();
    const QRect r0 = cellRect(0, "TARIH"), r1 = cellRect(1, "TARIH");
    // The sample is taken 2 pixels inside the corner of the TARIH cell, away from the text.
    QCOMPARE(shot.pixelColor(r0.left() + 2, r0.top() + 2), even);
    QCOMPARE(shot.pixelColor(r1.left() + 2, r1.top() + 2), odd);
}

void tst_GridView::progressCellFillsItsShare_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("share");
    QTest::newRow("empty") << 0.0 << 0.0;
    QTest::newRow("half") << 50.0 << 0.5;
    QTest::newRow("full") << 100.0 << 1.0;
    QTest::newRow("above the maximum") << 250.0 << 1.0;
}

void tst_GridView::progressCellFillsItsShare() {
    QFETCH(double, value);
    QFETCH(double, share);
    TGridColumn* fiyat = grid_->column("FIYAT");
    fiyat->setKind(TGridColumn::Kind::Progress);
    fiyat->setProgressRange(0, 100);
    // At 213 pixels wide, measuring from 8 pixels inside each edge leaves 197 pixels of bar to
    // count.
    fiyat->setWidth(213);
    table_->SetRecNo(0);
    table_->Edit();
    // Record 0's price is changed through the table, and the grid has to show the new value.
    table_->FieldByName("FIYAT").SetAsFloat(value);
    table_->Post();
    // Moving focus to record 7 keeps record 0's row out of the selection colour, which could be
    // close to the accent.
    grid_->setFocusedRecord(7);
    const QRect cell = cellRect(grid_->viewRowOf(0), "FIYAT");
    const QImage shot = grid_->viewport()->grab().toImage();
    // The accent colour along the bar's middle line, as a share of the bar's inner width.
    const QColor accent = grid_->palette().color(QPalette::Highlight);
    // Scans the cell's middle line and counts the pixels close to the accent colour.
    const int y = cell.center().y();
    int filled = 0;
    const int left = cell.left() + 8, right = cell.right() - 8;
    for (int x = left; x <= right; ++x) {
        const QColor c = shot.pixelColor(x, y);
        // A tolerance of 40 per channel also counts antialiased and blended edge pixels.
        if (qAbs(c.red() - accent.red()) < 40 && qAbs(c.green() - accent.green()) < 40 &&
            qAbs(c.blue() - accent.blue()) < 40)
            ++filled;
    }
    const double measured = double(filled) / (right - left + 1);
    // The 0.12 margin absorbs the bar's border and rounding. 250 over a maximum of 100 is expected
    // to fill the bar fully, not beyond.
    QVERIFY2(qAbs(measured - share) < 0.12, qPrintable(QString::number(measured)));
}

void tst_GridView::checkBoxToggleGoesToThePage() {
    QList<int> toggled;
    // The page decides: here it flips SEC in the table, as the basket does before storing it.
    grid_->column("SEC")->setToggle([&](int record) {
        // The toggle receives the record number, not the view row.
        toggled << record;
        table_->SetRecNo(record);
        table_->Edit();
        table_->FieldByName("SEC").SetAsInteger(table_->FieldByName("SEC").AsInteger() == 0 ? 1 : 0);
        table_->Post();
    });
    QSignalSpy opened(grid_, &TGridView::recordDoubleClicked);
    grid_->sortBy("ADI", Qt::AscendingOrder); // view rows 0, 1 are records 4, 6

    const QPoint check = cellRect(0, "SEC").center();
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, check);
    // A click followed by a double-click on the check cell toggles only once and emits no
    // `recordDoubleClicked`. Record 4's SEC goes from 0 to 1.
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, check);
    QCOMPARE(toggled, QList<int>{4});
    QCOMPARE(table_->Data().AsInteger(4, table_->FieldIndex("SEC")), 1);
    QCOMPARE(opened.count(), 0);

    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellRect(1, "SEC").center());
    // Space on the focused check cell toggles the focused record, which is record 6.
    QTest::keyClick(grid_, Qt::Key_Space);
    QCOMPARE(toggled, (QList<int>{4, 6}));

    // Elsewhere on the row a double-click opens the line and toggles nothing.
    const QPoint text = cellRect(1, "ADI").center();
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, text);
    // On a text cell, the double-click opens record 6 and the toggle count stays at 2.
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, text);
    QCOMPARE(toggled.size(), 2);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), 6);
}

void tst_GridView::incrementalSearch_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("kept");
    // "fr" reaches Fren Balatası, record 1.
    QTest::newRow("prefix") << "ADI"
                            << "fr" << 1 << "fr";
    // With Turkish folding, "ış" reaches IŞIK (record 2) and not İstavroz.
    QTest::newRow("dotless I") << "ADI"
                               << "ış" << 2 << "ış";
    // İ folds to i, so "is" reaches İstavroz (record 3) and skips IŞIK.
    QTest::newRow("dotted İ") << "ADI"
                              << "is" << 3 << "is";
    QTest::newRow("Ş") << "ADI"
                       << "şan" << 5 << "şan";
    // No name starts with "fx", so the "x" is refused: focus stays on record 1 and the kept text
    // is still "f".
    QTest::newRow("unmatched key refused") << "ADI"
                                           << "fx" << 1 << "f";
    // The search matches the displayed text. Record 7 alone shows a price beginning "2.1", namely
    // 2.100,00.
    QTest::newRow("money column") << "FIYAT"
                                  << "2.1" << 7 << "2.1";
    // SEC has incremental search off, so focus stays on record 0 and the search text stays empty.
    QTest::newRow("column without search") << "SEC"
                                           << "1" << 0 << "";
}

void tst_GridView::incrementalSearch() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(int, record);
    QFETCH(QString, kept);
    // Clicking row 0 focuses record 0 and also the column the search then runs on.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellRect(0, column).center());
    QCOMPARE(grid_->focusedRecord(), 0);
    typeText(typed);
    QCOMPARE(grid_->focusedRecord(), record);
    QCOMPARE(grid_->incrementalSearchText(), kept);
    QCOMPARE(grid_->focusedColumn(), grid_->column(column));
    if (!kept.isEmpty()) {
        // Backspace removes the last character of the kept text.
        QTest::keyClick(grid_, Qt::Key_Backspace);
        QCOMPARE(grid_->incrementalSearchText(), kept.left(kept.size() - 1));
    }
}

void tst_GridView::groupingMakesGroupRowsWithSums() {
    grid_->addFooterSummary({TGridSummary::Kind::Count, "BARKOD"});
    grid_->addGroupSummary({TGridSummary::Kind::Sum, "FIYAT"});
    // Count over TARIH gives the number of records in each group.
    grid_->addGroupSummary({TGridSummary::Kind::Count, "TARIH"});
    grid_->setGroupColumn("SATICIADI");
    TGridFilterProxy* proxy = grid_->proxy();
    using Kind = TGridFilterProxy::RowKind;

    // There are four sellers, and the groups follow the Turkish order of their names.
    QCOMPARE(grid_->groupCount(), 4);
    const QStringList texts{"Ahmet", "Çağla", "Ümit", "Zeynep"};
    // Ahmet: 125,50 + 89,99 + 45,10. Çağla: 310,00 + 0,50. Ümit: 2.100,00. Zeynep: 1.500.000,00 +
    // 975,25.
    const QStringList sums{"260,59", "310,50", "2.100,00", "1.500.975,25"};
    const QStringList counts{"3", "2", "1", "2"};
    const int fiyat = grid_->indexOf(grid_->column("FIYAT"));
    const int tarih = grid_->indexOf(grid_->column("TARIH"));
    for (int g = 0; g < 4; ++g) {
        QCOMPARE(proxy->groups()[g].text, texts[g]);
        QCOMPARE(proxy->groupFooterText(g, fiyat), sums[g]);
        QCOMPARE(proxy->groupFooterText(g, tarih), counts[g]);
    }
    // Header, the group's records, footer.
    QCOMPARE(proxy->rowCount(), 8 + 4 * 2);
    QCOMPARE(proxy->rowKind(0), Kind::GroupHeader);
    // A group header row belongs to no record.
    QCOMPARE(grid_->recordIndex(0), -1);
    // Inside a group, the records keep table order.
    QCOMPARE((QList<int>{grid_->recordIndex(1), grid_->recordIndex(2), grid_->recordIndex(3)}), (QList<int>{0, 2, 5}));
    QCOMPARE(proxy->rowKind(4), Kind::GroupFooter);
    // Rows 0–4 are Ahmet's header, his three records and his footer, so row 5 is Çağla's header.
    QCOMPARE(proxy->groupAt(2), 0);
    QCOMPARE(proxy->groupAt(5), 1);
    QVERIFY(!grid_->grab().isNull());

    // A collapsed group keeps its header and footer, so 4 × 2 = 8 rows remain. The record count,
    // the grid footer and the group sums still cover all eight records.
    grid_->collapseAll();
    QCOMPARE(proxy->rowCount(), 8);
    QCOMPARE(grid_->visibleRecordCount(), 8);
    QCOMPARE(proxy->groupFooterText(3, fiyat), sums[3]);
    QCOMPARE(grid_->footerText("BARKOD"), QString("8"));
    // A double-click on a group row opens that group only.
    const QRect zeynep = grid_->visualRect(proxy->index(6, 2));
    // With every group collapsed, the rows are header/footer pairs, so row 6 is Zeynep's header.
    QCOMPARE(proxy->rowKind(6), Kind::GroupHeader);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, zeynep.center());
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, zeynep.center());
    QCOMPARE(proxy->rowCount(), 8 + 2);
    // Zeynep's records 1 and 4 take rows 7 and 8, before her footer.
    QCOMPARE(grid_->recordIndex(7), 1);

    // An empty group column ungroups the grid, and the table order returns.
    grid_->setGroupColumn(QString());
    QCOMPARE(proxy->rowCount(), 8);
    QCOMPARE(grid_->recordIndex(0), 0);
}

void tst_GridView::bestFitWidensColumn() {
    TGridColumn* adi = grid_->column("ADI");
    adi->setWidth(30);
    grid_->bestFit(adi);
    const QFontMetrics fm(grid_->font());
    QVERIFY2(adi->width() > fm.horizontalAdvance("Şanzıman Yağı"), qPrintable(QString::number(adi->width())));
    // The header section follows the column's new width.
    QCOMPARE(grid_->horizontalHeader()->sectionSize(grid_->indexOf(adi)), adi->width());

    // Sampling still sees the first rows of a long list.
    GridFixture::fill(*table_, 20000);
    // There are now 20008 records, and a sample of 200 still covers record 5, Şanzıman Yağı.
    adi->setWidth(30);
    grid_->bestFit(adi, 200);
    QVERIFY(adi->width() > fm.horizontalAdvance("Şanzıman Yağı"));
}

void tst_GridView::weightedWidthsApplyToVisibleColumns() {
    // Visible weights: Durum 1, Seç 1, DEP Kod 2, Açıklama 4, Fiyat 2, Tarih 2, Satıcı 2 = 14.
    grid_->applyWeightedWidths(1430);
    // 1430 minus the 30-pixel margin is 1400, and 1400 / 14 gives a unit of 100. Açıklama (weight
    // 4) therefore gets 400 and Durum (weight 1) gets 100.
    QCOMPARE(grid_->column("ADI")->width(), 400);
    QCOMPARE(grid_->column("DURUM")->width(), 100);
    QCOMPARE(grid_->horizontalHeader()->sectionSize(grid_->indexOf(grid_->column("ADI"))), 400);
    QCOMPARE(grid_->column("STOK_STOKNO")->width(), 100); // hidden: untouched (its initial width)
    grid_->column("TARIH")->setVisible(false);
    // Hiding Tarih removes its weight of 2: 1230 − 30 = 1200, and 1200 / 12 again gives a unit of
    // 100.
    grid_->applyWeightedWidths(1230);
    QCOMPARE(grid_->column("ADI")->width(), 400);
}

void tst_GridView::autoWidthKeepsTheColumnsShares() {
    for (TGridColumn* c : grid_->gridColumns())
        c->setWidth(100);
    grid_->column("ADI")->setWidth(300);
    // From here on, every resize refits the visible columns to the viewport.
    grid_->setColumnAutoWidth(true);
    // A fit at a tiny size (a window not laid out yet) must not lose the proportions.
    grid_->resize(60, 420);
    QCoreApplication::processEvents();
    grid_->resize(900, 420);
    QCoreApplication::processEvents();
    const int adi = grid_->column("ADI")->width(), durum = grid_->column("DURUM")->width();
    // Açıklama started at three times the others, so it should still be about 3 × Durum, within 3
    // pixels of rounding.
    QVERIFY2(qAbs(adi - 3 * durum) <= 3, qPrintable(QStringLiteral("%1 vs %2").arg(adi).arg(durum)));
    // A column shown later takes its share; the columns still fill the view.
    grid_->column("STOK_STOKNO")->setVisible(true);
    // The widths of the visible columns have to add up to exactly the viewport width.
    int toplam = 0;
    for (const TGridColumn* c : grid_->visibleColumns())
        toplam += c->width();
    QCOMPARE(toplam, grid_->viewport()->width());
    // The newly shown column gets at least about 90% of Durum's width, minus 2 pixels.
    QVERIFY(grid_->column("STOK_STOKNO")->width() >= durum * 9 / 10 - 2);
}

void tst_GridView::detachAttachKeepsNoStaleRows() {
    grid_->addFooterSummary({TGridSummary::Kind::Count, "BARKOD"});
    grid_->sortBy("FIYAT", Qt::DescendingOrder);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellRect(5, "ADI").center());
    // Under FIYAT descending the rows are records 1, 7, 4, 3, 0, 2, …, so row 5 is record 2.
    QCOMPARE(grid_->focusedRecord(), 2);

    grid_->detach();
    // After detaching, the view has no rows and no focus, the footer shows 0, and painting still
    // works.
    QCOMPARE(grid_->proxy()->rowCount(), 0);
    QCOMPARE(grid_->focusedRecord(), -1);
    QCOMPARE(grid_->footerText("BARKOD"), QString("0"));
    QVERIFY(!grid_->grab().isNull());

    // The worker's part: a smaller table while the view looks away.
    const TTableData full = GridFixture::sampleTable();
    TTableData small;
    for (int f = 0; f < full.FieldCount(); ++f)
        small.AddField(full.FieldDef(f));
    for (int r = 0; r < 3; ++r)
        small.AppendRowFrom(full, r);
    // The table is replaced while detached, and the view stays empty until `attach`.
    table_->SetData(std::move(small));
    table_->SetDisplayFormat(table_->FieldIndex("FIYAT"), "#,###,##0.00");
    QCOMPARE(grid_->proxy()->rowCount(), 0);

    QSignalSpy focused(grid_, &TGridView::focusedRecordChanged);
    grid_->attach();
    QCOMPARE(grid_->proxy()->rowCount(), 3);
    // The FIYAT descending sort survives the detach: 1.500.000,00 (record 1), 125,50 (record 0),
    // 89,99 (record 2).
    QCOMPARE(grid_->visibleRecords(), (std::vector<int>{1, 0, 2}));
    QCOMPARE(grid_->footerText("BARKOD"), QString("3"));
    // Focus lands on the first view row and is reported exactly once.
    QCOMPARE(grid_->focusedRecord(), 1);
    QCOMPARE(focused.count(), 1);
    QCOMPARE(grid_->proxy()->text(grid_->recordIndex(0), grid_->indexOf(grid_->column("ADI"))),
             QString("Fren Balatası"));
    QVERIFY(!grid_->grab().isNull());

    // Emptied without detaching: no row survives either.
    table_->EmptyDataSet();
    QCOMPARE(grid_->proxy()->rowCount(), 0);
    QCOMPARE(grid_->footerText("BARKOD"), QString("0"));
}

void tst_GridView::focusFollowsTheTable() {
    QVERIFY(grid_->setFocusedRecord(5));
    QCOMPARE(table_->RecNo(), 5);
    // Moving the table cursor moves the grid's focus as well: key 104 belongs to record 3.
    QVERIFY(table_->Locate("STOK_STOKNO", 104));
    QCOMPARE(grid_->focusedRecord(), 3);
    grid_->setColumnFilter("SATICIADI", {"Zeynep"});
    // Zeynep's filter leaves records 1 and 4, so focusing the hidden record 3 is refused and focus
    // sits on record 1.
    QVERIFY(!grid_->setFocusedRecord(3)); // filtered out
    QCOMPARE(grid_->focusedRecord(), 1);
}

// A window's table and grid go with the window; the window is half destroyed by then, so the
// grid must not call it back about a focus that went with the table.
void tst_GridView::tableDestroyedWithItsWindowIsNotReported() {
    QVERIFY(grid_->setFocusedRecord(2));
    QSignalSpy focused(grid_, &TGridView::focusedRecordChanged);
    grid_->detach();
    grid_->attach();
    // Shows that the spy does see the grid's focus reports, so the zero count below is meaningful.
    QVERIFY(focused.count() > 0); // a reload is reported
    focused.clear();
    delete table_;
    table_ = nullptr;
    QCOMPARE(grid_->proxy()->rowCount(), 0);
    QCOMPARE(focused.count(), 0);
}

void tst_GridView::columnChooserListsOfferedColumns() {
    std::unique_ptr<QMenu> menu(grid_->createHeaderMenu(grid_->indexOf(grid_->column("ADI"))));
    QStringList offered;
    QAction* adi = nullptr;
    for (QAction* a : menu->actions()) {
        // Only actions named "columnChooser_…" are column entries; the menu's other actions are
        // skipped.
        if (!a->objectName().startsWith("columnChooser_"))
            continue;
        offered << a->text();
        // Every offered column is visible here, so every entry is checked.
        QCOMPARE(a->isChecked(), true);
        if (a->objectName() == "columnChooser_ADI")
            adi = a;
    }
    // SEC and STOK_STOKNO are not offered, and the entries follow declaration order.
    QCOMPARE(offered, (QStringList{"Durum", "DEP Kod", "Açıklama", "Fiyat", "Tarih", "Satıcı"}));
    QVERIFY(adi);
    // Unchecking an entry hides the column, its header section and its place in `visibleColumns`.
    adi->trigger();
    QVERIFY(!grid_->column("ADI")->isVisible());
    QVERIFY(grid_->horizontalHeader()->isSectionHidden(grid_->indexOf(grid_->column("ADI"))));
    const auto visible = grid_->visibleColumns();
    QVERIFY(std::find(visible.begin(), visible.end(), grid_->column("ADI")) == visible.end());
}

void tst_GridView::buttonCellReportsItsRecord() {
    // An empty field name makes a column with no table field behind it.
    TGridColumn* indir = grid_->addColumn("INDIR", QString(), "İndir", 1);
    indir->setKind(TGridColumn::Kind::Button);
    indir->setButtonText("İndir");
    indir->setWidth(80);
    grid_->sortBy("ADI", Qt::AscendingOrder);
    QSignalSpy clicked(grid_, &TGridView::buttonClicked);
    // Under ADI ascending the rows are records 4, 6, 1, so row 2 is record 1. The signal carries
    // the record and the column.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellRect(2, "INDIR").center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.at(0).at(1).value<TGridColumn*>(), indir);
}

void tst_GridView::customPainterGetsRecordAndBackground() {
    QList<int> painted;
    QColor selectedBackground;
    TGridColumn* info = grid_->addColumn("BILGI", QString(), "Fiyat Bilgisi", 2);
    info->setWidth(150);
    info->setPainter([&](QPainter& p, const QRect& r, int record, const TGridCellState& state) {
        painted << record;
        if (state.selected)
            selectedBackground = state.background;
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QString::number(record));
    });
    grid_->sortBy("FIYAT", Qt::DescendingOrder);
    // The focused record 7 is the selected row, so its painter call receives `selectionColor` as
    // the background.
    QVERIFY(grid_->setFocusedRecord(7));
    painted.clear();
    // `repaint` paints synchronously, so the painter runs before the checks. Under FIYAT
    // descending, record 1 is the first row and record 6 the last.
    grid_->viewport()->repaint();
    QVERIFY(painted.contains(1));
    QVERIFY(painted.contains(6));
    QCOMPARE(selectedBackground, grid_->selectionColor());
}

QTEST_MAIN(tst_GridView)
#include "tst_gridview.moc"
