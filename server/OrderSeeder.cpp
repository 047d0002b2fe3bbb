/*
 * Fills the demo database, account by account, with basket lines, orders and their lines, invoices
 * for the delivered part, an opening balance, collections and the occasional refund. A sample of
 * stock rows is loaded once, and every price comes from PriceCalculator using the account's
 * CustomerTerms and the type of its first dealer user. The data flows in one direction per
 * account: order lines decide what is delivered, the delivered lines make up the invoices, and the
 * invoice totals plus the opening balance set how much is collected. All inserts reuse statements
 * prepared once and run inside one DemoTransaction that is committed at the end.
 */
#include "OrderSeeder.h"
#include "CustomerTerms.h"
#include "DemoDatabase.h"
#include "DemoDate.h"
#include "DemoHesaplar.h"
#include "DemoRandom.h"
#include "DemoTransaction.h"
#include "OrderState.h"
#include "PriceCalculator.h"

#include <QSqlQuery>

namespace {

// One stock row as read by loadStocks; the fields follow the SELECT column order STOK_STOKNO,
// BARKOD, ADI, MODEL, K, KDV, LISTEFIYAT, KAMPFIYAT.
struct Stock {
    int stokno;
    QString barkod, adi;
    int model, k;
    double kdv, list, kamp;
};

QList<Stock> loadStocks(const DemoDatabase& db) {
    QList<Stock> list;
    // A few thousand parts are plenty for the history; a large catalogue is sampled evenly.
    const int total = db.scalar(QStringLiteral("SELECT COUNT(*) FROM stok")).toInt();
    // With 9000 rows step is 3, so only stock numbers divisible by 3 are read; with 2500 rows step
    // is 1 and every row is read.
    const int step = std::max(1, total / 3000);
    // The same step value is bound to both placeholders.
    QSqlQuery q = db.exec(QStringLiteral("SELECT STOK_STOKNO,BARKOD,ADI,MODEL,K,KDV,LISTEFIYAT,KAMPFIYAT FROM stok"
                                         " WHERE STOK_STOKNO % ? = 0 OR ? = 1"),
                          {step, step});
    while (q.next())
        list.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                     q.value(4).toInt(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble()});
    return list;
}

// A unit price and the discount chain behind it; the seeder reads ind[0] to ind[3] into the IND1
// to IND4 columns.
struct Priced {
    double fiyat;
    PriceCalculator::Chain ind;
};

// Prices a stock for one account from its list price, campaign price, K and VAT, together with the
// account's discount chain, campaign rate and user type.
Priced priceFor(const Stock& s, const CustomerTerms& t, int tip) {
    const auto p = PriceCalculator::stockPrice(s.list, s.kamp, s.k, s.kdv, t.chain, t.campaignRate, tip);
    return {p.fiyat, p.ind};
}

// Pads the number to six digits with zeros, so documentNo("TLM", 42) gives "TLM000042"; larger
// numbers simply grow wider.
QString documentNo(const char* prefix, int n) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 6, 10, QChar(u'0'));
}

} // namespace

