#pragma once
#include "SonucBilgisi.h"

#include <QString>
#include <QVariantList>

class DemoDatabase;

// Which customer accounts a signed-in user may list and report on: the distributor's staff
// (type 1) all of them, a sales representative (type 2) the accounts of their representative
// number, a dealer only its own account. `where` is a condition on cari aliased as c.
struct CustomerScope {
    QString where;
    QVariantList binds;

    static CustomerScope of(const DemoDatabase& db, const SonucBilgisi& user);
    // The same for the user with record number `sirano` (reports name the user only by it).
    static CustomerScope ofUser(const DemoDatabase& db, int sirano);
};
