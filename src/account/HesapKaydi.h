#pragma once

// Registers the current-account pages ("Cari Ekstre", "Sanal Pos") and their dialogs.
// Call once before the main window is created.
void HesapSayfalariniKaydet();
