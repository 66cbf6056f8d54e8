#pragma once
// Writing a file whole: a temporary file beside the target, flushed, checked and synced to
// disk, then moved over the target. Any failure on the way removes the temporary file, so the
// previous file stays as it was. Every file the program writes goes through here.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

// How writing a file went.
enum class ProjectWriteResult { Written, CannotCreate, WriteFailed };

// The temporary file of a WholeFileWriter: a write that goes out only in part (a disk that fills
// up during it; the system reports no error then) fails as a whole, and the system's reason for
// a failed write is kept.
class WholeFileDevice : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;
    // Why a write went out short or failed; empty while none did.
    QString shortWrite() const { return m_shortWrite; }

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    QString m_shortWrite;
};

// The writer for content that is produced piece by piece (a picture, a PDF): open(), write
// into device(), then commit(). Destroyed without a successful commit(), it leaves the target
// untouched.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Creates the temporary file; false when it cannot be made (or the target is a folder).
    bool open();
    // The temporary file, for writers that take a device.
    QSaveFile &device() { return m_file; }
    // Writes all the bytes; false, and the writer fails, when fewer went out.
    bool write(const QByteArray &bytes);
    // Marks the content as bad (a producer's own failure): commit() will refuse. The device's
    // own failure, when it had one, is the reason given.
    void fail(const QString &reason);
    // Flushes, checks the device's error and the size, syncs to disk, and only then replaces
    // the target. False, with the temporary file removed, on any failure.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();
    // Why the last step failed.
    QString errorString() const { return m_error; }

private:
    bool failWith(const QString &reason);
    // Why the device failed (its short write, else its error), or `otherwise` when it did not.
    QString deviceReason(const QString &otherwise) const;

    WholeFileDevice m_file;
    QString m_error;
    bool m_failed = false;
};

// Writes the bytes whole over the path (WholeFileWriter). The write step can be replaced
// (tests): it receives the open temporary file and returns the number of bytes it wrote.
using SaveWriteStep = qint64 (*)(QSaveFile &file, const QByteArray &bytes);
ProjectWriteResult saveFileReplacing(const QString &path, const QByteArray &bytes,
                                     SaveWriteStep write = nullptr, QString *error = nullptr);
