/*
 * Registers the two content page types and binds the cross-page actions for banner pictures and
 * the opening advertisement to their handlers.
 */
#include "IcerikKaydi.h"

#include "AnaPencereArayuzu.h"
#include "Bannerlar.h"
#include "CaprazIslemler.h"
#include "IslemKaydi.h"
#include "SayfaKaydi.h"
#include "TDosyalarSayfasi.h"
#include "TDuyurularSayfasi.h"
#include "Tacilisreklam.h"

#include <QLineEdit>

void IcerikSayfalariniKaydet() {
    // Each page type is tied to its Sayfa value, so the registry can create it for that tab.
    SayfaKaydi::Kaydet<TDuyurularSayfasi>(Sayfa::sTabSheetduyuru);
    SayfaKaydi::Kaydet<TDosyalarSayfasi>(Sayfa::tabdosyalar);

    IslemKur(CaprazIslem::BannerREsimAl, nullptr, &Bannerlar::BannerREsimAl);
    IslemKur(CaprazIslem::BannerREsimAlUst, nullptr, &Bannerlar::BannerREsimAlUst);
    IslemKur(CaprazIslem::BannerREsimAlAlt, nullptr, &Bannerlar::BannerREsimAlAlt);

    // AcilisReklamGoster: the window calls it once, after the start-up task, when the count is
    // above 0.
    IslemKur(CaprazIslem::AcilisReklamGoster, nullptr, [](AnaPencereArayuzu& ana) {
        QString arama;
        {
            // The inner block destroys the dialog before the page switch or search runs, and keeps
            // only its search text.
            Tacilisreklam dlg(ana.Pencere());
            dlg.Ac(ana.Pencere(), ana.sbilgi(), ana.bagc());
            // A closed or cancelled dialog does nothing.
            if (dlg.exec() != QDialog::Accepted)
                return;
            arama = dlg.arama;
        }
        // Exact markers open the skampanyali or syeniler page; any other text is typed into the
        // search box and searched.
        if (arama == QStringLiteral("#KAMPANYA#")) {
            ana.SayfaGoster(Sayfa::skampanyali);
        } else if (arama == QStringLiteral("#YENİ#")) {
            ana.SayfaGoster(Sayfa::syeniler);
        } else {
            ana.araedit()->setText(arama);
            ana.AraBas();
        }
    });
}
