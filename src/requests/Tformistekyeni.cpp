/*
 * Shows a registration request page either inside an embedded web view or, when
 * GomuluTarayici::Yap gives none, in the desktop's browser, with a centred label naming the
 * address. "Kapat" rejects the dialog. Ac is called after construction and records the address
 * that Adres returns.
 */
#include "Tformistekyeni.h"

#include "AdliDenetim.h"
#include "GomuluTarayici.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

Tformistekyeni::Tformistekyeni(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("formistekyeni"));
    resize(1000, 700);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    sitem = GomuluTarayici::Yap(this, "sitem");
    // This branch decides which of sitem and tarayiciYok is set for the dialog's whole life, and
    // Ac tests sitem the same way.
    if (sitem) {
        dikey->addWidget(sitem, 1);
    } else {
        tarayiciYok = Adli<QLabel>(this, "tarayiciYok");
        tarayiciYok->setAlignment(Qt::AlignCenter);
        tarayiciYok->setWordWrap(true);
        tarayiciYok->setTextInteractionFlags(Qt::TextSelectableByMouse);
        dikey->addWidget(tarayiciYok, 1);
    }

    // Not "Panel1": the main window's header is styled by that name.
    auto* altPanel = Adli<QWidget>(this, "altPanel");
    auto* alt = new QHBoxLayout(altPanel);
    alt->addStretch(1);
    Button1 = Adli<QPushButton>(altPanel, "Button1", QStringLiteral("Kapat"));
    Button1->setMinimumSize(120, 36);
    // Without auto-default, pressing Enter while the page has focus does not press "Kapat".
    Button1->setAutoDefault(false);
    alt->addWidget(Button1);
    dikey->addWidget(altPanel);
    connect(Button1, &QPushButton::clicked, this, &Tformistekyeni::Button1Click);
}

void Tformistekyeni::Ac(const QString& adres) {
    adres_ = adres;
    if (sitem) {
        GomuluTarayici::Ac(sitem, adres);
        return;
    }
    tarayiciYok->setText(QStringLiteral("İstek formu tarayıcınızda açıldı:\n") + adres);
    QDesktopServices::openUrl(QUrl(adres));
}

void Tformistekyeni::Button1Click() { reject(); }

void Tformistekyeni::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Centred on the screen, not over the login dialog that owns it.
    if (const QScreen* ekran = screen()) {
        // Read after the base show event, so the frame geometry is that of the window as shown.
        QRect r = frameGeometry();
        r.moveCenter(ekran->availableGeometry().center());
        move(r.topLeft());
    }
}
