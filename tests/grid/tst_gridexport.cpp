// "Excel Kaydet": the grid written to .xls/.xlsx and read back by an independent reader.
#include "EHata.h"
#include "GridExport.h"
#include "GridFixture.h"
#include "PythonReader.h"
#include "TClientDataSet.h"
#include "TGridView.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// Drives `GridExport::ExcelKaydet` with the save dialog replaced by a stub, then checks the
// written workbook through a Python reader, cell by cell.
class tst_GridExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportsWhatTheGridShows_data();
    void exportsWhatTheGridShows();
    void groupsAreExpanded();
    void nameWithoutExtensionBecomesXls();
    void cancelWritesNothing();
    void unwritablePathRaisesEHata();

private:
    // Rows of the first sheet: each cell [kind, value, format, bold] or null.
    QJsonArray readBack(const QString& path);
    // Installs a dialog stub that records the filter it was offered and returns `answer` as the
    // chosen path. Returns what `ExcelKaydet` reports as the written path.
    QString exportVia(const QString& answer);

    TClientDataSet* table_ = nullptr;
    TGridView* grid_ = nullptr;
    QTemporaryDir* dir_ = nullptr;
    // Holds each filter string the stub received, in call order; `init` clears it for every test.
    QStringList dialogFilters_;
};

void tst_GridExport::initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

void tst_GridExport::init() {
    dir_ = new QTemporaryDir;
    table_ = new TClientDataSet;
    GridFixture::fill(*table_);
    grid_ = new TGridView;
    GridFixture::declare(*grid_);
    grid_->setDataSet(table_);
    grid_->setFooterVisible(true);
    grid_->addFooterSummary({TGridSummary::Kind::Count, "BARKOD"});
    grid_->addFooterSummary({TGridSummary::Kind::Sum, "FIYAT"});
    dialogFilters_.clear();
}

void tst_GridExport::cleanup() {
    // Removes the stub, which captures `this`, before the fixture objects go away. Deleting `dir_`
    // last removes the temporary directory together with any exported file.
    GridExport::setSaveDialog({});
    delete grid_;
    delete table_;
    delete dir_;
}

QString tst_GridExport::exportVia(const QString& answer) {
    GridExport::setSaveDialog([this, answer](QWidget*, const QString&, const QString& filter) {
        dialogFilters_ << filter;
        return answer;
    });
    return GridExport::ExcelKaydet(*grid_);
}

QJsonArray tst_GridExport::readBack(const QString& path) {
    const QString module = PythonReader::moduleFor(path);
    // Returns an empty array when no interpreter provides the reader module, so a caller that
    // compares sizes must check for the module first.
    if (PythonReader::interpreter(module).isEmpty())
        return {};
    QString error;
    const QJsonObject dump = PythonReader::run(module, {QStringLiteral("dump"), path}, &error);
    // On failure the error is only printed, and the lookups below then produce an empty array.
    if (dump.isEmpty())
        qWarning("%s", qPrintable(error));
    return dump.value("sheets").toArray().at(0).toObject().value("rows").toArray();
}

void tst_GridExport::exportsWhatTheGridShows_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("legacy xls") << "liste.xls";
    QTest::newRow("xlsx") << "liste.xlsx";
}

