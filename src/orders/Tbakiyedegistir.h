#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

// "Bakiye Değiştir": the line's part and quantities, and the new outstanding quantity (1 to 1000).
// Enter in the quantity closes it with OK.
class Tbakiyedegistir : public QDialog {
    Q_OBJECT
public:
    explicit Tbakiyedegistir(QWidget* sahip);

    QLabel* barkod = nullptr;
    QLabel* adi = nullptr;
    QLabel* finishkod = nullptr;
    QLabel* marka = nullptr;
    QLabel* model = nullptr;
    QLabel* alinansiparis = nullptr;
    QLabel* teslimedilen = nullptr;
    QLabel* elimizde = nullptr;
    QLabel* eskibakiye = nullptr;
    QSpinBox* adet = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};
