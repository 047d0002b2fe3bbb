#include "TSanalPosSayfasi.h"

#include "AnaPencereArayuzu.h"
#include "DesktopServices.h"
#include "GomuluTarayici.h"
#include "KurulumAyarlari.h"
#include "MesajSor.h"
#include "OdemeAdresi.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TarayiciYardimcilari.h"
#include "UzakCagri.h"

#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {
struct Kaynaklar {
    std::function<int()> ieSurumu;
    std::function<QString()> chromeYolu;
    QString taban;
};
Kaynaklar& kaynaklar() {
    static Kaynaklar k;
    return k;
}

int ieSurumu() { return kaynaklar().ieSurumu ? kaynaklar().ieSurumu() : IESurumu(); }
QString chromeYolu() { return kaynaklar().chromeYolu ? kaynaklar().chromeYolu() : ChromeYolu(); }
QString odemeTabani() { return kaynaklar().taban.isEmpty() ? KurulumAyarlari::Al().odemeAdresi : kaynaklar().taban; }
} // namespace

void TSanalPosSayfasi::TarayiciKaynaklariAyarla(std::function<int()> ie, std::function<QString()> chrome) {
    kaynaklar().ieSurumu = std::move(ie);
    kaynaklar().chromeYolu = std::move(chrome);
}

void TSanalPosSayfasi::OdemeTabaniAyarla(const QString& taban) { kaynaklar().taban = taban; }

TSanalPosSayfasi::TSanalPosSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn) : SekmeSayfasi(Sayfa::ss, ana, ebeveyn) {
    setObjectName(QStringLiteral("sanalpossayfasi"));
    yerlesim_ = new QVBoxLayout(this);
    yerlesim_->setContentsMargins(0, 0, 0, 0);
    // The web view is made at the first payment page: a window that never opens this tab starts no
    // web engine.
}

QString TSanalPosSayfasi::CariDurumAl() {
    QString sonuc;
    const std::unique_ptr<TSQLConnection> klon(ana_.bagc().Clone());
    const int carino = ana_.sbilgi().CARINO();
    try {
        UzakCagir(*klon, BaglantiAcilisi::Mesajsiz,
                  [&](TServerMethods1Client& vekil) { sonuc = vekil.CariDurumVer(carino); });
    } catch (const std::exception&) {
        sonuc.clear();
    }
    return sonuc;
}

void TSanalPosSayfasi::Gosterildi() {
    sonAdres_.clear();
    const QString durum = CariDurumAl();
    if (durum.isEmpty()) {
        MesajSor(QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"), TMsgDlgType::mtError, mbOKOnly,
                 TMsgDlgBtn::mbOK);
        // After this page's show event, not inside it.
        QTimer::singleShot(0, this, [this] { ana_.SayfaGoster(Sayfa::sstoklistesi); });
        return;
    }
    const TSonucBilgisi& b = ana_.sbilgi();
    // Deliberate change: the name and the status text are percent-encoded (OdemeAdresi); inserted as
    // they are, a name with "&" or "#" would cut the query and show the page another customer.
    const QString adres = OdemeAdresi(odemeTabani(), b.CARINO(), b.CariAdi(), durum);
    if (ieSurumu() > 14) {
        sitemdeAc(adres);
        return;
    }
    if (sitem_)
        sitem_->hide();
    const QString chrome = chromeYolu().trimmed();
    if (!chrome.isEmpty()) {
        // The address is already encoded value by value; UrlKodla on top would encode the "%" of
        // each escape again. Chrome's own switch stands for the maximised window.
        sonAdres_ = adres;
        DesktopServices::startProgram(chrome, {QStringLiteral("--start-maximized"), adres});
        return;
    }
    MesajSor(QStringLiteral("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\nLütfen Windows'u güncelleyiniz"),
             TMsgDlgType::mtWarning, mbOKOnly, TMsgDlgBtn::mbOK);
}

void TSanalPosSayfasi::sitemdeAc(const QString& adres) {
    sonAdres_ = adres;
    if (!sitem_) {
        sitem_ = GomuluTarayici::Yap(this, "sitem");
        // Only a test that claims an engine gets here without one: an empty place stands for it.
        if (!sitem_) {
            sitem_ = new QWidget(this);
            sitem_->setObjectName(QStringLiteral("sitem"));
        }
        yerlesim_->addWidget(sitem_);
    }
    sitem_->show();
    // A page that does not load shows the engine's own error page; the client stays usable.
    GomuluTarayici::Ac(sitem_, adres);
}
