/*
 * Builds the confirmation text from seven labelled fields in a fixed order, joined by CR LF. Two
 * lines share the "Kargo" label: the shipping option first, then the cargo firm.
 */
#include "SiparisOzeti.h"

#include <QStringList>

QString SiparisOzeti::Metin() const {
    const QStringList satirlar{
        QStringLiteral("Kullanıcı: ") + kullanici, QStringLiteral("Cari     : ") + cari,
        QStringLiteral("Teslim   : ") + teslim,    QStringLiteral("Kargo    : ") + kargoTuru,
        QStringLiteral("Tutar    : ") + tutar,     QStringLiteral("Kargo    : ") + kargoFirma,
        QStringLiteral("Açıklama : ") + aciklama,
    };
    return satirlar.join(QStringLiteral("\r\n"));
}
