/*
 * Serves the distributor's reports as remote methods: registerMethods binds three names to
 * handlers. Two return tables, one of orders and one of sold stock, and the third returns a PDF
 * chosen by report number. Every query is limited by a CustomerScope, whose WHERE fragment and
 * binds come first, with any date range appended after them. Order amounts are recomputed line by
 * line through PriceCalculator, and the account reports take balances and open debits from an
 * AccountLedger loaded at the report day.
 */
#include "ReportMethods.h"
#include "AccountLedger.h"
#include "CustomerScope.h"
#include "DataSnapTable.h"
#include "DemoDatabase.h"
#include "DemoDate.h"
#include "DemoError.h"
#include "MethodRegistry.h"
#include "OrderState.h"
#include "PriceCalculator.h"
#include "ReportDocument.h"

#include <array>
#include <map>

using namespace protokol;

namespace {

// Turns a day count from the client into a date; an invalid one aborts the call with a DemoError.
QDate dayOf(double days) {
    const QDateTime dt = DemoDate::fromDays(days);
    if (!dt.isValid())
        throw DemoError(QStringLiteral("Geçersiz tarih: %1").arg(days));
    return dt.date();
}

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Orders and their lines between two days (both whole), for the accounts of a scope.
QString orderRange(const CustomerScope& scope, QVariantList& binds, const QDate& from, const QDate& to) {
    // The scope's binds must come before the two dates because its fragment comes first in the
    // WHERE text. The upper bound is the day after `to` and exclusive, so entries at any hour of
    // the last day are included.
    binds = scope.binds;
    binds << from.toString(Qt::ISODate) << to.addDays(1).toString(Qt::ISODate);
    return QStringLiteral(" WHERE ") + scope.where + QStringLiteral(" AND o.TARIH>=? AND o.TARIH<?");
}

// Narrows a scope to the representative of that name, when `name` is one.
CustomerScope withRepresentative(const DemoDatabase& db, CustomerScope scope, const QString& name) {
    const QVariant rep = db.scalar(QStringLiteral("SELECT SATICINO FROM satici WHERE ADI=?"), {name.trimmed()});
    // When the lookup yields no valid value, the scope is returned unchanged and still covers
    // every representative in it.
    if (rep.isValid()) {
        scope.where += QStringLiteral(" AND c.SATICINO=?");
        scope.binds << rep;
    }
    return scope;
}

QString m(double v) { return AccountLedger::money(v); }

} // namespace

