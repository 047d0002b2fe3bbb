/*
 * Wraps an optional web engine: with it, Yap makes real web views; without it, Yap gives nullptr.
 * Ac records the requested address as a property on the widget, so Adres answers even before
 * navigation starts.
 */
#include "GomuluTarayici.h"

#include <QUrl>
#include <QWidget>

#ifdef TELMIRA_WEBENGINE
#include <QWebEngineView>
#endif

namespace {
// Kept on the view: the engine reports its url only once navigation has started.
constexpr const char* kAdres = "telmiraAdres";
} // namespace

namespace GomuluTarayici {

bool Var() {
#ifdef TELMIRA_WEBENGINE
    return true;
#else
    return false;
#endif
}

QWidget* Yap(QWidget* ebeveyn, const char* ad) {
#ifdef TELMIRA_WEBENGINE
    auto* v = new QWebEngineView(ebeveyn);
    v->setObjectName(QLatin1StringView(ad));
    return v;
#else
    Q_UNUSED(ebeveyn);
    Q_UNUSED(ad);
    return nullptr;
#endif
}

void Ac(QWidget* gorunum, const QString& adres) {
    if (!gorunum)
        return;
    gorunum->setProperty(kAdres, adres);
#ifdef TELMIRA_WEBENGINE
    // A widget not made by Yap fails the cast and keeps only the recorded address.
    if (auto* v = qobject_cast<QWebEngineView*>(gorunum))
        v->setUrl(QUrl(adres));
#endif
}

QString Adres(const QWidget* gorunum) { return gorunum ? gorunum->property(kAdres).toString() : QString(); }

} // namespace GomuluTarayici
