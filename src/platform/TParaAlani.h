#pragma once
#include <QLineEdit>

// A numeric edit for an amount: shows its value as "#,###,##0.00" with the locale's separators and,
// when editable, reads what the user types (grouping optional). Read-only unless told otherwise.
class TParaAlani : public QLineEdit {
    Q_OBJECT
public:
    explicit TParaAlani(QWidget* ebeveyn = nullptr);

    // The value given to DegerYaz, exactly as given (the display only shows two decimals of it); once
    // the user has edited the text, or the text was replaced otherwise, the value of the text (0 when
    // the text is no number).
    double Deger() const;
    void DegerYaz(double deger);

private:
    double deger_ = 0;
    QString yazilanMetin_;
    bool duzenlendi_ = false;
};
