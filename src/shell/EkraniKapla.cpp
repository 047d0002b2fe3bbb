#include "EkraniKapla.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
void ekranaYay(QWidget* pencere) {
    const QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (ekran)
        pencere->setGeometry(ekran->availableGeometry());
}
} // namespace

void EkraniKapla(QWidget* pencere) {
    ekranaYay(pencere);
    pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
    // The first layout runs while the children still have their default sizes, and a minimum that
    // depends on width (the multi-row tab bar) then grows the window past the screen; once the
    // children have their real widths the window fits again.
    QTimer::singleShot(0, pencere, [p = QPointer<QWidget>(pencere)] {
        if (p && (p->windowState() & Qt::WindowMaximized))
            ekranaYay(p);
    });
}
