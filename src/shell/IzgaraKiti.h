#pragma once
#include "SutunTanimi.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TGridView;
struct MusteriTipiKurallari;

// What every grid page shares: the look of the views, the declarative column tables, the
// customer-type column rules, the two width rules and "Excel Kaydet".
namespace IzgaraKiti {

// Widest window or screen (pixels) that still gets the narrow layouts; wider ones get the weighted
// column widths.
inline constexpr int kDarEkranSiniri = 1152;
inline bool GenisYerlesim(int genislik) { return genislik > kDarEkranSiniri; }

// The name under which the customer-type rules address a view ("cxGrid1DBTableView1", …): the
// view's objectName unless set apart from it.
void GorunumAdiAyarla(TGridView* izgara, const QString& ad);
QString GorunumAdi(const TGridView* izgara);

// The common options of the views: read-only, row selection, incremental search, header filter
// buttons, column chooser, no grouping, footer, header and rows 40 pixels high.
void TemelGorunum(TGridView* izgara);
// The catalogue views on top of that: indicator 5 pixels, grid lines 15917522, headers cxStyle3
// (bold white Arial on 9580846), selection cxStyle4 (bold black), rows `cift` (even) and `tek` (odd).
void KatalogGorunumu(TGridView* izgara, const QColor& cift, const QColor& tek);
// The light skin of the document and report dialogs ("VS2010"): the common options with pale blue
// headers and lines and a soft selection.
void AcikGorunum(TGridView* izgara);
QColor cxStyle1(); // 15724527
QColor cxStyle2(); // white

// Adds the columns in order (headers centred).
void SutunlariEkle(TGridView* izgara, const std::vector<SutunTanimi>& sutunlar);

// Shows and offers, or hides and withdraws, the column bound to the field (if the view has one).
void SutunuGoster(TGridView* izgara, const QString& alan, bool gorunur);
// Shows or hides (and offers or withdraws) the columns the customer type's rules name for the view.
void MusteriKurallariniUygula(TGridView* izgara, const MusteriTipiKurallari& kurallar);

// The width rule of the grids that look at the screen: weighted widths on a screen wider than
// kDarEkranSiniri, best fit otherwise.
void EkranaGoreSutunAyarla(TGridView* izgara);
// The width of the screen the widget is on (or the primary screen).
int EkranGenisligi(const QWidget* pencere);
// Tests replace the screen width; an empty function restores the real one.
void EkranGenisligiKaynagiAyarla(std::function<int()> kaynak);

// "Excel Kaydet": the whole view through the save dialog; the path written, empty when cancelled.
QString ExcelKaydet(const TGridView& izgara, QWidget* sahip);

} // namespace IzgaraKiti
