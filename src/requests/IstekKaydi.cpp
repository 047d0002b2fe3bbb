#include "IstekKaydi.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "GenelHata.h"
#include "IslemKaydi.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "Tformistekyeni.h"
#include "Tkullanicikayit.h"
#include "Tmailform.h"

namespace {

void KayitIstegiAc(QWidget* sahip, const QString& baslik, const QString& adres) {
    Tformistekyeni f(sahip);
    f.setWindowTitle(baslik);
    f.Ac(adres);
    f.exec();
}

// N4Click.
void SifreIstegiAc(AnaPencereArayuzu& ana) {
    std::unique_ptr<Tkullanicikayit> d;
    // An error of the pre-fill is shown by the general error display and the dialog does not open.
    if (!GenelHataIle([&] { d = Tkullanicikayit::Ac(ana.Pencere(), ana.sbilgi(), ana.bagc()); }))
        return;
    d->exec();
}

// M1Click.
void MailGonder(AnaPencereArayuzu& ana) {
    Tmailform f(ana.Pencere(), ana.sbilgi(), ana.bagc());
    f.exec();
}

} // namespace

void IstekleriKaydet() {
    IslemKur(CaprazIslem::KayitIstegiAc, nullptr, &KayitIstegiAc);
    IslemKur(CaprazIslem::SifreDegistirmeIstegi, nullptr, &SifreIstegiAc);
    IslemKur(CaprazIslem::MailGonder, nullptr, &MailGonder);
}
