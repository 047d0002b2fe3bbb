// The banners of the main window and the opening advertisements: the start-up task against the demo
// server, the banner rules against hand-made replies, and the advertisement dialog driven by keys
// and clicks.
#include "BannerFactory.h"
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "SahteSunucu.h"
#include "TGifResim.h"
#include "TKayanResim.h"
#include "TSQLConnection.h"
#include "Tacilisreklam.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

namespace {
// This encodes a solid image of the given size and colour in the given format, through a QBuffer,
// into bytes for a canned reply.
QByteArray resimBaytlari(const char* bicim, int genislik, int yukseklik, QColor renk = Qt::blue) {
    QImage img(genislik, yukseklik, QImage::Format_RGB32);
    img.fill(renk);
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    img.save(&tampon, bicim);
    return b;
}

// This builds a stream reply: the announced size, then every byte as a decimal number. For
// example, veri "AB" with boy 2 gives {"result":[2,[65,66]]}. The uchar cast makes bytes above 127
// come out as 128 to 255 instead of negative numbers.
QByteArray akimYaniti(const QByteArray& veri, qint64 boy) {
    QByteArray j = "{\"result\":[" + QByteArray::number(boy) + ",[";
    for (qsizetype i = 0; i < veri.size(); ++i)
        j += (i ? "," : "") + QByteArray::number(static_cast<uchar>(veri[i]));
    return j + "]]}";
}

// This builds a reply holding one advertisement object with the picture as hex, a title and a
// search text. Its FSiraNo is always 1, whichever position was requested.
QByteArray reklamYaniti(const QByteArray& resimHex, const QByteArray& baslik, const QByteArray& arama) {
    return "{\"result\":[{\"type\":\"mobilstokunit.TAcilisEkran\",\"id\":1,\"fields\":{\"FSiraNo\":1,\"FResim\":\"" +
           resimHex + "\",\"FBaslik\":\"" + baslik + "\",\"FArama\":\"" + arama + "\"}}]}";
}
} // namespace

// Each test gets a fresh logged-in window and message recorder from init. The fake server exists
// only when a test calls sahteBaslangic; otherwise the window talks to the demo server.
class TstBannerlar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void demoBannerlari();
    void altBanner_data();
    void altBanner();
    void seritYalnizGif();
    void reklamYokDiyalogYok();
    void tekReklam();
    void tuslarKapatir_data();
    void tuslarKapatir();
    void sayfalamaSinirlarda();
    void sayiGelmedenIleriGecmez();
    void bozukJpegOncekiResimKalir();

private:
    // A fake server answering the start-up steps; the banners as given.
    void sahteBaslangic(const QByteArray& ust, const QByteArray& serit, const QByteArray& alt, int reklam = 0);
    // This runs the step once on the open advertisement dialog, after its first load has finished.
    void diyalogdaCalistir(std::function<void(Tacilisreklam&)> adim);

    std::unique_ptr<TForm1> w_;
    std::unique_ptr<MesajKaydedici> mesajlar_;
    std::unique_ptr<SahteSunucu> sahte_;
    // This owns the cross-action registration made by demoBannerlari, and it is reset before the
    // window in cleanup.
    std::unique_ptr<QObject> kayitci_;
    int reklamCagrisi_ = 0;
};

void TstBannerlar::initTestCase() { QVERIFY(Deney::Baslat()); }

void TstBannerlar::init() {
    mesajlar_ = std::make_unique<MesajKaydedici>();
    w_ = Deney::GirisliPencere();
    reklamCagrisi_ = 0;
}

// Any modal left open is closed first, so the next test does not start under it. Then the
// registration, the window, the fake server and the recorder are released, in that order.
void TstBannerlar::cleanup() {
    if (QWidget* m = QApplication::activeModalWidget())
        m->close();
    kayitci_.reset();
    w_.reset();
    sahte_.reset();
    mesajlar_.reset();
}

