#include "launcher/instance_lock.h"

#include "common/program_paths.h"

#include <QDir>

LauncherInstanceLock::LauncherInstanceLock(const QString &path)
    : m_lock(path)
{
    // Stale only when its owner is gone: a launcher may stay open for days.
    m_lock.setStaleLockTime(0);
}

bool LauncherInstanceLock::tryLock()
{
    return m_lock.tryLock(0);
}

bool LauncherInstanceLock::isLocked() const
{
    return m_lock.isLocked();
}

QString LauncherInstanceLock::defaultPath()
{
    return QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("vetrisol7.lock"));
}
