/*
 * Writes workbooks through the SpreadsheetWriter interface in both formats, saves them into a
 * temporary folder, and reads each file back with PythonReader's dump command to compare what the
 * reader sees with what was written. The dump is a JSON array of sheets, each holding a name, a
 * rows array and a widths object keyed by column. A cell is an array of kind letter, value, number
 * format and bold flag, which cellAt, kindAt and valueAt pick apart. Most tests run once per
 * format through addFormatColumn and addFormatRows, create their writer with makeWriter, and must
 * call save before READ_BACK, which skips the row when the needed Python module is missing. Beside
 * the value round trips, the tests cover the factory and default extension, sheet splitting and
 * naming, position limits, failing saves, a decimal-comma locale and a LibreOffice conversion.
 */
#include "EHata.h"
#include "PythonReader.h"
#include "SpreadsheetWriter.h"
#include "XlsWriter.h"
#include "XlsxWriter.h"
#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <limits>

// Every file is read back by an independent reader: xlrd for .xls, openpyxl for .xlsx.
class tst_SpreadsheetWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void factoryChoosesFormat_data();
    void factoryChoosesFormat();
    void defaultExtension_data();
    void defaultExtension();
    void cellValues_data();
    void cellValues();
    void longAndManyStrings_data();
    void longAndManyStrings();
    void rowsContinueOnNewSheets_data();
    void rowsContinueOnNewSheets();
    void writesInAnyOrder_data();
    void writesInAnyOrder();
    void emptyWorkbooks_data();
    void emptyWorkbooks();
    void sheetNames_data();
    void sheetNames();
    void positionLimits_data();
    void positionLimits();
    void saveFailsCleanly_data();
    void saveFailsCleanly();
    void xlsxUnderDecimalCommaLocale();
    void libreOfficeReadsXls();

private:
    QString path(const QString& ext) const;
    // Every saved file lands here; QTemporaryDir removes the folder and its contents when the test
    // object is destroyed.
    QTemporaryDir dir_;
};

namespace {

// Chooses which write method cellValues calls for a case.
enum class Op { String, Number, Date, Bool, Header };

void addFormatColumn() { QTest::addColumn<QString>("ext"); }
// Data rows follow this order: .xls first, then .xlsx.
const QStringList kFormats{QStringLiteral("xls"), QStringLiteral("xlsx")};
// One row per format, for tests whose only parameter is the format.
void addFormatRows() {
    addFormatColumn();
    for (const QString& ext : kFormats)
        QTest::newRow(qPrintable(ext)) << ext;
}

// A rowsPerSheet of 0 means the format's own row limit. The limit counts every row of a sheet, the
// header row included: rowsContinueOnNewSheets expects 99 data rows plus a header to fit in 100,
// and 100 data rows to need a second sheet.
std::unique_ptr<SpreadsheetWriter> makeWriter(const QString& ext, int rowsPerSheet = 0) {
    if (ext == QLatin1String("xlsx"))
        return std::make_unique<XlsxWriter>(rowsPerSheet ? rowsPerSheet : XlsxWriter::MaxRows);
    return std::make_unique<XlsWriter>(rowsPerSheet ? rowsPerSheet : XlsWriter::MaxRows);
}

// Returns an undefined value when the reader reported fewer rows or cells than asked for, so an
// absent cell reads as empty instead of failing the test.
QJsonValue cellAt(const QJsonArray& sheets, int sheet, int row, int col) {
    const QJsonArray rows = sheets.at(sheet).toObject().value(QLatin1String("rows")).toArray();
    if (row >= rows.size())
        return QJsonValue();
    const QJsonArray cells = rows.at(row).toArray();
    return col < cells.size() ? cells.at(col) : QJsonValue();
}
// Yields an empty string both for an absent cell and for anything not stored as an array, which is
// how the tests check that a cell stayed empty.
QString kindAt(const QJsonArray& sheets, int sheet, int row, int col) {
    const QJsonValue c = cellAt(sheets, sheet, row, col);
    return c.isArray() ? c.toArray().at(0).toString() : QString();
}
// For an absent cell this yields an undefined value, which converts to an empty string, 0 or
// false.
QJsonValue valueAt(const QJsonArray& sheets, int sheet, int row, int col) {
    return cellAt(sheets, sheet, row, col).toArray().at(1);
}
int rowCount(const QJsonArray& sheets, int sheet) {
    return int(sheets.at(sheet).toObject().value(QLatin1String("rows")).toArray().size());
}
QString sheetName(const QJsonArray& sheets, int sheet) {
    return sheets.at(sheet).toObject().value(QLatin1String("name")).toString();
}

// The tolerance is 1e-15 times |b|, never tighter than 1e-15: for b = 1.5e15 a difference up to
// 1.5 passes, for b = 0.5 only 1e-15.
bool closeTo(double a, double b) { return std::abs(a - b) <= 1e-15 * std::max(1.0, std::abs(b)); }

} // namespace

