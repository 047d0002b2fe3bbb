/*
 * Helpers for a TClientDataSet: setting the money display format on float fields, checking for
 * records, and finding a record ticked in the SEC field.
 */
#include "TabloYardimcilari.h"

#include "TClientDataSet.h"

void AlanBicimle(TClientDataSet& tablo) {
    const QString bicim = QString::fromLatin1(kParaBicimi);
    for (int i = 0; i < tablo.FieldCount(); ++i)
        if (tablo.FieldDef(i).DataType == TFieldType::Float)
            tablo.SetDisplayFormat(i, bicim);
}

bool KayitVarmi(const TClientDataSet& tablo) { return tablo.Active() && tablo.RecordCount() > 0; }

bool SecimVarmi(TClientDataSet& tablo) {
    if (!KayitVarmi(tablo))
        return false;
    TField sec = tablo.FieldByName(QStringLiteral("SEC"));
    // The search starts from the first record, so the cursor moves even when nothing is ticked.
    tablo.First();
    while (!tablo.Eof()) {
        if (sec.AsInteger() == 1)
            return true;
        tablo.Next();
    }
    return false;
}
