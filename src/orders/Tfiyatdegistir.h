#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class TParaAlani;

// "Fiyat Değiştir": a new price and discount rate for a balance line, with the net price and the
// price with tax recomputed on every key release.
class Tfiyatdegistir : public QDialog {
    Q_OBJECT
public:
    explicit Tfiyatdegistir(QWidget* sahip);

    // The line's VAT rate for the preview (the line's own KDV; 18 without one).
    double kdvOrani = 18;

    void FiyatHesapla();

    TParaAlani* _fiyat = nullptr;
    TParaAlani* _iskonto = nullptr;
    QLabel* LBLNET = nullptr;
    QLabel* LABELKDV = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};
