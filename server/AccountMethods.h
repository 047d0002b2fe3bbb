#pragma once
#include "DemoContext.h"

#include <QByteArray>

class MethodRegistry;

// The current account: statement, invoice header and lines, collections, virtual-POS receipts,
// balance text and overdue warning: CariEkstreVer, FaturaGetir, FaturaAltGetir, Tahsilat,
// SanalposSiranoVer, SAnalPosPdfVer, CariDurumVer, CariVadeGunGecmismiBul.
class AccountMethods {
public:
    explicit AccountMethods(DemoContext& ctx) : ctx_(ctx) {}
    void registerMethods(MethodRegistry& registry);

    // The receipt of a virtual-POS payment; empty when there is no such payment.
    QByteArray receiptPdf(int sirano) const;
    // The overdue warning of the basket page, empty when nothing is overdue.
    QString overdueWarning(int carino) const;

private:
    DemoContext& ctx_;
};
