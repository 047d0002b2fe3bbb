// Writes screenshots of the representative tools into the folder given as the first argument:
// cari_secimi.png, tarih_sec.png, raporlar_siparisler.png, raporlar_stoklar.png.
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "TGridView.h"
#include "TSonucBilgisi.h"
#include "Traporform.h"
#include "Tseccari.h"
#include "Ttarihsec.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace Deney;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument the pictures go to the working folder; mkpath also creates any missing
    // parent folders.
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(klasor);
    // If setup fails, the program exits with 1 before any window is made.
    if (!Baslat())
        return 1;
    MesajKaydedici mesajlar;
    // No opening advertisements over the windows photographed.
    QObject reklamSahibi;
    // An empty handler is installed for the advertisement operation, with reklamSahibi as its
    // context object, so the operation shows nothing.
    IslemKur(CaprazIslem::AcilisReklamGoster, &reklamSahibi, [](AnaPencereArayuzu&) {});
    // The opener reports success without opening anything, so no external viewer starts while the
    // tools run.
    DesktopServices::setFileOpener([](const QString&) { return true; });
    const std::unique_ptr<TForm1> pencere = GirisliPencere(demohesap::kPersonel, 1366, 768);
    TForm1& ana = *pencere;
    EkranBekle();

    QTimer::singleShot(300, [&] {
        auto* d = qobject_cast<Tseccari*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Clicking sBitBtn2 fills the list, so the third row (index 2) exists before it is
        // focused.
        d->Dugme("sBitBtn2")->click();
        d->cxGrid1()->setFocusedRecord(d->cxGrid1()->recordIndex(2));
        EkranBekle();
        EkranKaydet(d, klasor + QStringLiteral("/cari_secimi.png"));
        // This nested timer is queued before the menu action, because trigger() opens the date
        // dialog modally and does not return until it closes; rejecting the date dialog means no
        // report is requested.
        QTimer::singleShot(300, [&] {
            if (auto* t = qobject_cast<Ttarihsec*>(QApplication::activeModalWidget())) {
                EkranBekle();
                EkranKaydet(t, klasor + QStringLiteral("/tarih_sec.png"));
                t->reject();
            }
        });
        d->PopupMenu1()->findChild<QAction*>(QStringLiteral("CariAlSatTablosuSatcl1"))->trigger();
        d->reject();
    });
    TSonucBilgisi bilgi;
    bilgi.Kopyala(ana.sbilgi());
    IslemCagir(CaprazIslem::CariSecimiAc, &ana, ana.bagc(), bilgi);

    QTimer::singleShot(300, [&] {
        auto* r = qobject_cast<Traporform*>(QApplication::activeModalWidget());
        if (!r)
            return;
        // The start date moves 120 days back before Button1 loads the orders.
        r->tarih1->setDate(QDate::currentDate().addDays(-120));
        r->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        r->cxGrid1()->expandAll();
        EkranBekle();
        EkranKaydet(r, klasor + QStringLiteral("/raporlar_siparisler.png"));
        // On the second tab, Button1 refreshes only that page, which then fills the stock picture.
        r->PageControl1->setCurrentIndex(1);
        r->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        EkranBekle();
        EkranKaydet(r, klasor + QStringLiteral("/raporlar_stoklar.png"));
        r->reject();
    });
    IslemCagir(CaprazIslem::Raporlar, ana);
    // Every step runs inside nested modal loops, so the program ends without calling app.exec().
    return 0;
}
