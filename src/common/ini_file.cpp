/*
 * Turns the bytes of an INI file into lines grouped by section, and back. load reads the bytes,
 * decode chooses the encoding and parse builds the sections; lookups go through findSection and
 * findEntry, and save joins the lines with toText and encodes them. An entry keeps its whole line
 * and marks key and value as places in it, which is how untouched lines survive a rewrite. The
 * code page is one setting for the whole program, used by decoding and encoding alike, so it has
 * to be set before files are read.
 */
#include "common/ini_file.h"
#include "common/save_file.h"
#include "common/text_cut.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace {
enum class CodePage { Windows1252, Windows1251 };

// Returned by reference so that setAnsiCodePage can assign through it. A change affects later
// decoding and encoding, not text that is already parsed.
CodePage &currentCodePage()
{
    static CodePage page = CodePage::Windows1252;
    return page;
}

// Characters of the bytes 0x80..0xFF. Bytes that a code page leaves undefined map to the
// C1 control of the same number, as Windows does, so that they survive a round trip.
constexpr std::array<char16_t, 128> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// The index is the byte minus 0x80: byte 0xC0 is entry 64, 0x0410. Entries must keep this order,
// because encodeAnsi turns the index back into the byte.
constexpr std::array<char16_t, 128> kWindows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

const std::array<char16_t, 128> &upperHalf()
{
    return currentCodePage() == CodePage::Windows1251 ? kWindows1251 : kWindows1252;
}

// One byte gives exactly one UTF-16 unit, so the text is sized once and filled by index. Every
// byte has a result, so this decoding cannot fail. With the windows-1252 table, byte 0x80 reads
// entry 0 and gives 0x20AC.
QString decodeTable(const QByteArray &bytes, const std::array<char16_t, 128> &high)
{
    QString text;
    text.resize(bytes.size());
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        out[i] = byte < 0x80 ? QChar(byte) : QChar(high[byte - 0x80]);
    }
    return text;
}

// Line breaks are not blanks here: parse ends a line at them before its blanks are looked at.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// Where a text is without the blanks at both ends: its first and one past its last character.
std::pair<qsizetype, qsizetype> blankFree(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    // begin is final by now, so a text of blanks only stops at once with begin == end, an empty
    // range.
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return {begin, end};
}

QString trimmedBlanks(QStringView text)
{
    const auto [begin, end] = blankFree(text);
    return text.sliced(begin, end - begin).toString();
}

// Used for default values, which keep their leading blanks and their quotes, unlike values read
// from a file.
QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text.at(end - 1)))
        --end;
    return text.left(end);
}

// One pair of quotes around the whole value is dropped.
QString unquoted(QStringView value)
{
    // Two characters are needed, or a lone quote would count as both the opening and the closing
    // one. A value of just two quotes gives an empty text.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.sliced(1, value.size() - 2).toString();
    }
    return value.toString();
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value written to the file stays on its line.
QString singleLine(QString value)
{
    // The pair is replaced first, so that CRLF becomes one blank and not two.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}
} // namespace

// An unknown name does not keep the earlier setting; it goes back to windows-1252.
void IniFile::setAnsiCodePage(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    currentCodePage() = (lower == "windows-1251" || lower == "cp1251" || lower == "1251")
        ? CodePage::Windows1251 : CodePage::Windows1252;
}

QByteArray IniFile::ansiCodePage()
{
    return currentCodePage() == CodePage::Windows1251 ? QByteArrayLiteral("windows-1251")
                                                      : QByteArrayLiteral("windows-1252");
}

// Byte-order marks come first because they settle the encoding. Unmarked bytes are then tried as
// UTF-8, which can reject them; the table accepts any byte and so has to come last. Plain ASCII
// gives the same text either way.
QString IniFile::decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16(bytes.sliced(2));
    }
    {
        // Stateless makes a sequence cut off at the end of the bytes an error at once, instead of
        // holding it for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Stored as a QString on purpose: the decoder converts only when its result is turned into
        // a string, and hasError() means nothing before that.
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return decodeTable(bytes, upperHalf());
}

// A recognised name is final: the bytes are not tested against it, and invalid UTF-8 becomes
// replacement characters. Only an unrecognised name falls back to detection and the edition's code
// page.
QString IniFile::decode(const QByteArray &bytes, const QByteArray &codePage)
{
    const QByteArray lower = codePage.trimmed().toLower();
    if (lower == "utf-8" || lower == "65001") {
        const qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        return QString::fromUtf8(bytes.constData() + skip, bytes.size() - skip);
    }
    if (lower == "windows-1251" || lower == "1251")
        return decodeTable(bytes, kWindows1251);
    if (lower == "windows-1252" || lower == "1252")
        return decodeTable(bytes, kWindows1252);
    return decode(bytes);
}

