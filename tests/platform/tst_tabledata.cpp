/*
 * Exercises TTableData and DateTimeCodec under a Turkish default locale, which initTestCase sets
 * before any test runs. Most tests copy the same three-column table from SampleTable and then edit
 * cells, nulls, field types or column order. Failures are expected as EDatabaseError exceptions
 * that leave the table unchanged. The date tests check conversion between QDateTime and a double
 * day count, where day 0.0 is 30 Dec 1899 and the fraction is the time of day. They also check
 * parsing of ISO-style text into that count.
 */
#include "DateTimeCodec.h"
#include "EHata.h"
#include "TTableData.h"

#include <QtTest>

// Columnar storage: typed cells, string edits, nulls, conversions and column operations.
class tst_TableData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stringEditsKeepOtherCells();
    void nullsAllocatedOnlyWhenNeeded();
    void appendRecordConvertsAndRollsBack();
    void readConversions_data();
    void readConversions();
    void fieldIndexIgnoresCase();
    void setFieldDefConvertsCells();
    void moveColumn();
    void dateTimeValues_data();
    void dateTimeValues();
    void wireDates_data();
    void wireDates();
};

namespace {

// Returned by value, so each test edits its own copy. Later checks depend on its order: row 1 is
// B-22, 5, 2.25 and row 2 is C-333, 7, 0.0.
TTableData SampleTable() {
    TTableData t;
    t.AddField("STOKKODU", TFieldType::String, 20);
    t.AddField("ADET", TFieldType::Integer);
    t.AddField("FIYAT", TFieldType::Float);
    t.AppendRecord({"A-1", 3, 10.5});
    t.AppendRecord({"B-22", 5, 2.25});
    t.AppendRecord({"C-333", 7, 0.0});
    return t;
}

} // namespace

// Needed before any test, because "1,75" on append and "10,5" from AsString depend on the Turkish
// decimal comma.
void tst_TableData::initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

// Strings of different lengths are written into the first, middle and last rows, then a new row is
// appended. The checks show that rewriting one string cell never corrupts its neighbours, and that
// an empty string is a value, not a null.
void tst_TableData::stringEditsKeepOtherCells() {
    TTableData t = SampleTable();
    t.SetString(0, 0, QStringLiteral("ŞÖFÖR KOLTUĞU ÇİFT")); // longer than before, first row
    t.SetString(1, 0, QString());
    t.SetString(2, 0, QStringLiteral("son satır")); // last row: rewritten in the arena
    QCOMPARE(t.AsString(0, 0), QStringLiteral("ŞÖFÖR KOLTUĞU ÇİFT"));
    QCOMPARE(t.AsString(1, 0), QString());
    QVERIFY(!t.IsNull(1, 0));
    QCOMPARE(t.AsString(2, 0), QStringLiteral("son satır"));
    const int row = t.AppendRow();
    t.SetString(row, 0, QStringLiteral("yeni"));
    QCOMPARE(t.AsString(2, 0), QStringLiteral("son satır"));
    QCOMPARE(t.AsString(row, 0), QStringLiteral("yeni"));
    // A null cell also reads as an empty QString, so only IsNull tells it apart from the empty
    // value set in row 1.
    t.SetNull(0, 0);
    QVERIFY(t.IsNull(0, 0));
    QCOMPARE(t.AsString(0, 0), QString());
    QCOMPARE(t.AsString(2, 0), QStringLiteral("son satır"));
}

void tst_TableData::nullsAllocatedOnlyWhenNeeded() {
    TTableData t = SampleTable();
    // No null storage exists for a column until a null is actually stored in it.
    QVERIFY(!t.Column(1).HasNulls());
    t.AppendRecord({QVariant(), QVariant(), 1.0});
    QVERIFY(t.Column(1).HasNulls());
    QVERIFY(t.IsNull(3, 0) && t.IsNull(3, 1) && !t.IsNull(3, 2));
    QVERIFY(!t.IsNull(0, 1));
    // A null integer reads as 0 through AsInteger but as an invalid QVariant through Value.
    QCOMPARE(t.AsInteger(3, 1), 0);
    QCOMPARE(t.Value(3, 1), QVariant());
    t.SetInteger(3, 1, 9);
    QVERIFY(!t.IsNull(3, 1));
    QCOMPARE(t.AsInteger(3, 1), 9);
    // A field added later is null in the existing rows.
    t.AddField("NOT", TFieldType::String);
    QVERIFY(t.IsNull(0, 3) && t.IsNull(3, 3));
}