void tst_GridExport::exportsWhatTheGridShows() {
    QFETCH(QString, file);
    // Skipped rather than failed, because without the reader nothing can be read back.
    if (PythonReader::interpreter(PythonReader::moduleFor(file)).isEmpty())
        QSKIP("python3 with the reader module is not installed");
    grid_->setColumnFilter("SATICIADI", {"Ahmet"});
    grid_->sortBy("FIYAT", Qt::DescendingOrder);
    QHeaderView* header = grid_->horizontalHeader();
    // Moves Açıklama to the first visual position. The export follows this visual order and leaves
    // out the hidden key column, which is why seven captions start with Açıklama.
    header->moveSection(header->visualIndex(grid_->indexOf(grid_->column("ADI"))), 0);

    const QString path = exportVia(dir_->filePath(file));
    QCOMPARE(path, dir_->filePath(file));
    const QJsonArray rows = readBack(path);
    QCOMPARE(rows.size(), 1 + 3 + 1); // header, the filtered rows, footer

    const QStringList captions{"Açıklama", "Durum", "Seç", "DEP Kod", "Fiyat", "Tarih", "Satıcı"};
    const QJsonArray head = rows.at(0).toArray();
    QCOMPARE(head.size(), captions.size());
    for (int c = 0; c < captions.size(); ++c) {
        // Each cell is [kind, value, format, bold]; every header cell is a string ("s") holding
        // the column caption.
        QCOMPARE(head.at(c).toArray().at(0).toString(), QString("s"));
        QCOMPARE(head.at(c).toArray().at(1).toString(), captions[c]);
        QVERIFY(head.at(c).toArray().at(3).toBool()); // bold
    }
    // FIYAT descending among Ahmet's lines: records 0, 2, 5.
    const QStringList names{"Yağ Filtresi", "IŞIK Ünitesi", "Şanzıman Yağı"};
    const QList<double> prices{125.50, 89.99, 45.10};
    const QStringList states{"Var", "Yolda", "Tedarik Sürecinde"};
    const QList<double> selected{1, 1, 1};
    for (int r = 0; r < 3; ++r) {
        const QJsonArray row = rows.at(1 + r).toArray();
        QCOMPARE(row.at(0).toArray().at(1).toString(), names[r]);
        // The icon column is written as its description text, for example "Var" for DURUM 1, not
        // as the number.
        QCOMPARE(row.at(1).toArray().at(1).toString(), states[r]);
        QCOMPARE(row.at(2).toArray().at(0).toString(), QString("n"));
        // The check-box column is written as a number; all three of Ahmet's records have SEC 1.
        QCOMPARE(row.at(2).toArray().at(1).toDouble(), selected[r]);
        const QJsonArray price = row.at(4).toArray();
        QCOMPARE(price.at(0).toString(), QString("n"));
        QCOMPARE(price.at(1).toDouble(), prices[r]);
        // Index 2 holds the cell's number format, which has to carry the two decimals of the
        // field's display format.
        QVERIFY2(price.at(2).toString().contains("0.00"), qPrintable(price.at(2).toString()));
        QCOMPARE(row.at(5).toArray().at(0).toString(), QString("d"));
        QCOMPARE(row.at(6).toArray().at(1).toString(), QString("Ahmet"));
    }
    // Record 0 is the first row, and its date has no day offset added to the base date.
    QCOMPARE(rows.at(1).toArray().at(5).toArray().at(1).toString(), QString("2024-01-05T00:00:00"));
    const QJsonArray footer = rows.at(4).toArray();
    // With Açıklama moved first, DEP Kod is column 3 and Fiyat is column 4. The footer counts 3
    // rows, and the sum is 125,50 + 89,99 + 45,10 = 260,59.
    QCOMPARE(footer.at(3).toArray().at(1).toDouble(), 3.0);
    QCOMPARE(footer.at(4).toArray().at(1).toDouble(), 260.59);
}

void tst_GridExport::groupsAreExpanded() {
    if (PythonReader::interpreter("xlrd").isEmpty())
        QSKIP("python3 with xlrd is not installed");
    grid_->addGroupSummary({TGridSummary::Kind::Sum, "FIYAT"});
    grid_->setGroupColumn("SATICIADI");
    // The groups are collapsed on screen, yet the export below still writes every record.
    grid_->collapseAll();
    const QJsonArray rows = readBack(exportVia(dir_->filePath("grup.xls")));
    // Header; per group its line, its records and its footer; the grid footer.
    QCOMPARE(rows.size(), 1 + 4 * 2 + 8 + 1);
    // Ahmet's group comes first in Turkish order, and its line carries the caption, the value and
    // the record count.
    QCOMPARE(rows.at(1).toArray().at(0).toArray().at(1).toString(), QString("Satıcı: Ahmet (3)"));
    // In declared order column 3 is Açıklama, and Ahmet's first record is record 0.
    QCOMPARE(rows.at(2).toArray().at(3).toArray().at(1).toString(), QString("Yağ Filtresi"));
    // Rows 2–4 hold Ahmet's records, so row 5 is his group footer, where column 4 holds the sum
    // 260,59.
    QCOMPARE(rows.at(5).toArray().at(4).toArray().at(1).toDouble(), 260.59);
    // Çağla's group follows Ahmet's, ahead of Ümit and Zeynep.
    QCOMPARE(rows.at(6).toArray().at(0).toArray().at(1).toString(), QString("Satıcı: Çağla (2)"));
}

void tst_GridExport::nameWithoutExtensionBecomesXls() {
    const QString path = exportVia(dir_->filePath("liste"));
    // ".xls" is appended to a name without an extension, and only the file with the extension is
    // written.
    QCOMPARE(path, dir_->filePath("liste.xls"));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir_->filePath("liste")));
    // The dialog is asked exactly once and is offered this filter.
    QCOMPARE(dialogFilters_, QStringList{"Excel (*.xls*)"});
    // With no filter and no grouping, the read-back has the header row, 8 records and the footer
    // row.
    if (!PythonReader::interpreter("xlrd").isEmpty())
        QCOMPARE(readBack(path).size(), 1 + 8 + 1);
}

void tst_GridExport::cancelWritesNothing() {
    // An empty answer stands for a cancelled dialog: `ExcelKaydet` returns an empty path.
    QCOMPARE(exportVia(QString()), QString());
    // The dialog was still shown once before the cancel.
    QCOMPARE(dialogFilters_.size(), 1);
    // After a cancel, the temporary directory holds no file at all.
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void tst_GridExport::unwritablePathRaisesEHata() {
    // The subdirectories do not exist, so the write fails and must surface as an `EHata` carrying
    // a message.
    const QString path = dir_->filePath("yok/klasor/liste.xls");
    try {
        exportVia(path);
        QFAIL("no error");
    } catch (const EHata& e) {
        QVERIFY(!e.text().isEmpty());
    }
    // A failed export leaves no partial file at the requested path.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(tst_GridExport)
#include "tst_gridexport.moc"
