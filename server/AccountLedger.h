#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class DemoDatabase;

// The movements of one customer account in statement order (opening balance, invoices,
// collections and payments by date) with the running balance, and the debits still open once
// every credit has been set against the oldest debits first.
class AccountLedger {
public:
    enum Source { Opening = 0, Collection = 1, Invoice = 2 };

    struct Movement {
        QDateTime tarih;
        int kaynak = Opening;
        int idno = 0;
        QString tur, evrakno, aciklama;
        double borc = 0, alacak = 0;
        double bakiye = 0; // running; debit positive
        QDate vade;        // when a debit falls due
    };
    struct OpenDebit {
        int kaynak = Opening;
        int idno = 0;
        QString tur, evrakno;
        QDate tarih, vade;
        double tutar = 0, kalan = 0;
    };

    // Movements up to the end of `until`; all of them when it is invalid.
    static AccountLedger load(const DemoDatabase& db, int carino, const QDate& until = {});

    const QList<Movement>& movements() const { return movements_; }
    double borc() const { return borc_; }
    double alacak() const { return alacak_; }
    double balance() const { return borc_ - alacak_; }
    // Debits not yet covered by credits, oldest first.
    const QList<OpenDebit>& openDebits() const { return open_; }
    // What of the open debits fell due more than `graceDays` days before `day`; `oldestDays`
    // gets how many days the oldest of them is past its due date.
    double overdue(const QDate& day, int graceDays = 0, int* oldestDays = nullptr) const;

    // "B" for a debit balance, "A" for a credit balance, " " at zero (cent-exact).
    static QString side(double balance);
    // Money as the Turkish client writes it: "12.345,67".
    static QString money(double value);

private:
    QList<Movement> movements_;
    QList<OpenDebit> open_;
    double borc_ = 0, alacak_ = 0;
};
