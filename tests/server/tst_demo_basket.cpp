// Sign-in record, catalogue and basket of the demo server, over HTTP: the shapes the client
// reads and the state changes of the basket and the order made from it.
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DemoTestClient.h"
#include "DsTable.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace demohesap;

// Qt Test fixture with one DemoServer, started once in initTestCase with an 800-part catalogue,
// which most slots reach through http_. registerAnyWorkstation and stateSurvivesRestart start
// servers of their own. Basket slots each use their own customer number from 1010 to 1017, and
// most of them clear that basket first, so shared server state does not leak lines from one slot
// into another.
class TstDemoBasket : public QObject {
    Q_OBJECT

private slots:
    // Runs before every other slot. The client is built from the port only after start succeeds; a
    // failed start stops the whole test case and prints the server's errorString.
    void initTestCase();

    void signInRecords_data();
    void signInRecords();
    void signInRecordFieldOrder();
    void unknownWorkstation();
    void registerAnyWorkstation();

    void stockSearchShape();
    void stockSearchFoldsTurkish();
    void stockPricesAreConsistent();
    void priceWithFourDecimals();
    void pictures();
    void newAndCampaignLists();

    void addShowsLineWithServerAmounts();
    void addSamePartAddsQuantity();
    void addRefusesBadInput_data();
    void addRefusesBadInput();
    void updateSelectDelete();
    void orderFromSelectedLines();
    void orderWithoutSelectionIsFalse();
    void stateSurvivesRestart();

private:
    // Builds the 14-value parameter array that SepetEkle2 takes: sign-in record, customer, part,
    // then barcode, name, VAT and list price read straight from the stok table, then fixed values.
    // Index 7 is the price, index 8 a 25% discount, index 9 kBayi.sirano, index 10 a line number
    // (0 for a new line) and index 11 a 10% discount. For an unknown stokno the query has no row,
    // value(0) gives an empty map, and the looked-up fields come out as empty text and 0.
    QJsonArray addParams(int carino, int stokno, double miktar) const;
    // Reads a customer's basket with SepetVerOrvak and wraps the first result element as a table.
    // Callers check problem() wherever the table must parse.
    DsTable basket(int carino);
    // A failing check here returns only from this helper, as Qt Test checks do, so the calling
    // slot goes on running.
    void clearBasket(int carino);

    // Besides serving HTTP, its query, basketLines, orders and orderLines read the stored data
    // directly. That gives the tests a second view of what each call changed.
    DemoServer server_;
    // Held by pointer because the port is only known after server_.start in initTestCase.
    std::unique_ptr<DemoTestClient> http_;
};

void TstDemoBasket::initTestCase() {
    DemoServerOptions o;
    o.catalogue = 800;
    QVERIFY2(server_.start(o), qPrintable(server_.errorString()));
    http_ = std::make_unique<DemoTestClient>(server_.port());
}

QJsonArray TstDemoBasket::addParams(int carino, int stokno, double miktar) const {
    const QVariantMap s =
        server_.query(QStringLiteral("SELECT BARKOD,ADI,KDV,LISTEFIYAT FROM stok WHERE STOK_STOKNO=?"), {stokno})
            .value(0);
    return {DemoTestClient::record(carino, 3, kBayi.sirano, QString::fromLatin1(kBayi.kullanici)),
            carino,
            stokno,
            s.value("BARKOD").toString(),
            s.value("ADI").toString(),
            miktar,
            s.value("KDV").toDouble(),
            s.value("LISTEFIYAT").toDouble(),
            25.0,
            kBayi.sirano,
            0,
            10.0,
            0.0,
            0.0};
}

DsTable TstDemoBasket::basket(int carino) {
    const auto r = http_->call(QStringLiteral("SepetVerOrvak"), {carino});
    return DsTable(r.result().at(0));
}

void TstDemoBasket::clearBasket(int carino) {
    // Seeded accounts may hold lines already.
    http_->call(QStringLiteral("SepetHepsiniSil"), {DemoTestClient::record(carino, 3)});
    // Counted on the server, not over HTTP, because the later row counts assume the basket starts
    // empty.
    QCOMPARE(server_.basketLines(carino).size(), 0);
}

// One row per account in kTumHesaplar, named by its workstation id. Only the array index is
// carried; signInRecords looks the account up itself.
void TstDemoBasket::signInRecords_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kTumHesaplar)); ++i)
        QTest::newRow(kTumHesaplar[i]->bilgisayarId) << i;
}

