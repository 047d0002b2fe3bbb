#pragma once
#include "DemoContext.h"

#include <QStringList>

class MethodRegistry;

// Requests and messages to the distributor: MailGonserCari, MailGonserCariNormal. The demo
// sends no mail; it keeps what arrived in the table istek.
class RequestMethods {
public:
    explicit RequestMethods(DemoContext& ctx) : ctx_(ctx) {}
    void registerMethods(MethodRegistry& registry);

    // The sixteen fields of a request, in the order of the mail methods' parameters; also the
    // fields of the registration page.
    static const QStringList& fields();
    // Stores one request and returns its number; `values` follow fields(), `konu` is the body.
    static int store(DemoContext& ctx, const QString& kaynak, const QStringList& values, const QString& konu,
                     const QString& ip);

private:
    DemoContext& ctx_;
};
