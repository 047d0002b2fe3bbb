// The page control of the main window: its tabs wrap into rows instead of hiding behind arrows.
#include "SapphireKamri.h"
#include "TCokSatirliSekmeCubugu.h"
#include "TSekmeDenetimi.h"
#include "TTabColorControlStyleHook.h"
#include "TUygulama.h"
#include "TestOrtami.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
constexpr int kSekmeSayisi = 10;
constexpr const char* kBasliklar[kSekmeSayisi] = {
    "Stok Listesi",       "Sepet",     "Önceki Siparişler", "Cari Ekstre", "Yeni Stoklar",
    "Kampanyalı Stoklar", "Duyurular", "Bakiyeler",         "Sanal Pos",   "Dosyalar"};
constexpr const char* kSimgeler[kSekmeSayisi] = {"stok",     "sepet",  "onceki", "ekstre",   "yeni",
                                                 "kampanya", "duyuru", "bakiye", "sanalpos", "dosya"};

// A window holding only the page control, set up as the main window sets up its own.
struct Pencere {
    QWidget pencere;
    TSekmeDenetimi* sekmeler = nullptr;
    TCokSatirliSekmeCubugu* cubuk = nullptr;

    explicit Pencere(int genislik) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(9);
        f.setBold(true);
        pencere.setFont(f);
        auto* dikey = new QVBoxLayout(&pencere);
        dikey->setContentsMargins(0, 0, 0, 0);
        sekmeler = new TSekmeDenetimi(&pencere);
        sekmeler->setObjectName(QStringLiteral("sPageControl1"));
        sekmeler->setIconSize(QSize(24, 24));
        sekmeler->setUsesScrollButtons(true);
        sekmeler->tabBar()->setElideMode(Qt::ElideNone);
        sekmeler->tabBar()->setExpanding(false);
        sekmeler->tabBar()->setDrawBase(true);
        for (int i = 0; i < kSekmeSayisi; ++i)
            sekmeler->addTab(new QWidget,
                             QIcon(QStringLiteral(":/simgeler/sekme_%1.svg").arg(QLatin1String(kSimgeler[i]))),
                             QString::fromUtf8(kBasliklar[i]));
        dikey->addWidget(sekmeler, 1);
        cubuk = qobject_cast<TCokSatirliSekmeCubugu*>(sekmeler->tabBar());
        pencere.resize(genislik, 700);
        pencere.show();
    }

    // Where the current page is, in the tab widget.
    QRect sayfaAlani() const {
        const QWidget* sayfa = sekmeler->currentWidget();
        return QRect(sayfa->mapTo(sekmeler, QPoint(0, 0)), sayfa->size());
    }
};

// Pixels close to a colour inside a rectangle given in widget coordinates.
int renkPikselleri(const QImage& resim, const QRect& alan, const QColor& renk) {
    const qreal o = resim.devicePixelRatio();
    const QRect r(QPoint(int(alan.left() * o), int(alan.top() * o)),
                  QPoint(int(alan.right() * o), int(alan.bottom() * o)));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (qAbs(c.red() - renk.red()) < 20 && qAbs(c.green() - renk.green()) < 20 &&
                qAbs(c.blue() - renk.blue()) < 20)
                ++n;
        }
    return n;
}

// The badge corner and the cap strip of a tab.
QRect rozetKosesi(const QRect& sekme) {
    return QRect(QPoint(sekme.right() - 34, sekme.top() + 2), QPoint(sekme.right() - 2, sekme.top() + 18));
}
QRect kapakSeridi(const QRect& sekme) { return QRect(sekme.left() + 5, sekme.top() + 1, sekme.width() - 10, 3); }
} // namespace

class TstSekmeDenetimi : public QObject {
    Q_OBJECT
private slots:
    void yerlesim_data() { genislikler(); }
    void yerlesim();
    void tiklama_data() { genislikler(); }
    void tiklama();
    void gizliSekmeYerTutmaz();
    void ikinciSatirBoyanir();
    void uzerindekiVurgulanir();

private:
    void genislikler();
};

