/*
 * Builds one account's statement from its ekstre_ozet movements in date order, keeping a rounded
 * running balance and setting each credit against the oldest debits still open. load fills the
 * movements, the debit and credit totals and the list of open debits with their due dates, which
 * come from the joined invoice's VADE days. overdue then sums the open remainders that are past a
 * grace period. side and money turn a balance into its display letter and its Turkish-formatted
 * text.
 */
#include "AccountLedger.h"
#include "DemoDatabase.h"
#include "DemoDate.h"
#include "PriceCalculator.h"

#include <QLocale>
#include <cmath>

AccountLedger AccountLedger::load(const DemoDatabase& db, int carino, const QDate& until) {
    AccountLedger l;
    // The bound is exclusive and set one day after until, so movements dated on until itself are
    // kept; "9999" sorts after any ISO date text, so an invalid until takes all movements.
    const QString end = until.isValid() ? until.addDays(1).toString(Qt::ISODate) : QStringLiteral("9999");
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT e.TARIH,e.KAYNAK,e.IDNO,e.TUR,e.EVRAKNO,e.BORC,e.ALACAK,e.ACIKLAMA,f.VADE"
                               " FROM ekstre_ozet e LEFT JOIN fatura f ON e.KAYNAK=2 AND f.IDNO=e.IDNO"
                               " WHERE e.CARINO=? AND e.TARIH<? ORDER BY e.TARIH,e.KAYNAK,e.IDNO"),
                {carino, end});
    double running = 0;
    double advance = 0; // credits not yet set against a debit
    while (q.next()) {
        Movement m;
        m.tarih = DemoDate::parse(q.value(0).toString());
        m.kaynak = q.value(1).toInt();
        m.idno = q.value(2).toInt();
        m.tur = q.value(3).toString();
        m.evrakno = q.value(4).toString();
        m.borc = q.value(5).toDouble();
        m.alacak = q.value(6).toDouble();
        m.aciklama = q.value(7).toString();
        // Rounded to cents at each step so errors do not build up: debit 100.10 then credit 50.05
        // gives 100.10, then 50.05.
        running = PriceCalculator::round2(running + m.borc - m.alacak);
        m.bakiye = running;
        m.vade = m.tarih.date().addDays(q.value(8).toInt());
        l.borc_ += m.borc;
        l.alacak_ += m.alacak;

        advance += m.alacak;
        // Credits settle the oldest open debits first, since open_ is in date order; a debit left
        // with under half a cent counts as paid and is removed, and i advances only when the debit
        // stays.
        for (qsizetype i = 0; i < l.open_.size() && advance > 0;) {
            OpenDebit& d = l.open_[i];
            const double used = std::min(advance, d.kalan);
            d.kalan = PriceCalculator::round2(d.kalan - used);
            advance = PriceCalculator::round2(advance - used);
            if (d.kalan <= 0.004)
                l.open_.removeAt(i);
            else
                ++i;
        }
        // A new debit first absorbs any leftover credit: with 30 in advance and a debit of 100,
        // the debit stays open with 70 and the advance drops to 0.
        if (m.borc > 0) {
            const double used = std::min(advance, m.borc);
            advance = PriceCalculator::round2(advance - used);
            const double kalan = PriceCalculator::round2(m.borc - used);
            if (kalan > 0.004)
                l.open_.append({m.kaynak, m.idno, m.tur, m.evrakno, m.tarih.date(), m.vade, m.borc, kalan});
        }
        l.movements_.append(m);
    }
    l.borc_ = PriceCalculator::round2(l.borc_);
    l.alacak_ = PriceCalculator::round2(l.alacak_);
    return l;
}

double AccountLedger::overdue(const QDate& day, int graceDays, int* oldestDays) const {
    double sum = 0;
    int oldest = 0;
    for (const OpenDebit& d : open_) {
        // With due date 1 January, day 11 January and a grace of 7, late is 10, so the debit is
        // counted.
        const int late = int(d.vade.daysTo(day));
        if (late > graceDays) {
            sum += d.kalan;
            oldest = std::max(oldest, late);
        }
    }
    if (oldestDays)
        *oldestDays = oldest;
    return PriceCalculator::round2(sum);
}

QString AccountLedger::side(double balance) {
    // Judged on whole cents, so -0.004 shows " " rather than "A".
    const double cents = std::round(balance * 100);
    return cents > 0 ? QStringLiteral("B") : cents < 0 ? QStringLiteral("A") : QStringLiteral(" ");
}

QString AccountLedger::money(double value) {
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(PriceCalculator::round2(value), 'f', 2);
}
