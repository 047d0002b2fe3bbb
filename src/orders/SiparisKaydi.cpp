/*
 * Registers the three order pages with the page registry and installs three cross-subsystem
 * operations. Each operation runs its window helper inside GenelHataIle, so an error raised while
 * loading goes to the general error display. Each helper builds a modal window, hands it a
 * connection and a sign-in record, loads it and runs it.
 */
#include "SiparisKaydi.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "EkraniKapla.h"
#include "GenelHata.h"
#include "IslemKaydi.h"
#include "SayfaKaydi.h"
#include "TBakiyelerSayfasi.h"
#include "TOncekiSiparislerSayfasi.h"
#include "TSQLConnection.h"
#include "TSepetSayfasi.h"
#include "TSonucBilgisi.h"
#include "Tbakiyesiparisler.h"
#include "Ttumsiparisler.h"

namespace {

void BakiyeSiparisleriGoster(AnaPencereArayuzu& ana) {
    Tbakiyesiparisler b(ana.Pencere());
    // This window borrows the main window's connection and sign-in record and takes no copies.
    b.bagim = &ana.bagc();
    b.bilgi = &ana.sbilgi();
    b.GorunurlukUygula(Tbakiyesiparisler::Kullanim::Modal, ana.sbilgi().MusteriTipi());
    b.BakiyeAlalim();
    b.Goster();
    b.exec();
}

void CariBakiyeleriGoster(QWidget* sahip, TSQLConnection& bag, const TSonucBilgisi& bilgim, int carino) {
    Tbakiyesiparisler b(sahip);
    // Only the copy gets the customer number, so the caller's record stays unchanged; the copy
    // outlives exec because it is destroyed at the end of the function.
    const std::unique_ptr<TSonucBilgisi> kopya = bilgim.Kopya();
    kopya->SetCARINO(carino);
    b.bagim = &bag;
    b.bilgi = kopya.get();
    // Sized to the screen before loading, unlike the modal variant above.
    EkraniKapla(&b);
    b.GorunurlukUygula(Tbakiyesiparisler::Kullanim::CariSecimi, bilgim.MusteriTipi());
    b.BakiyeAlalim();
    b.exec();
}

void TumSiparisleriGoster(AnaPencereArayuzu& ana, int stokno) {
    Ttumsiparisler t(ana.Pencere());
    t.bilgi = &ana.sbilgi();
    t.stokno = stokno;
    // Unlike the balances window, this one gets its own clone of the main connection.
    t.bagim = ana.bagc().Clone();
    t.GorunurlukUygula(ana.sbilgi().MusteriTipi());
    t.Getir();
    t.Goster();
    t.exec();
}

} // namespace

void SiparisSayfalariniKaydet() {
    SayfaKaydi::Kaydet<TSepetSayfasi>(Sayfa::ssepet);
    SayfaKaydi::Kaydet<TOncekiSiparislerSayfasi>(Sayfa::sonceki);
    SayfaKaydi::Kaydet<TBakiyelerSayfasi>(Sayfa::sTabbakiyeler);
    // The windows' loads raise their errors to the general error display; the window is then not
    // shown.
    IslemKur(CaprazIslem::BakiyeSiparisleriGoster, nullptr,
             [](AnaPencereArayuzu& ana) { GenelHataIle([&] { BakiyeSiparisleriGoster(ana); }); });
    IslemKur(CaprazIslem::CariBakiyeleriGoster, nullptr,
             [](QWidget* sahip, TSQLConnection& bag, const TSonucBilgisi& bilgim, int carino) {
                 GenelHataIle([&] { CariBakiyeleriGoster(sahip, bag, bilgim, carino); });
             });
    IslemKur(CaprazIslem::TumSiparisleriGoster, nullptr,
             [](AnaPencereArayuzu& ana, int stokno) { GenelHataIle([&] { TumSiparisleriGoster(ana, stokno); }); });
}
