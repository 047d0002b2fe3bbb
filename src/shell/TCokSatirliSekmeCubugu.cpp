#include "TCokSatirliSekmeCubugu.h"

#include <QCursor>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabWidget>
#include <QToolTip>

#include <utility>

TCokSatirliSekmeCubugu::TCokSatirliSekmeCubugu(QWidget* ebeveyn) : QTabBar(ebeveyn) {
    // Every tab gets a place of its own: no arrows, no shortened titles.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setAttribute(Qt::WA_Hover, true);
    // QTabBar repaints only where its own single-row layout puts the old and the new tab.
    connect(this, &QTabBar::currentChanged, this, qOverload<>(&QWidget::update));
}

bool TCokSatirliSekmeCubugu::cokSatirli() const {
    switch (shape()) {
    case RoundedNorth:
    case TriangularNorth:
    case RoundedSouth:
    case TriangularSouth: return true;
    default: return false;
    }
}

int TCokSatirliSekmeCubugu::satirGenisligi() const {
    // A tab widget gives its bar the width the bar asks for, up to its own width less the corner
    // widgets, and asks before the bar has it: lay the rows out for that width.
    if (const auto* sekmeler = qobject_cast<const QTabWidget*>(parentWidget())) {
        // Before its window is first laid out the tab widget still has its default width, and rows
        // laid out for that would make the window's first minimum taller than the screen: take the
        // window's width until the tab widget is shown.
        int genislik = sekmeler->isVisible() || sekmeler->isWindow() ? sekmeler->width() : window()->width();
        for (Qt::Corner kose : {Qt::TopLeftCorner, Qt::TopRightCorner})
            if (const QWidget* w = sekmeler->cornerWidget(kose); w && w->isVisible())
                genislik -= w->sizeHint().width();
        return genislik;
    }
    return width();
}

TCokSatirliSekmeCubugu::Yerlesim TCokSatirliSekmeCubugu::hesapla(int genislik) const {
    Yerlesim y;
    const int n = count();
    y.alanlar.resize(n);
    y.satirlar.fill(-1, n);
    // Fill each row from the left while the next tab fits; a tab wider than the whole width still
    // gets a row of its own.
    QList<QList<int>> satirlar;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        if (!isTabVisible(i))
            continue;
        const QSize boy = tabSizeHint(i);
        if (satirlar.isEmpty() || (genislik > 0 && x > 0 && x + boy.width() > genislik)) {
            satirlar.append(QList<int>());
            x = 0;
        }
        satirlar.last().append(i);
        y.alanlar[i] = QRect(QPoint(x, 0), boy);
        x += boy.width();
        y.boyut.setWidth(qMax(y.boyut.width(), x));
    }
    int ust = 0;
    for (qsizetype s = 0; s < satirlar.size(); ++s) {
        int yukseklik = 0;
        for (int i : satirlar.at(s))
            yukseklik = qMax(yukseklik, y.alanlar.at(i).height());
        for (int i : satirlar.at(s)) {
            y.alanlar[i].moveTop(ust);
            y.alanlar[i].setHeight(yukseklik);
            y.satirlar[i] = int(s);
        }
        ust += yukseklik;
    }
    y.satirSayisi = int(satirlar.size());
    y.boyut.setHeight(ust);
    if (layoutDirection() == Qt::RightToLeft) {
        const QRect alan(0, 0, qMax(width(), y.boyut.width()), ust);
        for (int i = 0; i < n; ++i)
            if (y.satirlar.at(i) >= 0)
                y.alanlar[i] = QStyle::visualRect(Qt::RightToLeft, alan, y.alanlar.at(i));
    }
    return y;
}

QRect TCokSatirliSekmeCubugu::SekmeAlani(int i) const {
    if (!cokSatirli())
        return isTabVisible(i) ? tabRect(i) : QRect();
    return hesapla(satirGenisligi()).alanlar.value(i);
}

int TCokSatirliSekmeCubugu::SekmeNerede(const QPoint& p) const {
    if (!cokSatirli())
        return tabAt(p);
    const Yerlesim y = hesapla(satirGenisligi());
    for (int i = 0; i < y.alanlar.size(); ++i)
        if (y.satirlar.at(i) >= 0 && y.alanlar.at(i).contains(p))
            return i;
    return -1;
}

