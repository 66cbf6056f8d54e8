/*
 * Writes to a temporary file and moves it over the target only once the written byte count
 * matches.
 */
#include "project/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

ProjectWriteResult saveFileReplacing(const QString &path, const QByteArray &bytes, SaveWriteStep write)
{
    QSaveFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        return ProjectWriteResult::CannotCreate;
    const qint64 written = write ? write(file, bytes) : file.write(bytes);
    if (written != bytes.size()) {
        // After cancelWriting, commit discards the temporary file and leaves the target untouched.
        file.cancelWriting();
        file.commit();
        return ProjectWriteResult::WriteFailed;
    }
    return file.commit() ? ProjectWriteResult::Written : ProjectWriteResult::WriteFailed;
}

