#pragma once
#include <QLatin1StringView>
#include <QString>

#include <utility>

// A control carrying the system's name for it: `Adli<QLabel>(ebeveyn, "vergil", metin)` makes
// `new QLabel(metin, ebeveyn)` with the objectName "vergil". Tests and style sheets find controls
// by these names.
template <typename W, typename... A> W* Adli(QWidget* ebeveyn, const char* ad, A&&... degerler) {
    auto* w = new W(std::forward<A>(degerler)..., ebeveyn);
    w->setObjectName(QLatin1StringView(ad));
    return w;
}
