#pragma once

// Installs the representative tools: the customer selection of the login and of "Başka Cari Seç",
// and "Raporlar". Call once before the login.
void TemsilciAraclariniKaydet();
