/*
 * Decodes a table sent as a JSON object into TTableData. TabloCozMetin parses the text with a
 * per-thread simdjson on-demand parser and hands the root to TabloCoz. TabloCoz requires the
 * "table" descriptor first, turns it into one Kolon per entry with TanimlariOku, then gives each
 * following member to a KolonOkuyucu that fills the matching column. The first data column fixes
 * the row count, and every later column must match it; one text buffer is lent to each text column
 * in turn. Any malformed input throws EProtocolError through Hata, and hedef is assigned only
 * after every column has its values.
 */
#include "TabloCozucu.h"

#include "DateTimeCodec.h"
#include "KutuphaneHatalari.h"
#include "ProtokolSabitleri.h"
#include "UzakHatalar.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace simdjson;

// Every decoding failure ends here, so all messages share one prefix and one exception type.
[[noreturn]] void Hata(const QString& neden) { throw EProtocolError(QStringLiteral("Tablo çözülemedi: ") + neden); }

QString Metin(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

[[noreturn]] void JsonHatasi(error_code kod) {
    Hata(QStringLiteral("geçersiz JSON (%1)").arg(KutuphaneHatalari::JsonHatasi(kod)));
}

// Unwraps a simdjson result, turning any error code into a thrown protocol error. This lets the
// callers chain lookups without checking codes themselves.
template <class T> T Al(simdjson_result<T>&& sonuc) {
    T deger;
    if (const error_code kod = std::move(sonuc).get(deger))
        JsonHatasi(kod);
    return deger;
}

// One column as the descriptor announces it, and its values once they arrived.
struct Kolon {
    // This is the raw name from the descriptor. Incoming members are matched against it byte for
    // byte.
    std::string ad;
    TFieldDef tanim;
    // enKucuk and enBuyuk bound the Integer columns only. For Int16 they are −32768…32767, so a
    // value of 40000 is rejected.
    std::int64_t enKucuk = 0;
    std::int64_t enBuyuk = 0;
    // This stays empty until the column's values arrive. It tells a column that came twice apart
    // from one that never came.
    std::optional<TColumn> veri;
};

// Maps a dbxType code to a field type. Both string kinds become String, BCD and Currency become
// BCD, and DateTime and TimeStamp become DateTime. Any other code returns false, and the caller
// turns that into an error.
bool TurEsle(std::int64_t dbx, Kolon& k) {
    using namespace protokol;
    switch (dbx) {
    case DbxAnsiString:
    case DbxWideString: k.tanim.DataType = TFieldType::String; return true;
    case DbxInt16:
        k.tanim.DataType = TFieldType::Integer;
        k.enKucuk = INT16_MIN;
        k.enBuyuk = INT16_MAX;
        return true;
    case DbxInt32:
        k.tanim.DataType = TFieldType::Integer;
        k.enKucuk = INT32_MIN;
        k.enBuyuk = INT32_MAX;
        return true;
    case DbxInt64: k.tanim.DataType = TFieldType::LargeInt; return true;
    case DbxDouble: k.tanim.DataType = TFieldType::Float; return true;
    case DbxBcd:
    case DbxCurrency: k.tanim.DataType = TFieldType::BCD; return true;
    case DbxDate: k.tanim.DataType = TFieldType::Date; return true;
    case DbxDateTime:
    case DbxTimeStamp: k.tanim.DataType = TFieldType::DateTime; return true;
    case DbxBoolean: k.tanim.DataType = TFieldType::Boolean; return true;
    default: return false;
    }
}

// [name, dbxType, ordinal, subType, scale, size, ...]: the client reads 0, 1, 2 and 5.
std::vector<Kolon> TanimlariOku(ondemand::value deger) {
    ondemand::array tanimlar;
    if (deger.get_array().get(tanimlar))
        Hata(QStringLiteral("\"table\" bir dizi değil"));
    std::vector<Kolon> kolonlar;
    for (auto eleman : tanimlar) {
        // This is the 1-based number of the descriptor being read, so that error messages point at
        // the right column.
        const int sira = static_cast<int>(kolonlar.size()) + 1;
        const auto tanimHatasi = [sira](const char* neden) {
            Hata(QStringLiteral("%1. kolon tanımı geçersiz: %2").arg(sira).arg(QString::fromUtf8(neden)));
        };
        ondemand::array dizi;
        if (Al(std::move(eleman)).get_array().get(dizi))
            tanimHatasi("bir dizi değil");
        Kolon k;
        std::int64_t dbx = 0;
        int i = 0;
        for (auto oge : dizi) {
            ondemand::value v = Al(std::move(oge));
            std::string_view ad;
            std::int64_t sayi = 0;
            if (i == 0) {
                // An empty name is refused along with non-strings.
                if (v.get_string().get(ad) || ad.empty())
                    tanimHatasi("ad bir metin değil");
                k.ad.assign(ad);
            } else if (i == 1 || i == 2 || i == 5) {
                if (v.get_int64().get(sayi))
                    tanimHatasi(i == 1   ? "dbxType bir tamsayı değil"
                                : i == 2 ? "sıra bir tamsayı değil"
                                         : "boy bir tamsayı değil");
                if (i == 1)
                    dbx = sayi;
                else if (i == 5 && (sayi < 0 || sayi > INT32_MAX))
                    tanimHatasi("boy geçersiz");
                else if (i == 5)
                    k.tanim.Size = static_cast<int>(sayi);
            }
            ++i;
        }
        // A descriptor with fewer than six elements is rejected even if it contains every value
        // that is read.
        if (i < 6)
            tanimHatasi("en az 6 öğe gerekir");
        k.tanim.Name = Metin(k.ad);
        if (!TurEsle(dbx, k))
            Hata(QStringLiteral("'%1' kolonunun türü bilinmiyor (dbxType %2)").arg(k.tanim.Name).arg(dbx));
        // Duplicates are compared without regard to case, so "Ad" and "AD" cannot both be
        // declared.
        for (const Kolon& onceki : kolonlar)
            if (onceki.tanim.Name.compare(k.tanim.Name, Qt::CaseInsensitive) == 0)
                Hata(QStringLiteral("'%1' kolonu iki kez tanımlı").arg(k.tanim.Name));
        kolonlar.push_back(std::move(k));
    }
    return kolonlar;
}

// Whether a backslash occurs in [p, p+n), eight bytes at a time (strings here are short; a call to
// memchr costs more than the scan).
bool KacisVar(const char* p, std::size_t n) noexcept {
    // kBirler has 0x01 in each byte and kUstler has 0x80 in each byte.
    constexpr std::uint64_t kBirler = 0x0101010101010101ULL;
    constexpr std::uint64_t kUstler = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        // XOR with a backslash in every byte turns each backslash byte into zero.
        w ^= kBirler * '\\';
        // (w − 0x01…) & ~w & 0x80… is nonzero exactly when some byte of w is zero, that is, when
        // the eight bytes held a backslash.
        if ((w - kBirler) & ~w & kUstler)
            return true;
    }
    // The last zero to seven bytes that do not fill a word are checked one at a time.
    for (; i < n; ++i)
        if (p[i] == '\\')
            return true;
    return false;
}

