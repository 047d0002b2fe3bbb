/*
 * Integration tests for the remote-call client against a DemoServer that initTestCase starts once
 * on a local port. The connection bagc and the record sbilgi are members shared by every test
 * function, so later tests reuse bagc's Params and the CARINO that recordCopyIsFreedAndSentInFull
 * stores in sbilgi. init clears any faults injected by the previous test. vekil() verifies the
 * connection with BaglantiKontrol before it wraps it in a TServerMethods1Client proxy. The
 * server's lastParameters and query let tests inspect what was actually sent and stored.
 */
#include "BaglantiKontrol.h"
#include "BaglantiMesaji.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "TClientDataSet.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "UzakHatalar.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

namespace {
// A record that tells when it is destroyed.
class IzlenenKayit : public TSonucBilgisi {
public:
    // Holds a reference to the caller's flag, so the flag must outlive the record.
    explicit IzlenenKayit(bool& silindi) : silindi_(silindi) {}
    ~IzlenenKayit() override { silindi_ = true; }

private:
    bool& silindi_;
};

// Listening with the default port lets the system pick a free one. Closing right away leaves that
// port with no listener, so connecting to it fails.
quint16 kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

// Serializes a record with JsonYazici so that two states can be compared as text.
std::string kayitJsonu(const TSonucBilgisi& b) {
    JsonYazici y;
    y.Nesne(&b);
    return y.Sonuc();
}
} // namespace

class RemoteCallsTest : public QObject {
    Q_OBJECT

    DemoServer sunucu;
    TSQLConnection bagc;
    TSonucBilgisi sbilgi;

    // qFatal aborts the whole run when the server cannot be reached, instead of failing a single
    // test.
    std::unique_ptr<TServerMethods1Client> vekil() {
        if (!BaglantiKontrol(bagc, false))
            qFatal("demo server unreachable");
        return std::make_unique<TServerMethods1Client>(bagc);
    }

private slots:
    void initTestCase() {
        DemoServerOptions o;
        o.catalogue = 800;
        QVERIFY2(sunucu.start(o), qPrintable(sunucu.errorString()));
        bagc.Params["HostName"] = "127.0.0.1";
        bagc.Params["Port"] = QString::number(sunucu.port());
        // The retry wait is 500 throughout. Tests that lower it restore 500, and the
        // eleven-attempt timing below relies on this value.
        BaglantiKontrolBeklemesiAyarla(500);
    }
    void init() { sunucu.clearFaults(); }
    void cleanupTestCase() { sunucu.stop(); }

    void openTakesSessionAndCloseDropsIt() {
        QVERIFY(BaglantiKontrol(bagc, false));
        QVERIFY(bagc.Connected());
        QVERIFY(!bagc.OturumNo().isEmpty());
        // A clone copies Params but not the open session.
        auto klon = bagc.Clone();
        QVERIFY(!klon->Connected());
        QVERIFY(klon->OturumNo().isEmpty());
        QCOMPARE(klon->Params, bagc.Params);
        bagc.Close();
        QVERIFY(!bagc.Connected());
        QVERIFY(bagc.OturumNo().isEmpty());
    }

