#pragma once
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "TForm1.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

class TClientDataSet;

// The GUI tests' fixture: one demo server per test program, every page registered, and the real
// main window signed in over that server without the login dialog. Widgets and tables are found
// by their objectName.
namespace Deney {

DemoServer& Sunucu();
// Starts the server (a small catalogue, an unknown workstation registered as a dealer), points the
// process's endpoints at it, shortens the connection retries and registers every page.
bool Baslat();
// One stock row matching the SQL condition (empty map when none).
QVariantMap Stok(const QString& kosul);

// A fresh test: the server's faults and recorded calls cleared, and a shown main window of
// `genislik` × `yukseklik` signed in as the account; its customer-type rules are applied unless the
// test wants the designed state.
std::unique_ptr<TForm1> GirisliPencere(const demohesap::Hesap& hesap = demohesap::kBayi, int genislik = 1280,
                                       int yukseklik = 720, bool kurallariUygula = true);

// The child of `kok` with this objectName (nullptr when none).
template <typename T> T* Bul(const QObject* kok, const QString& ad) { return kok->findChild<T*>(ad); }
TClientDataSet& Tablo(const QObject* kok, const QString& ad);

// Runs `adim` on the next modal dialog of type T once it is open; `*calisti` tells whether it ran.
template <typename T> void ModaldaCalistir(std::function<void(T&)> adim, bool* calisti = nullptr) {
    QTimer::singleShot(0, [adim = std::move(adim), calisti] {
        T* d = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((d = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr, 15000);
        if (calisti)
            *calisti = true;
        adim(*d);
    });
}

// Runs `is` as an event handler runs: from the event loop, so that an escaping error reaches the
// general error display. Returns when it has run (a modal dialog it opens included); false when it
// had not ended within a minute.
bool OlaydanCalistir(const std::function<void()>& is);

// How DiyalogGozcusu ends a dialog once its step has run.
enum class Kapanis {
    Vazgec, // rejected (closed, for a window that is no dialog)
    Adim,   // the step closes it itself, e.g. with one of the dialog's own buttons
};

// While it lives, every modal dialog of type T that opens is handed to `adim` and then closed as
// `kapanis` says.
template <typename T> class DiyalogGozcusu {
public:
    explicit DiyalogGozcusu(std::function<void(T&)> adim = {}, Kapanis kapanis = Kapanis::Vazgec)
        : adim_(std::move(adim)), kapanis_(kapanis) {
        QObject::connect(&saat_, &QTimer::timeout, [this] { bak(); });
        saat_.start(10);
    }
    DiyalogGozcusu(const DiyalogGozcusu&) = delete;
    DiyalogGozcusu& operator=(const DiyalogGozcusu&) = delete;
    // How many dialogs of type T it has seen open.
    int Acilan() const { return acilan_; }

private:
    void bak() {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d || d == son_ || !d->isVisible())
            return;
        son_ = d;
        ++acilan_;
        if (adim_)
            adim_(*d);
        if (kapanis_ == Kapanis::Adim)
            return;
        if constexpr (std::is_base_of_v<QDialog, T>)
            d->reject();
        else
            d->close();
    }

    std::function<void(T&)> adim_;
    Kapanis kapanis_;
    QTimer saat_;
    QPointer<T> son_;
    int acilan_ = 0;
};

// For the screenshot programs: processes events until `kosul` holds (at most 20 s; without a
// condition for half a second) and a little longer, so that what was started is painted.
void EkranBekle(const std::function<bool()>& kosul = {});
// Writes the widget's picture to `yol` and prints the path (an error on stderr).
void EkranKaydet(QWidget* w, const QString& yol);

} // namespace Deney
