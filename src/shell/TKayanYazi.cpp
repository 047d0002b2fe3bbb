/*
 * Scrolls a line of HTML items to the left. The items are joined into one QTextDocument, rebuilt
 * on every change. Every 30 ms the timer moves konum_ 2 pixels left and repaints, and paintEvent
 * draws the document at that x, centred vertically.
 */
#include "TKayanYazi.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

TKayanYazi::TKayanYazi(QWidget* ebeveyn) : QWidget(ebeveyn) {
    zamanlayici_.setInterval(30);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] {
        if (ogeler_.isEmpty())
            return;
        konum_ -= 2;
        // Starts again at the right edge once the full text width has passed the left edge.
        if (konum_ < -belge_.idealWidth())
            konum_ = width();
        update();
    });
}

void TKayanYazi::Baslat() { zamanlayici_.start(); }
void TKayanYazi::Durdur() { zamanlayici_.stop(); }

void TKayanYazi::OgeleriTemizle() {
    ogeler_.clear();
    belgeKur();
}

void TKayanYazi::OgeEkle(const QString& html) {
    ogeler_.append(html);
    belgeKur();
    // Each added item starts the scroll again from the right edge.
    konum_ = width();
}

void TKayanYazi::belgeKur() {
    belge_.setDefaultFont(font());
    belge_.setDocumentMargin(0);
    // white-space: pre keeps the line from wrapping, so idealWidth is the width of the whole line.
    belge_.setDefaultStyleSheet(QStringLiteral("body { color: #ffffff; white-space: pre; }"));
    belge_.setHtml(
        QStringLiteral("<body>%1</body>").arg(ogeler_.join(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"))));
    update();
}

void TKayanYazi::resizeEvent(QResizeEvent*) {
    // After a shrink, a start still waiting off the right edge moves to the new width.
    if (konum_ > width())
        konum_ = width();
}

void TKayanYazi::paintEvent(QPaintEvent*) {
    if (ogeler_.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal y = (height() - belge_.size().height()) / 2.0;
    p.translate(konum_, y);
    QAbstractTextDocumentLayout::PaintContext c;
    // The layout's Text colour comes from the widget's WindowText palette role.
    c.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    belge_.documentLayout()->draw(&p, c);
}
