#pragma once
#include <QString>

class QWidget;

// The embedded web view the client shows distributor pages in (the payment page, the registration
// request page): a QWebEngineView when the client is built with a web engine.
namespace GomuluTarayici {

// True when the client has a web engine.
bool Var();

// A new web view with the objectName `ad`, or nullptr without a web engine.
QWidget* Yap(QWidget* ebeveyn, const char* ad);

// Opens the address in a view made by Yap. The address is handed over as it is; a page that does
// not load shows the engine's own error page.
void Ac(QWidget* gorunum, const QString& adres);

// The address the view was last asked to open (empty for anything else).
QString Adres(const QWidget* gorunum);

} // namespace GomuluTarayici