// BuyukGetir takes only the workstation id. It must answer with exactly one typed object whose
// fields repeat the account's user name, password, numbers, customer type, active flag and
// version.
void TstDemoBasket::signInRecords() {
    QFETCH(int, index);
    const Hesap& h = *kTumHesaplar[index];
    const auto r = http_->call(QStringLiteral("BuyukGetir"), {QString::fromLatin1(h.bilgisayarId)});
    QCOMPARE(r.status, 200);
    QCOMPARE(r.result().size(), 1);
    const QJsonObject o = r.result().at(0).toObject();
    // The result is an envelope of type name, id 1 and a fields map, not a flat record.
    QCOMPARE(o.value("type").toString(), QStringLiteral("baglantiu.TSonucBilgisi"));
    QCOMPARE(o.value("id").toInt(), 1);
    const QJsonObject f = o.value("fields").toObject();
    QCOMPARE(f.value("FADI").toString(), QString::fromLatin1(h.kullanici));
    QCOMPARE(f.value("FSIFRE").toString(), QString::fromLatin1(h.sifre));
    QCOMPARE(f.value("FSirano").toInt(), h.sirano);
    QCOMPARE(f.value("FCARINO").toInt(), h.carino);
    QCOMPARE(f.value("FMusteriTipi").toInt(), h.musteriTipi);
    QCOMPARE(f.value("FAKTIF").toInt(), h.aktif);
    QCOMPARE(f.value("FVersion").toInt(), h.version);
    // FVarmi true marks a known workstation; unknownWorkstation checks the false case.
    QCOMPARE(f.value("FVarmi").toBool(), true);
    QVERIFY(!f.value("FCariAdi").toString().isEmpty());
    QVERIFY(!f.value("FSaticiAdi").toString().isEmpty());
}

// Works on the raw body text rather than parsed JSON, because a parsed QJsonObject does not keep
// member order.
void TstDemoBasket::signInRecordFieldOrder() {
    const auto r = http_->call(QStringLiteral("BuyukGetir"), {QString::fromLatin1(kBayi.bilgisayarId)});
    // Member order on the wire is the declaration order of the class.
    const QByteArray fields = r.body.mid(r.body.indexOf("\"fields\":{"));
    const QList<QByteArray> order = {
        "FBILGISAYARID", "FSaticiMail", "FSirano",        "FCariAdi", "FSIFRE",         "FSaticiNo",
        "FCARINO",       "FAKTIF",      "FKullanicimail", "FADI",     "FSaticiTelefon", "Fcarikod",
        "FVarmi",        "FSaticiAdi",  "FBilgiSayarAdi", "FDisip",   "FIcip",          "FBilgisayarKullanici",
        "FMusteriTipi",  "FVersion"};
    // Each position must be strictly greater than the one before. Starting at -1 means a missing
    // first name, where indexOf gives -1, also fails. The pattern has a quote before the name and
    // a quote and colon after it, so a name cannot match inside a longer one.
    qsizetype last = -1;
    for (const QByteArray& name : order) {
        const qsizetype at = fields.indexOf('"' + name + "\":");
        QVERIFY2(at > last, name.constData());
        last = at;
    }
}

// An unregistered id still gets a full record: FVarmi false, the id echoed back, and the version
// equal to kIstemciSurumu.
void TstDemoBasket::unknownWorkstation() {
    const auto r = http_->call(QStringLiteral("BuyukGetir"), {QString::fromLatin1(kBilinmeyenId)});
    const QJsonObject f = r.result().at(0).toObject().value("fields").toObject();
    QCOMPARE(f.value("FVarmi").toBool(), false);
    QCOMPARE(f.value("FVersion").toInt(), kIstemciSurumu); // else the client would download first
    QCOMPARE(f.value("FBILGISAYARID").toString(), QString::fromLatin1(kBilinmeyenId));
}

// Uses its own small server with registerAnyWorkstation on, so the shared server's accounts stay
// unchanged. Asking twice with the same new id must return the same new-user record both times.
// The count query then shows the second call found the first registration instead of adding
// another row.
void TstDemoBasket::registerAnyWorkstation() {
    DemoServer other;
    DemoServerOptions o;
    o.catalogue = 50;
    o.registerAnyWorkstation = true;
    QVERIFY(other.start(o));
    DemoTestClient c(other.port());
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto r = c.call(QStringLiteral("BuyukGetir"), {QStringLiteral("NEW-DISK-123")});
        const QJsonObject f = r.result().at(0).toObject().value("fields").toObject();
        QCOMPARE(f.value("FVarmi").toBool(), true);
        QCOMPARE(f.value("FADI").toString(), QString::fromLatin1(kYeniKullanici));
        QCOMPARE(f.value("FSIFRE").toString(), QString::fromLatin1(kYeniSifre));
        QCOMPARE(f.value("FCARINO").toInt(), kYeniCarino);
        QCOMPARE(f.value("FAKTIF").toInt(), 1);
    }
    QCOMPARE(other.query(QStringLiteral("SELECT COUNT(*) N FROM kullanici WHERE BILGISAYARID='NEW-DISK-123'"))
                 .first()
                 .value("N")
                 .toInt(),
             1);
    // An empty identity is never registered.
    const auto empty = c.call(QStringLiteral("BuyukGetir"), {QString()});
    QCOMPARE(empty.result().at(0).toObject().value("fields").toObject().value("FVarmi").toBool(), false);
}

