#pragma once
#include <QString>

#include <functional>

// The desktop services the document downloads use.

// MasaustuKlasoru: the current user's desktop folder (created when missing). Throws EHata
// "SHGetPathFromIDList failed : invalid pidl" when the system names none.
QString MasaustuKlasoru();
// BelgeAc: opens a file with the program the desktop associates with it.
void BelgeAc(const QString& yol);

// Test hooks (empty: the real ones again). A folder hook answering an empty text stands for a
// system without a desktop folder.
void MasaustuKlasoruKancasiAyarla(std::function<QString()> kanca);
void BelgeAcmaKancasiAyarla(std::function<void(const QString& yol)> kanca);
