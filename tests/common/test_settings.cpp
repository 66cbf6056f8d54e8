/*
 * Runs the Settings store on a file in a temporary folder and reads back what was written, both
 * registry-style values under a key path and program settings under program, section and name. The
 * fixture points the store at that file and gathers its messages in a list; both settings are
 * shared by the whole process, so they are reset after each test. A registry value needs its key
 * to be created first, a program setting does not. The last two tests check that a store that is
 * too large, or on a full disk, keeps its content when writes are tried.
 */
#include "common/ini_file.h"
#include "common/settings.h"
#include "../support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings::setStorageFile(dir.filePath(QStringLiteral("settings.ini")));
        Settings::setMessageHandler([this](const QString &text) { messages << text; });
    }
    void TearDown() override
    {
        Settings::setStorageFile(QString());
        // The handler captures this, so it must be taken out before the fixture is destroyed.
        Settings::setMessageHandler({});
    }
    // GoogleTest builds a new fixture object for each test, so the folder and the list start
    // empty; QTemporaryDir deletes the folder when destroyed.
    QTemporaryDir dir;
    QStringList messages;
};

// Must match the key that saveWindowPlacement writes under and storedWindowStateMaximised reads,
// or the tests would compare different places.
const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vetrisol\\Window Position");
} // namespace

TEST_F(SettingsTest, storedWindowStateDecidesTheMaximisedStart)
{
    EXPECT_FALSE(Settings::storedWindowStateMaximised()) << "no key at all";
    Settings::Crear_Clave_Registro(key);
    struct Case { const char *stored; bool maximised; };
    // The value is overwritten each round, so the change from "1" to "0" also shows that it is
    // read anew. Text that is not a number counts as not maximised.
    for (const Case &c : {Case{"2", true}, Case{"1", true}, Case{"0", false}, Case{"abc", false}, Case{"", false}}) {
        Settings::Escribir_Registro(key, QStringLiteral("WindowState"), QString::fromLatin1(c.stored));
        EXPECT_EQ(Settings::storedWindowStateMaximised(), c.maximised) << c.stored;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsTest, placementIsWrittenAsFiveTextValues)
{
    // The order is left, top, height, width, state: height comes before width. No key is created
    // first, so saveWindowPlacement has to do it.
    Settings::saveWindowPlacement({150, 300, 11520, 15360, 2});
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("Left")), QStringLiteral("150"));
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("Top")), QStringLiteral("300"));
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("Height")), QStringLiteral("11520"));
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("Width")), QStringLiteral("15360"));
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("WindowState")), QStringLiteral("2"));
    EXPECT_TRUE(Settings::storedWindowStateMaximised());
}

TEST_F(SettingsTest, missingKeysAndValuesReadAsError)
{
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("WindowState")), QStringLiteral("Error"));
    // A value is written only into a key that exists.
    Settings::Escribir_Registro(key, QStringLiteral("WindowState"), QStringLiteral("2"));
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("WindowState")), QStringLiteral("Error"));
    Settings::Crear_Clave_Registro(key);
    // "Error" also stands for a key that exists without the value, so a reader cannot tell the two
    // cases apart by it.
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("WindowState")), QStringLiteral("Error"));
    Settings::Escribir_Registro(key, QStringLiteral("WindowState"), QStringLiteral("2"));
    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("WindowState")), QStringLiteral("2"));
}

TEST_F(SettingsTest, malformedPathsAreRefused)
{
    for (const char *path : {"HKEY_CURRENT_USER\\Software\\", "HKLM\\Software"}) {
        messages.clear();
        EXPECT_TRUE(Settings::Leer_Registro(QString::fromLatin1(path), QStringLiteral("x")).isEmpty()) << path;
        // Needed before first(), which requires a non-empty list.
        ASSERT_EQ(messages.size(), 1) << path;
        EXPECT_EQ(messages.first(), QStringLiteral("Incorrect Format:\n\n") + QString::fromLatin1(path));
    }

    messages.clear();
    // An unknown root written in the right form is treated differently from a malformed path: the
    // text is still empty, but no message is sent.
    const QString unknownRoot = QStringLiteral("HKEY_OTHER\\Software");
    Settings::Crear_Clave_Registro(unknownRoot);
    Settings::Escribir_Registro(unknownRoot, QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_TRUE(Settings::Leer_Registro(unknownRoot, QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsTest, programSettingsKeepTheirValues)
{
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"),
                                   QStringLiteral("PrimeraVez"), QStringLiteral("0")),
              QStringLiteral("0"));
    Settings::SaveSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"),
                          QStringLiteral("1"));
    // No default is passed here, so "1" can only come from the store.
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"),
                                   QStringLiteral("PrimeraVez")),
              QStringLiteral("1"));
}

