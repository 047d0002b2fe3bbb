#include "TParaAlani.h"

#include "FormatFloat.h"
#include "ParaBicimi.h"

#include <QLocale>

#include <algorithm>

TParaAlani::TParaAlani(QWidget* ebeveyn) : QLineEdit(ebeveyn) {
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only an edit by the user gives up the written value; setText by the program is caught by the text
    // comparison in Deger.
    connect(this, &QLineEdit::textEdited, this, [this] { duzenlendi_ = true; });
    // An edit that ends shows the amount read, in the display format again.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!isReadOnly() && duzenlendi_)
            setText(Bicimle(Deger()));
    });
}

QString TParaAlani::Bicimle(double deger) const {
    return FormatFloat(QString::fromLatin1(kParaBicimi), deger) + sonek_;
}

double TParaAlani::MetinDegeri() const {
    const QLocale yerel;
    QString t = text().trimmed();
    if (!sonek_.trimmed().isEmpty() && t.endsWith(sonek_.trimmed()))
        t.chop(sonek_.trimmed().size());
    t = t.trimmed();
    bool ok = false;
    double d = yerel.toDouble(t, &ok);
    if (!ok) {
        t.remove(yerel.groupSeparator());
        d = yerel.toDouble(t, &ok);
    }
    return ok ? std::clamp(d, enAz_, enCok_) : 0.0;
}

void TParaAlani::SonekAyarla(const QString& sonek) {
    sonek_ = sonek;
    DegerYaz(deger_);
}

void TParaAlani::AralikAyarla(double enAz, double enCok) {
    enAz_ = enAz;
    enCok_ = enCok;
}

double TParaAlani::Deger() const {
    // Prices travel with more decimals than the display shows; the display text must not round them.
    if (!duzenlendi_ && text() == yazilanMetin_)
        return deger_;
    return MetinDegeri();
}

void TParaAlani::DegerYaz(double deger) {
    deger_ = deger;
    yazilanMetin_ = Bicimle(deger);
    duzenlendi_ = false;
    setText(yazilanMetin_);
}
