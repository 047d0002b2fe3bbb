#pragma once
#include "SekmeSayfasi.h"

#include <functional>

class QVBoxLayout;

// The "Sanal Pos" page: at every showing the account's status text from the server, then the
// distributor's payment page for the signed-in account, in the embedded web view `sitem` when the
// client has a web engine, else in an installed Chrome or Chromium, else refused with a message.
class TSanalPosSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    TSanalPosSayfasi(AnaPencereArayuzu& ana, QWidget* ebeveyn);

    // CariDurumVer for the signed-in account on a clone of the main connection; empty on any failure.
    // Blocks the window meanwhile.
    QString CariDurumAl();

    // The embedded web view (a QWebEngineView when built with one), made at its first use.
    QWidget* sitem() const { return sitem_; }
    // The address the last showing navigated to or handed to the browser (empty when none).
    QString SonAdres() const { return sonAdres_; }

    // Tests replace how the browsers are found: the engine's version (IESurumu, the page embeds
    // from 15 on) and the Chrome path (ChromeYolu); empty functions restore the real ones.
    static void TarayiciKaynaklariAyarla(std::function<int()> ieSurumu, std::function<QString()> chromeYolu);
    // Tests point the page at their own server; empty restores the deployment setting.
    static void OdemeTabaniAyarla(const QString& taban);

protected:
    void Gosterildi() override; // ssShow

private:
    void sitemdeAc(const QString& adres);
    QVBoxLayout* yerlesim_ = nullptr;
    QWidget* sitem_ = nullptr;
    QString sonAdres_;
};
