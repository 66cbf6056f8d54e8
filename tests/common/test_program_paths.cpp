#include "common/program_paths.h"
#include "../support/unwritable_folder.h"
#include "../support/user_data_home.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}
} // namespace

// Program paths are written the old way ("\bmp\LOGO.GIF") and found whatever the case of the
// files on disk; a file added or renamed while the program runs is found too.
TEST(ProgramPaths, resolveFindsFilesWithoutRegardToCaseAndSeesChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Bmp")));
    touch(dir.filePath(QStringLiteral("Bmp/Logo.GIF")));
    ProgramPaths::setProgramFolder(dir.path());

    EXPECT_EQ(ProgramPaths::resolve(QStringLiteral("\\bmp\\logo.gif")), dir.filePath(QStringLiteral("Bmp/Logo.GIF")));
    EXPECT_EQ(ProgramPaths::resolve(QStringLiteral("\\BMP\\LOGO.gif")), dir.filePath(QStringLiteral("Bmp/Logo.GIF")));
    // Missing: the path as written, below the program folder.
    EXPECT_EQ(ProgramPaths::resolve(QStringLiteral("\\bmp\\later.png")), dir.filePath(QStringLiteral("Bmp/later.png")));

    touch(dir.filePath(QStringLiteral("Bmp/LATER.PNG")));
    EXPECT_EQ(ProgramPaths::resolve(QStringLiteral("\\bmp\\later.png")), dir.filePath(QStringLiteral("Bmp/LATER.PNG")));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("Bmp/Logo.GIF")), dir.filePath(QStringLiteral("Bmp/logo2.gif"))));
    EXPECT_EQ(ProgramPaths::resolve(QStringLiteral("\\bmp\\LOGO2.GIF")), dir.filePath(QStringLiteral("Bmp/logo2.gif")));
    EXPECT_EQ(ProgramPaths::resolve(QStringLiteral("\\bmp\\logo.gif")), dir.filePath(QStringLiteral("Bmp/logo.gif")));

    EXPECT_EQ(ProgramPaths::dataFolder(), dir.path()) << "a writable program folder holds the data";
    ProgramPaths::setProgramFolder(QString());
}

// A program folder that cannot be written: the data go to the user's data folder, named once
// ("…/share/Vetrisol", where Qt's name holds organisation and program, both "Vetrisol"), or
// to the doubled folder an earlier version made.
TEST(ProgramPaths, dataFolderOutsideAReadOnlyProgramFolderNamesTheProgramOnce)
{
    QTemporaryDir home;
    QTemporaryDir programs;
    const ScopedUserDataHome dataHome(home.path());
    for (const bool earlierFolder : {false, true}) {
        QTemporaryDir folder(programs.filePath(QStringLiteral("XXXXXX")));
        const QString doubled = home.filePath(QStringLiteral("Vetrisol/Vetrisol"));
        if (earlierFolder)
            ASSERT_TRUE(QDir().mkpath(doubled));
        ProgramPaths::setProgramFolder(folder.path());
        UnwritableFolder readOnly(folder.path());
        EXPECT_EQ(ProgramPaths::dataFolder(), earlierFolder ? doubled : home.filePath(QStringLiteral("Vetrisol")));
        EXPECT_TRUE(QFileInfo(ProgramPaths::dataFolder()).isDir());
    }
    ProgramPaths::setProgramFolder(QString());
}
