// Writes screenshots of the catalogue pages and the stock line dialog (offscreen) into the folder
// given as the first argument: stok_listesi_genis.png, stok_listesi_dar.png, stok_satiri.png,
// yeni_stoklar.png, kampanyali_stoklar.png.
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TStokListesiSayfasi.h"
#include "TStokSatiriIslemleri.h"
#include "TTanitimListesiSayfasi.h"
#include "Tstokayarinti.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

using namespace Deney;

namespace {
// Thin wrappers so the screenshot steps read short.
void bekle(const std::function<bool()>& kosul) { EkranBekle(kosul); }
void kaydet(QWidget* w, const QString& yol) { EkranKaydet(w, yol); }
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no folder argument, shots go to the current directory. mkpath also creates missing
    // parent folders.
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(klasor);
    // Exit code 1 means no shot was taken, because the server did not start.
    if (!Baslat())
        return 1;
    MesajKaydedici mesajlar;
    const std::unique_ptr<TForm1> pencere = GirisliPencere(demohesap::kBayi, 1366, 760);
    TForm1& ana = *pencere;
    auto* stok = qobject_cast<TStokListesiSayfasi*>(ana.Sayfasi(Sayfa::sstoklistesi));
    if (!stok)
        return 1;
    // The condition never holds, so this call returns only through EkranBekle's own limit. It
    // serves as a pause that lets the window settle before the next step.
    bekle([] { return false; });

    // Searches with the first word of the lowest-numbered stock with K>0. It falls back to "FREN"
    // when there is no such row or its name is empty.
    const QString kelime = Stok(QStringLiteral("K>0")).value(QStringLiteral("ADI")).toString().section(u' ', 0, 0);
    ana.araedit()->setText(kelime.isEmpty() ? QStringLiteral("FREN") : kelime);
    stok->AramaBaslat();
    bekle([&] { return !stok->Araniyor(); });
    stok->StokSutunAyarla();
    bekle([] { return false; });
    kaydet(&ana, klasor + QStringLiteral("/stok_listesi_genis.png"));

    // A narrower window with the columns laid out again gives the second, narrow-layout shot.
    ana.resize(1100, 760);
    bekle([] { return false; });
    stok->StokSutunAyarla();
    bekle([] { return false; });
    kaydet(&ana, klasor + QStringLiteral("/stok_listesi_dar.png"));

    // The barcode of a stock with RESIM=1 is searched so that its line dialog can be opened and
    // captured.
    const QVariantMap resimli = Stok(QStringLiteral("RESIM=1 AND K>0"));
    ana.araedit()->setText(resimli.value(QStringLiteral("BARKOD")).toString());
    stok->AramaBaslat();
    bekle([&] { return !stok->Araniyor(); });
    // The timer is armed before YeniSatir. If a stock line dialog is the active modal widget 300
    // ms later, it is saved and rejected so the program can go on. If it is not, no
    // stok_satiri.png is written.
    QTimer::singleShot(300, [&] {
        if (auto* d = qobject_cast<Tstokayarinti*>(QApplication::activeModalWidget())) {
            bekle([] { return false; });
            kaydet(d, klasor + QStringLiteral("/stok_satiri.png"));
            d->reject();
        }
    });
    TStokSatiriIslemleri(ana).YeniSatir(StokSatiriKaynagi::Stok, stok->stok(),
                                        resimli.value(QStringLiteral("STOK_STOKNO")).toInt());

    ana.resize(1366, 760);
    // For each promotional page: show it, wait until it has finished loading, lay out its columns,
    // pause, then save the whole window.
    for (Sayfa s : {Sayfa::syeniler, Sayfa::skampanyali}) {
        ana.SayfaGoster(s);
        auto* sayfa = qobject_cast<TTanitimListesiSayfasi*>(ana.Sayfasi(s));
        bekle([&] { return !sayfa->Yukleniyor(); });
        sayfa->SutunAyarla();
        bekle([] { return false; });
        kaydet(&ana, klasor + (s == Sayfa::syeniler ? QStringLiteral("/yeni_stoklar.png")
                                                    : QStringLiteral("/kampanyali_stoklar.png")));
    }
    // The server is stopped before the normal exit.
    Sunucu().stop();
    return 0;
}
