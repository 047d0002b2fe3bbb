#pragma once
#include "Sayfa.h"

#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class TGifResim;
class TKayanResim;
class TKayanYazi;
class TMesgulGostergesi;
class TSQLConnection;
class TSonucBilgisi;
struct MusteriTipiKurallari;

// What the pages and dialogs of the subsystems may use of the main window. They never include
// TForm1; the window implements this interface. Pages reach each other through the operations of
// CaprazIslemler.h, never through the window.
//
// Everything here is for the interface thread. A worker takes what it needs (a clone of bagc(), a
// copy of the sign-in record with sbilgi().Kopya()) before it starts.
class AnaPencereArayuzu {
public:
    virtual ~AnaPencereArayuzu() = default;

    // The main window (owner of the dialogs the pages open).
    virtual QWidget* Pencere() = 0;
    // The one sign-in record of the process, and the main connection (background work clones it).
    virtual TSonucBilgisi& sbilgi() = 0;
    virtual TSQLConnection& bagc() = 0;
    // What the signed-in customer type shows and hides (set once after the login).
    virtual const MusteriTipiKurallari& Kurallar() const = 0;

    // Tab pages: make one the active page (its show event loads it), read and write captions in the
    // "<count>=<title>" convention (SayacliBaslik builds them).
    virtual void SayfaGoster(Sayfa s) = 0;
    virtual Sayfa AktifSayfa() const = 0;
    virtual QString SekmeBasligi(Sayfa s) const = 0;
    virtual void SekmeBasligiYaz(Sayfa s, const QString& baslik) = 0;

    // The search bar: the search box, its buttons "Ara" (SpeedButton2) and "Temizle" (SpeedButton1),
    // the department list, and the busy indicator of each page that loads in the background
    // (nullptr for a page without one).
    virtual QLineEdit* araedit() = 0;
    virtual QAbstractButton* SpeedButton2() = 0;
    virtual QAbstractButton* SpeedButton1() = 0;
    virtual QComboBox* comdepartman() = 0;
    virtual TMesgulGostergesi* MesgulGostergesi(Sayfa s) = 0;
    // Presses "Ara" for the user (the stock page decides whether a search starts).
    virtual void AraBas() = 0;

    // The frame's notice places: the ticker, the header banner, the upper banner strip and the
    // bottom panel with the lower banner (its picture Image3 and its marquee).
    virtual TKayanYazi* kayanyazi() = 0;
    virtual TGifResim* GifResim1() = 0;
    virtual TGifResim* RxGIFAnimator2() = 0;
    virtual QWidget* Panel5() = 0;
    virtual QLabel* Image3() = 0;
    virtual TKayanResim* RealTimeMarquee1() = 0;
    // Number of opening advertisements the server offers (0 until fetched).
    virtual int AcilisAdet() const = 0;

    // Rewrites the three header labels from sbilgi (after a customer change).
    virtual void AnaBilgiAl() = 0;
};
