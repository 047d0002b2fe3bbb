// The "Duyurular" page, the ticker and the reminder counts: through the real widgets against the demo
// server, and against a server with hand-made replies for the announcements a demo cannot make.
#include "DeneyOrtami.h"
#include "MesajKaydedici.h"
#include "SahteSunucu.h"
#include "TClientDataSet.h"
#include "TDuyurularSayfasi.h"
#include "TGridView.h"
#include "TKayanYazi.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

namespace {
// Builds one announcement record as JSON text. For sira 2 it gives id 3, FSiraNo 2 and title
// "Duyuru 2". resimHex and arama are spliced in without escaping, so they must not contain a quote
// or a backslash.
QByteArray ekran(int sira, const QByteArray& resimHex, const QByteArray& arama) {
    return "{\"type\":\"mobilstokunit.TAcilisEkran\",\"id\":" + QByteArray::number(sira + 1) +
           ",\"fields\":{\"FSiraNo\":" + QByteArray::number(sira) + ",\"FResim\":\"" + resimHex +
           "\",\"FBaslik\":\"Duyuru " + QByteArray::number(sira) + "\",\"FArama\":\"" + arama + "\"}}";
}

// Wraps the records in the reply of AcilisEkranlarVer2. A comma goes only before the second and
// later items, so an empty list gives "FEkranlar":[].
QByteArray ekranlar(const QList<QByteArray>& liste) {
    QByteArray j = "{\"result\":[{\"type\":\"mobilstokunit.TAcilisEkranlariki\",\"id\":1,\"fields\":{\"FEkranlar\":[";
    for (int i = 0; i < liste.size(); ++i)
        j += (i ? "," : "") + liste[i];
    return j + "]}}]}";
}

// A small PNG picture as hexadecimal digit pairs.
QByteArray resimHex() {
    // Paints a 40×20 red image and encodes it as PNG into an in-memory buffer. toHex then gives
    // two digits per byte, which is the form FResim carries.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    img.save(&tampon, "PNG");
    return b.toHex();
}

// Builds the table reply of BalonGetir with five columns that share the same fixed tuple and
// differ only in name, type code and position. SEPET to DUYURU hold 0 to 3, and the test later
// sees 0 and 3 in the tab titles. BAKIYE holds `bakiye` spliced raw, so "2.5" arrives as a JSON
// number.
QByteArray balonTablosu(const QByteArray& bakiye) {
    const auto kolon = [](const char* ad, int tur, int sira) {
        return QByteArray("[\"") + ad + "\"," + QByteArray::number(tur) + "," + QByteArray::number(sira) +
               ",0,0,8,0,0,false,false,0,false,false]";
    };
    return "{\"result\":[{\"table\":[" + kolon("SEPET", 6, 0) + "," + kolon("YENI", 6, 1) + "," +
           kolon("KAMPANYA", 6, 2) + "," + kolon("DUYURU", 6, 3) + "," + kolon("BAKIYE", 7, 4) +
           "],\"SEPET\":[0],\"YENI\":[1],\"KAMPANYA\":[2],\"DUYURU\":[3],\"BAKIYE\":[" + bakiye + "]}]}";
}
} // namespace

// QtTest runs the private slots in declaration order. It calls init before each test function, and
// before each data row, and calls cleanup after it.
class TstDuyurular : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void duyurularYuklenir();
    void ciftTiklama_data();
    void ciftTiklama();
    void bozukResimler_data();
    void bozukResimler();
    void kayanYaziVeSayilar_data();
    void kayanYaziVeSayilar();

private:
    void sayfayiAc();
    // A real double-click on the row of the record.
    void ciftTikla(int kayit);

    // A new main window is made for each test. sayfa_ points into it, so it is valid only while w_
    // lives.
    std::unique_ptr<TForm1> w_;
    TDuyurularSayfasi* sayfa_ = nullptr;
    std::unique_ptr<MesajKaydedici> mesajlar_;
    // Created only by the tests that need hand-made replies. It stays null otherwise.
    std::unique_ptr<SahteSunucu> sahte_;
    // The demo rows' original SIRANO and ARAMA, read once, so cleanup can undo what ciftTiklama
    // writes into the shared server.
    QList<QVariantMap> ekranlar_;
};

void TstDuyurular::initTestCase() {
    // The Turkish locale is set before anything formats numbers, so a balance of 2.5 is expected
    // to show as "2,5".
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QVERIFY(Deney::Baslat());
    ekranlar_ = Deney::Sunucu().query(QStringLiteral("SELECT SIRANO,ARAMA FROM ekran"));
    // The loops in duyurularYuklenir assume exactly five demo announcements.
    QCOMPARE(ekranlar_.size(), 5);
}

void TstDuyurular::init() {
    // The recorder is created before the window and destroyed after it, so it exists for the
    // window's whole life.
    mesajlar_ = std::make_unique<MesajKaydedici>();
    w_ = Deney::GirisliPencere();
    sayfa_ = qobject_cast<TDuyurularSayfasi*>(w_->Sayfasi(Sayfa::sTabSheetduyuru));
    QVERIFY(sayfa_);
}

