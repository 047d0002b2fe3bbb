#include "MethodRegistry.h"

void MethodRegistry::add(const QString& name, const QString& signature, Handler handler) {
    // Duplicate names are caught only by the assertion in debug builds; in a release build, insert
    // replaces the earlier handler.
    Q_ASSERT(!entries_.contains(name));
    entries_.insert(name, {signature, std::move(handler)});
}

const MethodRegistry::Entry* MethodRegistry::find(const QString& name) const {
    auto it = entries_.constFind(name);
    // The pointer refers into entries_ and stays valid until the registry is changed.
    return it == entries_.constEnd() ? nullptr : &it.value();
}

QStringList MethodRegistry::names() const {
    QStringList list = entries_.keys();
    list.sort();
    return list;
}
