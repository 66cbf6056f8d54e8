#pragma once
// INI files with the semantics that project files and eco.ini rely on: sections and keys
// matched without regard to case, the first match wins, blanks around "=" ignored,
// a write keeps the rest of the file. Text is read as UTF-8 when valid, else in the
// edition's ANSI code page; written in the ANSI code page with CRLF.
//
// Reading a value: blanks (space, tab) at both ends are removed, then one pair of matching
// quotes (" or ') that encloses the whole value. Lines starting with ";" are comments.
// A key line without "=" has no value (the default is returned).
//
// Writing: the first matching key is replaced in place (its spelling kept); a new key goes
// after the last non-blank line of the first matching section; a missing section is added
// at the end of the file. Every other line is written back as it was read. Line breaks
// inside a written value become blanks, so a value can never add lines to the file.
// A file whose text the ANSI code page cannot hold (a Cyrillic name in a Western edition)
// is written as UTF-8 without a byte-order mark instead, so that nothing is lost; the reader
// takes such a file back as UTF-8.
//
// Size: a file larger than MaxFileSize is not read at all (its size is checked before a
// byte is read): it reads as missing, and writeString never rewrites it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class IniFile
{
public:
    // The ANSI code page of the edition: "windows-1252", or "windows-1251" for Russian.
    // Any other name selects windows-1252.
    static void setAnsiCodePage(const QByteArray &name);
    static QByteArray ansiCodePage();

    // The largest file read: project files, eco.ini and settings.ini are a few kilobytes.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
    // False when the file is larger than MaxFileSize (a missing file is not too large).
    static bool isWithinSizeLimit(const QString &path);

    // The value of a key, or the default when the file, section or key is missing.
    static QString readString(const QString &path, const QString &section, const QString &key,
                              const QString &defaultValue = QString());
    // The same through a buffer of bufferSize characters: at most bufferSize - 1 are returned.
    static QString readString(const QString &path, const QString &section, const QString &key,
                              const QString &defaultValue, int bufferSize);
    // Writes one key (creating the file and section when needed). False when the file cannot be written.
    static bool writeString(const QString &path, const QString &section, const QString &key,
                            const QString &value);

    // Text of a file's bytes: UTF-8 when valid (a byte-order mark is skipped), UTF-16 with its
    // byte-order mark, else the ANSI code page.
    static QString decode(const QByteArray &bytes);
    // Text of a file's bytes in a named code page: "windows-1252" or "1252", "windows-1251" or
    // "1251", "utf-8" or "65001"; any other name decodes as decode(bytes) does.
    static QString decode(const QByteArray &bytes, const QByteArray &codePage);
    // Bytes of a text in the ANSI code page; false in *ok when a character has no code there.
    static QByteArray encodeAnsi(const QString &text, bool *ok = nullptr);

    // In-memory form for whole-file reads and writes (the project file).
    IniFile() = default;
    bool load(const QString &path);           // false when the file cannot be read or is too large
    bool save(const QString &path) const;     // whole file written, then moved over the target
    QString value(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // Parses text already decoded (lines end with CRLF, LF or CR).
    void parse(const QString &text);
    // The file's text as save writes it (CRLF after every line).
    QString toText() const;

private:
    // One line; the key and value are places in the line, not copies.
    struct Entry {
        QString line;          // the line as read, written back unchanged unless edited
        qint32 keyBegin = 0;   // trimmed key of a key line
        qint32 keyLength = 0;
        qint32 valueBegin = 0; // trimmed value (quotes still on) of a key line
        qint32 valueLength = 0;
        bool isKey = false;    // false for comments, blank and other lines
        QStringView key() const { return QStringView(line).sliced(keyBegin, keyLength); }
        QStringView value() const { return QStringView(line).sliced(valueBegin, valueLength); }
    };
    static Entry keyEntry(QString line);
    const Entry *findEntry(const QString &section, const QString &key) const;
    struct Section {
        QString name;          // trimmed name; "" for the lines before the first header
        QString header;        // the header line as read
        QList<Entry> entries;
    };
    const Section *findSection(const QString &name) const;
    QList<Section> m_sections;   // section "" holds lines before the first header
    friend class IniFileParser;
};
