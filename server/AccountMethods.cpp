/*
 * Serves the account pages' remote methods. registerMethods adds one handler per method name; each
 * handler reads its integer arguments from the MethodCall, queries the database through ctx_.db
 * and returns a table, text, integer or byte stream. The statement, the balance text and the
 * overdue warning all load the same AccountLedger, so their figures agree. Invoice lines are
 * filled by column name with NamedRow against the layout from invoiceLineTable. The virtual-POS
 * receipt is laid out with ReportDocument and padded to whole kilobytes when its row asks for it.
 */
#include "AccountMethods.h"
#include "AccountLedger.h"
#include "CustomerTerms.h"
#include "DataSnapTable.h"
#include "DemoDatabase.h"
#include "DemoDate.h"
#include "MethodRegistry.h"
#include "ReportDocument.h"

using namespace protokol;

namespace {

// Rows are filled by column name, so the long column lists stay readable.
class NamedRow {
public:
    // Starts with one null QVariant per column, so any column never set is sent empty. The row
    // keeps a reference to the table, which must outlive it.
    explicit NamedRow(const DataSnapTable& t) : t_(t), values_(t.columnCount()) {}
    // Looks the name up among the table's columns on each call and returns the row itself so calls
    // chain; a name that is not a column trips the assertion in debug builds.
    NamedRow& set(const char* name, const QVariant& v) {
        const int i = t_.indexOf(QLatin1String(name));
        Q_ASSERT_X(i >= 0, "NamedRow", name);
        values_[i] = v;
        return *this;
    }
    const QVariantList& values() const { return values_; }

private:
    const DataSnapTable& t_;
    QVariantList values_;
};

// Only the order here matters to the grid. FaturaGetir fills rows by name through NamedRow, so a
// column can be moved without touching that code, but a renamed column must be renamed in both
// places.
DataSnapTable invoiceLineTable() {
    // The grid's column order: visible columns with the optional ones between them, then the
    // columns the grid keeps hidden.
    DataSnapTable t{{"OEMNO", DbxWideString, 30},
                    {"STOKADI", DbxWideString, 100},
                    {"FINISHKOD", DbxWideString, 20},
                    {"MARKA", DbxWideString, 60},
                    {"MODEL", DbxInt32},
                    {"ANAGRUP", DbxWideString, 30},
                    {"OZELKOD", DbxWideString, 30},
                    {"BIRIM", DbxWideString, 10},
                    {"BARKOD", DbxWideString, 30},
                    {"STOKHAR_HAREKETTARIHI", DbxDate},
                    {"STOKHAR_HAREKETTIPI2", DbxWideString, 40},
                    {"EVRAKNO", DbxWideString, 20},
                    {"STOKHAR_MIKTAR", DbxDouble},
                    {"STOKHAR_TLBIRIMFIYATI", DbxDouble},
                    {"STOKHAR_TLVERGI", DbxDouble},
                    {"STOKHAR_TLTUTAR", DbxDouble},
                    {"STOKHAR_INDIRIM1", DbxDouble},
                    {"STOKHAR_INDIRIM2", DbxDouble},
                    {"IRSALIYEEVRAKNO", DbxWideString, 20},
                    {"STOKHAR_IRSTARIHI", DbxDate},
                    {"KDV", DbxDouble},
                    {"SATIRACIKLMASI", DbxWideString, 100},
                    {"STOKHAR_TOPLAMINDIRIM", DbxDouble},
                    {"STOKHAR_TOPLAMMASRAF", DbxDouble},
                    {"STOKHAR_SAAT", DbxWideString, 8},
                    {"STOKHAR_NETTLBIRIMFIYATI", DbxDouble},
                    {"STOKHAR_NETTLTUTAR", DbxDouble},
                    {"STOKHAR_VADE", DbxInt32},
                    {"SIPARISEVRAKNO", DbxWideString, 20},
                    {"SIPARISTARIHI", DbxDate},
                    {"IRSALIYETIP2", DbxWideString, 40},
                    {"STOKHAR_INDIRIM3", DbxDouble},
                    {"STOKHAR_INDIRIM4", DbxDouble},
                    {"STOKHAR_INDIRIM5", DbxDouble},
                    {"STOKHAR_INDIRIM6", DbxDouble},
                    {"STOKHAR_INDIRIM7", DbxDouble},
                    {"STOKHAR_INDIRIM8", DbxDouble},
                    {"STOKHAR_DOVIZBIRIMFIYATI", DbxDouble},
                    {"STOKHAR_DOVIZVERGI", DbxDouble},
                    {"STOKHAR_DOVIZTUTAR", DbxDouble},
                    {"STOKHAR_PARTI", DbxWideString, 20},
                    {"STOKHAR_BEDEN", DbxWideString, 10},
                    {"STOKHAR_RENK", DbxWideString, 20},
                    {"STOKHAR_MASRAF1", DbxDouble},
                    {"STOKHAR_MASRAF2", DbxDouble},
                    {"STOKHAR_DOVIZTOPLAMINDIRIM", DbxDouble},
                    {"STOKHAR_DOVIZTOPLAMMASRAF", DbxDouble},
                    {"STOKHAR_NETDOVIZBIRIMFIYATI", DbxDouble},
                    {"STOKHAR_NETDOVIZTUTAR", DbxDouble},
                    {"STOKHAR_KURTL", DbxDouble},
                    {"SIPARISTIPI", DbxWideString, 30},
                    {"IRSALIYETIPINO", DbxInt32},
                    {"STOKCARIKOD", DbxWideString, 25},
                    {"SUBE_NO", DbxInt32},
                    {"STOKHAR_CARINO", DbxInt32},
                    {"KUR_KURSIMGE", DbxWideString, 5},
                    {"SATICIADI", DbxWideString, 50},
                    {"URETICIKODU", DbxWideString, 40},
                    {"DPKOD", DbxWideString, 10},
                    {"ENADI", DbxWideString, 60},
                    {"PKOD", DbxWideString, 10},
                    {"BELGENO", DbxWideString, 20},
                    {"IDNO", DbxInt32}};
    return t;
}

// Decides, from the invoice type text alone, which waybill type text and type number FaturaGetir
// reports for each line.
bool isReturn(const QString& tur) { return tur.contains(QStringLiteral("İade")); }

// Pads a PDF to a length that is a multiple of 1024 bytes with a comment line just before
// "startxref": the cross-reference offsets stay valid and readers still find the trailer at the end.
QByteArray padToKilobytes(QByteArray pdf) {
    // Takes the last "startxref", so a file with several trailers is padded before its final one.
    // A file without it, or one already on a 1024-byte boundary, comes back unchanged.
    const qsizetype at = pdf.lastIndexOf("startxref");
    if (at < 0 || pdf.size() % 1024 == 0)
        return pdf;
    // Example: a 5000-byte file has 904 bytes past 4096, so pad is 120 and the result is 5120
    // bytes. At 5119 bytes pad would be 1, too short for the comment, so it becomes 1025, giving
    // 6144.
    qsizetype pad = 1024 - pdf.size() % 1024;
    if (pad < 2) // room for "%" and the line end
        pad += 1024;
    // The inserted line is "%" followed by spaces and a line end, which a PDF reader skips as a
    // comment.
    QByteArray comment(pad, ' ');
    comment[0] = '%';
    comment[pad - 1] = '\n';
    pdf.insert(at, comment);
    return pdf;
}

} // namespace