// A string value: taken straight from the input when it holds no escape (most do), which spares the
// copy into the parser's string buffer; otherwise unescaped by simdjson. False when not a string.
bool MetinAl(ondemand::value& v, std::string_view& s) {
    // This raw token is the value's text exactly as it appears in the input, quotes included, and
    // may be followed by blanks.
    std::string_view t = v.raw_json_token();
    if (t.empty() || t[0] != '"')
        return false;
    // The token runs to the next structural character: trailing blanks may follow the quote.
    while (t.size() > 1 && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r' || t.back() == '\t'))
        t.remove_suffix(1);
    // With no backslash, the bytes between the quotes are the string itself. For "abc" the view
    // covers abc directly in the input.
    if (t.size() >= 2 && t.back() == '"' && !KacisVar(t.data() + 1, t.size() - 2)) {
        s = t.substr(1, t.size() - 2);
        return true;
    }
    // Strings with escapes, or odd tokens, fall back to the parser's unescaping. Its result
    // decides whether the value was a string at all.
    return v.get_string().get(s) == SUCCESS;
}

// Accepts only text that parses as a double from end to end and is finite. "12.5" gives 12.5,
// while "12.5x" and "inf" are refused.
bool BcdMetni(std::string_view s, double& v) {
    const char* son = s.data() + s.size();
    const auto r = std::from_chars(s.data(), son, v);
    return r.ec == std::errc() && r.ptr == son && std::isfinite(v);
}

// Reads the values of one column. Each reader tries the column's own kind first; a value that is not
// of that kind must be null.
class KolonOkuyucu {
public:
    // c_ is built from the column's definition, so the values it collects carry that column's name
    // and type.
    KolonOkuyucu(Kolon& k, int& satirSayisi, std::string& tampon)
        : k_(k), satirSayisi_(satirSayisi), tampon_(tampon), c_(k.tanim) {}

    void Oku(ondemand::value deger) {
        ondemand::array dizi;
        if (deger.get_array().get(dizi))
            Hata(QStringLiteral("'%1' kolonu bir dizi değil").arg(k_.tanim.Name));
        // Size the column before filling it: the first column counts its elements (a cheap pass over
        // the tokens), and a text column's raw JSON bounds its unescaped bytes. No growth, no copies.
        if (satirSayisi_ < 0) {
            std::size_t n = 0;
            if (const error_code kod = dizi.count_elements().get(n))
                JsonHatasi(kod);
            if (n > static_cast<std::size_t>(INT32_MAX))
                Hata(QStringLiteral("'%1' kolonunda çok fazla değer var").arg(k_.tanim.Name));
            satirSayisi_ = static_cast<int>(n);
        }
        // Every column reserves the shared row count before values are added.
        c_.Reserve(satirSayisi_);
        switch (k_.tanim.DataType) {
        case TFieldType::String:
            // The shared text buffer is lent to this column while it is filled and returned right
            // after. The next text column then reuses the same buffer.
            c_.BorrowArena(tampon_);
            Her(dizi, "metin", [this](ondemand::value& v) {
                std::string_view s;
                if (!MetinAl(v, s))
                    return false;
                c_.AppendString(s);
                return true;
            });
            c_.ReturnArena(tampon_);
            break;
        case TFieldType::Integer:
            Her(dizi, "tamsayı", [this](ondemand::value& v) {
                std::int64_t n = 0;
                if (v.get_int64().get(n))
                    return false;
                // Checking the range before the cast keeps the value from being cut down to 32
                // bits without notice.
                if (n < k_.enKucuk || n > k_.enBuyuk)
                    Gecersiz("aralık dışında");
                c_.AppendInteger(static_cast<std::int32_t>(n));
                return true;
            });
            break;
        case TFieldType::LargeInt:
            Her(dizi, "64 bit tamsayı", [this](ondemand::value& v) {
                std::int64_t n = 0;
                if (v.get_int64().get(n))
                    return false;
                c_.AppendLargeInt(n);
                return true;
            });
            break;
        case TFieldType::Float:
            Her(dizi, "sayı", [this](ondemand::value& v) {
                double d = 0;
                if (v.get_double().get(d))
                    return false;
                c_.AppendFloat(d);
                return true;
            });
            break;
        case TFieldType::BCD:
            // A BCD value may arrive either as a JSON number or as numeric text. Text that is not
            // a finite number is an error rather than a null.
            Her(dizi, "sayı", [this](ondemand::value& v) {
                double d = 0;
                std::string_view s;
                if (v.get_double().get(d) == SUCCESS) {
                    c_.AppendFloat(d);
                    return true;
                }
                if (!MetinAl(v, s))
                    return false;
                if (!BcdMetni(s, d))
                    Gecersiz("sayı değil");
                c_.AppendFloat(d);
                return true;
            });
            break;
        case TFieldType::Date:
        case TFieldType::DateTime:
            Her(dizi, "tarih", [this](ondemand::value& v) {
                std::string_view s;
                double d = 0;
                if (!MetinAl(v, s))
                    return false;
                // Dates must be ISO text. DateTimeCodec converts them to a double that is stored
                // as a float value.
                if (!DateTimeCodec::ParseIso(s, d))
                    Gecersiz("tarih değil");
                c_.AppendFloat(d);
                return true;
            });
            break;
        case TFieldType::Boolean:
            Her(dizi, "mantıksal değer", [this](ondemand::value& v) {
                bool b = false;
                if (v.get_bool().get(b))
                    return false;
                c_.AppendBoolean(b);
                return true;
            });
            break;
        }
        // This catches a column with fewer values than the first one. Too many values are caught
        // inside Her.
        if (c_.Count() != satirSayisi_)
            UzunlukHatasi();
        c_.ShrinkToFit();
        // A filled column doubles as the "arrived" mark that TabloCoz checks.
        k_.veri = std::move(c_);
    }

private:
    // Runs the reader on each element. When the reader refuses a value, the value must be a JSON
    // null, which is stored as a null cell; any other type is an error that names the expected
    // kind.
    template <class Okuyucu> void Her(ondemand::array& dizi, const char* beklenen, Okuyucu&& oku) {
        for (auto eleman : dizi) {
            ondemand::value v;
            if (const error_code kod = std::move(eleman).get(v))
                JsonHatasi(kod);
            // This check comes before the value is stored, so an extra value fails as soon as it
            // appears.
            if (c_.Count() >= satirSayisi_)
                UzunlukHatasi();
            if (oku(v))
                continue;
            ondemand::json_type tur{};
            if (const error_code kod = v.type().get(tur))
                JsonHatasi(kod);
            if (tur != ondemand::json_type::null)
                Gecersiz(QStringLiteral("%1 değil").arg(QString::fromUtf8(beklenen)));
            bool bos = false;
            // The type check alone only looks at the first character. is_null confirms that the
            // literal really is null.
            if (const error_code kod = v.is_null().get(bos))
                JsonHatasi(kod);
            if (!bos)
                JsonHatasi(N_ATOM_ERROR);
            c_.AppendNull();
        }
    }

    [[noreturn]] void Gecersiz(const QString& neden) const {
        // The position is Count()+1 because the failing value has not been appended. The third
        // value of column "AD" is reported as 3.
        Hata(QStringLiteral("'%1' kolonunun %2. değeri %3").arg(k_.tanim.Name).arg(c_.Count() + 1).arg(neden));
    }

    [[noreturn]] void UzunlukHatasi() const {
        Hata(QStringLiteral("'%1' kolonunun değer sayısı diğer kolonlarınkinden farklı").arg(k_.tanim.Name));
    }

    Kolon& k_;
    int& satirSayisi_;
    std::string& tampon_;
    TColumn c_;
};

} // namespace

