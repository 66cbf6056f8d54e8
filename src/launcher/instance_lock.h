#pragma once
// Only one launcher runs at a time. The lock is a file holding the owner's process id:
// a lock left behind by a launcher that died is taken over, whatever its age.
#include <QLockFile>
#include <QString>

class LauncherInstanceLock
{
public:
    explicit LauncherInstanceLock(const QString &path = defaultPath());
    // False only while another running launcher holds the lock. True when this launcher now
    // holds it, and also when no lock can be made where it belongs (isLocked() is then false).
    bool tryLock();
    bool isLocked() const;
    // "vetrisol7.lock" in the data folder (the program folder when it can be written).
    static QString defaultPath();

private:
    QLockFile m_lock;
};
