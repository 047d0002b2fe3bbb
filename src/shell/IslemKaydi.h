#pragma once
#include "Islem.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <functional>
#include <unordered_map>
#include <utility>

// The one way pages reach each other and the dialogs that other subsystems provide: an operation
// is declared once as a typed key (CaprazIslemler.h), installed by whoever implements it and called
// by whoever needs it. Installing again replaces the implementation. An implementation installed
// with an owner is dropped when the owner is destroyed, so a call never reaches a page that is gone.
// A call with nothing installed does nothing and answers the result type's default value.
//
// Interface thread only.
class IslemKaydi {
public:
    static IslemKaydi& Al();

    template <typename R, typename... A>
    void Kur(const Islem<R(A...)>& islem, std::function<R(A...)> uygulama, QObject* sahip = nullptr) {
        Kayit k;
        k.uygulama = std::move(uygulama);
        k.sahip = sahip;
        k.sahipli = sahip != nullptr;
        kayitlar_[&islem] = std::move(k);
    }

    void Kaldir(const IslemAnahtari& islem) { kayitlar_.erase(&islem); }

    bool Var(const IslemAnahtari& islem) const { return bul(islem) != nullptr; }

    // The implementation itself (empty when none is installed), for a worker that must not reach
    // the registry: taken on the interface thread before the work starts.
    template <typename R, typename... A> std::function<R(A...)> Uygulama(const Islem<R(A...)>& islem) const {
        const Kayit* k = bul(islem);
        return k ? std::any_cast<std::function<R(A...)>>(k->uygulama) : std::function<R(A...)>();
    }

    template <typename R, typename... A, typename... B> R Cagir(const Islem<R(A...)>& islem, B&&... argumanlar) const {
        const Kayit* k = bul(islem);
        if (!k) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        // A copy: the operation may install another implementation while it runs.
        const auto uygulama = std::any_cast<std::function<R(A...)>>(k->uygulama);
        return uygulama(std::forward<B>(argumanlar)...);
    }

private:
    struct Kayit {
        std::any uygulama;
        QPointer<QObject> sahip;
        bool sahipli = false;
    };
    const Kayit* bul(const IslemAnahtari& islem) const {
        const auto it = kayitlar_.find(&islem);
        if (it == kayitlar_.end() || (it->second.sahipli && !it->second.sahip))
            return nullptr;
        return &it->second;
    }

    std::unordered_map<const IslemAnahtari*, Kayit> kayitlar_;
};

// Shorthands for the registry of the process.
template <typename R, typename... A, typename F>
void IslemKur(const Islem<R(A...)>& islem, QObject* sahip, F&& uygulama) {
    IslemKaydi::Al().Kur(islem, std::function<R(A...)>(std::forward<F>(uygulama)), sahip);
}

template <typename R, typename... A, typename... B> R IslemCagir(const Islem<R(A...)>& islem, B&&... argumanlar) {
    return IslemKaydi::Al().Cagir(islem, std::forward<B>(argumanlar)...);
}

inline bool IslemVar(const IslemAnahtari& islem) { return IslemKaydi::Al().Var(islem); }
