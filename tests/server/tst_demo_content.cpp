// Content of the demo server over HTTP: ticker, banners, reminder counts, announcements and
// opening advertisements, documents.
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DemoTestClient.h"
#include "DsTable.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtTest>

using namespace demohesap;

namespace {

// Rebuilds a byte string from a JSON array of integers, one element per byte. Each value is
// narrowed to char. A value that is not an array gives an empty QByteArray, because toArray() then
// returns an empty array.
QByteArray bytesOf(const QJsonValue& v) {
    QByteArray out;
    for (const QJsonValue& b : v.toArray())
        out.append(char(b.toInt()));
    return out;
}

} // namespace

// Every slot shares one demo server and one HTTP client. Both are created once in initTestCase, so
// data a slot reads comes from the same running server as the slots before it.
class TstDemoContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ticker();
    void banners_data();
    void banners();
    void reminderCounts();
    void announcementsAndAdvertisements();
    void documentList();
    void documents_data();
    void documents();
    void unknownDocument();

private:
    DemoServer server_;
    // Held by pointer because the client needs the port, which exists only after the server has
    // started.
    std::unique_ptr<DemoTestClient> http_;
};

void TstDemoContent::initTestCase() {
    DemoServerOptions o;
    o.catalogue = 400;
    // A failed start aborts the whole test case and reports the server's error text, so no slot
    // runs against a server that is not listening.
    QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
    http_ = std::make_unique<DemoTestClient>(server_.port());
}

void TstDemoContent::ticker() {
    const auto r = http_->call(QStringLiteral("KayanYaziGetir"));
    // The ticker reply has exactly one element. Its text must contain a bold tag and be longer
    // than 20 characters once trimmed, so blank or padded short text fails.
    QCOMPARE(r.result().size(), 1);
    const QString text = r.result().at(0).toString();
    QVERIFY(text.contains(QStringLiteral("<b>")));
    QVERIFY(text.trimmed().size() > 20);
}

// Each row gives the call, the format QImageReader must detect from the bytes, and whether the
// image must have more than one frame. Only the header banner must be animated.
void TstDemoContent::banners_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("animated");
    QTest::newRow("header") << "BannerResimVer" << QByteArray("gif") << true;
    QTest::newRow("strip") << "BannerResimVer2" << QByteArray("gif") << false;
    QTest::newRow("bottom") << "BannerResimVer3" << QByteArray("bmp") << false;
}

void TstDemoContent::banners() {
    QFETCH(QString, method);
    QFETCH(QByteArray, format);
    QFETCH(bool, animated);
    const QJsonArray r = http_->call(method).result();
    // The reply is [length, bytes]. The declared length must equal the decoded byte count, which
    // catches a truncated or padded array.
    QCOMPARE(r.size(), 2);
    const QByteArray data = bytesOf(r.at(1));
    QCOMPARE(r.at(0).toInteger(), qint64(data.size()));
    // Reading through a QBuffer makes QImageReader detect the format from the content alone, since
    // there is no file name to go by.
    QBuffer buf;
    buf.setData(data);
    QImageReader reader(&buf);
    QCOMPARE(reader.format(), format);
    if (animated)
        QVERIFY(reader.imageCount() > 1);
    const QImage first = reader.read();
    QVERIFY2(!first.isNull(), qPrintable(reader.errorString()));
    // Only the header banner has a fixed size. All four sampled pixels lie inside 409x100.
    if (method == QStringLiteral("BannerResimVer")) {
        QCOMPARE(first.size(), QSize(409, 100));
        // The picture is not one flat colour: the encoder kept the drawing.
        QVERIFY(first.pixel(48, 50) != first.pixel(300, 90) || first.pixel(5, 5) != first.pixel(400, 95));
    }
}