QByteArray IniFile::encodeAnsi(const QString &text, bool *ok)
{
    const auto &high = upperHalf();
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        qsizetype index = -1;
        // The reverse of decodeTable: in windows-1252, 0x20AC is found at index 0 and becomes byte
        // 0x80.
        for (qsizetype i = 0; i < 128; ++i) {
            if (high[i] == u) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            all = false;
            bytes.append('?');
        } else {
            bytes.append(static_cast<char>(0x80 + index));
        }
    }
    if (ok)
        *ok = all;
    return bytes;
}

// Finds key and value without copying them. In " Name = x " begin is 1 and end is 9, and the "="
// stands at 5 from begin; the key is then 4 characters from 1 and the value 1 character from 8.
IniFile::Entry IniFile::keyEntry(QString line)
{
    Entry entry;
    // The line is moved before the view is taken, so that the offsets are measured in the text the
    // entry keeps.
    entry.line = std::move(line);
    const QStringView view(entry.line);
    const auto [begin, end] = blankFree(view);
    if (begin == end || view.at(begin) == u';')
        return entry;
    const qsizetype equals = view.sliced(begin, end - begin).indexOf(u'=');
    // Covers both a line without "=" (-1) and one that starts with it (0), which has no key.
    // Either is kept as plain text with isKey false.
    if (equals <= 0)
        return entry;
    qsizetype keyEnd = begin + equals;
    while (keyEnd > begin && isBlank(view.at(keyEnd - 1)))
        --keyEnd;
    // Only the first "=" separates, so "a=b=c" has the value "b=c". With nothing after the "=",
    // valueBegin equals end and the key has an empty value.
    qsizetype valueBegin = begin + equals + 1;
    while (valueBegin < end && isBlank(view.at(valueBegin)))
        ++valueBegin;
    entry.keyBegin = qint32(begin);
    entry.keyLength = qint32(keyEnd - begin);
    entry.valueBegin = qint32(valueBegin);
    entry.valueLength = qint32(end - valueBegin);
    entry.isKey = entry.keyLength > 0;
    return entry;
}

void IniFile::parse(const QString &text)
{
    m_sections.clear();
    // The first section has a null header and takes the lines before any header. It also makes
    // last() below valid from the first line on.
    m_sections.append(Section{});
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QStringView line = QStringView(text).sliced(pos, end - pos);
        // CRLF is one break of two characters, a lone CR or LF one of a single character. After
        // "a" in "a\r\nb" the next line starts at 3. A break at the very end adds no empty line,
        // since pos then equals size.
        if (end < size && text.at(end) == u'\r' && end + 1 < size && text.at(end + 1) == u'\n')
            pos = end + 2;
        else
            pos = end + 1;

        qsizetype lead = 0;
        while (lead < line.size() && isBlank(line.at(lead)))
            ++lead;
        if (lead < line.size() && line.at(lead) == u'[') {
            const QStringView trimmed = line.sliced(lead);
            // The last "]" closes the name, so "[a]b]" is named "a]b". Text after it is not part
            // of the name but stays in the header. Without any "]" the line is stored below as an
            // ordinary entry.
            const qsizetype close = trimmed.lastIndexOf(u']');
            if (close > 0) {
                Section section;
                section.name = trimmedBlanks(trimmed.sliced(1, close - 1));
                section.header = line.toString();
                m_sections.append(section);
                continue;
            }
        }
        m_sections.last().entries.append(keyEntry(line.toString()));
    }
}

QString IniFile::toText() const
{
    QString text;
    for (const Section &section : m_sections) {
        // Tests for null, not empty: only the section for the lines before the first header has no
        // header line to write.
        if (!section.header.isNull())
            text += section.header + QLatin1String("\r\n");
        for (const Entry &entry : section.entries)
            text += entry.line + QLatin1String("\r\n");
    }
    return text;
}

bool IniFile::isWithinSizeLimit(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.size() <= MaxFileSize;
}

bool IniFile::load(const QString &path)
{
    // Cleared before anything can fail, so a failed load leaves no sections of an earlier file
    // behind. writeString builds on this when the file does not exist yet.
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return false;
    // A file that grows while it is read is cut at the limit and refused.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return false;
    parse(decode(bytes));
    return true;
}

// A single character outside the code page switches the whole file to UTF-8, and the bytes with
// "?" in them are dropped. The two encodings are never mixed in one file.
bool IniFile::save(const QString &path) const
{
    const QString text = toText();
    bool representable = true;
    QByteArray bytes = encodeAnsi(text, &representable);
    if (!representable)
        bytes = text.toUtf8();
    return saveFileReplacing(path, bytes) == ProjectWriteResult::Written;
}