void ReportMethods::registerMethods(MethodRegistry& registry) {
    registry.add(QStringLiteral("RaporGetir"), QStringLiteral("iiiisdd"), [this](const MethodCall& call) {
        // Arguments 0, 2, 3 and 4 feed reportPdf; the two reals are day counts for the range.
        return MethodResult::stream(reportPdf(call.integer(0), call.integer(2), call.integer(3), call.text(4),
                                              dayOf(call.real(5)), dayOf(call.real(6))));
    });

    registry.add(QStringLiteral("RaporAlinanSiparisler"), QStringLiteral("odd"), [this](const MethodCall& call) {
        // The dialog's table prescribes these columns in this order (IDNO is a float there).
        DataSnapTable t{{"SATICIADI", DbxWideString, 50},
                        {"IDNO", DbxDouble},
                        {"CARINO", DbxInt32},
                        {"TARIH", DbxDateTime},
                        {"KUR", DbxWideString, 5},
                        {"KURTL", DbxDouble},
                        {"VERENIDNO", DbxInt32},
                        {"KARGO", DbxWideString, 50},
                        {"TESLIM", DbxWideString, 50},
                        {"VEREN", DbxWideString, 50},
                        {"CARIKOD", DbxWideString, 25},
                        {"CARIADI", DbxWideString, 100},
                        {"DURUM", DbxWideString, 100},
                        {"KARGOADI", DbxWideString, 50},
                        {"VERGI", DbxDouble},
                        {"NETTUTAR", DbxDouble},
                        {"TUTAR", DbxDouble}};
        // Argument 0 is a record that CustomerScope::of turns into the account filter.
        const CustomerScope scope = CustomerScope::of(*ctx_.db, call.record(0));
        QVariantList binds;
        const QString where = orderRange(scope, binds, dayOf(call.real(1)), dayOf(call.real(2)));
        const QString from = QStringLiteral(" FROM siparis o JOIN cari c ON c.CARINO=o.CARINO");

        // First pass: sums each order's recomputed line amounts by IDNO. Each line value is
        // already rounded, and the sums are rounded once more when written out.
        std::map<int, PriceCalculator::LineAmounts> sums;
        QSqlQuery l =
            ctx_.db->exec(QStringLiteral("SELECT l.IDNO,l.MIKTAR,l.BIRIMFIYAT,l.IND1,l.IND2,l.IND3,l.IND4,l.KDV") +
                              from + QStringLiteral(" JOIN siparis_satir l ON l.IDNO=o.IDNO") + where,
                          binds);
        while (l.next()) {
            const auto a = PriceCalculator::line(
                l.value(1).toDouble(), l.value(2).toDouble(),
                {l.value(3).toDouble(), l.value(4).toDouble(), l.value(5).toDouble(), l.value(6).toDouble()},
                l.value(7).toDouble());
            auto& s = sums[l.value(0).toInt()];
            s.tutar += a.tutar;
            s.netTutar += a.netTutar;
            s.vergi += a.vergi;
        }
        // This query uses the same FROM, WHERE and binds as the line query, so both passes see the
        // same orders. The LEFT JOINs keep orders that have no representative, shipping, delivery
        // or carrier name.
        QSqlQuery q = ctx_.db->exec(
            QStringLiteral(
                "SELECT sa.ADI,o.IDNO,o.CARINO,o.TARIH,o.VERENID,g.ADI,te.ADI,o.VEREN,c.CARIKOD,c.CARIADI,o.DURUM,"
                "k.ADI") +
                from +
                QStringLiteral(
                    " LEFT JOIN satici sa ON sa.SATICINO=c.SATICINO LEFT JOIN gonderim g ON g.ID=o.GONDERIMID"
                    " LEFT JOIN teslim te ON te.ID=o.TESLIMID LEFT JOIN kargofirma k ON k.SIRANO=o.KARGOFIRMAID") +
                where + QStringLiteral(" ORDER BY sa.ADI,o.TARIH,o.IDNO"),
            binds);
        while (q.next()) {
            // An order without lines finds no entry and gets zeros from the default-inserted sums.
            const auto s = sums[q.value(1).toInt()];
            // Currency is always TL at rate 1.0. The state number is turned into text by
            // OrderState::name, and the stored date text is turned into a date by DemoDate::parse.
            t.appendRow({q.value(0), q.value(1).toDouble(), q.value(2), DemoDate::parse(q.value(3).toString()),
                         QStringLiteral("TL"), 1.0, q.value(4), q.value(5), q.value(6), q.value(7), q.value(8),
                         q.value(9), OrderState::name(q.value(10).toInt()), q.value(11),
                         PriceCalculator::round2(s.vergi), PriceCalculator::round2(s.netTutar),
                         PriceCalculator::round2(s.tutar)});
        }
        return MethodResult::table(t);
    });

    registry.add(QStringLiteral("RaporEnCokSatilanStoklar"), QStringLiteral("odd"), [this](const MethodCall& call) {
        DataSnapTable t{{"BARKOD", DbxWideString, 50},    {"KOD", DbxWideString, 50}, {"ADI", DbxWideString, 100},
                        {"DEPARTMAN", DbxWideString, 50}, {"MIKTAR", DbxDouble},      {"NETTUTAR", DbxDouble},
                        {"TLVERGI", DbxDouble},           {"TUTAR", DbxDouble}};
        const CustomerScope scope = CustomerScope::of(*ctx_.db, call.record(0));
        QVariantList binds;
        const QString where = orderRange(scope, binds, dayOf(call.real(1)), dayOf(call.real(2)));
        // What was ordered and not cancelled counts as sold.
        QSqlQuery q = ctx_.db->exec(
            QStringLiteral(
                "SELECT l.STOKNO,COALESCE(s.BARKOD,l.BARKOD),s.URETICIKODU,COALESCE(s.ADI,l.STOKADI),s.ANAGRUP,"
                " l.MIKTAR-l.IPTAL,l.BIRIMFIYAT,l.IND1,l.IND2,l.IND3,l.IND4,l.KDV"
                " FROM siparis o JOIN cari c ON c.CARINO=o.CARINO JOIN siparis_satir l ON l.IDNO=o.IDNO"
                " LEFT JOIN stok s ON s.STOK_STOKNO=l.STOKNO") +
                where + QStringLiteral(" AND l.MIKTAR-l.IPTAL>0"),
            binds);
        // One entry per stock number; the descriptive fields keep the last line's values, while
        // quantity and amounts accumulate.
        struct Sold {
            QVariant barkod, kod, adi, departman;
            double miktar = 0;
            PriceCalculator::LineAmounts a;
        };
        std::map<int, Sold> sold;
        while (q.next()) {
            Sold& s = sold[q.value(0).toInt()];
            // COALESCE falls back to the barcode and name stored on the order line when the stock
            // row is missing; code and group stay null then.
            s.barkod = q.value(1);
            s.kod = q.value(2);
            s.adi = q.value(3);
            s.departman = q.value(4);
            const double miktar = q.value(5).toDouble();
            // Amounts are computed on the quantity left after cancellations, not on the ordered
            // quantity.
            const auto a = PriceCalculator::line(
                miktar, q.value(6).toDouble(),
                {q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toDouble(), q.value(10).toDouble()},
                q.value(11).toDouble());
            s.miktar += miktar;
            s.a.tutar += a.tutar;
            s.a.netTutar += a.netTutar;
            s.a.vergi += a.vergi;
        }
        // Pointers into the map stay valid because the map is not changed after this point.
        std::vector<const Sold*> order;
        for (const auto& [stokno, s] : sold)
            order.push_back(&s);
        // Highest quantity comes first, with ties broken by the larger net amount. stable_sort
        // keeps full ties in ascending stock-number order, which is the map's order.
        std::stable_sort(order.begin(), order.end(), [](const Sold* a, const Sold* b) {
            return a->miktar != b->miktar ? a->miktar > b->miktar : a->a.netTutar > b->a.netTutar;
        });
        for (const Sold* s : order)
            t.appendRow({s->barkod, s->kod, s->adi, s->departman, s->miktar, PriceCalculator::round2(s->a.netTutar),
                         PriceCalculator::round2(s->a.vergi), PriceCalculator::round2(s->a.tutar)});
        return MethodResult::table(t);
    });
}

