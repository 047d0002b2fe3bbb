#pragma once
#include <QString>

// Turkish texts for the JSON parser's and the HTTP transport's error codes: they end up in the
// messages the user reads, which must not carry the libraries' English.
namespace KutuphaneHatalari {
QString JsonHatasi(int simdjsonKodu);
QString AgHatasi(int curlKodu);
} // namespace KutuphaneHatalari