// StokAraGetirOrvak takes search text and a sign-in record and returns a table. The test checks
// that every column the basket screens read is present, and compares the type code declared for a
// few of them.
void TstDemoBasket::stockSearchShape() {
    const auto r = http_->call(QStringLiteral("StokAraGetirOrvak"),
                               {QStringLiteral("FREN"), DemoTestClient::record(kBayi.carino, 3)});
    QCOMPARE(r.status, 200);
    const DsTable t(r.result().at(0));
    QVERIFY2(t.problem().isEmpty(), qPrintable(t.problem()));
    QVERIFY(t.rows() > 0);
    const QStringList need = {"STOK_STOKNO",   "BARKOD",      "ADI",       "URETICIKODU",
                              "MARKA",         "MODEL",       "FINISHKOD", "OEM1",
                              "OEM2",          "OEM3",        "OEM4",      "OEMNO",
                              "DIGERADI",      "DPKOD",       "PKOD",      "BARKOD_BARKODNO",
                              "BIRIM",         "ANAGRUP",     "OZELKOD",   "DURUM",
                              "RESIM",         "Y",           "K",         "KDV",
                              "FIYAT",         "LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT",
                              "KDVDAHIL",      "INDIRIMYAZI", "IND1",      "IND2",
                              "IND3",          "IND4",        "KALAN",     "ALINANSIPARIS",
                              "VERILENSIPARIS"};
    for (const QString& c : need)
        QVERIFY2(t.names().contains(c), qPrintable(c));
    QCOMPARE(t.type("STOK_STOKNO"), 6);
    QCOMPARE(t.type("BARKOD"), 26);
    QCOMPARE(t.type("NETFIYAT"), 7);
    QCOMPARE(t.type("IND1"), 7);
    QCOMPARE(t.type("DURUM"), 6);

    // No match and an empty text: zero rows, every column still described.
    for (const QString& text : {QStringLiteral("QQQZZZXX"), QString()}) {
        // A null sign-in record in place of the record is accepted. Zero rows must still carry the
        // same column list as a real result.
        const DsTable none(http_->call(QStringLiteral("StokAraGetirOrvak"), {text, QJsonValue()}).result().at(0));
        QVERIFY(none.problem().isEmpty());
        QCOMPARE(none.rows(), 0);
        QCOMPARE(none.names(), t.names());
    }
}

// The folded upper-case text and the lower-case Turkish text must each return exactly as many rows
// as the stored count for that group. So matching ignores case and those letters without adding
// rows.
void TstDemoBasket::stockSearchFoldsTurkish() {
    // "SOĞUTMA" parts are found with the folded text the client sends and with the Turkish one.
    const int folded =
        DsTable(
            http_->call(QStringLiteral("StokAraGetirOrvak"), {QStringLiteral("SOGUTMA"), QJsonValue()}).result().at(0))
            .rows();
    const int turkish =
        DsTable(
            http_->call(QStringLiteral("StokAraGetirOrvak"), {QStringLiteral("soğutma"), QJsonValue()}).result().at(0))
            .rows();
    const int stored =
        server_.query(QStringLiteral("SELECT COUNT(*) N FROM stok WHERE ANAGRUP='SOĞUTMA'")).first().value("N").toInt();
    QVERIFY(stored > 0);
    QCOMPARE(folded, stored);
    QCOMPARE(turkish, stored);
    // A code is found without its blanks.
    const QString code =
        server_.query(QStringLiteral("SELECT URETICIKODU FROM stok WHERE URETICIKODU LIKE '% %' LIMIT 1"))
            .first()
            .value("URETICIKODU")
            .toString();
    const DsTable byCode(
        http_->call(QStringLiteral("StokAraGetirOrvak"), {QString(code).remove(u' '), QJsonValue()}).result().at(0));
    QVERIFY(byCode.find(QStringLiteral("URETICIKODU"), code) >= 0);
}

