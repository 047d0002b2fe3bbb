#pragma once
#include "SutunTanimi.h"

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;
class TClientDataSet;
class TGridView;

// What the order line windows share: the order detail, the balances and the order movements.
namespace SiparisGorunumu {

// The line grid: the view "cxGridDBTableView1" with the common options, the columns, and the
// footer (line count under "Sipariş Tarihi", sums of "Miktar" and "Kalan Bakiye").
TGridView* Kur(QWidget* ebeveyn, TClientDataSet* tablo, const std::vector<SutunTanimi>& sutunlar,
               const char* izgaraAdi = "cxGrid2");

// The place of a modal line window on a screen: 50 pixels in from the left and the top, 100 pixels
// narrower and 150 pixels lower than the screen.
QRect Yerlesim(QSize ekran);
// Sizes the window after its screen; `tasi` also moves it there (else it opens centred over its
// owner).
void Boyutla(QWidget* pencere, bool tasi = false);

} // namespace SiparisGorunumu