// Reads the workbook back into `sheets` (a JSON array), skipping when the reader is missing.
#define READ_BACK(file, sheets)                                                                                        \
    QJsonArray sheets;                                                                                                 \
    do {                                                                                                               \
        const QString module_ = PythonReader::moduleFor(file);                                                         \
        if (PythonReader::interpreter(module_).isEmpty())                                                              \
            QSKIP(qPrintable(QStringLiteral("python3 with %1 is not installed").arg(module_)));                        \
        QString error_;                                                                                                \
        const QJsonObject result_ = PythonReader::run(module_, {QStringLiteral("dump"), file}, &error_);               \
        QVERIFY2(!result_.isEmpty(), qPrintable(error_));                                                              \
        QCOMPARE(result_.value(QLatin1String("warnings")).toString(), QString());                                      \
        sheets = result_.value(QLatin1String("sheets")).toArray();                                                     \
    } while (0)

void tst_SpreadsheetWriter::initTestCase() { QVERIFY(dir_.isValid()); }

// Gives every test function and data row its own file. Runs of characters other than ASCII letters
// and digits become one underscore, so emptyWorkbooks with the tag "xls: headers only" writes
// emptyWorkbooks_xls_headers_only.xls.
QString tst_SpreadsheetWriter::path(const QString& ext) const {
    QString tag = QString::fromUtf8(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return dir_.filePath(QStringLiteral("%1_%2.%3").arg(QString::fromLatin1(QTest::currentTestFunction()), tag, ext));
}

// Only a last suffix of .xlsx, in any letter case, selects XlsxWriter; no suffix, another suffix,
// or .xlsx earlier in the name all give XlsWriter.
void tst_SpreadsheetWriter::factoryChoosesFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("xlsx") << "/tmp/rapor.xlsx" << true;
    QTest::newRow("XLSX upper case") << "/tmp/RAPOR.XLSX" << true;
    QTest::newRow("xls") << "/tmp/rapor.xls" << false;
    QTest::newRow("no extension") << "/tmp/rapor" << false;
    QTest::newRow("other extension") << "/tmp/rapor.csv" << false;
    QTest::newRow("xlsx only inside the name") << "/tmp/rapor.xlsx.yedek" << false;
}

void tst_SpreadsheetWriter::factoryChoosesFormat() {
    QFETCH(QString, file);
    QFETCH(bool, xlsx);
    const auto w = SpreadsheetWriter::forFileName(file);
    // Checking both casts also catches a writer that is of neither type.
    QCOMPARE(dynamic_cast<XlsxWriter*>(w.get()) != nullptr, xlsx);
    QCOMPARE(dynamic_cast<XlsWriter*>(w.get()) != nullptr, !xlsx);
}

// .xls is added only when the file name itself has no suffix. A dot inside a folder name does not
// count, any existing suffix stays even if it is not a spreadsheet one, and a trailing dot is
// taken over by .xls rather than doubled.
void tst_SpreadsheetWriter::defaultExtension_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "/tmp/rapor"
                          << "/tmp/rapor.xls";
    QTest::newRow("xls kept") << "/tmp/rapor.xls"
                              << "/tmp/rapor.xls";
    QTest::newRow("xlsx kept") << "/tmp/rapor.xlsx"
                               << "/tmp/rapor.xlsx";
    QTest::newRow("other kept") << "/tmp/rapor.txt"
                                << "/tmp/rapor.txt";
    QTest::newRow("dot in folder only") << "/tmp/v1.2/rapor"
                                        << "/tmp/v1.2/rapor.xls";
    QTest::newRow("trailing dot") << "/tmp/rapor."
                                  << "/tmp/rapor.xls";
}

void tst_SpreadsheetWriter::defaultExtension() {
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(SpreadsheetWriter::withDefaultExtension(file), expected);
}

