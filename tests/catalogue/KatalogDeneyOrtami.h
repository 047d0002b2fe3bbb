#pragma once
#include "DemoHesaplar.h"
#include "DemoServer.h"

#include <QVariantMap>

#include <memory>

class SahteAnaPencere;

// One demo server for a test program, and the lookups of its seeded catalogue the tests need.
namespace KatalogDeneyOrtami {

DemoServer& Sunucu();
// Starts the server (small catalogue) and shortens the connection retries.
bool Baslat();
// One stock row matching the SQL condition (empty map when none).
QVariantMap Stok(const QString& kosul);
// A fresh test: the server's faults and recorded calls cleared, and a shown 1280×720 main window
// signed in as the account.
std::unique_ptr<SahteAnaPencere> YeniPencere(const demohesap::Hesap& hesap = demohesap::kBayi);

} // namespace KatalogDeneyOrtami
