/*
 * Paints one tab. Hesapla splits the caption with SekmeBasligiAyir into title and count, then
 * places the icon, the title and the count badge inside the tab rectangle. ZeminCiz fills a
 * rounded gradient background for the tab's state. IcerikCiz draws the icon, title and badge where
 * Hesapla puts them. All are static, keep no state, and save and restore the painter.
 */
#include "TTabColorControlStyleHook.h"

#include "SapphireKamri.h"
#include "SekmeBasligiAyir.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QWidget>

TTabColorControlStyleHook::Yerlesim TTabColorControlStyleHook::Hesapla(const QRect& sekme, const QString& baslik,
                                                                       int simgeBoyu, const QFontMetrics& baslikYazisi,
                                                                       const QFontMetrics& rozetYazisi) {
    const TSonuc s = SekmeBasligiAyir(baslik);
    Yerlesim y;
    y.baslik = s.baslik;
    // The title: the tab shrunk by 5 pixels at top and bottom, kept clear of the icon on the left.
    QRect metin = sekme.adjusted(0, 5, 0, -5);
    // With an icon, the title starts 3 pixels right of it and ends 4 pixels inside the right edge;
    // without one it keeps the tab's full width.
    if (simgeBoyu > 0) {
        // The icon sits 7 pixels in from the left, centred vertically one pixel low: for a tab at
        // top 0 and 40 high, center().y() is 19, so a 24-pixel icon gets top 19 - 12 + 1 = 8.
        y.simgeAlani = QRect(sekme.left() + 7, sekme.center().y() - simgeBoyu / 2 + 1, simgeBoyu, simgeBoyu);
        metin.setLeft(y.simgeAlani.right() + 3);
        metin.setRight(sekme.right() - 4);
    }
    y.baslikAlani = metin;
    // A count of 0 or less gives no badge.
    if (s.sayi > 0) {
        y.rozet = QStringLiteral("(%1)").arg(s.sayi);
        const QRect ic = sekme.adjusted(2, 2, -2, -2);
        const int g = rozetYazisi.horizontalAdvance(y.rozet) + 6;
        const int h = rozetYazisi.height() + 1;
        // The badge is text width plus 6 wide and font height plus 1 high, its right edge 2 pixels
        // in from the tab's: tab right 99 gives inner right 97, and width 30 gives left 68.
        y.rozetAlani = QRect(ic.right() - g + 1, ic.top(), g, h);
        const int hizala = Qt::AlignCenter | Qt::TextWordWrap;
        // The test uses the wrapped title's bounding rectangle in the unchanged title area.
        if (baslikYazisi.boundingRect(metin, hizala, y.baslik).intersects(y.rozetAlani)) {
            // A title that would run into the badge goes below it: inside the margins where it fits,
            // else down to the tab's edge, else beside the badge.
            const auto sigar = [&](const QRect& r) {
                return baslikYazisi.boundingRect(r, hizala, y.baslik).height() <= r.height();
            };
            // Each candidate must hold the whole wrapped title; the side one is chosen without
            // that test.
            QRect alt = metin;
            alt.setTop(y.rozetAlani.bottom() + 1);
            QRect altKenara = alt;
            altKenara.setBottom(sekme.bottom());
            QRect yan = metin;
            yan.setRight(y.rozetAlani.left() - 2);
            // yan keeps the title's vertical range but ends 2 pixels left of the badge.
            y.baslikAlani = sigar(alt) ? alt : sigar(altKenara) ? altKenara : yan;
        }
    }
    return y;
}

QFont TTabColorControlStyleHook::RozetYazisi(const QFont& baslikYazisi) {
    QFont f = baslikYazisi;
    f.setBold(true);
    // Point-sized fonts lose one point, down to no less than 7; pixel-sized fonts lose one pixel,
    // down to no less than 9.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(qMax(7.0, f.pointSizeF() - 1.0));
    else
        f.setPixelSize(qMax(9, f.pixelSize() - 1));
    return f;
}

