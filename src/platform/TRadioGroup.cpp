/*
 * Shows a titled vertical list of radio buttons, each carrying a payload value in nesneler_ at the
 * same index as its button. secim_ holds the last index reported, so Clicked fires only when a
 * user click picks a different entry than before.
 */
#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& baslik, QWidget* ebeveyn)
    : QGroupBox(baslik, ebeveyn), yerlesim_(new QVBoxLayout(this)), grup_(new QButtonGroup(this)) {
    yerlesim_->setContentsMargins(8, 4, 8, 4);
    yerlesim_->setSpacing(2);
    // The trailing stretch keeps the buttons packed at the top; Add inserts each new button just
    // before it.
    yerlesim_->addStretch(1);
    grup_->setExclusive(true);
    // A click on the entry already chosen changes nothing and reports nothing.
    connect(grup_, &QButtonGroup::buttonClicked, this, [this] {
        const int i = ItemIndex();
        if (i == secim_)
            return;
        secim_ = i;
        emit Clicked();
    });
}

void TRadioGroup::Clear() {
    for (QRadioButton* d : dugmeler_) {
        grup_->removeButton(d);
        delete d;
    }
    dugmeler_.clear();
    nesneler_.clear();
    secim_ = -1;
}

void TRadioGroup::Add(const QString& metin, const QVariant& nesne) {
    auto* d = new QRadioButton(metin, this);
    // The button's name is the group's name plus its position, so the first of a group named "r"
    // is "r0".
    d->setObjectName(objectName() + QString::number(dugmeler_.size()));
    yerlesim_->insertWidget(yerlesim_->count() - 1, d);
    // The button id equals its index in dugmeler_.
    grup_->addButton(d, static_cast<int>(dugmeler_.size()));
    dugmeler_.append(d);
    nesneler_.append(nesne);
}

QString TRadioGroup::Item(int i) const {
    const QRadioButton* d = dugmeler_.value(i);
    return d ? d->text() : QString();
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < dugmeler_.size(); ++i)
        if (dugmeler_[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int i) {
    if (i >= 0 && i < dugmeler_.size()) {
        dugmeler_[i]->setChecked(true);
        // Recording the choice here means a later click on this same entry emits nothing.
        secim_ = i;
        return;
    }
    // Any index outside the list, such as -1, leaves no entry checked.
    secim_ = -1;
    // An exclusive group never unchecks its last button by itself.
    grup_->setExclusive(false);
    for (QRadioButton* d : dugmeler_)
        d->setChecked(false);
    grup_->setExclusive(true);
}
