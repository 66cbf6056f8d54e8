/*
 * Hands out a text file line by line from a buffer that is refilled in blocks. setFileName() opens
 * the file and resets the reading state; each LoadNextLine() then finds the next line feed, copies
 * the line into m_line and has split() note where its fields lie. Fields are kept as offsets into
 * m_line, so text is made only when GetField() asks for it, and fieldBytes() skips even that. The
 * separator should be set before a line is read, since split() runs once per line.
 */
#include "datalogger/import/csv_parse.h"

#include "common/input_helpers.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace {
constexpr qsizetype kChunk = 1 << 16;

bool isSpace(char c)
{
    return c == ' ';
}

} // namespace

CSVParse::CSVParse()
{
    setFieldSeperator(QStringLiteral(","));
}

// Pure ASCII bytes read the same in Latin-1 and Windows-1252, so the common case needs no decoder.
// The two differ from 0x80 to 0x9F; Latin-1 also stands in where Qt offers no Windows-1252 codec.
QString CSVParse::decode(QByteArrayView bytes)
{
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder(bytes);
}

void CSVParse::setFieldSeperator(const QString &separator)
{
    m_separator = Quitar_Espacios(separator);
    QStringEncoder encoder("windows-1252");
    // split() compares raw bytes, so the separator is kept in the file's encoding too. A separator
    // of blanks alone becomes empty, and split() then gives the whole line as one field.
    m_separatorBytes = encoder.isValid() ? QByteArray(encoder(m_separator)) : m_separator.toLatin1();
}

void CSVParse::setFileName(const QString &path)
{
    m_fileName = path;
    m_status = AccessTargetFile() ? -1 : 0;
}

bool CSVParse::AccessTargetFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_open = false;
    m_buffer.clear();
    m_pos = 0;
    m_atEnd = true;
    m_lineNumber = 0;
    m_status = -1;
    m_error.clear();
    m_file.setFileName(m_fileName);
    if (m_fileName.isEmpty() || !m_file.open(QIODevice::ReadOnly)) {
        const QString reason = m_fileName.isEmpty() ? QStringLiteral("Bad file name or number")
                                                    : m_file.errorString();
        m_error = QStringLiteral("53 ") + reason + QStringLiteral(" in AccessTargetFile.");
        return false;
    }
    m_open = true;
    m_atEnd = false;
    return true;
}

bool CSVParse::fillBuffer()
{
    // Drops the bytes already handed out and moves the rest to the front, so offsets into m_buffer
    // taken before this call no longer hold; even a call that returns false does this.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    if (!m_open || m_atEnd)
        return false;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 got = m_file.read(m_buffer.data() + old, kChunk);
    if (got <= 0) {
        m_buffer.resize(old);
        m_atEnd = true;
        return false;
    }
    m_buffer.resize(old + got);
    return true;
}

void CSVParse::setLine(qsizetype from, qsizetype to)
{
    // The line's buffer is reused from line to line.
    m_line.resize(to - from);
    if (to > from)
        std::memcpy(m_line.data(), m_buffer.constData() + from, std::size_t(to - from));
}

qint16 CSVParse::LoadNextLine()
{
    if (!m_open)
        return 0;
    // A file ending in a line feed gives no extra empty line: with nothing left to read, the call
    // ends here and the previous line's fields stay in place.
    if (m_pos >= m_buffer.size() && !fillBuffer())
        return 0;
    // Look for the line feed, reading on as needed; past the limit the bytes are dropped.
    bool tooLong = false;
    qsizetype lineLength = 0; // bytes of the line passed over while too long
    for (;;) {
        const qsizetype nl = m_buffer.indexOf('\n', m_pos);
        if (nl >= 0) {
            qsizetype end = nl;
            if (end > m_pos && m_buffer.at(end - 1) == '\r')
                --end;
            if (!tooLong && end - m_pos > kMaxLineBytes)
                tooLong = true;
            if (!tooLong)
                setLine(m_pos, end);
            m_pos = nl + 1;
            break;
        }
        // Keeps the buffer from growing with an endless line. Once tooLong is set, the search goes
        // on only to find the line feed where the next line starts.
        if (m_buffer.size() - m_pos > kMaxLineBytes) {
            tooLong = true;
            lineLength += m_buffer.size() - m_pos;
            m_buffer.clear();
            m_pos = 0;
        }
        if (!fillBuffer()) {
            // The last line has no line break.
            if (!tooLong) {
                qsizetype end = m_buffer.size();
                if (end > m_pos && m_buffer.at(end - 1) == '\r')
                    --end;
                if (end - m_pos > kMaxLineBytes)
                    tooLong = true;
                else
                    setLine(m_pos, end);
            }
            m_buffer.clear();
            m_pos = 0;
            break;
        }
    }
    Q_UNUSED(lineLength);
    ++m_lineNumber;
    m_tooLong = tooLong;
    if (tooLong) {
        m_line.clear();
        m_fields.clear();
    } else {
        split();
    }
    return -1;
}

// Adjacent separators give empty fields: "a,,b" becomes (0,1), (2,0), (3,1), and a trailing
// separator adds an empty last field. An empty line has no fields at all.
void CSVParse::split()
{
    m_fields.clear();
    if (m_line.isEmpty())
        return;
    const qsizetype sepLength = m_separatorBytes.size();
    if (sepLength == 0) {
        m_fields.emplace_back(0, m_line.size());
        return;
    }
    qsizetype start = 0;
    const char *data = m_line.constData();
    if (sepLength == 1) {
        const char sep = m_separatorBytes.at(0);
        const qsizetype size = m_line.size();
        for (;;) {
            const void *hit = std::memchr(data + start, sep, std::size_t(size - start));
            if (!hit) {
                m_fields.emplace_back(start, size - start);
                return;
            }
            const qsizetype at = static_cast<const char *>(hit) - data;
            m_fields.emplace_back(start, at - start);
            start = at + 1;
        }
    }
    for (;;) {
        const qsizetype at = m_line.indexOf(m_separatorBytes, start);
        if (at < 0) {
            m_fields.emplace_back(start, m_line.size() - start);
            return;
        }
        m_fields.emplace_back(start, at - start);
        start = at + sepLength;
    }
}

// The view points into m_line and holds only until the next LoadNextLine(). Offset and length are
// copies, so trimming leaves m_fields as split() stored them; only the space character is trimmed,
// not tabs.
QByteArrayView CSVParse::fieldBytes(int n) const
{
    if (n < 1 || n > int(m_fields.size()))
        return {};
    auto [offset, length] = m_fields[std::size_t(n - 1)];
    const char *data = m_line.constData() + offset;
    while (length > 0 && isSpace(*data)) {
        ++data;
        --length;
    }
    while (length > 0 && isSpace(data[length - 1]))
        --length;
    return QByteArrayView(data, length);
}

QString CSVParse::GetField(int n) const
{
    return decode(fieldBytes(n));
}
