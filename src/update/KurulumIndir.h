#pragma once
#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <string>

// Where a running installer download stands; written by the download, read by the dialog.
struct IndirmeDurumu {
    std::atomic<std::int64_t> alinan{0};
    std::atomic<std::int64_t> toplam{0}; // 0 or less: the server announced no length
};

// What arrived for the installer.
struct IndirilenKurulum {
    long durum = 0;
    std::string govde;
};

// GET of the installer address over plain HTTP with the update site's request headers: the
// connection and the reply each bounded at 60 s, redirects followed, no cookies, gzip and deflate
// decoded. Blocking (for a worker); EConnectionError on any transfer error.
IndirilenKurulum KurulumIndir(const QByteArray& adres, IndirmeDurumu& durum);
