/*
 * Declares the client proxy for the remote server class TServerMethods1. Each public operation
 * maps to one remote method of the same name. The X-list TSERVERMETHODS1_YONTEMLERI expands inside
 * the class into one owning command slot per method, named F<name>Command. The private helpers
 * cagir and hazirla both take that slot by reference, so a method's command is created in its own
 * slot and stays tied to it. A sign-in argument is a Kayit (std::unique_ptr), so every such call
 * takes ownership: the caller moves a record in or passes the result of TSonucBilgisi::Kopya.
 */
#pragma once
#include "TAcilisEkranlariki.h"
#include "TDSServerMethodCommand.h"
#include "TMobilCariBilgisi.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"

#include <memory>

// Only a forward declaration is needed, because the proxy holds the connection by reference and
// never by value.
class TSQLConnection;

// Every server method the client calls, in the server's declaration order.
// clang-format off
#define TSERVERMETHODS1_YONTEMLERI(X) \
    X(SepetVerOrvak) \
    X(OncekiSiparisler) \
    X(CariEkstreVer) \
    X(KampanyaliVer2Orvak) \
    X(BakiyelerVer2) \
    X(BuyukGetir) \
    X(ResimVer5) \
    X(SAnalPosPdfVer) \
    X(StokAraGetirOrvak) \
    X(YenilerVer2Orvak) \
    X(TeslimVer) \
    X(KargoVer) \
    X(KargolarVer) \
    X(SepetEkle2) \
    X(SepetGuncelle2) \
    X(SepetHepsiniSil) \
    X(SepetSatirSil) \
    X(SiparisKaydet) \
    X(SiparisAyrintisi2) \
    X(FaturaGetir) \
    X(FaturaAltGetir) \
    X(Tahsilat) \
    X(SanalposSiranoVer) \
    X(BakiyeDuzenle) \
    X(BakiyeDegistir) \
    X(BakiyeFiyatDegistir) \
    X(SiparisAytintisiDip) \
    X(CariAra) \
    X(SepetSayisi) \
    X(TusSonuclariVer) \
    X(CariSepetVer) \
    X(BelgeIndir) \
    X(KayanYaziGetir) \
    X(BannerResimVer) \
    X(BannerResimVer2) \
    X(BannerResimVer3) \
    X(RaporGetir) \
    X(BalonGetir) \
    X(TumSiparislerVer) \
    X(SepetSecimGuncelle) \
    X(MailGonserCari) \
    X(MailGonserCariNormal) \
    X(MobilCariBilgisiGetir) \
    X(AcilisReklamAdet) \
    X(AcilisREklamVer) \
    X(AcilisEkranlarVer2) \
    X(DosyaListesi2) \
    X(RaporAlinanSiparisler) \
    X(RaporEnCokSatilanStoklar) \
    X(CariDurumVer) \
    X(CariVadeGunGecmismiBul) \
    X(DepartmanlariVer)
// clang-format on

// The proxy of the server class TServerMethods1. One operation per remote method, parameters in
// the server's order, output parameters by reference. Each method's command is prepared on first
// use and reused. Everything returned by reference or pointer (tables, readers, streams, objects)
// belongs to the proxy: it is valid until the same method is called again or the proxy dies.
// A sign-in record argument is a fresh copy (TSonucBilgisi::Kopya); it is freed once written.
class TServerMethods1Client {
public:
    using Kayit = std::unique_ptr<TSonucBilgisi>;

    // Binds the proxy to the connection for its whole life. The connection must outlive the proxy,
    // because baglanti_ is a plain reference.
    explicit TServerMethods1Client(TSQLConnection& baglanti);
    ~TServerMethods1Client();
    // Copying is deleted because the command slots are unique_ptrs, and because the results handed
    // out by reference point into this proxy's own state.
    TServerMethods1Client(const TServerMethods1Client&) = delete;
    TServerMethods1Client& operator=(const TServerMethods1Client&) = delete;

