#pragma once

// Registers the basket page ("Sepet").
// Call once before the main window is created.
void SiparisSayfalariniKaydet();
