#pragma once
#include "TTableData.h"
#include "UzakHatalar.h"

#include <QVariant>

// A table reader result: rows read one after another by column position. Owned by its command.
class TDBXReader {
public:
    explicit TDBXReader(TTableData veri) : veri_(std::move(veri)) {}

    // Moves to the next row; false after the last one.
    bool Next() { return ++satir_ < veri_.RowCount(); }
    int ColumnCount() const { return veri_.FieldCount(); }
    // A column or row the server's table does not have is a malformed reply, not a crash.
    QVariant Value(int sutun) const {
        if (sutun < 0 || sutun >= veri_.FieldCount() || satir_ < 0 || satir_ >= veri_.RowCount())
            throw EProtocolError(QStringLiteral("Sunucu tablosunda beklenen sütun yok (%1. sütun, %2 sütun var).")
                                     .arg(sutun + 1)
                                     .arg(veri_.FieldCount()));
        return veri_.Value(satir_, sutun);
    }
    TTableData& Veri() { return veri_; }

private:
    TTableData veri_;
    int satir_ = -1;
};
