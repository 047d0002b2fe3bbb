/*
 * Maximises a window over the available area of its own screen, falling back to the primary
 * screen.
 */
#include "EkraniKapla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void EkraniKapla(QWidget* pencere) {
    const QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (ekran)
        pencere->setGeometry(ekran->availableGeometry());
    pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
}
