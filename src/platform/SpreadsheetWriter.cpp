/*
 * Picks the writer and completes file names for grid export: only a .xlsx suffix, in any case,
 * selects XlsxWriter, and every other name gets XlsWriter.
 */
#include "SpreadsheetWriter.h"
#include "XlsWriter.h"
#include "XlsxWriter.h"
#include <QFileInfo>

std::unique_ptr<SpreadsheetWriter> SpreadsheetWriter::forFileName(const QString& path) {
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return std::make_unique<XlsxWriter>();
    return std::make_unique<XlsWriter>();
}

// report. becomes report.xls and report becomes report.xls; a name with any suffix is kept as it
// is.
QString SpreadsheetWriter::withDefaultExtension(const QString& path) {
    if (path.endsWith(u'.'))
        return path + QLatin1String("xls");
    if (QFileInfo(path).suffix().isEmpty())
        return path + QLatin1String(".xls");
    return path;
}