// This must be called before BaslangicYukle. Setting the connection's Port sends every later call
// of the test to the fake server, and reklam is the count that AcilisReklamAdet returns.
void TstBannerlar::sahteBaslangic(const QByteArray& ust, const QByteArray& serit, const QByteArray& alt, int reklam) {
    sahte_ = std::make_unique<SahteSunucu>();
    sahte_->Yanit(QStringLiteral("KayanYaziGetir"), R"({"result":["x"]})");
    sahte_->Yanit(QStringLiteral("AcilisReklamAdet"), "{\"result\":[" + QByteArray::number(reklam) + "]}");
    sahte_->Yanit(QStringLiteral("DepartmanlariVer"), R"({"result":[""]})");
    // BalonGetir is answered with a table of one SEPET column and no rows.
    sahte_->Yanit(QStringLiteral("BalonGetir"),
                  R"({"result":[{"table":[["SEPET",6,0,0,0,4,0,0,false,false,0,false,false]],"SEPET":[]}]})");
    sahte_->Yanit(QStringLiteral("BannerResimVer"), ust);
    sahte_->Yanit(QStringLiteral("BannerResimVer2"), serit);
    sahte_->Yanit(QStringLiteral("BannerResimVer3"), alt);
    w_->bagc().Params[QStringLiteral("Port")] = QString::number(sahte_->Port());
}

void TstBannerlar::diyalogdaCalistir(std::function<void(Tacilisreklam&)> adim) {
    // Polled, not waited for: the dialog opens later, from the start-up task's completion, and its
    // exec() must not run on top of a wait of this test.
    auto* saat = new QTimer(this);
    // On each 20 ms tick this looks for a modal advertisement dialog that has finished loading.
    // The timer is stopped and scheduled for deletion before the step runs, so the step runs
    // exactly once.
    connect(saat, &QTimer::timeout, this, [saat, adim = std::move(adim)] {
        auto* d = qobject_cast<Tacilisreklam*>(QApplication::activeModalWidget());
        if (!d || d->Yukleniyor())
            return;
        saat->stop();
        saat->deleteLater();
        adim(*d);
    });
    saat->start(20);
}

void TstBannerlar::demoBannerlari() {
    // The advertisements are counted, not shown, here.
    kayitci_ = std::make_unique<QObject>();
    IslemKur(CaprazIslem::AcilisReklamGoster, kayitci_.get(), [this](AnaPencereArayuzu&) { ++reklamCagrisi_; });
    const QPixmap tasarim = w_->GifResim1()->pixmap();
    w_->BaslangicYukle();
    // Start-up against the demo server is given 30 seconds, because it loads all three banners and
    // the advertisement count.
    QTRY_VERIFY_WITH_TIMEOUT(!w_->BaslangicSuruyor(), 30000);
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    QCOMPARE(reklamCagrisi_, 1);
    // The steps in their order, each once.
    for (const char* y : {"BannerResimVer", "BannerResimVer2", "BannerResimVer3"})
        QCOMPARE(Deney::Sunucu().callCount(QString::fromLatin1(y)), 1);

    // The header banner from the demo server must be an animated GIF with more than one frame,
    // already playing.
    TGifResim* ust = w_->GifResim1();
    QVERIFY(ust->GifMi());
    QVERIFY(ust->Animate());
    QCOMPARE(ust->Film()->state(), QMovie::Running);
    QVERIFY(ust->Film()->frameCount() > 1);

    TGifResim* serit = w_->RxGIFAnimator2();
    // The expected size comes from the factory's strip GIF, and the strip takes exactly that
    // picture's height.
    const QImage seritResmi = QImage::fromData(BannerFactory::stripGif());
    QVERIFY(seritResmi.height() > 0);
    QCOMPARE(serit->ResimBoyutu(), seritResmi.size());
    QCOMPARE(serit->height(), seritResmi.height());

    const QImage altResim = QImage::fromData(BannerFactory::bottomBmp(), "BMP");
    QVERIFY(!altResim.isNull());
    // The bottom panel is the bitmap's height plus 40. With the 60-pixel bitmap of altBanner_data
    // this gives 100, and with no usable bitmap it stays at 40.
    QCOMPARE(w_->Panel5()->height(), altResim.height() + 40);
    QVERIFY(w_->RealTimeMarquee1()->isVisible());
    QVERIFY(w_->RealTimeMarquee1()->Calisiyor());
    QCOMPARE(w_->RealTimeMarquee1()->height(), altResim.height());
    QCOMPARE(w_->RealTimeMarquee1()->Resim().size(), altResim.size());
    Q_UNUSED(tasarim);
}

