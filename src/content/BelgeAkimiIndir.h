#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class TSQLConnection;

// A document as BelgeIndir delivered it: the announced size, the name the server gives and the
// bytes received.
struct IndirilenBelge {
    std::int64_t size = 0;
    QString adi;
    QByteArray veri;
};

// Calls BelgeIndir(sirano) on an open connection and reads the document's bytes while they arrive
// (BelgeYanitCozucu): `parca` is told the received length after every 8192-byte chunk and after the
// last one, on the calling thread. Errors as every remote call (EConnectionError, EServerError,
// EProtocolError, …).
IndirilenBelge BelgeAkimiIndir(TSQLConnection& baglanti, int sirano,
                               const std::function<void(std::int64_t uzunluk, std::int64_t size)>& parca);
