/*
 * Applies the kit's common view to the grid first, then sets header, line, row, selection and
 * footer colours, so these colours override the kit's.
 */
#include "EvrakIzgarasi.h"

#include "IzgaraKiti.h"
#include "TGridView.h"

void EvrakIzgarasiGorunumu(TGridView* g) {
    IzgaraKiti::TemelGorunum(g);
    g->setHeaderColors(QColor(0xDD, 0xE5, 0xF0), QColor(0x1E, 0x39, 0x5B));
    g->setGridLineColor(QColor(0xCC, 0xD5, 0xE3));
    g->setRowColors(Qt::white, QColor(0xF4, 0xF7, 0xFB));
    g->setSelectionColor(QColor(0xFF, 0xF0, 0xB3));
    g->setSelectionTextColor(Qt::black);
    g->setFooterColor(QColor(0xEE, 0xF2, 0xF8));
}
