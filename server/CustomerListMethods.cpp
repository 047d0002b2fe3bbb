/*
 * Registers four remote methods that list or count the customer accounts a signed-in user may see.
 * Each handler first builds a CustomerScope from the caller's record in argument 0, then appends
 * its own conditions and bind values to the scope's condition. CariAra and CariSepetVer pass the
 * combined condition to customers(), which runs one query on cari aliased as c and copies each row
 * into a fixed DataSnapTable layout. SepetSayisi and TusSonuclariVer run their own aggregate
 * queries under the same scope.
 */
#include "CustomerListMethods.h"
#include "AccountLedger.h"
#include "CustomerScope.h"
#include "DataSnapObject.h"
#include "DataSnapTable.h"
#include "DemoDatabase.h"
#include "MethodRegistry.h"
#include "OrderState.h"
#include "PriceCalculator.h"
#include "SearchText.h"

using namespace protokol;

namespace {

// Prepares a word for LIKE … ESCAPE '\'. Backslashes are doubled first, so the escapes added
// afterwards for % and _ are not escaped a second time. For example, 10_A becomes %10\_A%, which
// matches a literal underscore anywhere in the text.
QString likePattern(const QString& word) {
    QString escaped = word;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// A basket counts when it holds stock lines (a line without a stock is a note, not a part).
const char* kHasBasket = "EXISTS(SELECT 1 FROM sepet b WHERE b.CARINO=c.CARINO AND b.STOKNO>0)";

} // namespace

DataSnapTable CustomerListMethods::customers(const QString& where, const QVariantList& binds) const {
    // The column order here must match the order in which the loop below appends values. TLBAKIYE
    // holds the balance's magnitude and DURUM holds its side. INDIRIM is the four discount rates
    // combined into one text.
    DataSnapTable t{{"CARINO", DbxInt32},
                    {"CARIKOD", DbxWideString, 25},
                    {"CARIADI", DbxWideString, 100},
                    {"SATICISI", DbxWideString, 50},
                    {"TLBAKIYE", DbxDouble},
                    {"DURUM", DbxWideString, 1},
                    {"OZELKOD", DbxWideString, 30},
                    {"KOD1", DbxWideString, 30},
                    {"KOD2", DbxWideString, 30},
                    {"KOD3", DbxWideString, 30},
                    {"KOD4", DbxWideString, 30},
                    {"KOD5", DbxWideString, 30},
                    {"TEL1", DbxWideString, 20},
                    {"TEL2", DbxWideString, 20},
                    {"ILCE", DbxWideString, 30},
                    {"IL", DbxWideString, 30},
                    {"GSM", DbxWideString, 20},
                    {"SEPET", DbxInt32},
                    {"YETKILI", DbxWideString, 50},
                    {"INDIRIM", DbxWideString, 20},
                    {"VADE", DbxInt32},
                    {"VADEKONTROLGUN", DbxInt32},
                    {"VADEKONTROLAY", DbxInt32},
                    {"VERGIDAIRESI", DbxWideString, 40},
                    {"VERGINO", DbxWideString, 15},
                    {"ADRES1", DbxWideString, 100},
                    {"ADRES2", DbxWideString, 100},
                    {"ANAGRUP", DbxWideString, 30},
                    {"ALTGRUP", DbxWideString, 30},
                    {"FAX1", DbxWideString, 20},
                    {"FAX2", DbxWideString, 20},
                    {"EMAIL", DbxWideString, 60},
                    {"ALINDI", DbxInt32},
                    {"ONAYLANDI", DbxInt32},
                    {"GORULDU", DbxInt32},
                    {"HAZIRLANDI", DbxInt32},
                    {"PARCALIHAZIRLANDI", DbxInt32}};
    // Builds a correlated count of the account's orders in one state. The state is formatted into
    // the SQL rather than bound, so it adds no bind value and `binds` stays aligned with `where`.
    auto orders = [](int state) {
        return QStringLiteral("(SELECT COUNT(*) FROM siparis o WHERE o.CARINO=c.CARINO AND o.DURUM=%1)").arg(state);
    };
    // Result columns are: 0–3 identity and representative name; 4 the balance, debits minus
    // credits, or 0 when there are no statement rows; 5–17 OZELKOD through YETKILI; 18–21 the
    // discount rates; 22–33 terms, tax, address and contact; 34–38 the five order counts. The LEFT
    // JOIN keeps accounts without a representative. Because ORDER BY is appended, `where` must be
    // a bare condition.
    QSqlQuery q = ctx_.db->exec(
        QStringLiteral("SELECT c.CARINO,c.CARIKOD,c.CARIADI,s.ADI,"
                       " COALESCE((SELECT SUM(e.BORC)-SUM(e.ALACAK) FROM ekstre_ozet e WHERE e.CARINO=c.CARINO),0),"
                       " c.OZELKOD,c.KOD1,c.KOD2,c.KOD3,c.KOD4,c.KOD5,c.TEL1,c.TEL2,c.ILCE,c.SEHIR,c.GSM,"
                       " (SELECT COUNT(*) FROM sepet b WHERE b.CARINO=c.CARINO AND b.STOKNO>0),c.YETKILI,"
                       " c.IND1,c.IND2,c.IND3,c.IND4,c.VADE,c.VADEKONTROLGUN,c.VADEKONTROLAY,c.VERGIDAIRESI,c.VERGINO,"
                       " c.ADRES1,c.ADRES2,c.ANAGRUP,c.ALTGRUP,c.FAX1,c.FAX2,c.EMAIL,") +
            QStringList{orders(OrderState::Alindi), orders(OrderState::Onaylandi), orders(OrderState::Goruldu),
                        orders(OrderState::Hazirlandi), orders(OrderState::ParcaliHazirlandi)}
                .join(u',') +
            QStringLiteral(" FROM cari c LEFT JOIN satici s ON s.SATICINO=c.SATICINO WHERE ") + where +
            QStringLiteral(" ORDER BY c.CARIADI,c.CARINO"),
        binds);
    while (q.next()) {
        QVariantList row;
        // The balance is rounded once, and that same value feeds both the magnitude cell and
        // AccountLedger::side, so the two cells agree.
        const double bakiye = PriceCalculator::round2(q.value(4).toDouble());
        row << q.value(0) << q.value(1) << q.value(2) << q.value(3) << std::abs(bakiye)
            << AccountLedger::side(bakiye).trimmed();
        for (int i = 5; i <= 17; ++i) // OZELKOD .. YETKILI
            row << q.value(i);
        // The four rates IND1..IND4 become the single INDIRIM cell. This is why the row moves from
        // query column 17 straight to 22.
        row << PriceCalculator::discountText(
            {q.value(18).toDouble(), q.value(19).toDouble(), q.value(20).toDouble(), q.value(21).toDouble()});
        for (int i = 22; i <= 38; ++i) // VADE .. PARCALIHAZIRLANDI
            row << q.value(i);
        // The row must hold exactly one value per table column; appendRow asserts this.
        t.appendRow(row);
    }
    return t;
}

void CustomerListMethods::registerMethods(MethodRegistry& registry) {
    registry.add(QStringLiteral("CariAra"), QStringLiteral("os"), [this](const MethodCall& call) {
        // The scope limits the rows to the accounts the caller's record allows.
        const CustomerScope scope = CustomerScope::of(*ctx_.db, call.record(0));
        QString where = scope.where;
        QVariantList binds = scope.binds;
        // Every word must match the account's name, code, town or contact, or be its number.
        for (const QString& w : SearchText::words(call.text(1))) {
            where += QStringLiteral(" AND (c.ARAMA LIKE ? ESCAPE '\\' OR CAST(c.CARINO AS TEXT)=?)");
            // Each word adds two binds in placeholder order: the escaped pattern for ARAMA and the
            // raw word for the number. For example, the word 42 matches account 42 or any ARAMA
            // containing 42. Words are ANDed, so each one narrows the list.
            binds << likePattern(w) << w;
        }
        return MethodResult::table(customers(where, binds));
    });

    registry.add(QStringLiteral("SepetSayisi"), QStringLiteral("o"), [this](const MethodCall& call) {
        const CustomerScope scope = CustomerScope::of(*ctx_.db, call.record(0));
        // Uses the same scope and basket condition as list 1 of CariSepetVer.
        return MethodResult::integer(ctx_.db
                                         ->scalar(QStringLiteral("SELECT COUNT(*) FROM cari c WHERE ") + scope.where +
                                                      QStringLiteral(" AND ") + QLatin1String(kHasBasket),
                                                  scope.binds)
                                         .toInt());
    });

    registry.add(QStringLiteral("TusSonuclariVer"), QStringLiteral("o"), [this](const MethodCall& call) {
        const CustomerScope scope = CustomerScope::of(*ctx_.db, call.record(0));
        // Joining cari applies the scope to the orders, and grouping yields one count per DURUM
        // value.
        QSqlQuery q =
            ctx_.db->exec(QStringLiteral("SELECT o.DURUM,COUNT(*) FROM siparis o JOIN cari c ON c.CARINO=o.CARINO"
                                         " WHERE ") +
                              scope.where + QStringLiteral(" GROUP BY o.DURUM"),
                          scope.binds);
        // A state with no orders is absent from the hash, so count.value gives 0 for it. DURUM
        // values outside the six fields are ignored.
        QHash<int, int> count;
        while (q.next())
            count.insert(q.value(0).toInt(), q.value(1).toInt());
        DataSnapObject o(QStringLiteral("baglantiu.TTusSonuclari"));
        o.integer("FAlindi", count.value(OrderState::Alindi))
            .integer("FOnaylandi", count.value(OrderState::Onaylandi))
            .integer("FParcaliHazirlandi", count.value(OrderState::ParcaliHazirlandi))
            .integer("FSevkEdildi", count.value(OrderState::SevkEdildi))
            .integer("FHazirlandi", count.value(OrderState::Hazirlandi))
            .integer("FGoruldu", count.value(OrderState::Goruldu));
        return MethodResult::object(o);
    });

    registry.add(QStringLiteral("CariSepetVer"), QStringLiteral("oi"), [this](const MethodCall& call) {
        const CustomerScope scope = CustomerScope::of(*ctx_.db, call.record(0));
        // Argument 1 selects the list. 1 is tested first and always means accounts with a basket.
        // A value from OrderState::Alindi through SevkEdildi means accounts with at least one
        // order in that state.
        const int n = call.integer(1);
        QString where = scope.where;
        QVariantList binds = scope.binds;
        if (n == 1) {
            where += QStringLiteral(" AND ") + QLatin1String(kHasBasket);
        } else if (n >= OrderState::Alindi && n <= OrderState::SevkEdildi) {
            where += QStringLiteral(" AND EXISTS(SELECT 1 FROM siparis o WHERE o.CARINO=c.CARINO AND o.DURUM=?)");
            // The state is bound here, matching the ? just appended.
            binds << n;
        } else {
            where += QStringLiteral(" AND 0"); // no such list: no rows, but every column
        }
        return MethodResult::table(customers(where, binds));
    });
}
