/*
 * Builds a fixed-height footer row that runs left to right: an information group of five caption
 * and value label pairs, two note boxes that share the spare width, a fixed-width totals group
 * holding a TTutarPaneli, and two stacked buttons. DipBilgiYaz copies a TSiparisDipAyrinti's
 * fields into the labels and memos, and can merge in the seller note through BizimNotu. ToplamYaz
 * passes the totals on to the embedded totals panel. The buttons are only created here; the dialog
 * that owns the panel connects them.
 */
#include "TSiparisDipPaneli.h"

#include "AdliDenetim.h"
#include "TSiparisDipAyrinti.h"
#include "TTutarPaneli.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Blanks and control characters (every character up to code 32) at both ends.
QString kirp(const QString& s) {
    // Two indices walk inward from both ends. For example, "  ab\n" stops at bas 2 and son 4 and
    // returns "ab". An all-blank string ends with bas equal to son and returns an empty string.
    qsizetype bas = 0, son = s.size();
    while (bas < son && s.at(bas).unicode() <= 32)
        ++bas;
    while (son > bas && s.at(son - 1).unicode() <= 32)
        --son;
    return s.mid(bas, son - bas);
}
} // namespace

TSiparisDipPaneli::TSiparisDipPaneli(QWidget* ebeveyn) : QWidget(ebeveyn) {
    setFixedHeight(150);
    auto* yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(2, 2, 2, 2);
    yatay->setSpacing(4);

    auto* bilgi = Adli<QGroupBox>(this, "GroupBox1", QStringLiteral("Sipariş Bilgileri"));
    bilgi->setFixedWidth(360);
    auto* izgara = new QGridLayout(bilgi);
    izgara->setContentsMargins(6, 4, 6, 4);
    izgara->setVerticalSpacing(2);
    // Each row gives the caption, the objectName for the value label and the member pointer to
    // fill, so one loop builds all five rows and stores their labels.
    struct Satir {
        const char* baslik;
        const char* ad;
        QLabel** deger;
    };
    const Satir satirlar[] = {{"Sipariş Durumu:", "_sipdurun", &_sipdurun_},
                              {"Teslim Cinsi:", "_teslimcinsi", &_teslimcinsi_},
                              {"Kargo Cinsi:", "_kargocinsi", &_kargocinsi_},
                              {"Kargo:", "_kargo", &_kargo_},
                              {"Veren:", "_veren", &_veren_}};
    int r = 0;
    for (const Satir& s : satirlar) {
        auto* b = new QLabel(QString::fromUtf8(s.baslik), bilgi);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Plain text: an ampersand in a cargo name is shown as itself.
        QLabel* d = Adli<QLabel>(bilgi, s.ad);
        d->setTextFormat(Qt::PlainText);
        QFont f = d->font();
        f.setBold(true);
        d->setFont(f);
        izgara->addWidget(b, r, 0);
        izgara->addWidget(d, r, 1);
        *s.deger = d;
        ++r;
    }
    // Column 1 takes all the extra width, so the captions keep their natural width.
    izgara->setColumnStretch(1, 1);
    yatay->addWidget(bilgi);

    // Each call adds a named group with a plain-text edit at stretch 1, so the two note boxes
    // split whatever width the two fixed-width groups leave. The order of the calls sets their
    // left-to-right order.
    const auto notKutusu = [this, yatay](const char* grupAdi, const QString& baslik, const char* ad) {
        auto* g = Adli<QGroupBox>(this, grupAdi, baslik);
        auto* d = new QVBoxLayout(g);
        d->setContentsMargins(6, 4, 6, 4);
        auto* m = Adli<QPlainTextEdit>(g, ad);
        d->addWidget(m);
        yatay->addWidget(g, 1);
        return m;
    };
    _sizin_ = notKutusu("GroupBox2", QStringLiteral("Mesajınız:"), "_sizin");
    _bizim_ = notKutusu("GroupBox3", QStringLiteral("Siparişi Alanın Notu:"), "_bizim");

    auto* tutarGrubu = Adli<QGroupBox>(this, "GroupBox4", QStringLiteral("Tutar"));
    tutarGrubu->setFixedWidth(250);
    auto* td = new QVBoxLayout(tutarGrubu);
    td->setContentsMargins(2, 2, 6, 2);
    tutar_ = Adli<TTutarPaneli>(tutarGrubu, "Panel6");
    td->addWidget(tutar_);
    yatay->addWidget(tutarGrubu);

    auto* dugmeler = new QVBoxLayout;
    dugmeler->setSpacing(4);
    Button1_ = Adli<QPushButton>(this, "Button1", QStringLiteral("Kapat"));
    Button2_ = Adli<QPushButton>(this, "Button2", QStringLiteral("Excel Kaydet"));
    // The buttons are fixed in width but expand vertically, and with equal stretch each takes half
    // the panel's height.
    for (QPushButton* b : {Button1_, Button2_}) {
        b->setFixedWidth(120);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        dugmeler->addWidget(b, 1);
    }
    yatay->addLayout(dugmeler);
}

QString TSiparisDipPaneli::BizimNotu(const QString& bizimMesaj, const QString& saticiNotu) {
    // Only the trimmed copy decides whether to append; the untrimmed note is what gets appended. A
    // note of " \t" returns bizimMesaj unchanged, while "x" adds the dash line, "Satıcı Notu:" and
    // "x" on lines of their own.
    if (kirp(saticiNotu).isEmpty())
        return bizimMesaj;
    return bizimMesaj + QStringLiteral("\n----------------------\nSatıcı Notu:\n") + saticiNotu;
}

void TSiparisDipPaneli::DipBilgiYaz(const TSiparisDipAyrinti& asagi, bool saticiNotu) {
    _sipdurun_->setText(asagi.Durumu());
    _teslimcinsi_->setText(asagi.TeslimCinsi());
    _kargocinsi_->setText(asagi.KargoCinsi());
    _kargo_->setText(asagi.Kargo());
    _veren_->setText(asagi.Veren());
    _sizin_->setPlainText(asagi.SizinMesaj());
    // With saticiNotu false the seller note is ignored completely.
    _bizim_->setPlainText(saticiNotu ? BizimNotu(asagi.BizimMesaj(), asagi.SaticiNotu()) : asagi.BizimMesaj());
}

void TSiparisDipPaneli::ToplamYaz(const SepetToplamlari& t) { tutar_->SiparisYaz(t); }
