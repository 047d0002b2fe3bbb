// Writes screenshots of the content pieces (offscreen) into the folder given as the first argument:
// bannerlar.png (the main window with its three banners), duyurular.png, acilis_reklami.png,
// dosyalar_indirme.png (the documents page while the 20 MB document downloads). Also prints the
// main window's minimum height, which the banners must keep under a 768-pixel screen.
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "IslemKaydi.h"
#include "Masaustu.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TDosyalarSayfasi.h"
#include "TDuyurularSayfasi.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "Tacilisreklam.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace Deney;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an argument the pictures go into the current directory, and mkpath creates the
    // folder along with any missing parent folders.
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(klasor);
    if (!Baslat())
        return 1;
    // The desktop hook points at a temporary folder that is removed when main returns. The file
    // opener only reports success, so the download is saved there and nothing is opened.
    QTemporaryDir masaustu;
    MasaustuKlasoruKancasiAyarla([&] { return masaustu.path(); });
    DesktopServices::setFileOpener([](const QString&) { return true; });
    MesajKaydedici mesajlar;
    QObject reklamSahibi;
    // The opening-advertisement action is registered with an empty handler, so start-up does not
    // bring the modal dialog up over the banners screenshot. The dialog is opened by hand further
    // down instead.
    IslemKur(CaprazIslem::AcilisReklamGoster, &reklamSahibi, [](AnaPencereArayuzu&) {});
    // The window is logged in with the kBayi demo account at 1366 x 768, the screen size that the
    // printed minimum height is measured against.
    const std::unique_ptr<TForm1> pencere = GirisliPencere(demohesap::kBayi, 1366, 768);
    TForm1& ana = *pencere;
    // The sizes are printed before and after start-up so that the change the loaded banners make
    // to the window is visible.
    std::printf("before: %d x %d, hint %d\n", ana.width(), ana.height(), ana.sizeHint().height());
    ana.BaslangicYukle();
    EkranBekle([&] { return !ana.BaslangicSuruyor(); });
    std::printf("after: %d x %d, hint %d\n", ana.width(), ana.height(), ana.sizeHint().height());
    std::printf("minimum height of the window: %d\n", ana.minimumSizeHint().height());
    // Each existing page's minimum height is printed, which shows which page pushes the window's
    // minimum up.
    for (int i = 0; i < kSayfaSayisi; ++i)
        if (QWidget* s = ana.sPageControl1()->widget(i))
            std::printf("  %s: %d\n", qPrintable(SayfaAdi(static_cast<Sayfa>(i))), s->minimumSizeHint().height());
    std::printf("  tabs: %d\n", ana.sPageControl1()->minimumSizeHint().height());
    EkranKaydet(&ana, klasor + QStringLiteral("/bannerlar.png"));

    ana.SayfaGoster(Sayfa::sTabSheetduyuru);
    auto* duyurular = qobject_cast<TDuyurularSayfasi*>(ana.Sayfasi(Sayfa::sTabSheetduyuru));
    EkranBekle([&] { return duyurular->Tablo().RecordCount() > 0 && duyurular->Gorunum()->isEnabled(); });
    EkranKaydet(&ana, klasor + QStringLiteral("/duyurular.png"));

    {
        // The dialog lives only inside this block and is destroyed at the closing brace, before
        // the documents page is shown.
        Tacilisreklam d(&ana);
        d.Ac(&ana, ana.sbilgi(), ana.bagc());
        d.show();
        EkranBekle([&] { return !d.Yukleniyor() && !d.Resim().isNull(); });
        EkranKaydet(&d, klasor + QStringLiteral("/acilis_reklami.png"));
    }

    ana.SayfaGoster(Sayfa::tabdosyalar);
    auto* dosyalar = qobject_cast<TDosyalarSayfasi*>(ana.Sayfasi(Sayfa::tabdosyalar));
    EkranBekle([&] { return dosyalar->Tablo().Active() && !dosyalar->Yukleniyor(); });
    TClientDataSet& t = dosyalar->Tablo();
    // If the listed row for the large document is missing, main exits with 1 and takes no download
    // screenshot.
    if (!t.Locate(QStringLiteral("DOSYAYOL"), QStringLiteral("\\\\TELMIRA-SRV\\Belgeler\\urun_katalogu.mdb")))
        return 1;
    const int sirano = t.FieldByName(QStringLiteral("SIRANO")).AsInteger();
    dosyalar->BelgeyiIndir(sirano);
    // The row is found again by SIRANO on every poll, and a missing row counts as 0. The wait ends
    // at 45 percent or at the end of the download, so the picture usually catches the bar part
    // way.
    EkranBekle([&] {
        const int ileri =
            t.Locate(QStringLiteral("SIRANO"), sirano) ? t.FieldByName(QStringLiteral("ILERI")).AsInteger() : 0;
        return ileri >= 45 || !dosyalar->IndirmeYapiliyor();
    });
    EkranKaydet(&ana, klasor + QStringLiteral("/dosyalar_indirme.png"));
    // This waits for the download to end, so that main does not return and remove the temporary
    // desktop while it runs.
    EkranBekle([&] { return !dosyalar->IndirmeYapiliyor(); });
    return 0;
}
