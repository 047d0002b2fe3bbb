#pragma once
#include "TSiparisDipAyrinti.h"

#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class TClientDataSet;
class TGridView;
class TSQLConnection;
class TSiparisDipPaneli;
class TSonucBilgisi;

// "Bakiye Siparişler": the open balance lines of one customer with their totals and, for the
// focused line, its order's information; from a line the outstanding balance is cancelled or
// changed, and staff change its price. Every change is a remote call followed by a reload.
//
// One class for three uses: embedded in the "Bakiyeler" tab, modal from "Sipariş Bakiyeleriniz",
// and modal for a customer chosen in the customer selection. Everything runs on the interface
// thread; errors of the remote calls go to the general error display.
class Tbakiyesiparisler : public QDialog {
    Q_OBJECT
public:
    enum class Kullanim { Sekme, Modal, CariSecimi };

    explicit Tbakiyesiparisler(QWidget* sahip);
    ~Tbakiyesiparisler() override;

    // Set by the opener: the connection of every call, and the sign-in record whose customer number
    // selects the balances (the opener's own record, not copied).
    TSQLConnection* bagim = nullptr;
    TSonucBilgisi* bilgi = nullptr;

    // The columns and the menu of the customer type `musteriTipi` for one use.
    void GorunurlukUygula(Kullanim kullanim, int musteriTipi);

    void BakiyeAlalim();
    // Size and place for modal use.
    void Goster();
    void ToplamHesapla();
    void DipBilgiYaz();
    void SiparisDipYukle(TSiparisDipAyrinti& kayit, int idno);
    void SutunAyarla();

    void B1Click();      // "Bakiyeyi Sil"
    void B2Click();      // "Bakiye Değiştir"
    void F1Click();      // "Fiyat Değiştir"
    void Button2Click(); // "Excel Kaydet"

    TClientDataSet& bakiyesepet() const { return *bakiyesepet_; }
    TSiparisDipAyrinti& asagi() { return asagi_; }
    TGridView* cxGrid2() const { return cxGrid2_; }
    TSiparisDipPaneli* Panel() const { return panel_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QAction* F1() const { return F1_; }

private:
    void cxGridDBTableView1FocusedRecordChanged(int kayit);
    // The focused line's values as shown; false without a focused line.
    bool OdaktakiSatir(int& kayit) const;
    double Sayi(int kayit, const char* alan) const;
    int Tamsayi(int kayit, const char* alan) const;
    QString Metin(int kayit, const char* alan) const;
    void BakiyeSatiriSil(int stokno, int sirano, int stokharNo, double miktar, double kalan, const QString& barkod);
    void BakiyeSatiriDegistir(int stokno, int sirano, int stokharNo, int adet, const QString& barkod);
    void BakiyeFiyatiDegistir(int sirano, int stokharNo, double miktar, const QString& barkod, double fiyat,
                              double ind);

    TClientDataSet* bakiyesepet_;
    TSiparisDipAyrinti asagi_;
    TGridView* cxGrid2_ = nullptr;
    TSiparisDipPaneli* panel_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QAction* F1_ = nullptr;
};
