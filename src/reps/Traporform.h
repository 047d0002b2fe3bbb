#pragma once
#include <QDialog>

#include <memory>

class QDateEdit;
class QPushButton;
class QTabWidget;
class TClientDataSet;
class TGridView;
class TSQLConnection;
class TSonucBilgisi;

// "Raporlar": the orders received (grouped by representative) and the stocks sold between two
// dates. "Göster" refreshes the active page only; each page keeps its last result.
class Traporform : public QDialog {
    Q_OBJECT
public:
    explicit Traporform(QWidget* sahip);
    ~Traporform() override;

    std::unique_ptr<TSQLConnection> bag; // a clone of the main connection
    TSonucBilgisi* sbilgi = nullptr;     // the main window's record (each call sends a copy)

    void Button1Click(); // "Göster"
    void AlinanSiparislerGoster();
    void SatilanStoklarGoster();

    QDateEdit* tarih1 = nullptr;
    QDateEdit* tarih2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TClientDataSet& siparis() const { return *siparis_; }
    TClientDataSet& stok() const { return *stok_; }
    TGridView* cxGrid1() const { return cxGrid1_; }
    TGridView* cxGrid2() const { return cxGrid2_; }

private:
    TClientDataSet* siparis_;
    TClientDataSet* stok_;
    TGridView* cxGrid1_ = nullptr;
    TGridView* cxGrid2_ = nullptr;
};