    TTableData& SepetVerOrvak(int carino);
    TDBXReader& OncekiSiparisler(int carino);
    TDBXReader& CariEkstreVer(int carino);
    TTableData& KampanyaliVer2Orvak(int cario, int satici);
    TDBXReader& BakiyelerVer2(int carino);
    TSonucBilgisi* BuyukGetir(const QString& idsi);
    TSonucAkimi* ResimVer5(int stokno, std::int64_t& boy);
    TSonucAkimi* SAnalPosPdfVer(int sirano, std::int64_t& boy);
    // Taking Kayit by value moves ownership into the call. A caller that still needs its record
    // passes bilgi.Kopya() rather than std::move(bilgi).
    TTableData& StokAraGetirOrvak(const QString& kod, Kayit bilgi);
    TTableData& YenilerVer2Orvak(int carino);
    TDBXReader& TeslimVer();
    TDBXReader& KargoVer();
    TDBXReader& KargolarVer(int gn);
    // The arguments follow the server's parameter order. Many neighbouring parameters are doubles
    // (miktar, kdv, fiyat, ind1…), so swapping two of them still compiles and sends wrong values.
    int SepetEkle2(Kayit bilgim, int carino, int stokno, const QString& barkod, const QString& stokadi, double miktar,
                   double kdv, double fiyat, double ind1, int verenid, int k, double ind2, double ind3, double ind4);
    int SepetGuncelle2(Kayit bilgim, int carino, int stokno, const QString& barkod, const QString& stokadi,
                       double miktar, double kdv, double fiyat, double ind1, int verenid, int _sepetsirano, double ind2,
                       double ind3, double ind4);
    int SepetHepsiniSil(Kayit bilgi);
    int SepetSatirSil(Kayit bilgi, int satirno, const QString& aciklamam);
    // Unlike the other cart and balance operations, which return an int, this one reports its
    // outcome as a bool.
    bool SiparisKaydet(Kayit BB, int _carino, int _teslim, int _kargo, const QString& _aciklama, int _verenid,
                       int _kargoyeni);
    TDBXReader& SiparisAyrintisi2(int carino, int idnosu);
    TDBXReader& FaturaGetir(int carino, int idnosu);
    TDBXReader& FaturaAltGetir(int idnosu);
    TDBXReader& Tahsilat(int idnosu);
    int SanalposSiranoVer(int idnosu);
    int BakiyeDuzenle(Kayit k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye,
                      const QString& barkod);
    int BakiyeDegistir(Kayit k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye,
                       const QString& barkod);
    int BakiyeFiyatDegistir(Kayit k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye,
                            const QString& barkod, double fiyat, double ind);
    TSiparisDipAyrinti* SiparisAytintisiDip(int carino, int siranosu);
    TDBXReader& CariAra(Kayit bil, const QString& aranan);
    int SepetSayisi(Kayit bil);
    TTusSonuclari* TusSonuclariVer(Kayit bil);
    TDBXReader& CariSepetVer(Kayit bil, int n);
    TSonucAkimi* BelgeIndir(int sirano, std::int64_t& size, QString& adi);
    QString KayanYaziGetir();
    TSonucAkimi* BannerResimVer(std::int64_t& size);
    TSonucAkimi* BannerResimVer2(std::int64_t& size);
    TSonucAkimi* BannerResimVer3(std::int64_t& size);
    TSonucAkimi* RaporGetir(int raporno, int bolum, int idno, int carino, const QString& saticiadi, double tarih1,
                            double tarih2, std::int64_t& size);
    TDBXReader& BalonGetir(Kayit bil);
    TDBXReader& TumSiparislerVer(int carino, int stokno);
    // Returns nothing, so the caller gets no result to check.
    void SepetSecimGuncelle(int sirano, int secim);
    int MailGonserCari(const QString& idsi, const QString& baslik, const QString& firmaadi, const QString& adres1,
                       const QString& adres2, const QString& ilce, const QString& sehir, const QString& telefon,
                       const QString& fax, const QString& vd, const QString& vn, const QString& yetkili,
                       const QString& kullaniciadi, const QString& sifre, const QString& mail,
                       const QString& kargoambar);
    int MailGonserCariNormal(const QString& idsi, const QString& baslik, const QString& firmaadi, const QString& adres1,
                             const QString& adres2, const QString& ilce, const QString& sehir, const QString& telefon,
                             const QString& fax, const QString& vd, const QString& vn, const QString& yetkili,
                             const QString& kullaniciadi, const QString& sifre, const QString& mail,
                             const QString& kargoambar, const QString& konu);
    TMobilCariBilgisi* MobilCariBilgisiGetir(int sirano, const QString& _idsi);
    int AcilisReklamAdet();
    TAcilisEkran* AcilisREklamVer(int sira);
    TAcilisEkranlariki* AcilisEkranlarVer2();
    TDBXReader& DosyaListesi2();
    TDBXReader& RaporAlinanSiparisler(Kayit bilgi, double tarih1, double tarih2);
    TDBXReader& RaporEnCokSatilanStoklar(Kayit bilgi, double tarih1, double tarih2);
    QString CariDurumVer(int carino);
    QString CariVadeGunGecmismiBul(int carino);
    QString DepartmanlariVer();

    // The command of a method, or nullptr while it has not been called on this proxy.
    const TDSServerMethodCommand* Komut(const QString& yontem) const;

private:
    // Takes the method's slot, its server name, the list of expected results and the parameters,
    // which are forwarded in the order given. That order must match the server's declaration.
    template <class... A>
    TDSServerMethodCommand& cagir(std::unique_ptr<TDSServerMethodCommand>& yuva, const char* yontem,
                                  std::vector<SonucBeklentisi> beklenen, A&&... parametreler);
    // The slot is passed by reference so that the command can be stored in the member slot that
    // belongs to the method.
    TDSServerMethodCommand& hazirla(std::unique_ptr<TDSServerMethodCommand>& yuva, const char* yontem);

    // This is a reference, not an owner: the proxy never ends the connection's life.
    TSQLConnection& baglanti_;
// Each entry of the list becomes a member named F<entry>Command. Adding a method therefore means
// adding it both to the list and to the public declarations, with the same spelling.
#define TELMIRA_KOMUT_YUVASI(ad) std::unique_ptr<TDSServerMethodCommand> F##ad##Command;
    TSERVERMETHODS1_YONTEMLERI(TELMIRA_KOMUT_YUVASI)
#undef TELMIRA_KOMUT_YUVASI
};
