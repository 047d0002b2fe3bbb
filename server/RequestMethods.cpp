/*
 * Registers two remote methods that take the sixteen request fields, one of them also a body text,
 * and store each call as a row of istek together with the method name, the caller's address and
 * the demo clock's time. store() builds its INSERT from fields(), so the values must come in that
 * order.
 */
#include "RequestMethods.h"
#include "DemoDatabase.h"
#include "DemoDate.h"
#include "MethodRegistry.h"

// This order sets both the parameter positions the handlers read and the column order of the
// INSERT.
const QStringList& RequestMethods::fields() {
    static const QStringList list = {"IDSI",         "BASLIK",  "FIRMAADI", "ADRES1",    "ADRES2", "ILCE",
                                     "SEHIR",        "TELEFON", "FAX",      "VD",        "VN",     "YETKILI",
                                     "KULLANICIADI", "SIFRE",   "MAIL",     "KARGOAMBAR"};
    return list;
}

int RequestMethods::store(DemoContext& ctx, const QString& kaynak, const QStringList& values, const QString& konu,
                          const QString& ip) {
    Q_ASSERT(values.size() == fields().size());
    QVariantList binds{kaynak};
    for (const QString& v : values)
        binds << v;
    // Twenty binds: source, sixteen fields, subject, address and time; the placeholders are one
    // '?' plus ',?' nineteen times (16 + 3).
    binds << konu << ip << DemoDate::now();
    return ctx.db
        ->exec(QStringLiteral("INSERT INTO istek(KAYNAK,") + fields().join(u',') +
                   QStringLiteral(",KONU,IP,TARIH) VALUES(?") + QStringLiteral(",?").repeated(fields().size() + 3) +
                   u')',
               binds)
        .lastInsertId()
        .toInt();
}

void RequestMethods::registerMethods(MethodRegistry& registry) {
    const QString sixteen = QStringLiteral("s").repeated(int(fields().size()));
    auto handler = [this](bool withSubject) {
        return [this, withSubject](const MethodCall& call) {
            QStringList values;
            for (int i = 0; i < fields().size(); ++i)
                values << call.text(i);
            bool ip4 = false;
            // An IPv4-mapped IPv6 peer is stored in dotted IPv4 form.
            const quint32 v4 = call.peer().toIPv4Address(&ip4);
            store(ctx_, call.method(), values, withSubject ? call.text(int(fields().size())) : QString(),
                  ip4 ? QHostAddress(v4).toString() : call.peer().toString());
            return MethodResult::integer(1);
        };
    };
    registry.add(QStringLiteral("MailGonserCari"), sixteen, handler(false));
    registry.add(QStringLiteral("MailGonserCariNormal"), sixteen + u's', handler(true));
}
