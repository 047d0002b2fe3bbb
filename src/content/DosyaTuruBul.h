#pragma once
#include <QIcon>
#include <QString>

// The kind of a document from its file name's extension (from the last dot, in capitals): 1 .MDB,
// 2 .BMP/.PNG/.JPG, 3 .DOC/.DOCX, 4 .PDF, 5 .PPT/.PPTX, 6 .XLS/.XLSX, 0 anything else or none.
int DosyaTuruBul(const QString& dosyaAdi);

inline constexpr int kDosyaTuruSayisi = 7;
// imagedosyalist: the 32 × 32 icon of a kind (0 to 6).
QIcon DosyaTuruSimgesi(int tur);