// "TLM" returns the whole catalogue, 800 rows as set in initTestCase. Each discount applies to the
// amount left by the one before, not to FIYAT. Example: FIYAT 100 with IND1 25 and IND2 10 gives
// 100 → 75 → 67.5, so NETFIYAT is 67.5 and INDIRIMYAZI is "25+10".
void TstDemoBasket::stockPricesAreConsistent() {
    const DsTable t(http_
                        ->call(QStringLiteral("StokAraGetirOrvak"),
                               {QStringLiteral("TLM"), DemoTestClient::record(kBayi.carino, 3)})
                        .result()
                        .at(0));
    QCOMPARE(t.rows(), 800);
    QSet<int> states;
    int campaign = 0, packaged = 0;
    for (int i = 0; i < t.rows(); ++i) {
        double net = t.number("FIYAT", i);
        QStringList chain;
        for (const char* c : {"IND1", "IND2", "IND3", "IND4"}) {
            const double rate = t.number(QLatin1String(c), i);
            QVERIFY(rate >= 0 && rate <= 100);
            net -= net * rate / 100.0;
            if (rate > 0)
                chain << QString::number(rate);
        }
        // Rounds to cents. The 1e-7 nudge lets a half-cent that binary stores just below .5 round
        // up, matching the server's amounts.
        QCOMPARE(t.number("NETFIYAT", i), std::round(net * 100 + 1e-7) / 100);
        // Price with VAT is computed from the rounded NETFIYAT. Example: 67.5 at KDV 20 gives
        // 81.00.
        QCOMPARE(t.number("KDVDAHIL", i),
                 std::round(t.number("NETFIYAT", i) * (1 + t.number("KDV", i) / 100) * 100 + 1e-7) / 100);
        // Zero rates are left out of the chain. A row with no discount at all shows "0".
        QCOMPARE(t.text("INDIRIMYAZI", i), chain.isEmpty() ? QStringLiteral("0") : chain.join(u'+'));
        // Campaign rows (K > 0) sell at KAMPFIYAT, which must lie strictly between 0 and the list
        // price. Other rows have KAMPFIYAT 0 and sell at the list price.
        if (t.value("K", i).toInt() > 0) {
            ++campaign;
            QVERIFY(t.number("KAMPFIYAT", i) > 0 && t.number("KAMPFIYAT", i) < t.number("LISTEFIYAT1", i));
            QCOMPARE(t.number("FIYAT", i), t.number("KAMPFIYAT", i));
        } else {
            QCOMPARE(t.number("KAMPFIYAT", i), 0.0);
            QCOMPARE(t.number("FIYAT", i), t.number("LISTEFIYAT1", i));
        }
        states.insert(t.value("DURUM", i).toInt());
        if (t.value("MODEL", i).toInt() > 1)
            ++packaged;
    }
    // The catalogue must cover all six DURUM values 0 to 5. The lower bounds on campaign and
    // packaged counts make sure the per-row rules above were exercised on enough rows.
    QCOMPARE(states, (QSet<int>{0, 1, 2, 3, 4, 5}));
    QVERIFY(campaign > 20);
    QVERIFY(packaged > 100);
    // Customer type 4 has no campaign lines.
    const DsTable four(http_
                           ->call(QStringLiteral("StokAraGetirOrvak"),
                                  {QStringLiteral("TLM"), DemoTestClient::record(kBayi4.carino, 4)})
                           .result()
                           .at(0));
    // The same search signed in as customer type 4 must show K as 0 on every row.
    for (int i = 0; i < four.rows(); ++i)
        QCOMPARE(four.value("K", i).toInt(), 0);
}

void TstDemoBasket::priceWithFourDecimals() {
    // The first part without a campaign is listed at a price ending in ,3456; it reaches the client
    // unrounded and comes back unrounded from the basket.
    const QVariantMap s = server_
                              .query(QStringLiteral("SELECT STOK_STOKNO,BARKOD FROM stok WHERE K=0 ORDER BY STOK_STOKNO"
                                                    " LIMIT 1"))
                              .value(0);
    const int stokno = s.value("STOK_STOKNO").toInt();
    const DsTable t(http_
                        ->call(QStringLiteral("StokAraGetirOrvak"),
                               {s.value("BARKOD").toString(), DemoTestClient::record(kBayi.carino, 3)})
                        .result()
                        .at(0));
    const int row = t.find(QStringLiteral("STOK_STOKNO"), stokno);
    QVERIFY(row >= 0);
    const double fiyat = t.number("FIYAT", row);
    // Takes the last four decimals. 12.3456 × 10000 rounds to 123456, and 123456 % 10000 is 3456.
    // qRound64 is used instead of truncation, which could give 3455 from a product like
    // 123455.9999.
    QCOMPARE(qRound64(fiyat * 10000) % 10000, 3456);
    QCOMPARE(fiyat, t.number("LISTEFIYAT1", row));

    // Customer 1017 is used only by this slot.
    const int carino = 1017;
    clearBasket(carino);
    QJsonArray p = addParams(carino, stokno, 1);
    // Sends the price exactly as the search returned it. The basket must hand it back with no
    // rounding to cents.
    p[7] = fiyat;
    // SepetEkle2 answers [1] when a line is stored and [0] when the add is refused.
    QCOMPARE(http_->call(QStringLiteral("SepetEkle2"), p).result(), QJsonArray{1});
    QCOMPARE(basket(carino).number("BIRIMFIYAT", 0), fiyat);
}

