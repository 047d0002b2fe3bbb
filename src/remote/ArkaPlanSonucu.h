#pragma once
#include <QString>

#include <exception>
#include <optional>
#include <utility>

// What a background work hands to its continuation: the value it returned, or the error that
// escaped it with the error's text.
template <typename T> class ArkaPlanSonucu {
public:
    static ArkaPlanSonucu Deger(T deger) {
        ArkaPlanSonucu s;
        s.deger_.emplace(std::move(deger));
        return s;
    }
    static ArkaPlanSonucu Hata(std::exception_ptr hata) {
        ArkaPlanSonucu s;
        s.hata_ = std::move(hata);
        try {
            std::rethrow_exception(s.hata_);
        } catch (const std::exception& e) {
            s.metin_ = QString::fromUtf8(e.what());
        } catch (...) {
        }
        return s;
    }

    bool Basarili() const { return deger_.has_value(); }
    // The value; only when Basarili().
    T& Deger() { return *deger_; }
    const T& Deger() const { return *deger_; }
    // The error's text (empty when the work succeeded or the error carried none).
    const QString& HataMetni() const { return metin_; }
    // Raises the error again (for the general error display), nothing when the work succeeded.
    void HatayiYinele() const {
        if (hata_)
            std::rethrow_exception(hata_);
    }

private:
    std::optional<T> deger_;
    std::exception_ptr hata_;
    QString metin_;
};
