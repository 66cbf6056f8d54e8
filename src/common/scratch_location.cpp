/*
 * Picks the first candidate folder that can be used, looking again at each call, so the result
 * follows the environment.
 */
#include "common/scratch_location.h"

#include <QDir>
#include <QFileInfo>

QString scratchLocation()
{
    for (const QString &candidate : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/shm")}) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(candidate);
        // A variable that names a missing folder or a plain file is passed over too.
        if (info.isDir() && info.isWritable())
            return info.absoluteFilePath();
    }
    return QDir::tempPath();
}