int TCokSatirliSekmeCubugu::SatirSayisi() const {
    if (!cokSatirli())
        return count() > 0 ? 1 : 0;
    return hesapla(satirGenisligi()).satirSayisi;
}

QSize TCokSatirliSekmeCubugu::sizeHint() const {
    if (!cokSatirli())
        return QTabBar::sizeHint();
    return hesapla(satirGenisligi()).boyut;
}

QSize TCokSatirliSekmeCubugu::minimumSizeHint() const {
    if (!cokSatirli())
        return QTabBar::minimumSizeHint();
    const Yerlesim y = hesapla(satirGenisligi());
    int enGenis = 0;
    for (int i = 0; i < y.alanlar.size(); ++i)
        if (y.satirlar.at(i) >= 0)
            enGenis = qMax(enGenis, y.alanlar.at(i).width());
    return QSize(enGenis, y.boyut.height());
}

void TCokSatirliSekmeCubugu::yenile() {
    if (!cokSatirli())
        return;
    const int satirlar = SatirSayisi();
    if (satirlar != satirSayisi_) {
        satirSayisi_ = satirlar;
        updateGeometry();
    }
    uzerindekiniAyarla(underMouse() ? SekmeNerede(mapFromGlobal(QCursor::pos())) : -1);
    update();
}

void TCokSatirliSekmeCubugu::tabLayoutChange() {
    QTabBar::tabLayoutChange();
    // QTabWidget::setUsesScrollButtons reaches the bar past this class: turn the arrows off again
    // (QTabBar lays out once more and comes back here).
    if (cokSatirli() && usesScrollButtons())
        setUsesScrollButtons(false);
    yenile();
}

void TCokSatirliSekmeCubugu::resizeEvent(QResizeEvent* olay) {
    QTabBar::resizeEvent(olay);
    yenile();
}

void TCokSatirliSekmeCubugu::showEvent(QShowEvent* olay) {
    QTabBar::showEvent(olay);
    yenile();
}

void TCokSatirliSekmeCubugu::uzerindekiniAyarla(int i) {
    if (i == uzerindeki_)
        return;
    uzerindeki_ = i;
    update();
}

bool TCokSatirliSekmeCubugu::event(QEvent* olay) {
    if (cokSatirli()) {
        switch (olay->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            uzerindekiniAyarla(SekmeNerede(static_cast<QHoverEvent*>(olay)->position().toPoint()));
            return true;
        case QEvent::HoverLeave: uzerindekiniAyarla(-1); return true;
        case QEvent::ToolTip: {
            // QTabBar would look the tab up in its own layout.
            const auto* yardim = static_cast<QHelpEvent*>(olay);
            const int i = SekmeNerede(yardim->pos());
            if (i >= 0 && !tabToolTip(i).isEmpty())
                QToolTip::showText(yardim->globalPos(), tabToolTip(i), this, SekmeAlani(i));
            else
                QToolTip::hideText();
            return true;
        }
        default: break;
        }
    }
    return QTabBar::event(olay);
}