// ResimVer5 answers [length, bytes], and the length must equal the array size. Parts with RESIM 0
// return an empty array; the others must decode as JPEG. Each JSON number is one byte: char()
// keeps its low 8 bits.
void TstDemoBasket::pictures() {
    const auto rows = server_.query(QStringLiteral("SELECT STOK_STOKNO,RESIM FROM stok WHERE STOK_STOKNO<=20"));
    int shown = 0;
    for (const QVariantMap& row : rows) {
        const auto r = http_->call(QStringLiteral("ResimVer5"), {row.value("STOK_STOKNO").toInt()});
        QCOMPARE(r.status, 200);
        const QJsonArray res = r.result();
        QCOMPARE(res.size(), 2);
        const QJsonArray bytes = res.at(1).toArray();
        QCOMPARE(res.at(0).toInteger(), qint64(bytes.size()));
        if (row.value("RESIM").toInt() == 0) {
            QCOMPARE(bytes.size(), 0);
            continue;
        }
        QByteArray data;
        for (const QJsonValue& b : bytes)
            data.append(char(b.toInt()));
        const QImage img = QImage::fromData(data, "JPEG");
        QVERIFY(!img.isNull());
        ++shown;
    }
    // At least one of the first 20 parts must carry a picture, or the decoding path above would
    // never run.
    QVERIFY(shown > 0);
    const auto none = http_->call(QStringLiteral("ResimVer5"), {999999});
    // An unknown part is not an error: it gets length 0 and an empty array.
    QCOMPARE(none.result(), (QJsonArray{0, QJsonArray()}));
}

// YenilerVer2Orvak lists only rows with Y 1. KampanyaliVer2Orvak lists only campaign rows, with an
// extra ESKIFIYAT above the selling price. Customer type 4 gets no rows but the same columns.
// DepartmanlariVer returns a single '|' separated string whose first entry is the all-departments
// choice.
void TstDemoBasket::newAndCampaignLists() {
    const DsTable yeni(http_->call(QStringLiteral("YenilerVer2Orvak"), {kBayi.carino}).result().at(0));
    QVERIFY(yeni.problem().isEmpty());
    QVERIFY(yeni.rows() > 0);
    for (int i = 0; i < yeni.rows(); ++i)
        QCOMPARE(yeni.value("Y", i).toInt(), 1);
    const DsTable kamp(http_->call(QStringLiteral("KampanyaliVer2Orvak"), {kBayi.carino, 3}).result().at(0));
    QVERIFY(kamp.rows() > 0);
    QVERIFY(kamp.names().contains(QStringLiteral("ESKIFIYAT")));
    for (int i = 0; i < kamp.rows(); ++i) {
        QVERIFY(kamp.value("K", i).toInt() > 0);
        QVERIFY(kamp.number("ESKIFIYAT", i) > kamp.number("FIYAT", i));
    }
    const DsTable four(http_->call(QStringLiteral("KampanyaliVer2Orvak"), {kBayi4.carino, 4}).result().at(0));
    QCOMPARE(four.rows(), 0);
    QCOMPARE(four.names(), kamp.names());
    const QString deps = http_->call(QStringLiteral("DepartmanlariVer")).result().at(0).toString();
    QVERIFY(deps.startsWith(QStringLiteral("Tüm Departmanlar|")));
    QVERIFY(deps.split(u'|').contains(QStringLiteral("FREN SİSTEMİ")));
}

