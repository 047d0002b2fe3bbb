/*
 * Registers the catalogue methods: a word search, the new-items and campaign lists, product
 * pictures and the department list. The three stock lists share StockTable's column list and table
 * builder. The builder prices each row for the asking customer's terms and type.
 */
#include "StockMethods.h"
#include "CatalogueSeeder.h"
#include "DemoDatabase.h"
#include "MediaStore.h"
#include "MethodRegistry.h"
#include "SearchText.h"
#include "StockTable.h"

namespace {

// The backslash is escaped first so the escapes added for '%' and '_' are not doubled; '10%'
// becomes '%10\%%', which is matched with ESCAPE '\'.
QString likePattern(const QString& word) {
    QString escaped = word;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

} // namespace

void StockMethods::registerMethods(MethodRegistry& registry) {
    registry.add(QStringLiteral("StokAraGetirOrvak"), QStringLiteral("so"), [this](const MethodCall& call) {
        const SonucBilgisi bilgi = call.record(1);
        // Every folded word must occur in ARAMA, so 'ön tampon' finds only rows containing both ON
        // and TAMPON, in any order.
        const QStringList words = SearchText::words(call.text(0));
        QString sql = QStringLiteral("SELECT ") + StockTable::selectColumns() + QStringLiteral(" FROM stok");
        QVariantList binds;
        if (words.isEmpty()) {
            sql += QStringLiteral(" WHERE 0"); // nothing to look for: no rows, but every column
        } else {
            QStringList where;
            for (const QString& w : words) {
                where << QStringLiteral("ARAMA LIKE ? ESCAPE '\\'");
                binds << likePattern(w);
            }
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        }
        sql += QStringLiteral(" ORDER BY DURUM DESC, STOK_STOKNO");
        QSqlQuery q = ctx_.db->exec(sql, binds);
        // Prices use the account and customer type from the caller's sign-in record in parameter
        // 1.
        return MethodResult::table(
            StockTable::build(q, CustomerTerms::load(*ctx_.db, bilgi.FCARINO), bilgi.FMusteriTipi));
    });

    registry.add(QStringLiteral("YenilerVer2Orvak"), QStringLiteral("i"), [this](const MethodCall& call) {
        const CustomerTerms terms = CustomerTerms::load(*ctx_.db, call.integer(0));
        // The type is the smallest one above 2 among the account's users; with no such user, MIN
        // is NULL and reads as 0.
        const int tip =
            ctx_.db
                ->scalar(QStringLiteral("SELECT MIN(MUSTERITIPI) FROM kullanici WHERE CARINO=? AND MUSTERITIPI>2"),
                         {terms.carino})
                .toInt();
        // Lists the items flagged Y=1, highest stock numbers first.
        QSqlQuery q = ctx_.db->exec(QStringLiteral("SELECT ") + StockTable::selectColumns() +
                                    QStringLiteral(" FROM stok WHERE Y=1 ORDER BY STOK_STOKNO DESC"));
        return MethodResult::table(StockTable::build(q, terms, tip));
    });

    registry.add(QStringLiteral("KampanyaliVer2Orvak"), QStringLiteral("ii"), [this](const MethodCall& call) {
        const CustomerTerms terms = CustomerTerms::load(*ctx_.db, call.integer(0));
        const int tip = call.integer(1);
        // Customer type 4 has no campaigns: the list is empty but keeps its columns.
        QSqlQuery q = ctx_.db->exec(
            QStringLiteral("SELECT ") + StockTable::selectColumns() +
                QStringLiteral(" FROM stok WHERE K>0 AND KAMPFIYAT>0 AND ?<>4 ORDER BY ANAGRUP, STOK_STOKNO"),
            {tip});
        return MethodResult::table(StockTable::build(q, terms, tip));
    });

    // Returns the picture for the stock number in parameter 0 as a stream.
    registry.add(QStringLiteral("ResimVer5"), QStringLiteral("i"), [this](const MethodCall& call) {
        return MethodResult::stream(ctx_.media->productPicture(call.integer(0)));
    });

    // The first entry stands for all departments and is followed by the seeded departments, all
    // joined by '|'.
    registry.add(QStringLiteral("DepartmanlariVer"), QString(), [](const MethodCall&) {
        return MethodResult::text(
            (QStringList{QStringLiteral("Tüm Departmanlar")} + CatalogueSeeder::departments()).join(u'|'));
    });
}
