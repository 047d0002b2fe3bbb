#pragma once
#include "ArkaPlanSonucu.h"

#include <QObject>

#include <functional>
#include <memory>

class QThreadPool;

// Runs `is` on a worker of the background pool, then `devam` on the interface thread with what
// the work returned or the error that escaped it (ArkaPlanSonucu). The continuation is dropped when
// `baglam` (the page or dialog) is gone by then. The work must not touch `baglam` nor any widget:
// whatever it needs is taken on the interface thread before the call and captured by value.
template <typename T>
void ArkaPlandaCalistir(QObject* baglam, std::function<T()> is, std::function<void(ArkaPlanSonucu<T>&)> devam);

// The untyped form: an error escaping `is` does not skip the continuation (the page must be
// restored); it is raised again on the interface thread after the continuation, where the general
// error display shows it.
void ArkaPlandaCalistir(QObject* baglam, std::function<void()> is, std::function<void()> devam);

// Like ArkaPlandaCalistir, but on a one-off thread of its own instead of the pool. The thread
// belongs to `baglam`: destroying `baglam` waits for the work to end and drops the continuation,
// so the work must never wait for the interface thread (no ArayuzdeCalistir, no message).
template <typename T>
void AyriThreaddeCalistir(QObject* baglam, std::function<T()> is, std::function<void(ArkaPlanSonucu<T>&)> devam);

// Called on a worker: runs `is` on the interface thread and returns when it has run. Called on
// the interface thread: runs it at once.
void ArayuzdeCalistir(const std::function<void()>& is);

// The pool (at least four threads: the work waits on the network).
QThreadPool& ArkaPlanHavuzu();

namespace arkaplan_detay {
// Runs `is` on the pool, then `devam` on the interface thread unless `baglam` is gone.
void HavuzdaCalistir(QObject* baglam, std::function<void()> is, std::function<void()> devam);
// Runs `is` on a thread owned by `baglam`, then `devam` on the interface thread.
void AyriThreadde(QObject* baglam, std::function<void()> is, std::function<void()> devam);

template <typename T>
std::pair<std::function<void()>, std::function<void()>> Bagla(std::function<T()> is,
                                                              std::function<void(ArkaPlanSonucu<T>&)> devam) {
    auto sonuc = std::make_shared<std::optional<ArkaPlanSonucu<T>>>();
    std::function<void()> calis = [sonuc, is = std::move(is)] {
        try {
            sonuc->emplace(ArkaPlanSonucu<T>::Deger(is()));
        } catch (...) {
            sonuc->emplace(ArkaPlanSonucu<T>::Hata(std::current_exception()));
        }
    };
    std::function<void()> bitir = [sonuc, devam = std::move(devam)] {
        if (devam && sonuc->has_value())
            devam(**sonuc);
    };
    return {std::move(calis), std::move(bitir)};
}
} // namespace arkaplan_detay

template <typename T>
void ArkaPlandaCalistir(QObject* baglam, std::function<T()> is, std::function<void(ArkaPlanSonucu<T>&)> devam) {
    auto [calis, bitir] = arkaplan_detay::Bagla<T>(std::move(is), std::move(devam));
    arkaplan_detay::HavuzdaCalistir(baglam, std::move(calis), std::move(bitir));
}

template <typename T>
void AyriThreaddeCalistir(QObject* baglam, std::function<T()> is, std::function<void(ArkaPlanSonucu<T>&)> devam) {
    auto [calis, bitir] = arkaplan_detay::Bagla<T>(std::move(is), std::move(devam));
    arkaplan_detay::AyriThreadde(baglam, std::move(calis), std::move(bitir));
}
