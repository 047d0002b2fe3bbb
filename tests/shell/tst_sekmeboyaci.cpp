// The tab painter of the style: where title and badge go, and what ends up on screen.
#include "SapphireKamri.h"
#include "TTabColorControlStyleHook.h"
#include "TUygulama.h"
#include "TestOrtami.h"

#include <QTabBar>
#include <QtTest>

namespace {
// Pixels close to the badge colour inside a rectangle of the image.
int rozetPikselleri(const QImage& resim, const QRect& alan) {
    // A pixel counts when its red, green and blue each lie within 20 of the badge colour, which
    // tolerates anti-aliasing.
    const QColor r = TTabColorControlStyleHook::RozetRengi();
    int n = 0;
    // QRect bottom() and right() are inclusive, so both edges are scanned.
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (qAbs(c.red() - r.red()) < 20 && qAbs(c.green() - r.green()) < 20 && qAbs(c.blue() - r.blue()) < 20)
                ++n;
        }
    return n;
}
} // namespace

class TstSekmeBoyaci : public QObject {
    Q_OBJECT
private slots:
    void yerlesim_data();
    void yerlesim();
    void uzunBaslikRozetinAltina();
    void ekrandakiRozet();
};

// The badge text is the count in parentheses, shown only for a positive whole count. Zero,
// negative and fractional prefixes give no badge, but the title after the '=' is still kept.
void TstSekmeBoyaci::yerlesim_data() {
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("rozet");
    QTest::newRow("count 0: no badge") << "0=Sepet"
                                       << "Sepet"
                                       << "";
    QTest::newRow("count 7: badge") << "7=Sepet"
                                    << "Sepet"
                                    << "(7)";
    QTest::newRow("no =: whole caption") << "Stok Listesi"
                                         << "Stok Listesi"
                                         << "";
    QTest::newRow("negative: no badge") << "-3=Sepet"
                                        << "Sepet"
                                        << "";
    QTest::newRow("fraction: no badge") << "2,5=Bakiyeler"
                                        << "Bakiyeler"
                                        << "";
}

void TstSekmeBoyaci::yerlesim() {
    QFETCH(QString, baslik);
    QFETCH(QString, rozet);
    const QRect sekme(10, 0, 120, 45);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    f.setBold(true);
    const QFontMetrics fm(f);
    // The same metrics are passed for both title and badge here; only the layout rules are under
    // test.
    const auto y = TTabColorControlStyleHook::Hesapla(sekme, baslik, 24, fm, fm);
    QTEST(y.baslik, "metin");
    QCOMPARE(y.rozet, rozet);
    // The title area must stay inside the tab, with at least 5 pixels above it and exactly 5
    // below, and the icon area must not overlap it.
    QVERIFY(sekme.contains(y.baslikAlani));
    QCOMPARE(y.baslikAlani.top() >= sekme.top() + 5, true);
    QCOMPARE(y.baslikAlani.bottom(), sekme.bottom() - 5);
    QVERIFY(sekme.contains(y.simgeAlani));
    QVERIFY(!y.simgeAlani.intersects(y.baslikAlani));
    if (!rozet.isEmpty()) {
        // Right-aligned at the top of the tab shrunk by 2 pixels.
        QCOMPARE(y.rozetAlani.top(), sekme.top() + 2);
        QCOMPARE(y.rozetAlani.right(), sekme.right() - 2);
    }
}

void TstSekmeBoyaci::uzunBaslikRozetinAltina() {
    // A title that wraps would run into the badge: it moves below it.
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    f.setBold(true);
    const QFontMetrics fm(f);
    const QFontMetrics rozet(TTabColorControlStyleHook::RozetYazisi(f));
    const QRect sekme(0, 0, 120, 45);
    const auto y = TTabColorControlStyleHook::Hesapla(sekme, QStringLiteral("45=Kampanyalı Stoklar"), 24, fm, rozet);
    // This measures the box the wrapped, centred title actually covers in its area; that box must
    // not touch the badge.
    const QRect kaplanan = fm.boundingRect(y.baslikAlani, Qt::AlignCenter | Qt::TextWordWrap, y.baslik);
    QVERIFY(!kaplanan.intersects(y.rozetAlani));
}

void TstSekmeBoyaci::ekrandakiRozet() {
    QTabBar cubuk;
    cubuk.setStyle(QApplication::style());
    cubuk.setExpanding(false); // the style's own tab size, not stretched to the bar
    cubuk.addTab(QStringLiteral("0=Sepet"));
    cubuk.addTab(QStringLiteral("7=Sepet"));
    // With expanding off, sizeHint gives each tab the style's own size, which must be 120x45.
    cubuk.resize(cubuk.sizeHint());
    QCOMPARE(cubuk.tabRect(0).size(), QSize(120, 45));
    const QImage resim = cubuk.grab().toImage();
    // grab() produces an image at the device pixel ratio, so logical tab coordinates are scaled by
    // it.
    const qreal o = resim.devicePixelRatio();
    // The sampled region runs from 34 to 2 pixels left of the tab's right edge and from 2 to 18
    // pixels below its top.
    const auto rozetKosesi = [&](int i) {
        const QRect r = cubuk.tabRect(i);
        return QRect(QPoint(int((r.right() - 34) * o), int((r.top() + 2) * o)),
                     QPoint(int((r.right() - 2) * o), int((r.top() + 18) * o)));
    };
    // The zero-count tab must show no badge pixels; the count-7 tab needs more than 5.
    QCOMPARE(rozetPikselleri(resim, rozetKosesi(0)), 0);
    QVERIFY(rozetPikselleri(resim, rozetKosesi(1)) > 5);
}

TELMIRA_KABUK_TESTI(TstSekmeBoyaci)
#include "tst_sekmeboyaci.moc"
