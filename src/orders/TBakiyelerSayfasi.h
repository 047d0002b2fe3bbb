#pragma once
#include "SekmeSayfasi.h"

#include <QPointer>

class Tbakiyesiparisler;

// The "Bakiyeler" tab page: a new balances window, embedded and loaded afresh, on every showing;
// released when the page is hidden.
class TBakiyelerSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    TBakiyelerSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn);

    // The balances window has its own column rules for the customer type.
    void MusteriTipineUyarla(const MusteriTipiKurallari&) override {}

    Tbakiyesiparisler* benimbakiyesiparisler() const { return benimbakiyesiparisler_; }

protected:
    void Gosterildi() override; // sTabbakiyelerShow
    void Gizlendi() override;   // sTabbakiyelerHide

private:
    QPointer<Tbakiyesiparisler> benimbakiyesiparisler_;
};