void tst_TableData::appendRecordConvertsAndRollsBack() {
    TTableData t = SampleTable();
    // Each value is converted to its column's type on append: 42 becomes "42", "12" becomes 12,
    // and "1,75" is parsed with the Turkish comma.
    t.AppendRecord({42, "12", "1,75"});
    QCOMPARE(t.AsString(3, 0), QStringLiteral("42"));
    QCOMPARE(t.AsInteger(3, 1), 12);
    QCOMPARE(t.AsFloat(3, 2), 1.75);
    // A value that fails to convert and a record with too few values both throw. The counts stay
    // at 4, so no partial row is left behind.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, t.AppendRecord({"X", "on iki", 1.0}));
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, t.AppendRecord({"X", 1}));
    QCOMPARE(t.RowCount(), 4);
    QCOMPARE(t.Column(0).Count(), 4);
}

void tst_TableData::readConversions_data() {
    // The field type is carried as an int and cast back to TFieldType in readConversions. An
    // asFloat of -1.0 marks a value whose numeric reads must throw.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("asString");
    QTest::addColumn<double>("asFloat");
    QTest::addColumn<qlonglong>("asLargeInt");
    QTest::addColumn<bool>("asBoolean");
    const auto t = [](TFieldType f) { return int(f); };
    QTest::newRow("float") << t(TFieldType::Float) << QVariant(2.5) << "2,5" << 2.5 << 2LL << true;
    // AsLargeInt rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("float rounds half even") << t(TFieldType::Float) << QVariant(3.5) << "3,5" << 3.5 << 4LL << true;
    QTest::newRow("bcd") << t(TFieldType::BCD) << QVariant(-7.25) << "-7,25" << -7.25 << -7LL << true;
    QTest::newRow("integer") << t(TFieldType::Integer) << QVariant(0) << "0" << 0.0 << 0LL << false;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: AsFloat yields 9007199254740992.0,
    // while AsLargeInt keeps the exact integer.
    QTest::newRow("int64 exact") << t(TFieldType::LargeInt) << QVariant(9007199254740993LL) << "9007199254740993"
                                 << 9007199254740992.0 << 9007199254740993LL << true;
    QTest::newRow("string number") << t(TFieldType::String) << QVariant("15") << "15" << 15.0 << 15LL << false;
    // "True" passes AsBoolean but is not a number, so both numeric reads throw. A real Boolean
    // true reads as 1.
    QTest::newRow("string true") << t(TFieldType::String) << QVariant("True") << "True" << -1.0 << -1LL << true;
    QTest::newRow("boolean") << t(TFieldType::Boolean) << QVariant(true) << "True" << 1.0 << 1LL << true;
    // 5 Mar 2024 is day 45356 counted from 30 Dec 1899. Adding 18:00 gives 45356.75, and
    // AsLargeInt rounds that to 45357.
    QTest::newRow("date") << t(TFieldType::Date) << QVariant(QDate(2024, 3, 5)) << "05.03.2024" << 45356.0 << 45356LL
                          << true;
    QTest::newRow("date-time") << t(TFieldType::DateTime) << QVariant(QDateTime(QDate(2024, 3, 5), QTime(18, 0)))
                               << "05.03.2024 18:00:00" << 45356.75 << 45357LL << true;
}

void tst_TableData::readConversions() {
    QFETCH(int, type);
    QFETCH(QVariant, stored);
    QFETCH(QString, asString);
    QFETCH(double, asFloat);
    QFETCH(qlonglong, asLargeInt);
    QFETCH(bool, asBoolean);
    TTableData t;
    t.AddField("F", TFieldType(type));
    t.AppendRecord({stored});
    QCOMPARE(t.AsString(0, 0), asString);
    QCOMPARE(t.AsBoolean(0, 0), asBoolean);
    if (asFloat == -1.0) { // not a number
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, t.AsFloat(0, 0));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, t.AsLargeInt(0, 0));
    } else {
        QCOMPARE(t.AsFloat(0, 0), asFloat);
        QCOMPARE(t.AsLargeInt(0, 0), asLargeInt);
    }
    // None of the typed reads above alter the stored variant.
    QCOMPARE(t.Value(0, 0), stored);
}

void tst_TableData::fieldIndexIgnoresCase() {
    const TTableData t = SampleTable();
    QCOMPARE(t.FieldIndex(u"fiyat"), 2);
    QCOMPARE(t.FieldIndex(u"StokKodu"), 0);
    QCOMPARE(t.FieldIndex(u"YOK"), -1);
    TTableData d = SampleTable();
    // Field names clash regardless of case, so "adet" is refused because ADET exists.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, d.AddField("adet", TFieldType::Float));
}

