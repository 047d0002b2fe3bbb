#pragma once
#include "Islem.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

// The one way pages reach each other and the dialogs that other subsystems provide: an operation
// is declared once as a typed key (CaprazIslemler.h), installed by whoever implements it and called
// by whoever needs it. Installing again with the same owner replaces that owner's implementation;
// another owner's installation stands in front of the earlier one until its owner is destroyed,
// and then the earlier one answers again (a test's recorder, a second window's page). A call never
// reaches an owner that is gone. A call with nothing installed does nothing and answers the result
// type's default value.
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
        auto& yigin = kayitlar_[&islem];
        std::erase_if(yigin, [sahip](const Kayit& e) { return e.olu() || e.sahip.data() == sahip; });
        yigin.push_back(std::move(k));
    }

    // Drops every implementation of the operation.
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
        bool olu() const { return sahipli && !sahip; }
    };
    // The newest implementation whose owner is still there.
    const Kayit* bul(const IslemAnahtari& islem) const {
        const auto it = kayitlar_.find(&islem);
        if (it == kayitlar_.end())
            return nullptr;
        for (auto k = it->second.rbegin(); k != it->second.rend(); ++k)
            if (!k->olu())
                return &*k;
        return nullptr;
    }

    std::unordered_map<const IslemAnahtari*, std::vector<Kayit>> kayitlar_;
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
