#include "TParaAlani.h"

#include "FormatFloat.h"
#include "ParaBicimi.h"

#include <QLocale>

TParaAlani::TParaAlani(QWidget* ebeveyn) : QLineEdit(ebeveyn) {
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only an edit by the user gives up the written value; setText by the program is caught by the text
    // comparison in Deger.
    connect(this, &QLineEdit::textEdited, this, [this] { duzenlendi_ = true; });
}

double TParaAlani::Deger() const {
    // Prices travel with more decimals than the display shows; the display text must not round them.
    if (!duzenlendi_ && text() == yazilanMetin_)
        return deger_;
    const QLocale yerel;
    QString t = text().trimmed();
    bool ok = false;
    double d = yerel.toDouble(t, &ok);
    if (!ok) {
        t.remove(yerel.groupSeparator());
        d = yerel.toDouble(t, &ok);
    }
    return ok ? d : 0.0;
}

void TParaAlani::DegerYaz(double deger) {
    deger_ = deger;
    yazilanMetin_ = FormatFloat(QString::fromLatin1(kParaBicimi), deger);
    duzenlendi_ = false;
    setText(yazilanMetin_);
}
