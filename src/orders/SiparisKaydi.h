#pragma once

// Registers the order pages ("Sepet", "Önceki Siparişler", "Bakiyeler") and installs the balances
// and order movements windows for the other subsystems.
// Call once before the main window is created.
void SiparisSayfalariniKaydet();
