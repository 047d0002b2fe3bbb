/*
 * Finds a python3 that can import a given module and runs a workbook-reading script with it,
 * returning the script's standard output parsed as a JSON object. interpreter() probes the
 * candidates once per module and caches the answer, an empty one included. run() depends on
 * interpreter() and reports every failure through the error string while returning an empty
 * object, so callers treat an empty result as failure.
 */
#include "PythonReader.h"
#include <QHash>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

QString PythonReader::interpreter(const QString& module) {
    // Cached for the life of the process: an empty entry means no candidate could import the
    // module, and that module is not probed again.
    static QHash<QString, QString> found;
    if (auto it = found.constFind(module); it != found.constEnd())
        return *it;
    // The system python carries Debian's python3-xlrd/openpyxl; one on PATH may not.
    QStringList candidates{QStandardPaths::findExecutable(QStringLiteral("python3")),
                           QStringLiteral("/usr/bin/python3")};
    QString result;
    for (const QString& py : candidates) {
        if (py.isEmpty())
            continue;
        QProcess p;
        p.start(py, {QStringLiteral("-c"), QStringLiteral("import %1").arg(module)});
        // A candidate counts only if it finishes within 30 s and exits normally with code 0; a
        // timeout, crash or failed import moves on to the next one.
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            result = py;
            break;
        }
    }
    found.insert(module, result);
    return result;
}

// A name ending in .xlsx, in any letter case, goes to openpyxl; every other name goes to xlrd.
QString PythonReader::moduleFor(const QString& file) {
    return file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? QStringLiteral("openpyxl")
                                                                      : QStringLiteral("xlrd");
}

QJsonObject PythonReader::run(const QString& module, const QStringList& args, QString* error) {
    const QString py = interpreter(module);
    if (py.isEmpty()) {
        *error = QStringLiteral("no python3 with %1").arg(module);
        return {};
    }
    QProcess p;
    // The script named by READ_WORKBOOK_PY comes first, followed by the caller's arguments.
    p.start(py, QStringList{QStringLiteral(READ_WORKBOOK_PY)} + args);
    // The reader gets 300 s; a timeout, crash or non-zero exit returns its standard error as the
    // message.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &pe);
    if (pe.error != QJsonParseError::NoError) {
        *error = pe.errorString();
        return {};
    }
    return doc.object();
}
