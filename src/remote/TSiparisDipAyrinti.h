/*
 * Declares the transfer object that carries one order's closing details: eight text fields such as
 * the customer's and the seller's messages, the order state, and the delivery and cargo choices.
 * It uses the shared field-list machinery of TTransferNesnesi.
 */
#pragma once
#include "TTransferNesnesi.h"

// The notes and choices of one order.
#define TSIPARISDIPAYRINTI_ALANLARI(X)                                                                                 \
    X(QString, SizinMesaj, {})                                                                                         \
    X(QString, Durumu, {})                                                                                             \
    X(QString, Veren, {})                                                                                              \
    X(QString, Kargo, {})                                                                                              \
    X(QString, BizimMesaj, {})                                                                                         \
    X(QString, TeslimCinsi, {})                                                                                        \
    X(QString, KargoCinsi, {})                                                                                         \
    X(QString, SaticiNotu, {})

class TSiparisDipAyrinti : public TTransferNesnesi {
    // Expands the list into QString fields FSizinMesaj…FSaticiNotu, all empty by default, together
    // with their getters and setters, Kopyala, and the class name "baglantiu.TSiparisDipAyrinti".
    TELMIRA_TRANSFER_SINIFI(TSiparisDipAyrinti, "baglantiu", TSIPARISDIPAYRINTI_ALANLARI)
};