void OrderSeeder::seed(DemoDatabase& db, DemoRandom& rnd) {
    using namespace demohesap;
    // Every basket and order line picks a random entry of this list, so with no stock rows there
    // is nothing to seed and the method returns before opening a transaction.
    const QList<Stock> stocks = loadStocks(db);
    if (stocks.isEmpty())
        return;
    DemoTransaction tx(db);
    // Each statement is prepared once and rebound positionally for every row; the order of each
    // QVariantList below must match its column list.
    QSqlQuery basket = db.prepare(QStringLiteral(
        "INSERT INTO "
        "sepet(CARINO,STOKNO,BARKOD,STOKADI,MIKTAR,BIRIMFIYAT,KDV,IND1,IND2,IND3,IND4,K,VERENID,VEREN,TARIH,"
        "SEC,ACIKLAMA) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'')"));
    QSqlQuery order = db.prepare(QStringLiteral(
        "INSERT INTO siparis(CARINO,TARIH,TESLIMID,GONDERIMID,KARGOFIRMAID,ACIKLAMA,VERENID,VEREN,DURUM,BIZIMMESAJ,"
        "SATICINOTU) VALUES(?,?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery line = db.prepare(QStringLiteral(
        "INSERT INTO "
        "siparis_satir(IDNO,SEPETSIRANO,STOKNO,BARKOD,STOKADI,MIKTAR,TESLIMEDILEN,IPTAL,BIRIMFIYAT,ILKFIYAT,"
        "KDV,IND1,IND2,IND3,IND4,VERENID,VEREN,TARIH,ACIKLAMA) VALUES(?,?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,'')"));
    QSqlQuery invoice = db.prepare(QStringLiteral(
        "INSERT INTO fatura(CARINO,TARIH,EVRAKNO,TUR,SATICINO,VADE,SIPARISIDNO,IRSALIYENO,ACIKLAMA,YON,TOPLAM,INDIRIM,"
        "MATRAH,KDVTUTAR,KDVDAHIL) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery invoiceLine = db.prepare(
        QStringLiteral("INSERT INTO fatura_satir(IDNO,STOKNO,MIKTAR,BIRIMFIYAT,IND1,IND2,IND3,IND4,KDV,MASRAF,ACIKLAMA)"
                       " VALUES(?,?,?,?,?,?,?,?,?,0,?)"));
    QSqlQuery collection = db.prepare(
        QStringLiteral("INSERT INTO tahsilat(CARINO,TARIH,TUR,CINS,EVRAKNO,VADE,TUTAR,ACIKLAMA,REF,SANALPOSNO) "
                       "VALUES(?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery pos = db.prepare(
        QStringLiteral("INSERT INTO sanalpos(SIRANO,CARINO,TAHSILATIDNO,TARIH,TUTAR,KARTNO,BANKA,ONAYKODU,TAKSIT) "
                       "VALUES(?,?,?,?,?,?,?,?,?)"));

    const QDateTime now = QDateTime::currentDateTime();
    const QStringList banks = {"Ziraat Bankası", "Garanti BBVA", "İş Bankası", "Yapı Kredi", "Akbank", "Halkbank"};
    const QStringList dealerNotes = {"",
                                     "",
                                     "Acil lütfen",
                                     "Faturayı şirkete kesiniz",
                                     "Eksik parça varsa arayın",
                                     "Öğleden önce teslim",
                                     "Kargo ücreti bizde"};
    const QStringList ourNotes = {"", "Siparişiniz alındı.", "Eksik ürünler tedarik edilince gönderilecek.",
                                  "Kampanya fiyatı uygulandı.", "Depodan çıkış yapıldı."};
    // A note of blanks and line breaks only is one the client must not show.
    const QStringList repNotes = {"", "", " \r\n ", "Müşteri ile görüşüldü, vade 60 gün.", "Fiyat farkı onaylandı."};
    // Document counters run across all accounts, so invoice and collection numbers never repeat;
    // posNo is raised before use, so the first online payment gets 1001.
    int invoiceNo = 1, collectionNo = 1, posNo = 1000;

    for (int n = 0; n < kCariSayisi; ++n) {
        const int carino = kIlkCarino + n;
        // Terms supply the discount chain, campaign rate and SATICINO used for this account's
        // prices and invoices.
        const CustomerTerms terms = CustomerTerms::load(db, carino);
        QSqlQuery u =
            db.exec(QStringLiteral("SELECT SIRANO,ADI,MUSTERITIPI FROM kullanici WHERE CARINO=? AND MUSTERITIPI>2"
                                   " ORDER BY SIRANO LIMIT 1"),
                    {carino});
        // Only the account's lowest-numbered user with MUSTERITIPI above 2 is used; without one,
        // userNo is 0.
        const int userNo = u.next() ? u.value(0).toInt() : 0;
        const QString userName = u.value(1).toString();
        const int tip = u.value(2).toInt();
        // The account's payment term is copied into each invoice's VADE.
        const int vade = db.scalar(QStringLiteral("SELECT VADE FROM cari WHERE CARINO=?"), {carino}).toInt();

        // Basket: about half of the accounts have lines waiting, the demo dealer always.
        const bool hasBasket = carino == kBayi.carino || carino == kBayi4.carino || rnd.chance(0.45);
        // Between 2 and 7 lines, each for a quantity of 1 to 4 times the stock's MODEL, dated
        // between one minute and four days back; SEC is 1 for about 40 percent of them.
        const int basketLines = hasBasket ? rnd.range(2, 7) : 0;
        for (int i = 0; i < basketLines; ++i) {
            const Stock& s = stocks.at(rnd.range(0, int(stocks.size()) - 1));
            const Priced p = priceFor(s, terms, tip);
            const QVariantList v = {carino,
                                    s.stokno,
                                    s.barkod,
                                    s.adi,
                                    double(s.model * rnd.range(1, 4)),
                                    p.fiyat,
                                    s.kdv,
                                    p.ind[0],
                                    p.ind[1],
                                    p.ind[2],
                                    p.ind[3],
                                    s.k,
                                    userNo,
                                    userName,
                                    DemoDate::text(now.addSecs(-rnd.range(60, 4 * 86400))),
                                    rnd.chance(0.4) ? 1 : 0};
            for (int c = 0; c < v.size(); ++c)
                basket.bindValue(c, v[c]);
            DemoDatabase::run(basket);
        }

        // Orders of the last four months, the older ones further along.
        double invoiced = 0;
        const int orders = rnd.range(4, 12);
        for (int o = 0; o < orders; ++o) {
            // Orders reach up to 120 days back, plus up to eight hours within the day.
            const int daysAgo = rnd.range(0, 120);
            const QDateTime when = now.addDays(-daysAgo).addSecs(-rnd.range(0, 8 * 3600));
            int state;
            // Orders older than 20 days are shipped 85 percent of the time and otherwise partly
            // prepared; newer ones can take any state from Alindi (2) to SevkEdildi (7).
            if (daysAgo > 20)
                state = rnd.chance(0.85) ? OrderState::SevkEdildi : OrderState::ParcaliHazirlandi;
            else
                state = rnd.range(OrderState::Alindi, OrderState::SevkEdildi);
            // The shipping type is 1 to 4 and the carrier is the lowest SIRANO registered for that
            // type.
            const int gonderim = rnd.range(1, 4);
            const int firma =
                db.scalar(QStringLiteral("SELECT MIN(SIRANO) FROM kargofirma WHERE GONDERIMID=?"), {gonderim}).toInt();
            const QVariantList ov = {carino,
                                     DemoDate::text(when),
                                     rnd.range(1, 3),
                                     gonderim,
                                     firma,
                                     rnd.pick(dealerNotes),
                                     userNo,
                                     userName,
                                     state,
                                     state == OrderState::Alindi ? QString() : rnd.pick(ourNotes),
                                     rnd.pick(repNotes)};
            for (int c = 0; c < ov.size(); ++c)
                order.bindValue(c, ov[c]);
            DemoDatabase::run(order);
            // The new order's id becomes IDNO of its lines and SIPARISIDNO of its invoice.
            const int idno = order.lastInsertId().toInt();

            // Totals start at zero for each order, so an invoice sums only its own order's
            // delivered lines.
            PriceCalculator::LineAmounts sum;
            QList<std::tuple<Stock, double, Priced>> delivered;
            const int lines = rnd.range(1, 8);
            for (int l = 0; l < lines; ++l) {
                const Stock& s = stocks.at(rnd.range(0, int(stocks.size()) - 1));
                const Priced p = priceFor(s, terms, tip);
                // Quantities are whole multiples of MODEL; with MODEL 4 and a factor of 3, miktar
                // is 12 and the half share is 4 * int(1.5) = 4.
                const double miktar = double(s.model * rnd.range(1, 5));
                double teslim = 0;
                // Shipped and prepared orders deliver everything, except 12 percent that deliver
                // about half; partly prepared ones deliver nothing, all or half. With a factor of
                // 1 the half share rounds down to 0.
                if (state == OrderState::SevkEdildi || state == OrderState::Hazirlandi)
                    teslim = rnd.chance(0.12) ? double(s.model * int(miktar / s.model / 2)) : miktar;
                else if (state == OrderState::ParcaliHazirlandi)
                    teslim =
                        QList<double>{0.0, miktar, double(s.model * int(miktar / s.model / 2))}.at(rnd.range(0, 2));
                const QVariantList lv = {idno,
                                         0,
                                         s.stokno,
                                         s.barkod,
                                         s.adi,
                                         miktar,
                                         teslim,
                                         p.fiyat,
                                         p.fiyat,
                                         s.kdv,
                                         p.ind[0],
                                         p.ind[1],
                                         p.ind[2],
                                         p.ind[3],
                                         userNo,
                                         userName,
                                         DemoDate::text(when)};
                for (int c = 0; c < lv.size(); ++c)
                    line.bindValue(c, lv[c]);
                DemoDatabase::run(line);
                // Only lines with something delivered are kept for invoicing, with the delivered
                // quantity, not the ordered one.
                if (teslim > 0)
                    delivered.append({s, teslim, p});
            }
            // Prepared but unshipped orders and orders with nothing delivered get no invoice.
            if (delivered.isEmpty() || state == OrderState::Hazirlandi)
                continue;
            // The delivered part is invoiced a day or two later.
            const QDateTime invoiceDate = when.addDays(rnd.range(0, 2));
            // A recent order whose invoice date would fall after now is left uninvoiced.
            if (invoiceDate > now)
                continue;
            for (const auto& [s, qty, p] : delivered) {
                const auto a = PriceCalculator::line(qty, p.fiyat, p.ind, s.kdv);
                sum.tutar += a.tutar;
                sum.netTutar += a.netTutar;
                sum.vergi += a.vergi;
            }
            // The invoice stores the rounded sums: TOPLAM is the gross, INDIRIM is gross minus
            // net, and KDVDAHIL is net plus VAT; with gross 1000, net 850 and VAT 170, INDIRIM is
            // 150 and KDVDAHIL 1020.
            const double toplam = PriceCalculator::round2(sum.tutar), matrah = PriceCalculator::round2(sum.netTutar);
            const double kdvTutar = PriceCalculator::round2(sum.vergi);
            // The values follow the fatura column order; YON is 1 for these sales invoices.
            const QVariantList iv = {carino,
                                     DemoDate::text(invoiceDate),
                                     documentNo("TLM", invoiceNo++),
                                     QStringLiteral("Toptan Satış Faturası"),
                                     terms.saticino,
                                     vade,
                                     idno,
                                     documentNo("IRS", invoiceNo),
                                     QStringLiteral("Sipariş %1").arg(idno),
                                     1,
                                     toplam,
                                     PriceCalculator::round2(toplam - matrah),
                                     matrah,
                                     kdvTutar,
                                     PriceCalculator::round2(matrah + kdvTutar)};
            for (int c = 0; c < iv.size(); ++c)
                invoice.bindValue(c, iv[c]);
            DemoDatabase::run(invoice);
            const int fid = invoice.lastInsertId().toInt();
            // Each invoice line repeats the order line's price and discounts but carries the
            // delivered quantity.
            for (const auto& [s, qty, p] : delivered) {
                const QVariantList fl = {fid,      s.stokno, qty,      p.fiyat, p.ind[0],
                                         p.ind[1], p.ind[2], p.ind[3], s.kdv,   QString()};
                for (int c = 0; c < fl.size(); ++c)
                    invoiceLine.bindValue(c, fl[c]);
                DemoDatabase::run(invoiceLine);
            }
            // The VAT-inclusive total of each invoice adds to what the account owes.
            invoiced += PriceCalculator::round2(matrah + kdvTutar);
        }

        // Opening balance, and collections covering most of what is owed; the demo dealer pays
        // too little, so it has overdue invoices.
        const double opening = PriceCalculator::round2(rnd.real(0, 15000));
        // The opening balance is dated 130 days back at midnight, before any order (at most 120
        // days and eight hours back) or collection (at most 118 days and 30000 seconds back).
        db.exec(QStringLiteral("INSERT INTO devir(CARINO,TARIH,BORC,ALACAK) VALUES(?,?,?,0)"),
                {carino, DemoDate::text(QDateTime(now.date().addDays(-130), QTime(0, 0))), opening});
        // Most accounts pay 55 to 102 percent of what they owe, so some slightly overpay; kBayi4
        // pays it all.
        const double share = carino == kBayi.carino ? 0.45 : carino == kBayi4.carino ? 1.0 : rnd.real(0.55, 1.02);
        // With an opening of 5000, invoices of 20000 and a share of 0.8, toCollect is 20000.
        double toCollect = PriceCalculator::round2((opening + invoiced) * share);
        int payments = 0;
        // Stops when at most 1 is left or after 12 payments; the twelfth payment takes whatever
        // remains.
        while (toCollect > 1 && payments < 12) {
            // For example, 20000 to collect and a draw of 25000 pays 20000 in one go; a draw of
            // 8000 leaves 12000 for the next round.
            const double amount =
                payments == 11 ? toCollect : PriceCalculator::round2(std::min(toCollect, rnd.real(2000, 25000)));
            const QDateTime when = now.addDays(-rnd.range(1, 118)).addSecs(-rnd.range(0, 30000));
            // Kinds 0 to 2 are card, 3 to 5 transfer, 6 and 7 cash, and 8 and 9 cheque.
            const int kind = rnd.range(0, 9);
            const QString cins = kind < 3   ? QStringLiteral("Kredi Kartı")
                                 : kind < 6 ? QStringLiteral("Havale/EFT")
                                 : kind < 8 ? QStringLiteral("Nakit")
                                            : QStringLiteral("Çek");
            // Only card payments can be online, 80 percent of them; they alone get a SANALPOSNO,
            // the others store 0.
            const bool online = cins == QStringLiteral("Kredi Kartı") && rnd.chance(0.8);
            const int posSirano = online ? ++posNo : 0;
            // Cheques fall due 30 to 90 days after they are received; every other kind is due the
            // same day.
            const QDate due = cins == QStringLiteral("Çek") ? when.date().addDays(rnd.range(30, 90)) : when.date();
            const QVariantList cv = {carino,
                                     DemoDate::text(when),
                                     QStringLiteral("Tahsilat"),
                                     cins,
                                     documentNo("THS", collectionNo++),
                                     due.toString(Qt::ISODate),
                                     amount,
                                     online ? QStringLiteral("Sanal POS tahsilatı")
                                            : QStringLiteral("%1 tahsilatı").arg(cins),
                                     QStringLiteral("REF%1").arg(rnd.digits(8)),
                                     posSirano};
            for (int c = 0; c < cv.size(); ++c)
                collection.bindValue(c, cv[c]);
            DemoDatabase::run(collection);
            // The sanalpos row shares the collection's amount and time and points back to it
            // through the id just inserted; one installment is drawn three times out of five.
            if (online) {
                const QVariantList pv = {posSirano,
                                         carino,
                                         collection.lastInsertId(),
                                         DemoDate::text(when),
                                         amount,
                                         QStringLiteral("%1** **** %2").arg(rnd.range(4000, 5599)).arg(rnd.digits(4)),
                                         rnd.pick(banks),
                                         rnd.digits(6),
                                         QList<int>{1, 1, 1, 3, 6}.at(rnd.range(0, 4))};
                for (int c = 0; c < pv.size(); ++c)
                    pos.bindValue(c, pv[c]);
                DemoDatabase::run(pos);
            }
            // Rounding after each subtraction keeps the remainder in whole cents for the
            // comparison against 1.
            toCollect = PriceCalculator::round2(toCollect - amount);
            ++payments;
        }
        // Now and then the distributor pays back (a credit note refund).
        if (rnd.chance(0.15)) {
            // The refund is a Tediye by transfer, due today, for 100 to 1500, and it takes its
            // number from the same counter as the collections.
            const QVariantList cv = {carino,
                                     DemoDate::text(now.addDays(-rnd.range(1, 60))),
                                     QStringLiteral("Tediye"),
                                     QStringLiteral("Havale/EFT"),
                                     documentNo("TDY", collectionNo++),
                                     now.date().toString(Qt::ISODate),
                                     PriceCalculator::round2(rnd.real(100, 1500)),
                                     QStringLiteral("İade ödemesi"),
                                     QStringLiteral("REF%1").arg(rnd.digits(8)),
                                     0};
            for (int c = 0; c < cv.size(); ++c)
                collection.bindValue(c, cv[c]);
            DemoDatabase::run(collection);
        }
    }
    // One commit covers every account's rows.
    tx.commit();
}
