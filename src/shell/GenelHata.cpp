/*
 * Wraps handler steps so any escaping exception is shown and reported as false.
 */
#include "GenelHata.h"

#include "TUygulama.h"

bool GenelHataIle(const std::function<void()>& adimlar) {
    try {
        adimlar();
        return true;
    } catch (...) {
        TUygulama::HataGoster();
        return false;
    }
}
