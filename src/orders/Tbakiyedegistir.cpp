/*
 * Builds a tool-window dialog with two form groups of bold plain-text value labels, a quantity box
 * for the new balance, and "Değiştir" and "Vazgeç" buttons wired to accept and reject. The caller
 * fills the labels, runs exec and reads `adet` afterwards. An event filter on the quantity box
 * turns Return or Enter into accept.
 */
#include "Tbakiyedegistir.h"

#include "AdliDenetim.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// A caption on the left and its value in bold on the right.
QLabel* satir(QFormLayout* f, QWidget* ebeveyn, const QString& baslik, const char* ad) {
    QLabel* d = Adli<QLabel>(ebeveyn, ad);
    // Plain text, so a value is never read as rich text.
    d->setTextFormat(Qt::PlainText);
    QFont k = d->font();
    k.setBold(true);
    d->setFont(k);
    f->addRow(baslik, d);
    return d;
}
} // namespace

Tbakiyedegistir::Tbakiyedegistir(QWidget* sahip) : QDialog(sahip, Qt::Tool) {
    setObjectName(QStringLiteral("bakiyedegistir"));
    setWindowTitle(QStringLiteral("Bakiye Değiştir"));
    auto* dikey = new QVBoxLayout(this);

    auto* ust = Adli<QGroupBox>(this, "Panel1");
    auto* uf = new QFormLayout(ust);
    barkod = satir(uf, ust, QStringLiteral("Barkod:"), "barkod");
    adi = satir(uf, ust, QStringLiteral("Açıklama:"), "adi");
    finishkod = satir(uf, ust, QStringLiteral("Finish Kod:"), "finishkod");
    marka = satir(uf, ust, QStringLiteral("Marka:"), "marka");
    model = satir(uf, ust, QStringLiteral("Model:"), "model");
    dikey->addWidget(ust);

    auto* alt = Adli<QGroupBox>(this, "Panel2");
    auto* af = new QFormLayout(alt);
    alinansiparis = satir(af, alt, QStringLiteral("Alınan sipariş:"), "alinansiparis");
    teslimedilen = satir(af, alt, QStringLiteral("Teslim Edilen:"), "teslimedilen");
    elimizde = satir(af, alt, QStringLiteral("Elimizde:"), "elimizde");
    eskibakiye = satir(af, alt, QStringLiteral("Eski bakiye:"), "eskibakiye");
    adet = Adli<QSpinBox>(alt, "adet");
    // The quantity is kept between 1 and 1000 and starts at 1.
    adet->setRange(1, 1000);
    adet->setValue(1);
    // The filter makes key presses on the quantity box reach eventFilter before the box handles
    // them.
    adet->installEventFilter(this);
    af->addRow(QStringLiteral("Yeni bakiye:"), adet);
    dikey->addWidget(alt);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Değiştir"));
    Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Vazgeç"));
    // Enter belongs to the quantity box, not to a default button.
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    dikey->addLayout(dugmeler);
    setMinimumWidth(380);
    // With the focus on the quantity box, typing and Enter go straight to it.
    adet->setFocus();
}

bool Tbakiyedegistir::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == adet && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // interpretText commits typed text that has not been parsed yet, so after typing 25
            // and pressing Enter, value() gives 25 and not the earlier 1.
            adet->interpretText();
            if (adet->value() > 0)
                accept();
            // Returning true consumes Return and Enter, so the quantity box itself never receives
            // them.
            return true;
        }
    }
    // Other keys, other events and other watched objects go to the default handling.
    return QDialog::eventFilter(nesne, olay);
}
