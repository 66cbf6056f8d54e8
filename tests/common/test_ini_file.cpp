/*
 * Checks that ini-style project files are read and edited the way Windows does it, down to the
 * bytes left on disk. Static calls read or write one value by path, while a loaded object answers
 * which sections and keys exist. The small helpers read and write files without going through the
 * class under test, so that results can be compared byte for byte. The ANSI code page is shared by
 * the whole process: expected bytes are built for the Western page, and a test that switches it
 * must put it back.
 */
#include "common/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Shared by several tests and only read; a test that writes works on a copy.
const QString kFixture = QStringLiteral(VETRISOL_FIXTURES_DIR "/ini/windows_project.cli");

// An unreadable file gives an empty array, so a comparison with expected content fails.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening this way empties an existing file first, and the file is closed on return, so the bytes
// are on disk before the class reads them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes with the page active at the moment, so it gives Western bytes only while no other page
// is set. A character the page lacks fails the test.
QByteArray cp1252(const QString &text)
{
    bool ok = false;
    const QByteArray bytes = IniFile::encodeAnsi(text, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return bytes;
}

// Restores the Western code page after a test that switches it.
struct CodePageGuard {
    // As a destructor it also runs when an ASSERT leaves the test early.
    ~CodePageGuard() { IniFile::setAnsiCodePage("windows-1252"); }
};
} // namespace

TEST(IniFile, readsWindowsWrittenProjectFileAsWindowsDoes)
{
    struct Case { const char *section; const char *key; QString expected; };
    // The text dflt stands for "not found" in this table: it is the default passed to the read and
    // also decides whether contains() must be false. No value in the fixture may be equal to it.
    const Case cases[] = {
        {"PROJECTO", "CLIENTE", QStringLiteral("Compañía Eléctrica del Sur")},
        {"projecto", "Responsable", QStringLiteral("José Müller")},             // case, blanks around "="
        {"PROJECTO", "PROYECTO", QStringLiteral("Línea 2 — Señal")},           // quotes dropped
        {"PROJECTO", "FECHA", QStringLiteral("01/02/2024")},
        {"PROJECTO", "LUGAR", QStringLiteral("Almería")},                      // first section wins
        {"PROJECTO", "NOTA", QStringLiteral("dflt")},                          // no "=": no value
        {"PROJECTO", "; líneas de prueba", QStringLiteral("dflt")},             // comment
        {"TEMPERATURA", "TE_MAX", QStringLiteral("35")},                       // first key wins
        {"Temperatura", "SIMBOLO", QStringLiteral("ºC / °F / 20 €")},
        {"ARMARIO", "MATERIAL", QStringLiteral("ACERO INOXIDABLE")},           // single quotes too
        {"ARMARIO", "ALTO", QStringLiteral("dflt")},
        {"USB", "TID", QStringLiteral("dflt")},
    };
    IniFile file;
    ASSERT_TRUE(file.load(kFixture));
    for (const Case &c : cases) {
        const QString section = QString::fromLatin1(c.section);
        // The comment key has an accented letter, so the key is taken as UTF-8; the section names
        // are plain ASCII.
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(IniFile::readString(kFixture, section, key, QStringLiteral("dflt")), c.expected)
            << c.section << "/" << c.key;
        EXPECT_EQ(file.contains(section, key), c.expected != QLatin1String("dflt")) << c.key;
    }
    // Names come in file order with the spelling of the file, and a repeated one is listed once.
    // Looking up a section ignores case.
    EXPECT_EQ(file.sections(), (QStringList{QStringLiteral("PROJECTO"), QStringLiteral("Temperatura"),
                                            QStringLiteral("ARMARIO")}));
    EXPECT_EQ(file.keys(QStringLiteral("temperatura")),
              (QStringList{QStringLiteral("TE_MAX"), QStringLiteral("ESCALA"), QStringLiteral("SIMBOLO")}));
}

