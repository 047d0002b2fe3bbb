#pragma once
#include "DemoServer.h"

#include <QVariantMap>

// One demo server for a test program, and the lookups of its seeded catalogue the tests need.
namespace KatalogDeneyOrtami {

DemoServer& Sunucu();
// Starts the server (small catalogue) and shortens the connection retries.
bool Baslat();
// One stock row matching the SQL condition (empty map when none).
QVariantMap Stok(const QString& kosul);

} // namespace KatalogDeneyOrtami