void TstDemoContent::reminderCounts() {
    // Asks for the reminder counts of a customer record built with type 3. The reply's first
    // element is read as a one-row table.
    const auto r = http_->call(QStringLiteral("BalonGetir"), {DemoTestClient::record(kBayi.carino, 3)});
    const DsTable t(r.result().at(0));
    QVERIFY(t.problem().isEmpty());
    QCOMPARE(t.rows(), 1);
    const QStringList n = t.names();
    // The five columns are checked by position, not by name. Each is then compared with another
    // source: 0 with the basket lines the server holds, 1 and 2 with the row counts of two other
    // calls, 3 with the advertisement count, and 4 with the balance row count.
    QCOMPARE(n.size(), 5);
    QCOMPARE(t.type(n[0]), 6);
    QCOMPARE(t.type(n[3]), 6);
    QCOMPARE(t.type(n[4]), 7);
    QCOMPARE(t.value(n[0], 0).toInt(), int(server_.basketLines(kBayi.carino).size()));
    const DsTable yeni(http_->call(QStringLiteral("YenilerVer2Orvak"), {kBayi.carino}).result().at(0));
    QCOMPARE(t.value(n[1], 0).toInt(), yeni.rows());
    const DsTable kamp(http_->call(QStringLiteral("KampanyaliVer2Orvak"), {kBayi.carino, 3}).result().at(0));
    QCOMPARE(t.value(n[2], 0).toInt(), kamp.rows());
    QCOMPARE(t.value(n[3], 0).toInt(), http_->call(QStringLiteral("AcilisReklamAdet")).result().at(0).toInt());
    const DsTable bakiye(http_->call(QStringLiteral("BakiyelerVer2"), {kBayi.carino}).result().at(0));
    // Column 4 is read with number() and compared as a double, to match its column type.
    QCOMPARE(t.number(n[4], 0), double(bakiye.rows()));
    // Customer type 4 has no campaign lines to be reminded of.
    const DsTable four(
        http_->call(QStringLiteral("BalonGetir"), {DemoTestClient::record(kBayi4.carino, 4)}).result().at(0));
    // The column names come from the first reply, so both replies must use the same names at the
    // same positions.
    QCOMPARE(four.value(n[2], 0).toInt(), 0);
}

void TstDemoContent::announcementsAndAdvertisements() {
    const auto all = http_->call(QStringLiteral("AcilisEkranlarVer2"));
    // The reply is a wrapper object with id 1. Its entries carry ids i + 2, so the first entry is
    // 2 and the third (i = 2) is 4.
    const QJsonObject o = all.result().at(0).toObject();
    QCOMPARE(o.value("type").toString(), QStringLiteral("mobilstokunit.TAcilisEkranlariki"));
    QCOMPARE(o.value("id").toInt(), 1);
    const QJsonArray list = o.value("fields").toObject().value("FEkranlar").toArray();
    const int count = http_->call(QStringLiteral("AcilisReklamAdet")).result().at(0).toInt();
    QCOMPARE(int(list.size()), count);
    // At least three entries are needed, because three different search values must be found among
    // them below.
    QVERIFY(count >= 3);
    QSet<QString> searches;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject e = list.at(i).toObject();
        QCOMPARE(e.value("type").toString(), QStringLiteral("mobilstokunit.TAcilisEkran"));
        QCOMPARE(e.value("id").toInt(), i + 2);
        const QJsonObject f = e.value("fields").toObject();
        QCOMPARE(f.keys().size(), 4);
        searches.insert(f.value("FArama").toString());
        // FResim is hex text that must decode to a JPEG. The next check also requires upper-case
        // digits, even though fromHex would accept lower case.
        const QByteArray jpeg = QByteArray::fromHex(f.value("FResim").toString().toLatin1());
        QVERIFY(!QImage::fromData(jpeg, "JPEG").isNull());
        QCOMPARE(f.value("FResim").toString(), f.value("FResim").toString().toUpper());

        // The advertisement at the same position is the same entry.
        const QJsonObject ad = http_->call(QStringLiteral("AcilisREklamVer"), {i}).result().at(0).toObject();
        QCOMPARE(ad.value("type").toString(), QStringLiteral("mobilstokunit.TAcilisEkran"));
        QCOMPARE(ad.value("fields").toObject().value("FBaslik"), f.value("FBaslik"));
        QCOMPARE(ad.value("fields").toObject().value("FArama"), f.value("FArama"));
    }
    QVERIFY(searches.contains(QStringLiteral("#KAMPANYA#")));
    QVERIFY(searches.contains(QStringLiteral("#YENİ#")));
    // An entry with an empty or missing FArama meets this check, because toString() gives an empty
    // string in both cases.
    QVERIFY(searches.contains(QString()));
    // Positions just past the end and below zero both give a one-element array holding null.
    QCOMPARE(http_->call(QStringLiteral("AcilisREklamVer"), {count}).result(), QJsonArray{QJsonValue()});
    QCOMPARE(http_->call(QStringLiteral("AcilisREklamVer"), {-1}).result(), QJsonArray{QJsonValue()});
}

