/*
 * Tests the decoding of a JSON table reply into TTableData. The reply holds a "table" array of
 * column descriptors, then one array per declared column that carries that column's values row by
 * row. Desc builds descriptors and Coz decodes text through TabloCozMetin, while TabloCoz decodes
 * a value that already sits inside a simdjson document. The rejects rows check that each malformed
 * shape throws EProtocolError whose text names the column or element at fault. initTestCase sets a
 * Turkish default locale first, so any number or date handling that follows the locale would show
 * up here.
 */
#include "TabloCozucu.h"
#include "UzakHatalar.h"

#include <QtTest>

// The table decoder: the wire shapes it accepts and every malformed reply it must refuse.
class tst_TabloCozucu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decodesEveryKind();
    void emptyTable();
    void zeroRows();
    void int64IsExact();
    void stringsAndEscapes();
    void dates_data();
    void dates();
    void bcdAcceptsNumericText();
    void rejects_data();
    void rejects();
    void failureKeepsTarget();
    void usableFromADocument();
};

namespace {

// A 13-element descriptor as the server writes it.
QByteArray Desc(const char* name, int dbx, int ordinal, int size = 0) {
    return QStringLiteral(R"(["%1",%2,%3,0,0,%4,0,0,false,false,0,false,false])")
        .arg(QString::fromUtf8(name))
        .arg(dbx)
        .arg(ordinal)
        .arg(size)
        .toUtf8();
}

// Decodes into a new table and returns it; any EProtocolError from TabloCozMetin reaches the
// caller, and rejects depends on that.
TTableData Coz(const QByteArray& json) {
    TTableData t;
    TabloCozMetin(std::string_view(json.constData(), std::size_t(json.size())), t);
    return t;
}

} // namespace

void tst_TabloCozucu::initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

void tst_TabloCozucu::decodesEveryKind() {
    // Each dbxType here is checked against a field type below: 26 and 1 are String, 5 and 6
    // Integer, 18 LargeInt, 7 Float, 8 and 25 BCD, 2 Date, 11 and 24 DateTime, and 4 Boolean. The
    // values sit at type limits, such as -32768 and 32767 for the 16-bit column.
    const QByteArray json =
        "{\"table\":[" + Desc("AD", 26, 0, 40) + "," + Desc("ANSI", 1, 1) + "," + Desc("KISA", 5, 2) + "," +
        Desc("ADET", 6, 3) + "," + Desc("NO", 18, 4) + "," + Desc("FIYAT", 7, 5) + "," + Desc("TUTAR", 8, 6) + "," +
        Desc("KUR", 25, 7) + "," + Desc("TARIH", 2, 8) + "," + Desc("ZAMAN", 11, 9) + "," + Desc("DAMGA", 24, 10) +
        "," + Desc("SEC", 4, 11) + "]," +
        R"("AD":["Fren Balatası",null],"ANSI":["x",""],"KISA":[-32768,32767],"ADET":[2147483647,null],)" +
        R"("NO":[-9223372036854775808,1],"FIYAT":[1500000.25,0],"TUTAR":[12.5,null],"KUR":[32.1,1],)" +
        R"("TARIH":["2024-03-05",null],"ZAMAN":["2024-03-05 14:30:15.250",null],)" +
        R"("DAMGA":["2024-03-05T14:30:15",null],"SEC":[true,false]})";
    const TTableData t = Coz(json);
    QCOMPARE(t.FieldCount(), 12);
    QCOMPARE(t.RowCount(), 2);
    // Listed in descriptor order, so index f matches FieldDef(f).
    const QList<TFieldType> types = {TFieldType::String,   TFieldType::String,   TFieldType::Integer,
                                     TFieldType::Integer,  TFieldType::LargeInt, TFieldType::Float,
                                     TFieldType::BCD,      TFieldType::BCD,      TFieldType::Date,
                                     TFieldType::DateTime, TFieldType::DateTime, TFieldType::Boolean};
    for (int f = 0; f < t.FieldCount(); ++f)
        QCOMPARE(t.FieldDef(f).DataType, types[f]);
    QCOMPARE(t.FieldDef(0).Name, QStringLiteral("AD"));
    QCOMPARE(t.FieldDef(0).Size, 40);
    // The accessors take (row, field): AsString(0, 0) is the first row of AD, and IsNull(1, 0) is
    // its second row, which holds null.
    QCOMPARE(t.AsString(0, 0), QStringLiteral("Fren Balatası"));
    QVERIFY(t.IsNull(1, 0));
    // The ANSI column's second value is "", and it must not count as null.
    QVERIFY(!t.IsNull(1, 1));
    QCOMPARE(t.AsInteger(0, 2), -32768);
    QCOMPARE(t.AsInteger(0, 3), 2147483647);
    QVERIFY(t.IsNull(1, 3));
    QCOMPARE(t.AsLargeInt(0, 4), std::numeric_limits<qint64>::min());
    QCOMPARE(t.AsFloat(0, 5), 1500000.25);
    // A JSON 0 in a Float column reads as 0.0 and is not null.
    QCOMPARE(t.AsFloat(1, 5), 0.0);
    QCOMPARE(t.AsFloat(0, 6), 12.5);
    // A Date column gives a QVariant that holds a QDate rather than a QDateTime.
    QCOMPARE(t.Value(0, 8), QVariant(QDate(2024, 3, 5)));
    QCOMPARE(t.AsDateTime(0, 9), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15, 250)));
    // DAMGA uses the "T" separator and has no milliseconds, which gives a zero millisecond part.
    QCOMPARE(t.AsDateTime(0, 10), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    QVERIFY(t.IsNull(1, 10));
    QCOMPARE(t.AsBoolean(0, 11), true);
    QCOMPARE(t.AsBoolean(1, 11), false);
    QVERIFY(!t.Column(11).HasNulls()); // columns without nulls carry no null vector
}

