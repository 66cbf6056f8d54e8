/*
 * Guards a project file with a lock file beside it and detects changes made to it on disk. Taking
 * a lock on another path keeps the earlier lock as the previous one, so the caller can go back
 * with rollback or settle with keepOnly once the outcome is known. The stamp is separate from the
 * locks: it is recorded for one path and later compared with a fresh reading of the disk.
 */
#include "project/project_file_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

// A missing file gives the default stamp, so a file deleted after recording compares as changed.
// One that exists but cannot be opened keeps an empty digest.
FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&file);
        stamp.digest = hash.result();
    }
    return stamp;
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && size == other.size && modified == other.modified
        && digest == other.digest;
}

ProjectFileSession::ProjectFileSession() = default;
ProjectFileSession::~ProjectFileSession() = default;

QString ProjectFileSession::lockFileOf(const QString &path)
{
    const QFileInfo info(path);
    // For example, "plan.CLI" gives ".~lock.plan.CLI#" in the same folder.
    return info.absoluteDir().filePath(QStringLiteral(".~lock.") + info.fileName() + u'#');
}

bool ProjectFileSession::samePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

ProjectFileSession::LockResult ProjectFileSession::acquire(const QString &path, LockHolder *holder)
{
    if (holds(path))
        return LockResult::Locked;
    auto lock = std::make_unique<QLockFile>(lockFileOf(path));
    // Only a lock of a process that is gone is stale, however old it is.
    lock->setStaleLockTime(0);
    // Runs only after tryLock has succeeded, so a failed attempt leaves the current and previous
    // locks untouched.
    const auto take = [&] {
        m_previous = std::move(m_lock);
        m_previousPath = m_lockedPath;
        m_lock = std::move(lock);
        m_lockedPath = path;
        return LockResult::Locked;
    };
    if (lock->tryLock(0))
        return take();
    // Other errors, such as a folder without write permission, mean that no lock can be made, not
    // that someone holds it.
    if (lock->error() != QLockFile::LockFailedError)
        return LockResult::NoLock;
    LockHolder found;
    if (lock->getLockInfo(&found.pid, &found.host, &found.application)) {
        if (holder)
            *holder = found;
        return LockResult::HeldElsewhere;
    }
    // A file that cannot be read as a lock (empty, cut short, other bytes) is left from a copy
    // that ended: it is taken over, or, where it cannot be removed, the file is used without.
    if (lock->removeStaleLockFile() && lock->tryLock(0))
        return take();
    return LockResult::NoLock;
}

bool ProjectFileSession::holds(const QString &path) const
{
    return m_lock && samePath(path, m_lockedPath);
}

void ProjectFileSession::rollback()
{
    // Replacing the newer lock destroys it, which unlocks its file. Without a previous lock,
    // nothing is held afterwards.
    m_lock = std::move(m_previous);
    m_lockedPath = m_lock ? m_previousPath : QString();
    m_previousPath.clear();
}

void ProjectFileSession::keepOnly(const QString &path)
{
    m_previous.reset();
    m_previousPath.clear();
    if (!holds(path)) {
        m_lock.reset();
        m_lockedPath.clear();
    }
}

void ProjectFileSession::release()
{
    m_previous.reset();
    m_previousPath.clear();
    m_lock.reset();
    m_lockedPath.clear();
    forgetStamp();
    readOnly = false;
}

void ProjectFileSession::recordStamp(const QString &path)
{
    m_stampedPath = path;
    m_stamp = FileStamp::of(path);
}

void ProjectFileSession::forgetStamp()
{
    m_stampedPath.clear();
    m_stamp = FileStamp();
}

bool ProjectFileSession::changedSinceStamp(const QString &path) const
{
    // A path that was not stamped counts as unchanged.
    if (!samePath(path, m_stampedPath))
        return false;
    return !(FileStamp::of(path) == m_stamp);
}