    // Eleven attempts at the 500 wait take at least 5500 ms. With the message switch on, the hook
    // receives one message for the whole check, not one per attempt.
    void connectionCheckGivesUpAfterElevenAttempts() {
        QStringList mesajlar;
        BaglantiMesajiKancasiAyarla([&](const QString& m) { mesajlar.append(m); });
        TSQLConnection olu;
        olu.Params["HostName"] = "127.0.0.1";
        olu.Params["Port"] = QString::number(kapaliPort());
        QElapsedTimer sure;
        sure.start();
        QVERIFY(!BaglantiKontrol(olu, true));
        QVERIFY(sure.elapsed() >= 5500);
        QCOMPARE(olu.AcmaDenemeleri(), 11);
        QCOMPARE(mesajlar, QStringList{QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!")});

        // With the switch off the caller reports; nothing is shown.
        mesajlar.clear();
        // The wait is lowered to keep this second failing check short, then restored before the
        // assertion.
        BaglantiKontrolBeklemesiAyarla(1);
        QVERIFY(!BaglantiKontrol(olu, false));
        BaglantiKontrolBeklemesiAyarla(500);
        QVERIFY(mesajlar.isEmpty());
        BaglantiMesajiKancasiAyarla({});
    }

    // The fault makes GetPlatformName fail twice, so the third open attempt succeeds and
    // AcmaDenemeleri counts all three.
    void connectionCheckRecoversWhenServerAnswersLater() {
        DemoFault f;
        f.errorMessage = "meşgul";
        f.times = 2;
        sunucu.setFault("GetPlatformName", f);
        // A separate connection with copied Params keeps the shared bagc's session out of the
        // retry test.
        TSQLConnection c = TSQLConnection();
        c.Params = bagc.Params;
        BaglantiKontrolBeklemesiAyarla(1);
        QVERIFY(BaglantiKontrol(c, false));
        BaglantiKontrolBeklemesiAyarla(500);
        QCOMPARE(c.AcmaDenemeleri(), 3);
    }

    void commandIsPreparedOnceAndReused() {
        auto v = vekil();
        // Komut is null until the first call, which creates and prepares the command. The second
        // call reuses the same object, raising its run count to 2.
        QCOMPARE(v->Komut("DepartmanlariVer"), nullptr);
        const QString ilk = v->DepartmanlariVer();
        const TDSServerMethodCommand* komut = v->Komut("DepartmanlariVer");
        QVERIFY(komut);
        QCOMPARE(komut->Text(), QString("TServerMethods1.DepartmanlariVer"));
        QCOMPARE(komut->CommandType, QString("DataSnap.ServerMethod"));
        QVERIFY(komut->Prepared());
        QCOMPARE(v->DepartmanlariVer(), ilk);
        QCOMPARE(v->Komut("DepartmanlariVer"), komut);
        QCOMPARE(komut->CalismaSayisi(), 2);
        QVERIFY(ilk.contains('|'));
    }

    void recordCopyIsFreedAndSentInFull() {
        // These sbilgi values persist into the later tests, which read sbilgi.CARINO().
        sbilgi.SetBILGISAYARID(demohesap::kBayi.bilgisayarId);
        sbilgi.SetCARINO(demohesap::kBayi.carino);
        sbilgi.SetMusteriTipi(3);
        sbilgi.SetDisip("85.1.2.3");
        const std::string once = kayitJsonu(sbilgi);
        bool silindi = false;
        auto kopya = std::make_unique<IzlenenKayit>(silindi);
        kopya->Kopyala(sbilgi);
        auto v = vekil();
        // The proxy takes ownership of the copy and frees it during the call, while the original
        // sbilgi still serializes to the same text.
        TTableData& sonuc = v->StokAraGetirOrvak("FREN", std::move(kopya));
        QVERIFY(silindi);
        QCOMPARE(kayitJsonu(sbilgi), once);
        QVERIFY(sonuc.FieldIndex(u"IND1") >= 0);
        // The server received the search text first, then the record as a type name plus a fields
        // map keyed by F-prefixed field names.
        const QJsonArray p = sunucu.lastParameters("StokAraGetirOrvak");
        QCOMPARE(p.size(), 2);
        QCOMPARE(p[0].toString(), QString("FREN"));
        const QJsonObject nesne = p[1].toObject();
        QCOMPARE(nesne["type"].toString(), QString("baglantiu.TSonucBilgisi"));
        QCOMPARE(nesne["fields"].toObject()["FCARINO"].toInt(), demohesap::kBayi.carino);
        QCOMPARE(nesne["fields"].toObject()["FDisip"].toString(), QString("85.1.2.3"));
    }

    void parametersTravelInOrderWithTheirKinds() {
        auto v = vekil();
        sbilgi.SetCARINO(demohesap::kBayi.carino);
        TClientDataSet stok;
        // A real stock number and barcode are taken from a search, so SepetEkle2 adds an existing
        // item. The checks then show that all 14 arguments keep their position and their JSON
        // kind.
        stok.SetData(std::move(v->StokAraGetirOrvak("FİLTRE", sbilgi.Kopya())));
        QVERIFY(stok.RecordCount() > 0);
        const int stokno = stok.FieldByName("STOK_STOKNO").AsInteger();
        const QString barkod = stok.FieldByName("BARKOD").AsString();
        QCOMPARE(v->SepetEkle2(sbilgi.Kopya(), sbilgi.CARINO(), stokno, barkod, "Yağ filtresi", 12, 20, 150.5, 10, 3, 1,
                               0, 0, 2.5),
                 1);
        const QJsonArray p = sunucu.lastParameters("SepetEkle2");
        QCOMPARE(p.size(), 14);
        QVERIFY(p[0].isObject());
        QCOMPARE(p[1].toInt(), sbilgi.CARINO());
        QCOMPARE(p[2].toInt(), stokno);
        QCOMPARE(p[3].toString(), barkod);
        QCOMPARE(p[4].toString(), QString("Yağ filtresi"));
        QCOMPARE(p[5].toDouble(), 12.0);
        QCOMPARE(p[7].toDouble(), 150.5);
        QCOMPARE(p[9].toInt(), 3);
        QCOMPARE(p[10].toInt(), 1);
        QCOMPARE(p[13].toDouble(), 2.5);
    }

    void nullObjectGivesNoObject() {
        auto v = vekil();
        // A null object in a reply becomes nullptr, while BuyukGetir returns a record even for an
        // unknown id, with Varmi reporting false.
        QCOMPARE(v->AcilisREklamVer(100000), nullptr);
        TSonucBilgisi* kayit = v->BuyukGetir(demohesap::kBilinmeyenId);
        QVERIFY(kayit);
        QCOMPARE(kayit->Varmi(), false);
        TSonucBilgisi* bayi = v->BuyukGetir(demohesap::kBayi.bilgisayarId);
        QVERIFY(bayi);
        QCOMPARE(bayi->ADI(), QString(demohesap::kBayi.kullanici));
        QCOMPARE(bayi->MusteriTipi(), 3);
    }

    void streamWithOutputSize() {
        auto v = vekil();
        std::int64_t boy = -1;
        QString adi;
        // boy and adi are output parameters filled from the reply, and Oku checks the stream
        // against the announced size.
        TSonucAkimi* akim = v->BelgeIndir(1, boy, adi);
        QVERIFY(akim);
        QVERIFY(boy > 0);
        QVERIFY(!adi.isEmpty());
        QCOMPARE(akim->Size(), boy);
        QVERIFY(TSonucAkimi::Oku(akim, boy).has_value());

        DemoFault f;
        // The fault makes the stream differ from the announced size by one byte, so Oku returns no
        // value.
        f.streamSizeDelta = 1;
        sunucu.setFault("BelgeIndir", f);
        akim = v->BelgeIndir(1, boy, adi);
        QVERIFY(!TSonucAkimi::Oku(akim, boy).has_value()); // discarded without a message
    }

    void tablePacketReplacesEarlierRows() {
        auto v = vekil();
        TClientDataSet t;
        // SetData replaces both the fields and the rows: the cart packet's field list fully
        // replaces the search result's, and after SepetHepsiniSil it has no rows.
        t.SetData(std::move(v->StokAraGetirOrvak("FREN", sbilgi.Kopya())));
        QVERIFY(t.RecordCount() > 0);
        QVERIFY(t.FieldIndex("IND1") >= 0);
        v->SepetHepsiniSil(sbilgi.Kopya());
        TTableData& sepet = v->SepetVerOrvak(sbilgi.CARINO());
        QStringList beklenen;
        // The names are read before sepet is moved into t.
        for (int i = 0; i < sepet.FieldCount(); ++i)
            beklenen << sepet.FieldDef(i).Name;
        t.SetData(std::move(sepet));
        QStringList simdi;
        for (int i = 0; i < t.FieldCount(); ++i)
            simdi << t.FieldDef(i).Name;
        QCOMPARE(simdi, beklenen);
        QCOMPARE(t.RecordCount(), 0);
        QVERIFY(t.FieldIndex("SEC") >= 0);
    }

    void readerCopiesIntoTable() {
        auto v = vekil();
        TClientDataSet t;
        t.CopyFromReader(std::move(v->TeslimVer().Veri()));
        // The server's delivery states, cell by cell, under the column names and types it announces.
        const QList<QVariantMap> teslim = sunucu.query("SELECT ID,ADI FROM teslim ORDER BY ID");
        QVERIFY(teslim.size() >= 2);
        QCOMPARE(t.FieldCount(), 2);
        QCOMPARE(t.FieldDef(0).Name, QString("SIRANO"));
        QCOMPARE(t.FieldDef(0).DataType, TFieldType::Integer);
        QCOMPARE(t.FieldDef(1).Name, QString("ADI"));
        QCOMPARE(t.FieldDef(1).DataType, TFieldType::String);
        QCOMPARE(t.FieldDef(1).Size, 50);
        QCOMPARE(t.RecordCount(), teslim.size());
        for (int satir = 0; satir < t.RecordCount(); ++satir) {
            t.SetRecNo(satir);
            const QVariant no = t.FieldByName("SIRANO").Value();
            const QVariant adi = t.FieldByName("ADI").Value();
            QCOMPARE(no.typeId(), int(QMetaType::Int));
            QCOMPARE(adi.typeId(), int(QMetaType::QString));
            QCOMPARE(no.toInt(), teslim[satir]["ID"].toInt());
            QCOMPARE(adi.toString(), teslim[satir]["ADI"].toString());
        }
    }

    void errorsOfEachKind_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("metin");
        QTest::newRow("server error, message exact") << 0 << QString::fromUtf8("Stok kartı kilitli: 'A-12'");
        QTest::newRow("malformed reply") << 1 << QString();
        QTest::newRow("dropped mid-reply") << 2 << QString();
    }
    // tur selects one fault, and each fault maps to one exception class; each catch checks that
    // the row matches. An exception of any other class escapes and fails the test.
    void errorsOfEachKind() {
        QFETCH(int, tur);
        QFETCH(QString, metin);
        DemoFault f;
        f.errorMessage = tur == 0 ? metin : QString();
        f.malformedJson = tur == 1;
        f.dropConnection = tur == 2;
        sunucu.setFault("KayanYaziGetir", f);
        auto v = vekil();
        try {
            v->KayanYaziGetir();
            QFAIL("no error raised");
        } catch (const EServerError& e) {
            QCOMPARE(tur, 0);
            QCOMPARE(e.text(), metin);
        } catch (const EProtocolError& e) {
            QCOMPARE(tur, 1);
            QVERIFY(e.text().contains("KayanYaziGetir"));
        } catch (const EConnectionError&) {
            QCOMPARE(tur, 2);
        }
        // The next call on the same connection works again.
        sunucu.clearFaults();
        // After a dropped connection, bagc must reconnect through BaglantiKontrol before a new
        // proxy is built on it.
        QVERIFY(BaglantiKontrol(bagc, false));
        TServerMethods1Client yeni(bagc);
        QVERIFY(!yeni.KayanYaziGetir().isNull());
    }

    void unknownMethodAndWrongParameters() {
        QVERIFY(BaglantiKontrol(bagc, false));
        // An unknown method name fails on the client side with EConfigError. A known method given
        // the wrong arguments is rejected by the server with EServerError.
        TDSServerMethodCommand yok(bagc, "YokBoyleYontem");
        yok.Parametreler();
        QVERIFY_THROWS_EXCEPTION(EConfigError, yok.ExecuteUpdate({}));
        TDSServerMethodCommand eksik(bagc, "SepetVerOrvak");
        eksik.Parametreler().Metin("bir");
        QVERIFY_THROWS_EXCEPTION(EServerError, eksik.ExecuteUpdate({{SonucTuru::TablePacket}}));
    }

    void resultOfWrongShapeIsAProtocolError() {
        QVERIFY(BaglantiKontrol(bagc, false));
        TDSServerMethodCommand k(bagc, "AcilisReklamAdet");
        // The method answers an integer; reading it as a table or as two values must fail loudly.
        k.Parametreler();
        QVERIFY_THROWS_EXCEPTION(EProtocolError, k.ExecuteUpdate({{SonucTuru::TablePacket}}));
        k.Parametreler();
        QVERIFY_THROWS_EXCEPTION(EProtocolError, k.ExecuteUpdate({{SonucTuru::Integer}, {SonucTuru::Integer}}));
        k.Parametreler();
        QVERIFY_THROWS_EXCEPTION(EProtocolError, k.ExecuteUpdate({{SonucTuru::String}}));
        k.Parametreler();
        // After three mismatched reads, the same command still runs with the single Integer result
        // that matches, read through Deger(0) as an int.
        k.ExecuteUpdate({{SonucTuru::Integer}});
        QVERIFY(std::get<int>(k.Deger(0)) >= 0);
    }

    void expiredSessionIsRenewedOnce() {
        auto v = vekil();
        const QString eski = bagc.OturumNo();
        // Every server session becomes invalid, yet the next call succeeds and bagc ends up with a
        // new session number, so the client renews its session and retries the call.
        sunucu.expireSessions();
        QVERIFY(v->AcilisReklamAdet() >= 0);
        QVERIFY(bagc.OturumNo() != eski);
    }
};

QTEST_GUILESS_MAIN(RemoteCallsTest)
#include "tst_remotecalls.moc"
