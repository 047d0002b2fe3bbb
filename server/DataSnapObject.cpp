/*
 * Builds a typed object for a reply by collecting fields in call order. Scalar values are encoded
 * to JSON text when added, while nested object lists are kept as objects and encoded only in
 * toJson. Each setter returns the object, so calls chain.
 */
#include "DataSnapObject.h"
#include "JsonText.h"

DataSnapObject::DataSnapObject(const QString& type) : type_(type) {}

DataSnapObject& DataSnapObject::text(const char* name, const QString& value) {
    fields_.push_back({name, JsonText::string(value), {}, false});
    return *this;
}

DataSnapObject& DataSnapObject::integer(const char* name, qint64 value) {
    fields_.push_back({name, JsonText::integer(value), {}, false});
    return *this;
}

DataSnapObject& DataSnapObject::real(const char* name, double value) {
    fields_.push_back({name, JsonText::real(value), {}, false});
    return *this;
}

DataSnapObject& DataSnapObject::boolean(const char* name, bool value) {
    fields_.push_back({name, JsonText::boolean(value), {}, false});
    return *this;
}

DataSnapObject& DataSnapObject::objects(const char* name, const QList<DataSnapObject>& value) {
    // Children are stored by value and numbered only when the parent is encoded.
    fields_.push_back({name, {}, value, true});
    return *this;
}

QByteArray DataSnapObject::toJson(int& nextId) const {
    QByteArray out("{\"type\":");
    JsonText::appendString(out, type_);
    // Every object, nested ones included, takes the next id in depth-first order. The id is taken
    // before the fields are written, so a root with two children gets 1 and the children get 2 and
    // 3.
    out.append(",\"id\":" + QByteArray::number(nextId++) + ",\"fields\":{");
    bool first = true;
    for (const Field& f : fields_) {
        if (!first)
            out.append(',');
        first = false;
        out.append('"' + f.name + "\":");
        if (f.isArray) {
            out.append('[');
            for (qsizetype i = 0; i < f.children.size(); ++i) {
                if (i)
                    out.append(',');
                out.append(f.children[i].toJson(nextId));
            }
            out.append(']');
        } else {
            out.append(f.raw);
        }
    }
    out.append("}}");
    return out;
}

// Each top-level encoding starts numbering at 1.
QByteArray DataSnapObject::toJson() const {
    int id = 1;
    return toJson(id);
}
