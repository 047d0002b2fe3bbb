/*
 * A small tool dialog for entering a new price and discount rate, with a live preview of the net
 * price and the price with tax. Key releases in either money field reach eventFilter, which calls
 * FiyatHesapla to refill the two bold labels from the fields and kdvOrani. Değiştir accepts and
 * Vazgeç rejects; nothing here stores a price, so the values stay in the public fields.
 */
#include "Tfiyatdegistir.h"

#include "AdliDenetim.h"
#include "SepetToplamlari.h"
#include "TParaAlani.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfiyatdegistir::Tfiyatdegistir(QWidget* sahip) : QDialog(sahip, Qt::Tool) {
    setObjectName(QStringLiteral("fiyatdegistir"));
    setWindowTitle(QStringLiteral("Fiyat Değiştir"));
    setSizeGripEnabled(true);
    auto* dikey = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    _fiyat = Adli<TParaAlani>(this, "_fiyat");
    _iskonto = Adli<TParaAlani>(this, "_iskonto");
    for (TParaAlani* a : {_fiyat, _iskonto}) {
        a->setReadOnly(false);
        a->SonekAyarla(QStringLiteral(" TL"));
        // Without this filter eventFilter never sees the fields' key releases and the preview
        // would not follow typing.
        a->installEventFilter(this);
    }
    _iskonto->AralikAyarla(0, 100);
    LBLNET = Adli<QLabel>(this, "LBLNET", QStringLiteral("Net Fiyat:"));
    LABELKDV = Adli<QLabel>(this, "LABELKDV", QStringLiteral("Net Fiyat:"));
    for (QLabel* l : {LBLNET, LABELKDV}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    form->addRow(QStringLiteral("Fiyat:"), _fiyat);
    form->addRow(QStringLiteral("İndirim Oranı %:"), _iskonto);
    form->addRow(QStringLiteral("Net Fiyat:"), LBLNET);
    form->addRow(QStringLiteral("KDV Dahil Fiyat:"), LABELKDV);
    dikey->addLayout(form);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Değiştir"));
    Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Vazgeç"));
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    dikey->addLayout(dugmeler);
    setMinimumWidth(340);
}

bool Tfiyatdegistir::eventFilter(QObject* nesne, QEvent* olay) {
    // The base result is returned, so the key event is never swallowed and the field still edits
    // normally.
    if ((nesne == _fiyat || nesne == _iskonto) && olay->type() == QEvent::KeyRelease)
        FiyatHesapla();
    return QDialog::eventFilter(nesne, olay);
}

void Tfiyatdegistir::FiyatHesapla() {
    const double fiyat = _fiyat->Deger();
    const double oran = _iskonto->Deger();
    // A rate of zero or below leaves the price as is; for example fiyat 200 and oran 15 give 200 -
    // 30 = 170.
    const double net = oran > 0 ? fiyat - fiyat * oran / 100 : fiyat;
    // With net 170 and kdvOrani 20 the price with tax is 170 * 1.2 = 204.
    LBLNET->setText(SepetToplamlari::GenelYaz(net));
    // The line's own VAT rate: a fixed 18 percent disagreed with the lines' 20 percent.
    LABELKDV->setText(SepetToplamlari::GenelYaz(net * (1 + kdvOrani / 100)));
}