QByteArray ReportMethods::reportPdf(int raporno, int idno, int carino, const QString& saticiadi, const QDate& from,
                                    const QDate& to) const {
    // Report 6 is one account's summary when carino is given, and otherwise aged debits over the
    // user's scope; report 7 is sales per representative. Any other number throws.
    if (raporno == 6)
        return carino > 0 ? accountSummary(carino, from) : agedDebits(idno, saticiadi, from);
    if (raporno == 7)
        return salesByRepresentative(idno, saticiadi, from, to);
    throw DemoError(QStringLiteral("Tanımsız rapor numarası: %1").arg(raporno));
}

QByteArray ReportMethods::accountSummary(int carino, const QDate& day) const {
    QSqlQuery c =
        ctx_.db->exec(QStringLiteral("SELECT c.CARIKOD,c.CARIADI,c.ADRES1,c.ILCE,c.SEHIR,c.TEL1,c.VERGIDAIRESI,"
                                     "c.VERGINO,c.VADE,s.ADI FROM cari c LEFT JOIN satici s ON s.SATICINO=c.SATICINO"
                                     " WHERE c.CARINO=?"),
                      {carino});
    // An unknown account aborts the report with a DemoError.
    if (!c.next())
        throw DemoError(QStringLiteral("Cari bulunamadı: %1").arg(carino));
    const AccountLedger ledger = AccountLedger::load(*ctx_.db, carino, day);
    int oldest = 0;
    // overdue fills `oldest`, which the report shows only when something is overdue.
    const double overdue = ledger.overdue(day, 0, &oldest);
    ReportDocument doc(QStringLiteral("Cari Özeti"));
    doc.facts(
        {{QStringLiteral("Cari:"), c.value(0).toString() + QStringLiteral(" - ") + c.value(1).toString()},
         {QStringLiteral("Adres:"),
          QStringLiteral("%1 %2 / %3").arg(c.value(2).toString(), c.value(3).toString(), c.value(4).toString())},
         {QStringLiteral("Telefon:"), c.value(5).toString()},
         {QStringLiteral("Vergi D. / No:"), c.value(6).toString() + QStringLiteral(" / ") + c.value(7).toString()},
         {QStringLiteral("Temsilci:"), c.value(9).toString()},
         {QStringLiteral("Vade (Gün):"), c.value(8).toString()},
         {QStringLiteral("Rapor Tarihi:"), dayText(day)}});
    doc.heading(QStringLiteral("Hesap Durumu"));
    const double bakiye = ledger.balance();
    // The balance is shown unsigned, followed by the label from AccountLedger::side.
    doc.table({QStringLiteral("Toplam Borç"), QStringLiteral("Toplam Alacak"), QStringLiteral("Bakiye"),
               QStringLiteral("Vadesi Geçen"), QStringLiteral("En Eski Gecikme")},
              {{m(ledger.borc()), m(ledger.alacak()), m(std::abs(bakiye)) + u' ' + AccountLedger::side(bakiye),
                m(overdue), overdue > 0 ? QStringLiteral("%1 gün").arg(oldest) : QStringLiteral("-")}},
              {0, 1, 2, 3, 4});
    doc.heading(QStringLiteral("Açık Belgeler"));
    QList<QStringList> open;
    for (const AccountLedger::OpenDebit& d : ledger.openDebits())
        open.append({d.evrakno, d.tur, dayText(d.tarih), dayText(d.vade),
                     QString::number(std::max<qint64>(0, d.vade.daysTo(day))), m(d.tutar), m(d.kalan)});
    doc.table({QStringLiteral("Evrak No"), QStringLiteral("Tür"), QStringLiteral("Tarih"), QStringLiteral("Vade"),
               QStringLiteral("Gecikme (Gün)"), QStringLiteral("Tutar"), QStringLiteral("Kalan")},
              open, {4, 5, 6});
    doc.heading(QStringLiteral("Son Hareketler"));
    QList<QStringList> moves;
    const auto& all = ledger.movements();
    // Only the last 20 movements are shown: with 35 the loop runs from index 15 to 34, and with
    // fewer it starts at 0.
    for (qsizetype i = std::max<qsizetype>(0, all.size() - 20); i < all.size(); ++i) {
        const auto& mv = all[i];
        // A zero debit or credit leaves its cell empty instead of printing a zero amount.
        moves.append({dayText(mv.tarih.date()), mv.tur, mv.evrakno, mv.borc ? m(mv.borc) : QString(),
                      mv.alacak ? m(mv.alacak) : QString(),
                      m(std::abs(mv.bakiye)) + u' ' + AccountLedger::side(mv.bakiye)});
    }
    doc.table({QStringLiteral("Tarih"), QStringLiteral("Tür"), QStringLiteral("Evrak No"), QStringLiteral("Borç"),
               QStringLiteral("Alacak"), QStringLiteral("Bakiye")},
              moves, {3, 4, 5});
    return doc.pdf();
}

