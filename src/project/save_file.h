#pragma once
// Writing a file whole: a temporary file moved over the target at the end.
#include <QByteArray>
#include <QString>

class QSaveFile;

// How writing a file went.
enum class ProjectWriteResult { Written, CannotCreate, WriteFailed };

// Writes the bytes through a temporary file that replaces the target only when complete, so
// that a failure leaves the previous file as it was. The write step can be replaced (tests).
using SaveWriteStep = qint64 (*)(QSaveFile &file, const QByteArray &bytes);
ProjectWriteResult saveFileReplacing(const QString &path, const QByteArray &bytes,
                                     SaveWriteStep write = nullptr);
