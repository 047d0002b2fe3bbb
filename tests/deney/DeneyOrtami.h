#pragma once
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "TForm1.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtTest>

#include <functional>
#include <memory>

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

// For the screenshot programs: processes events until `kosul` holds (at most 20 s; without a
// condition for half a second) and a little longer, so that what was started is painted.
void EkranBekle(const std::function<bool()>& kosul = {});
// Writes the widget's picture to `yol` and prints the path (an error on stderr).
void EkranKaydet(QWidget* w, const QString& yol);

} // namespace Deney
