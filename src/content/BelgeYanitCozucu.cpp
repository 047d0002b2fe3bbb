/*
 * Parses a BelgeIndir reply chunk by chunk, without keeping its JSON text. The expected shape is
 * {"result":[size,"name",[b,b,…]]} or a null stream, each byte written as a decimal from 0 to 255.
 * Besle drives a state machine over durum_, appends decoded bytes through baytEkle and reports
 * progress to the callback; the file name is collected raw and decoded by adiCoz. The first error
 * is recorded in hata_ and refuses further input. Bitir must run after the last chunk to trim the
 * buffer and throw any recorded error or an incomplete reply.
 */
#include "BelgeYanitCozucu.h"

#include "ProtokolSabitleri.h"
#include "UzakHatalar.h"

#include <simdjson.h>

namespace {
constexpr const char* kYontem = "BelgeIndir";
inline bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool rakam(char c) { return c >= '0' && c <= '9'; }
// The buffer is reserved up to this size from the announced one; a larger announcement grows it.
constexpr std::int64_t kEnFazlaAyirma = 256LL * 1024 * 1024;
} // namespace

BelgeYanitCozucu::BelgeYanitCozucu(ParcaBildirimi parca) : parca_(std::move(parca)) {}

// Keeps only the first error and returns false, so callers can return its result. These messages
// start with the method name, which Bitir uses to choose EProtocolError.
bool BelgeYanitCozucu::hata(const char* neden) {
    if (hata_.isEmpty())
        hata_ = QStringLiteral("%1: sunucu yanıtı beklenen biçimde değil (%2).")
                    .arg(QString::fromLatin1(kYontem), QString::fromUtf8(neden));
    return false;
}

// tampon_.size() is capacity and uzunluk_ the bytes written; capacity doubles, at least to kParca.
// Progress is reported once every kParca bytes, and only when a nonzero size was announced.
void BelgeYanitCozucu::baytEkle(int deger) {
    if (uzunluk_ == tampon_.size())
        tampon_.resize(std::max<qsizetype>(kParca, tampon_.size() * 2));
    tampon_.data()[uzunluk_++] = static_cast<char>(deger);
    if (uzunluk_ - sonBildirilen_ >= kParca) {
        sonBildirilen_ = uzunluk_;
        if (parca_ && boy_ != 0)
            parca_(sonBildirilen_, boy_);
    }
}

// Wrapping the raw characters in quotes again lets simdjson decode escapes such as \n or \"; a
// malformed escape fails the parse.
bool BelgeYanitCozucu::adiCoz() {
    // The name may hold any JSON escape: simdjson reads it as the string it is.
    std::string metin;
    metin.reserve(ham_.size() + 2);
    metin += '"';
    metin += ham_;
    metin += '"';
    simdjson::padded_string dolgulu(metin);
    simdjson::dom::parser ayristirici;
    std::string_view s;
    if (ayristirici.parse(dolgulu).get_string().get(s))
        return hata("dosya adı okunamadı");
    adi_ = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return true;
}