TEST(IniFile, missingFileOrBufferGivesTheDefaultAsWindowsDoes)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.ini"));
    // Without a default the answer is an empty string. A given default loses its trailing blanks,
    // as the next check shows.
    EXPECT_EQ(IniFile::readString(missing, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA")), QString());
    EXPECT_EQ(IniFile::readString(missing, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("x  ")),
              QStringLiteral("x"));
    IniFile file;
    EXPECT_FALSE(file.load(missing));

    const QString path = dir.filePath(QStringLiteral("long.ini"));
    writeBytes(path, "[S]\r\nK=" + QByteArray(300, 'a') + "\r\nC=abcdef\r\n");
    // The size counts the closing zero of a Windows buffer, so 255 leaves room for 254 characters
    // and 5 cuts abcdef to abcd.
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("S"), QStringLiteral("K"), QString(), 255).size(), 254);
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("S"), QStringLiteral("C"), QString(), 5), QStringLiteral("abcd"));
}

TEST(IniFile, fileLargerThanTheLimitReadsAsMissingAndIsNeverRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eco.ini"));
    QByteArray bytes = "[IDIOMA]\r\nIDIOMA=3\r\n";
    const QByteArray junk = "JUNK=0123456789\r\n";
    // Adds lines of 17 bytes until the limit is passed, so the file ends up 1 to 17 bytes too
    // large.
    while (bytes.size() <= IniFile::MaxFileSize)
        bytes += junk;
    writeBytes(path, bytes);
    EXPECT_FALSE(IniFile::isWithinSizeLimit(path));
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA"), QStringLiteral("0")),
              QStringLiteral("0"));
    IniFile file;
    EXPECT_FALSE(file.load(path));
    EXPECT_TRUE(file.sections().isEmpty());
    // Writing means reading the file and putting it back with the change. A file that is not read
    // must therefore be refused, or its content would be lost; the bytes are compared to prove it
    // is untouched.
    EXPECT_FALSE(IniFile::writeString(path, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA"), QStringLiteral("5")));
    EXPECT_EQ(readBytes(path), bytes);

    // At the limit the file is read.
    bytes.truncate(IniFile::MaxFileSize);
    // Exactly the limit is still allowed. The cut may fall inside a junk line, which does not
    // affect the value at the top.
    writeBytes(path, bytes);
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA")), QStringLiteral("3"));
}

TEST(IniFile, writeReplacesInPlaceAppendsAndKeepsTheRestInWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.cli"));
    ASSERT_TRUE(QFile::copy(kFixture, path));
    // A copy takes over the permissions of its source, which may be read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = readBytes(path);

    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("projecto"), QStringLiteral("responsable"),
                                     QStringLiteral("Ñandú Côté")));
    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("PROJECTO"), QStringLiteral("AREAINSTALACION"),
                                     QStringLiteral("1")));
    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("TEMPERATURA"), QStringLiteral("TE_MAX"),
                                     QStringLiteral(" 40")));
    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("USB"), QStringLiteral("TID"), QStringLiteral("7")));

    // The expected bytes are the original with four edits. A changed line loses the blanks around
    // its equals sign, a new key goes after the last filled line of its section and before the
    // blank one, and a new section goes at the end. A pattern that is not found changes nothing
    // here, and the comparison then fails.
    QByteArray expected = before;
    expected.replace(cp1252(QStringLiteral("responsable = José Müller \r\n")),
                     cp1252(QStringLiteral("responsable=Ñandú Côté\r\n")));
    expected.replace("NOTA\r\n\r\n", "NOTA\r\nAREAINSTALACION=1\r\n\r\n");
    expected.replace("TE_MAX  =  35\r\n", "TE_MAX= 40\r\n");
    expected.append("[USB]\r\nTID=7\r\n");
    EXPECT_EQ(readBytes(path), expected);
    // The leading blank of " 40" is kept on disk but dropped when read.
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("TEMPERATURA"), QStringLiteral("te_max")), QStringLiteral("40"));
}