// The pointer leads into m_sections and is good only until the list changes, as in parse, load or
// setValue. Lines before the first header cannot be reached by any name, not even an empty one.
const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const QString wanted = trimmedBlanks(name);
    for (const Section &section : m_sections) {
        if (!section.header.isNull() && sameName(section.name, wanted))
            return &section;
    }
    return nullptr;
}

// Only the first section of that name is searched. A key that stands only in a later section of
// the same name counts as missing.
const IniFile::Entry *IniFile::findEntry(const QString &section, const QString &key) const
{
    if (const Section *found = findSection(section)) {
        const QString wanted = trimmedBlanks(key);
        for (const Entry &entry : found->entries) {
            if (entry.isKey && sameName(entry.key(), wanted))
                return &entry;
        }
    }
    return nullptr;
}

// Quotes are removed here and not while parsing, so the stored line keeps them for saving. A key
// with nothing after "=" gives an empty text, not the default.
QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (const Entry *entry = findEntry(section, key))
        return unquoted(entry->value());
    return withoutTrailingBlanks(defaultValue);
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return findEntry(section, key) != nullptr;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = trimmedBlanks(section);
    const QString keyName = trimmedBlanks(key);
    const QString written = singleLine(value);
    // The list is empty in a new object or after a failed load. The section without a header goes
    // in first, as parse would have put it.
    if (m_sections.isEmpty())
        m_sections.append(Section{});

    // Matches as findSection does, so that a later read finds the value written here.
    Section *target = nullptr;
    for (Section &candidate : m_sections) {
        if (!candidate.header.isNull() && sameName(candidate.name, sectionName)) {
            target = &candidate;
            break;
        }
    }
    if (!target) {
        Section added;
        added.name = sectionName;
        added.header = u'[' + sectionName + u']';
        m_sections.append(added);
        // Taken after the append, which may move the sections in memory.
        target = &m_sections.last();
    }

    for (Entry &entry : target->entries) {
        if (entry.isKey && sameName(entry.key(), keyName)) {
            // The line is built anew from key and value, so indentation and the blanks around "="
            // go: " Name = x" set to y becomes "Name=y". The new entry is complete before it
            // replaces the old line that key() looks into.
            entry = keyEntry(entry.key().toString() + u'=' + written);
            return;
        }
    }

    Entry entry = keyEntry(keyName + u'=' + written);
    // Steps back over blank lines at the end of the section, which usually set it apart from the
    // next one. With one key and two blank lines, at goes from 3 to 1. A section of blank lines
    // only gets the key right below its header.
    qsizetype at = target->entries.size();
    while (at > 0 && trimmedBlanks(target->entries.at(at - 1).line).isEmpty())
        --at;
    target->entries.insert(at, entry);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &section : m_sections) {
        if (section.header.isNull())
            continue;
        // Sections repeated in the file are listed once, in the spelling of the first.
        bool seen = false;
        for (const QString &name : names)
            seen = seen || sameName(name, section.name);
        if (!seen)
            names.append(section.name);
    }
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *found = findSection(section)) {
        for (const Entry &entry : found->entries) {
            if (!entry.isKey)
                continue;
            // A repeated key is listed once, in its first spelling, which is also the one whose
            // value is read.
            bool seen = false;
            for (const QString &name : names)
                seen = seen || sameName(name, entry.key());
            if (!seen)
                names.append(entry.key().toString());
        }
    }
    return names;
}

QString IniFile::readString(const QString &path, const QString &section, const QString &key,
                            const QString &defaultValue)
{
    IniFile file;
    if (!file.load(path))
        return withoutTrailingBlanks(defaultValue);
    return file.value(section, key, defaultValue);
}

// The limit is one less than the buffer, as room for a terminator: 5 allows 4 characters and 1
// allows none. It cuts the default value too.
QString IniFile::readString(const QString &path, const QString &section, const QString &key,
                            const QString &defaultValue, int bufferSize)
{
    const QString value = readString(path, section, key, defaultValue);
    if (bufferSize <= 0)
        return QString();
    return leftWholeCharacters(value, bufferSize - 1);
}

bool IniFile::writeString(const QString &path, const QString &section, const QString &key,
                          const QString &value)
{
    IniFile file;
    // A file that cannot be read, or is too large to be read, is never rewritten.
    if (!file.load(path) && QFile::exists(path))
        return false;
    // Reached with the file's lines loaded, or with no sections when there is no file; save then
    // creates it.
    file.setValue(section, key, value);
    return file.save(path);
}
