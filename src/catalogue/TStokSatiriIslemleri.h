#pragma once
#include "StokSatiriDegerleri.h"

class AnaPencereArayuzu;
class TClientDataSet;

// The operations that open the stock line dialog and send its line to the server's basket. The
// catalogue pages use them directly; the basket page reaches the edit of a line through the
// cross-page operation SepetSatiriDuzenle, which KatalogSayfalariniKaydet installs.
class TStokSatiriIslemleri {
public:
    explicit TStokSatiriIslemleri(AnaPencereArayuzu& ana) : ana_(ana) {}

    // A double-click on a stock of a catalogue list: the stock's basket line in the dialog when the
    // basket holds the stock (the basket is loaded first if it is not yet), else a new line.
    void StokAc(StokSatiriKaynagi kaynak, TClientDataSet& tablo, int stokno);
    // A new line from the record of `tablo` (stok, YENILER or kampstok) positioned on `stokno`.
    void YeniSatir(StokSatiriKaynagi kaynak, TClientDataSet& tablo, int stokno);
    // The basket line `sirano` of the basket table `sepet`.
    void SepetSatiriDuzenle(TClientDataSet& sepet, int sirano);

    // SepetEkle2 with the current record of `tablo`; reloads the basket when the server answers 1.
    void SepeteEkleGonder(TClientDataSet& tablo, int miktar);
    // SepetGuncelle2 for the current line of `sepet`; reloads the basket when the server answers 1.
    void SepetSatiriGuncelleGonder(TClientDataSet& sepet, int sirano, int miktar, double birimFiyat);

private:
    AnaPencereArayuzu& ana_;
};
