/*
 * Asks the server for the footer of an order and copies it into the caller's object when one
 * arrives.
 */
#include "SiparisDipYukle.h"

#include "TServerMethods1Client.h"
#include "TSiparisDipAyrinti.h"

void SiparisDipAl(TServerMethods1Client& vekil, int idno, TSiparisDipAyrinti& asagi) {
    if (const TSiparisDipAyrinti* d = vekil.SiparisAytintisiDip(0, idno))
        asagi.Kopyala(*d);
}
