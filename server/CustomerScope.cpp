/*
 * Turns a user's type, representative number and account number into a SQL condition on cari c
 * plus its bind values. of() takes these from a signed-in user's record; ofUser() reads them from
 * kullanici by record number.
 */
#include "CustomerScope.h"
#include "DemoDatabase.h"

namespace {

CustomerScope scopeFor(int tip, int saticino, int carino) {
    // Type 1, or type 2 with no representative number, gets 1=1, meaning every account. Every
    // other type, including unknown ones, is limited to its own CARINO.
    if (tip == 1 || (tip == 2 && saticino <= 0))
        return {QStringLiteral("1=1"), {}};
    if (tip == 2)
        return {QStringLiteral("c.SATICINO=?"), {saticino}};
    return {QStringLiteral("c.CARINO=?"), {carino}};
}

} // namespace

CustomerScope CustomerScope::of(const DemoDatabase& db, const SonucBilgisi& user) {
    int saticino = user.FSaticiNo;
    if (user.FMusteriTipi == 2 && saticino <= 0)
        saticino = db.scalar(QStringLiteral("SELECT SATICINO FROM kullanici WHERE SIRANO=?"), {user.FSirano}).toInt();
    return scopeFor(user.FMusteriTipi, saticino, user.FCARINO);
}

CustomerScope CustomerScope::ofUser(const DemoDatabase& db, int sirano) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT MUSTERITIPI,SATICINO,CARINO FROM kullanici WHERE SIRANO=?"), {sirano});
    if (!q.next())
        return {QStringLiteral("0"), {}}; // an unknown user sees nothing
    return scopeFor(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt());
}
