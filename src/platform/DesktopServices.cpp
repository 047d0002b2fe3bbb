/*
 * Routes the desktop open action and detached program start through replaceable functions kept in
 * function-local statics. Each call checks its slot first and uses QDesktopServices::openUrl or
 * QProcess::startDetached only while that slot is empty.
 */
#include "DesktopServices.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace DesktopServices {

namespace {
FileOpener& fileOpener() {
    static FileOpener f;
    return f;
}
ProgramStarter& programStarter() {
    static ProgramStarter s;
    return s;
}
} // namespace

bool openFile(const QString& path) {
    if (fileOpener())
        return fileOpener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (programStarter())
        return programStarter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void setFileOpener(FileOpener opener) { fileOpener() = std::move(opener); }
void setProgramStarter(ProgramStarter starter) { programStarter() = std::move(starter); }

} // namespace DesktopServices
