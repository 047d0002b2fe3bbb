#include "SahteAnaPencere.h"

#include "AnaPencereKancalari.h"
#include "BaglantiKontrol.h"
#include "BuyukHarfDogrulayici.h"
#include "SekmeSayfasi.h"
#include "TClientDataSet.h"
#include "TMesgulGostergesi.h"
#include "TServerMethods1Client.h"
#include "TabloYardimcilari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

SahteAnaPencere::SahteAnaPencere(quint16 port, int musteriTipi, int carino, int sirano) {
    setObjectName(QStringLiteral("Form1"));
    bagc_.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    bagc_.Params[QStringLiteral("Port")] = QString::number(port);
    sbilgi_.SetMusteriTipi(musteriTipi);
    sbilgi_.SetCARINO(carino);
    sbilgi_.SetSirano(sirano);
    // The rules are computed before the pages are built, because every built page is adapted to
    // them below.
    kurallar_ = MusteriTipiKurallari::Hesapla(musteriTipi);
    for (int i = 0; i < kAnaTabloSayisi; ++i) {
        // Each data set is parented to the window, so Qt deletes it with the window. It is named
        // after its AnaTablo value so it can be found by name.
        tablolar_[static_cast<std::size_t>(i)] = new TClientDataSet(this);
        tablolar_[static_cast<std::size_t>(i)]->setObjectName(AnaTabloAdi(static_cast<AnaTablo>(i)));
    }

    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    auto* Panel2 = new QWidget(this);
    auto* yatay = new QHBoxLayout(Panel2);
    araedit_ = new QLineEdit(Panel2);
    araedit_->setObjectName(QStringLiteral("araedit"));
    araedit_->setValidator(new BuyukHarfDogrulayici(araedit_));
    araedit_->setFixedWidth(420);
    yatay->addWidget(araedit_);
    SpeedButton2_ = new QToolButton(Panel2);
    SpeedButton2_->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2_->setText(QStringLiteral("Ara"));
    yatay->addWidget(SpeedButton2_);
    SpeedButton1_ = new QToolButton(Panel2);
    SpeedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1_->setText(QStringLiteral("Temizle"));
    yatay->addWidget(SpeedButton1_);
    comdepartman_ = new QComboBox(Panel2);
    comdepartman_->setObjectName(QStringLiteral("comdepartman"));
    // The department box stays hidden but can still be reached and filled through comdepartman().
    comdepartman_->hide();
    yatay->addWidget(comdepartman_);
    for (int i = 0; i < kGostergeSayisi; ++i) {
        auto* g = new TMesgulGostergesi(Panel2, 24);
        // The indicator array is filled in Gosterge order, so MesgulGostergesi(g) returns the
        // indicator named after g.
        g->setObjectName(GostergeAdi(static_cast<Gosterge>(i)));
        gostergeler_[static_cast<std::size_t>(i)] = g;
        yatay->addWidget(g);
    }
    yatay->addStretch(1);
    dikey->addWidget(Panel2);

    sekmeler_ = new QTabWidget(this);
    const auto& kancalar = AnaPencereKancalari::Al();
    // Every page gets a tab, even without a builder or when the builder returns null. The tab
    // index therefore always equals the Sayfa value that SayfaGoster, AktifSayfa and the caption
    // methods cast to. In those cases the sayfalar_ slot stays null.
    for (int i = 0; i < kSayfaSayisi; ++i) {
        const auto s = static_cast<Sayfa>(i);
        auto* sekme = new QWidget(sekmeler_);
        sekme->setObjectName(SayfaAdi(s));
        auto* y = new QVBoxLayout(sekme);
        y->setContentsMargins(0, 0, 0, 0);
        // A page is built only when a builder callable is registered for this slot.
        if (const auto& kurucu = kancalar.sayfalar[static_cast<std::size_t>(i)]) {
            if (SekmeSayfasi* sayfa = kurucu(*this, sekme)) {
                y->addWidget(sayfa);
                sayfalar_[static_cast<std::size_t>(i)] = sayfa;
                sayfa->MusteriTipineUyarla(kurallar_);
            }
        }
        sekmeler_->addTab(sekme, SayfaBasligi(s));
    }
    // Stretch factor 1 gives the tabs all the spare height below the search bar.
    dikey->addWidget(sekmeler_, 1);
}

SahteAnaPencere::~SahteAnaPencere() = default;

void SahteAnaPencere::SayfaGoster(Sayfa s) { sekmeler_->setCurrentIndex(static_cast<int>(s)); }
Sayfa SahteAnaPencere::AktifSayfa() const { return static_cast<Sayfa>(sekmeler_->currentIndex()); }
QString SahteAnaPencere::SekmeBasligi(Sayfa s) const { return sekmeler_->tabText(static_cast<int>(s)); }
void SahteAnaPencere::SekmeBasligiYaz(Sayfa s, const QString& b) { sekmeler_->setTabText(static_cast<int>(s), b); }
QAbstractButton* SahteAnaPencere::SpeedButton2() { return SpeedButton2_; }
QAbstractButton* SahteAnaPencere::SpeedButton1() { return SpeedButton1_; }
void SahteAnaPencere::AraBas() { SpeedButton2_->click(); }

void SahteAnaPencere::SepetYenile() {
    // The counter goes up before the connection check, so it also counts reloads that stop on a
    // failed connection.
    ++sepetYenilemeSayisi;
    // When the connection check fails, the basket table keeps its old data and the connection is
    // not closed here.
    if (!BaglantiKontrol(bagc_, false))
        return;
    {
        // The proxy lives only in this block, so it is gone before the table is formatted and the
        // connection closed.
        TServerMethods1Client vekil(bagc_);
        Tablo(AnaTablo::sepet).SetData(std::move(vekil.SepetVerOrvak(sbilgi_.CARINO())));
    }
    AlanBicimle(Tablo(AnaTablo::sepet));
    // The connection is closed after every reload, so each reload opens its own.
    bagc_.Close();
}

void SahteAnaPencere::StokSatiriEkle(int stokno) {
    // An unset callback makes this a no-op.
    if (islemler_.StokSatiriEkle)
        islemler_.StokSatiriEkle(stokno);
}

void SahteAnaPencere::SepetSatiriDuzenle(int sirano) {
    if (islemler_.SepetSatiriDuzenle)
        islemler_.SepetSatiriDuzenle(sirano);
}