// Builds the table from a JSON object shaped like {"table":[descriptors], "<column>":[values]…}.
// The data columns may come in any order after the descriptor.
void TabloCoz(ondemand::value deger, TTableData& hedef) {
    ondemand::object nesne;
    if (deger.get_object().get(nesne))
        Hata(QStringLiteral("tablo bir JSON nesnesi değil"));
    std::vector<Kolon> kolonlar;
    bool tanimlar = false;
    // −1 means the row count is still unknown. A table whose columns are all empty arrays gets 0
    // rows.
    int satirSayisi = -1;
    std::string metinTamponu; // lent to each text column in turn
    for (auto alan : nesne) {
        ondemand::field f = Al(std::move(alan));
        const std::string_view anahtar = Al(f.unescaped_key());
        // The first member must be the descriptor, because the column types are needed before any
        // values can be read.
        if (!tanimlar) {
            if (anahtar != "table")
                Hata(QStringLiteral("'%1' kolonu \"table\" tanımından önce geldi").arg(Metin(anahtar)));
            kolonlar = TanimlariOku(f.value());
            tanimlar = true;
            continue;
        }
        Kolon* k = nullptr;
        for (Kolon& aday : kolonlar)
            if (aday.ad == anahtar) {
                k = &aday;
                break;
            }
        if (!k)
            Hata(QStringLiteral("'%1' kolonu tabloda tanımlı değil").arg(Metin(anahtar)));
        // A column whose values have already arrived may not come again.
        if (k->veri)
            Hata(QStringLiteral("'%1' kolonu iki kez geldi").arg(k->tanim.Name));
        KolonOkuyucu(*k, satirSayisi, metinTamponu).Oku(f.value());
    }
    if (!tanimlar)
        Hata(QStringLiteral("\"table\" tanımı yok"));
    // The result is built in a local table and assigned only at the end. Any failure thrown above
    // leaves hedef as it was.
    TTableData tablo;
    for (Kolon& k : kolonlar) {
        // Every declared column must have received values. Columns are added in descriptor order,
        // not in the order they arrived.
        if (!k.veri)
            Hata(QStringLiteral("'%1' kolonunun değerleri yok").arg(k.tanim.Name));
        tablo.AddColumn(std::move(*k.veri));
    }
    hedef = std::move(tablo);
}

void TabloCozMetin(padded_string_view json, TTableData& hedef) {
    // One parser per thread: a fresh one pays the page faults of its index buffers on every table
    // (about a tenth of the decode of a large one); a kept one holds the pages of its largest text.
    static thread_local ondemand::parser ayristirici;
    // The parser is reused for every table decoded on the same thread, so one document must be
    // finished before the next iterate call on that thread.
    ondemand::document belge = Al(ayristirici.iterate(json));
    // Decoding uses the document's root value, and the trailing check that follows then catches
    // anything after the table.
    TabloCoz(Al(belge.get_value()), hedef);
    // At the end of the text the iterator has no location left.
    if (belge.current_location().error() != OUT_OF_BOUNDS)
        Hata(QStringLiteral("tablodan sonra fazladan veri var"));
}

void TabloCozMetin(std::string_view json, TTableData& hedef) {
    // simdjson needs padding after the input, so a plain string_view is first copied into a
    // padded_string.
    const padded_string metin(json);
    TabloCozMetin(padded_string_view(metin), hedef);
}
