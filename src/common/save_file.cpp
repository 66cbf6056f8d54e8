#include "common/save_file.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

qint64 WholeFileDevice::writeData(const char *data, qint64 len)
{
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, len);
    const int reason = errno;
    if (written >= 0 && written < len) {
        // The system took part of it and then refused the rest (errno tells why).
        if (m_shortWrite.isEmpty())
            m_shortWrite = reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                                       : QStringLiteral("the file was written short");
        return -1;
    }
    // A flush of the buffer that went out short fails without the system's reason ("Unknown error").
    if (written < 0 && reason != 0 && m_shortWrite.isEmpty())
        m_shortWrite = QString::fromLocal8Bit(std::strerror(reason));
    return written;
}

WholeFileWriter::WholeFileWriter(const QString &path) : m_file(path) {}

WholeFileWriter::~WholeFileWriter()
{
    cancel();
}

bool WholeFileWriter::open()
{
    m_failed = false;
    m_error.clear();
    if (QFileInfo(m_file.fileName()).isDir())
        return failWith(QStringLiteral("%1 is a folder").arg(m_file.fileName()));
    if (!m_file.open(QIODevice::WriteOnly))
        return failWith(m_file.errorString());
    return true;
}

bool WholeFileWriter::write(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    const qint64 written = m_file.write(bytes);
    if (written != bytes.size())
        return failWith(deviceReason(QStringLiteral("the file was written short")));
    return true;
}

void WholeFileWriter::fail(const QString &reason)
{
    // A producer usually fails because the device did: its reason says more.
    failWith(deviceReason(reason));
}

QString WholeFileWriter::deviceReason(const QString &otherwise) const
{
    if (!m_file.shortWrite().isEmpty())
        return m_file.shortWrite();
    if (m_file.error() != QFileDevice::NoError)
        return m_file.errorString();
    return otherwise;
}

bool WholeFileWriter::failWith(const QString &reason)
{
    if (!m_failed)
        m_error = reason;
    m_failed = true;
    return false;
}

bool WholeFileWriter::commit()
{
    if (!m_file.isOpen())
        return failWith(m_error.isEmpty() ? QStringLiteral("the file is not open") : m_error);
    // QSaveFile::commit() alone reports success when the flush of its buffer fails (a full
    // disk), and then moves the empty file over the target: flush and check first.
    bool ok = !m_failed;
    // A producer that wrote into the device may not have looked at what each write returned.
    if (ok && !m_file.shortWrite().isEmpty())
        ok = failWith(m_file.shortWrite());
    if (ok) {
        errno = 0;
        if (!m_file.flush()) {
            const int reason = errno;
            ok = failWith(reason != 0 ? QString::fromLocal8Bit(std::strerror(reason)) : m_file.errorString());
        }
    }
    if (ok && m_file.error() != QFileDevice::NoError)
        ok = failWith(m_file.errorString());
    if (ok && m_file.size() < m_file.pos())
        ok = failWith(QStringLiteral("the file was written short"));
#ifdef Q_OS_UNIX
    if (ok && ::fsync(m_file.handle()) != 0)
        ok = failWith(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!ok) {
        cancel();
        return false;
    }
    if (!m_file.commit())
        return failWith(m_file.errorString());
    return true;
}

void WholeFileWriter::cancel()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    m_file.commit(); // removes the temporary file
}

ProjectWriteResult saveFileReplacing(const QString &path, const QByteArray &bytes, SaveWriteStep write,
                                     QString *error)
{
    WholeFileWriter file(path);
    const auto done = [&](ProjectWriteResult result) {
        if (error)
            *error = result == ProjectWriteResult::Written ? QString() : file.errorString();
        return result;
    };
    if (!file.open())
        return done(ProjectWriteResult::CannotCreate);
    if (write) {
        if (write(file.device(), bytes) != bytes.size())
            file.fail(file.device().error() != QFileDevice::NoError ? file.device().errorString()
                                                                    : QStringLiteral("the file was written short"));
    } else {
        file.write(bytes);
    }
    return done(file.commit() ? ProjectWriteResult::Written : ProjectWriteResult::WriteFailed);
}
