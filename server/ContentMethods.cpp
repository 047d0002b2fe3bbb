/*
 * Registers the content methods on a MethodRegistry: a ticker text from ayar, three banner
 * streams, a row of counts for the session's customer, the opening screens from ekran, and the
 * document list and download from belge. The lambdas read ctx_.db for data and ctx_.media for
 * binary content. Screen pictures are looked up by the screen's SIRANO and sent as hex text inside
 * the objects that screenObject builds.
 */
#include "ContentMethods.h"
#include "DataSnapObject.h"
#include "DataSnapTable.h"
#include "DemoDatabase.h"
#include "JsonText.h"
#include "MediaStore.h"
#include "MethodRegistry.h"

using namespace protokol;

namespace {

// Expects the columns SIRANO, SIRA, BASLIK, ARAMA in that order: FSiraNo takes the display order
// SIRA, while the picture is looked up by SIRANO. The picture goes out as uppercase hex, so bytes
// 0x1f 0xa0 become "1FA0".
DataSnapObject screenObject(const QSqlQuery& q, MediaStore& media) {
    DataSnapObject o(QStringLiteral("mobilstokunit.TAcilisEkran"));
    o.integer("FSiraNo", q.value(1).toInt())
        .text("FResim", QString::fromLatin1(media.screenPicture(q.value(0).toInt()).toHex().toUpper()))
        .text("FBaslik", q.value(2).toString())
        .text("FArama", q.value(3).toString());
    return o;
}

} // namespace

void ContentMethods::registerMethods(MethodRegistry& registry) {
    registry.add(QStringLiteral("KayanYaziGetir"), QString(), [this](const MethodCall&) {
        return MethodResult::text(
            ctx_.db->scalar(QStringLiteral("SELECT DEGER FROM ayar WHERE ANAHTAR='KAYANYAZI'")).toString());
    });

    const QStringList banners = {QStringLiteral("BannerResimVer"), QStringLiteral("BannerResimVer2"),
                                 QStringLiteral("BannerResimVer3")};
    // i is captured by value, so the three names serve banners 1, 2 and 3.
    for (int i = 0; i < banners.size(); ++i)
        registry.add(banners[i], QString(),
                     [this, i](const MethodCall&) { return MethodResult::stream(ctx_.media->banner(i + 1)); });

    registry.add(QStringLiteral("BalonGetir"), QStringLiteral("o"), [this](const MethodCall& call) {
        const SonucBilgisi bil = call.record(0);
        DemoDatabase& db = *ctx_.db;
        // Each count goes into the single row returned below, for the session's customer FCARINO.
        const int sepet = db.scalar(QStringLiteral("SELECT COUNT(*) FROM sepet WHERE CARINO=?"), {bil.FCARINO}).toInt();
        const int yeni = db.scalar(QStringLiteral("SELECT COUNT(*) FROM stok WHERE Y=1")).toInt();
        // Customers whose FMusteriTipi is 4 always see 0 campaigns.
        const int kampanya =
            bil.FMusteriTipi == 4
                ? 0
                : db.scalar(QStringLiteral("SELECT COUNT(*) FROM stok WHERE K>0 AND KAMPFIYAT>0")).toInt();
        const int duyuru = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ekran")).toInt();
        // Counts the order lines still open: a line of 5 with 3 delivered and 2 cancelled leaves 0
        // and is not counted, and the 0.0001 margin keeps rounding remainders from counting. The
        // count is read as a double to fill the DbxDouble BAKIYE column.
        const double bakiye =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM siparis_satir l JOIN siparis o ON o.IDNO=l.IDNO"
                                     " WHERE o.CARINO=? AND l.MIKTAR-l.TESLIMEDILEN-l.IPTAL>0.0001"),
                      {bil.FCARINO})
                .toDouble();
        DataSnapTable t{{"SEPET", DbxInt32},
                        {"YENI", DbxInt32},
                        {"KAMPANYA", DbxInt32},
                        {"DUYURU", DbxInt32},
                        {"BAKIYE", DbxDouble}};
        t.appendRow({sepet, yeni, kampanya, duyuru, bakiye});
        return MethodResult::table(t);
    });

    registry.add(QStringLiteral("AcilisReklamAdet"), QString(), [this](const MethodCall&) {
        return MethodResult::integer(ctx_.db->scalar(QStringLiteral("SELECT COUNT(*) FROM ekran")).toInt());
    });

    // The index is clamped to 0 so that the query never binds a negative OFFSET; a negative
    // request is still turned into a null object by the check after it.
    registry.add(QStringLiteral("AcilisREklamVer"), QStringLiteral("i"), [this](const MethodCall& call) {
        // sira counts from 0 in display order; outside the list there is no advertisement.
        QSqlQuery q = ctx_.db->exec(QStringLiteral("SELECT SIRANO,SIRA,BASLIK,ARAMA FROM ekran ORDER BY SIRA,SIRANO"
                                                   " LIMIT 1 OFFSET ?"),
                                    {std::max(0, call.integer(0))});
        if (call.integer(0) < 0 || !q.next())
            return MethodResult::nullObject();
        return MethodResult::object(screenObject(q, *ctx_.media));
    });

    // Same screens in the same order as AcilisREklamVer, all at once inside one wrapper object.
    registry.add(QStringLiteral("AcilisEkranlarVer2"), QString(), [this](const MethodCall&) {
        QSqlQuery q = ctx_.db->exec(QStringLiteral("SELECT SIRANO,SIRA,BASLIK,ARAMA FROM ekran ORDER BY SIRA,SIRANO"));
        QList<DataSnapObject> list;
        while (q.next())
            list.append(screenObject(q, *ctx_.media));
        DataSnapObject all(QStringLiteral("mobilstokunit.TAcilisEkranlariki"));
        all.objects("FEkranlar", list);
        return MethodResult::object(all);
    });

    registry.add(QStringLiteral("DosyaListesi2"), QString(), [this](const MethodCall&) {
        DataSnapTable t{{"SIRANO", DbxInt32},
                        {"ACIKLAMA", DbxWideString, 100},
                        {"DOSYAYOL", DbxWideString, 200},
                        {"TUR", DbxInt32},
                        {"ILERI", DbxInt32}};
        // TUR and ILERI are 0 for every document.
        QSqlQuery q = ctx_.db->exec(QStringLiteral("SELECT SIRANO,ACIKLAMA,DOSYAYOL,0,0 FROM belge ORDER BY SIRANO"));
        t.appendQuery(q);
        return MethodResult::table(t);
    });

    registry.add(QStringLiteral("BelgeIndir"), QStringLiteral("i"), [this](const MethodCall& call) {
        QString name;
        // document also fills name, which is sent beside the bytes as a JSON string.
        const QByteArray bytes = ctx_.media->document(call.integer(0), &name);
        return MethodResult::stream(bytes, {JsonText::string(name)});
    });
}