void tst_TabloCozucu::emptyTable() {
    // An empty descriptor array with no column keys is accepted and gives zero fields and zero
    // rows.
    const TTableData t = Coz(R"({"table":[]})");
    QCOMPARE(t.FieldCount(), 0);
    QCOMPARE(t.RowCount(), 0);
}

void tst_TabloCozucu::zeroRows() {
    // Declared columns with empty arrays keep their fields, with no rows.
    const TTableData t = Coz("{\"table\":[" + Desc("A", 26, 0) + "," + Desc("B", 7, 1) + R"(],"A":[],"B":[]})");
    QCOMPARE(t.FieldCount(), 2);
    QCOMPARE(t.RowCount(), 0);
}

void tst_TabloCozucu::int64IsExact() {
    const TTableData t =
        Coz("{\"table\":[" + Desc("NO", 18, 0) + R"(],"NO":[9007199254740993,9223372036854775807,-1]})");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so this passes only if integers
    // are read without passing through double.
    QCOMPARE(t.AsLargeInt(0, 0), 9007199254740993LL);
    QCOMPARE(t.AsLargeInt(1, 0), std::numeric_limits<qint64>::max());
    // Value on a LargeInt field gives a QVariant of qint64.
    QCOMPARE(t.Value(0, 0), QVariant(9007199254740993LL));
}

void tst_TabloCozucu::stringsAndEscapes() {
    // \u escapes (with a surrogate pair), raw UTF-8 Turkish text, quotes and control escapes.
    const QByteArray json =
        "{\"table\":[" + Desc("MET\\u0130N", 26, 0) +
        R"(],"METİN":["\u00c7ift \u015fanz\u0131man","İĞÜŞÖÇ ığüşöç","a\"b\\c\n\t","\ud83d\ude97 ok",""]})";
    const TTableData t = Coz(json);
    QCOMPARE(t.FieldDef(0).Name, QStringLiteral("METİN"));
    QCOMPARE(t.AsString(0, 0), QStringLiteral("Çift şanzıman"));
    QCOMPARE(t.AsString(1, 0), QStringLiteral("İĞÜŞÖÇ ığüşöç"));
    QCOMPARE(t.AsString(2, 0), QStringLiteral("a\"b\\c\n\t"));
    QCOMPARE(t.AsString(3, 0), QString::fromUtf8("\xF0\x9F\x9A\x97 ok"));
    // An empty string decodes to an empty QString that still counts as not null.
    QCOMPARE(t.AsString(4, 0), QString());
    QVERIFY(!t.IsNull(4, 0));
}

void tst_TabloCozucu::dates_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDate d(2023, 12, 31);
    // The accepted forms are a space or "T" separator, optional milliseconds, a date alone read as
    // midnight, and dates before 1900.
    QTest::newRow("full") << QByteArray("2023-12-31 23:59:59.999") << QDateTime(d, QTime(23, 59, 59, 999));
    QTest::newRow("T") << QByteArray("2023-12-31T08:05:00.000") << QDateTime(d, QTime(8, 5));
    QTest::newRow("no ms") << QByteArray("2023-12-31 08:05:09") << QDateTime(d, QTime(8, 5, 9));
    QTest::newRow("date alone") << QByteArray("2023-12-31") << QDateTime(d, QTime(0, 0));
    QTest::newRow("old") << QByteArray("1899-12-29 06:00:00") << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
}