void TstBannerlar::altBanner_data() {
    QTest::addColumn<QByteArray>("yanit");
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("kayan");
    // Only a complete BMP of the announced length shows the marquee. Truncated, short, PNG and
    // empty replies all leave the panel at 40 with the marquee hidden.
    const QByteArray bmp60 = resimBaytlari("BMP", 300, 60);
    QTest::newRow("bitmap 60 high") << akimYaniti(bmp60, bmp60.size()) << 100 << true;
    QTest::newRow("10 bytes") << akimYaniti(bmp60.left(10), 10) << 40 << false;
    // Here the announced size is 5 bytes more than were sent.
    QTest::newRow("shorter than announced") << akimYaniti(bmp60, bmp60.size() + 5) << 40 << false;
    QTest::newRow("not a bitmap") << akimYaniti(resimBaytlari("PNG", 300, 60), resimBaytlari("PNG", 300, 60).size())
                                  << 40 << false;
    QTest::newRow("none set") << akimYaniti({}, 0) << 40 << false;
}

void TstBannerlar::altBanner() {
    QFETCH(QByteArray, yanit);
    const QByteArray bos = akimYaniti({}, 0);
    sahteBaslangic(bos, bos, yanit);
    w_->BaslangicYukle();
    QTRY_VERIFY_WITH_TIMEOUT(!w_->BaslangicSuruyor(), 20000);
    // None of the bottom-banner cases shows a message.
    QCOMPARE(mesajlar_->Metinler(), QStringList());
    QTEST(w_->Panel5()->height(), "panel");
    QTEST(w_->RealTimeMarquee1()->isVisible(), "kayan");
    // No banner set anywhere: the designed header banner stays, the strip stays closed.
    QVERIFY(!w_->GifResim1()->pixmap().isNull());
    QCOMPARE(w_->RxGIFAnimator2()->height(), 0);
}

