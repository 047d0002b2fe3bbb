#include "HesapKaydi.h"

void HesapSayfalariniKaydet() {}
