#pragma once
#include "SekmeSayfasi.h"

class QMenu;
class TClientDataSet;
class TGridView;
class TSiparisDipAyrinti;

// The "Önceki Siparişler" tab page: the customer's orders, loaded in the background on every
// showing, and from a row the order's detail, the open balances or every order movement.
class TOncekiSiparislerSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    TOncekiSiparislerSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn);

    // "Siparişi İncele" and the double-click: the detail of the focused order.
    void S1Click();
    // The lines of order `idno` into `tablo` (the connection checked with its message).
    void SiparisSatirlariYukle(TClientDataSet& tablo, int idno);
    // The footer of order `idno` into `asagi`.
    void SiparisDipYukle(TSiparisDipAyrinti& asagi, int idno);

    TGridView* cxGrid3() const { return cxGrid3_; }
    QMenu* poponceki() const { return poponceki_; }
    TClientDataSet& ONCEKILER() const { return *ONCEKILER_; }

protected:
    void Gosterildi() override; // soncekiShow

private:
    TClientDataSet* ONCEKILER_;
    TGridView* cxGrid3_ = nullptr;
    QMenu* poponceki_ = nullptr;
};