void tst_TableData::setFieldDefConvertsCells() {
    TTableData t = SampleTable();
    // Changing a field's type converts its existing cells, so row 1's integer 5 reads back as the
    // double 5.0.
    t.SetFieldDef(1, {"ADET", TFieldType::Float, 0});
    QCOMPARE(t.FieldDef(1).DataType, TFieldType::Float);
    QCOMPARE(t.Value(1, 1), QVariant(5.0));
    t.SetFieldDef(2, {"FIYAT", TFieldType::String, 10});
    // Float-to-String conversion uses the default locale: 10.5 becomes "10,5".
    QCOMPARE(t.AsString(0, 2), QStringLiteral("10,5"));
    // "A-1" is no number: the change fails and the column stays as it was.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, t.SetFieldDef(0, {"STOKKODU", TFieldType::Integer, 0}));
    QCOMPARE(t.FieldDef(0).DataType, TFieldType::String);
    QCOMPARE(t.AsString(1, 0), QStringLiteral("B-22"));
}

void tst_TableData::moveColumn() {
    // MoveColumn carries the field definition, display format and cells together. Moving 2 to 0
    // shifts the others right, and moving 0 to 2 puts FIYAT back at the end.
    TTableData t = SampleTable();
    t.SetDisplayFormat(2, "0.00");
    t.MoveColumn(2, 0);
    QCOMPARE(t.FieldDef(0).Name, QStringLiteral("FIYAT"));
    QCOMPARE(t.DisplayFormat(0), QStringLiteral("0.00"));
    QCOMPARE(t.FieldDef(1).Name, QStringLiteral("STOKKODU"));
    QCOMPARE(t.AsFloat(1, 0), 2.25);
    t.MoveColumn(0, 2);
    QCOMPARE(t.FieldDef(2).Name, QStringLiteral("FIYAT"));
    QCOMPARE(t.AsString(2, 0), QStringLiteral("C-333"));
}

void tst_TableData::dateTimeValues_data() {
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<double>("tdatetime");
    QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    QTest::newRow("1970") << QDateTime(QDate(1970, 1, 1), QTime(0, 0)) << 25569.0;
    QTest::newRow("noon") << QDateTime(QDate(2000, 1, 1), QTime(12, 0)) << 36526.5;
    // 29 Dec 1899 is day -1 and 06:00 is a quarter day. The encoding is -1.25 rather than -0.75:
    // the fraction grows away from zero while still meaning time after midnight.
    QTest::newRow("before epoch keeps the time forward") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(0, 0)) << 45351.0;
}

void tst_TableData::dateTimeValues() {
    QFETCH(QDateTime, dateTime);
    QFETCH(double, tdatetime);
    QCOMPARE(DateTimeCodec::FromQDateTime(dateTime), tdatetime);
    // Each row must convert exactly in both directions.
    QCOMPARE(DateTimeCodec::ToQDateTime(tdatetime), dateTime);
}

void tst_TableData::wireDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QDateTime>("expected");
    const QDate d(2024, 3, 5);
    QTest::newRow("full") << "2024-03-05 14:30:15.250" << true << QDateTime(d, QTime(14, 30, 15, 250));
    QTest::newRow("T separator") << "2024-03-05T14:30:15.250" << true << QDateTime(d, QTime(14, 30, 15, 250));
    QTest::newRow("no milliseconds") << "2024-03-05 14:30:15" << true << QDateTime(d, QTime(14, 30, 15));
    // One fraction digit means tenths: ".5" is 500 ms.
    QTest::newRow("one fraction digit") << "2024-03-05 14:30:15.5" << true << QDateTime(d, QTime(14, 30, 15, 500));
    QTest::newRow("date alone") << "2024-03-05" << true << QDateTime(d, QTime(0, 0));
    QTest::newRow("leap day") << "2024-02-29" << true << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("no leap day") << "2023-02-29" << false << QDateTime();
    QTest::newRow("month 13") << "2024-13-01" << false << QDateTime();
    QTest::newRow("hour 24") << "2024-03-05 24:00:00" << false << QDateTime();
    // The whole text must be consumed, and month and day need two digits each, so trailing "Z" or
    // "3-5" is rejected.
    QTest::newRow("trailing text") << "2024-03-05 14:30:15.250Z" << false << QDateTime();
    QTest::newRow("short") << "2024-3-5" << false << QDateTime();
    QTest::newRow("empty") << "" << false << QDateTime();
}

void tst_TableData::wireDates() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QDateTime, expected);
    const QByteArray utf8 = text.toUtf8();
    // v starts at -1 so a successful parse must overwrite it; the time is compared only when the
    // row is valid.
    double v = -1;
    QCOMPARE(DateTimeCodec::ParseIso(std::string_view(utf8.constData(), std::size_t(utf8.size())), v), valid);
    if (valid)
        QCOMPARE(DateTimeCodec::ToQDateTime(v), expected);
}

QTEST_GUILESS_MAIN(tst_TableData)
#include "tst_tabledata.moc"
