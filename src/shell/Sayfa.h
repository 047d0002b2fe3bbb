#pragma once
#include <QString>

// The tab pages of the main window, in their order.
enum class Sayfa {
    sstoklistesi,
    ssepet,
    sonceki,
    sccariekstre,
    syeniler,
    skampanyali,
    sTabSheetduyuru,
    sTabbakiyeler,
    ss,
    tabdosyalar
};
inline constexpr int kSayfaSayisi = 10;

// What the frame knows of a tab page: its control name, its designed caption, the title its count
// caption "<n>=<title>" carries, its icon, and the name of its busy indicator in the search bar
// (nullptr: the page has none). The page's content comes from SayfaKaydi.
struct SekmeTanimi {
    Sayfa sayfa;
    const char* ad;
    const char* baslik;
    const char* sayacBasligi;
    const char* simge;
    const char* gosterge;
};

const SekmeTanimi& SekmeTanimiAl(Sayfa s);

// The page's control name ("sstoklistesi", …) and its designed caption ("Stok Listesi", …).
QString SayfaAdi(Sayfa s);
QString SayfaBasligi(Sayfa s);
// The caption that shows a count: "<sayi>=<title>" (the tab painter draws the count as a badge).
QString SayacliBaslik(Sayfa s, const QString& sayi);
QString SayacliBaslik(Sayfa s, int sayi);
// The icon resource of the tab.
QString SayfaSimgesi(Sayfa s);
