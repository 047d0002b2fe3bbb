/*
 * Builds the legend strip as one row: a fixed caption, then an icon from DurumSimgesi and a
 * caption for each status code, then a stretch that keeps the items packed to the left.
 */
#include "TDurumSeridi.h"

#include "AdliDenetim.h"
#include "DurumSimgeleri.h"

#include <QHBoxLayout>
#include <QLabel>

TDurumSeridi::TDurumSeridi(QWidget* ebeveyn, int yukseklik) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("Panel3"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(yukseklik);
    auto* yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(14, 0, 14, 0);
    yatay->setSpacing(2);
    yatay->addWidget(Adli<QLabel>(this, "Label10", QStringLiteral("Durum Açıklaması:    ")));
    struct Cift {
        int durum;
        const char* baslik;
    };
    // The array order is the display order, so code 5 is shown before code 4.
    const Cift ciftler[] = {{1, " Stok mevcut  "},      {2, " Telefon Açınız  "}, {3, " Yolda  "},
                            {5, " Tedarik Sürecinde "}, {4, " Özel Sipariş  "},   {0, " Yok  "}};
    // The icon side is 20 pixels, or 4 less than the strip height when that is smaller: a height
    // of 34 gives 20, and a height of 18 gives 14.
    const int simge = qMin(20, yukseklik - 4);
    for (const Cift& c : ciftler) {
        auto* resim = new QLabel(this);
        // The object names carry the status code, for example durumresim3 and durumyazi3, so each
        // item can be found or styled by its code.
        resim->setObjectName(QStringLiteral("durumresim%1").arg(c.durum));
        resim->setPixmap(DurumSimgesi(c.durum).pixmap(QSize(simge, simge)));
        auto* yazi = new QLabel(QString::fromUtf8(c.baslik), this);
        yazi->setObjectName(QStringLiteral("durumyazi%1").arg(c.durum));
        yatay->addWidget(resim);
        yatay->addWidget(yazi);
        yatay->addSpacing(8);
    }
    yatay->addStretch(1);
}
