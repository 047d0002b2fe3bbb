/*
 * Finishes the demo ledger inside one transaction. It first adds the demo user's fixed cases, then
 * renumbers the sale and collection series, then gives some customers a return invoice built from
 * part of one earlier sale, and finally renumbers the return series. Every seeded document either
 * starts with a placeholder EVRAKNO such as 'THS999999' or carries its series prefix, and renumber
 * rewrites a whole series by date. A renumber must therefore run after the last insert of its
 * series. Return amounts come from PriceCalculator, the same calculation used for line amounts
 * elsewhere.
 */
#include "LedgerSeeder.h"
#include "DemoDatabase.h"
#include "DemoDate.h"
#include "DemoHesaplar.h"
#include "DemoRandom.h"
#include "DemoTransaction.h"
#include "PriceCalculator.h"

#include <QSqlQuery>

namespace {

// One sale invoice that a return may refer to. tarih is parsed from the stored text so the return
// date can be computed from it, and evrakno is already the renumbered document number.
struct Sale {
    int idno = 0;
    QDateTime tarih;
    QString evrakno;
    int saticino = 0, vade = 0;
};

// Gives the documents of one series (EVRAKNO prefix) their numbers in date order.
void renumber(DemoDatabase& db, const QString& table, const QString& prefix) {
    // LIKE with the prefix plus '%' picks a single series: 'THS' matches 'THS999999' and
    // 'THS000012' but not a 'TDY' document. Ordering by TARIH and then IDNO gives documents with
    // the same timestamp a stable order.
    QSqlQuery q = db.exec(QStringLiteral("SELECT IDNO FROM %1 WHERE EVRAKNO LIKE ? ORDER BY TARIH,IDNO").arg(table),
                          {prefix + u'%'});
    // All IDs are collected before the first UPDATE runs.
    QList<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    // The i-th document in date order gets the prefix plus i+1 padded to six digits, so the third
    // 'THS' collection becomes 'THS000003'. Old numbers are overwritten whatever their value.
    for (int i = 0; i < ids.size(); ++i)
        db.exec(QStringLiteral("UPDATE %1 SET EVRAKNO=? WHERE IDNO=?").arg(table),
                {QStringLiteral("%1%2").arg(prefix).arg(i + 1, 6, 10, QChar(u'0')), ids[i]});
}

// The account of the demo's own user (registered on first sign-in) shows every case of the account
// pages: a collection with a card receipt (number 17) and one whose receipt is an exact multiple of
// 1024 bytes long (number 18), a bank transfer without a receipt, and a price-difference invoice
// entered by hand, without lines and without a posted footer (its totals table is empty).
void seedDemoCases(DemoDatabase& db) {
    const int carino = demohesap::kYeniCarino;
    const QDateTime now = QDateTime::currentDateTime();
    struct Collection {
        int daysAgo;
        const char* cins;
        double tutar;
        int pos;
        bool padded;
    };
    // Each entry gives the days before today, the payment kind, the amount, the virtual POS number
    // (0 means no card payment) and whether the receipt is padded. The POS numbers 17 and 18 are
    // the receipt numbers named above.
    const Collection collections[] = {{9, "Kredi Kartı", 1250.00, 17, false},
                                      {6, "Havale/EFT", 2000.00, 0, false},
                                      {3, "Kredi Kartı", 480.50, 18, true}};
    int ref = 1;
    for (const Collection& c : collections) {
        // Dates are relative to today at 11:30, so the cases always fall in the recent past
        // whatever day the demo is seeded.
        const QDateTime when = QDateTime(now.date().addDays(-c.daysAgo), QTime(11, 30));
        const QString cins = QString::fromUtf8(c.cins);
        // Every collection gets the placeholder 'THS999999', which the later THS renumbering
        // replaces. REF runs from REFDEMO1 to REFDEMO3, and SANALPOSNO stores 0 for the bank
        // transfer.
        QSqlQuery q = db.exec(
            QStringLiteral("INSERT INTO tahsilat(CARINO,TARIH,TUR,CINS,EVRAKNO,VADE,TUTAR,ACIKLAMA,REF,SANALPOSNO)"
                           " VALUES(?,?,'Tahsilat',?,'THS999999',?,?,?,?,?)"),
            {carino, DemoDate::text(when), cins, when.date().toString(Qt::ISODate), c.tutar,
             c.pos > 0 ? QStringLiteral("Sanal POS tahsilatı") : QStringLiteral("%1 tahsilatı").arg(cins),
             QStringLiteral("REFDEMO%1").arg(ref++), c.pos});
        // Only card collections get a sanalpos row, linked back through the collection's insert
        // ID. DOLGU is 1 only for the padded receipt, and the approval code is 700000 plus the POS
        // number, e.g. 700017.
        if (c.pos > 0)
            db.exec(QStringLiteral("INSERT INTO sanalpos(SIRANO,CARINO,TAHSILATIDNO,TARIH,TUTAR,KARTNO,BANKA,ONAYKODU,"
                                   "TAKSIT,DOLGU) VALUES(?,?,?,?,?,'4543** **** 1207','Garanti BBVA',?,1,?)"),
                    {c.pos, carino, q.lastInsertId(), DemoDate::text(when), c.tutar,
                     QStringLiteral("%1").arg(700000 + c.pos), c.padded ? 1 : 0});
    }
    // This is the price-difference invoice: its totals are NULL, YON is 1 and the salesperson is
    // (carino - kIlkCarino) % 5 + 1, e.g. 3 when carino is seven above kIlkCarino. Its NULL TOPLAM
    // keeps it out of the return-candidate query below.
    const QDateTime when = QDateTime(now.date().addDays(-12), QTime(16, 5));
    db.exec(QStringLiteral("INSERT INTO fatura(CARINO,TARIH,EVRAKNO,TUR,SATICINO,VADE,SIPARISIDNO,IRSALIYENO,ACIKLAMA,"
                           "YON,TOPLAM,INDIRIM,MATRAH,KDVTUTAR,KDVDAHIL) VALUES(?,?,'TLM999999',"
                           "'Fiyat Farkı Faturası',?,30,0,'',?,1,NULL,NULL,NULL,NULL,?)"),
            {carino, DemoDate::text(when), (carino - demohesap::kIlkCarino) % 5 + 1,
             QStringLiteral("Kur farkı nedeniyle fiyat farkı"), 354.00});
}

} // namespace

