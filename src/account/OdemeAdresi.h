#pragma once
#include <QString>

// The address of the online payment page for one customer account:
// <taban>/Brimola.html?carino=<carino>&sube=MERKEZ&firmasi=<firma>&bakiye=<bakiye>.
// `taban` is the deployment's payment base (scheme and host, a trailing "/" is dropped). The keys,
// their order and the path are fixed; every value is percent-encoded as UTF-8, so that a name such
// as "A&B OTO" or "ŞAHİN #2" reaches the page whole instead of cutting the query.
QString OdemeAdresi(const QString& taban, int carino, const QString& firma, const QString& bakiye);