void TTabColorControlStyleHook::ZeminCiz(QPainter* p, const QStyleOptionTab& o) {
    const bool secili = o.state & QStyle::State_Selected;
    const bool sicak = (o.state & QStyle::State_MouseOver) && (o.state & QStyle::State_Enabled);
    // Unselected tabs start 3 pixels lower, so the selected tab stands taller.
    QRect r = o.rect.adjusted(1, secili ? 0 : 3, -1, 0);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath yol;
    // The path reaches 4 pixels below the rectangle, so the clip cuts off the lower rounding and
    // only the top corners look round.
    yol.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, 4), 5, 5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (secili) {
        g.setColorAt(0, QColor(0xff, 0xff, 0xff));
        g.setColorAt(1, QColor(0xf4, 0xf7, 0xfc));
    } else if (sicak) {
        g.setColorAt(0, QColor(0xe6, 0xee, 0xfa));
        g.setColorAt(1, QColor(0xd3, 0xe0, 0xf3));
    } else {
        g.setColorAt(0, QColor(0xe9, 0xee, 0xf6));
        g.setColorAt(1, QColor(0xda, 0xe2, 0xee));
    }
    // The selected tab's clip reaches one pixel lower, so its fill covers one extra row at the
    // bottom.
    p->setClipRect(o.rect.adjusted(0, 0, 0, secili ? 1 : 0));
    p->fillPath(yol, g);
    p->setPen(QPen(secili ? SapphireKamri::Cerceve() : QColor(0xc3, 0xcf, 0xe0), 1));
    p->drawPath(yol);
    if (secili) {
        // A sapphire cap marks the open page.
        QPainterPath cap;
        // A band 4 pixels high along the top edge, inset half a pixel.
        cap.addRoundedRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 4), 2, 2);
        p->fillPath(cap, SapphireKamri::Safir());
    }
    p->restore();
}

void TTabColorControlStyleHook::IcerikCiz(QPainter* p, const QStyleOptionTab& o, const QWidget* w) {
    const bool secili = o.state & QStyle::State_Selected;
    const bool etkin = o.state & QStyle::State_Enabled;
    QFont baslikYazisi = w ? w->font() : p->font();
    baslikYazisi.setBold(true);
    const QFont rozetYazisi = RozetYazisi(baslikYazisi);
    // The icon is at most 24 pixels and at most the tab height minus 14; a tab 14 pixels high or
    // less gets none.
    const int simge = o.icon.isNull() ? 0 : qMin(24, o.rect.height() - 14);
    // The same bold font is measured here and drawn with below, so the measured layout fits the
    // drawn text.
    const Yerlesim y = Hesapla(o.rect, o.text, simge, QFontMetrics(baslikYazisi), QFontMetrics(rozetYazisi));

    p->save();
    if (simge > 0) {
        // Disabled tabs draw the icon disabled; enabled ones use Active when selected, else
        // Normal.
        const QIcon::Mode kip = etkin ? (secili ? QIcon::Active : QIcon::Normal) : QIcon::Disabled;
        o.icon.paint(p, y.simgeAlani, Qt::AlignCenter, kip, secili ? QIcon::On : QIcon::Off);
    }
    p->setFont(baslikYazisi);
    p->setPen(etkin ? (secili ? SapphireKamri::Safir().darker(115) : SapphireKamri::Lacivert())
                    : QColor(0x8a, 0x96, 0xa8));
    p->drawText(y.baslikAlani, Qt::AlignCenter | Qt::TextWordWrap, y.baslik);
    if (!y.rozet.isEmpty()) {
        p->setRenderHint(QPainter::Antialiasing, true);
        QPainterPath hap;
        // A corner radius of half the height gives a pill shape.
        hap.addRoundedRect(QRectF(y.rozetAlani), y.rozetAlani.height() / 2.0, y.rozetAlani.height() / 2.0);
        p->fillPath(hap, QColor(0xdb, 0xe6, 0xf6));
        p->setPen(QPen(QColor(0xa9, 0xbf, 0xe0), 1));
        p->drawPath(hap);
        p->setFont(rozetYazisi);
        p->setPen(RozetRengi());
        p->drawText(y.rozetAlani, Qt::AlignCenter, y.rozet);
    }
    p->restore();
}