namespace {

// One value round trip: input goes through the write method chosen by op, style is used only by
// numbers and withTime only by dates, and kind, expected, format and bold describe the cell read
// back.
struct ValueCase {
    const char* tag;
    Op op;
    QVariant input;
    SpreadsheetWriter::NumberStyle style;
    bool withTime;
    QString kind; // s n d b, empty for an empty cell
    QVariant expected;
    QString format;
    bool bold;
};

const std::vector<ValueCase>& valueCases() {
    using NS = SpreadsheetWriter::NumberStyle;
    const QDateTime leapDay(QDate(2024, 2, 29), QTime(13, 45, 30));
    const QString g = QStringLiteral("General");
    const QString dateFormat = QStringLiteral("dd.mm.yyyy");
    auto text = [](const char* utf8) { return QVariant(QString::fromUtf8(utf8)); };
    // Built once on first call and returned by reference, so cellValues_data and cellValues agree
    // on each case's index. The two 30-bit cases sit at -2^29 and 2^29, the lowest value that fits
    // a signed 30-bit integer and the first above its top. Empty text, NaN, infinity and an
    // invalid date must leave the cell empty. A date before 1 March 1900 comes back as text in
    // dd.mm.yyyy hh:mm form with the General format.
    static const std::vector<ValueCase> cases{
        {"text", Op::String, text("Merhaba dünya"), NS::General, false, "s", text("Merhaba dünya"), g, false},
        {"turkish letters", Op::String, text("ğüşıöçĞÜŞİÖÇ"), NS::General, false, "s", text("ğüşıöçĞÜŞİÖÇ"), g, false},
        {"line breaks and tabs", Op::String, text("satır 1\nsatır 2\tson"), NS::General, false, "s",
         text("satır 1\nsatır 2\tson"), g, false},
        {"control character", Op::String,
         text("a\x01"
              "b"),
         NS::General, false, "s",
         text("a\x01"
              "b"),
         g, false},
        {"blanks kept", Op::String, text("  iki  "), NS::General, false, "s", text("  iki  "), g, false},
        {"empty text leaves the cell empty", Op::String, text(""), NS::General, false, "", {}, g, false},
        {"whole number", Op::Number, 123456.0, NS::General, false, "n", 123456.0, g, false},
        {"lowest 30-bit whole number", Op::Number, -536870912.0, NS::General, false, "n", -536870912.0, g, false},
        {"whole number past 30 bits", Op::Number, 536870912.0, NS::General, false, "n", 536870912.0, g, false},
        {"fraction", Op::Number, -1234.5678, NS::General, false, "n", -1234.5678, g, false},
        {"large", Op::Number, 1.5e15, NS::General, false, "n", 1.5e15, g, false},
        {"integer style", Op::Number, 1234567.0, NS::Integer, false, "n", 1234567.0, QStringLiteral("#,##0"), false},
        {"money style", Op::Number, 1234.56, NS::Money, false, "n", 1234.56, QStringLiteral("#,##0.00"), false},
        {"NaN leaves the cell empty",
         Op::Number,
         std::numeric_limits<double>::quiet_NaN(),
         NS::General,
         false,
         "",
         {},
         g,
         false},
        {"infinity leaves the cell empty",
         Op::Number,
         std::numeric_limits<double>::infinity(),
         NS::General,
         false,
         "",
         {},
         g,
         false},
        {"date drops the time", Op::Date, leapDay, NS::General, false, "d", text("2024-02-29T00:00:00"), dateFormat,
         false},
        {"date with time", Op::Date, leapDay, NS::General, true, "d", text("2024-02-29T13:45:30"),
         QStringLiteral("dd.mm.yyyy hh:mm"), false},
        {"first day with an exact serial", Op::Date, QDateTime(QDate(1900, 3, 1), QTime(0, 0)), NS::General, false, "d",
         text("1900-03-01T00:00:00"), dateFormat, false},
        {"earlier date becomes text", Op::Date, QDateTime(QDate(1900, 2, 28), QTime(8, 5)), NS::General, true, "s",
         text("28.02.1900 08:05"), g, false},
        {"invalid date leaves the cell empty", Op::Date, QDateTime(), NS::General, false, "", {}, g, false},
        {"true", Op::Bool, true, NS::General, false, "b", true, g, false},
        {"false", Op::Bool, false, NS::General, false, "b", false, g, false},
        {"header is bold text", Op::Header, text("Stok Adı"), NS::General, false, "s", text("Stok Adı"), g, true},
    };
    return cases;
}

} // namespace

// Each row pairs a format with an index into valueCases and is named after both, for example "xls:
// money style".
void tst_SpreadsheetWriter::cellValues_data() {
    addFormatColumn();
    QTest::addColumn<int>("index");
    for (const QString& ext : kFormats) {
        for (std::size_t i = 0; i < valueCases().size(); ++i)
            QTest::newRow(qPrintable(ext + QLatin1String(": ") + QLatin1String(valueCases()[i].tag))) << ext << int(i);
    }
}

