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

    // A text after the amount (" TL"): shown with it, also while editing, and ignored when read.
    void SonekAyarla(const QString& sonek);
    // The values the field accepts; what the user types outside them is brought to the nearest
    // bound when the edit ends.
    void AralikAyarla(double enAz, double enCok);

private:
    QString Bicimle(double deger) const;
    double MetinDegeri() const;

    QString sonek_;
    double enAz_ = -1e300;
    double enCok_ = 1e300;
    double deger_ = 0;
    QString yazilanMetin_;
    bool duzenlendi_ = false;
};
