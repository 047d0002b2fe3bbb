#pragma once
#include <QString>

#include <functional>

// The desktop folder the document downloads write to (opening a file: DesktopServices::openFile).

// MasaustuKlasoru: the current user's desktop folder (created when missing). Throws EHata
// "SHGetPathFromIDList failed : invalid pidl" when the system names none.
QString MasaustuKlasoru();

// Test hook (empty: the real one again). A hook answering an empty text stands for a system
// without a desktop folder.
void MasaustuKlasoruKancasiAyarla(std::function<QString()> kanca);