// Adds 4 of part 7 with addParams' 25% and 10% discounts, then checks that the server computed
// every amount. Example at price 100 and KDV 20: TUTAR 400.00, NETBIRIMFIYAT 67.50, NETTUTAR
// 270.00, INDIRIMTUTAR 130.00, VERGITUTARI 54.00.
void TstDemoBasket::addShowsLineWithServerAmounts() {
    const int carino = 1010;
    clearBasket(carino);
    const auto r = http_->call(QStringLiteral("SepetEkle2"), addParams(carino, 7, 4));
    QCOMPARE(r.result(), QJsonArray{1});
    const DsTable t = basket(carino);
    QVERIFY2(t.problem().isEmpty(), qPrintable(t.problem()));
    const QStringList need = {"SEC",           "SIRANO",        "STOKNO",        "BARKOD",        "STOKADI",
                              "MARKA",         "FINISHKOD",     "MODEL",         "KDV",           "BIRIMFIYAT",
                              "NETBIRIMFIYAT", "MIKTAR",        "TUTAR",         "INDIRIMTUTAR",  "VERGITUTARI",
                              "NETTUTAR",      "INDIRIMORANI1", "INDIRIMORANI2", "INDIRIMORANI3", "INDIRIMORANI4",
                              "VEREN",         "DURUM"};
    for (const QString& c : need)
        QVERIFY2(t.names().contains(c), qPrintable(c));
    // SEC, the selection flag, must be the first column.
    QCOMPARE(t.names().first(), QStringLiteral("SEC"));
    QCOMPARE(t.type("TUTAR"), 7);
    QCOMPARE(t.type("SEC"), 6);
    QCOMPARE(t.rows(), 1);
    QCOMPARE(t.value("STOKNO", 0).toInt(), 7);
    // New lines start unselected. Orders are only made from lines whose SEC was set to 1.
    QCOMPARE(t.value("SEC", 0).toInt(), 0);
    QCOMPARE(t.number("MIKTAR", 0), 4.0);
    const double price = t.number("BIRIMFIYAT", 0);
    const double tutar = std::round(4 * price * 100) / 100;
    QCOMPARE(t.number("TUTAR", 0), tutar);
    // Net unit price is rounded before it is multiplied by the quantity. NETTUTAR therefore
    // follows from the rounded unit price, not from TUTAR.
    const double netUnit = std::round(price * 0.75 * 0.9 * 100 + 1e-7) / 100;
    QCOMPARE(t.number("NETBIRIMFIYAT", 0), netUnit);
    QCOMPARE(t.number("NETTUTAR", 0), std::round(4 * netUnit * 100 + 1e-7) / 100);
    QCOMPARE(t.number("INDIRIMTUTAR", 0), std::round((t.number("TUTAR", 0) - t.number("NETTUTAR", 0)) * 100) / 100);
    QCOMPARE(t.number("VERGITUTARI", 0),
             std::round(t.number("NETTUTAR", 0) * t.number("KDV", 0) / 100 * 100 + 1e-7) / 100);
    // VEREN is taken from the user name in the sign-in record.
    QCOMPARE(t.text("VEREN", 0), QString::fromLatin1(kBayi.kullanici));
    QCOMPARE(server_.basketLines(carino).size(), 1);
}

// A second add of the same part for the same customer merges into the existing line: 2 + 3 gives
// one line of 5.
void TstDemoBasket::addSamePartAddsQuantity() {
    const int carino = 1011;
    clearBasket(carino);
    http_->call(QStringLiteral("SepetEkle2"), addParams(carino, 9, 2));
    http_->call(QStringLiteral("SepetEkle2"), addParams(carino, 9, 3));
    const DsTable t = basket(carino);
    QCOMPARE(t.rows(), 1);
    QCOMPARE(t.number("MIKTAR", 0), 5.0);
}

// Four refused adds: customer 9999 is unknown, part 999999 does not exist, and the quantity is
// zero or negative.
void TstDemoBasket::addRefusesBadInput_data() {
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("stokno");
    QTest::addColumn<double>("miktar");
    QTest::newRow("unknown customer") << 9999 << 3 << 1.0;
    QTest::newRow("unknown part") << 1012 << 999999 << 1.0;
    QTest::newRow("zero quantity") << 1012 << 3 << 0.0;
    QTest::newRow("negative quantity") << 1012 << 3 << -2.0;
}

// A refusal still comes back as HTTP 200, with [0] as the result.
void TstDemoBasket::addRefusesBadInput() {
    QFETCH(int, carino);
    QFETCH(int, stokno);
    QFETCH(double, miktar);
    // Counted before the call for the same customer, so the check holds whatever lines customer
    // 1012 already had.
    const int before = int(server_.basketLines(carino).size());
    QJsonArray p = addParams(carino, stokno, miktar);
    const auto r = http_->call(QStringLiteral("SepetEkle2"), p);
    QCOMPARE(r.status, 200);
    QCOMPARE(r.result(), QJsonArray{0});
    QCOMPARE(int(server_.basketLines(carino).size()), before);
}