void LedgerSeeder::seed(DemoDatabase& db, DemoRandom& rnd) {
    // Everything up to the commit runs in this one transaction.
    DemoTransaction tx(db);
    seedDemoCases(db);
    // Sales first, so that a return names its sale by the final number.
    renumber(db, QStringLiteral("fatura"), QStringLiteral("TLM"));
    renumber(db, QStringLiteral("tahsilat"), QStringLiteral("THS"));
    renumber(db, QStringLiteral("tahsilat"), QStringLiteral("TDY"));
    const QStringList reasons = {"Yanlış parça gönderilmiş", "Hasarlı teslim", "Müşteri iptal etti", "Araca uymadı",
                                 "Fazla sipariş"};
    const QDateTime now = QDateTime::currentDateTime();
    int returnNo = 1;
    // The customer list is read in full before any return is inserted, so new return invoices
    // cannot add customers to this loop.
    QSqlQuery customers = db.exec(QStringLiteral("SELECT DISTINCT CARINO FROM fatura ORDER BY CARINO"));
    QList<int> carinos;
    while (customers.next())
        carinos << customers.value(0).toInt();
    for (int carino : carinos) {
        // About 35 percent of the customers with invoices get a return; the rest are skipped.
        if (!rnd.chance(0.35))
            continue;
        QList<Sale> sales;
        // Only sales (YON>0) with posted totals qualify. This excludes returns (YON -1) and
        // footerless invoices such as the price-difference one.
        QSqlQuery s =
            db.exec(QStringLiteral("SELECT IDNO,TARIH,EVRAKNO,SATICINO,VADE FROM fatura WHERE CARINO=? AND YON>0"
                                   " AND TOPLAM IS NOT NULL ORDER BY IDNO"),
                    {carino});
        while (s.next())
            sales.append({s.value(0).toInt(), DemoDate::parse(s.value(1).toString()), s.value(2).toString(),
                          s.value(3).toInt(), s.value(4).toInt()});
        if (sales.isEmpty())
            continue;
        // One sale is picked at random. The return comes 3 to 15 days and up to 4 hours later and
        // is dropped when that lands after now, so a recent sale may get no return.
        const Sale& sale = sales.at(rnd.range(0, int(sales.size()) - 1));
        const QDateTime when = sale.tarih.addDays(rnd.range(3, 15)).addSecs(rnd.range(0, 4 * 3600));
        if (when > now)
            continue;
        QSqlQuery lines =
            db.exec(QStringLiteral("SELECT STOKNO,MIKTAR,BIRIMFIYAT,IND1,IND2,IND3,IND4,KDV FROM fatura_satir"
                                   " WHERE IDNO=? ORDER BY SIRANO"),
                    {sale.idno});
        QList<QVariantList> picked;
        while (lines.next()) {
            // The first line is always taken and each later one with a 30 percent chance, so a
            // return has at least one line whenever the sale has lines.
            if (!picked.isEmpty() && !rnd.chance(0.3))
                continue;
            QVariantList l;
            for (int c = 0; c < 8; ++c)
                l << lines.value(c);
            // Half of a larger delivery goes back, a single piece goes back whole.
            const double miktar = l[1].toDouble();
            // For example, 5 pieces send 2 back, 2 send 1, and 1 sends 1; a quantity below 2, such
            // as 1.5, stays as it is.
            l[1] = miktar >= 2 ? std::floor(miktar / 2) : miktar;
            picked.append(l);
        }
        // The unrounded line amounts are summed, and only the totals are rounded to two places.
        PriceCalculator::LineAmounts sum;
        for (const QVariantList& l : picked) {
            const auto a = PriceCalculator::line(l[1].toDouble(), l[2].toDouble(),
                                                 {l[3].toDouble(), l[4].toDouble(), l[5].toDouble(), l[6].toDouble()},
                                                 l[7].toDouble());
            sum.tutar += a.tutar;
            sum.netTutar += a.netTutar;
            sum.vergi += a.vergi;
        }
        const double toplam = PriceCalculator::round2(sum.tutar), matrah = PriceCalculator::round2(sum.netTutar);
        const double kdv = PriceCalculator::round2(sum.vergi);
        // The header stores TOPLAM as gross, INDIRIM as gross minus net, MATRAH as net, KDVTUTAR
        // as tax and KDVDAHIL as net plus tax. For example, gross 100, net 90 and tax 18 give
        // INDIRIM 10 and KDVDAHIL 108. The TIA and IIR numbers share the counter returnNo, and the
        // description names the sale's final number.
        QSqlQuery inv =
            db.exec(QStringLiteral(
                        "INSERT INTO fatura(CARINO,TARIH,EVRAKNO,TUR,SATICINO,VADE,SIPARISIDNO,IRSALIYENO,ACIKLAMA,YON,"
                        "TOPLAM,INDIRIM,MATRAH,KDVTUTAR,KDVDAHIL) VALUES(?,?,?,?,?,0,0,?,?,-1,?,?,?,?,?)"),
                    {carino, DemoDate::text(when), QStringLiteral("TIA%1").arg(returnNo, 6, 10, QChar(u'0')),
                     QStringLiteral("Satış İade Faturası"), sale.saticino,
                     QStringLiteral("IIR%1").arg(returnNo, 6, 10, QChar(u'0')),
                     QStringLiteral("%1 faturasından iade: %2").arg(sale.evrakno, rnd.pick(reasons)), toplam,
                     PriceCalculator::round2(toplam - matrah), matrah, kdv, PriceCalculator::round2(matrah + kdv)});
        ++returnNo;
        const int fid = inv.lastInsertId().toInt();
        // The new invoice ID is prepended to the picked values, giving IDNO, STOKNO, MIKTAR,
        // BIRIMFIYAT, IND1 to IND4 and KDV in the order of the column list.
        for (const QVariantList& l : picked)
            db.exec(
                QStringLiteral("INSERT INTO fatura_satir(IDNO,STOKNO,MIKTAR,BIRIMFIYAT,IND1,IND2,IND3,IND4,KDV,MASRAF,"
                               "ACIKLAMA) VALUES(?,?,?,?,?,?,?,?,?,0,'İade')"),
                QVariantList{fid} + l);
    }
    // Returns were numbered in the order they were made, customer by customer, so the TIA series
    // is renumbered by date here. The IIR numbers keep the creation order.
    renumber(db, QStringLiteral("fatura"), QStringLiteral("TIA"));
    tx.commit();
}
