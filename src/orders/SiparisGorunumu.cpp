/*
 * Builds the grid shared by the order-line windows and sizes those windows to their screen. Kur
 * sets up a view on the given table with its columns and three footer summaries, Yerlesim computes
 * the window rectangle from a screen size, and Boyutla applies it.
 */
#include "SiparisGorunumu.h"

#include "IzgaraKiti.h"
#include "TGridSummary.h"
#include "TGridView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace SiparisGorunumu {

TGridView* Kur(QWidget* ebeveyn, TClientDataSet* tablo, const std::vector<SutunTanimi>& sutunlar,
               const char* izgaraAdi) {
    auto* g = new TGridView(ebeveyn);
    g->setObjectName(QLatin1StringView(izgaraAdi));
    const QString gorunum = QStringLiteral("cxGridDBTableView1");
    IzgaraKiti::GorunumAdiAyarla(g, gorunum);
    IzgaraKiti::TemelGorunum(g);
    g->setDataSet(tablo);
    IzgaraKiti::SutunlariEkle(g, sutunlar);
    // Each summary is named by the view name followed by the field, for example
    // "cxGridDBTableView1MIKTAR".
    g->addFooterSummary({TGridSummary::Kind::Count, gorunum + QStringLiteral("VERILISTARIHI"), {}, {}});
    g->addFooterSummary({TGridSummary::Kind::Sum, gorunum + QStringLiteral("MIKTAR"), {}, {}});
    g->addFooterSummary({TGridSummary::Kind::Sum, gorunum + QStringLiteral("KALAN"), {}, {}});
    return g;
}

// For a 1920x1080 screen: x 50, y 50, 1820 wide and 930 high.
QRect Yerlesim(QSize ekran) { return {50, 50, ekran.width() - 100, ekran.height() - 150}; }

void Boyutla(QWidget* pencere, bool tasi) {
    // A window not yet placed on a screen falls back to the primary one; with no screen at all,
    // nothing changes.
    const QScreen* s = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect r = Yerlesim(s->geometry().size());
    pencere->resize(r.size());
    if (tasi)
        pencere->move(r.topLeft());
}

} // namespace SiparisGorunumu
