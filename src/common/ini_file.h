#pragma once
// INI files with the semantics that project files and eco.ini rely on: sections and keys
// matched without regard to case, the first match wins, blanks around "=" ignored,
// a write keeps the rest of the file. Text is read as UTF-8 when valid, else in the
// edition's ANSI code page; written in the ANSI code page with CRLF.
#include <QString>
#include <QStringList>

class IniFile
{
public:
    // The ANSI code page of the edition: "windows-1252", or "windows-1251" for Russian.
    static void setAnsiCodePage(const QByteArray &name);
    static QByteArray ansiCodePage();

    // The value of a key, or the default when the file, section or key is missing.
    static QString readString(const QString &path, const QString &section, const QString &key,
                              const QString &defaultValue = QString());
    // Writes one key (creating the file and section when needed). False when the file cannot be written.
    static bool writeString(const QString &path, const QString &section, const QString &key,
                            const QString &value);

    // In-memory form for whole-file reads and writes (the project file).
    IniFile() = default;
    bool load(const QString &path);           // false when the file cannot be read
    bool save(const QString &path) const;     // whole file written, then moved over the target
    QString value(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    QStringList sections() const;
    QStringList keys(const QString &section) const;

private:
    struct Entry { QString key; QString value; bool isComment = false; };
    struct Section { QString name; QList<Entry> entries; };
    QList<Section> m_sections;   // section "" holds lines before the first header
    friend class IniFileParser;
};