void TstDemoContent::documentList() {
    const DsTable t(http_->call(QStringLiteral("DosyaListesi2")).result().at(0));
    QVERIFY(t.problem().isEmpty());
    for (const char* c : {"SIRANO", "ACIKLAMA", "DOSYAYOL", "TUR", "ILERI"})
        QVERIFY(t.names().contains(QLatin1String(c)));
    QCOMPARE(t.type("TUR"), 6);
    QCOMPARE(t.type("ILERI"), 6);
    QVERIFY(t.rows() >= 6);
}

void TstDemoContent::documents_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("magic");
    // Each row pairs a file extension with the bytes a file of that kind must start with.
    QTest::newRow("xlsx") << ".xlsx" << QByteArray("PK\x03\x04");
    QTest::newRow("pdf") << ".pdf" << QByteArray("%PDF-");
    QTest::newRow("docx") << ".docx" << QByteArray("PK\x03\x04");
    QTest::newRow("jpg") << ".jpg" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("png") << ".png" << QByteArray("\x89PNG");
    QTest::newRow("csv") << ".csv" << QByteArray("\xEF\xBB\xBF");
    // The explicit length 19 is needed because the first byte is NUL: without it the array would
    // be empty, and startsWith would then always succeed.
    QTest::newRow("mdb") << ".mdb" << QByteArray("\x00\x01\x00\x00Standard Jet DB", 19);
}

void TstDemoContent::documents() {
    QFETCH(QString, extension);
    QFETCH(QByteArray, magic);
    const DsTable t(http_->call(QStringLiteral("DosyaListesi2")).result().at(0));
    int sirano = 0;
    // A sirano of 0 means nothing was found yet. The loop stops at the first path ending in the
    // extension, so this relies on SIRANO values being positive.
    for (int i = 0; i < t.rows() && !sirano; ++i)
        if (t.text("DOSYAYOL", i).endsWith(extension))
            sirano = t.value("SIRANO", i).toInt();
    QVERIFY(sirano > 0);
    const QJsonArray r = http_->call(QStringLiteral("BelgeIndir"), {sirano}).result();
    // The reply is [length, file name, bytes].
    QCOMPARE(r.size(), 3);
    const QByteArray data = bytesOf(r.at(2));
    QCOMPARE(r.at(0).toInteger(), qint64(data.size()));
    QVERIFY(r.at(1).toString().endsWith(extension));
    QVERIFY(data.startsWith(magic));
    if (extension == QStringLiteral(".xlsx"))
        QVERIFY(data.contains("xl/workbook.xml"));
    if (extension == QStringLiteral(".docx"))
        QVERIFY(data.contains("word/document.xml"));
    if (extension == QStringLiteral(".pdf"))
        QVERIFY(data.trimmed().endsWith("%%EOF"));
    if (extension == QStringLiteral(".jpg"))
        QVERIFY(!QImage::fromData(data, "JPEG").isNull());
    if (extension == QStringLiteral(".mdb"))
        QCOMPARE(data.size(), 20 * 1000 * 1000);
    // The same document again is the same bytes.
    QCOMPARE(bytesOf(http_->call(QStringLiteral("BelgeIndir"), {sirano}).result().at(2)), data);
}

void TstDemoContent::unknownDocument() {
    // An unknown number still gives the three-element shape, with zero length, an empty name and
    // no bytes.
    QCOMPARE(http_->call(QStringLiteral("BelgeIndir"), {777}).result(), (QJsonArray{0, QString(), QJsonArray()}));
}

QTEST_MAIN(TstDemoContent)
#include "tst_demo_content.moc"
