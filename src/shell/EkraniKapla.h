#pragma once

class QWidget;

// Maximises a window before it is shown: its geometry is first set to the screen's available area,
// since a desktop without a window manager ignores the maximized state alone.
void EkraniKapla(QWidget* pencere);
