/*
 * Runs one server method and decodes its reply into typed results. Prepare builds the REST path
 * once, and the caller fills the writer from Parametreler in the method's parameter order.
 * ExecuteUpdate wraps that text as {"_parameters":[…]}, posts it through TSQLConnection::Cagir and
 * hands the 200 reply to YanitiCoz. coz matches each element of the single "result" array to the
 * expectation at the same position, and sonucCoz stores it as one alternative of Sonuc, which is
 * kept until the next execution.
 */
#include "TDSServerMethodCommand.h"

#include "KutuphaneHatalari.h"
#include "NesneOkuyucu.h"
#include "ProtokolSabitleri.h"
#include "TSQLConnection.h"
#include "TabloCozucu.h"
#include "UzakHatalar.h"

#include <QUrl>

#include <limits>

using namespace simdjson;

namespace {
// Unwraps a simdjson result or throws, so every decoding error becomes an EProtocolError that
// starts with the method name; coz relies on that prefix so it does not add the name twice.
template <class T> T al(simdjson_result<T>&& r, const QString& yontem) {
    T v{};
    if (auto e = std::move(r).get(v))
        throw EProtocolError(QStringLiteral("%1: sunucu yanıtı beklenen biçimde değil (%2).")
                                 .arg(yontem, KutuphaneHatalari::JsonHatasi(e)));
    return v;
}
} // namespace

TDSServerMethodCommand::TDSServerMethodCommand(TSQLConnection& baglanti, const QString& yontem)
    : baglanti_(baglanti), yontem_(yontem), metin_(QString::fromLatin1(protokol::kSunucuSinifi) + u'.' + yontem) {}

void TDSServerMethodCommand::Prepare() {
    // The quoted name makes the server call exactly this method instead of an "update" variant.
    yol_ = QByteArray(protokol::kSunucuSinifi) + "/%22" + QUrl::toPercentEncoding(yontem_) + "%22/";
    hazir_ = true;
}

JsonYazici& TDSServerMethodCommand::Parametreler() {
    yazici_.Temizle();
    return yazici_;
}

void TDSServerMethodCommand::ExecuteUpdate(const std::vector<SonucBeklentisi>& beklenen) {
    if (!hazir_)
        Prepare();
    // calisma_ rises before the call, so executions that throw are counted too.
    ++calisma_;
    sonuclar_.clear(); // results of the previous execution die here
    std::string govde = "{\"_parameters\":[";
    govde += yazici_.Sonuc();
    govde += "]}";
    // The writer is emptied once its text is in the body, so a repeated call must write its
    // parameters again.
    yazici_.Temizle();

    HttpYanit y = baglanti_.Cagir(yontem_, yol_, govde);
    YanitiCoz(y, beklenen);
}

void TDSServerMethodCommand::YanitiCoz(HttpYanit& y, const std::vector<SonucBeklentisi>& beklenen) {
    sonuclar_.clear();
    try {
        // coz fills a fresh vector that replaces sonuclar_ only on success; because of the clear
        // above, a throw leaves no results.
        sonuclar_ = coz(y, beklenen);
    } catch (const simdjson_error& e) {
        // A library error that slipped past the checks is still a malformed reply.
        throw EProtocolError(QStringLiteral("%1: sunucu yanıtı beklenen biçimde değil (%2).")
                                 .arg(yontem_, KutuphaneHatalari::JsonHatasi(e.error())));
    }
}