TEST_F(SettingsTest, storeLargerThanTheLimitReadsAsMissingAndIsNeverRewritten)
{
    Settings::Crear_Clave_Registro(key);
    Settings::Escribir_Registro(key, QStringLiteral("WindowState"), QStringLiteral("2"));
    Settings::SaveSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"),
                          QStringLiteral("1"));
    QFile file(Settings::storageFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // These are well-formed lines, so size alone is what makes the store read as missing. The loop
    // ends with the file past MaxFileSize by at most one such block.
    const QByteArray junk = "\n[junk]\nvalue=0123456789012345678901234567890123456789\n";
    for (qint64 written = file.size(); written <= IniFile::MaxFileSize; written += junk.size())
        file.write(junk);
    file.close();
    const qint64 size = QFileInfo(file).size();

    EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("WindowState")), QStringLiteral("Error"));
    EXPECT_FALSE(Settings::storedWindowStateMaximised());
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"),
                                   QStringLiteral("PrimeraVez"), QStringLiteral("0")),
              QStringLiteral("0"));
    Settings::saveWindowPlacement({150, 300, 11520, 15360, 0});
    Settings::SaveSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"),
                          QStringLiteral("2"));
    // Had a write treated the store as empty and saved it, the file would have shrunk to a few
    // lines.
    EXPECT_EQ(QFileInfo(file).size(), size);
}

// The store on a disk that filled behind the program: writing the window's placement and a
// program setting leaves the file as it was (also with room for the lock file alone, where
// QSettings' own write emptied it), and the old values still read.
TEST_F(SettingsTest, aFullDiskLeavesTheStoreAsItWas)
{
    if (SmallDisk::runsElsewhere())
        return;
    Settings::setStorageFile(SmallDisk::folder() + QStringLiteral("/settings.ini"));
    const QString app = QStringLiteral("VetRisol 7.1");
    const QString section = QStringLiteral("Configuracion");
    Settings::saveWindowPlacement({150, 300, 11520, 15360, 2});
    Settings::SaveSetting(app, section, QStringLiteral("PrimeraVez"), QStringLiteral("1"));
    QFile store(Settings::storageFile());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    ASSERT_FALSE(before.isEmpty());

    for (const qint64 spare : {qint64(4096), qint64(0)}) {
        SmallDisk::fill(spare);
        Settings::saveWindowPlacement({4500, 4500, 9000, 12000, 0});
        Settings::SaveSetting(app, section, QStringLiteral("PrimeraVez"), QStringLiteral("0"));
        Settings::SaveSetting(app, section, QStringLiteral("Nueva"), QStringLiteral("valor"));
        ASSERT_TRUE(store.open(QIODevice::ReadOnly));
        EXPECT_EQ(store.readAll(), before) << spare;
        store.close();
        EXPECT_EQ(Settings::Leer_Registro(key, QStringLiteral("Left")), QStringLiteral("150")) << spare;
        EXPECT_TRUE(Settings::storedWindowStateMaximised()) << spare;
        EXPECT_EQ(Settings::GetSetting(app, section, QStringLiteral("PrimeraVez")), QStringLiteral("1")) << spare;
        // Besides the filler only the store may remain, so a failed write must not leave a lock or
        // temporary file behind. The list is compared in name order, QDir's default.
        EXPECT_EQ(QDir(SmallDisk::folder()).entryList(QDir::Files),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("settings.ini")})) << spare;
        // Frees the space, both for the next fill and for the write after the loop.
        ASSERT_TRUE(QFile::remove(SmallDisk::folder() + QStringLiteral("/filler")));
    }
    // With room again, the change is written.
    Settings::SaveSetting(app, section, QStringLiteral("PrimeraVez"), QStringLiteral("0"));
    EXPECT_EQ(Settings::GetSetting(app, section, QStringLiteral("PrimeraVez")), QStringLiteral("0"));
}
