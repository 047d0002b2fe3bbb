#pragma once
#include <QDialog>

#include <memory>

class QPushButton;
class TClientDataSet;
class TGridView;
class TSQLConnection;
class TSonucBilgisi;

// "Sipariş Hareketleri": the order lines of the customer with what was delivered and what is open,
// of every part (stock number 0) or of one. Read-only: looked at, exported, closed.
class Ttumsiparisler : public QDialog {
    Q_OBJECT
public:
    explicit Ttumsiparisler(QWidget* sahip);
    ~Ttumsiparisler() override;

    TSonucBilgisi* bilgi = nullptr;
    int stokno = 0;
    std::unique_ptr<TSQLConnection> bagim;

    // The columns of the customer type.
    void GorunurlukUygula(int musteriTipi);
    // The load: `bagim` opened directly; an error goes to the caller.
    void Getir();
    // Size and place: 50 pixels in, 100 narrower and 150 lower than the screen.
    void Goster();
    void Button2Click(); // "Excel Kaydet"

    TClientDataSet& bakiyesepet() const { return *bakiyesepet_; }
    TGridView* cxGrid1() const { return cxGrid1_; }

private:
    TClientDataSet* bakiyesepet_;
    TGridView* cxGrid1_ = nullptr;
};
