#pragma once

// Registers the catalogue pages ("Stok Listesi", "Yeni Stoklar", "Kampanyalı Stoklar") and the edit
// of a basket line in the stock line dialog. Call once before the main window is created.
void KatalogSayfalariniKaydet();
