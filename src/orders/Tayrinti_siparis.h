#pragma once
#include "TSiparisDipAyrinti.h"

#include <QDialog>

class TClientDataSet;
class TGridView;
class TSiparisDipPaneli;

// "Sipariş Ayrıntısı": the lines of one order with what was delivered and what is still open, the
// order's information and notes, and its totals. The opener fills `sepet` and `asagi`, calls
// SepetHesapla and shows it; nothing is refreshed while it is open.
class Tayrinti_siparis : public QDialog {
    Q_OBJECT
public:
    explicit Tayrinti_siparis(QWidget* sahip);

    TClientDataSet& sepet() const { return *sepet_; }
    TSiparisDipAyrinti& asagi() { return asagi_; }

    // The totals over every line, then DipBilgiYaz.
    void SepetHesapla();
    // The footer in the labels and memos (with the seller note), and the window's size.
    void DipBilgiYaz();
    // Column widths by weight, whatever the screen.
    void SutunAyarla();
    void Button2Click(); // "Excel Kaydet"

    TGridView* cxGrid2() const { return cxGrid2_; }
    TSiparisDipPaneli* Panel() const { return panel_; }

private:
    TClientDataSet* sepet_;
    TSiparisDipAyrinti asagi_;
    TGridView* cxGrid2_ = nullptr;
    TSiparisDipPaneli* panel_ = nullptr;
};