// The second string of each add has one letter per argument the handler reads with call.integer.
void AccountMethods::registerMethods(MethodRegistry& registry) {
    registry.add(QStringLiteral("CariEkstreVer"), QStringLiteral("i"), [this](const MethodCall& call) {
        const int carino = call.integer(0);
        DataSnapTable t{{"CARINO", DbxInt32},
                        {"TARIH", DbxDateTime},
                        {"TURADI", DbxWideString, 50},
                        {"EVRAK", DbxWideString, 20},
                        {"BORC", DbxDouble},
                        {"ALACAK", DbxDouble},
                        {"KUR", DbxWideString, 5},
                        {"BAKIYE", DbxDouble},
                        {"D", DbxWideString, 1},
                        {"IDNO", DbxInt32},
                        {"ACIKLAMA", DbxWideString, 100}};
        // Loaded without an end date, so the statement covers every movement. Row values must stay
        // in the order of the columns above; the currency is fixed to TL and D comes from the side
        // of the running balance.
        const AccountLedger ledger = AccountLedger::load(*ctx_.db, carino);
        for (const AccountLedger::Movement& m : ledger.movements())
            t.appendRow({carino, m.tarih, m.tur, m.evrakno, m.borc, m.alacak, QStringLiteral("TL"), m.bakiye,
                         AccountLedger::side(m.bakiye), m.idno, m.aciklama});
        return MethodResult::table(t);
    });

    registry.add(QStringLiteral("FaturaGetir"), QStringLiteral("ii"), [this](const MethodCall& call) {
        DataSnapTable t = invoiceLineTable();
        // Argument 0 is the account and argument 1 the invoice. They are bound in reverse because
        // the WHERE clause names IDNO first. Requiring both means an invoice of another account
        // yields an empty table. The left joins keep a line whose stock, order, seller or account
        // row is missing, with nulls in those fields.
        QSqlQuery q = ctx_.db->exec(
            QStringLiteral(
                "SELECT f.IDNO,f.CARINO,f.TARIH,f.EVRAKNO,f.TUR,f.VADE,f.SIPARISIDNO,f.IRSALIYENO,"
                " l.MIKTAR,l.BIRIMFIYAT,l.IND1,l.IND2,l.IND3,l.IND4,l.KDV,l.MASRAF,l.ACIKLAMA,"
                " s.BARKOD,s.ADI,s.URETICIKODU,s.MARKA,s.MODEL,s.FINISHKOD,s.OEM1,s.DIGERADI,s.DPKOD,s.PKOD,"
                " s.BIRIM,s.ANAGRUP,s.OZELKOD,o.TARIH,sa.ADI,c.CARIKOD"
                " FROM fatura f JOIN fatura_satir l ON l.IDNO=f.IDNO LEFT JOIN stok s ON s.STOK_STOKNO=l.STOKNO"
                " LEFT JOIN siparis o ON o.IDNO=f.SIPARISIDNO LEFT JOIN satici sa ON sa.SATICINO=f.SATICINO"
                " LEFT JOIN cari c ON c.CARINO=f.CARINO WHERE f.IDNO=? AND f.CARINO=? ORDER BY l.SIRANO"),
            {call.integer(1), call.integer(0)});
        // The q.value indexes below are positions in the SELECT list, so adding or moving a
        // selected column shifts every index after it.
        while (q.next()) {
            const QDateTime tarih = DemoDate::parse(q.value(2).toString());
            const QString tur = q.value(4).toString();
            const double miktar = q.value(8).toDouble(), fiyat = q.value(9).toDouble(), kdv = q.value(14).toDouble();
            const PriceCalculator::Chain ind{q.value(10).toDouble(), q.value(11).toDouble(), q.value(12).toDouble(),
                                             q.value(13).toDouble()};
            // Tax, amount, total discount, net unit price and net amount all come from this one
            // computation over quantity, price, the four discounts and the VAT rate, so those
            // columns agree with each other.
            const auto a = PriceCalculator::line(miktar, fiyat, ind, kdv);
            // A positive order id marks a line taken over from an order. The order number, date
            // and type are filled only then; for example, id 42 gives "SIP000042".
            const int siparis = q.value(6).toInt();
            NamedRow r(t);
            r.set("OEMNO", q.value(23))
                .set("STOKADI", q.value(18))
                .set("FINISHKOD", q.value(22))
                .set("MARKA", q.value(20))
                .set("MODEL", q.value(21))
                .set("ANAGRUP", q.value(28))
                .set("OZELKOD", q.value(29))
                .set("BIRIM", q.value(27))
                .set("BARKOD", q.value(17))
                .set("STOKHAR_HAREKETTARIHI", tarih.date())
                .set("STOKHAR_HAREKETTIPI2", tur)
                .set("EVRAKNO", q.value(3))
                .set("STOKHAR_MIKTAR", miktar)
                .set("STOKHAR_TLBIRIMFIYATI", fiyat)
                .set("STOKHAR_TLVERGI", a.vergi)
                .set("STOKHAR_TLTUTAR", a.tutar)
                .set("STOKHAR_INDIRIM1", ind[0])
                .set("STOKHAR_INDIRIM2", ind[1])
                .set("IRSALIYEEVRAKNO", q.value(7))
                .set("STOKHAR_IRSTARIHI", tarih.date())
                .set("KDV", kdv)
                .set("SATIRACIKLMASI", q.value(16))
                .set("STOKHAR_TOPLAMINDIRIM", a.indirimTutar)
                .set("STOKHAR_TOPLAMMASRAF", q.value(15).toDouble())
                .set("STOKHAR_SAAT", tarih.time().toString(QStringLiteral("HH:mm:ss")))
                .set("STOKHAR_NETTLBIRIMFIYATI", a.netBirim)
                .set("STOKHAR_NETTLTUTAR", a.netTutar)
                .set("STOKHAR_VADE", q.value(5).toInt())
                .set("SIPARISEVRAKNO",
                     siparis > 0 ? QStringLiteral("SIP%1").arg(siparis, 6, 10, QChar(u'0')) : QString())
                .set("SIPARISTARIHI",
                     siparis > 0 ? QVariant(DemoDate::parse(q.value(30).toString()).date()) : QVariant())
                .set("IRSALIYETIP2", isReturn(tur) ? QStringLiteral("Satış İade İrsaliyesi")
                                                   : QStringLiteral("Toptan Satış İrsaliyesi"))
                .set("STOKHAR_INDIRIM3", ind[2])
                .set("STOKHAR_INDIRIM4", ind[3]);
            // Every line is in TL: the foreign-currency, extra discount and expense columns are
            // zero, and the rate set below is 1.
            for (const char* n : {"STOKHAR_INDIRIM5", "STOKHAR_INDIRIM6", "STOKHAR_INDIRIM7", "STOKHAR_INDIRIM8",
                                  "STOKHAR_DOVIZBIRIMFIYATI", "STOKHAR_DOVIZVERGI", "STOKHAR_DOVIZTUTAR",
                                  "STOKHAR_MASRAF1", "STOKHAR_MASRAF2", "STOKHAR_DOVIZTOPLAMINDIRIM",
                                  "STOKHAR_DOVIZTOPLAMMASRAF", "STOKHAR_NETDOVIZBIRIMFIYATI", "STOKHAR_NETDOVIZTUTAR"})
                r.set(n, 0.0);
            // BELGENO is "A-" followed by the last six characters of EVRAKNO, so "FT0000123" gives
            // "A-000123"; a shorter EVRAKNO is used whole. The waybill type number is 3 for types
            // containing "İade" and 1 otherwise.
            r.set("STOKHAR_PARTI", QString())
                .set("STOKHAR_BEDEN", QString())
                .set("STOKHAR_RENK", QString())
                .set("STOKHAR_KURTL", 1.0)
                .set("SIPARISTIPI", siparis > 0 ? QStringLiteral("Alınan Sipariş") : QString())
                .set("IRSALIYETIPINO", isReturn(tur) ? 3 : 1)
                .set("STOKCARIKOD", q.value(32))
                .set("SUBE_NO", 0)
                .set("STOKHAR_CARINO", q.value(1))
                .set("KUR_KURSIMGE", QStringLiteral("TL"))
                .set("SATICIADI", q.value(31))
                .set("URETICIKODU", q.value(19))
                .set("DPKOD", q.value(25))
                .set("ENADI", q.value(24))
                .set("PKOD", q.value(26))
                .set("BELGENO", QStringLiteral("A-%1").arg(q.value(3).toString().right(6)))
                .set("IDNO", q.value(0));
            // values() lists the columns in table order, the same order appendRow is given
            // elsewhere in this file.
            t.appendRow(r.values());
        }
        return MethodResult::table(t);
    });

    registry.add(QStringLiteral("FaturaAltGetir"), QStringLiteral("i"), [this](const MethodCall& call) {
        // The SELECT list follows these columns in order, with INDIRIM landing in TOPLAMINDIRIM.
        // Only the invoice id is checked here, not the account.
        DataSnapTable t{{"TOPLAM", DbxDouble},
                        {"TOPLAMINDIRIM", DbxDouble},
                        {"MATRAH", DbxDouble},
                        {"KDVTUTAR", DbxDouble},
                        {"KDVDAHIL", DbxDouble}};
        QSqlQuery q =
            // A document entered without its footer (TOPLAM null) has no totals row.
            ctx_.db->exec(QStringLiteral("SELECT TOPLAM,INDIRIM,MATRAH,KDVTUTAR,KDVDAHIL FROM fatura"
                                         " WHERE IDNO=? AND TOPLAM IS NOT NULL"),
                          {call.integer(0)});
        t.appendQuery(q);
        return MethodResult::table(t);
    });

    // Lists every collection row with the given IDNO; there may be none.
    registry.add(QStringLiteral("Tahsilat"), QStringLiteral("i"), [this](const MethodCall& call) {
        // Headers are the field names, so they are written the way the dialog shows them.
        DataSnapTable t{{QStringLiteral("Tarih"), DbxDate},
                        {QStringLiteral("Türü"), DbxWideString, 20},
                        {QStringLiteral("Cins"), DbxWideString, 30},
                        {QStringLiteral("EvrakNo"), DbxWideString, 20},
                        {QStringLiteral("Vade"), DbxDate},
                        {QStringLiteral("Tutar"), DbxDouble},
                        {QStringLiteral("Kur"), DbxWideString, 5},
                        {QStringLiteral("KurTL"), DbxDouble},
                        {QStringLiteral("Açıklama"), DbxWideString, 100},
                        {QStringLiteral("Döviz Tutar"), DbxDouble},
                        {QStringLiteral("Ref"), DbxWideString, 20},
                        {QStringLiteral("Saat"), DbxWideString, 8}};
        QSqlQuery q = ctx_.db->exec(QStringLiteral("SELECT TARIH,TUR,CINS,EVRAKNO,VADE,TUTAR,ACIKLAMA,REF FROM tahsilat"
                                                   " WHERE IDNO=?"),
                                    {call.integer(0)});
        // TARIH is split into a date and an HH:mm:ss time column. VADE must be an ISO date, and
        // one that is not converts to an invalid QDate. The currency is fixed to TL at rate 1 with
        // no foreign amount.
        while (q.next()) {
            const QDateTime tarih = DemoDate::parse(q.value(0).toString());
            t.appendRow({tarih.date(), q.value(1), q.value(2), q.value(3),
                         QDate::fromString(q.value(4).toString(), Qt::ISODate), q.value(5).toDouble(),
                         QStringLiteral("TL"), 1.0, q.value(6), 0.0, q.value(7),
                         tarih.time().toString(QStringLiteral("HH:mm:ss"))});
        }
        return MethodResult::table(t);
    });

    // Because of the join, a collection without a matching sanalpos row gives no SIRANO.
    registry.add(QStringLiteral("SanalposSiranoVer"), QStringLiteral("i"), [this](const MethodCall& call) {
        return MethodResult::integer(ctx_.db
                                         ->scalar(QStringLiteral("SELECT p.SIRANO FROM tahsilat t JOIN sanalpos p"
                                                                 " ON p.SIRANO=t.SANALPOSNO WHERE t.IDNO=?"),
                                                  {call.integer(0)})
                                         .toInt());
    });

    // Takes the payment's SIRANO, the number SanalposSiranoVer returns; an unknown one streams an
    // empty byte array.
    registry.add(QStringLiteral("SAnalPosPdfVer"), QStringLiteral("i"),
                 [this](const MethodCall& call) { return MethodResult::stream(receiptPdf(call.integer(0))); });

    registry.add(QStringLiteral("CariDurumVer"), QStringLiteral("i"), [this](const MethodCall& call) {
        // The payment page shows this as the balance; an unknown account has none.
        const int carino = call.integer(0);
        // Checked before loading the ledger, so a missing account is told apart from one whose
        // movements sum to zero.
        if (!CustomerTerms::load(*ctx_.db, carino).exists)
            return MethodResult::text(QString());
        // The balance is debit minus credit over all movements, so it is negative when the account
        // is in credit.
        return MethodResult::text(AccountLedger::money(AccountLedger::load(*ctx_.db, carino).balance()));
    });

    registry.add(QStringLiteral("CariVadeGunGecmismiBul"), QStringLiteral("i"),
                 [this](const MethodCall& call) { return MethodResult::text(overdueWarning(call.integer(0))); });
}