QByteArray ReportMethods::agedDebits(int idno, const QString& saticiadi, const QDate& day) const {
    // Takes the scope of user idno, narrowed to the named representative when the name matches
    // one.
    const CustomerScope scope = withRepresentative(*ctx_.db, CustomerScope::ofUser(*ctx_.db, idno), saticiadi);
    QSqlQuery c = ctx_.db->exec(QStringLiteral("SELECT c.CARINO,c.CARIKOD,c.CARIADI FROM cari c WHERE ") + scope.where +
                                    QStringLiteral(" ORDER BY c.CARIADI"),
                                scope.binds);
    ReportDocument doc(QStringLiteral("Cari Toplu Alacak Vadeleri"));
    doc.paragraph(QStringLiteral("Rapor tarihi %1. Açık borçlar, alacaklar en eski borçtan başlayarak düşüldükten sonra"
                                 " vadelerine göre gruplanmıştır.")
                      .arg(dayText(day)));
    QList<QStringList> rows;
    std::array<double, 5> total{};
    while (c.next()) {
        const AccountLedger ledger = AccountLedger::load(*ctx_.db, c.value(0).toInt(), day);
        // Debits are bucketed by days past due at the report day: 0 or less is not due, then 1-30,
        // 31-60 and over 60, so a debit due 45 days earlier lands in b[3]. b[0] is the ledger
        // balance, not the sum of the buckets.
        std::array<double, 5> b{}; // balance, not due, 1-30, 31-60, over 60 days late
        b[0] = ledger.balance();
        for (const AccountLedger::OpenDebit& d : ledger.openDebits()) {
            const qint64 late = d.vade.daysTo(day);
            b[late <= 0 ? 1 : late <= 30 ? 2 : late <= 60 ? 3 : 4] += d.kalan;
        }
        QStringList row{c.value(1).toString(), c.value(2).toString()};
        for (size_t i = 0; i < b.size(); ++i) {
            row << m(b[i]);
            total[i] += b[i];
        }
        rows.append(row);
    }
    // The totals row leaves the name column empty and adds up each of the five amount columns over
    // all accounts.
    QStringList totals{QStringLiteral("TOPLAM"), QString()};
    for (double v : total)
        totals << m(v);
    doc.table({QStringLiteral("Cari Kod"), QStringLiteral("Cari Adı"), QStringLiteral("Bakiye"),
               QStringLiteral("Vadesi Gelmemiş"), QStringLiteral("1-30 Gün"), QStringLiteral("31-60 Gün"),
               QStringLiteral("60+ Gün")},
              rows, {2, 3, 4, 5, 6}, totals);
    return doc.pdf();
}

