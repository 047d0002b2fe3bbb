#pragma once
#include "DemoContext.h"

#include <QByteArray>
#include <QDate>

class MethodRegistry;

// Reports of staff and representatives: the PDF reports of the customer selection (RaporGetir)
// and the two tables of the report dialog (RaporAlinanSiparisler, RaporEnCokSatilanStoklar).
class ReportMethods {
public:
    explicit ReportMethods(DemoContext& ctx) : ctx_(ctx) {}
    void registerMethods(MethodRegistry& registry);

    // Report 6 for one account: its summary on `day`. Report 6 for account 0: the open debits of
    // every account by age on `day`. Report 7: sales and collections between two days, by
    // representative. `idno` is the asking user; `saticiadi` narrows to one representative
    // when it names one.
    QByteArray reportPdf(int raporno, int idno, int carino, const QString& saticiadi, const QDate& from,
                         const QDate& to) const;

private:
    QByteArray accountSummary(int carino, const QDate& day) const;
    QByteArray agedDebits(int idno, const QString& saticiadi, const QDate& day) const;
    QByteArray salesByRepresentative(int idno, const QString& saticiadi, const QDate& from, const QDate& to) const;

    DemoContext& ctx_;
};
