#include "MesajKaydedici.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {
// The live recorders, newest last: the newest one takes the messages, so that replacing a recorder
// (the new one made before the old one goes) never leaves the hook empty.
std::vector<MesajKaydedici*>& canlilar() {
    static std::vector<MesajKaydedici*> v;
    return v;
}
} // namespace

MesajKaydedici::MesajKaydedici() {
    canlilar().push_back(this);
    MesajSorKancasiAyarla([](const MesajKaydi& k) { return canlilar().back()->kaydet(k); });
}

MesajKaydedici::~MesajKaydedici() {
    auto& v = canlilar();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (v.empty())
        MesajSorKancasiAyarla({});
}

TMsgDlgBtn MesajKaydedici::kaydet(const MesajKaydi& k) {
    kayitlar_.append(k);
    if (geldiginde_)
        geldiginde_(k);
    return cevaplar_.isEmpty() ? k.odak : cevaplar_.takeFirst();
}

QStringList MesajKaydedici::Metinler() const {
    QStringList m;
    for (const MesajKaydi& k : kayitlar_)
        m.append(k.metin);
    return m;
}