void TstBannerlar::seritYalnizGif() {
    // The strip shows GIF pictures only; the header banner takes any picture.
    const QByteArray png = resimBaytlari("PNG", 200, 30, Qt::red);
    const QByteArray bos = akimYaniti({}, 0);
    // The same PNG is sent for both the header and the strip. The header accepts it, while the
    // strip stays at height 0.
    sahteBaslangic(akimYaniti(png, png.size()), akimYaniti(png, png.size()), bos);
    w_->BaslangicYukle();
    QTRY_VERIFY_WITH_TIMEOUT(!w_->BaslangicSuruyor(), 20000);
    QCOMPARE(w_->RxGIFAnimator2()->height(), 0);
    QVERIFY(!w_->GifResim1()->GifMi());
    QCOMPARE(w_->GifResim1()->ResimBoyutu(), QSize(200, 30));
    QCOMPARE(w_->GifResim1()->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
}

void TstBannerlar::reklamYokDiyalogYok() {
    const QByteArray bos = akimYaniti({}, 0);
    sahteBaslangic(bos, bos, bos, 0);
    w_->BaslangicYukle();
    QTRY_VERIFY_WITH_TIMEOUT(!w_->BaslangicSuruyor(), 20000);
    // The extra 300 ms gives a late dialog time to appear before its absence is checked.
    QTest::qWait(300);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(sahte_->Sayi(QStringLiteral("AcilisREklamVer")), 0);
}

void TstBannerlar::tekReklam() {
    const QByteArray bos = akimYaniti({}, 0);
    sahteBaslangic(bos, bos, bos, 1);
    // One advertisement is announced, with a JPEG, a title and the search text "#YENİ#".
    sahte_->Yanit(QStringLiteral("AcilisREklamVer"),
                  reklamYaniti(resimBaytlari("JPEG", 300, 200).toHex(), "Yeni Gelenler", "#YENİ#"));
    bool bitti = false;
    diyalogdaCalistir([&](Tacilisreklam& dlg) {
        Tacilisreklam* d = &dlg;
        // Label2 shows the 1-based position over the count, and Label1 shows the title.
        QCOMPARE(d->Label2->text(), QStringLiteral("1 / 1"));
        QCOMPARE(d->Label1->text(), QStringLiteral("Yeni Gelenler"));
        QVERIFY(!d->Resim().isNull());
        // Neither previous nor next goes anywhere: no wrap-around, no load.
        QTest::keyClick(d, Qt::Key_Right);
        QTest::keyClick(d, Qt::Key_Left);
        d->Button2->click();
        d->Button1->click();
        QTest::qWait(200);
        // Only the opening load reached the server; none of the four moves did.
        QCOMPARE(sahte_->Sayi(QStringLiteral("AcilisREklamVer")), 1);
        QCOMPARE(d->Label2->text(), QStringLiteral("1 / 1"));
        QVERIFY(d->isVisible());
        // A click on the picture: closed with confirmation, the new-stock page comes up.
        QTest::mouseClick(d->cxImage1, Qt::LeftButton);
        bitti = true;
    });
    w_->BaslangicYukle();
    // This passes only once the step has run and the dialog has closed, so a step that never ran
    // times out.
    QTRY_VERIFY_WITH_TIMEOUT(bitti && !QApplication::activeModalWidget(), 20000);
    QCOMPARE(w_->AktifSayfa(), Sayfa::syeniler);
}

void TstBannerlar::tuslarKapatir_data() {
    // A tus value of -1 stands for a mouse click on the picture instead of a key.
    QTest::addColumn<int>("tus");
    QTest::addColumn<QByteArray>("arama");
    QTest::newRow("Enter") << int(Qt::Key_Return) << QByteArray("#KAMPANYA#");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QByteArray("FREN");
    QTest::newRow("letter") << int(Qt::Key_A) << QByteArray("#YENİ#");
    // The picture of an advertisement without a search text closes without asking anything.
    QTest::newRow("click, blank search") << -1 << QByteArray("  ");
}

void TstBannerlar::tuslarKapatir() {
    QFETCH(int, tus);
    QFETCH(QByteArray, arama);
    const QByteArray bos = akimYaniti({}, 0);
    // Two advertisements are announced, but every position gets the same canned reply.
    sahteBaslangic(bos, bos, bos, 2);
    sahte_->Yanit(QStringLiteral("AcilisREklamVer"), reklamYaniti(resimBaytlari("JPEG", 30, 20).toHex(), "R", arama));
    bool bitti = false;
    diyalogdaCalistir([&](Tacilisreklam& dlg) {
        Tacilisreklam* d = &dlg;
        if (tus < 0)
            QTest::mouseClick(d->cxImage1, Qt::LeftButton);
        else
            QTest::keyClick(d, static_cast<Qt::Key>(tus));
        bitti = true;
    });
    w_->BaslangicYukle();
    QTRY_VERIFY_WITH_TIMEOUT(bitti && !QApplication::activeModalWidget(), 20000);
    // Closed without jumping anywhere.
    QCOMPARE(w_->AktifSayfa(), Sayfa::sstoklistesi);
    // The search box stays empty and no stock search is sent, so the arama text was not used.
    QCOMPARE(w_->araedit()->text(), QString());
    QTest::qWait(100);
    QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("StokAraGetirOrvak")), 0);
}

// With no fake server, this test uses the demo server's advertisement table.
void TstBannerlar::sayfalamaSinirlarda() {
    // The demo server's five advertisements, one load per move.
    Tacilisreklam d(w_.get());
    d.Ac(w_.get(), w_->sbilgi(), w_->bagc());
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.Label2->text(), QStringLiteral("1 / 5"), 15000);
    const QString ilk = d.Label1->text();
    QTest::keyClick(&d, Qt::Key_Left); // no wrap to the last
    QTest::qWait(100);
    // The sirasi field is the 1-based position, while the server receives it 0-based: "1 / 5" is
    // sirasi 1 and request 0.
    QCOMPARE(d.sirasi, 1);
    QVERIFY(d.isVisible());
    for (int i = 2; i <= 5; ++i) {
        QTest::keyClick(&d, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(!d.Yukleniyor() && d.Label2->text() == QStringLiteral("%1 / 5").arg(i), 15000);
        QVERIFY(d.Label1->text() != ilk);
    }
    const int yuklemeler = Deney::Sunucu().callCount(QStringLiteral("AcilisREklamVer"));
    // Five loads were made, one on opening plus one for each of the four moves.
    QCOMPARE(yuklemeler, 5);
    d.Button2->click(); // no wrap to the first
    QTest::qWait(100);
    QCOMPARE(d.sirasi, 5);
    QCOMPARE(Deney::Sunucu().callCount(QStringLiteral("AcilisREklamVer")), 5);
    // The requested positions reached the server in order, 0-based.
    QList<int> siralar;
    for (const QJsonArray& p : Deney::Sunucu().receivedParameters(QStringLiteral("AcilisREklamVer")))
        siralar << p.at(0).toInt();
    QCOMPARE(siralar, (QList<int>{0, 1, 2, 3, 4}));
}

