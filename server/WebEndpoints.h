#pragma once
#include "DemoContext.h"
#include "HttpRequest.h"
#include "HttpResponse.h"

#include <QByteArray>

// The pages outside the remote methods: /ip, the registration page formmailgonder.aspx, the
// payment page Brimola.html and the installer /exe/OrvakSetup.exe.
class WebEndpoints {
public:
    explicit WebEndpoints(DemoContext& ctx) : ctx_(ctx) {}
    HttpResponse handle(const QString& name, const HttpRequest& request);

    // The installer: the same bytes on every call and every run.
    static QByteArray installer();

private:
    HttpResponse registration(const HttpRequest& request);
    HttpResponse payment(const HttpRequest& request);

    DemoContext& ctx_;
};