void tst_SpreadsheetWriter::cellValues() {
    QFETCH(QString, ext);
    QFETCH(int, index);
    const ValueCase& v = valueCases()[std::size_t(index)];

    // One workbook per format holds every case on a sheet of its own, in B3 between neighbours,
    // so a shifted or lost position shows; it is written and read back once.
    static QHash<QString, QJsonArray> readBack;
    // The first row of each format fills the cache. If that row fails or skips before the insert,
    // the next row of the format writes and reads the workbook again.
    if (!readBack.contains(ext)) {
        const auto w = makeWriter(ext);
        for (const ValueCase& c : valueCases()) {
            // The tag, cut to 31 characters, names each sheet; later lookups go by sheet index,
            // not by name.
            w->addSheet(QString::fromLatin1(c.tag).left(31));
            w->writeString(0, 0, QStringLiteral("önce"));
            switch (c.op) {
            case Op::String: w->writeString(2, 1, c.input.toString()); break;
            case Op::Number: w->writeNumber(2, 1, c.input.toDouble(), c.style); break;
            case Op::Date: w->writeDate(2, 1, c.input.toDateTime(), c.withTime); break;
            case Op::Bool: w->writeBool(2, 1, c.input.toBool()); break;
            case Op::Header: w->writeHeader(2, 1, c.input.toString()); break;
            }
            // C3 gets the same number on every sheet; together with A1 and an empty A3, it pins
            // the case cell to B3.
            w->writeNumber(2, 2, 7, SpreadsheetWriter::NumberStyle::General);
        }
        const QString file = dir_.filePath(QStringLiteral("values.") + ext);
        w->save(file);
        READ_BACK(file, sheets);
        // One sheet per case, so a sheet's index equals its case's index.
        QCOMPARE(sheets.size(), qsizetype(valueCases().size()));
        readBack.insert(ext, sheets);
    }
    const QJsonArray& sheets = readBack[ext];
    QCOMPARE(valueAt(sheets, index, 0, 0).toString(), QStringLiteral("önce"));
    QCOMPARE(valueAt(sheets, index, 2, 2).toDouble(), 7.0);
    // A3 must stay empty, so the case value was not shifted one column left.
    QCOMPARE(kindAt(sheets, index, 2, 0), QString());
    QCOMPARE(kindAt(sheets, index, 2, 1), v.kind);
    // Cases that must leave the cell empty stop here, their empty kind already checked.
    if (v.kind.isEmpty())
        return;
    const QJsonArray cell = cellAt(sheets, index, 2, 1).toArray();
    // Numbers compare within closeTo's tolerance and print with 17 digits on failure. Dates are
    // parsed from ISO text, the read-back one with milliseconds, and may differ by 1 ms. Text
    // compares exactly.
    if (v.kind == QLatin1String("n"))
        QVERIFY2(closeTo(cell.at(1).toDouble(), v.expected.toDouble()),
                 qPrintable(QString::number(cell.at(1).toDouble(), 'g', 17)));
    else if (v.kind == QLatin1String("b"))
        QCOMPARE(cell.at(1).toBool(), v.expected.toBool());
    else if (v.kind == QLatin1String("d"))
        QVERIFY2(std::abs(QDateTime::fromString(cell.at(1).toString(), Qt::ISODateWithMs)
                              .msecsTo(QDateTime::fromString(v.expected.toString(), Qt::ISODate))) <= 1,
                 qPrintable(cell.at(1).toString()));
    else
        QCOMPARE(cell.at(1).toString(), v.expected.toString());
    // Format and bold are checked for every non-empty case, so a date also proves its date format
    // and a header its bold flag.
    QCOMPARE(cell.at(2).toString(), v.format);
    QCOMPARE(cell.at(3).toBool(), v.bold);
}

void tst_SpreadsheetWriter::longAndManyStrings_data() { addFormatRows(); }

