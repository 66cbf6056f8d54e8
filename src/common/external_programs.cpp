/*
 * Picks outside programs by trying candidates in a fixed order. Finding and starting go through
 * functions the caller passes in, so the choice itself touches neither PATH nor processes;
 * findOnPath and startDetached are the versions that do.
 */
#include "common/external_programs.h"

#include <QProcess>
#include <QStandardPaths>

namespace ExternalPrograms {
QList<QStringList> browserNames()
{
    // Each inner list holds alternative names of one browser; a later name is tried only when the
    // earlier ones are not found.
    return {{QStringLiteral("firefox"), QStringLiteral("firefox-esr")},
            {QStringLiteral("google-chrome"), QStringLiteral("google-chrome-stable")},
            {QStringLiteral("chromium"), QStringLiteral("chromium-browser")}};
}

bool openAddress(const QString &address, const ProgramFinder &find, const ProgramStarter &start,
                 const DesktopOpener &openWithDesktop)
{
    for (const QStringList &names : browserNames()) {
        for (const QString &name : names) {
            const QString program = find(name);
            if (program.isEmpty())
                continue;
            if (start(program, {address}))
                return true;
            break; // this browser is there but failed: try the next one
        }
    }
    // An empty desktop handler counts as a failure.
    return openWithDesktop && openWithDesktop(address);
}

QStringList systemInfoCommand(const ProgramFinder &find)
{
    // The first entry is the name to look up, the rest its arguments. The name is swapped for the
    // path found, so the last candidate gives its full path followed by "info-overview".
    static const QList<QStringList> candidates = {
        {QStringLiteral("kinfocenter")},
        {QStringLiteral("hardinfo2")},
        {QStringLiteral("hardinfo")},
        {QStringLiteral("gnome-control-center"), QStringLiteral("info-overview")},
    };
    for (const QStringList &candidate : candidates) {
        const QString program = find(candidate.first());
        if (!program.isEmpty()) {
            QStringList command = candidate;
            command[0] = program;
            return command;
        }
    }
    return {};
}

QString findOnPath(const QString &name) { return QStandardPaths::findExecutable(name); }

bool startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
} // namespace ExternalPrograms

void Modificar_Registro_IE11() {}
