#pragma once
// Which outside programs open a web address or show the system information.
#include <QString>
#include <QStringList>
#include <functional>

// Finds a program on PATH: its full path, or an empty text.
using ProgramFinder = std::function<QString(const QString &name)>;
// Starts a program detached with its arguments; false when it could not be started.
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
// Hands an address to the desktop's default handler; false when that failed.
using DesktopOpener = std::function<bool(const QString &address)>;

namespace ExternalPrograms {
// Browsers in the order they are tried: Firefox, Chrome, then the open Chrome build.
QList<QStringList> browserNames();
// Opens an address in the first browser that starts, else through the desktop's handler.
// False when nothing could open it (the caller then shows its message).
bool openAddress(const QString &address, const ProgramFinder &find, const ProgramStarter &start,
                 const DesktopOpener &openWithDesktop);

// The system-information program of the desktop (program path first, then its arguments),
// or an empty list when none is installed.
QStringList systemInfoCommand(const ProgramFinder &find);

// The real finder (QStandardPaths::findExecutable) and starter (QProcess::startDetached).
QString findOnPath(const QString &name);
bool startDetached(const QString &program, const QStringList &arguments);
} // namespace ExternalPrograms

// The embedded map browser needs no emulation mode here (it runs on Qt WebEngine), so there
// is nothing to write; kept so that its callers read as before.
void Modificar_Registro_IE11();