void tst_SpreadsheetWriter::longAndManyStrings() {
    QFETCH(QString, ext);
    // Strings of every length from 1 to 60, Latin-1 and Turkish, so that string starts and
    // splits land on every offset of the 8224-byte SST records; then long ones spanning several
    // CONTINUE records, one of surrogate pairs, and one over the cell limit.
    QStringList texts;
    // Row i has length 1 + i % 60 and uses Turkish letters when i % 3 is not 0. For example, i = 5
    // gives "5-" plus four letters, while i = 61 keeps only "61" because the padded text is cut to
    // 2 characters.
    for (int i = 0; i < 6000; ++i) {
        QString s = QStringLiteral("%1-").arg(i);
        const QString alphabet =
            i % 3 ? QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyz") : QStringLiteral("abcdefghijklmnop");
        // The index (s.size() * 7 + i) varies the letter with both position and row, so
        // neighbouring rows differ.
        while (s.size() < 1 + i % 60)
            s += alphabet.at((s.size() * 7 + i) % alphabet.size());
        texts << s.left(1 + i % 60);
    }
    // Long texts: all non-Latin-1, 8300 characters (more than an 8224-byte record holds), and one
    // that switches from ASCII to a non-Latin-1 letter halfway.
    texts << QString(10000, u'ş') << QString(8300, u'x') << QString(5000, u'a') + QString(5000, u'İ');
    // 5000 surrogate pairs make 10000 UTF-16 code units, so a record split may fall between the
    // two halves of a pair.
    QString emoji;
    for (int i = 0; i < 5000; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x9A\x97"); // U+1F697, a surrogate pair
    texts << emoji;
    texts << QString(40000, u'ç');
    // Only the last, 40000-character text is expected cut to MaxTextLength; every other text must
    // come back whole.
    QStringList expected = texts;
    expected.last().truncate(BufferedSpreadsheetWriter::MaxTextLength);

    const auto w = makeWriter(ext);
    for (int i = 0; i < texts.size(); ++i) {
        w->writeString(i, 0, texts[i]);
        w->writeString(i, 1, texts[i % 7]); // repeated strings share one table entry
    }
    const QString file = path(ext);
    w->save(file);

    READ_BACK(file, sheets);
    QCOMPARE(sheets.size(), 1);
    // One row per text, 6005 in all; column 1 only repeats the first seven texts, so none of its
    // values is truncated.
    QCOMPARE(rowCount(sheets, 0), int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(valueAt(sheets, 0, i, 0).toString(), expected[i]);
        QCOMPARE(valueAt(sheets, 0, i, 1).toString(), expected[i % 7]);
    }
}

// rowsPerSheet counts the header, which is repeated on each sheet, so a sheet holds rowsPerSheet -
// 1 data rows. At 99 data rows a sheet, 400 rows need 5 sheets (4 × 99 = 396); at 999, 2500 rows
// need 3.
void tst_SpreadsheetWriter::rowsContinueOnNewSheets_data() {
    addFormatColumn();
    QTest::addColumn<int>("rowsPerSheet");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<int>("expectedSheets");
    QTest::newRow("xls beyond 65,536 rows") << "xls" << XlsWriter::MaxRows << 70000 << 2;
    QTest::newRow("xls exactly full") << "xls" << 100 << 99 << 1;
    QTest::newRow("xls one row more") << "xls" << 100 << 100 << 2;
    QTest::newRow("xls several sheets") << "xls" << 100 << 400 << 5;
    QTest::newRow("xlsx exactly full") << "xlsx" << 1000 << 999 << 1;
    QTest::newRow("xlsx several sheets") << "xlsx" << 1000 << 2500 << 3;
}

void tst_SpreadsheetWriter::rowsContinueOnNewSheets() {
    QFETCH(QString, ext);
    QFETCH(int, rowsPerSheet);
    QFETCH(int, dataRows);
    QFETCH(int, expectedSheets);

    // Width, headers and data all go to one sheet; the writer must carry the width and the headers
    // onto every continuation sheet.
    const auto w = makeWriter(ext, rowsPerSheet);
    w->addSheet(QStringLiteral("Stok"));
    w->setColumnWidth(1, 20);
    w->writeHeader(0, 0, QStringLiteral("Sıra"));
    w->writeHeader(0, 1, QStringLiteral("Ad"));
    for (int r = 0; r < dataRows; ++r) {
        w->writeNumber(r + 1, 0, r, SpreadsheetWriter::NumberStyle::Integer);
        w->writeString(r + 1, 1, QStringLiteral("Satır %1").arg(r));
    }
    const QString file = path(ext);
    w->save(file);

    READ_BACK(file, sheets);
    QCOMPARE(sheets.size(), expectedSheets);
    // next counts data rows across all sheets, so the numbering must continue unbroken from one
    // sheet to the next.
    int next = 0;
    for (int s = 0; s < sheets.size(); ++s) {
        // Continuation sheets take the first sheet's name with a 1-based number: Stok (2), Stok
        // (3), and so on.
        QCOMPARE(sheetName(sheets, s), s == 0 ? QStringLiteral("Stok") : QStringLiteral("Stok (%1)").arg(s + 1));
        QVERIFY(rowCount(sheets, s) <= rowsPerSheet);
        QCOMPARE(valueAt(sheets, s, 0, 0).toString(), QStringLiteral("Sıra"));
        QCOMPARE(valueAt(sheets, s, 0, 1).toString(), QStringLiteral("Ad"));
        // Element 3 of a cell is its bold flag; the repeated header must stay bold.
        QVERIFY(cellAt(sheets, s, 0, 1).toArray().at(3).toBool());
        const double width =
            sheets.at(s).toObject().value(QLatin1String("widths")).toObject().value(QLatin1String("1")).toDouble();
        // The width must read back within 1 of the 20 that was set.
        QVERIFY2(std::abs(width - 20) < 1, qPrintable(QString::number(width)));
        for (int r = 1; r < rowCount(sheets, s); ++r, ++next) {
            QCOMPARE(valueAt(sheets, s, r, 0).toDouble(), double(next));
            QCOMPARE(valueAt(sheets, s, r, 1).toString(), QStringLiteral("Satır %1").arg(next));
        }
        // Every sheet but the last must be full.
        if (s + 1 < sheets.size())
            QCOMPARE(rowCount(sheets, s), rowsPerSheet);
    }
    QCOMPARE(next, dataRows);
}

void tst_SpreadsheetWriter::writesInAnyOrder_data() { addFormatRows(); }

void tst_SpreadsheetWriter::writesInAnyOrder() {
    QFETCH(QString, ext);
    // Column by column, bottom up, across a sheet split, with one cell written twice.
    const auto w = makeWriter(ext, 10);
    for (int c = 2; c >= 0; --c)
        w->writeHeader(0, c, QStringLiteral("S%1").arg(c));
    for (int c = 2; c >= 0; --c) {
        for (int r = 25; r >= 1; --r)
            w->writeNumber(r, c, r * 10 + c, SpreadsheetWriter::NumberStyle::General);
    }
    // The second write to the same cell wins, and it turns the number 31 written earlier into
    // text.
    w->writeString(3, 1, QStringLiteral("ilk"));
    w->writeString(3, 1, QStringLiteral("son"));
    const QString file = path(ext);
    w->save(file);

    READ_BACK(file, sheets);
    QCOMPARE(sheets.size(), 3); // 9 data rows per sheet
    // With no addSheet call, the continuation of the default first sheet is named Sayfa2.
    QCOMPARE(sheetName(sheets, 1), QStringLiteral("Sayfa2"));
    for (int r = 1; r <= 25; ++r) {
        // Row r lands on sheet (r - 1) / 9 at row 1 + (r - 1) % 9: r = 10 is row 1 of the second
        // sheet, r = 25 is row 7 of the third.
        const int s = (r - 1) / 9, pr = 1 + (r - 1) % 9;
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(valueAt(sheets, s, 0, c).toString(), QStringLiteral("S%1").arg(c));
            if (r == 3 && c == 1)
                QCOMPARE(valueAt(sheets, s, pr, c).toString(), QStringLiteral("son"));
            else
                QCOMPARE(valueAt(sheets, s, pr, c).toDouble(), double(r * 10 + c));
        }
    }
}