// Builds three lines and identifies them by SIRANO, the line number, rather than by row position.
void TstDemoBasket::updateSelectDelete() {
    const int carino = 1013;
    clearBasket(carino);
    for (int stokno : {11, 12, 13})
        http_->call(QStringLiteral("SepetEkle2"), addParams(carino, stokno, 1));
    DsTable t = basket(carino);
    QCOMPARE(t.rows(), 3);
    const int first = t.value("SIRANO", 0).toInt(), second = t.value("SIRANO", 1).toInt(),
              third = t.value("SIRANO", 2).toInt();
    const QJsonObject rec = DemoTestClient::record(carino, 3, kBayi.sirano);

    // Change the first line: quantity, price and discounts, by its SIRANO; stokno is sent as 0.
    QJsonArray upd{
        rec, carino, 0,  t.text("BARKOD", 0), t.text("STOKADI", 0), 6.0, 20.0, 50.0, 10.0, kBayi.sirano, first,
        0.0, 0.0,    0.0};
    QCOMPARE(http_->call(QStringLiteral("SepetGuncelle2"), upd).result(), QJsonArray{1});
    upd[10] = 987654; // no such line
    QCOMPARE(http_->call(QStringLiteral("SepetGuncelle2"), upd).result(), QJsonArray{0});
    // Another customer's line is not changed either.
    upd[1] = 1014;
    upd[10] = first;
    QCOMPARE(http_->call(QStringLiteral("SepetGuncelle2"), upd).result(), QJsonArray{0});

    // Sets SEC for one line by line number alone and answers an empty array.
    QCOMPARE(http_->call(QStringLiteral("SepetSecimGuncelle"), {second, 1}).result(), QJsonArray());
    t = basket(carino);
    // Traced from the update: 6 × 50 = 300 for TUTAR, and 10% off gives 270 for NETTUTAR. The
    // second line's selection must not have touched the first line.
    QCOMPARE(t.number("MIKTAR", t.find("SIRANO", first)), 6.0);
    QCOMPARE(t.number("BIRIMFIYAT", t.find("SIRANO", first)), 50.0);
    QCOMPARE(t.number("TUTAR", t.find("SIRANO", first)), 300.0);
    QCOMPARE(t.number("NETTUTAR", t.find("SIRANO", first)), 270.0);
    QCOMPARE(t.value("SEC", t.find("SIRANO", second)).toInt(), 1);
    QCOMPARE(t.value("SEC", t.find("SIRANO", first)).toInt(), 0);

    // SepetSatirSil takes the sign-in record, the line number and a note. The note is kept in
    // sepet_silinen under the deleted line's number.
    const auto del = http_->call(QStringLiteral("SepetSatirSil"), {rec, third, QStringLiteral("X1-Filtre")});
    QCOMPARE(del.result(), QJsonArray{1});
    QCOMPARE(basket(carino).rows(), 2);
    QCOMPARE(server_.query(QStringLiteral("SELECT NOTU FROM sepet_silinen WHERE SEPETSIRANO=?"), {third})
                 .first()
                 .value("NOTU")
                 .toString(),
             QStringLiteral("X1-Filtre"));

    QCOMPARE(http_->call(QStringLiteral("SepetHepsiniSil"), {rec}).result(), QJsonArray{1});
    const DsTable empty = basket(carino);
    QVERIFY(empty.problem().isEmpty());
    QCOMPARE(empty.rows(), 0);
    // An emptied basket still describes every column, so the client can lay out the grid.
    QCOMPARE(empty.names(), t.names());
}

// Selects the first and third of three lines and leaves the second, so the order must take exactly
// the selected lines.
void TstDemoBasket::orderFromSelectedLines() {
    const int carino = 1015;
    clearBasket(carino);
    for (int stokno : {21, 22, 23})
        http_->call(QStringLiteral("SepetEkle2"), addParams(carino, stokno, 2));
    const DsTable t = basket(carino);
    const int keep = t.value("SIRANO", 1).toInt();
    http_->call(QStringLiteral("SepetSecimGuncelle"), {t.value("SIRANO", 0).toInt(), 1});
    http_->call(QStringLiteral("SepetSecimGuncelle"), {t.value("SIRANO", 2).toInt(), 1});

    // Delivery and shipping choices come as lookup tables whose first column is the id. The first
    // shipping id then selects its cargo firms through KargolarVer.
    const DsTable teslim(http_->call(QStringLiteral("TeslimVer")).result().at(0));
    const DsTable kargo(http_->call(QStringLiteral("KargoVer")).result().at(0));
    QVERIFY(teslim.rows() >= 2 && kargo.rows() >= 2);
    QCOMPARE(teslim.type(teslim.names().at(0)), 6);
    QCOMPARE(teslim.type(teslim.names().at(1)), 26);
    const int gonderim = kargo.value(kargo.names().at(0), 0).toInt();
    const DsTable firms(http_->call(QStringLiteral("KargolarVer"), {gonderim}).result().at(0));
    for (const char* c : {"ADI", "SIRANO", "UYARI"})
        QVERIFY(firms.names().contains(QLatin1String(c)));
    QVERIFY(firms.rows() >= 2);
    const int firma = firms.value("SIRANO", 1).toInt();

    const int ordersBefore = int(server_.orders(carino).size());
    // Non-ASCII letters and a CR LF pair check that the order note is stored unchanged.
    const QString message = QStringLiteral("Öğlene kadar lütfen\r\nikinci satır");
    // SiparisKaydet parameters: sign-in record, customer, delivery id (here from the second row),
    // shipping id, note, kBayi.sirano and cargo firm id. It answers [true] when an order is
    // stored.
    const auto r = http_->call(QStringLiteral("SiparisKaydet"),
                               {DemoTestClient::record(carino, 3, kBayi.sirano), carino,
                                teslim.value(teslim.names().at(0), 1).toInt(), gonderim, message, kBayi.sirano, firma});
    QCOMPARE(r.result(), QJsonArray{true});

    // Ordering removes only the selected lines, so the unselected middle line is all that is left.
    const DsTable left = basket(carino);
    QCOMPARE(left.rows(), 1);
    QCOMPARE(left.value("SIRANO", 0).toInt(), keep);
    const auto orders = server_.orders(carino);
    QCOMPARE(int(orders.size()), ordersBefore + 1);
    QCOMPARE(orders.last().value("ACIKLAMA").toString(), message);
    QCOMPARE(orders.last().value("KARGOFIRMAID").toInt(), firma);
    QCOMPARE(orders.last().value("GONDERIMID").toInt(), gonderim);
    QCOMPARE(orders.last().value("DURUM").toInt(), 2);
    const auto lines = server_.orderLines(orders.last().value("IDNO").toInt());
    // Order lines follow basket order: parts 21 and 23, while part 22 stays in the basket.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).value("STOKNO").toInt(), 21);
    QCOMPARE(lines.at(1).value("STOKNO").toInt(), 23);
}