void TstSekmeDenetimi::genislikler() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("satir");
    QTest::newRow("1000: eight tabs, then two") << 1000 << 2;
    QTest::newRow("1152: nine tabs, then one") << 1152 << 2;
    QTest::newRow("1366: one row") << 1366 << 1;
    QTest::newRow("1920: one row") << 1920 << 1;
    QTest::newRow("500: four a row") << 500 << 3;
    QTest::newRow("200: one tab a row") << 200 << 10;
}

void TstSekmeDenetimi::yerlesim() {
    QFETCH(int, genislik);
    QFETCH(int, satir);
    // Made wide and narrowed afterwards: the rows follow a resize.
    Pencere p(1920);
    QVERIFY(QTest::qWaitForWindowExposed(&p.pencere));
    QVERIFY(p.cubuk);
    p.pencere.resize(genislik, 700);
    // The tabs do not hold the window wider than asked.
    QTRY_COMPARE(p.pencere.width(), genislik);
    QTRY_COMPARE(p.cubuk->SatirSayisi(), satir);
    QCOMPARE(p.cubuk->height(), satir * SapphireKamri::kSekmeYuksekligi);

    QList<QRect> alanlar;
    for (int i = 0; i < kSekmeSayisi; ++i) {
        const QRect r = p.cubuk->SekmeAlani(i);
        QCOMPARE(r.size(), QSize(SapphireKamri::kSekmeGenisligi, SapphireKamri::kSekmeYuksekligi));
        QVERIFY2(p.cubuk->rect().contains(r), qPrintable(QStringLiteral("tab %1 outside the bar").arg(i)));
        for (const QRect& onceki : alanlar)
            QVERIFY2(!onceki.intersects(r), qPrintable(QStringLiteral("tab %1 overlaps another").arg(i)));
        // In reading order: on to the right, or at the start of the next row.
        if (!alanlar.isEmpty()) {
            const QRect& onceki = alanlar.last();
            QVERIFY(r.top() == onceki.top() ? r.left() > onceki.right() : r.top() > onceki.top() && r.left() == 0);
        }
        alanlar.append(r);
    }
    QVERIFY(p.sayfaAlani().top() > p.cubuk->geometry().bottom());
    QVERIFY(p.sayfaAlani().height() > 0);
    for (const QToolButton* ok : p.cubuk->findChildren<QToolButton*>())
        QVERIFY(!ok->isVisible());
}

void TstSekmeDenetimi::tiklama() {
    QFETCH(int, genislik);
    Pencere p(genislik);
    QVERIFY(QTest::qWaitForWindowExposed(&p.pencere));
    QVERIFY(p.cubuk);
    QSignalSpy degisti(p.sekmeler, &QTabWidget::currentChanged);
    // From the last tab back, so that every click changes the page.
    for (int i = kSekmeSayisi - 1; i >= 0; --i) {
        QTest::mouseClick(p.cubuk, Qt::LeftButton, {}, p.cubuk->SekmeAlani(i).center());
        QCOMPARE(p.sekmeler->currentIndex(), i);
        QCOMPARE(p.sekmeler->currentWidget(), p.sekmeler->widget(i));
        QCOMPARE(degisti.size(), kSekmeSayisi - i);
        QCOMPARE(degisti.last().at(0).toInt(), i);
    }
}