void tst_SpreadsheetWriter::emptyWorkbooks_data() {
    addFormatColumn();
    QTest::addColumn<bool>("headers");
    for (const QString& ext : kFormats) {
        QTest::newRow(qPrintable(ext + QLatin1String(": headers only"))) << ext << true;
        QTest::newRow(qPrintable(ext + QLatin1String(": nothing written"))) << ext << false;
    }
}

void tst_SpreadsheetWriter::emptyWorkbooks() {
    QFETCH(QString, ext);
    QFETCH(bool, headers);
    const auto w = makeWriter(ext);
    // A header with an empty caption leaves its cell empty, yet the row still counts and the
    // captions around it keep their columns.
    if (headers) {
        w->addSheet(QStringLiteral("Boş Liste"));
        w->writeHeader(0, 0, QStringLiteral("Kod"));
        w->writeHeader(0, 1, QString()); // a column without caption
        w->writeHeader(0, 2, QStringLiteral("Açıklama"));
    }
    const QString file = path(ext);
    w->save(file);

    READ_BACK(file, sheets);
    QCOMPARE(sheets.size(), 1);
    // A writer that got no calls still saves one sheet, named Sayfa1 and without rows.
    if (!headers) {
        QCOMPARE(sheetName(sheets, 0), QStringLiteral("Sayfa1"));
        QCOMPARE(rowCount(sheets, 0), 0);
        return;
    }
    QCOMPARE(sheetName(sheets, 0), QStringLiteral("Boş Liste"));
    QCOMPARE(rowCount(sheets, 0), 1);
    QCOMPARE(kindAt(sheets, 0, 0, 1), QString());
    QCOMPARE(valueAt(sheets, 0, 0, 2).toString(), QStringLiteral("Açıklama"));
    QVERIFY(cellAt(sheets, 0, 0, 2).toArray().at(3).toBool());
}

void tst_SpreadsheetWriter::sheetNames_data() {
    addFormatColumn();
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");
    const QString longName(40, u'Ş');
    const QStringList given{QStringLiteral("Stok"),
                            QStringLiteral("stok"),
                            QStringLiteral("a/b:c*d?[e]\\"),
                            longName,
                            longName,
                            QString(),
                            QStringLiteral("History"),
                            QStringLiteral("'Alıntı'")};
    const QStringList expected{QStringLiteral("Stok"),
                               QStringLiteral("stok (2)"),
                               QStringLiteral("a_b_c_d__e__"),
                               QString(31, u'Ş'),
                               QString(27, u'Ş') + QStringLiteral(" (2)"),
                               QStringLiteral("Sayfa6"),
                               QStringLiteral("History (2)"),
                               QStringLiteral("Alıntı")};
    for (const QString& ext : kFormats)
        QTest::newRow(qPrintable(ext)) << ext << given << expected;
}

