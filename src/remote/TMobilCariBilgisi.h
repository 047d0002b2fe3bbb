/*
 * Declares the transfer object that the server method MobilCariBilgisiGetir returns. Its thirty
 * fields are listed as X(type, name, default) entries and handed to TELMIRA_TRANSFER_SINIFI
 * together with the class name and the string "mobilstokunit".
 */
#pragma once
#include "TTransferNesnesi.h"

// Address and contact data of the customer account registered for a workstation.
#define TMOBILCARIBILGISI_ALANLARI(X)                                                                                  \
    X(QString, BILGISAYARID, {})                                                                                       \
    X(QString, SEHIR, {})                                                                                              \
    X(QString, FAX1, {})                                                                                               \
    X(QString, SATICIMAIL, {})                                                                                         \
    X(QString, SATICIADI, {})                                                                                          \
    X(QString, CARIADI, {})                                                                                            \
    X(QString, EMAIL, {})                                                                                              \
    X(QString, VERGIDAIRESI, {})                                                                                       \
    X(QString, YETKILI, {})                                                                                            \
    X(QString, AltGrup, {})                                                                                            \
    X(QString, TEL2, {})                                                                                               \
    X(QString, SIFRE, {})                                                                                              \
    X(QString, GSM, {})                                                                                                \
    X(QString, TEL1, {})                                                                                               \
    X(QString, ADRES2, {})                                                                                             \
    X(double, TLBORC, 0.0)                                                                                             \
    X(double, TLALACAK, 0.0)                                                                                           \
    X(QString, ADRES1, {})                                                                                             \
    X(QString, ULKE, {})                                                                                               \
    X(QString, AnaGrup, {})                                                                                            \
    X(int, CARINO, 0)                                                                                                  \
    X(double, TLBAKIYE, 0.0)                                                                                           \
    X(QString, VERGINO, {})                                                                                            \
    X(QString, MAIL, {})                                                                                               \
    X(QString, OzelKod, {})                                                                                            \
    X(QString, KULLANICIADI, {})                                                                                       \
    X(QString, SATICITELEFON, {})                                                                                      \
    X(QString, CARIKOD, {})                                                                                            \
    X(QString, FAX2, {})                                                                                               \
    X(QString, ILCE, {})

// Instances come from the client's factory nesne<TMobilCariBilgisi>() and are filled by
// NesneOkuyucu from the reply's JSON object. When the server sends a JSON null, no instance is
// made and MobilCariBilgisiGetir returns a null pointer.
class TMobilCariBilgisi : public TTransferNesnesi {
    // The field list is passed as a macro that the transfer macro expands with its own X, so each
    // field is edited in TMOBILCARIBILGISI_ALANLARI alone. Each entry's default must fit its type:
    // CARINO is the only int, TLBORC, TLALACAK and TLBAKIYE are the only doubles, and every other
    // field is a QString with {} as its default.
    TELMIRA_TRANSFER_SINIFI(TMobilCariBilgisi, "mobilstokunit", TMOBILCARIBILGISI_ALANLARI)
};
