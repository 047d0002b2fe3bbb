#pragma once
#include <functional>

// Runs the steps of a handler; an error that escapes them is shown by the general error display
// (TUygulama::HataGoster) and the rest of the steps is skipped, exactly as for an error leaving an
// event handler, but without unwinding through Qt's signal code. False when an error was shown.
bool GenelHataIle(const std::function<void()>& adimlar);