void TstDuyurular::cleanup() {
    // Teardown runs in reverse order of creation, so the window goes before the fake server its
    // port may point at.
    w_.reset();
    sahte_.reset();
    mesajlar_.reset();
    // The demo server lives for the whole program, so every row's ARAMA is written back after each
    // test.
    for (const QVariantMap& e : ekranlar_)
        Deney::Sunucu().query(QStringLiteral("UPDATE ekran SET ARAMA=? WHERE SIRANO=?"),
                              {e[QStringLiteral("ARAMA")], e[QStringLiteral("SIRANO")]});
}

void TstDuyurular::sayfayiAc() {
    w_->SayfaGoster(Sayfa::sTabSheetduyuru);
    // The page counts as loaded only when the grid is enabled and the busy indicator has stopped,
    // within 15 s.
    QTRY_VERIFY_WITH_TIMEOUT(
        sayfa_->Gorunum()->isEnabled() && !w_->MesgulGostergesi(Sayfa::sTabSheetduyuru)->Calisiyor(), 15000);
}

void TstDuyurular::ciftTikla(int kayit) {
    TGridView* g = sayfa_->Gorunum();
    // kayit is a record index in the table. It is mapped to the view's row, because the two are
    // not assumed to be equal.
    const QModelIndex i = g->model()->index(g->viewRowOf(kayit), 0);
    g->scrollTo(i);
    const QPoint p = g->visualRect(i).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

void TstDuyurular::duyurularYuklenir() {
    sayfayiAc();
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    QCOMPARE(sayfa_->Tablo().RecordCount(), 5);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!sayfa_->Resim(i).isNull());
    TGridView* g = sayfa_->Gorunum();
    QVERIFY(g->horizontalHeader()->isHidden());
    QCOMPARE(g->rowHeight(), 405);
    QCOMPARE(g->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(g->column(QStringLiteral("cxGridduyuruBandedDuyuruduyuru"))->width(), 605);
    for (const char* ad : {"cxGridduyuruBandedDuyurubaslik", "cxGridduyuruBandedDuyuruarama"}) {
        QVERIFY(!g->column(QString::fromLatin1(ad))->isVisible());
        QVERIFY(!g->column(QString::fromLatin1(ad))->isOffered());
    }
    // Fetched anew at every showing.
    w_->SayfaGoster(Sayfa::sstoklistesi);
    sayfayiAc();
    // GirisliPencere cleared the recorded calls, so two showings must give exactly two fetches.
    QTRY_COMPARE(Deney::Sunucu().callCount(QStringLiteral("AcilisEkranlarVer2")), 2);
}

void TstDuyurular::ciftTiklama_data() {
    QTest::addColumn<QString>("arama");
    QTest::addColumn<int>("sayfa");      // the active page afterwards
    QTest::addColumn<QString>("kutu");   // the search box afterwards
    QTest::addColumn<QString>("aranan"); // what the search sent (empty: no search)
    const int stok = static_cast<int>(Sayfa::sstoklistesi);
    // An exact marker switches to its page and starts no search. The same text with blanks around
    // it is treated as a search: the box keeps the blanks and the trimmed text is sent. Empty or
    // blank text leaves the announcements page active.
    QTest::newRow("campaign marker") << "#KAMPANYA#" << static_cast<int>(Sayfa::skampanyali) << ""
                                     << "";
    QTest::newRow("new stock marker") << "#YENİ#" << static_cast<int>(Sayfa::syeniler) << ""
                                      << "";
    QTest::newRow("marker with blanks is a search") << " #KAMPANYA# " << stok << " #KAMPANYA# "
                                                    << "#KAMPANYA#";
    QTest::newRow("search text") << "FREN BALATASI" << stok << "FREN BALATASI"
                                 << "FREN BALATASI";
    QTest::newRow("empty") << "" << static_cast<int>(Sayfa::sTabSheetduyuru) << ""
                           << "";
    QTest::newRow("blanks") << "   " << static_cast<int>(Sayfa::sTabSheetduyuru) << ""
                            << "";
}

void TstDuyurular::ciftTiklama() {
    QFETCH(QString, arama);
    QFETCH(int, sayfa);
    QFETCH(QString, kutu);
    QFETCH(QString, aranan);
    // Only the row with SIRANO 3 is rewritten; cleanup restores it.
    Deney::Sunucu().query(QStringLiteral("UPDATE ekran SET ARAMA=? WHERE SIRANO=3"), {arama});
    sayfayiAc();
    TClientDataSet& t = sayfa_->Tablo();
    int kayit = -1;
    // The record is found by its ARAMA value, because the table's record order is not assumed. If
    // several records match, the last one wins.
    for (int i = 0; i < t.RecordCount(); ++i)
        if (t.Data().AsString(i, t.FieldIndex(QStringLiteral("ARAMA"))) == arama)
            kayit = i;
    QVERIFY(kayit >= 0);
    ciftTikla(kayit);
    QTRY_COMPARE(static_cast<int>(w_->AktifSayfa()), sayfa);
    QCOMPARE(w_->araedit()->text(), kutu);
    if (aranan.isEmpty()) {
        // With no search expected, the test waits 100 ms so that a late call would be counted
        // before it checks for zero.
        QTest::qWait(100);
        QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("StokAraGetirOrvak")), 0);
    } else {
        QTRY_COMPARE(Deney::Sunucu().lastParameters(QStringLiteral("StokAraGetirOrvak")).at(0).toString(), aranan);
    }
}

