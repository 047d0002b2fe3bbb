/*
 * Registers GuncellemeAc so that it shows a modal Tdosyaindir with the server's version and the
 * caller's connection.
 */
#include "GuncellemeKaydi.h"

#include "CaprazIslemler.h"
#include "IslemKaydi.h"
#include "Tdosyaindir.h"

void GuncellemeyiKaydet() {
    IslemKur(CaprazIslem::GuncellemeAc, nullptr, [](QWidget* sahip, TSQLConnection& bag, int version) {
        Tdosyaindir d(sahip, version);
        d.bag = &bag;
        d.exec();
    });
}