std::vector<TDSServerMethodCommand::Sonuc> TDSServerMethodCommand::coz(HttpYanit& y,
                                                                       const std::vector<SonucBeklentisi>& beklenen) {
    // The view uses the string's capacity because simdjson reads past the end of the text; a body
    // kept without that spare room makes iterate fail, and the failure is reported as
    // EProtocolError.
    ondemand::document belge =
        al(ayristirici_.iterate(padded_string_view(y.govde.data(), y.govde.size(), y.govde.capacity())), yontem_);
    ondemand::object kok = al(belge.get_object(), yontem_);

    // Walk every member, so that a reply that goes on after its closing brace, or carries a
    // second "result", is refused rather than read in part.
    std::vector<Sonuc> alinan(beklenen.size());
    bool sonucVar = false;
    for (auto uye : kok) {
        ondemand::field alan = al(std::move(uye), yontem_);
        if (al(alan.unescaped_key(), yontem_) != "result")
            continue;
        if (sonucVar)
            throw EProtocolError(QStringLiteral("%1: sunucu yanıtında iki sonuç var.").arg(yontem_));
        sonucVar = true;
        ondemand::array sonuc = al(alan.value().get_array(), yontem_);
        std::size_t i = 0;
        for (auto eleman : sonuc) {
            if (i >= beklenen.size())
                throw EProtocolError(QStringLiteral("%1: sunucu yanıtında fazla değer var.").arg(yontem_));
            try {
                sonucCoz(al(std::move(eleman), yontem_), beklenen[i], alinan[i]);
            } catch (const EProtocolError& e) {
                // Errors from al already begin with the method name and pass through unchanged;
                // the range errors of sonucCoz do not, so they get the name prefixed once.
                if (e.text().startsWith(yontem_))
                    throw;
                throw EProtocolError(yontem_ + QStringLiteral(": ") + e.text());
            }
            ++i;
        }
        if (i != beklenen.size())
            throw EProtocolError(QStringLiteral("%1: sunucu yanıtında eksik değer var.").arg(yontem_));
    }
    if (!sonucVar)
        throw EProtocolError(QStringLiteral("%1: sunucu yanıtında sonuç yok.").arg(yontem_));
    // OUT_OF_BOUNDS means the iterator used up the whole body; for {"result":[1]}x the trailing x
    // leaves it in bounds, so the reply is refused.
    if (belge.current_location().error() != OUT_OF_BOUNDS)
        throw EProtocolError(QStringLiteral("%1: sunucu yanıtının sonunda fazladan veri var.").arg(yontem_));
    return alinan;
}

void TDSServerMethodCommand::sonucCoz(ondemand::value deger, const SonucBeklentisi& b, Sonuc& hedef) {
    switch (b.tur) {
    case SonucTuru::Integer: {
        const std::int64_t v = al(deger.get_int64(), yontem_);
        // For example, 3000000000 fits in int64 but exceeds 2147483647, so it is refused instead
        // of wrapped.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw EProtocolError(QStringLiteral("tamsayı sonuç sınırların dışında."));
        hedef = static_cast<int>(v);
        break;
    }
    case SonucTuru::Int64: hedef = al(deger.get_int64(), yontem_); break;
    case SonucTuru::Double: hedef = al(deger.get_double(), yontem_); break;
    case SonucTuru::Boolean: hedef = al(deger.get_bool(), yontem_); break;
    case SonucTuru::String: {
        const std::string_view s = al(deger.get_string(), yontem_);
        // The view points into the parser's buffer, which the next parse reuses, so the text is
        // copied into a QString here.
        hedef = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        break;
    }
    case SonucTuru::TableReader: {
        TTableData veri;
        TabloCoz(deger, veri);
        // Reader and packet share the table decoding; the reader only adds its row cursor, which
        // sits before the first row.
        hedef = std::make_unique<TDBXReader>(std::move(veri));
        break;
    }
    case SonucTuru::TablePacket: {
        TTableData veri;
        TabloCoz(deger, veri);
        hedef = std::move(veri);
        break;
    }
    case SonucTuru::Stream: {
        QByteArray baytlar;
        // A null stream gives an empty byte array. Otherwise each element must be an unsigned
        // number up to 255: [72,105] gives two bytes, while 256 or -1 is refused.
        if (!al(deger.is_null(), yontem_)) {
            for (auto e : al(deger.get_array(), yontem_)) {
                const std::uint64_t v = al(al(std::move(e), yontem_).get_uint64(), yontem_);
                if (v > 255)
                    throw EProtocolError(QStringLiteral("akımda bayt olmayan bir değer var."));
                baytlar.append(static_cast<char>(v));
            }
        }
        hedef = std::make_unique<TSonucAkimi>(std::move(baytlar));
        break;
    }
    case SonucTuru::Object: {
        const JsonDugum agac = JsonDugum::Oku(deger);
        // A JSON null gives an empty pointer. Otherwise nesneUret, which every Object expectation
        // must set, makes the instance that NesneOkuyucu fills from the tree.
        if (agac.tur == JsonDugum::Tur::Bos) {
            hedef = std::unique_ptr<TTransferNesnesi>();
            break;
        }
        std::unique_ptr<TTransferNesnesi> nesne = b.nesneUret();
        NesneOkuyucu().Oku(agac, *nesne);
        hedef = std::move(nesne);
        break;
    }
    }
}
