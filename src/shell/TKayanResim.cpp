/*
 * Scrolls one pixmap to the left: every 30 ms the timer moves konum_ 2 pixels left and repaints,
 * and paintEvent draws the picture at that x, centred vertically.
 */
#include "TKayanResim.h"

#include <QPainter>

TKayanResim::TKayanResim(QWidget* ebeveyn) : QWidget(ebeveyn) {
    zamanlayici_.setInterval(30);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] {
        if (resim_.isNull())
            return;
        konum_ -= 2;
        // Once the picture is fully past the left edge, it starts again at the right edge.
        if (konum_ < -resim_.width())
            konum_ = width();
        update();
    });
}

void TKayanResim::Baslat() { zamanlayici_.start(); }
void TKayanResim::Durdur() { zamanlayici_.stop(); }

void TKayanResim::ResimAyarla(const QPixmap& resim) {
    resim_ = resim;
    // A new picture starts just off the right edge.
    konum_ = width();
    update();
}

void TKayanResim::paintEvent(QPaintEvent*) {
    if (resim_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(QPointF(konum_, (height() - resim_.height()) / 2.0), resim_);
}
