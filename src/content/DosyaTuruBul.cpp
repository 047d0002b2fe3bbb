/*
 * Maps a file name to a document kind by its extension and draws one 32 × 32 icon per kind.
 * DosyaTuruBul gives the number the Dosyalar page stores in each row's TUR field. DosyaTuruSimgesi
 * turns that number back into the picture the grid shows, and gives the generic icon for any
 * number outside 0 to 6.
 */
#include "DosyaTuruBul.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

int DosyaTuruBul(const QString& dosyaAdi) {
    // Only the text from the last dot counts: "rapor.v2.pdf" gives ".PDF" and kind 4, while a name
    // without a dot gives 0.
    const qsizetype nokta = dosyaAdi.lastIndexOf(u'.');
    if (nokta < 0)
        return 0;
    // mid keeps the dot, so the table entries carry it too; toUpper lets ".docx" match ".DOCX".
    const QString uzanti = dosyaAdi.mid(nokta).toUpper();
    struct Tur {
        const char* uzanti;
        int tur;
    };
    static constexpr Tur turler[] = {{".MDB", 1}, {".BMP", 2}, {".PNG", 2},  {".JPG", 2}, {".DOC", 3}, {".DOCX", 3},
                                     {".PDF", 4}, {".PPT", 5}, {".PPTX", 5}, {".XLS", 6}, {".XLSX", 6}};
    for (const Tur& t : turler)
        if (uzanti == QLatin1String(t.uzanti))
            return t.tur;
    return 0;
}

namespace {
// A sheet of paper with a folded corner, a coloured band and the kind's short name.
QPixmap simgeCiz(const QColor& renk, const QString& yazi) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    QPainterPath kagit;
    kagit.moveTo(6, 2);
    kagit.lineTo(21, 2);
    kagit.lineTo(27, 8);
    kagit.lineTo(27, 30);
    kagit.lineTo(6, 30);
    kagit.closeSubpath();
    r.setPen(QPen(QColor(120, 130, 145), 1));
    r.setBrush(Qt::white);
    r.drawPath(kagit);
    r.setBrush(QColor(220, 225, 232));
    r.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));
    r.setPen(Qt::NoPen);
    r.setBrush(renk);
    r.drawRoundedRect(QRectF(2, 15, 25, 11), 2, 2);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Five-letter labels such as "DOSYA" and "RESİM" get 6-pixel text so they fit the 25-pixel
    // band; three-letter ones get 7.
    f.setPixelSize(yazi.size() > 3 ? 6 : 7);
    f.setBold(true);
    r.setFont(f);
    r.setPen(Qt::white);
    r.drawText(QRectF(2, 15, 25, 11), Qt::AlignCenter, yazi);
    return p;
}
} // namespace

QIcon DosyaTuruSimgesi(int tur) {
    // Built on the first call only. The array's position is the kind number, so entry 2 is the one
    // labelled RESİM.
    static const std::array<QIcon, kDosyaTuruSayisi> simgeler = [] {
        return std::array<QIcon, kDosyaTuruSayisi>{
            QIcon(simgeCiz(QColor(110, 120, 135), QStringLiteral("DOSYA"))),
            QIcon(simgeCiz(QColor(164, 55, 58), QStringLiteral("MDB"))),
            QIcon(simgeCiz(QColor(46, 139, 87), QStringLiteral("RESİM"))),
            QIcon(simgeCiz(QColor(43, 87, 154), QStringLiteral("DOC"))),
            QIcon(simgeCiz(QColor(200, 30, 30), QStringLiteral("PDF"))),
            QIcon(simgeCiz(QColor(210, 71, 38), QStringLiteral("PPT"))),
            QIcon(simgeCiz(QColor(33, 115, 70), QStringLiteral("XLS"))),
        };
    }();
    if (tur < 0 || tur >= kDosyaTuruSayisi)
        return simgeler[0];
    return simgeler[static_cast<std::size_t>(tur)];
}
