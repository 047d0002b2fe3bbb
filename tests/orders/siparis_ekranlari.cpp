// Writes screenshots of the order follow-up (offscreen) into the folder given as the first
// argument: onceki_siparisler.png, siparis_ayrintisi.png, bakiyeler.png, bakiye_degistir.png,
// fiyat_degistir.png, siparis_hareketleri.png.
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "TBakiyelerSayfasi.h"
#include "TGridView.h"
#include "TOncekiSiparislerSayfasi.h"
#include "TParaAlani.h"
#include "Tayrinti_siparis.h"
#include "Tbakiyedegistir.h"
#include "Tbakiyesiparisler.h"
#include "Tfiyatdegistir.h"
#include "Ttumsiparisler.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTimer>

using namespace Deney;

namespace {
// Saves the next modal dialog of type T once it is painted, then closes it.
template <typename T> void modalKaydet(const QString& yol, std::function<void(T&)> hazirla = {}) {
    // Armed before the call that opens the dialog, so the 300 ms timer fires while that call is
    // still waiting on the dialog; if the active modal widget is not a T, nothing is saved or
    // closed.
    QTimer::singleShot(300, [yol, hazirla] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The optional hook runs before the wait and the capture, so the picture shows
            // whatever it changes.
            if (hazirla)
                hazirla(*d);
            EkranBekle();
            EkranKaydet(d, yol);
            // Rejecting ends the dialog, so the call in main that opened it returns and the next
            // step can run.
            d->reject();
        }
    });
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an argument the pictures go into the current directory; mkpath also creates any
    // missing parent folders.
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(klasor);
    if (!Baslat())
        return 1;
    MesajKaydedici mesajlar;
    // No opening advertisements over the windows photographed.
    QObject reklamSahibi;
    // An empty handler owned by reklamSahibi takes the place of the advertisement operation for as
    // long as that object lives.
    IslemKur(CaprazIslem::AcilisReklamGoster, &reklamSahibi, [](AnaPencereArayuzu&) {});
    // One queued Yes, given to the first message box that asks a question while the logged-in
    // window is set up.
    mesajlar.CevapEkle(TMsgDlgBtn::mbYes);
    const std::unique_ptr<TForm1> pencere = GirisliPencere(demohesap::kTemsilci, 1366, 768);
    TForm1& ana = *pencere;
    EkranBekle();

    auto* onceki = qobject_cast<TOncekiSiparislerSayfasi*>(ana.Sayfasi(Sayfa::sonceki));
    ana.SayfaGoster(Sayfa::sonceki);
    // Waits until the previous-orders page reports it has stopped loading, so the grid is full
    // when photographed.
    EkranBekle([&] { return !onceki->Yukleniyor(); });
    EkranKaydet(&ana, klasor + QStringLiteral("/onceki_siparisler.png"));

    // Armed before S1Click for the reason given at modalKaydet: the click waits until the dialog
    // closes.
    modalKaydet<Tayrinti_siparis>(klasor + QStringLiteral("/siparis_ayrintisi.png"));
    onceki->S1Click();

    modalKaydet<Ttumsiparisler>(klasor + QStringLiteral("/siparis_hareketleri.png"));
    IslemCagir(CaprazIslem::TumSiparisleriGoster, ana, 0);

    ana.SayfaGoster(Sayfa::sTabbakiyeler);
    auto* bakiye = qobject_cast<TBakiyelerSayfasi*>(ana.Sayfasi(Sayfa::sTabbakiyeler));
    Tbakiyesiparisler* b = bakiye->benimbakiyesiparisler();
    EkranBekle();
    // Focuses record 1, the second line, so B2Click and F1Click below act on that balance line.
    b->cxGrid2()->setFocusedRecord(1);
    EkranBekle();
    EkranKaydet(&ana, klasor + QStringLiteral("/bakiyeler.png"));

    modalKaydet<Tbakiyedegistir>(klasor + QStringLiteral("/bakiye_degistir.png"));
    b->B2Click();
    modalKaydet<Tfiyatdegistir>(klasor + QStringLiteral("/fiyat_degistir.png"),
                                [](Tfiyatdegistir& d) { d.FiyatHesapla(); });
    b->F1Click();
    return 0;
}
