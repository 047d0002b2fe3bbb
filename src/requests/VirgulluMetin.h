#pragma once
#include <QString>
#include <QStringList>

// The lines joined by commas. A line holding a double quote, a comma or any character up to code 32
// (blank, tab, …) is written between double quotes with its quotes doubled; any other line, an
// empty one too, as it is. A single empty line is written as "".
QString VirgulluMetin(const QStringList& satirlar);

// The lines of a multi-line text as the memo holds them: split at line breaks, a break at the very
// end starting no further line.
QStringList MetinSatirlari(const QString& metin);
