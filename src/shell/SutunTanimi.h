#pragma once
#include <QtCore/qnamespace.h>

// How a grid column draws its cells.
enum class HucreTuru {
    Metin,     // the field's display text
    Durum,     // stock status icon (DURUM)
    EvetHayir, // the "Yeni"/"Kampanyalı" yes/no icons
    Resim,     // the picture icon of a stock with a product picture
    Onay,      // a check box
    Ozel,      // drawn by the page
};

// One column of a grid view as designed, for IzgaraKiti::SutunlariEkle.
struct SutunTanimi {
    const char* ad;      // column name (objectName); nullptr: the view's name followed by the field
    const char* alan;    // bound field; empty for an unbound column
    const char* baslik;  // caption; empty for none
    int agirlik;         // weight of the width rule
    bool gorunur;        // shown at start
    bool sunulur = true; // offered in the column chooser
    HucreTuru tur = HucreTuru::Metin;
    bool sar = false; // word wrap
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
};