// With nothing selected, SiparisKaydet answers [false], stores no order and leaves the basket
// unchanged.
void TstDemoBasket::orderWithoutSelectionIsFalse() {
    const int carino = 1016;
    clearBasket(carino);
    http_->call(QStringLiteral("SepetEkle2"), addParams(carino, 30, 1));
    const int ordersBefore = int(server_.orders(carino).size());
    const QJsonArray p{DemoTestClient::record(carino, 3), carino, 2, 1, QString(), 1, 1};
    QCOMPARE(http_->call(QStringLiteral("SiparisKaydet"), p).result(), QJsonArray{false});
    QCOMPARE(int(server_.orders(carino).size()), ordersBefore);
    QCOMPARE(basket(carino).rows(), 1);
    // A cargo firm that does not belong to the shipping option is refused too.
    http_->call(QStringLiteral("SepetSecimGuncelle"), {basket(carino).value("SIRANO", 0).toInt(), 1});
    // Same request with the line now selected, so only the firm id 999 can cause the refusal.
    QJsonArray wrongFirm = p;
    wrongFirm[6] = 999;
    QCOMPARE(http_->call(QStringLiteral("SiparisKaydet"), wrongFirm).result(), QJsonArray{false});
    QCOMPARE(basket(carino).rows(), 1);
}

// The first server lives in an inner block and is destroyed before the second opens the same data
// directory. QTemporaryDir deletes that directory when the slot returns.
void TstDemoBasket::stateSurvivesRestart() {
    QTemporaryDir dir;
    DemoServerOptions o;
    o.catalogue = 60;
    o.dataDir = dir.path();
    int orderId = 0;
    {
        DemoServer first;
        QVERIFY(first.start(o));
        DemoTestClient c(first.port());
        // Clears customer 1020's basket so the row count checked after the restart starts from an
        // empty basket.
        c.call(QStringLiteral("SepetHepsiniSil"), {DemoTestClient::record(1020, 3)});
        QJsonArray add = addParams(1020, 5, 3);
        QCOMPARE(c.call(QStringLiteral("SepetEkle2"), add).result(), QJsonArray{1});
        // Index 2 is the part number, so the same parameters add a second line for part 6.
        add[2] = 6;
        c.call(QStringLiteral("SepetEkle2"), add);
        const DsTable t(c.call(QStringLiteral("SepetVerOrvak"), {1020}).result().at(0));
        // Selects the first row, part 5, so the order takes it and only part 6 should be left.
        c.call(QStringLiteral("SepetSecimGuncelle"), {t.value("SIRANO", 0).toInt(), 1});
        QCOMPARE(c.call(QStringLiteral("SiparisKaydet"),
                        {DemoTestClient::record(1020, 3), 1020, 1, 1, QStringLiteral("kalıcı"), 3, 1})
                     .result(),
                 QJsonArray{true});
        orderId = first.orders(1020).last().value("IDNO").toInt();
    }
    DemoServer second;
    o.seed = 99; // ignored: the data already exists
    QVERIFY(second.start(o));
    DemoTestClient c(second.port());
    const DsTable t(c.call(QStringLiteral("SepetVerOrvak"), {1020}).result().at(0));
    QCOMPARE(t.rows(), 1);
    // The remaining line and the order with its id and note must both survive the restart.
    QCOMPARE(t.value("STOKNO", 0).toInt(), 6);
    QCOMPARE(second.orders(1020).last().value("IDNO").toInt(), orderId);
    QCOMPARE(second.orders(1020).last().value("ACIKLAMA").toString(), QStringLiteral("kalıcı"));
}

// Generates main, which runs every private slot in declaration order and feeds each _data
// function's rows to its slot. The .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TstDemoBasket)
#include "tst_demo_basket.moc"