QString AccountMethods::overdueWarning(int carino) const {
    // VADEKONTROLGUN is the account's grace: debits later than that are reported.
    const QVariant grace = ctx_.db->scalar(QStringLiteral("SELECT VADEKONTROLGUN FROM cari WHERE CARINO=?"), {carino});
    // No value back means no such account, and so no warning.
    if (!grace.isValid())
        return {};
    int days = 0;
    // Example: with a grace of 15, a debit that fell due 20 days ago counts and one due 10 days
    // ago does not. A grace of 0 counts every debit past its due date.
    const double sum = AccountLedger::load(*ctx_.db, carino).overdue(QDate::currentDate(), grace.toInt(), &days);
    // Sums under one lira are ignored, so a remainder that small never produces a warning.
    if (sum < 1)
        return {};
    // The amount is formatted with money; the day count is the age of the oldest overdue debit.
    return QStringLiteral(
               "Vadesi geçmiş %1 TL bakiyeniz bulunmaktadır (en eski %2 gün gecikmiş). Lütfen ödeme yapınız.")
        .arg(AccountLedger::money(sum))
        .arg(days);
}

// The left joins keep the receipt when the collection or account row is missing, leaving those
// fields blank. Selected positions: 0 number, 1 date, 2 amount, 3 to 8 card, bank, approval,
// installments, document and reference, 9 to 15 account details, 16 the padding flag.
QByteArray AccountMethods::receiptPdf(int sirano) const {
    QSqlQuery q = ctx_.db->exec(
        QStringLiteral("SELECT p.SIRANO,p.TARIH,p.TUTAR,p.KARTNO,p.BANKA,p.ONAYKODU,p.TAKSIT,t.EVRAKNO,t.REF,c.CARIKOD,"
                       " c.CARIADI,c.ADRES1,c.ILCE,c.SEHIR,c.VERGIDAIRESI,c.VERGINO,p.DOLGU FROM sanalpos p"
                       " LEFT JOIN tahsilat t ON t.IDNO=p.TAHSILATIDNO LEFT JOIN cari c ON c.CARINO=p.CARINO"
                       " WHERE p.SIRANO=?"),
        {sirano});
    if (!q.next())
        return {};
    const QDateTime tarih = DemoDate::parse(q.value(1).toString());
    const double tutar = q.value(2).toDouble();
    // An installment count of 0 or 1 prints as a single payment, and any larger count as "n
    // Taksit"; for example, 3 gives "3 Taksit".
    const int taksit = q.value(6).toInt();
    ReportDocument doc(QStringLiteral("Sanal POS Tahsilat Makbuzu"));
    doc.facts(
        {{QStringLiteral("Makbuz No:"), QString::number(q.value(0).toInt())},
         {QStringLiteral("İşlem Tarihi:"), tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))},
         {QStringLiteral("Cari:"), q.value(9).toString() + QStringLiteral(" - ") + q.value(10).toString()},
         {QStringLiteral("Adres:"),
          QStringLiteral("%1 %2 / %3").arg(q.value(11).toString(), q.value(12).toString(), q.value(13).toString())},
         {QStringLiteral("Vergi D. / No:"), q.value(14).toString() + QStringLiteral(" / ") + q.value(15).toString()}});
    doc.heading(QStringLiteral("Ödeme Bilgileri"));
    doc.table({QStringLiteral("Banka"), QStringLiteral("Kart No"), QStringLiteral("Taksit"),
               QStringLiteral("Onay Kodu"), QStringLiteral("Evrak No"), QStringLiteral("Referans"),
               QStringLiteral("Tutar (TL)")},
              {{q.value(4).toString(), q.value(3).toString(),
                taksit <= 1 ? QStringLiteral("Tek Çekim") : QStringLiteral("%1 Taksit").arg(taksit),
                q.value(5).toString(), q.value(7).toString(), q.value(8).toString(), AccountLedger::money(tutar)}},
              {6});
    doc.paragraph(
        QStringLiteral("Yukarıda bilgileri yazılı kredi kartından %1 TL tahsil edilmiş ve cari hesabınıza alacak"
                       " olarak kaydedilmiştir.")
            .arg(AccountLedger::money(tutar)));
    doc.paragraph(QStringLiteral("Bu makbuz bankanın onay kodu ile geçerlidir; ıslak imza gerektirmez."), true);
    // A nonzero DOLGU pads the PDF to a multiple of 1024 bytes; otherwise the document is returned
    // as produced.
    return q.value(16).toInt() != 0 ? padToKilobytes(doc.pdf()) : doc.pdf();
}
