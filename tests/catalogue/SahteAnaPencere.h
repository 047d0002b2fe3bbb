/*
 * Declares the test main window as a QWidget that also implements AnaPencereArayuzu. The tables,
 * pages and indicators live in arrays indexed by casting the enum values. Several interface
 * members are stubs that return null or zero, or do nothing. Two public counters let tests see
 * what SepetYenile and TumSiparisleriGoster were asked to do.
 */
#pragma once
#include "AnaPencereArayuzu.h"
#include "CaprazIslemler.h"
#include "MusteriTipiKurallari.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"

#include <QWidget>

#include <array>

class QTabWidget;
class QToolButton;
class SekmeSayfasi;

// A small main window for the catalogue tests: the search bar, ten tab pages built by the page
// builders, the window's tables, and a basket reload that reads the basket from the server.
class SahteAnaPencere : public QWidget, public AnaPencereArayuzu {
    Q_OBJECT
public:
    SahteAnaPencere(quint16 port, int musteriTipi, int carino, int sirano);
    ~SahteAnaPencere() override;

    QWidget* Pencere() override { return this; }
    TSonucBilgisi& sbilgi() override { return sbilgi_; }
    TSQLConnection& bagc() override { return bagc_; }
    const MusteriTipiKurallari& Kurallar() const override { return kurallar_; }
    // There is no bounds check: t must be a valid AnaTablo value. The constructor fills every
    // slot.
    TClientDataSet& Tablo(AnaTablo t) override { return *tablolar_[static_cast<std::size_t>(t)]; }
    void SayfaGoster(Sayfa s) override;
    Sayfa AktifSayfa() const override;
    QString SekmeBasligi(Sayfa s) const override;
    void SekmeBasligiYaz(Sayfa s, const QString& baslik) override;
    QLineEdit* araedit() override { return araedit_; }
    QAbstractButton* SpeedButton2() override;
    QAbstractButton* SpeedButton1() override;
    QComboBox* comdepartman() override { return comdepartman_; }
    TMesgulGostergesi* MesgulGostergesi(Gosterge g) override { return gostergeler_[static_cast<std::size_t>(g)]; }
    void AraBas() override;
    // The running text and the animated image are absent here, so callers get nullptr and must
    // handle it.
    TKayanYazi* kayanyazi() override { return nullptr; }
    QLabel* GifResim1() override { return nullptr; }
    int AcilisAdet() const override { return 0; }
    // Loading the main data is a no-op in the tests.
    void AnaBilgiAl() override {}
    void SepetYenile() override;
    void StokSatiriEkle(int stokno) override;
    void SepetSatiriDuzenle(int sirano) override;
    // Only records the stock number. Nothing is opened.
    void TumSiparisleriGoster(int stokno) override { sonSiparisStokno = stokno; }
    CaprazIslemler& Islemler() override { return islemler_; }

    // Returns null for a page whose builder is missing or returned nothing.
    SekmeSayfasi* SayfaAl(Sayfa s) const { return sayfalar_[static_cast<std::size_t>(s)]; }
    QTabWidget* sekmeler() const { return sekmeler_; }

    // Counts every SepetYenile call, including those that stopped at the connection check.
    int sepetYenilemeSayisi = 0;
    // Stays -1 until TumSiparisleriGoster is called.
    int sonSiparisStokno = -1;

private:
    TSonucBilgisi sbilgi_;
    TSQLConnection bagc_;
    MusteriTipiKurallari kurallar_;
    CaprazIslemler islemler_;
    // Value-initialised to null. The constructor then fills each table and indicator slot, while
    // page slots stay null when no page is built.
    std::array<TClientDataSet*, kAnaTabloSayisi> tablolar_{};
    std::array<SekmeSayfasi*, kSayfaSayisi> sayfalar_{};
    std::array<TMesgulGostergesi*, kGostergeSayisi> gostergeler_{};
    QLineEdit* araedit_ = nullptr;
    QToolButton* SpeedButton2_ = nullptr;
    QToolButton* SpeedButton1_ = nullptr;
    QComboBox* comdepartman_ = nullptr;
    QTabWidget* sekmeler_ = nullptr;
};
