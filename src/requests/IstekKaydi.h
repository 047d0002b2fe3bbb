#pragma once

// Installs the dialogs of the requests subsystem: the registration request window for the login,
// the password-change request and the mail to the distributor for the main window's menu.
void IstekleriKaydet();
