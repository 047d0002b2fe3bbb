// The table decoder into the client table: a table value as the server sends it, loaded both as a
// table packet and through the reader copy onto prescribed columns, then every cell shown.
#include "EHata.h"
#include "TClientDataSet.h"
#include "TabloCozucu.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    TTableData veri;
    try {
        TabloCozMetin(json, veri);
    } catch (const EHata&) {
        return 0;
    }
    TTableData kopya = veri;
    TClientDataSet paket;
    paket.SetData(std::move(veri));
    for (int r = 0; r < paket.RecordCount(); ++r)
        for (int f = 0; f < paket.FieldCount(); ++f)
            (void)paket.DisplayText(r, f);
    for (paket.First(); !paket.Eof(); paket.Next()) {
    }

    // The reader copy keeps prescribed columns and refuses a reader whose columns differ.
    TClientDataSet okuyucu;
    okuyucu.AddFieldDef(QStringLiteral("STOKKODU"), TFieldType::String, 30);
    okuyucu.AddFieldDef(QStringLiteral("FIYAT"), TFieldType::Float);
    try {
        okuyucu.CopyFromReader(std::move(kopya));
        for (int r = 0; r < okuyucu.RecordCount(); ++r)
            for (int f = 0; f < okuyucu.FieldCount(); ++f)
                (void)okuyucu.DisplayText(r, f);
    } catch (const EHata&) {
    }
    return 0;
}
