/*
 * Sends one BelgeIndir request and lets BelgeYanitCozucu parse the reply while it streams in.
 */
#include "BelgeAkimiIndir.h"

#include "BelgeYanitCozucu.h"
#include "ProtokolSabitleri.h"
#include "TSQLConnection.h"

#include <QUrl>

#include <string>

IndirilenBelge BelgeAkimiIndir(TSQLConnection& baglanti, int sirano,
                               const std::function<void(std::int64_t uzunluk, std::int64_t size)>& parca) {
    static const QString kYontem = QStringLiteral("BelgeIndir");
    // The quotes around the method name travel as %22. For example, sirano 42 gives the body
    // {"_parameters":[42]}.
    const QByteArray yol = QByteArray(protokol::kSunucuSinifi) + "/%22" + QUrl::toPercentEncoding(kYontem) + "%22/";
    const std::string govde = "{\"_parameters\":[" + std::to_string(sirano) + "]}";
    BelgeYanitCozucu cozucu(parca);
    baglanti.Cagir(kYontem, yol, govde,
                   [&cozucu](const char* veri, std::size_t boy) { return cozucu.Besle(veri, boy); });
    // This must follow Cagir: it throws the errors that Besle only recorded.
    cozucu.Bitir();
    IndirilenBelge belge;
    belge.size = cozucu.Boy();
    belge.adi = cozucu.Adi();
    belge.veri = std::move(cozucu.Tampon());
    return belge;
}
