/*
 * Gives the grid pages a shared setup: view styles, columns built from declarative tables,
 * customer-type visibility rules and a screen-width rule for column widths. A view's rule name is
 * a dynamic property that falls back to objectName, and both column naming and the customer rules
 * read it, so a differing name must be set before SutunlariEkle. The screen width comes from a
 * replaceable process-wide function, so tests can fix it.
 */
#include "IzgaraKiti.h"

#include "DurumSimgeleri.h"
#include "GridExport.h"
#include "KatalogSimgeleri.h"
#include "MusteriTipiKurallari.h"
#include "TGridView.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>

namespace IzgaraKiti {

namespace {
// Dynamic property holding a view's rule name; when it is absent, objectName is used.
const char* const kGorunumOzelligi = "gorunumAdi";

// A function-local static, so the override exists before first use; an empty function means the
// real screen is read.
std::function<int()>& ekranKaynagi() {
    static std::function<int()> kaynak;
    return kaynak;
}
} // namespace

void GorunumAdiAyarla(TGridView* g, const QString& ad) { g->setProperty(kGorunumOzelligi, ad); }

QString GorunumAdi(const TGridView* g) {
    const QVariant v = g->property(kGorunumOzelligi);
    // Only a never-set property falls back; a property set to an empty string still wins over
    // objectName.
    return v.isValid() ? v.toString() : g->objectName();
}

QColor cxStyle1() { return QColor(0xEF, 0xEF, 0xEF); }
QColor cxStyle2() { return QColor(Qt::white); }

void TemelGorunum(TGridView* g) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setIncrementalSearchEnabled(true);
    g->setFilterButtons(true);
    g->setColumnChooser(true);
    g->setGroupingAllowed(false);
    g->setFooterVisible(true);
    g->setHeaderHeight(40);
    g->setRowHeight(40);
}

void KatalogGorunumu(TGridView* g, const QColor& cift, const QColor& tek) {
    TemelGorunum(g);
    g->setIndicatorWidth(5);
    g->setGridLineColor(QColor(0xD2, 0xE1, 0xF2));
    g->setHeaderColors(QColor(0x2E, 0x31, 0x92), Qt::white);
    QFont baslik(QStringLiteral("Arial"));
    baslik.setBold(true);
    g->horizontalHeader()->setFont(baslik);
    g->setSelectionBold(true);
    g->setSelectionTextColor(Qt::black);
    g->setRowColors(cift, tek);
}

void SutunlariEkle(TGridView* g, const std::vector<SutunTanimi>& sutunlar) {
    const QString onek = GorunumAdi(g);
    for (const SutunTanimi& s : sutunlar) {
        const QString alan = QString::fromLatin1(s.alan);
        // Without an explicit name, the column is named view name plus field, e.g. view
        // "cxGrid1DBTableView1" and field "ADI" give "cxGrid1DBTableView1ADI".
        const QString ad = s.ad ? QString::fromLatin1(s.ad) : onek + alan;
        TGridColumn* c = g->addColumn(ad, alan, QString::fromUtf8(s.baslik), s.agirlik);
        c->setVisible(s.gorunur);
        c->setOffered(s.sunulur);
        c->setWrapText(s.sar);
        c->setAlignment(s.hiza);
        c->setHeaderAlignment(Qt::AlignCenter);
        // Metin keeps the plain text kind; the icon kinds map each stored value to an icon and a
        // hint, and are centred whatever s.hiza said.
        switch (s.tur) {
        case HucreTuru::Metin: break;
        case HucreTuru::Durum:
            c->setKind(TGridColumn::Kind::Icon);
            // Status values 0 to 5 each get their own icon and description.
            for (int d = 0; d <= 5; ++d)
                c->addIcon(d, DurumSimgesi(d), DurumAciklamasi(d));
            c->setAlignment(Qt::AlignCenter);
            break;
        case HucreTuru::EvetHayir:
            c->setKind(TGridColumn::Kind::Icon);
            c->addIcon(0, EvetHayirSimgesi(0), QStringLiteral("Hayır"));
            c->addIcon(1, EvetHayirSimgesi(1), QStringLiteral("Evet"));
            c->setAlignment(Qt::AlignCenter);
            break;
        case HucreTuru::Resim:
            c->setKind(TGridColumn::Kind::Icon);
            c->addIcon(1, ResimSimgesi(), QStringLiteral("Var"));
            // Value 0 maps to an empty icon, so a stock without a picture shows a blank cell.
            c->addIcon(0, QIcon(), QStringLiteral("Yok"));
            c->setAlignment(Qt::AlignCenter);
            break;
        case HucreTuru::Onay:
            c->setKind(TGridColumn::Kind::CheckBox);
            c->setAlignment(Qt::AlignCenter);
            break;
        case HucreTuru::Ozel: c->setKind(TGridColumn::Kind::Custom); break;
        }
    }
}

void AcikGorunum(TGridView* g) {
    TemelGorunum(g);
    g->setHeaderColors(QColor(0xDD, 0xE5, 0xF0), QColor(0x1E, 0x39, 0x5B));
    g->setGridLineColor(QColor(0xCC, 0xD5, 0xE3));
    g->setRowColors(Qt::white, QColor(0xF4, 0xF7, 0xFB));
    g->setSelectionColor(QColor(0xFF, 0xF0, 0xB3));
    g->setSelectionTextColor(Qt::black);
    g->setFooterColor(QColor(0xEE, 0xF2, 0xF8));
}

void SutunuGoster(TGridView* g, const QString& alan, bool gorunur) {
    // A field with no bound column is ignored.
    if (TGridColumn* c = g->columnByField(alan)) {
        // Being offered follows visibility, so a hidden column is also withdrawn.
        c->setVisible(gorunur);
        c->setOffered(gorunur);
    }
}

void MusteriKurallariniUygula(TGridView* g, const MusteriTipiKurallari& kurallar) {
    // The rules are looked up by GorunumAdi, so a view given its own name gets that name's rule
    // set.
    for (const SutunKurali& k : kurallar.Gorunum(GorunumAdi(g)))
        SutunuGoster(g, k.alan, k.gorunur);
}

int EkranGenisligi(const QWidget* pencere) {
    // A test source, once set, replaces the screen lookup entirely.
    if (ekranKaynagi())
        return ekranKaynagi()();
    const QScreen* s = pencere ? pencere->screen() : nullptr;
    if (!s)
        s = QGuiApplication::primaryScreen();
    // Gives 0 when there is no screen at all, which counts as narrow.
    return s ? s->geometry().width() : 0;
}

void EkranGenisligiKaynagiAyarla(std::function<int()> kaynak) { ekranKaynagi() = std::move(kaynak); }

void EkranaGoreSutunAyarla(TGridView* g) {
    // The width change is bracketed by beginUpdate and endUpdate; the two must stay paired.
    g->beginUpdate();
    // Visible weights that add up to 0 leave the widths as they are (see GridWidths).
    if (GenisYerlesim(EkranGenisligi(g)))
        g->applyWeightedWidths(g->width());
    else
        g->bestFit();
    g->endUpdate();
}

QString ExcelKaydet(const TGridView& g, QWidget* sahip) { return GridExport::ExcelKaydet(g, sahip); }

} // namespace IzgaraKiti
