#include "TStokSatiriIslemleri.h"

#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "GenelHata.h"
#include "IslemKaydi.h"
#include "TClientDataSet.h"
#include "TParaAlani.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "Tstokayarinti.h"
#include "UrunResmiGetir.h"
#include "UzakCagri.h"

namespace {
// Moves the current record to the stock unless it is there already.
bool konumla(TClientDataSet& tablo, const char* alan, int deger) {
    if (!tablo.Active() || tablo.RecordCount() == 0)
        return false;
    const QString a = QString::fromLatin1(alan);
    if (tablo.RecNo() >= 0 && tablo.FieldByName(a).AsInteger() == deger)
        return true;
    return tablo.Locate(a, deger);
}

// One basket change on the main connection: a fresh copy of the sign-in record, the connection
// check with its message, the call; the basket is reloaded when the server answers 1. An error of
// the call goes to the general error display here: the callers are grid and menu handlers, and it
// must not unwind through Qt's signal code.
template <typename Cagri> void sepeteGonder(AnaPencereArayuzu& ana, Cagri cagri) {
    TSonucBilgisi& b = ana.sbilgi();
    auto kopya = b.Kopya();
    int sonuc = 0;
    bool acildi = false;
    if (!GenelHataIle([&] {
            acildi = UzakCagir(ana.bagc(), BaglantiAcilisi::Mesajli,
                               [&](TServerMethods1Client& vekil) { sonuc = cagri(vekil, b, std::move(kopya)); });
        }) ||
        !acildi)
        return;
    if (sonuc == 1)
        IslemCagir(CaprazIslem::SepetYenile);
}
} // namespace

void TStokSatiriIslemleri::StokAc(StokSatiriKaynagi kaynak, TClientDataSet& tablo, int stokno) {
    TClientDataSet* sepet = IslemCagir(CaprazIslem::SepetTablosu);
    if (sepet && sepet->Active() && sepet->RecordCount() > 0 && sepet->Locate(QStringLiteral("STOKNO"), stokno)) {
        SepetSatiriDuzenle(*sepet, sepet->FieldByName(QStringLiteral("SIRANO")).AsInteger());
        return;
    }
    YeniSatir(kaynak, tablo, stokno);
}

void TStokSatiriIslemleri::YeniSatir(StokSatiriKaynagi kaynak, TClientDataSet& tablo, int stokno) {
    if (!konumla(tablo, "STOK_STOKNO", stokno))
        return;
    Tstokayarinti dlg(ana_.Pencere());
    UrunResmiGetir(ana_.bagc(), stokno, dlg.Image1);
    dlg.Doldur(StokSatiriDegerleri::Oku(kaynak, tablo, ana_.sbilgi().MusteriTipi()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    int miktar = 0;
    if (!dlg.OnaylananAdet(miktar))
        return;
    // A new line always carries the record's FIYAT; a price typed by staff is not sent.
    SepeteEkleGonder(tablo, miktar);
}

void TStokSatiriIslemleri::SepetSatiriDuzenle(TClientDataSet& sepet, int sirano) {
    if (!konumla(sepet, "SIRANO", sirano))
        return;
    Tstokayarinti dlg(ana_.Pencere());
    UrunResmiGetir(ana_.bagc(), sepet.FieldByName(QStringLiteral("STOKNO")).AsInteger(), dlg.Image1);
    dlg.Doldur(StokSatiriDegerleri::Oku(StokSatiriKaynagi::Sepet, sepet, ana_.sbilgi().MusteriTipi()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    int miktar = 0;
    if (!dlg.OnaylananAdet(miktar))
        return;
    SepetSatiriGuncelleGonder(sepet, sirano, miktar, dlg.birimfiyat->Deger());
    IslemCagir(CaprazIslem::SepetYenile);
}

void TStokSatiriIslemleri::SepeteEkleGonder(TClientDataSet& t, int miktar) {
    const auto f = [&t](const char* alan) { return t.FieldByName(QString::fromLatin1(alan)); };
    sepeteGonder(ana_, [&](TServerMethods1Client& vekil, TSonucBilgisi& b, std::unique_ptr<TSonucBilgisi> kopya) {
        return vekil.SepetEkle2(std::move(kopya), b.CARINO(), f("STOK_STOKNO").AsInteger(), f("BARKOD").AsString(),
                                f("ADI").AsString(), miktar, static_cast<double>(f("KDV").AsInteger()),
                                f("FIYAT").AsFloat(), f("IND1").AsFloat(), b.Sirano(), f("K").AsInteger(),
                                f("IND2").AsFloat(), f("IND3").AsFloat(), f("IND4").AsFloat());
    });
}

void TStokSatiriIslemleri::SepetSatiriGuncelleGonder(TClientDataSet& t, int sirano, int miktar, double birimFiyat) {
    const auto f = [&t](const char* alan) { return t.FieldByName(QString::fromLatin1(alan)); };
    sepeteGonder(ana_, [&](TServerMethods1Client& vekil, TSonucBilgisi& b, std::unique_ptr<TSonucBilgisi> kopya) {
        return vekil.SepetGuncelle2(
            std::move(kopya), b.CARINO(), 0, f("BARKOD").DisplayText(), f("STOKADI").DisplayText(), miktar,
            static_cast<double>(f("KDV").AsInteger()), birimFiyat, f("INDIRIMORANI1").AsFloat(), b.Sirano(), sirano,
            f("INDIRIMORANI2").AsFloat(), f("INDIRIMORANI3").AsFloat(), f("INDIRIMORANI4").AsFloat());
    });
}
