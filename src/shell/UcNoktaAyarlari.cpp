/*
 * Builds the process's endpoint settings from the deployment settings, normalizing slashes and
 * deriving the menu title of the web site. One copy is created lazily: Al fills it from
 * KurulumAyarlari on first use, and Degistir replaces it at any time.
 */
#include "UcNoktaAyarlari.h"

#include "KurulumAyarlari.h"

#include <optional>

namespace {
// A function-local static, so it exists from the first call on. It stays empty until Al or
// Degistir fills it.
std::optional<UcNoktaAyarlari>& ayarlar() {
    static std::optional<UcNoktaAyarlari> a;
    return a;
}

// Appends a slash only when one is missing, so "x/y" becomes "x/y/". An empty address stays empty.
QString sonaBolu(QString adres) {
    if (!adres.isEmpty() && !adres.endsWith(u'/'))
        adres += u'/';
    return adres;
}
} // namespace

UcNoktaAyarlari UcNoktaAyarlari::Kurulumdan(const KurulumAyarlari& k) {
    UcNoktaAyarlari u;
    u.sunucuHost = k.sunucuHost;
    u.sunucuPort = QString::number(k.sunucuPort);
    u.kayitAdresi = sonaBolu(k.kayitAdresi);
    u.webSitesi = k.webSitesi;
    QString baslik = k.webSitesi;
    const qsizetype sema = baslik.indexOf(QStringLiteral("://"));
    if (sema >= 0)
        baslik = baslik.mid(sema + 3);
    while (baslik.endsWith(u'/'))
        baslik.chop(1);
    u.webSitesiBasligi = baslik;
    u.ipServisi = k.ipServisi;
    u.guncellemeSitesi = k.guncellemeSitesi;
    while (u.guncellemeSitesi.endsWith(u'/'))
        u.guncellemeSitesi.chop(1);
    return u;
}

const UcNoktaAyarlari& UcNoktaAyarlari::Al() {
    if (!ayarlar())
        ayarlar() = Kurulumdan(KurulumAyarlari::Al());
    return *ayarlar();
}

void UcNoktaAyarlari::Degistir(const UcNoktaAyarlari& yeni) { ayarlar() = yeni; }
