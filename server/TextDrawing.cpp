#include "TextDrawing.h"

#include <QGuiApplication>

// True only when the application object is a QGuiApplication, which font-based text drawing needs.
bool TextDrawing::available() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
