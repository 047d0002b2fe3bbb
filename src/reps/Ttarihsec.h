#pragma once
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

// "Tarih Seç": one date or two for a server report; "Seç" closes it with OK.
class Ttarihsec : public QDialog {
    Q_OBJECT
public:
    explicit Ttarihsec(QWidget* sahip);

    QLabel* Label1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QPushButton* Button1 = nullptr;
};
