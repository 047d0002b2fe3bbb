/*
 * Holds one constructor slot per page in a function-local static array. SekmeleriKur turns each
 * filled slot into a page inside a fresh tab widget named after the page. Registration has to
 * happen before SekmeleriKur, because tabs that are already built are never revisited.
 */
#include "SayfaKaydi.h"

#include "SekmeSayfasi.h"

#include <QIcon>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
std::array<SayfaKaydi::Kurucu, kSayfaSayisi>& kurucular() {
    static std::array<SayfaKaydi::Kurucu, kSayfaSayisi> k;
    return k;
}
} // namespace

// Registering the same page twice keeps only the last constructor.
void SayfaKaydi::Kaydet(Sayfa s, Kurucu kurucu) { kurucular()[static_cast<std::size_t>(s)] = std::move(kurucu); }

void SayfaKaydi::Temizle() {
    for (auto& k : kurucular())
        k = nullptr;
}

std::array<SekmeSayfasi*, kSayfaSayisi> SayfaKaydi::SekmeleriKur(AnaPencereArayuzu& ana, QTabWidget* sekmeler) {
    std::array<SekmeSayfasi*, kSayfaSayisi> sayfalar{};
    for (int i = 0; i < kSayfaSayisi; ++i) {
        const auto s = static_cast<Sayfa>(i);
        auto* sekme = new QWidget(sekmeler);
        sekme->setObjectName(SayfaAdi(s));
        auto* yerlesim = new QVBoxLayout(sekme);
        yerlesim->setContentsMargins(0, 0, 0, 0);
        yerlesim->setSpacing(0);
        // An empty slot, or a constructor that returns nullptr, still adds the tab, only empty,
        // and leaves nullptr in the returned array.
        if (const Kurucu& kurucu = kurucular()[static_cast<std::size_t>(i)]) {
            if (SekmeSayfasi* sayfa = kurucu(ana, sekme)) {
                yerlesim->addWidget(sayfa);
                sayfalar[static_cast<std::size_t>(i)] = sayfa;
            }
        }
        sekmeler->addTab(sekme, QIcon(SayfaSimgesi(s)), SayfaBasligi(s));
    }
    return sayfalar;
}