void TstDuyurular::bozukResimler_data() {
    QTest::addColumn<QByteArray>("ikinciResim");
    QTest::addColumn<bool>("hata");
    QTest::addColumn<int>("satir");
    // An announcement without a picture is an empty row that still reacts.
    QTest::newRow("empty picture") << QByteArray() << false << 3;
    QTest::newRow("not hexadecimal") << QByteArray("89504Z") << true << 1;
    QTest::newRow("not a picture") << QByteArray("00FF00FF") << true << 1;
}

void TstDuyurular::bozukResimler() {
    QFETCH(QByteArray, ikinciResim);
    QFETCH(bool, hata);
    sahte_ = std::make_unique<SahteSunucu>();
    sahte_->Yanit(
        QStringLiteral("AcilisEkranlarVer2"),
        ekranlar({ekran(1, resimHex(), "#YENİ#"), ekran(2, ikinciResim, "FILTRE"), ekran(3, resimHex(), "")}));
    // Only this window's connection is pointed at the fake server. The demo server keeps serving
    // the other tests.
    w_->bagc().Params[QStringLiteral("Port")] = QString::number(sahte_->Port());
    sayfayiAc();
    QCOMPARE(mesajlar_->Metinler(),
             hata ? QStringList{"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"} : QStringList());
    if (hata)
        QCOMPARE(mesajlar_->Kayitlar()[0].tip, TMsgDlgType::mtError);
    // The grid is enabled again after a failed load as well.
    QVERIFY(sayfa_->Gorunum()->isEnabled());
    QTEST(sayfa_->Tablo().RecordCount(), "satir");
    if (hata)
        return;
    QVERIFY(sayfa_->Resim(1).isNull());
    // A record with no picture keeps the full row height, and a double-click on it still runs its
    // search.
    QCOMPARE(sayfa_->Gorunum()->rowHeight(1), 405);
    ciftTikla(1);
    QTRY_COMPARE(w_->araedit()->text(), QStringLiteral("FILTRE"));
}

void TstDuyurular::kayanYaziVeSayilar_data() {
    QTest::addColumn<QByteArray>("yazi");
    QTest::addColumn<QByteArray>("bakiye");
    QTest::addColumn<QStringList>("ogeler");
    QTest::addColumn<QString>("bakiyeBasligi");
    QTest::newRow("blank ticker, zero balance")
        << QByteArray("   ") << QByteArray("0") << QStringList() << "0=Bakiyeler";
    QTest::newRow("html item, fraction") << QByteArray(" <b>Kampanya</b> ") << QByteArray("2.5")
                                         << QStringList{" <b>Kampanya</b> "} << "2,5=Bakiyeler";
}

void TstDuyurular::kayanYaziVeSayilar() {
    QFETCH(QByteArray, yazi);
    QFETCH(QByteArray, bakiye);
    sahte_ = std::make_unique<SahteSunucu>();
    // yazi is placed inside a JSON string without escaping.
    sahte_->Yanit(QStringLiteral("KayanYaziGetir"), "{\"result\":[\"" + yazi + "\"]}");
    sahte_->Yanit(QStringLiteral("AcilisReklamAdet"), R"({"result":[0]})");
    sahte_->Yanit(QStringLiteral("BalonGetir"), balonTablosu(bakiye));
    sahte_->Yanit(QStringLiteral("DepartmanlariVer"), R"({"result":[""]})");
    // Each of the three banner calls is answered with an empty result, so startup can finish.
    for (const char* b : {"BannerResimVer", "BannerResimVer2", "BannerResimVer3"})
        sahte_->Yanit(QString::fromLatin1(b), R"({"result":[0,[]]})");
    w_->bagc().Params[QStringLiteral("Port")] = QString::number(sahte_->Port());
    w_->BaslangicYukle();
    // BaslangicYukle runs asynchronously, so the test waits up to 20 s for it to end.
    QTRY_VERIFY_WITH_TIMEOUT(!w_->BaslangicSuruyor(), 20000);
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    QTEST(w_->kayanyazi()->Ogeler(), "ogeler");
    QVERIFY(w_->kayanyazi()->Calisiyor());
    QTEST(w_->SekmeBasligi(Sayfa::sTabbakiyeler), "bakiyeBasligi");
    QCOMPARE(w_->SekmeBasligi(Sayfa::ssepet), QStringLiteral("0=Sepet"));
    QCOMPARE(w_->SekmeBasligi(Sayfa::sTabSheetduyuru), QStringLiteral("3=Duyurular"));
}

QTEST_MAIN(TstDuyurular)
#include "tst_duyurular.moc"
