#include "launcher/instance_lock.h"

#include "common/program_paths.h"

#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>

namespace {
// Whether the process holding a lock file still runs; a lock whose owner cannot be read
// (a file being written by a launcher starting this instant) counts as held.
bool heldByLiveProcess(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return true;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
} // namespace

LauncherInstanceLock::LauncherInstanceLock(const QString &path)
    : m_lock(path)
{
    // Stale only when its owner is gone: a launcher may stay open for days.
    m_lock.setStaleLockTime(0);
}

bool LauncherInstanceLock::tryLock()
{
    if (m_lock.tryLock(0))
        return true;
    // Only a running launcher refuses. A lock that cannot be made (a full disk, a folder that
    // cannot be written) or a dead launcher's lock that cannot be taken away lets this one run.
    return m_lock.error() != QLockFile::LockFailedError || !heldByLiveProcess(m_lock);
}

bool LauncherInstanceLock::isLocked() const
{
    return m_lock.isLocked();
}

QString LauncherInstanceLock::defaultPath()
{
    return QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("vetrisol7.lock"));
}
