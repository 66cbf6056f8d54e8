#pragma once
// Line reader of separated text files: one file handed out line by line, each line split at
// the separator. Text is Windows-1252; a line ends at a line feed, with or without a carriage
// return before it. Quotes mean nothing. A line longer than kMaxLineBytes is not held: it is
// passed over whole and reported by lineTooLong(), with no fields.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

class CSVParse
{
public:
    static constexpr qsizetype kMaxLineBytes = 4096;

    CSVParse();
    CSVParse(const CSVParse &) = delete;
    CSVParse &operator=(const CSVParse &) = delete;

    // The error of the last open: "" after a successful one or before any.
    QString GetErrorMessage() const { return m_error; }
    // The separator, stored without blanks at either end (",": at creation).
    QString FieldSeperator() const { return m_separator; }
    void setFieldSeperator(const QString &separator);
    // -1 after a successful open, 0 after a failed one or before any.
    qint16 status() const { return m_status; }
    // Number of fields of the current line.
    int FieldCount() const { return int(m_fields.size()); }
    // Names the file and opens it at once.
    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    // -1 when a further line was read and split; 0 at the end or when no file is open.
    qint16 LoadNextLine();
    // Field n (from 1) of the current line without blanks at either end; "" outside 1..FieldCount.
    QString GetField(int n) const;

    // The same field as the file's bytes (blanks at either end removed), for fast readers.
    QByteArrayView fieldBytes(int n) const;
    // True when the line just read was too long to be held.
    bool lineTooLong() const { return m_tooLong; }
    // Number of lines read so far (the current line's number).
    qint64 lineNumber() const { return m_lineNumber; }

    // Windows-1252 bytes as text.
    static QString decode(QByteArrayView bytes);

private:
    bool AccessTargetFile();
    bool fillBuffer();
    void setLine(qsizetype from, qsizetype to);
    void split();

    QString m_fileName;
    QString m_separator;
    QByteArray m_separatorBytes;
    qint16 m_status = 0;
    QString m_error;
    QFile m_file;
    bool m_open = false;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_atEnd = true;
    QByteArray m_line;
    std::vector<std::pair<qsizetype, qsizetype>> m_fields; // offset and length in m_line
    bool m_tooLong = false;
    qint64 m_lineNumber = 0;
};
