/*
 * Builds the named bottom strip of a dialog, reparenting both buttons into it and laying them out.
 */
#include "DugmeSeridi.h"

#include "AdliDenetim.h"

#include <QHBoxLayout>
#include <QPushButton>

QWidget* DugmeSeridi(QWidget* ebeveyn, QPushButton* sol, QPushButton* sag, const char* ad) {
    auto* serit = Adli<QWidget>(ebeveyn, ad);
    auto* yatay = new QHBoxLayout(serit);
    yatay->setContentsMargins(0, 8, 0, 0);
    for (QPushButton* b : {sol, sag}) {
        b->setParent(serit);
        b->setMinimumSize(120, 36);
        b->setAutoDefault(false);
    }
    yatay->addWidget(sol);
    // The stretch takes all spare width, so the two buttons sit at opposite edges.
    yatay->addStretch(1);
    yatay->addWidget(sag);
    return serit;
}
