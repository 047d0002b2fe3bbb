/*
 * Writes compound files with CompoundFileWriter and has xlrd's compound-document reader, run
 * through PythonReader's container command, pull each stream back out by name. Each row of
 * streamsReadBack fills streams with seeded pseudo-random bytes and writes the file into a
 * temporary folder. It then checks the file size against fileSize() and a whole number of sectors,
 * and compares each stream's size, its SHA-256 and whether DIFAT sectors were needed.
 * rejectsWhatItCannotStore checks which addStream calls throw.
 */
#include "CompoundFileWriter.h"
#include "PythonReader.h"
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

// The container is checked by xlrd's own compound-document reader, which follows the header,
// DIFAT, FAT and directory chains and complains about sectors used twice.
class tst_CompoundFileWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void streamsReadBack_data();
    void streamsReadBack();
    void rejectsWhatItCannotStore();

private:
    // Holds every written .cfb file, each named after its data tag; the folder goes away with the
    // test object.
    QTemporaryDir dir_;
};

namespace {

// The same seed always yields the same bytes, so a failing row repeats exactly; only the low byte
// of each 32-bit draw is kept.
QByteArray noise(qsizetype size, quint32 seed) {
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(gen.generate() & 0xFF);
    return b;
}

} // namespace

void tst_CompoundFileWriter::initTestCase() {
    QVERIFY(dir_.isValid());
    // Without a python3 that imports xlrd, the whole test case is skipped.
    if (PythonReader::interpreter(QStringLiteral("xlrd")).isEmpty())
        QSKIP("python3 with xlrd is not installed");
}

void tst_CompoundFileWriter::streamsReadBack_data() {
    QTest::addColumn<QList<qsizetype>>("sizes");
    QTest::addColumn<bool>("difat");
    // 7.5 MB needs more than the header's 109 FAT sectors, so DIFAT sectors follow.
    QTest::newRow("smallest") << QList<qsizetype>{4096} << false;
    // 4097 bytes need nine 512-byte sectors, the last one holding a single byte.
    QTest::newRow("partial last sector") << QList<qsizetype>{4097} << false;
    // 109 FAT sectors of 128 entries give 13952 entries; the stream takes 13952 - 110 = 13842
    // sectors, leaving 110 entries for the 109 FAT sectors and one further sector, so no DIFAT
    // sector is needed.
    QTest::newRow("FAT fills exactly 109 sectors") << QList<qsizetype>{(109 * 128 - 110) * 512} << false;
    // One stream sector more than the row above overflows the 13952 entries, so a 110th FAT sector
    // is needed, and its position must go into a DIFAT sector.
    QTest::newRow("one past the header DIFAT") << QList<qsizetype>{(109 * 128 - 109) * 512} << true;
    // 7864443 bytes take 15361 sectors, well past 13952.
    QTest::newRow("over 7 MB") << QList<qsizetype>{7 * 1024 * 1024 + 512 * 1024 + 123} << true;
    QTest::newRow("five streams") << QList<qsizetype>{5000, 4096, 70000, 9999, 4500} << false;
}

void tst_CompoundFileWriter::streamsReadBack() {
    QFETCH(QList<qsizetype>, sizes);
    QFETCH(bool, difat);
    // Stream i is named names[i]; no row has more than five sizes.
    static const QStringList names{QStringLiteral("Workbook"), QStringLiteral("Ek"), QStringLiteral("Özet Bilgi"),
                                   QStringLiteral("A"), QStringLiteral("zz")};
    CompoundFileWriter cfw;
    QList<QByteArray> data;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Seed i + 1 gives each stream different content, so a stream read back under the wrong
        // name fails its hash.
        data << noise(sizes[i], quint32(i + 1));
        cfw.addStream(names[i], data.last());
    }
    const QString path = dir_.filePath(QStringLiteral("%1.cfb").arg(QTest::currentDataTag()));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(cfw.write(f));
    }
    // The bytes on disk must match fileSize() and come to a whole number of sectors.
    QCOMPARE(QFileInfo(path).size(), cfw.fileSize());
    QCOMPARE(cfw.fileSize() % CompoundFileWriter::SectorSize, 0);

    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QString error;
        const QJsonObject r =
            PythonReader::run(QStringLiteral("xlrd"), {QStringLiteral("container"), path, names[i]}, &error);
        QVERIFY2(!r.isEmpty(), qPrintable(error));
        QCOMPARE(r.value(QLatin1String("warnings")).toString(), QString());
        // The reader reports the size as a JSON number, which is read as a double and converted
        // back.
        QCOMPARE(qsizetype(r.value(QLatin1String("size")).toDouble()), sizes[i]);
        QCOMPARE(r.value(QLatin1String("sha256")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(data[i], QCryptographicHash::Sha256).toHex()));
        // Only the rows flagged difat may have any DIFAT sectors.
        QCOMPARE(r.value(QLatin1String("difatSectors")).toInt() > 0, difat);
    }
}

void tst_CompoundFileWriter::rejectsWhatItCannotStore() {
    CompoundFileWriter cfw;
    // Streams under 4096 bytes, 32-character names and a name that differs from an existing one
    // only in letter case are all refused with std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, cfw.addStream(QStringLiteral("Workbook"), QByteArray(4095, 'x')));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, cfw.addStream(QString(32, u'a'), QByteArray(4096, 'x')));
    // The refusals above leave the writer usable: this stream is accepted, and the next call is
    // refused only because this one exists.
    cfw.addStream(QStringLiteral("Workbook"), QByteArray(4096, 'x'));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, cfw.addStream(QStringLiteral("WORKBOOK"), QByteArray(4096, 'x')));
}

QTEST_GUILESS_MAIN(tst_CompoundFileWriter)
#include "tst_CompoundFileWriter.moc"