QByteArray ReportMethods::salesByRepresentative(int idno, const QString& saticiadi, const QDate& from,
                                                const QDate& to) const {
    const CustomerScope scope = withRepresentative(*ctx_.db, CustomerScope::ofUser(*ctx_.db, idno), saticiadi);
    QVariantList binds = scope.binds;
    // The date binds follow the scope's binds, matching the order of the ? marks. The inner join
    // with ekstre_ozet leaves out accounts with no entries in the period.
    binds << from.toString(Qt::ISODate) << to.addDays(1).toString(Qt::ISODate);
    // Per account: sales invoices, returns, collections and payments of the period.
    QSqlQuery q = ctx_.db->exec(
        QStringLiteral(
            "SELECT s.ADI,c.CARIKOD,c.CARIADI,"
            " SUM(CASE WHEN e.KAYNAK=2 THEN e.BORC ELSE 0 END),SUM(CASE WHEN e.KAYNAK=2 THEN e.ALACAK ELSE 0 END),"
            " SUM(CASE WHEN e.KAYNAK=1 THEN e.ALACAK ELSE 0 END),SUM(CASE WHEN e.KAYNAK=1 THEN e.BORC ELSE 0 END)"
            " FROM cari c LEFT JOIN satici s ON s.SATICINO=c.SATICINO JOIN ekstre_ozet e ON e.CARINO=c.CARINO"
            " WHERE ") +
            scope.where +
            QStringLiteral(" AND e.KAYNAK>0 AND e.TARIH>=? AND e.TARIH<? GROUP BY c.CARINO ORDER BY s.ADI,c.CARIADI"),
        binds);
    ReportDocument doc(QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"));
    doc.paragraph(QStringLiteral("Dönem: %1 - %2").arg(dayText(from), dayText(to)));
    QString rep;
    bool started = false;
    QList<QStringList> rows;
    std::array<double, 5> sub{}, total{};
    const QStringList headers{QStringLiteral("Cari Kod"), QStringLiteral("Cari Adı"), QStringLiteral("Satış"),
                              QStringLiteral("İade"),     QStringLiteral("Tahsilat"), QStringLiteral("Tediye"),
                              QStringLiteral("Net")};
    // Emits the group collected so far as a heading plus a table ending in its subtotal, then
    // clears the rows and subtotals for the next representative. Before the first row there is
    // nothing to emit.
    auto flush = [&] {
        if (!started)
            return;
        // An account without a representative has a null name, which becomes empty and is headed
        // "(yok)".
        doc.heading(QStringLiteral("Temsilci: %1").arg(rep.isEmpty() ? QStringLiteral("(yok)") : rep));
        QStringList totals{QStringLiteral("ARA TOPLAM"), QString()};
        for (double v : sub)
            totals << m(v);
        doc.table(headers, rows, {2, 3, 4, 5, 6}, totals);
        rows.clear();
        sub = {};
    };
    while (q.next()) {
        const QString name = q.value(0).toString();
        // Rows arrive ordered by representative name, so a change of name closes the previous
        // group. `started` lets the first row, even one with an empty name, open a group.
        if (!started || name != rep) {
            flush();
            rep = name;
            started = true;
        }
        const double satis = q.value(3).toDouble(), iade = q.value(4).toDouble(), tahsilat = q.value(5).toDouble(),
                     tediye = q.value(6).toDouble();
        // Net is sales minus returns minus collections plus payments: 1000, 100, 600 and 0 give
        // 300.
        const std::array<double, 5> v{satis, iade, tahsilat, tediye, satis - iade - tahsilat + tediye};
        QStringList row{q.value(1).toString(), q.value(2).toString()};
        for (size_t i = 0; i < v.size(); ++i) {
            row << m(v[i]);
            sub[i] += v[i];
            total[i] += v[i];
        }
        rows.append(row);
    }
    // The last group is only flushed here. With no rows at all, no group is printed and the grand
    // total is all zeros.
    flush();
    doc.heading(QStringLiteral("Genel Toplam"));
    QStringList totals;
    for (double v : total)
        totals << m(v);
    // The grand total drops the code and name columns, so the numeric indexes shift to 0..4, and
    // the table holds only the totals row.
    doc.table(headers.mid(2), {}, {0, 1, 2, 3, 4}, totals);
    return doc.pdf();
}