void tst_TabloCozucu::dates() {
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, expected);
    // The text goes inside a JSON string without escaping, inside a DateTime (11) column.
    const TTableData t = Coz("{\"table\":[" + Desc("Z", 11, 0) + R"(],"Z":[")" + text + "\"]}");
    QCOMPARE(t.AsDateTime(0, 0), expected);
}

void tst_TabloCozucu::bcdAcceptsNumericText() {
    // A BCD column takes both numeric strings and bare numbers. The strings are read with '.' as
    // the separator even under the Turkish locale, and the rejects rows refuse "12,5".
    const TTableData t = Coz("{\"table\":[" + Desc("B", 8, 0) + R"(],"B":["123.45","-0.5",7]})");
    QCOMPARE(t.AsFloat(0, 0), 123.45);
    QCOMPARE(t.AsFloat(1, 0), -0.5);
    QCOMPARE(t.AsFloat(2, 0), 7.0);
}

void tst_TabloCozucu::rejects_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("mentions"); // the message must name this (the column, mostly)
    const QByteArray a = Desc("A", 26, 0);
    const QByteArray n = Desc("N", 6, 0);
    // A prefix with string column A and Float column F, left open so each row appends its own
    // column arrays and closing brace.
    const QByteArray two = "{\"table\":[" + a + "," + Desc("F", 7, 1) + "],";
    QTest::newRow("unknown dbxType") << "{\"table\":[" + Desc("A", 99, 0) + R"(],"A":[1]})"
                                     << "'A'";
    QTest::newRow("blob dbxType") << "{\"table\":[" + Desc("RESIM", 3, 0) + R"(],"RESIM":[1]})"
                                  << "'RESIM'";
    // A key that no descriptor declares is refused and named.
    QTest::newRow("undeclared column") << "{\"table\":[" + a + R"(],"A":["x"],"B":["y"]})"
                                       << "'B'";
    // A declared column that has no key is refused.
    QTest::newRow("missing column") << two + R"("A":["x"]})"
                                    << "'F'";
    // Both length mismatches are reported against F, the column whose length differs from A's.
    QTest::newRow("lengths differ, longer") << two + R"("A":["x"],"F":[1,2]})"
                                            << "'F'";
    QTest::newRow("lengths differ, shorter") << two + R"("A":["x","y"],"F":[1]})"
                                             << "'F'";
    QTest::newRow("number in a string column") << "{\"table\":[" + a + R"(],"A":["x",5]})"
                                               << "'A'";
    // Unlike BCD, a Float column does not take a numeric string.
    QTest::newRow("string in a double column") << two + R"("A":["x"],"F":["1.5"]})"
                                               << "'F'";
    QTest::newRow("fraction in an integer column") << "{\"table\":[" + n + R"(],"N":[1.5]})"
                                                   << "'N'";
    // 2147483648 is 2^31, one past the 32-bit maximum.
    QTest::newRow("int32 out of range") << "{\"table\":[" + n + R"(],"N":[2147483648]})"
                                        << "'N'";
    QTest::newRow("int16 out of range") << "{\"table\":[" + Desc("K", 5, 0) + R"(],"K":[40000]})"
                                        << "'K'";
    // 2^63, one past the qint64 maximum.
    QTest::newRow("int64 out of range") << "{\"table\":[" + Desc("L", 18, 0) + R"(],"L":[9223372036854775808]})"
                                        << "'L'";
    // 1e400 is beyond the range of a double, and the decoder reports it instead of storing
    // infinity.
    QTest::newRow("double overflow") << "{\"table\":[" + Desc("F", 7, 0) + R"(],"F":[1e400]})"
                                     << "'F'";
    // Boolean columns take only true or false, not 1.
    QTest::newRow("boolean as number") << "{\"table\":[" + Desc("S", 4, 0) + R"(],"S":[1]})"
                                       << "'S'";
    QTest::newRow("bad date") << "{\"table\":[" + Desc("T", 2, 0) + R"(],"T":["31.12.2023"]})"
                              << "'T'";
    // A DateTime column refuses a plain number; it takes only date text.
    QTest::newRow("date as number") << "{\"table\":[" + Desc("T", 11, 0) + R"(],"T":[45000.5]})"
                                    << "'T'";
    QTest::newRow("bcd text not a number") << "{\"table\":[" + Desc("B", 25, 0) + R"(],"B":["12,5"]})"
                                           << "'B'";
    QTest::newRow("column not an array") << "{\"table\":[" + a + R"(],"A":"x"})"
                                         << "'A'";
    QTest::newRow("nested array value") << "{\"table\":[" + a + R"(],"A":[["x"]]})"
                                        << "'A'";
    // "A" and "a" clash, so descriptor names are compared without case, and the error names the
    // second one.
    QTest::newRow("duplicated descriptor") << "{\"table\":[" + a + "," + Desc("a", 7, 1) + R"(],"A":[],"a":[]})"
                                           << "'a'";
    QTest::newRow("duplicated column") << "{\"table\":[" + a + R"(],"A":["x"],"A":["y"]})"
                                       << "'A'";
    // The column keys must come after "table"; a column that appears before it is refused.
    QTest::newRow("column before table") << "{\"A\":[\"x\"],\"table\":[" + a + "]}"
                                         << "'A'";
    // A five-element descriptor is refused. The six-element descriptors in the rows below get past
    // this check, so all thirteen elements are not required.
    QTest::newRow("descriptor too short") << QByteArray(R"({"table":[["A",26,0,0,0]],"A":[]})") << "en az 6 öğe";
    // Descriptors are counted from 1 in messages.
    QTest::newRow("descriptor not an array")
        << QByteArray(R"({"table":["A"]})") << "1. kolon tanımı geçersiz: bir dizi değil";
    QTest::newRow("descriptor name not text") << QByteArray(R"({"table":[[1,26,0,0,0,0]]})") << "1.";
    QTest::newRow("dbxType not integer") << QByteArray(R"({"table":[["A","26",0,0,0,0]]})") << "dbxType";
    QTest::newRow("table not an array") << QByteArray(R"({"table":{}})") << "table";
    QTest::newRow("no table") << QByteArray("{}") << "table";
    QTest::newRow("not an object") << QByteArray("[1,2]") << "nesne";
    QTest::newRow("truncated") << "{\"table\":[" + a + R"(],"A":["x",)"
                               << "JSON";
    QTest::newRow("unterminated string") << "{\"table\":[" + a + R"(],"A":["x)"
                                         << "JSON";
    // Anything after the closing brace is refused as extra content.
    QTest::newRow("trailing garbage") << "{\"table\":[" + a + R"(],"A":["x"]} 5)"
                                      << "fazladan";
    QTest::newRow("empty text") << QByteArray() << "JSON";
}

