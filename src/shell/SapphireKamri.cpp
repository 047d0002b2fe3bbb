/*
 * Builds the program's look on Qt's Fusion style. Uygula loads the fonts, sets the application
 * font, installs a SapphireKamri proxy as the style, sets Palet's colours and loads the style
 * sheet from the resources, in that order. The proxy overrides only tab drawing, tab sizes and
 * metrics, and a few dialog and edit hints; every other request falls through to Fusion.
 * North-facing tabs get a fixed size and are painted by TTabColorControlStyleHook, while the tab
 * widget's frame and the bar's base line are drawn here in the border colour Cerceve().
 */
#include "SapphireKamri.h"

#include "TTabColorControlStyleHook.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>

// QProxyStyle takes ownership of the Fusion style it wraps; the object name kAdi is also the name
// Uygula's warning prints.
SapphireKamri::SapphireKamri() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QString::fromLatin1(kAdi));
}

// Starts from a default QPalette, so roles not set here keep their defaults. A setColor without a
// group sets the role for every group, so the Disabled overrides have to come after the plain
// settings or those would overwrite them.
QPalette SapphireKamri::Palet() {
    QPalette p;
    const QColor zemin(0xee, 0xf2, 0xf8);
    const QColor metin(0x16, 0x25, 0x3d);
    p.setColor(QPalette::Window, zemin);
    p.setColor(QPalette::WindowText, metin);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xef, 0xf4, 0xfb));
    p.setColor(QPalette::Text, metin);
    p.setColor(QPalette::Button, QColor(0xe4, 0xea, 0xf3));
    p.setColor(QPalette::ButtonText, metin);
    p.setColor(QPalette::Highlight, Safir());
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x10, 0x2a, 0x4f));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Link, Safir());
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x98, 0xad));
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xdc, 0xe4, 0xf0));
    p.setColor(QPalette::Mid, Cerceve());
    p.setColor(QPalette::Dark, QColor(0x6d, 0x80, 0x9c));
    p.setColor(QPalette::Shadow, QColor(0x3a, 0x48, 0x5e));
    // Greys the three text roles in the Disabled group only; Active and Inactive keep metin.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, QColor(0x8e, 0x99, 0xaa));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf3, 0xf5, 0xf8));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9a, 0xac, 0xc8));
    return p;
}

