/*
 * Turns any standard exception into the kind name and text that error messages show.
 */
#include "HataTuru.h"

#include "EHata.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

QString HataTuruAdi(const std::exception& hata) {
    const char* ham = typeid(hata).name();
    int durum = 0;
    // __cxa_demangle returns a malloc-allocated name, hence std::free; when it fails, the raw
    // typeid name is shown.
    std::unique_ptr<char, void (*)(void*)> ad(abi::__cxa_demangle(ham, nullptr, nullptr, &durum), std::free);
    return QString::fromLatin1(durum == 0 && ad ? ad.get() : ham);
}

QString HataMetni(const std::exception& hata) {
    if (const auto* e = dynamic_cast<const EHata*>(&hata))
        return e->text();
    return QString::fromUtf8(hata.what());
}
