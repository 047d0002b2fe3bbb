/*
 * Declares the sign-in record that accompanies calls which act on behalf of a user: the
 * workstation identity, the seller, the customer account, the credentials and the flags. The
 * fields come from one X-list, and TELMIRA_TRANSFER_SINIFI turns that list into properties, a
 * field visit and Kopyala. Kopya builds on Kopyala to give each remote call its own owned copy, so
 * the proxy can free what it sent without touching the caller's record.
 */
#pragma once
#include "TTransferNesnesi.h"

#include <memory>

// The sign-in record: who is signed in, for which customer account, from which workstation.
#define TSONUCBILGISI_ALANLARI(X)                                                                                      \
    X(QString, BILGISAYARID, {})                                                                                       \
    X(QString, SaticiMail, {})                                                                                         \
    X(int, Sirano, 0)                                                                                                  \
    X(QString, CariAdi, {})                                                                                            \
    X(QString, SIFRE, {})                                                                                              \
    X(int, SaticiNo, 0)                                                                                                \
    X(int, CARINO, 0)                                                                                                  \
    X(int, AKTIF, 0)                                                                                                   \
    X(QString, Kullanicimail, {})                                                                                      \
    X(QString, ADI, {})                                                                                                \
    X(QString, SaticiTelefon, {})                                                                                      \
    X(QString, carikod, {})                                                                                            \
    X(bool, Varmi, false)                                                                                              \
    X(QString, SaticiAdi, {})                                                                                          \
    X(QString, BilgiSayarAdi, {})                                                                                      \
    X(QString, Disip, {})                                                                                              \
    X(QString, Icip, {})                                                                                               \
    X(QString, BilgisayarKullanici, {})                                                                                \
    X(int, MusteriTipi, 1)                                                                                             \
    X(int, Version, 1)

// The JSON form names each member after its field, with the "F" kept (FCARINO, FSIFRE…). The field
// list order is the order in which the fields are visited.
class TSonucBilgisi : public TTransferNesnesi {
    // Most fields default to empty or zero. MusteriTipi and Version default to 1 instead, so a
    // freshly built record already carries those two values.
    TELMIRA_TRANSFER_SINIFI(TSonucBilgisi, "baglantiu", TSONUCBILGISI_ALANLARI)

public:
    // A fresh copy for one remote call; the proxy frees it after sending.
    std::unique_ptr<TSonucBilgisi> Kopya() const {
        // The new object starts from the list defaults, before any field is copied into it.
        auto k = std::make_unique<TSonucBilgisi>();
        // Copies every listed field through its setter, the password included, so the copy never
        // shares an object with the source.
        k->Kopyala(*this);
        // Ownership passes to the caller as a Kayit, ready to be moved into a proxy call.
        return k;
    }
};
