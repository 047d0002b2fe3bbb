/*
 * Lays out five caption and value label pairs in a two-column grid, with each value starting as
 * SepetToplamlari::Yaz(0). SepetYaz sets all five values with Yaz; SiparisYaz does the same and
 * then overwrites the grand total with GenelYaz. The order of the pair table fixes both the row
 * order and which caption is kept as Label6.
 */
#include "TTutarPaneli.h"

#include "AdliDenetim.h"
#include "SepetToplamlari.h"

#include <QGridLayout>
#include <QLabel>

TTutarPaneli::TTutarPaneli(QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* izgara = new QGridLayout(this);
    izgara->setContentsMargins(4, 0, 0, 0);
    izgara->setVerticalSpacing(1);
    struct Cift {
        const char* baslikAdi;
        const char* baslik;
        const char* degerAdi;
        QLabel** deger;
    };
    // The "Vergi:" pair is fourth, at index 3, which is the row the satir == 3 check picks.
    const Cift ciftler[] = {
        {"Label2", "Toplam:", "aratoplaml", &aratoplaml_},
        {"Label4", "İndirim Toplam:", "indiriml", &indiriml_},
        {"Label8", "Ara Toplam:", "nettutarl", &nettutarl_},
        {"Label6", "Vergi:", "vergil", &vergil_},
        {"Label7", "Genel Toplam:", "geneltoplaml", &geneltoplaml_},
    };
    int satir = 0;
    QLabel* sonBaslik = nullptr;
    for (const Cift& c : ciftler) {
        sonBaslik = Adli<QLabel>(this, c.baslikAdi, QString::fromUtf8(c.baslik));
        sonBaslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* d = Adli<QLabel>(this, c.degerAdi, SepetToplamlari::Yaz(0));
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        izgara->addWidget(sonBaslik, satir, 0);
        izgara->addWidget(d, satir, 1);
        *c.deger = d;
        // Label6_ is picked by position, not by name, so reordering ciftler changes which caption
        // it points to.
        if (satir == 3)
            Label6_ = sonBaslik;
        ++satir;
    }
    izgara->setColumnStretch(1, 1);
    // After the loop sonBaslik is the last caption, "Genel Toplam:", so that caption and its value
    // are set bold at 15 pixels.
    for (QLabel* l : {sonBaslik, geneltoplaml_}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPixelSize(15);
        l->setFont(f);
    }
}

void TTutarPaneli::SepetYaz(const SepetToplamlari& t) {
    aratoplaml_->setText(SepetToplamlari::Yaz(t.toplam));
    indiriml_->setText(SepetToplamlari::Yaz(t.indirim));
    vergil_->setText(SepetToplamlari::Yaz(t.vergi));
    nettutarl_->setText(SepetToplamlari::Yaz(t.araToplam));
    geneltoplaml_->setText(SepetToplamlari::Yaz(t.genelToplam));
}

void TTutarPaneli::SiparisYaz(const SepetToplamlari& t) {
    SepetYaz(t);
    // SepetYaz has already written every field; this overwrite makes the grand total the only
    // value that differs in the order form.
    geneltoplaml_->setText(SepetToplamlari::GenelYaz(t.genelToplam));
}