void TstBannerlar::sayiGelmedenIleriGecmez() {
    // Every AcilisREklamVer reply from the demo server is delayed by 600 ms.
    DemoFault yavas;
    yavas.delayMs = 600;
    Deney::Sunucu().setFault(QStringLiteral("AcilisREklamVer"), yavas);
    Tacilisreklam d(w_.get());
    d.Ac(w_.get(), w_->sbilgi(), w_->bagc());
    d.show();
    // The count is not known yet: Right does nothing.
    QTest::keyClick(&d, Qt::Key_Right);
    QTest::keyClick(&d, Qt::Key_Right);
    // While the count is unknown, sirasi stays 1 whatever keys arrive.
    QCOMPARE(d.sirasi, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!d.Yukleniyor(), 15000);
    QCOMPARE(d.Label2->text(), QStringLiteral("1 / 5"));
    // Moves during a load wait for it (one load on the dialog's connection at a time); the last
    // position asked for is the one shown.
    QTest::keyClick(&d, Qt::Key_Right);
    QTest::keyClick(&d, Qt::Key_Right);
    QTest::keyClick(&d, Qt::Key_Right);
    // The sirasi field moves at once, while the loads lag. Request 1 starts with the first Right,
    // the next two Rights arrive during it, and only the last position, 4 (request 3), is loaded
    // afterwards; position 3 is never fetched.
    QCOMPARE(d.sirasi, 4);
    QTRY_VERIFY_WITH_TIMEOUT(!d.Yukleniyor() && d.Label2->text() == QStringLiteral("4 / 5"), 15000);
    // This waits longer than the 600 ms delay, so a stray extra load would still show in the list.
    QTest::qWait(800);
    QList<int> siralar;
    for (const QJsonArray& p : Deney::Sunucu().receivedParameters(QStringLiteral("AcilisREklamVer")))
        siralar << p.at(0).toInt();
    QCOMPARE(siralar, (QList<int>{0, 1, 3}));
    // Offset 3 in the same order as the dialog gives the fourth advertisement's title.
    const auto son =
        Deney::Sunucu().query(QStringLiteral("SELECT BASLIK FROM ekran ORDER BY SIRA,SIRANO LIMIT 1 OFFSET 3"));
    QCOMPARE(d.Label1->text(), son[0][QStringLiteral("BASLIK")].toString());
}

void TstBannerlar::bozukJpegOncekiResimKalir() {
    const QByteArray bos = akimYaniti({}, 0);
    sahteBaslangic(bos, bos, bos, 2);
    sahte_->Yanit(QStringLiteral("AcilisREklamVer"),
                  reklamYaniti(resimBaytlari("JPEG", 30, 20).toHex(), "Birinci", "FREN"));
    Tacilisreklam d(w_.get());
    d.Ac(w_.get(), w_->sbilgi(), w_->bagc());
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.Label2->text(), QStringLiteral("1 / 2"), 15000);
    const QImage onceki = d.Resim();
    // The reply for the second position carries a picture that does not decode.
    sahte_->Yanit(QStringLiteral("AcilisREklamVer"), reklamYaniti("FFD8FFE000", "Bozuk", "FILTRE"));
    QTest::keyClick(&d, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(!d.Yukleniyor() && d.Label1->text() == QStringLiteral("Bozuk"), 15000);
    // The picture stays as before, while the title, the counter and the search text still change.
    // No message is shown.
    QCOMPARE(d.Resim(), onceki);
    QCOMPARE(d.Label2->text(), QStringLiteral("2 / 2"));
    QCOMPARE(d.arama, QStringLiteral("FILTRE"));
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
}

QTEST_MAIN(TstBannerlar)
#include "tst_bannerlar.moc"