void TstSekmeDenetimi::gizliSekmeYerTutmaz() {
    // At 1152 pixels nine tabs fit in a row: without the campaign tab one row is enough.
    Pencere p(1152);
    QVERIFY(QTest::qWaitForWindowExposed(&p.pencere));
    QVERIFY(p.cubuk);
    QCOMPARE(p.cubuk->SatirSayisi(), 2);
    const QRect kampanya = p.cubuk->SekmeAlani(5);
    const int ikiSatirdaSayfa = p.sayfaAlani().top();

    p.sekmeler->setTabVisible(5, false);
    QVERIFY(!p.sekmeler->isTabVisible(5));
    QVERIFY(p.cubuk->SekmeAlani(5).isEmpty());
    QTRY_COMPARE(p.cubuk->height(), SapphireKamri::kSekmeYuksekligi);
    QCOMPARE(p.cubuk->SatirSayisi(), 1);
    QCOMPARE(p.cubuk->SekmeAlani(6).left(), p.cubuk->SekmeAlani(4).right() + 1);
    QCOMPARE(p.cubuk->SekmeAlani(9).top(), 0);
    QVERIFY(p.sayfaAlani().top() < ikiSatirdaSayfa);
    QVERIFY(p.sayfaAlani().top() > p.cubuk->geometry().bottom());
    QTest::mouseClick(p.cubuk, Qt::LeftButton, {}, kampanya.center());
    QCOMPARE(p.sekmeler->currentIndex(), 6);

    p.sekmeler->setTabVisible(5, true);
    QTRY_COMPARE(p.cubuk->height(), 2 * SapphireKamri::kSekmeYuksekligi);
    QCOMPARE(p.cubuk->SekmeAlani(5), kampanya);
    QCOMPARE(p.sayfaAlani().top(), ikiSatirdaSayfa);
}

void TstSekmeDenetimi::ikinciSatirBoyanir() {
    // The style's painter draws the tabs of the second row where they are, with their state and text.
    Pencere p(1000);
    QVERIFY(QTest::qWaitForWindowExposed(&p.pencere));
    QVERIFY(p.cubuk);
    const QRect dosyalar = p.cubuk->SekmeAlani(9);
    const QRect sanalPos = p.cubuk->SekmeAlani(8);
    QVERIFY(dosyalar.top() >= SapphireKamri::kSekmeYuksekligi);
    const QColor rozet = TTabColorControlStyleHook::RozetRengi();
    QCOMPARE(renkPikselleri(p.cubuk->grab().toImage(), rozetKosesi(dosyalar), rozet), 0);

    p.sekmeler->setTabText(9, QStringLiteral("7=Dosyalar"));
    QCOMPARE(p.sekmeler->tabText(9), QStringLiteral("7=Dosyalar"));
    QTest::mouseClick(p.cubuk, Qt::LeftButton, {}, sanalPos.center());
    QCOMPARE(p.sekmeler->currentIndex(), 8);
    const QImage resim = p.cubuk->grab().toImage();
    QVERIFY(renkPikselleri(resim, rozetKosesi(dosyalar), rozet) > 5);
    QCOMPARE(renkPikselleri(resim, rozetKosesi(sanalPos), rozet), 0);
    // The sapphire cap marks the open page only.
    QVERIFY(renkPikselleri(resim, kapakSeridi(sanalPos), SapphireKamri::Safir()) > 50);
    QCOMPARE(renkPikselleri(resim, kapakSeridi(p.cubuk->SekmeAlani(0)), SapphireKamri::Safir()), 0);
}

void TstSekmeDenetimi::uzerindekiVurgulanir() {
    // The tab under the mouse is drawn hot, in the second row too.
    Pencere p(1000);
    QVERIFY(QTest::qWaitForWindowExposed(&p.pencere));
    QVERIFY(p.cubuk);
    const QRect dosyalar = p.cubuk->SekmeAlani(9);
    const QRect sanalPos = p.cubuk->SekmeAlani(8);
    QTest::mouseMove(p.sekmeler, p.sayfaAlani().center());
    const QImage dosyalarOnce = p.cubuk->grab(dosyalar).toImage();
    const QImage sanalPosOnce = p.cubuk->grab(sanalPos).toImage();
    QTest::mouseMove(p.cubuk, dosyalar.center());
    QTRY_VERIFY(p.cubuk->grab(dosyalar).toImage() != dosyalarOnce);
    QCOMPARE(p.cubuk->grab(sanalPos).toImage(), sanalPosOnce);
}

TELMIRA_KABUK_TESTI(TstSekmeDenetimi)
#include "tst_sekmedenetimi.moc"