void SapphireKamri::YazitipleriniYukle() {
    // Tahoma where the desktop has it. Otherwise a narrow sans face of the same measure: DejaVu Sans
    // Condensed first, because Wine's Tahoma draws the capital dotted I (İ) off its place and leaves
    // a gap in every Turkish word that has one; Wine's Tahoma only when that face is missing.
    const QStringList aileler = QFontDatabase::families();
    // The substitutions act only when Tahoma itself is missing: insertSubstitution makes a request
    // for Tahoma fall back to the named family.
    if (!aileler.contains(QStringLiteral("Tahoma"))) {
        if (aileler.contains(QStringLiteral("DejaVu Sans Condensed"))) {
            QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
        } else {
            for (const char* yol : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
                if (QFile::exists(QString::fromLatin1(yol)))
                    QFontDatabase::addApplicationFont(QString::fromLatin1(yol));
            // Asks for the families again because addApplicationFont may just have registered
            // Tahoma; if neither file existed or loaded, plain DejaVu Sans stands in.
            if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
                QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
        }
    }
    // Arial is checked apart from the Tahoma branch, so a desktop that has Tahoma but lacks Arial
    // still gets the Liberation Sans fallback.
    if (!QFontDatabase::families().contains(QStringLiteral("Arial")))
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// The fonts are loaded and substituted before the 9 pt Tahoma application font is set. The palette
// comes after setStyle because switching the application style resets the palette. On a missing
// style sheet it returns false with the font, style and palette already applied.
bool SapphireKamri::Uygula(QApplication& uygulama) {
    YazitipleriniYukle();
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSize(9);
    uygulama.setFont(yazi);
    // QApplication takes ownership of the new style object.
    uygulama.setStyle(new SapphireKamri);
    uygulama.setPalette(Palet());
    QFile dosya(QStringLiteral(":/stil/sapphire_kamri.qss"));
    if (!dosya.open(QIODevice::ReadOnly)) {
        qWarning("The style \"%s\" could not be applied: its style sheet is missing; the default look stays.", kAdi);
        return false;
    }
    uygulama.setStyleSheet(QString::fromUtf8(dosya.readAll()));
    return true;
}

// Tab bars need WA_Hover to get hover events, so a tab under the mouse can be painted differently.
void SapphireKamri::polish(QWidget* w) {
    QProxyStyle::polish(w);
    if (qobject_cast<QTabBar*>(w))
        w->setAttribute(Qt::WA_Hover, true);
}

// Only north-facing tabs are taken over: their shape and their label are drawn by
// TTabColorControlStyleHook and Fusion is skipped. South, west and east tabs, and any option that
// is not a QStyleOptionTab, reach QProxyStyle::drawControl unchanged; for example
// CE_TabBarTabShape for a RoundedSouth tab.
void SapphireKamri::drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const {
    if (const auto* sekme = qstyleoption_cast<const QStyleOptionTab*>(o)) {
        const bool yatay = sekme->shape == QTabBar::RoundedNorth || sekme->shape == QTabBar::TriangularNorth;
        if (yatay && e == CE_TabBarTabShape) {
            TTabColorControlStyleHook::ZeminCiz(p, *sekme);
            return;
        }
        if (yatay && e == CE_TabBarTabLabel) {
            TTabColorControlStyleHook::IcerikCiz(p, *sekme, w);
            return;
        }
    }
    QProxyStyle::drawControl(e, o, p, w);
}

// The page frame is a white fill with a one-pixel border. adjusted(0, 0, -1, -1) keeps the pen
// inside o->rect: for a 100×50 rect at the origin, the border runs from x 0 to 99 and from y 0 to
// 49.
void SapphireKamri::drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const {
    if (e == PE_FrameTabWidget) {
        p->save();
        p->fillRect(o->rect, QColor(0xff, 0xff, 0xff));
        p->setPen(Cerceve());
        p->drawRect(o->rect.adjusted(0, 0, -1, -1));
        p->restore();
        return;
    }
    // The bar base is only the bottom line of its rect, which the page frame continues under the
    // tabs.
    if (e == PE_FrameTabBarBase) {
        p->save();
        p->setPen(Cerceve());
        p->drawLine(o->rect.bottomLeft(), o->rect.bottomRight());
        p->restore();
        return;
    }
    if (e == PE_FrameFocusRect && qobject_cast<const QTabBar*>(w))
        return; // the selected tab is marked by its cap
    QProxyStyle::drawPrimitive(e, o, p, w);
}

// Every north tab gets the same size, kSekmeGenisligi by kSekmeYuksekligi, whatever its text and
// whatever s says. Other shapes keep Fusion's size from contents.
QSize SapphireKamri::sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const {
    if (t == CT_TabBarTab) {
        if (const auto* sekme = qstyleoption_cast<const QStyleOptionTab*>(o))
            if (sekme->shape == QTabBar::RoundedNorth || sekme->shape == QTabBar::TriangularNorth)
                return QSize(kSekmeGenisligi, kSekmeYuksekligi);
    }
    return QProxyStyle::sizeFromContents(t, o, s, w);
}

// Any hint not listed goes to Fusion. WinLayout orders dialog buttons in the Windows order on
// every platform, the password character is '*', and ElideNone with AlignLeft keeps tab titles
// whole and packed from the left.
int SapphireKamri::styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const {
    switch (h) {
    case SH_LineEdit_PasswordCharacter: return '*';
    case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
    case SH_TabBar_ElideMode: return Qt::ElideNone;
    case SH_TabBar_Alignment: return Qt::AlignLeft;
    case SH_MessageBox_CenterButtons: return 0;
    case SH_DialogButtonBox_ButtonsHaveIcons: return 0; // plain captions, as on the desktop it replaces
    default: return QProxyStyle::styleHint(h, o, w, r);
    }
}

// Tabs touch without overlap or horizontal padding, and the selected tab is not shifted. The base
// overlap of 1 is also the height TCokSatirliSekmeCubugu gives its base strip, so for a north bar
// the strip is the single row at height() - 1.
int SapphireKamri::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const {
    switch (m) {
    case PM_TabBarTabOverlap: return 0;
    case PM_TabBarTabHSpace: return 0;
    case PM_TabBarBaseOverlap: return 1;
    case PM_TabBarTabShiftVertical: return 0;
    case PM_TabBarTabShiftHorizontal: return 0;
    default: return QProxyStyle::pixelMetric(m, o, w);
    }
}
