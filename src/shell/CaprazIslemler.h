#pragma once
#include "Islem.h"

#include <QString>

#include <optional>

class AnaPencereArayuzu;
class QWidget;
class TClientDataSet;
class TSQLConnection;
class TSonucBilgisi;

// Every operation that crosses a subsystem: what one page offers the others, the dialogs a
// subsystem provides for the login and the menus, and the start-up steps of other subsystems.
// Adding one is one line here and one IslemKur where it is implemented (IslemKaydi.h).
namespace CaprazIslem {

// ---- Offered by pages (installed with the page as owner) ----

// Reloads the basket, its tab caption and its totals.
inline constexpr Islem<void()> SepetYenile{"SepetYenile"};
// The basket table (loaded once if it is not open yet), or none without a basket page.
inline constexpr Islem<TClientDataSet*()> SepetTablosu{"SepetTablosu"};

// Empties the stock list (when loaded) and captions its tab "0=Stok Listesi" (a customer change).
inline constexpr Islem<void()> StokListesiniBosalt{"StokListesiniBosalt"};

// ---- Dialogs of the subsystems (installed for the process by their registration) ----

// The stock line dialog for the basket line `sirano` of the basket table.
inline constexpr Islem<void(AnaPencereArayuzu&, int sirano)> SepetSatiriDuzenle{"SepetSatiriDuzenle"};
// The open balances of the signed-in customer, modal ("Sipariş Bakiyeleriniz").
inline constexpr Islem<void(AnaPencereArayuzu&)> BakiyeSiparisleriGoster{"BakiyeSiparisleriGoster"};
// The open balances of customer `carino` for the customer selection (maximised, modal), over the
// selection's connection and a copy of its sign-in record.
inline constexpr Islem<void(QWidget* sahip, TSQLConnection&, const TSonucBilgisi&, int carino)> CariBakiyeleriGoster{
    "CariBakiyeleriGoster"};
// The order movements of one stock (0: of every stock).
inline constexpr Islem<void(AnaPencereArayuzu&, int stokno)> TumSiparisleriGoster{"TumSiparisleriGoster"};
// The installer download, opened by the login when the server expects another client version.
inline constexpr Islem<void(QWidget* sahip, TSQLConnection&, int version)> GuncellemeAc{"GuncellemeAc"};
// The registration request window for an unregistered workstation (caption, address).
inline constexpr Islem<void(QWidget* sahip, const QString& baslik, const QString& adres)> KayitIstegiAc{
    "KayitIstegiAc"};
// The customer selection of staff and representatives at login; false ends the process.
inline constexpr Islem<bool(QWidget* sahip, TSQLConnection&, TSonucBilgisi&)> CariSecimiAc{"CariSecimiAc"};

// ---- Main window: menu items, the "Başka Cari Seç" button, start-up steps ----

inline constexpr Islem<void(AnaPencereArayuzu&)> MailGonder{"M1Click"};
inline constexpr Islem<void(AnaPencereArayuzu&)> SifreDegistirmeIstegi{"N4Click"};
inline constexpr Islem<void(AnaPencereArayuzu&)> Raporlar{"R1Click"};
inline constexpr Islem<void(AnaPencereArayuzu&)> BaskaCariSec{"musteritusClick"};
// Start-up steps on the start-up worker: each opens its own clone of `sablon` (taken from bagc on
// the interface thread) and hands every visible change to the interface thread; the window is
// touched only there.
inline constexpr Islem<void(AnaPencereArayuzu&, const TSQLConnection& sablon)> BannerREsimAl{"BannerREsimAl"};
inline constexpr Islem<void(AnaPencereArayuzu&, const TSQLConnection& sablon)> BannerREsimAlUst{"BannerREsimAlUst"};
inline constexpr Islem<void(AnaPencereArayuzu&, const TSQLConnection& sablon)> BannerREsimAlAlt{"BannerREsimAlAlt"};
// On the interface thread when the start-up task has finished.
inline constexpr Islem<void(AnaPencereArayuzu&)> AcilisReklamGoster{"AcilisReklamGoster"};

} // namespace CaprazIslem
