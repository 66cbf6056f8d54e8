#pragma once
// The hold a window keeps on its project file: a lock file beside it while the project is
// open, and the size, time and contents of the file as last read or written, so that a save
// notices a file that someone else changed in the meantime.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

class QLockFile;

// What a file looked like when it was read or written.
struct FileStamp
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray digest; // of the contents

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &other) const;
};

// Who holds a lock (as far as the lock file tells).
struct LockHolder
{
    qint64 pid = 0;
    QString host;
    QString application;
};

class ProjectFileSession
{
public:
    enum class LockResult {
        Locked,        // this session holds the file now (a stale lock was taken over)
        HeldElsewhere, // another program holds it
        NoLock         // no lock file can be made (a read-only folder): the file is used without
    };

    ProjectFileSession();
    ~ProjectFileSession();
    ProjectFileSession(const ProjectFileSession &) = delete;
    ProjectFileSession &operator=(const ProjectFileSession &) = delete;

    // The lock file of a project file: a hidden file beside it.
    static QString lockFileOf(const QString &path);

    // Takes the lock of the file. The lock held before is kept aside until keepOnly() lets it
    // go or rollback() takes it back (an Open given up). A file held already is Locked.
    LockResult acquire(const QString &path, LockHolder *holder = nullptr);
    // True when this session holds the lock of the path.
    bool holds(const QString &path) const;
    QString lockedPath() const { return m_lockedPath; }
    // Lets go of the lock (close, New, Open of another file, exit), the stamp and read-only.
    void release();
    // Keeps only the lock of the path: every lock of another file is let go.
    void keepOnly(const QString &path);
    // Gives up the lock taken last and holds the one held before it again.
    void rollback();

    // The file as this session read or wrote it last.
    void recordStamp(const QString &path);
    void forgetStamp();
    QString stampedPath() const { return m_stampedPath; }
    // True when the path is the one read or written last and the file is no longer as it was.
    bool changedSinceStamp(const QString &path) const;

    // Opened read-only because another program held the file: Save goes to Save As.
    bool readOnly = false;

private:
    static bool samePath(const QString &a, const QString &b);

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLockFile> m_previous;
    QString m_lockedPath;
    QString m_previousPath;
    QString m_stampedPath;
    FileStamp m_stamp;
};
