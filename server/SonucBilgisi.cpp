/*
 * Converts the sign-in record to and from the JSON form that holds a type name and a 'fields'
 * object. fromJson() accepts null as an empty record and rejects anything without an object under
 * 'fields'. It fills each member through a typed reader. toObject() writes the same twenty fields
 * under the type baglantiu.TSonucBilgisi.
 */
#include "SonucBilgisi.h"
#include "DataSnapObject.h"
#include "DemoError.h"
#include "JsonInteger.h"

#include <QJsonObject>

namespace {

const QString kType = QStringLiteral("baglantiu.TSonucBilgisi");

// Each reader leaves the member at its default when the field is missing or null. When the value
// has another JSON type, it throws DemoError naming the field.
void read(const QJsonObject& f, const char* name, QString& out) {
    const QJsonValue v = f.value(QLatin1String(name));
    if (v.isUndefined() || v.isNull())
        return;
    if (!v.isString())
        throw DemoError(QStringLiteral("TSonucBilgisi.%1 metin olmalı").arg(QLatin1String(name)));
    out = v.toString();
}

void read(const QJsonObject& f, const char* name, int& out) {
    const QJsonValue v = f.value(QLatin1String(name));
    if (v.isUndefined() || v.isNull())
        return;
    // The check comes before the cast, so a value that isJsonInt32 rejects throws instead of being
    // converted.
    if (!isJsonInt32(v))
        throw DemoError(QStringLiteral("TSonucBilgisi.%1 tamsayı olmalı").arg(QLatin1String(name)));
    out = int(v.toDouble());
}

void read(const QJsonObject& f, const char* name, bool& out) {
    const QJsonValue v = f.value(QLatin1String(name));
    if (v.isUndefined() || v.isNull())
        return;
    if (!v.isBool())
        throw DemoError(QStringLiteral("TSonucBilgisi.%1 mantıksal olmalı").arg(QLatin1String(name)));
    out = v.toBool();
}

} // namespace

SonucBilgisi SonucBilgisi::fromJson(const QJsonValue& value) {
    SonucBilgisi r;
    // Null means no record, so every member keeps its default.
    if (value.isNull())
        return r;
    const QJsonObject o = value.toObject();
    if (!value.isObject() || !o.value(QLatin1String("fields")).isObject())
        throw DemoError(QStringLiteral("TSonucBilgisi nesnesi beklendi"));
    const QJsonObject f = o.value(QLatin1String("fields")).toObject();
    // Fields are looked up by name, so their order in the JSON does not matter, and unknown fields
    // are ignored.
    read(f, "FBILGISAYARID", r.FBILGISAYARID);
    read(f, "FSaticiMail", r.FSaticiMail);
    read(f, "FSirano", r.FSirano);
    read(f, "FCariAdi", r.FCariAdi);
    read(f, "FSIFRE", r.FSIFRE);
    read(f, "FSaticiNo", r.FSaticiNo);
    read(f, "FCARINO", r.FCARINO);
    read(f, "FAKTIF", r.FAKTIF);
    read(f, "FKullanicimail", r.FKullanicimail);
    read(f, "FADI", r.FADI);
    read(f, "FSaticiTelefon", r.FSaticiTelefon);
    read(f, "Fcarikod", r.Fcarikod);
    read(f, "FVarmi", r.FVarmi);
    read(f, "FSaticiAdi", r.FSaticiAdi);
    read(f, "FBilgiSayarAdi", r.FBilgiSayarAdi);
    read(f, "FDisip", r.FDisip);
    read(f, "FIcip", r.FIcip);
    read(f, "FBilgisayarKullanici", r.FBilgisayarKullanici);
    read(f, "FMusteriTipi", r.FMusteriTipi);
    read(f, "FVersion", r.FVersion);
    return r;
}

// Every member is written on each call, defaults included, so a record read by fromJson() and
// written back keeps the same set of fields.
DataSnapObject SonucBilgisi::toObject() const {
    DataSnapObject o(kType);
    o.text("FBILGISAYARID", FBILGISAYARID)
        .text("FSaticiMail", FSaticiMail)
        .integer("FSirano", FSirano)
        .text("FCariAdi", FCariAdi)
        .text("FSIFRE", FSIFRE)
        .integer("FSaticiNo", FSaticiNo)
        .integer("FCARINO", FCARINO)
        .integer("FAKTIF", FAKTIF)
        .text("FKullanicimail", FKullanicimail)
        .text("FADI", FADI)
        .text("FSaticiTelefon", FSaticiTelefon)
        .text("Fcarikod", Fcarikod)
        .boolean("FVarmi", FVarmi)
        .text("FSaticiAdi", FSaticiAdi)
        .text("FBilgiSayarAdi", FBilgiSayarAdi)
        .text("FDisip", FDisip)
        .text("FIcip", FIcip)
        .text("FBilgisayarKullanici", FBilgisayarKullanici)
        .integer("FMusteriTipi", FMusteriTipi)
        .integer("FVersion", FVersion);
    return o;
}
