#include "BuyukHarfDogrulayici.h"

QValidator::State BuyukHarfDogrulayici::validate(QString& girdi, int&) const {
    // Not locale().toUpper(): under a Turkish locale that turns "i" into "İ".
    // A letter whose capital is longer ("ß") is left alone: the cursor must not move.
    const QString buyuk = girdi.toUpper();
    if (buyuk.size() == girdi.size())
        girdi = buyuk;
    return Acceptable;
}
