#pragma once
#include "SekmeSayfasi.h"

class QMenu;
class TClientDataSet;
class TGridView;

// The "Cari Ekstre" page: the statement of the signed-in customer account with the running
// balance the client computes after every load, and the invoice or collection behind a row.
class TCariEkstreSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    TCariEkstreSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn);

    // "Hareket İncele" and the double-click: the detail dialog of the focused row's movement.
    void H1Click();

    // The detail dialogs of a statement row, by its IDNO.
    void FaturaAyrintisiGoster(int idno);
    void TahsilatAyrintisiGoster(int idno);

    TGridView* cxGrid5() const { return cxGrid5_; }
    TClientDataSet& EKSTRE() const { return *EKSTRE_; }
    QMenu* popekstre() const { return popekstre_; }

protected:
    void Gosterildi() override; // sccariekstreShow

private:
    void yuklemeBitti();
    TClientDataSet* EKSTRE_;
    TGridView* cxGrid5_ = nullptr;
    QMenu* popekstre_ = nullptr;
};