TEST(IniFile, writeCreatesFileAndRefusesUnwritablePlaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eco.ini"));
    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA"), QStringLiteral("3")));
    EXPECT_EQ(readBytes(path), QByteArray("[IDIOMA]\r\nIDIOMA=3\r\n"));
    // Missing folders are not created; the write reports failure.
    EXPECT_FALSE(IniFile::writeString(dir.filePath(QStringLiteral("no/such/folder/eco.ini")), QStringLiteral("A"),
                                      QStringLiteral("B"), QStringLiteral("C")));
    // A line break in a value cannot add a section.
    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("IDIOMA"), QStringLiteral("NOTE"),
                                     QStringLiteral("a\r\n[IDIOMA]\nIDIOMA=9")));
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA")), QStringLiteral("3"));
    IniFile file;
    ASSERT_TRUE(file.load(path));
    EXPECT_EQ(file.sections().size(), 1);
}

TEST(IniFile, readsUtf8AndTheRussianCodePage)
{
    CodePageGuard guard;
    QTemporaryDir dir;
    const QString utf8 = dir.filePath(QStringLiteral("utf8.ini"));
    // Starts with a byte order mark and ends its lines with a bare line feed; neither may get into
    // the names or the value.
    writeBytes(utf8, QStringLiteral("\uFEFF[S]\nK=Señal Привет\n").toUtf8());
    EXPECT_EQ(IniFile::readString(utf8, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("Señal Привет"));

    IniFile::setAnsiCodePage("windows-1251");
    EXPECT_EQ(IniFile::ansiCodePage(), QByteArray("windows-1251"));
    const QString ansi = dir.filePath(QStringLiteral("ru.ini"));
    writeBytes(ansi, QByteArray("[S]\r\nK=\xCF\xF0\xE8\xE2\xE5\xF2 \xB9 \xA8\xB8\r\n"));
    EXPECT_EQ(IniFile::readString(ansi, QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Привет № Ёё"));
    // Every letter exists in the active page, so the new line takes one byte per letter and the
    // bytes already in the file stay as they were.
    ASSERT_TRUE(IniFile::writeString(ansi, QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("Сталь")));
    EXPECT_EQ(readBytes(ansi), QByteArray("[S]\r\nK=\xCF\xF0\xE8\xE2\xE5\xF2 \xB9 \xA8\xB8\r\nL=\xD1\xF2\xE0\xEB\xFC\r\n"));
}

// A file has a single encoding, so one value outside the page turns all of it into UTF-8: the á of
// Málaga, one byte before, becomes two. No byte order mark is written, so reading has to recognise
// the encoding from the content.
TEST(IniFile, textOutsideTheCodePageIsWrittenAsUtf8AndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed.cli"));
    writeBytes(path, cp1252(QStringLiteral("[PROJECTO]\r\nLUGAR=Málaga\r\n")));
    ASSERT_TRUE(IniFile::writeString(path, QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE"),
                                     QStringLiteral("ООО Север")));
    EXPECT_EQ(readBytes(path), QStringLiteral("[PROJECTO]\r\nLUGAR=Málaga\r\nCLIENTE=ООО Север\r\n").toUtf8());
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("PROJECTO"), QStringLiteral("LUGAR")), QStringLiteral("Málaga"));
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE")),
              QStringLiteral("ООО Север"));
}

TEST(IniFile, westernCodePageCoversTheWindowsOnlyCharacters)
{
    // 0x80..0x9F differ from Latin-1; undefined bytes survive a round trip.
    const QByteArray bytes("\x80\x81\x8A\x8C\x99\x9F\xA0\xFF");
    // Byte 81 has no character in this page and becomes the control character of the same number,
    // which lets it return unchanged when a file is rewritten.
    const QString text = IniFile::decode(bytes);
    EXPECT_EQ(text, QStringLiteral("€\u0081ŠŒ™Ÿ\u00A0ÿ"));
    bool ok = false;
    EXPECT_EQ(IniFile::encodeAnsi(text, &ok), bytes);
    EXPECT_TRUE(ok);
    // The flag is still true from the call above, so false shows that the encoder sets it on
    // failure as well.
    IniFile::encodeAnsi(QStringLiteral("Ж"), &ok);
    EXPECT_FALSE(ok);
}
