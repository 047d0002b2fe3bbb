#include "KatalogDeneyOrtami.h"

#include "BaglantiKontrol.h"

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
    const auto satirlar = Sunucu().query(QStringLiteral("SELECT * FROM stok WHERE ") + kosul
                                         + QStringLiteral(" ORDER BY STOK_STOKNO LIMIT 1"));
    return satirlar.isEmpty() ? QVariantMap() : satirlar.first();
}

} // namespace KatalogDeneyOrtami
