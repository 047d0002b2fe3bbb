#pragma once
#include "StokSatiriDegerleri.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TParaAlani;

// The stock line dialog "Sepete Ekle": picture, codes and prices of one part, the quantity in steps
// of the package quantity and the line total. Modal, one run per object.
class Tstokayarinti : public QDialog {
    Q_OBJECT
public:
    explicit Tstokayarinti(QWidget* ebeveyn = nullptr);
    ~Tstokayarinti() override;

    // Fills labels, fields, captions and the quantity.
    void Doldur(const StokSatiriDegerleri& d);

    // The line total from the opening price with VAT, and from the value of kdvdahiltutar (its exact
    // value, not the two decimals it shows).
    void TutarHesapla();
    void TutarYenile();
    // The quantity text read as an integer, the minimum (the package quantity) when it is no number.
    int AdetDegeri() const;
    // The quantity as confirmed: the text of adet as a number; false when it is none.
    bool OnaylananAdet(int& adet) const;

    double kdvlifiyat = 0;

    QLabel* barkod;
    QLabel* adi;
    QLabel* finishkod;
    QLabel* marka;
    QLabel* model;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* indirimoran;
    QLabel* Label3;
    QLabel* sLabel6;
    QSpinBox* adet;
    TParaAlani* birimfiyat;
    TParaAlani* indtutar;
    TParaAlani* kdvdahiltutar;
    TParaAlani* geneltutar;
    QPushButton* ParcaliTus1;
    QPushButton* ParcaliTus2;

    // The picture shown until the product picture replaces it.
    static QPixmap YerTutucuResim();

    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // The quantity rule, run for every change of the quantity text however it came about.
    void adetChange();
    int enAz() const;
    QLineEdit* adetMetni_;
    int adim_ = 1;
    bool ilkGosterim_ = true;
    bool adetIsleniyor_ = false;
    QString islenenAdet_; // the quantity text the rule and the totals last saw
    QString onaylananMetin_;
};
