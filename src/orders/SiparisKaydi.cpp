#include "SiparisKaydi.h"

#include "SayfaKaydi.h"
#include "TSepetSayfasi.h"

void SiparisSayfalariniKaydet() { SayfaKaydi::Kaydet<TSepetSayfasi>(Sayfa::ssepet); }
