#pragma once
#include <QDialog>

class QPushButton;
class TClientDataSet;
class TGridView;
class TSQLConnection;

// "Evrak Ayrıntı": the items of one collection or payment, "Excel Kaydet", and "PDF Al" for the
// receipt of a collection taken by online card payment.
class Tayrinti_tahsilat : public QDialog {
    Q_OBJECT
public:
    explicit Tayrinti_tahsilat(QWidget* sahip);

    // Tahsilat and SanalposSiranoVer for the collection, the first into `TAH`; the virtual-POS number
    // (0 when the connection could not be opened: its message has been shown).
    int TahsilatYukle(TSQLConnection& baglanti, int idno);
    // The money format of the collection table.
    void EnIyile();

    void KapatClick();
    void Button2Click(); // "Excel Kaydet"
    // "PDF Al": the receipt into the Documents folder as sanalposodeme<sirano>.pdf, then opened.
    void belgeyazClick();
    // Where the receipt goes.
    QString MakbuzYolu() const;

    TClientDataSet* TAH;
    TGridView* cxGrid2;
    QPushButton* Kapat;
    QPushButton* Button2;
    QPushButton* belgeyaz;

    int sirano = 0;
    TSQLConnection* con = nullptr;
};