void tst_SpreadsheetWriter::sheetNames() {
    QFETCH(QString, ext);
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    const auto w = makeWriter(ext);
    for (int i = 0; i < given.size(); ++i) {
        w->addSheet(given[i]);
        // Sheet i holds the number i in A1, so each read-back sheet can be matched with the name
        // it was given.
        w->writeNumber(0, 0, i, SpreadsheetWriter::NumberStyle::General);
    }
    const QString file = path(ext);
    w->save(file);

    READ_BACK(file, sheets);
    QCOMPARE(sheets.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(sheetName(sheets, i), expected[i]);
        QCOMPARE(valueAt(sheets, i, 0, 0).toDouble(), double(i));
    }
}

// error is searched for as a substring of the EHata text. .xls takes columns 0 to 255 and .xlsx 0
// to 16383; a negative row or column is refused in either.
void tst_SpreadsheetWriter::positionLimits_data() {
    addFormatColumn();
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("error"); // part of the message, empty when the write is fine
    QTest::newRow("xls last column") << "xls" << 0 << 255 << "";
    QTest::newRow("xls column 257") << "xls" << 0 << 256 << "en fazla 256 sütun";
    QTest::newRow("xlsx last column") << "xlsx" << 0 << 16383 << "";
    QTest::newRow("xlsx column 16385") << "xlsx" << 0 << 16384 << "en fazla 16384 sütun";
    QTest::newRow("negative row") << "xls" << -1 << 0 << "Geçersiz hücre konumu";
    QTest::newRow("negative column") << "xlsx" << 0 << -1 << "Geçersiz hücre konumu";
}

void tst_SpreadsheetWriter::positionLimits() {
    QFETCH(QString, ext);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, error);
    const auto w = makeWriter(ext);
    // All five write methods are tried at the same position, so each one must check the position
    // itself.
    const QList<std::function<void()>> writes{
        [&] { w->writeString(row, col, QStringLiteral("x")); },
        [&] { w->writeNumber(row, col, 1, SpreadsheetWriter::NumberStyle::General); },
        [&] { w->writeDate(row, col, QDateTime(QDate(2024, 1, 2), QTime()), false); },
        [&] { w->writeBool(row, col, true); },
        [&] { w->writeHeader(row, col, QStringLiteral("x")); },
    };
    for (const auto& write : writes) {
        QString message;
        // Only EHata is caught here; any other exception fails the test.
        try {
            write();
        } catch (const EHata& e) {
            message = e.text();
        }
        if (error.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.contains(error), qPrintable(message));
    }
    // A refused position ends the test without saving.
    if (!error.isEmpty())
        return;
    const QString file = path(ext);
    w->save(file);
    READ_BACK(file, sheets);
    QCOMPARE(kindAt(sheets, 0, row, col), QStringLiteral("s")); // the header written last
}

void tst_SpreadsheetWriter::saveFailsCleanly_data() { addFormatRows(); }

void tst_SpreadsheetWriter::saveFailsCleanly() {
    QFETCH(QString, ext);
    const auto w = makeWriter(ext);
    // The writer has one cell to save and is reused for every target below.
    w->writeString(0, 0, QStringLiteral("yeni"));

    // A folder that does not exist, and a path that is a folder: the error names the path.
    const QStringList bad{dir_.filePath(QStringLiteral("yok/rapor.") + ext),
                          dir_.filePath(QStringLiteral("klasor.") + ext)};
    // mkpath turns the second target into a folder, so saving there cannot simply replace a file.
    QVERIFY(QDir(dir_.path()).mkpath(bad[1]));
    for (const QString& target : bad) {
        QString message;
        try {
            w->save(target);
        } catch (const EHata& e) {
            message = e.text();
        }
        // The message carries the target path with native separators.
        QCOMPARE(message, QStringLiteral("Dosya yazılamadı: ") + QDir::toNativeSeparators(target));
    }
    // The failed save leaves the folder in place.
    QVERIFY(QFileInfo(bad[1]).isDir());

    // An existing, longer file is replaced whole, and no temporary file stays behind.
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("rapor.") + ext);
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'x'));
    }
    // The same writer still saves after two failures; the reader must then find a valid workbook
    // where a 200000-byte file used to be.
    w->save(target);
    // Listing hidden files as well means a leftover temporary file would show up whatever its
    // name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rapor.") + ext});
    READ_BACK(target, sheets);
    QCOMPARE(valueAt(sheets, 0, 0, 0).toString(), QStringLiteral("yeni"));
}

