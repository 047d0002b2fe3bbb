#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The desktop's "open" action and program start, replaceable so that tests see what would be
// opened or started instead of a viewer or browser appearing.
namespace DesktopServices {

// Opens a file with the program the desktop associates with it (a PDF with the PDF viewer, …).
// False when the desktop could not hand it over.
bool openFile(const QString& path);

// Starts a program detached from this process with the arguments. False when it could not start.
bool startProgram(const QString& program, const QStringList& arguments);

using FileOpener = std::function<bool(const QString& path)>;
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
// Tests replace the two; an empty function restores the desktop's own.
void setFileOpener(FileOpener opener);
void setProgramStarter(ProgramStarter starter);

} // namespace DesktopServices
