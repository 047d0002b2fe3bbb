/*
 * Maps simdjson and libcurl error codes to short Turkish phrases that callers put into their
 * messages; several related codes share one phrase.
 */
#include "KutuphaneHatalari.h"

#include <curl/curl.h>
#include <simdjson.h>

namespace KutuphaneHatalari {

// The int parameter keeps both libraries out of the header; the code is cast back to the library's
// enum here.
QString JsonHatasi(int simdjsonKodu) {
    using namespace simdjson;
    switch (static_cast<error_code>(simdjsonKodu)) {
    case EMPTY: return QStringLiteral("yanıt boş");
    case DEPTH_ERROR: return QStringLiteral("iç içe değerler çok derin");
    case INCORRECT_TYPE: return QStringLiteral("bir değer beklenen türde değil");
    case NUMBER_ERROR: return QStringLiteral("geçersiz sayı");
    case NUMBER_OUT_OF_RANGE: return QStringLiteral("sayı izin verilen aralığın dışında");
    case STRING_ERROR:
    case UNCLOSED_STRING:
    case UNESCAPED_CHARS: return QStringLiteral("geçersiz metin");
    case UTF8_ERROR: return QStringLiteral("geçersiz UTF-8");
    case T_ATOM_ERROR:
    case F_ATOM_ERROR:
    // The three literal errors share one phrase that names all three literals.
    case N_ATOM_ERROR: return QStringLiteral("geçersiz true, false ya da null");
    case NO_SUCH_FIELD: return QStringLiteral("beklenen alan yok");
    case INDEX_OUT_OF_BOUNDS:
    case OUT_OF_BOUNDS: return QStringLiteral("beklenen değer yok");
    case TRAILING_CONTENT: return QStringLiteral("yanıtın sonunda fazladan veri var");
    case CAPACITY:
    case MEMALLOC: return QStringLiteral("yanıt okunamayacak kadar büyük");
    // Any code not listed here, success included, falls back to this general phrase.
    default: return QStringLiteral("JSON bozuk");
    }
}

QString AgHatasi(int curlKodu) {
    switch (static_cast<CURLcode>(curlKodu)) {
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("sunucu adı çözülemedi");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("bağlantı kurulamadı");
    // Example: CURLE_OPERATION_TIMEDOUT gives "zaman aşımı", which HttpIstemci places after
    // "Sunucuya ulaşılamadı: ".
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("zaman aşımı");
    case CURLE_PARTIAL_FILE: return QStringLiteral("yanıt yarıda kesildi");
    case CURLE_GOT_NOTHING: return QStringLiteral("sunucu yanıt vermeden bağlantıyı kapattı");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return QStringLiteral("bağlantı koptu");
    case CURLE_WEIRD_SERVER_REPLY: return QStringLiteral("sunucu HTTP ile yanıt vermedi");
    case CURLE_URL_MALFORMAT: return QStringLiteral("sunucu adresi geçersiz");
    case CURLE_OUT_OF_MEMORY: return QStringLiteral("bellek yetmedi");
    // Unlisted codes keep their number in the text, since no phrase describes them.
    default: return QStringLiteral("ağ hatası (kod %1)").arg(curlKodu);
    }
}

} // namespace KutuphaneHatalari
