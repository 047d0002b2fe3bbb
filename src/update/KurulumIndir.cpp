/*
 * Fetches the installer with browser-like request headers and fixed limits. The transfer's byte
 * counts go into the shared atomic status, which the dialog polls while the call blocks.
 */
#include "KurulumIndir.h"

#include "HttpIstemci.h"

IndirilenKurulum KurulumIndir(const QByteArray& adres, IndirmeDurumu& durum) {
    static const QList<QByteArray> kBasliklar{
        QByteArrayLiteral("Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;"
                          "q=0.8"),
        QByteArrayLiteral("Accept-Encoding: gzip, deflate"),
        QByteArrayLiteral("Accept-Language: en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"),
        QByteArrayLiteral("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                          "Gecko) Chrome/60.0.3112.32 Safari/537.36"),
    };
    HttpSinirlari sinir;
    sinir.baglantiMs = 60000;
    sinir.sessizlikSn = 60;
    sinir.yonlendirmeIzle = true;
    // 1 << 30 bytes is 1 GiB, the largest reply accepted.
    sinir.enBuyuk = std::int64_t(1) << 30; // far above any installer
    HttpIstemci http;
    // The callback returns true each time, so the transfer is never cancelled from here. It stores
    // toplam before alinan on every progress step.
    HttpYanit y = http.Get(adres, kBasliklar, sinir, [&durum](std::int64_t alinan, std::int64_t toplam) {
        durum.toplam.store(toplam);
        durum.alinan.store(alinan);
        return true;
    });
    return {y.durum, std::move(y.govde)};
}
