/*
 * Sends one blocking GET or POST through a single reused libcurl handle and collects the reply
 * into an HttpYanit. gonder resets the handle, sets options from HttpSinirlari, and points three
 * callbacks at one stack Aktarim record: govdeYaz gathers or hands on the body, baslikYaz keeps
 * two headers, and ilerlemeBildir watches silence and progress. Each callback marks activity in
 * that record, and after the transfer gonder turns the flags they left, and libcurl's code, into
 * either an EConnectionError or the reply.
 */
#include "HttpIstemci.h"

#include "KutuphaneHatalari.h"
#include "UzakHatalar.h"

#include <curl/curl.h>
#include <simdjson.h>

#include <chrono>
#include <mutex>

namespace {
using Saat = std::chrono::steady_clock;

// Per-request state shared by the three callbacks. gonder fills the first five fields by position,
// so their order matters. sonHareket starts when the record is made, so silence is counted from
// the start of the request.
struct Aktarim {
    HttpYanit* yanit;
    std::int64_t enBuyuk;
    bool fazla = false;
    const IlerlemeBildirimi* ilerleme;
    long sessizlikSn = 0;
    bool sustu = false;
    Saat::time_point sonHareket = Saat::now();
    curl_off_t sonGiden = 0;
    const GovdeAlicisi* alici = nullptr;
    void* curl = nullptr;
};

std::size_t govdeYaz(char* p, std::size_t boy, std::size_t adet, void* kullanici) {
    auto* a = static_cast<Aktarim*>(kullanici);
    const std::size_t n = boy * adet;
    a->sonHareket = Saat::now();
    // Only a 200 reply goes to the receiver, and then without the enBuyuk check; other statuses
    // fall through and are kept whole. Returning 0 makes libcurl abort the transfer with a write
    // error.
    if (a->alici && *a->alici) {
        long durum = 0;
        curl_easy_getinfo(static_cast<CURL*>(a->curl), CURLINFO_RESPONSE_CODE, &durum);
        if (durum == 200) {
            if ((*a->alici)(p, n))
                return n;
            a->yanit->aliciKesti = true;
            return 0;
        }
    }
    // Example: enBuyuk 1000 with 900 bytes held and a 200-byte piece gives 1100, so the piece is
    // refused and fazla is set.
    if (a->enBuyuk > 0 && static_cast<std::int64_t>(a->yanit->govde.size() + n) > a->enBuyuk) {
        a->fazla = true;
        return 0; // stops the transfer
    }
    a->yanit->govde.append(p, n);
    return n;
}

std::size_t baslikYaz(char* p, std::size_t boy, std::size_t adet, void* kullanici) {
    auto* a = static_cast<Aktarim*>(kullanici);
    const std::size_t n = boy * adet;
    a->sonHareket = Saat::now();
    // libcurl calls this once per header line; the name is lowercased so both "Content-Type" and
    // "content-type" match.
    const QByteArray satir = QByteArray(p, static_cast<qsizetype>(n)).trimmed();
    const qsizetype ik = satir.indexOf(':');
    if (ik > 0) {
        const QByteArray ad = satir.left(ik).trimmed().toLower();
        if (ad == "pragma")
            a->yanit->pragma = satir.mid(ik + 1).trimmed();
        else if (ad == "content-type")
            a->yanit->icerikTuru = satir.mid(ik + 1).trimmed();
    } else if (satir.startsWith("HTTP/")) {
        // A new status line (after a redirect or 100): forget the headers of the one before.
        a->yanit->pragma.clear();
        a->yanit->icerikTuru.clear();
    }
    return n;
}

// Also watches for silence: libcurl's own low-speed check averages over several seconds, so a reply
// that stalls after a burst would run well past its bound.
int ilerlemeBildir(void* kullanici, curl_off_t toplam, curl_off_t alinan, curl_off_t, curl_off_t giden) {
    auto* a = static_cast<Aktarim*>(kullanici);
    // Upload progress counts as activity here; received bytes are marked by the write and header
    // callbacks.
    if (giden != a->sonGiden) {
        a->sonGiden = giden;
        a->sonHareket = Saat::now();
    }
    // Returning nonzero aborts the transfer with CURLE_ABORTED_BY_CALLBACK; sustu lets gonder tell
    // this stop apart from one asked for by the progress listener.
    if (a->sessizlikSn > 0 && Saat::now() - a->sonHareket >= std::chrono::seconds(a->sessizlikSn)) {
        a->sustu = true;
        return 1;
    }
    if (a->ilerleme && *a->ilerleme && !(*a->ilerleme)(alinan, toplam))
        return 1;
    return 0;
}

// curl_global_init must run once before any handle is made and is not thread-safe, so every
// constructor goes through this once-flag.
void kutuphaneyiBaslat() {
    static std::once_flag bir;
    std::call_once(bir, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

HttpIstemci::HttpIstemci() {
    kutuphaneyiBaslat();
    curl_ = curl_easy_init();
}

HttpIstemci::~HttpIstemci() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

HttpYanit HttpIstemci::Get(const QByteArray& url, const QList<QByteArray>& basliklar, const HttpSinirlari& sinir,
                           const IlerlemeBildirimi& ilerleme) {
    return gonder(url, basliklar, nullptr, sinir, ilerleme);
}

HttpYanit HttpIstemci::Post(const QByteArray& url, const QList<QByteArray>& basliklar, const std::string& govde,
                            const HttpSinirlari& sinir, const GovdeAlicisi& alici) {
    return gonder(url, basliklar, &govde, sinir, {}, alici);
}

HttpYanit HttpIstemci::gonder(const QByteArray& url, const QList<QByteArray>& basliklar, const std::string* govde,
                              const HttpSinirlari& sinir, const IlerlemeBildirimi& ilerleme,
                              const GovdeAlicisi& alici) {
    CURL* c = static_cast<CURL*>(curl_);
    if (!c)
        throw EConnectionError(QStringLiteral("Ağ kitaplığı başlatılamadı."));
    // The handle is reused: resetting drops the previous request's options while libcurl keeps its
    // open connections, so a later request to the same server can use one.
    curl_easy_reset(c);
    HttpYanit yanit;
    Aktarim aktarim{&yanit, sinir.enBuyuk, false, &ilerleme, sinir.sessizlikSn};
    aktarim.alici = &alici;
    aktarim.curl = c;

    curl_slist* liste = nullptr;
    for (const QByteArray& b : basliklar)
        liste = curl_slist_append(liste, b.constData());
    liste = curl_slist_append(liste, "Expect:"); // never wait for 100-continue

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, liste);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The client reads no environment: libcurl would otherwise take a proxy from http_proxy.
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, sinir.baglantiMs);
    if (sinir.toplamMs > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, sinir.toplamMs);
    if (sinir.enBuyuk > 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sinir.enBuyuk));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, govdeYaz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &aktarim);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, baslikYaz);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &aktarim);
    // An empty string asks for every encoding libcurl supports, and the body is decoded before
    // govdeYaz sees it.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    if (sinir.yonlendirmeIzle) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    }
    // The callback is installed only when needed; without it the silence bound would never be
    // checked.
    if (ilerleme || sinir.sessizlikSn > 0) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ilerlemeBildir);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &aktarim);
    }
    if (govde) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // POSTFIELDS does not copy the data, so govde must stay alive until perform returns, which
        // the caller's reference ensures.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, govde->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(govde->size()));
    }

    const CURLcode sonuc = curl_easy_perform(c);
    // Freed only after perform, because libcurl reads the list during the transfer.
    curl_slist_free_all(liste);
    // The flags are checked before libcurl's code because they explain a stop better: a refused
    // body shows up as a write error and a silence stop as an aborted callback.
    if (aktarim.fazla || sonuc == CURLE_FILESIZE_EXCEEDED)
        throw EConnectionError(QStringLiteral("Sunucu yanıtı izin verilenden büyük."));
    if (aktarim.sustu)
        throw EConnectionError(QStringLiteral("Sunucu %1 saniyedir yanıt vermiyor.").arg(sinir.sessizlikSn));
    // A receiver stop is not an error: the caller gets the reply with its status and learns the
    // reason from its receiver.
    if (yanit.aliciKesti) {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &yanit.durum);
        return yanit;
    }
    if (sonuc == CURLE_ABORTED_BY_CALLBACK)
        throw EConnectionError(QStringLiteral("İndirme durduruldu."));
    if (sonuc != CURLE_OK)
        throw EConnectionError(QStringLiteral("Sunucuya ulaşılamadı: %1").arg(KutuphaneHatalari::AgHatasi(sonuc)));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &yanit.durum);
    yanit.govde.reserve(yanit.govde.size() + simdjson::SIMDJSON_PADDING);
    return yanit;
}
