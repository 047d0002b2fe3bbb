/*
 * Builds a fixed-size tool dialog with two date pickers, both starting at today, and a "Seç"
 * button that closes it with OK; the caller reads DateTimePicker1 and DateTimePicker2 after exec
 * returns.
 */
#include "Ttarihsec.h"

#include "AdliDenetim.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Ttarihsec::Ttarihsec(QWidget* sahip) : QDialog(sahip, Qt::Tool) {
    setObjectName(QStringLiteral("tarihsec"));
    setWindowTitle(QStringLiteral("Tarih Seç"));
    QFont kalin = font();
    kalin.setBold(true);
    // The bold font is set on the dialog itself, so every label, picker and the button inherits
    // it.
    setFont(kalin);
    auto* izgara = new QGridLayout(this);
    // The second date keeps the caption of the first, as designed.
    Label1 = Adli<QLabel>(this, "Label1", QStringLiteral("Tarih 1:"));
    Label2 = Adli<QLabel>(this, "Label2", QStringLiteral("Tarih 1:"));
    DateTimePicker1 = Adli<QDateEdit>(this, "DateTimePicker1", QDate::currentDate());
    DateTimePicker2 = Adli<QDateEdit>(this, "DateTimePicker2", QDate::currentDate());
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setMinimumWidth(140);
    }
    Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Seç"));
    izgara->addWidget(Label1, 0, 0);
    izgara->addWidget(DateTimePicker1, 0, 1);
    izgara->addWidget(Label2, 1, 0);
    izgara->addWidget(DateTimePicker2, 1, 1);
    izgara->addWidget(Button1, 2, 1, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // A fixed size constraint makes the dialog take exactly its layout's size and stops the user
    // from resizing it.
    izgara->setSizeConstraint(QLayout::SetFixedSize);
}
