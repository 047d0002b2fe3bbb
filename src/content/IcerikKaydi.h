#pragma once

// Registers the content pages ("Duyurular", "Dosyalar"), the banners and the opening advertisements.
// Call once before the main window is created.
void IcerikSayfalariniKaydet();
