#include "IcerikKaydi.h"

void IcerikSayfalariniKaydet() {}