void TCokSatirliSekmeCubugu::paintEvent(QPaintEvent* olay) {
    if (!cokSatirli()) {
        QTabBar::paintEvent(olay);
        return;
    }
    const Yerlesim y = hesapla(satirGenisligi());
    QStylePainter p(this);
    if (drawBase()) {
        // The line the pages' frame continues, along the edge next to the pages.
        QStyleOptionTabBarBase taban;
        taban.initFrom(this);
        taban.shape = shape();
        taban.documentMode = documentMode();
        QStyleOptionTab ornek;
        ornek.shape = shape();
        const int bindirme = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &ornek, this);
        if (parentWidget() && bindirme > 0) {
            const bool ust = shape() == RoundedNorth || shape() == TriangularNorth;
            taban.rect = QRect(0, ust ? height() - bindirme : 0, width(), bindirme);
        }
        for (int i = 0; i < y.alanlar.size(); ++i)
            if (y.satirlar.at(i) >= 0)
                taban.tabBarRect |= y.alanlar.at(i);
        taban.selectedTabRect = y.alanlar.value(currentIndex());
        p.drawPrimitive(QStyle::PE_FrameTabBarBase, taban);
    }
    const auto ciz = [&](int i) {
        QStyleOptionTab secenek;
        initStyleOption(&secenek, i);
        // QTabBar filled in its own single-row geometry: place, neighbours and state by these rows.
        secenek.rect = y.alanlar.at(i);
        secenek.row = y.satirlar.at(i);
        secenek.text = tabText(i);
        secenek.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
        if (i == uzerindeki_ && isEnabled() && isTabEnabled(i))
            secenek.state |= QStyle::State_MouseOver;
        if (i == basilan_)
            secenek.state |= QStyle::State_Sunken;
        int onceki = i - 1, sonraki = i + 1;
        while (onceki >= 0 && y.satirlar.at(onceki) < 0)
            --onceki;
        while (sonraki < y.satirlar.size() && y.satirlar.at(sonraki) < 0)
            ++sonraki;
        const bool basta = onceki < 0 || y.satirlar.at(onceki) != secenek.row;
        const bool sonda = sonraki >= y.satirlar.size() || y.satirlar.at(sonraki) != secenek.row;
        secenek.position = basta && sonda ? QStyleOptionTab::OnlyOneTab
                           : basta        ? QStyleOptionTab::Beginning
                           : sonda        ? QStyleOptionTab::End
                                          : QStyleOptionTab::Middle;
        secenek.selectedPosition = !basta && onceki == currentIndex()    ? QStyleOptionTab::PreviousIsSelected
                                   : !sonda && sonraki == currentIndex() ? QStyleOptionTab::NextIsSelected
                                                                         : QStyleOptionTab::NotAdjacent;
        p.drawControl(QStyle::CE_TabBarTabShape, secenek);
        p.drawControl(QStyle::CE_TabBarTabLabel, secenek);
    };
    // The current tab last: its shape may reach over its neighbours.
    for (int i = 0; i < y.alanlar.size(); ++i)
        if (i != currentIndex() && y.satirlar.at(i) >= 0 && y.alanlar.at(i).intersects(olay->rect()))
            ciz(i);
    if (y.satirlar.value(currentIndex(), -1) >= 0)
        ciz(currentIndex());
}

bool TCokSatirliSekmeCubugu::birakilincaSecilir() const {
    QStyleOptionTabBarBase secenek;
    secenek.initFrom(this);
    secenek.documentMode = documentMode();
    return style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &secenek, this) == QEvent::MouseButtonRelease;
}

void TCokSatirliSekmeCubugu::mousePressEvent(QMouseEvent* olay) {
    if (!cokSatirli()) {
        QTabBar::mousePressEvent(olay);
        return;
    }
    const int i = SekmeNerede(olay->position().toPoint());
    emit tabBarClicked(i);
    if (olay->button() != Qt::LeftButton) {
        olay->ignore();
        return;
    }
    basilan_ = i >= 0 && isTabEnabled(i) ? i : -1;
    if (basilan_ < 0)
        return;
    if (!birakilincaSecilir())
        setCurrentIndex(basilan_);
    update();
}

void TCokSatirliSekmeCubugu::mouseMoveEvent(QMouseEvent* olay) {
    if (!cokSatirli()) {
        QTabBar::mouseMoveEvent(olay);
        return;
    }
    // No dragging of tabs between rows; hover comes with the hover events.
    olay->accept();
}

void TCokSatirliSekmeCubugu::mouseReleaseEvent(QMouseEvent* olay) {
    if (!cokSatirli()) {
        QTabBar::mouseReleaseEvent(olay);
        return;
    }
    if (olay->button() != Qt::LeftButton) {
        olay->ignore();
        return;
    }
    const int basilan = std::exchange(basilan_, -1);
    if (basilan >= 0 && birakilincaSecilir() && SekmeNerede(olay->position().toPoint()) == basilan)
        setCurrentIndex(basilan);
    update();
}

void TCokSatirliSekmeCubugu::mouseDoubleClickEvent(QMouseEvent* olay) {
    if (!cokSatirli()) {
        QTabBar::mouseDoubleClickEvent(olay);
        return;
    }
    if (const int i = SekmeNerede(olay->position().toPoint()); i >= 0) {
        emit tabBarDoubleClicked(i);
        olay->accept();
        return;
    }
    // Like QWidget: a double click elsewhere is another press.
    mousePressEvent(olay);
}
