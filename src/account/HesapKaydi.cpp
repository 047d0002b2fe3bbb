/*
 * Registers the statement page and the virtual POS page with SayfaKaydi, each under its Sayfa key.
 */
#include "HesapKaydi.h"

#include "SayfaKaydi.h"
#include "TCariEkstreSayfasi.h"
#include "TSanalPosSayfasi.h"

void HesapSayfalariniKaydet() {
    SayfaKaydi::Kaydet<TCariEkstreSayfasi>(Sayfa::sccariekstre);
    SayfaKaydi::Kaydet<TSanalPosSayfasi>(Sayfa::ss);
}