bool BelgeYanitCozucu::Besle(const char* p, std::size_t n) {
    if (!hata_.isEmpty())
        return false;
    // The limit counts raw reply bytes across all calls. Its message lacks the method prefix, so
    // Bitir throws it as EConnectionError.
    alinanGovde_ += static_cast<std::int64_t>(n);
    if (alinanGovde_ > protokol::kEnBuyukYanit) {
        hata_ = QStringLiteral("Sunucu yanıtı izin verilenden büyük.");
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The bulk of a reply: "d," "dd," "ddd," read whole while four characters are at hand.
        if (durum_ == Durum::BaytBekle || durum_ == Durum::BaytIlk) {
            // With four characters at hand, p[j] stays in range for up to three digits plus the
            // comma; for example, "12," adds 12 and moves i past the comma. A leading zero, a
            // value over 255, whitespace or fewer than four characters left fall through to the
            // character-wise states below, which finish the number or report it.
            while (i + 4 <= n) {
                unsigned v = static_cast<unsigned char>(p[i]) - '0';
                if (v > 9)
                    break;
                std::size_t j = i + 1;
                const unsigned b = static_cast<unsigned char>(p[j]) - '0';
                if (b <= 9) {
                    if (v == 0)
                        break;
                    v = v * 10 + b;
                    const unsigned c3 = static_cast<unsigned char>(p[++j]) - '0';
                    if (c3 <= 9) {
                        v = v * 10 + c3;
                        ++j;
                    }
                }
                if (p[j] != ',' || v > 255)
                    break;
                baytEkle(static_cast<int>(v));
                durum_ = Durum::BaytBekle;
                i = j + 1;
            }
            // The fast path took the whole chunk; otherwise p[i] is the first character it left.
            if (i >= n)
                break;
        }
        const char c = p[i];
        switch (durum_) {
        case Durum::BaytIlk:
        case Durum::BaytBekle:
            if (bosluk(c))
                break;
            if (rakam(c)) {
                sayi_ = c - '0';
                hane_ = 1;
                durum_ = Durum::Bayt;
                break;
            }
            // An empty stream "[]" is accepted only right after the opening bracket; after a
            // comma, ']' is an error.
            if (c == ']' && durum_ == Durum::BaytIlk) {
                durum_ = Durum::SonucKapa;
                if (parca_ && boy_ != 0)
                    parca_(uzunluk_, boy_);
                break;
            }
            return hata("akımda bayt olmayan bir değer var");
        case Durum::Bayt:
            if (rakam(c)) {
                // No leading zeros, at most three digits, at most 255.
                if (sayi_ == 0 || ++hane_ > 3)
                    return hata("akımda bayt olmayan bir değer var");
                sayi_ = sayi_ * 10 + (c - '0');
                if (sayi_ > 255)
                    return hata("akımda bayt olmayan bir değer var");
                break;
            }
            // A non-digit ends the number, and the fall-through handles that same character as a
            // separator.
            baytEkle(static_cast<int>(sayi_));
            durum_ = Durum::BaytSonrasi;
            [[fallthrough]];
        case Durum::BaytSonrasi:
            if (bosluk(c))
                break;
            if (c == ',') {
                durum_ = Durum::BaytBekle;
                break;
            }
            if (c == ']') {
                durum_ = Durum::SonucKapa;
                // The last read: shorter than a chunk, possibly empty.
                if (parca_ && boy_ != 0)
                    parca_(uzunluk_, boy_);
                break;
            }
            return hata("akımda bayt olmayan bir değer var");
        case Durum::KokAc:
            if (bosluk(c))
                break;
            if (c != '{')
                return hata("nesne yok");
            durum_ = Durum::Anahtar;
            anahtar_ = true;
            break;
        case Durum::Anahtar:
        case Durum::AdAc:
            if (bosluk(c))
                break;
            if (c != '"')
                return hata(durum_ == Durum::Anahtar ? "sonuç yok" : "dosya adı yok");
            ham_.clear();
            kacis_ = false;
            anahtar_ = durum_ == Durum::Anahtar;
            durum_ = Durum::Ad;
            break;
        case Durum::Ad:
            if (kacis_) {
                kacis_ = false;
            } else if (c == '\\') {
                kacis_ = true;
            } else if (c == '"') {
                // The key is compared raw, so only "result" written without escapes is accepted.
                if (anahtar_) {
                    if (ham_ != "result")
                        return hata("sonuç yok");
                    durum_ = Durum::IkiNokta;
                } else {
                    if (!adiCoz())
                        return false;
                    durum_ = Durum::Virgul2;
                }
                break;
            }
            // The raw name is capped at 64 KiB of characters.
            if (ham_.size() > 64 * 1024)
                return hata("dosya adı çok uzun");
            ham_ += c;
            break;
        case Durum::IkiNokta:
            if (bosluk(c))
                break;
            if (c != ':')
                return hata("sonuç yok");
            durum_ = Durum::SonucAc;
            break;
        case Durum::SonucAc:
            if (bosluk(c))
                break;
            if (c != '[')
                return hata("sonuç dizi değil");
            durum_ = Durum::Boy;
            hane_ = 0;
            sayi_ = 0;
            eksi_ = false;
            break;
        case Durum::Boy:
            // Whitespace and a minus are accepted only before the first digit. A zero followed by
            // more digits, or more than 18 digits, is rejected, so the value fits std::int64_t.
            if (hane_ == 0 && !eksi_ && bosluk(c))
                break;
            if (hane_ == 0 && !eksi_ && c == '-') {
                eksi_ = true;
                break;
            }
            if (rakam(c)) {
                if ((hane_ > 0 && sayi_ == 0) || ++hane_ > 18)
                    return hata("boy tamsayı değil");
                sayi_ = sayi_ * 10 + (c - '0');
                break;
            }
            if (hane_ == 0)
                return hata("boy tamsayı değil");
            // For example, a size of 10 reserves 11 bytes, while 1 GiB reserves only 256 MiB and
            // baytEkle grows past that.
            boy_ = eksi_ ? -sayi_ : sayi_;
            // Sized for the announced document (one byte more shows a longer stream without growing).
            if (boy_ > 0)
                tampon_.resize(static_cast<qsizetype>(std::min(boy_ + 1, kEnFazlaAyirma)));
            durum_ = Durum::Virgul1;
            // Falls through so that the character that ended the number is checked as the comma.
            [[fallthrough]];
        case Durum::Virgul1:
        case Durum::Virgul2:
            if (bosluk(c))
                break;
            if (c != ',')
                return hata("sonuçta eksik değer var");
            durum_ = durum_ == Durum::Virgul1 ? Durum::AdAc : Durum::AkimAc;
            break;
        case Durum::AkimAc:
            if (bosluk(c))
                break;
            if (c == '[') {
                durum_ = Durum::BaytIlk;
                break;
            }
            if (c == 'n') {
                durum_ = Durum::Null;
                // The 'n' is already matched, so matching resumes at index 1 of "null"; a null
                // stream leaves the document empty.
                nullHarf_ = 1;
                break;
            }
            return hata("akım dizi değil");
        case Durum::Null:
            if (c != "null"[nullHarf_])
                return hata("akım dizi değil");
            if (++nullHarf_ == 4) {
                durum_ = Durum::SonucKapa;
                if (parca_ && boy_ != 0)
                    parca_(uzunluk_, boy_);
            }
            break;
        case Durum::SonucKapa:
            if (bosluk(c))
                break;
            if (c != ']')
                return hata("sonuçta fazla değer var");
            durum_ = Durum::KokKapa;
            break;
        case Durum::KokKapa:
            if (bosluk(c))
                break;
            if (c != '}')
                return hata("sonuçtan sonra başka üye var");
            durum_ = Durum::Son;
            break;
        case Durum::Son:
            if (!bosluk(c))
                return hata("yanıtın sonunda fazladan veri var");
            break;
        }
    }
    return true;
}

void BelgeYanitCozucu::Bitir() {
    // Trims the doubled capacity to the bytes actually received, before any throw.
    tampon_.resize(static_cast<qsizetype>(uzunluk_));
    if (!hata_.isEmpty()) {
        if (hata_.startsWith(QLatin1String(kYontem)))
            throw EProtocolError(hata_);
        throw EConnectionError(hata_);
    }
    // A reply that ends before its closing brace is incomplete even when every chunk parsed
    // without error.
    if (durum_ != Durum::Son)
        throw EProtocolError(QStringLiteral("%1: sunucu yanıtı yarım kaldı.").arg(QString::fromLatin1(kYontem)));
}
