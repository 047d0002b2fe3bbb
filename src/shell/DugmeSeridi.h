#pragma once

class QPushButton;
class QWidget;

// The bottom strip of a dialog: one button at the left and one at the right, at least 120 × 36,
// neither taking Enter as a default button. The strip is named `ad`; a dialog shown over the main
// window must not name it "Panel1", which the main window's header style uses.
QWidget* DugmeSeridi(QWidget* ebeveyn, QPushButton* sol, QPushButton* sag, const char* ad = "altPanel");