void tst_SpreadsheetWriter::xlsxUnderDecimalCommaLocale() {
    // A Turkish desktop prints 1.5 as "1,5"; the XML numbers must not follow it.
    if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) {
        // Not installed: build it once into the build tree and point glibc there.
        const QString locales = QStringLiteral(TEST_BINARY_DIR "/locales");
        // localedef runs only when no compiled locale is found there; its result is not checked,
        // and the second setlocale call below decides whether to go on.
        if (!QFileInfo::exists(locales + QStringLiteral("/tr_TR.UTF-8"))) {
            const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
            if (localedef.isEmpty())
                QSKIP("no tr_TR locale and no localedef");
            QDir().mkpath(locales);
            QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("tr_TR"), QStringLiteral("-f"),
                                          QStringLiteral("UTF-8"), locales + QStringLiteral("/tr_TR.UTF-8")});
        }
        // LOCPATH tells glibc where to look for compiled locales, so it is set before retrying
        // setlocale.
        qputenv("LOCPATH", QFile::encodeName(locales));
        if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8"))
            QSKIP("the tr_TR locale cannot be made here");
    }
    // Restores the C numeric locale and drops LOCPATH on every way out of the test, failures
    // included.
    const auto restore = qScopeGuard([] {
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
    });
    char probe[16];
    // Proves that the locale prints a decimal comma; otherwise the write below would not run under
    // it.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    QCOMPARE(QByteArray(probe), QByteArray("1,5"));

    XlsxWriter w;
    w.setColumnWidth(0, 12.5);
    w.writeNumber(0, 0, 1234.5, SpreadsheetWriter::NumberStyle::Money);
    w.writeDate(0, 1, QDateTime(QDate(2024, 2, 29), QTime(12, 0)), true);
    const QString file = dir_.filePath(QStringLiteral("locale.xlsx"));
    w.save(file);
    // Switched back right after save, so only the writing runs under the comma locale.
    std::setlocale(LC_NUMERIC, "C");

    READ_BACK(file, sheets);
    QCOMPARE(kindAt(sheets, 0, 0, 0), QStringLiteral("n"));
    QCOMPARE(valueAt(sheets, 0, 0, 0).toDouble(), 1234.5);
    // The date written with its time comes back as noon on the leap day.
    QCOMPARE(valueAt(sheets, 0, 0, 1).toString(), QStringLiteral("2024-02-29T12:00:00"));
}

void tst_SpreadsheetWriter::libreOfficeReadsXls() {
    // soffice is tried first, then libreoffice.
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");

    XlsWriter w;
    const QStringList headers{QStringLiteral("Kod"), QStringLiteral("Adet"), QStringLiteral("Tutar"),
                              QStringLiteral("Tarih"), QStringLiteral("Var")};
    for (int c = 0; c < headers.size(); ++c)
        w.writeHeader(0, c, headers[c]);
    w.writeString(1, 0, QStringLiteral("ĞÜŞİÖÇ-1"));
    w.writeNumber(1, 1, 1234.5, SpreadsheetWriter::NumberStyle::General);
    w.writeNumber(1, 2, 1234.5, SpreadsheetWriter::NumberStyle::Money);
    w.writeDate(1, 3, QDateTime(QDate(2024, 2, 29), QTime(13, 45)), true);
    w.writeBool(1, 4, true);
    const QString file = dir_.filePath(QStringLiteral("office.xls"));
    w.save(file);

    QTemporaryDir profile;
    QProcess p;
    // A fresh profile in a temporary folder keeps the headless run apart from any existing user
    // profile; the CSV lands in dir_ as office.csv.
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                     QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                     QStringLiteral("--outdir"), dir_.path(), file});
    QVERIFY(p.waitForFinished(120000));
    QFile csv(dir_.filePath(QStringLiteral("office.csv")));
    // If no CSV appeared, LibreOffice's standard error explains why.
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(QString::fromUtf8(p.readAllStandardError())));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    // The first line holds the captions joined by commas.
    QCOMPARE(lines.value(0), headers.join(u','));
    // Cells as shown; LibreOffice turns a boolean cell into =TRUE(), which it writes as 1.
    QVERIFY2(QRegularExpression(QStringLiteral("^ĞÜŞİÖÇ-1,1234.5,\"1,234.50\",29.02.2024 13:45,(TRUE|1)$"))
                 .match(lines.value(1))
                 .hasMatch(),
             qPrintable(lines.value(1)));
}

QTEST_GUILESS_MAIN(tst_SpreadsheetWriter)
#include "tst_SpreadsheetWriter.moc"