void tst_TabloCozucu::rejects() {
    QFETCH(QByteArray, json);
    QFETCH(QString, mentions);
    // Only EProtocolError counts as a pass; on a mismatch the message text is printed.
    try {
        Coz(json);
        QFAIL("decoded without an error");
    } catch (const EProtocolError& e) {
        QVERIFY2(e.text().contains(mentions), qPrintable(e.text()));
    }
}

void tst_TabloCozucu::failureKeepsTarget() {
    TTableData t = Coz("{\"table\":[" + Desc("A", 26, 0) + R"(],"A":["eski"]})");
    // "iki" fails in the second row, after part of the new data has been read, yet t must keep its
    // earlier field and value.
    const QByteArray bad = "{\"table\":[" + Desc("B", 6, 0) + R"(],"B":[1,"iki"]})";
    QVERIFY_THROWS_EXCEPTION(EProtocolError, TabloCozMetin(std::string_view(bad.constData(), bad.size()), t));
    QCOMPARE(t.FieldDef(0).Name, QStringLiteral("A"));
    QCOMPARE(t.AsString(0, 0), QStringLiteral("eski"));
}

void tst_TabloCozucu::usableFromADocument() {
    // As the remote layer calls it: the table is one value inside a reply.
    const simdjson::padded_string json(std::string(R"({"result":[)") +
                                       ("{\"table\":[" + Desc("A", 6, 0) + R"(],"A":[4,5]})").toStdString() + "]}");
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document doc = parser.iterate(json);
    TTableData t;
    // Each element of "result" is decoded into the same t; here there is one element.
    for (auto v : doc["result"].get_array())
        TabloCoz(v.value(), t);
    QCOMPARE(t.RowCount(), 2);
    QCOMPARE(t.AsInteger(1, 0), 5);
}

// Runs with a QCoreApplication, since no widgets are used.
QTEST_GUILESS_MAIN(tst_TabloCozucu)
#include "tst_tablocozucu.moc"
