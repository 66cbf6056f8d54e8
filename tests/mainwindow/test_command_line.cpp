/*
 * Checks how the text a program is started with becomes a StartRequest. parseCommandLine turns one
 * text into a kind, a path and a project kind, and takes the file test as a function, so the word
 * cases run without touching the disk. commandLineText makes that text from a list of arguments;
 * its result is fed to parseCommandLine for paths with blanks and is compared directly for
 * relative paths. The cases that need real files make them in temporary folders that are deleted
 * with the test.
 */
#include "mainwindow/command_line.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
bool noFile(const QString &) { return false; }
} // namespace

TEST(CommandLine, readsEveryCommandWord)
{
    struct Case { const char *text; StartRequest::Kind kind; int projectKind; };
    // A digit from 1 to 5 after NUEVO is the project kind itself, so NUEVO3 gives 3; no digit, 0
    // and 6 fall back to 1. NUEVO7 and the blank in "NUEVO 3" make the text no command, and as
    // noFile denies that any file exists they end as None, with the project kind still 1.
    const Case cases[] = {
        {"NUEVO", StartRequest::Kind::NewProject, 1},  {"DEBUG", StartRequest::Kind::NewProject, 1},
        {"NUEVO0", StartRequest::Kind::NewProject, 1}, {"NUEVO1", StartRequest::Kind::NewProject, 1},
        {"NUEVO2", StartRequest::Kind::NewProject, 2}, {"NUEVO3", StartRequest::Kind::NewProject, 3},
        {"NUEVO4", StartRequest::Kind::NewProject, 4}, {"NUEVO5", StartRequest::Kind::NewProject, 5},
        {"NUEVO6", StartRequest::Kind::NewProject, 1}, {"ABRIR", StartRequest::Kind::NewThenOpen, 1},
        {"", StartRequest::Kind::None, 1},             {"NUEVO7", StartRequest::Kind::None, 1},
        {"NUEVO 3", StartRequest::Kind::None, 1},
    };
    for (const Case &c : cases) {
        const StartRequest request = parseCommandLine(QString::fromLatin1(c.text), noFile);
        EXPECT_EQ(request.kind, c.kind) << c.text;
        EXPECT_EQ(request.projectKind, c.projectKind) << c.text;
    }
}

TEST(CommandLine, aWordInOtherLetterCaseIsTestedAsAFileName)
{
    QStringList tested;
    // Keeps each path it is asked about, so the test can see that the word reached the file test
    // once and unchanged.
    auto recordingTest = [&tested](const QString &path) { tested << path; return false; };
    EXPECT_EQ(parseCommandLine(QStringLiteral("nuevo"), recordingTest).kind, StartRequest::Kind::None);
    EXPECT_EQ(tested, QStringList{QStringLiteral("nuevo")});

    const StartRequest asFile = parseCommandLine(QStringLiteral("abrir"), [](const QString &) { return true; });
    EXPECT_EQ(asFile.kind, StartRequest::Kind::OpenFile);
    EXPECT_EQ(asFile.path, QStringLiteral("abrir"));

    // Without this the "nuevo" from the first call would still be in the list and the check below
    // would fail.
    tested.clear();
    parseCommandLine(QString(), recordingTest);
    EXPECT_TRUE(tested.isEmpty()) << "the empty text is no file name";
}

TEST(CommandLine, opensAnExistingProjectWhosePathHasBlanks)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("My Projects"));
    const QString path = dir.filePath(QStringLiteral("My Projects/cabinet 2.CLI"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // One argument, the same path split by the shell into pieces, or a quoted text.
    const QStringList pieces = path.split(u' ');
    // The path is cut at both blanks of "My Projects/cabinet 2.CLI", and all three forms must lead
    // to the same file. The expected path has no quotes, so the quoted form must lose them on the
    // way.
    for (const QString &text : {commandLineText({path}), commandLineText(pieces),
                                commandLineText({u'"' + path + u'"'})}) {
        const StartRequest request = parseCommandLine(text, isExistingFile);
        EXPECT_EQ(request.kind, StartRequest::Kind::OpenFile) << qPrintable(text);
        EXPECT_EQ(request.path, path);
    }
}

TEST(CommandLine, ignoresAMissingFileAndAFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(parseCommandLine(dir.filePath(QStringLiteral("missing.CLI")), isExistingFile).kind,
              StartRequest::Kind::None);
    // A folder exists on disk too, so a test for mere existence would wrongly give OpenFile here.
    EXPECT_EQ(parseCommandLine(dir.path(), isExistingFile).kind, StartRequest::Kind::None);
}

// A path relative to the folder the program starts in comes back whole; the words stay words
// even when a file of that name is there, and a name of nothing stays as typed.
TEST(CommandLine, aRelativePathIsTakenFromTheStartFolder)
{
    QTemporaryDir dir;
    for (const char *name : {"cabinet.CLI", "NUEVO", "ABRIR"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The current folder belongs to the whole process. The four texts are taken while the
    // temporary folder is current and the old one is set back before the comparing, so that later
    // tests are not affected.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString relative = commandLineText({QStringLiteral("cabinet.CLI")});
    const QString word = commandLineText({QStringLiteral("NUEVO")});
    const QString open = commandLineText({QStringLiteral("ABRIR")});
    const QString missing = commandLineText({QStringLiteral("missing.CLI")});
    QDir::setCurrent(before);
    EXPECT_EQ(relative, QDir(dir.path()).absoluteFilePath(QStringLiteral("cabinet.CLI")));
    EXPECT_EQ(word, QStringLiteral("NUEVO"));
    EXPECT_EQ(open, QStringLiteral("ABRIR"));
    EXPECT_EQ(missing, QStringLiteral("missing.CLI"));
}
