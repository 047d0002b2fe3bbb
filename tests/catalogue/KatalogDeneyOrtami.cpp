/*
 * Keeps one demo server per test program, starts it with a 600-entry catalogue, reads single stock
 * rows by raw SQL condition, and opens a fresh shown main window connected to the server's port.
 */
#include "KatalogDeneyOrtami.h"

#include "BaglantiKontrol.h"
#include "SahteAnaPencere.h"

#include <QtTest>

namespace KatalogDeneyOrtami {

DemoServer& Sunucu() {
    static DemoServer s;
    return s;
}

bool Baslat() {
    DemoServerOptions o;
    o.catalogue = 600;
    BaglantiKontrolBeklemesiAyarla(10);
    return Sunucu().isRunning() || Sunucu().start(o);
}

QVariantMap Stok(const QString& kosul) {
    // The condition is pasted into the SQL as it is, and ORDER BY STOK_STOKNO makes repeated calls
    // return the same row.
    const auto satirlar = Sunucu().query(QStringLiteral("SELECT * FROM stok WHERE ") + kosul
                                         + QStringLiteral(" ORDER BY STOK_STOKNO LIMIT 1"));
    return satirlar.isEmpty() ? QVariantMap() : satirlar.first();
}

std::unique_ptr<SahteAnaPencere> YeniPencere(const demohesap::Hesap& h) {
    // Faults and recorded calls left by an earlier test are cleared before the new window can
    // reach the server.
    Sunucu().clearFaults();
    Sunucu().clearReceived();
    auto ana = std::make_unique<SahteAnaPencere>(Sunucu().port(), h.musteriTipi, h.carino, h.sirano);
    ana->resize(1280, 720);
    ana->show();
    if (!QTest::qWaitForWindowExposed(ana.get()))
        qWarning("the test window was not exposed");
    return ana;
}

} // namespace KatalogDeneyOrtami
