#pragma once
#include "Sayfa.h"

#include <array>
#include <functional>

class AnaPencereArayuzu;
class QTabWidget;
class QWidget;
class SekmeSayfasi;

// Which class fills which tab page. Each subsystem registers its pages once at program start (its
// *Kaydet function); the main window then builds every registered page into its tab. A tab without
// a registered page stays empty.
class SayfaKaydi {
public:
    using Kurucu = std::function<SekmeSayfasi*(AnaPencereArayuzu& ana, QWidget* ebeveyn)>;

    static void Kaydet(Sayfa s, Kurucu kurucu);
    template <typename T> static void Kaydet(Sayfa s) {
        Kaydet(s, [](AnaPencereArayuzu& ana, QWidget* ebeveyn) -> SekmeSayfasi* { return new T(ana, ebeveyn); });
    }
    static void Temizle();

    // Adds the ten tab pages to `sekmeler` in their order, each with its control name, icon and
    // designed caption, and builds the registered page into each. The pages, by tab (nullptr for
    // an empty tab).
    static std::array<SekmeSayfasi*, kSayfaSayisi> SekmeleriKur(AnaPencereArayuzu& ana, QTabWidget* sekmeler);
};
