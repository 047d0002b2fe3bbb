/*
 * Runs one remote operation behind a wait cursor. The connection is opened either directly or
 * through BaglantiKontrol, and the callback gets a proxy built on it. Scope-bound guards free the
 * proxy and close the connection even when the callback throws.
 */
#include "UzakCagri.h"

#include "BaglantiKontrol.h"
#include "BaglantiMesaji.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace {
// The wait cursor while a call blocks the interface thread.
class BeklemeImleci {
public:
    // The cursor is set only when a GUI application object exists and the call runs on its thread.
    // On a worker the object does nothing.
    BeklemeImleci() {
        auto* uygulama = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        etkin_ = uygulama && QThread::currentThread() == uygulama->thread();
        if (etkin_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BeklemeImleci() { Bitir(); }
    // Clearing the flag makes a second call harmless, so the destructor after an early Bitir does
    // not restore the cursor twice.
    void Bitir() {
        if (etkin_)
            QGuiApplication::restoreOverrideCursor();
        etkin_ = false;
    }
    BeklemeImleci(const BeklemeImleci&) = delete;
    BeklemeImleci& operator=(const BeklemeImleci&) = delete;

private:
    bool etkin_ = false;
};

struct Kapatici {
    TSQLConnection& baglanti;
    // Declared before the proxy, so it is destroyed after it: the proxy goes first and Close
    // follows, also while an exception unwinds.
    ~Kapatici() { baglanti.Close(); }
};
} // namespace

bool UzakCagir(TSQLConnection& baglanti, BaglantiAcilisi acilis,
               const std::function<void(TServerMethods1Client&)>& is) {
    BeklemeImleci imlec;
    // With Dogrudan, an error from Open leaves before Kapatici exists, so Close is not called for
    // a connection that never opened.
    if (acilis == BaglantiAcilisi::Dogrudan) {
        baglanti.Open();
    } else if (!BaglantiKontrol(baglanti, false)) {
        // The message comes with the ordinary cursor back.
        imlec.Bitir();
        if (acilis == BaglantiAcilisi::Mesajli)
            BaglantiMesajiGoster();
        return false;
    }
    Kapatici kapatici{baglanti};
    TServerMethods1Client vekil(baglanti);
    is(vekil);
    return true;
}
