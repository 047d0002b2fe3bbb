#pragma once
#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class TClientDataSet;
class TGridView;
class TSQLConnection;

// "Evrak Ayrıntısı": the lines of one invoice in a grid, its header values and its totals, with
// "Excel Kaydet". Filled by the statement page, then shown modally.
class Tayrinti_fatura : public QDialog {
    Q_OBJECT
public:
    explicit Tayrinti_fatura(QWidget* sahip);

    // FaturaGetir into `fatura`; false when the connection could not be opened (its message shown).
    bool FaturaSatirlariYukle(TSQLConnection& baglanti, int carino, int idno);
    // FaturaAltGetir into `alt`; false as above.
    bool FaturaAltYukle(TSQLConnection& baglanti, int idno);
    // Best fit of the columns, the header and totals labels, the dialog's size and place, the money
    // format of the line table.
    void EnIyile();

    // Spreads the best-fitted widths over the grid's width (at every resize of the grid).
    void SutunlariYay();

    void KapatClick();
    void Button2Click(); // "Excel Kaydet"

    TClientDataSet* fatura;
    TClientDataSet* alt;
    TGridView* cxGrid2;
    QLabel* _tarih;
    QLabel* _evrakcinsi;
    QLabel* _saticiadi;
    QLabel* _evrakno;
    QLabel* _vadegun;
    QLabel* aratoplaml;
    QLabel* indiriml;
    QLabel* nettutarl;
    QLabel* vergil;
    QLabel* geneltoplaml;
    QPushButton* Kapat;
    QPushButton* Button2;

private:
    std::vector<int> enIyiGenislikler_; // best fit of every column, in view order
    std::vector<int> enAzGenislikler_;  // what each column needs at least (an amount: its values)
};
