#pragma once
#include <type_traits>

// The key of one cross-page operation or late-bound dialog, typed by its signature. Keys are
// declared once in CaprazIslemler.h; the registry (IslemKaydi) maps each key to whoever implements
// it. A key is identified by its address, so it must be an inline variable of namespace scope.
class IslemAnahtari {
public:
    constexpr explicit IslemAnahtari(const char* ad) : ad_(ad) {}
    IslemAnahtari(const IslemAnahtari&) = delete;
    IslemAnahtari& operator=(const IslemAnahtari&) = delete;
    constexpr const char* Ad() const { return ad_; }

private:
    const char* ad_;
};

template <typename Imza> class Islem;

template <typename R, typename... A> class Islem<R(A...)> : public IslemAnahtari {
public:
    using IslemAnahtari::IslemAnahtari;
    using Sonuc = R;
};
