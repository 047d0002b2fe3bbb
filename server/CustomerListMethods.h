#pragma once
#include "DemoContext.h"

#include <QVariantList>

class DataSnapTable;
class MethodRegistry;

// The customer selection of staff and representatives: CariAra, SepetSayisi, TusSonuclariVer,
// CariSepetVer.
class CustomerListMethods {
public:
    explicit CustomerListMethods(DemoContext& ctx) : ctx_(ctx) {}
    void registerMethods(MethodRegistry& registry);

private:
    // The customer table of both lists for the accounts matching `where` (on cari c).
    DataSnapTable customers(const QString& where, const QVariantList& binds) const;

    DemoContext& ctx_;
};
