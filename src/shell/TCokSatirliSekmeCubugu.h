#pragma once
#include <QList>
#include <QRect>
#include <QTabBar>

// A tab bar that never scrolls: the tabs keep the size the style gives them (tabSizeHint) and wrap
// into as many rows as the width needs, each row filled from the left, the first tabs at the top.
// Tabs hidden with setTabVisible take no place. Inside a QTabWidget the rows are laid out for the
// width of the tab widget, and its pages move down as the bar grows.
//
// Top and bottom tab positions only; with tabs on the left or right it is a plain QTabBar. QTabBar's
// own tabRect() and tabAt() still answer for its single-row layout: SekmeAlani and SekmeNerede tell
// where a tab really is. Movable tabs and tab buttons are not supported.
class TCokSatirliSekmeCubugu : public QTabBar {
    Q_OBJECT
public:
    explicit TCokSatirliSekmeCubugu(QWidget* ebeveyn = nullptr);

    // Where tab i is drawn; an empty rectangle for a hidden tab or a wrong index.
    QRect SekmeAlani(int i) const;
    // The visible tab at p, or -1.
    int SekmeNerede(const QPoint& p) const;
    int SatirSayisi() const;

    QSize sizeHint() const override;
    // One tab wide, so that the bar never holds the window wider; as high as the rows are now.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void mouseDoubleClickEvent(QMouseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void tabLayoutChange() override;

private:
    struct Yerlesim {
        QList<QRect> alanlar; // per tab; empty when hidden
        QList<int> satirlar;  // per tab; -1 when hidden
        int satirSayisi = 0;
        QSize boyut;
    };
    bool cokSatirli() const;
    // The width the rows are laid out for.
    int satirGenisligi() const;
    Yerlesim hesapla(int genislik) const;
    void yenile();
    void uzerindekiniAyarla(int i);
    bool birakilincaSecilir() const;

    int satirSayisi_ = 0;
    int uzerindeki_ = -1;
    int basilan_ = -1;
};
