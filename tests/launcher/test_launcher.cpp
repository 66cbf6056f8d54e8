/*
 * Exercises the launcher from its plain functions up to the real window, in a temporary program
 * folder that each test fills with the files it needs. Starting a program and opening a document
 * go through replaceable services; the fixture puts recorders there, so no edition or viewer is
 * run and a test can see what would have been started. The chosen language lives in the global
 * Idioma and reaches an edition through eco.ini, so the order matters: the file has to be written
 * before the start. Single-instance locks are tried with real child processes, and write failures
 * with read-only folders and a full disk.
 */
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/step_errors.h"
#include "common/settings.h"
#include "common/texts.h"
#include "launcher/instance_lock.h"
#include "launcher/launcher_choices.h"
#include "launcher/launcher_window.h"
#include "../support/message_box_closer.h"
#include "../support/small_disk.h"
#include "../support/unwritable_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QTextLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace Launcher;

namespace {
// The table is read from the source resources, not from the temporary program folder, so it stays
// available whatever a test does to that folder.
const QString kTable = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/launcher.tsv");

// A program folder of its own, the launcher's table loaded, and the window's services
// replaced by recorders.
class LauncherTest : public ::testing::Test
{
protected:
    // The program folder is set first because eco.ini, the editions and the documents are looked
    // for below it. Idioma starts at 1, English, which is why tests that set no language expect
    // English texts.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramPaths::setProgramFolder(m_dir.path());
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(kTable));
        Idioma = 1;
        Prompts::setInstance(&prompts);
        // Records the program's bare file name followed by its arguments and reads eco.ini at that
        // very moment. A test can thus tell whether the language was on disk when the edition
        // would have started, not merely afterwards. Setting starterSucceeds to false plays a
        // start that fails.
        Frm_Inicio_NewDesign::services().starter = [this](const QString &program, const QStringList &arguments) {
            started << (QStringList{QFileInfo(program).fileName()} + arguments);
            startedEcoIni = readEcoIni();
            return starterSucceeds;
        };
        Frm_Inicio_NewDesign::services().opener = [this](const QUrl &url) {
            opened << url;
            return true;
        };
    }

    // The recorders capture this fixture, so the default services must be back before it is
    // destroyed; the same holds for the prompts instance, a member of the fixture.
    void TearDown() override
    {
        Frm_Inicio_NewDesign::services() = Frm_Inicio_NewDesign::defaultServices();
        Prompts::setInstance(nullptr);
        ProgramPaths::setProgramFolder(QString());
        // Override cursors form a stack, and a test may leave more than one; a single restore
        // could leave the next test with a foreign pointer.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Creates missing parent folders, so names such as "pdf/x.pdf" work directly. The program
    // checks look at the executable bit, so a file standing for an edition needs the third
    // argument set. A failed ASSERT in here leaves just this helper, not the test that called it.
    void writeFile(const QString &name, const QByteArray &content, bool executable = false)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    void writeEcoIni(const QByteArray &value) { writeFile(QStringLiteral("eco.ini"), "[IDIOMA]\r\nIDIOMA=" + value + "\r\n"); }

    // An absent file reads as empty, which tests use to show that eco.ini was not written.
    QByteArray readEcoIni() const
    {
        QFile file(path(QStringLiteral("eco.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The texts of the message boxes shown.
    QStringList messages() const { return prompts.texts(); }

    QTemporaryDir m_dir;
    ScriptedPrompts prompts;
    // One list per start: the program's file name at position 0, its arguments from position 1 on.
    QList<QStringList> started;
    QByteArray startedEcoIni;
    bool starterSucceeds = true;
    QList<QUrl> opened;
};

// Finds a control by its object name, where members of an array carry their index, as in
// "Image2(3)". The result is null when the name is absent or the control is of another type.
template <typename T>
T *control(QWidget &window, const QString &name)
{
    return window.findChild<T *>(name);
}
} // namespace

// ---- Language index and eco.ini ----

TEST_F(LauncherTest, ecoIniValueGivesLanguageIndex)
{
    EXPECT_EQ(Launcher::Leer_Idioma(), 1) << "no eco.ini";

    // Just the single digits 0 to 6 count. A number out of range, a leading zero, a sign, trailing
    // letters, a word and an empty value all give 1, English.
    const struct { QByteArray value; int index; } cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6},
        {"7", 1}, {"03", 1}, {"-1", 1}, {"Spanish", 1}, {"", 1}, {"6x", 1},
    };
    for (const auto &c : cases) {
        writeEcoIni(c.value);
        // Starts from 4 so that a fallback has to write 1 into Idioma; a function that returned 1
        // but left the global alone would be noticed.
        Idioma = 4;
        EXPECT_EQ(Launcher::Leer_Idioma(), c.index) << c.value.constData();
        EXPECT_EQ(Idioma, c.index) << c.value.constData();
    }

    writeFile(QStringLiteral("eco.ini"), "[OTRA]\r\nIDIOMA=3\r\n");
    EXPECT_EQ(Launcher::Leer_Idioma(), 1) << "key in another section";
}

TEST_F(LauncherTest, savingLanguageCreatesEcoIniAndReadsBack)
{
    Idioma = 6;
    EXPECT_TRUE(Launcher::Guardar_Idioma());
    ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("eco.ini"))));
    // Moves the global away from the saved value, so the 6 below can come from nowhere but the
    // file.
    Idioma = 1;
    EXPECT_EQ(Launcher::Leer_Idioma(), 6);
}

// ---- Text table ----

TEST_F(LauncherTest, textLookupAddsHundredPerLanguage)
{
    // A text is found at its number plus 100 times the language index: number 191 for index 5 is
    // stored as 691. A number with no text gives a single blank, not an empty string.
    const struct { int index; int number; const char *text; } cases[] = {
        {1, 101, "The application is being executed now"},
        {0, 191, "Inglés"},
        {1, 191, "English"},
        {5, 191, "Английский"},
        {6, 199, "English (United States)"},
        {1, 112, "VetRisol 7.1"},
        {1, 150, " "},   // no such text
        {6, 198, "Russian"},
    };
    for (const auto &c : cases) {
        Idioma = c.index;
        EXPECT_EQ(Cargar_Texto_Idioma(c.number), QString::fromUtf8(c.text)) << c.index << " " << c.number;
    }
}

TEST_F(LauncherTest, textTableIsCompleteForEveryLanguage)
{
    QList<int> numbers = {101, 112, 120, 130, 131, 132, 133, 134, 137, 138, 139, 140, 141, 159, 181};
    // These numbers are checked for each of the seven indexes at their stored place, for example
    // 121 + 100 x 3 = 421. An untranslated entry fails by its stored number.
    for (int n = 121; n <= 128; ++n)
        numbers << n;
    numbers << languageListTexts();

    EXPECT_EQ(Cargar_Texto(kLanguageCountText).trimmed(), QStringLiteral("6"));
    for (int index = 0; index <= 6; ++index) {
        QStringList names;
        for (int n : numbers) {
            const int stored = n + 100 * index;
            EXPECT_TRUE(Texts::contains(stored)) << stored;
            EXPECT_FALSE(Cargar_Texto(stored).trimmed().isEmpty()) << stored;
        }
        for (int n : languageListTexts())
            names << Cargar_Texto(n + 100 * index);
        // Seven different names must remain; a name copied twice by mistake would shrink the list
        // and make two entries look the same.
        names.removeDuplicates();
        EXPECT_EQ(names.size(), 7) << "language names of index " << index;
        // Texts 140 and 141 are completed with QString::arg, which needs the %1; a translation
        // that lost it would drop the name from the message.
        EXPECT_TRUE(Cargar_Texto(140 + 100 * index).contains(QLatin1String("%1"))) << index;
        EXPECT_TRUE(Cargar_Texto(141 + 100 * index).contains(QLatin1String("%1"))) << index;
    }
}

// ---- Language list and pictures ----

TEST_F(LauncherTest, languageListMapsBothWays)
{
    // Indexed by language, the value is the place in the list: Spanish, index 0, stands third,
    // English first and French second, and from 3 on both numbers agree. The two functions must be
    // exact inverses, otherwise choosing an entry would set another language.
    const int positionOf[7] = {2, 0, 1, 3, 4, 5, 6};
    for (int index = 0; index <= 6; ++index) {
        EXPECT_EQ(listPositionOfLanguage(index), positionOf[index]) << index;
        EXPECT_EQ(languageOfListPosition(positionOf[index]), index) << index;
    }
    // Anything outside 0 to 6 gives -1 in both directions.
    EXPECT_EQ(listPositionOfLanguage(7), -1);
    EXPECT_EQ(languageOfListPosition(-1), -1);
    EXPECT_EQ(languageOfListPosition(7), -1);

    // Each entry names its own language: entry at position p is text of language p.
    Idioma = 1;
    EXPECT_EQ(languageListTexts().size(), 7);
    EXPECT_EQ(Cargar_Texto_Idioma(languageListTexts().at(listPositionOfLanguage(0))), QStringLiteral("Spanish"));
    EXPECT_EQ(Cargar_Texto_Idioma(languageListTexts().at(listPositionOfLanguage(6))),
              QStringLiteral("English (United States)"));
}

TEST_F(LauncherTest, pictureNamesFollowLanguageAndShippedPicturesExist)
{
    // The name is the picture's number plus one in two digits, then ON or OFF, then a language
    // suffix. Picture 4 lit in language 1 is 05_ON.gif. Indexes 1 and 6 and the unknown 9 carry no
    // suffix and share the English pictures.
    const struct { int picture; bool lit; int index; const char *name; } cases[] = {
        {0, false, 0, "01_OFF_ES.gif"}, {4, true, 1, "05_ON.gif"},    {2, false, 6, "03_OFF.gif"},
        {1, true, 5, "02_ON_RU.gif"},   {3, false, 3, "04_OFF_DE.gif"}, {0, true, 9, "01_ON.gif"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pictureFileName(c.picture, c.lit, c.index), QLatin1String(c.name));

    // Switches from the temporary folder to the real program folder so that the shipped files are
    // examined; TearDown resets it. A picture that cannot be read loads with width 0, so damaged
    // files are caught as well as missing ones.
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    for (int index = 0; index <= 6; ++index)
        for (int picture = 0; picture < kPictureCount; ++picture)
            for (bool lit : {false, true})
                EXPECT_TRUE(QPixmap(picturePath(picture, lit, index)).width() > 0)
                    << qPrintable(pictureFileName(picture, lit, index));
}

// ---- Which program starts with which arguments ----

TEST_F(LauncherTest, panelPlanPicksProgramAndWord)
{
    // Panel 0 opens a project, panel 1 starts a new one with the kind appended to the word, panel
    // 3 starts the selector with the language index, and panel 4 closes. The kinds of pictures 0,
    // 3 and 4 come out as 1, 4 and 5; with no picture picked the kind is 0 and the word NUEVO0.
    // The unknown language 9 leads to the English edition.
    const struct { int panel; int index; int kind; PanelAction action; const char *program; const char *word; } cases[] = {
        {0, 3, 0, PanelAction::Start, "vetrisol7_DE", "ABRIR"},
        {0, 6, 0, PanelAction::Start, "vetrisol7_USA", "ABRIR"},
        {0, 9, 0, PanelAction::Start, "vetrisol7_EN", "ABRIR"},
        {1, 1, 0, PanelAction::Start, "vetrisol7_EN", "NUEVO0"},
        {1, 0, projectKindOfPicture(0), PanelAction::Start, "vetrisol7_SP", "NUEVO1"},
        {1, 2, projectKindOfPicture(3), PanelAction::Start, "vetrisol7_FR", "NUEVO4"},
        {1, 5, projectKindOfPicture(4), PanelAction::Start, "vetrisol7_RU", "NUEVO5"},
        {1, 4, 2, PanelAction::Start, "vetrisol7_IT", "NUEVO2"},
        {2, 1, 0, PanelAction::Nothing, "", ""},
        {3, 2, 0, PanelAction::Start, "selector", "2"},
        {4, 1, 0, PanelAction::Close, "", ""},
    };
    for (const auto &c : cases) {
        const PanelPlan plan = panelPlan(c.panel, c.index, c.kind, QStringLiteral("/opt/v"));
        EXPECT_EQ(plan.action, c.action) << c.panel << " " << c.index;
        // Program and arguments carry a meaning just for a start, so the other actions are done
        // here.
        if (c.action != PanelAction::Start)
            continue;
        EXPECT_EQ(plan.start.program, QStringLiteral("/opt/v/") + QLatin1String(c.program));
        EXPECT_EQ(plan.start.arguments, QStringList{QLatin1String(c.word)});
        // Panel 3 runs the selector, which is not an edition; the other starts in the table are.
        EXPECT_EQ(plan.start.isEdition, c.panel != 3);
    }
}

TEST_F(LauncherTest, fileArgumentIsHandedOnOnlyForAnExistingFile)
{
    writeFile(QStringLiteral("project one.CLI"), "[PROJECTO]\r\n");
    // A file whose name resembles one of the words tried below: what decides is whether the file
    // exists, not how the argument reads.
    writeFile(QStringLiteral("design"), "x");
    QDir().mkpath(path(QStringLiteral("folder")));
    const QString withBlank = path(QStringLiteral("project one.CLI"));

    const struct { QStringList arguments; QString handed; } cases[] = {
        {{}, QString()},
        {{QStringLiteral("DEBUG")}, QString()},
        {{QStringLiteral("DESIGN")}, QString()},
        {{path(QStringLiteral("missing.CLI"))}, QString()},
        {{path(QStringLiteral("folder"))}, QString()},
        {{withBlank}, withBlank},
        {withBlank.split(u' '), withBlank},                          // unquoted: the whole text counts
        {{path(QStringLiteral("design"))}, path(QStringLiteral("design"))},
    };
    for (const auto &c : cases) {
        const std::optional<QString> file = fileArgument(c.arguments);
        // A missing result is turned into an empty string, so both outcomes can stand in one
        // column of the table.
        EXPECT_EQ(file.value_or(QString()), c.handed) << qPrintable(c.arguments.join(u'|'));
    }

    // The path stays one argument although it contains a blank, so the edition receives it whole.
    const ProgramStart start = fileHandOver(withBlank, 6, QStringLiteral("/opt/v"));
    EXPECT_EQ(start.program, QStringLiteral("/opt/v/vetrisol7_USA"));
    EXPECT_EQ(start.arguments, QStringList{withBlank});
}

TEST_F(LauncherTest, languageIsWrittenBeforeTheEditionStarts)
{
    // The file starts with language 1 and the program holds 3. The recorder's snapshot must
    // already show 3, which proves that the file was written before the starter was called.
    writeEcoIni("1");
    writeFile(QStringLiteral("vetrisol7_DE"), "#!/bin/sh\n", true);
    Idioma = 3;
    const PanelPlan plan = panelPlan(0, Idioma, 0, m_dir.path());
    EXPECT_EQ(startProgram(plan.start, Frm_Inicio_NewDesign::services().starter), StartResult::Started);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0), (QStringList{QStringLiteral("vetrisol7_DE"), QStringLiteral("ABRIR")}));
    EXPECT_TRUE(startedEcoIni.contains("IDIOMA=3")) << startedEcoIni.constData();
}

TEST_F(LauncherTest, missingOrFailingProgramIsReported)
{
    writeEcoIni("1");
    writeFile(QStringLiteral("not_executable"), "x");
    QDir().mkpath(path(QStringLiteral("a_folder")));
    writeFile(QStringLiteral("runs"), "#!/bin/sh\n", true);

    // The last column separates two kinds of failure. An absent file, one without the executable
    // bit and a folder are found out before the starter is asked and give ProgramMissing;
    // StartFailed means that the starter was called and refused.
    const struct { const char *program; bool starterSucceeds; StartResult result; bool starterCalled; } cases[] = {
        {"absent", true, StartResult::ProgramMissing, false},
        {"not_executable", true, StartResult::ProgramMissing, false},
        {"a_folder", true, StartResult::ProgramMissing, false},
        {"runs", false, StartResult::StartFailed, true},
        {"runs", true, StartResult::Started, true},
    };
    for (const auto &c : cases) {
        started.clear();
        starterSucceeds = c.starterSucceeds;
        ProgramStart start{path(QLatin1String(c.program)), {QStringLiteral("ABRIR")}, true, true};
        EXPECT_EQ(startProgram(start, Frm_Inicio_NewDesign::services().starter), c.result) << c.program;
        EXPECT_EQ(started.size(), c.starterCalled ? 1 : 0) << c.program;
    }

    Idioma = 1;
    // The message names the program by its file name, without the folder, and a successful start
    // has no message at all.
    EXPECT_EQ(startFailureMessage(StartResult::ProgramMissing, QStringLiteral("/opt/v/vetrisol7_DE")),
              QStringLiteral("The program vetrisol7_DE was not found in the program folder."));
    EXPECT_EQ(startFailureMessage(StartResult::StartFailed, QStringLiteral("/opt/v/vetrisol7_DE")),
              QStringLiteral("The program vetrisol7_DE could not be started."));
    EXPECT_TRUE(startFailureMessage(StartResult::Started, QString()).isEmpty());
}

// ---- Documents ----

TEST_F(LauncherTest, documentNamesFollowLanguageAndShippedDocumentsExist)
{
    // The language suffix falls back to English where a document has no version of its own:
    // document 2 in German, index 3, gives the English file. The manuals shown, 4 and 7, have one
    // file without a suffix. Document numbers run from 1 to 7; 0 and 8 give an empty name.
    const struct { int document; int index; const char *name; } cases[] = {
        {1, 0, "catalogue_es.pdf"},          {1, 3, "catalogue_en.pdf"},
        {1, 6, "catalogue_us.pdf"},          {1, 8, "catalogue_en.pdf"},
        {2, 3, "thermal_management_en.pdf"}, {2, 4, "thermal_management_en.pdf"},
        {2, 5, "thermal_management_ru.pdf"}, {3, 0, "condensation_en.pdf"},
        {3, 2, "condensation_fr.pdf"},       {3, 6, "condensation_us.pdf"},
        {4, 5, "manual_air_air_exchanger.pdf"}, {7, 0, "manual_digital_controller.pdf"},
        {8, 1, ""},                          {0, 1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentFileName(c.document, c.index), QLatin1String(c.name)) << c.document << " " << c.index;
    // The information sheet exists in Spanish, Russian and English only. The United States edition
    // therefore takes the English sheet, although the catalogue has a file of its own for it.
    EXPECT_EQ(informationSheetName(0), QStringLiteral("table_vetrisol7_es.pdf"));
    EXPECT_EQ(informationSheetName(5), QStringLiteral("table_vetrisol7_ru.pdf"));
    EXPECT_EQ(informationSheetName(6), QStringLiteral("table_vetrisol7_en.pdf"));
    EXPECT_EQ(informationSheetName(-1), QStringLiteral("table_vetrisol7_en.pdf"));

    // The real program folder again: whatever name the functions above can give for a valid
    // document and language must belong to a shipped file.
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    for (int index = 0; index <= 6; ++index) {
        EXPECT_FALSE(existingPdfPath(informationSheetName(index)).isEmpty()) << index;
        for (int document = 1; document <= 7; ++document)
            EXPECT_FALSE(existingPdfPath(documentFileName(document, index)).isEmpty()) << document << " " << index;
    }
}

TEST_F(LauncherTest, webAddressMustBeHttpOrHttps)
{
    // Blanks around the setting are removed, and scheme and host come back in lower case. Another
    // scheme, a missing scheme, a bare path and an address without a host give no result, so the
    // setting can open a web page but not a local file or a script. A null in the second column
    // marks those cases.
    const struct { const char *setting; const char *url; } cases[] = {
        {"https://parts.vetrisol.test/spares", "https://parts.vetrisol.test/spares"},
        {"  http://parts.vetrisol.test/spares?lang=en  ", "http://parts.vetrisol.test/spares?lang=en"},
        {"HTTPS://PARTS.VETRISOL.TEST/", "https://parts.vetrisol.test/"},
        {"", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://parts.vetrisol.test/", nullptr},
        {"parts.vetrisol.test/spares", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"https://", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> url = webAddress(QLatin1String(c.setting));
        if (c.url)
            EXPECT_EQ(url.value_or(QUrl()).toString(), QLatin1String(c.url)) << c.setting;
        else
            EXPECT_FALSE(url.has_value()) << c.setting;
    }
}

// ---- Single instance ----

TEST_F(LauncherTest, secondLockFailsWhileFirstIsHeldAndSucceedsAfter)
{
    const QString lockPath = path(QStringLiteral("vetrisol7.lock"));
    {
        // The inner block ends the life of the first lock. Its destructor must free the file,
        // since the third lock is taken on the same path just after.
        LauncherInstanceLock first(lockPath);
        ASSERT_TRUE(first.tryLock());
        LauncherInstanceLock second(lockPath);
        EXPECT_FALSE(second.tryLock());
    }
    LauncherInstanceLock again(lockPath);
    EXPECT_TRUE(again.tryLock());
}

TEST_F(LauncherTest, lockOfALauncherThatDiedIsTakenOver)
{
    const QString lockPath = path(QStringLiteral("vetrisol7.lock"));
    // A real child process is used because the lock has to belong to a process that no longer
    // exists; a lock object of this test would still have a living owner.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without releasing it.
        LauncherInstanceLock lock(lockPath);
        // _exit ends the child without running destructors, so the lock file stays behind as after
        // a crash, and without returning into the test runner. The exit status tells the parent
        // whether the lock had been taken.
        _exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    // Waiting makes sure that the child is gone before its lock is tried; a process still running
    // would rightly keep it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath)) << "the dead launcher's lock is left behind";

    LauncherInstanceLock lock(lockPath);
    EXPECT_TRUE(lock.tryLock());
}

// Where no lock can be made, or a dead launcher's lock cannot be taken away, no launcher
// runs: this one does, holding no lock.
TEST_F(LauncherTest, aLockThatCannotBeMadeLetsTheLauncherRun)
{
    // A dead launcher's lock, left in a folder that became read-only.
    const QString stale = path(QStringLiteral("stale/vetrisol7.lock"));
    QDir().mkpath(QFileInfo(stale).absolutePath());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Made while the folder can still be written; it is locked down further below, once the
        // child has ended.
        LauncherInstanceLock lock(stale);
        _exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QDir().mkpath(path(QStringLiteral("readonly")));
    {
        UnwritableFolder readOnly(path(QStringLiteral("readonly")));
        UnwritableFolder staleReadOnly(QFileInfo(stale).absolutePath());
        // Three ways to fail: a folder that cannot be written, a folder that does not exist, and a
        // dead launcher's lock that cannot be removed. tryLock() answers true in each case because
        // the launcher may run, while isLocked() tells that no lock is held.
        for (const QString &lockPath : {path(QStringLiteral("readonly/vetrisol7.lock")),
                                        path(QStringLiteral("missing/vetrisol7.lock")), stale}) {
            LauncherInstanceLock lock(lockPath);
            EXPECT_TRUE(lock.tryLock()) << lockPath.toStdString();
            EXPECT_FALSE(lock.isLocked());
        }
    }
    // A live launcher's lock still refuses.
    LauncherInstanceLock first(path(QStringLiteral("vetrisol7.lock")));
    ASSERT_TRUE(first.tryLock());
    EXPECT_FALSE(LauncherInstanceLock(path(QStringLiteral("vetrisol7.lock"))).tryLock());
}

TEST_F(LauncherTest, aLockOnAFullDiskLetsTheLauncherRun)
{
    // When runsElsewhere() answers true the test ends here, before the disk is filled.
    if (SmallDisk::runsElsewhere())
        return;
    // The disk has to be full before the lock is tried, since the failure wanted is that of
    // writing the lock file.
    SmallDisk::fill();
    LauncherInstanceLock lock(SmallDisk::folder() + QStringLiteral("/vetrisol7.lock"));
    EXPECT_TRUE(lock.tryLock());
    EXPECT_FALSE(lock.isLocked());
}

TEST_F(LauncherTest, secondLauncherShowsMessageAndLeavesEcoIni)
{
    // Idioma is still 1 from the fixture while the file says 0. The Spanish message below shows
    // that run() reads eco.ini before it reports the other launcher.
    writeEcoIni("0");
    const QByteArray before = readEcoIni();
    // Held at the path run() itself uses, so the launcher started below meets a running one. It
    // ends with 0 after one message and leaves the language file as it was.
    LauncherInstanceLock running(LauncherInstanceLock::defaultPath());
    ASSERT_TRUE(running.tryLock());

    EXPECT_EQ(Frm_Inicio_NewDesign::run({}), 0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("La aplicación ya se está ejecutando")});
    EXPECT_EQ(prompts.last().title, QStringLiteral("VetRisol 7.1"));
    EXPECT_EQ(readEcoIni(), before);
}

// ---- The window ----

TEST_F(LauncherTest, windowBuildsWithNamedControlsInCurrentLanguage)
{
    writeEcoIni("3");
    Launcher::Leer_Idioma();
    Frm_Inicio_NewDesign window;

    QStringList names = {QStringLiteral("Lbl_Idioma"), QStringLiteral("Pb_Salir"), QStringLiteral("Image1"),
                         QStringLiteral("Pix1"), QStringLiteral("Pb_Info"), QStringLiteral("Texto_Boton3(0)"),
                         QStringLiteral("Lbl_Titulo(0)"), QStringLiteral("Lbl_Titulo(2)")};
    // Controls that form an array are named with their index in brackets, and the other tests rely
    // on these names to find them.
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("MyFrame1(%1)").arg(i) << QStringLiteral("Pb_Icono(%1)").arg(i);
    for (int i = 0; i < 2; ++i)
        names << QStringLiteral("Texto_Boton1(%1)").arg(i);
    for (int i = 0; i < 8; ++i)
        names << QStringLiteral("Texto_Boton2(%1)").arg(i);
    for (int i = 0; i < kPictureCount; ++i)
        names << QStringLiteral("Image2(%1)").arg(i);
    for (const QString &name : names)
        EXPECT_NE(control<QWidget>(window, name), nullptr) << qPrintable(name);

    auto *list = control<QComboBox>(window, QStringLiteral("Lst_Idioma"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VetRisol 7.1"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Lbl_Titulo(0)"))->text(),
              QStringLiteral("Ein bestehendes Projekt öffnen"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Lbl_Idioma"))->text(), QStringLiteral("Sprache"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Texto_Boton3(0)"))->text(),
              QStringLiteral("Zusätzliche Diagnosefunktionen\u00A0*"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Texto_Boton1(1)"))->text(),
              QStringLiteral("* Ein Datenlogger wird benötigt"));
    EXPECT_EQ(list->count(), 7);
    // German is index 3 and also stands at position 3; position 0 shows the German word for
    // English.
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Englisch"));
    EXPECT_TRUE(list->isEnabled());
    // The tag property keeps the file name of the picture on show, so tests can tell a lit picture
    // from an unlit one without comparing pixels.
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Image2(2)"))->property("tag").toString(),
              QStringLiteral("03_OFF_DE.gif"));

    // Visibility can be judged only once the window has been shown and its events have been
    // handled.
    window.show();
    QApplication::processEvents();
    const QRect panel = control<QWidget>(window, QStringLiteral("MyFrame1(3)"))->geometry();
    for (int i = 0; i < 8; ++i) {
        auto *entry = control<QLabel>(window, QStringLiteral("Texto_Boton2(%1)").arg(i));
        EXPECT_TRUE(entry->isVisible()) << i;
        // The entry's geometry is relative to its panel, so it is compared with a rectangle of the
        // panel's size placed at the origin, not with the panel's own position in the window.
        EXPECT_TRUE(QRect(QPoint(0, 0), panel.size()).contains(entry->geometry())) << "entry " << i << " inside its panel";
    }
    EXPECT_TRUE(window.rect().contains(panel)) << "document panel inside the window";
}

TEST_F(LauncherTest, usEnglishIsCompleteAndRussianHidesTheWebEntry)
{
    Idioma = 6;
    Frm_Inicio_NewDesign us;
    EXPECT_EQ(control<QComboBox>(us, QStringLiteral("Lst_Idioma"))->currentIndex(), 6);
    EXPECT_EQ(control<QLabel>(us, QStringLiteral("Texto_Boton1(0)"))->text(), QStringLiteral("Standard thermal calculation"));
    for (int i = 0; i < kPictureCount; ++i) {
        auto *picture = control<QLabel>(us, QStringLiteral("Image2(%1)").arg(i));
        // A text that is not found comes back as a single blank, which would be an empty tooltip
        // to the user; trimming makes that case fail.
        EXPECT_GT(picture->toolTip().trimmed().size(), 1) << i;
        // Language 6 has no pictures of its own: the names must equal those of index 1.
        EXPECT_EQ(picture->property("tag").toString(), pictureFileName(i, false, 1)) << "English pictures";
    }
    EXPECT_FALSE(control<QLabel>(us, QStringLiteral("Texto_Boton2(7)"))->isHidden());

    Idioma = 5;
    Frm_Inicio_NewDesign ru;
    // Entry 7, the spare-parts page, is not offered in Russian; entry 6 beside it stays.
    EXPECT_TRUE(control<QLabel>(ru, QStringLiteral("Texto_Boton2(7)"))->isHidden());
    EXPECT_FALSE(control<QLabel>(ru, QStringLiteral("Texto_Boton2(6)"))->isHidden());
}

TEST_F(LauncherTest, oneLanguageBuildDisablesTheList)
{
    // Loaded over the launcher's table without clearing it, so the language count becomes 1 and
    // the other texts remain. The blanks around the number must not disturb its reading.
    writeFile(QStringLiteral("one.tsv"), "2\t 1 \n");
    ASSERT_TRUE(Texts::loadTable(path(QStringLiteral("one.tsv"))));
    Frm_Inicio_NewDesign window;
    EXPECT_FALSE(control<QComboBox>(window, QStringLiteral("Lst_Idioma"))->isEnabled());
}

TEST_F(LauncherTest, tableWithoutLanguageCountReportsAndDisablesTheList)
{
    // Here the table is cleared first, so the language count is truly absent and not just changed.
    // Building the window reports the error once and goes on with the list disabled.
    Texts::clear();
    writeFile(QStringLiteral("partial.tsv"), "112\tVetRisol 7.1\n");
    ASSERT_TRUE(Texts::loadTable(path(QStringLiteral("partial.tsv"))));
    Idioma = 0;
    Frm_Inicio_NewDesign window;
    EXPECT_FALSE(control<QComboBox>(window, QStringLiteral("Lst_Idioma"))->isEnabled());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith(QStringLiteral("Error en 'Form_Load' # 326"))) << qPrintable(messages().at(0));
    // The list's mode has to be back at ENTRAR even after an error.
    EXPECT_EQ(window.Modo_Lista_Idioma, QStringLiteral("ENTRAR"));
}

TEST_F(LauncherTest, choosingALanguageRefillsTheListAndPictures)
{
    Idioma = 1;
    Frm_Inicio_NewDesign window;
    // Lights a picture first, so that the check for unlit Spanish pictures after the change has
    // something to undo.
    window.Image2_MouseMove(1);
    auto *list = control<QComboBox>(window, QStringLiteral("Lst_Idioma"));

    // The change signal runs the window's handler, which turns position 2 into language 0 and
    // fills the list again in Spanish. The selection must still stand at 2 after the refill.
    list->setCurrentIndex(2);   // Spanish
    EXPECT_EQ(Idioma, 0);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->itemText(2), QStringLiteral("Español"));
    EXPECT_EQ(list->itemText(6), QStringLiteral("Inglés (Estados Unidos)"));
    // Once the refill is over the mode is ENTRAR again, so the next choice counts as the user's;
    // the change to position 6 below depends on it.
    EXPECT_EQ(window.Modo_Lista_Idioma, QStringLiteral("ENTRAR"));
    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_EQ(control<QLabel>(window, QStringLiteral("Image2(%1)").arg(i))->property("tag").toString(),
                  pictureFileName(i, false, 0)) << "all pictures off in Spanish";

    list->setCurrentIndex(6);
    EXPECT_EQ(Idioma, 6);
    EXPECT_TRUE(readEcoIni().isEmpty()) << "written only when the window closes";
    control<QPushButton>(window, QStringLiteral("Pb_Salir"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(readEcoIni().contains("IDIOMA=6"));
}

TEST_F(LauncherTest, hoveringLightsOnePictureAndUnderlinesOneEntry)
{
    Frm_Inicio_NewDesign window;
    auto tag = [&](int i) {
        return control<QLabel>(window, QStringLiteral("Image2(%1)").arg(i))->property("tag").toString();
    };
    // No leave event is sent between the two moves: lighting picture 2 has to switch picture 1 off
    // by itself.
    window.Image2_MouseMove(1);
    window.Image2_MouseMove(2);
    EXPECT_EQ(tag(1), QStringLiteral("02_OFF.gif"));
    EXPECT_EQ(tag(2), QStringLiteral("03_ON.gif"));
    EXPECT_EQ(tag(0), QStringLiteral("01_OFF.gif"));

    auto entry = [&](int i) { return control<QLabel>(window, QStringLiteral("Texto_Boton2(%1)").arg(i)); };
    // Entries behave alike: moving to entry 5 takes the underline from entry 2 and turns it grey
    // again, with no leave event in between.
    window.Texto_Boton2_MouseMove(2);
    window.Texto_Boton2_MouseMove(5);
    EXPECT_FALSE(entry(2)->font().underline());
    EXPECT_EQ(entry(2)->palette().color(QPalette::WindowText), QColor(98, 100, 105));
    EXPECT_TRUE(entry(5)->font().underline());
    EXPECT_EQ(entry(5)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The window's background turns every entry grey and leaves the underline alone.
    window.Form_MouseMove();
    EXPECT_TRUE(entry(5)->font().underline());
    EXPECT_EQ(entry(5)->palette().color(QPalette::WindowText), QColor(98, 100, 105));
    // An entry that is grey already is not touched when another one is under the mouse.
    window.Texto_Boton2_MouseMove(3);
    EXPECT_TRUE(entry(3)->font().underline());
    EXPECT_TRUE(entry(5)->font().underline());
    EXPECT_FALSE(entry(2)->font().underline());
}

TEST_F(LauncherTest, titlePointerIsTheHandOfTheProgramFolder)
{
    {
        // The first window lives in a block of its own, ahead of the pointer file, to show the
        // fallback to the standard hand. The second window is built after the file has been
        // written and must use it.
        Frm_Inicio_NewDesign window;
        window.Lbl_Titulo_MouseMove(0);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor) << "no pointer file";
        window.Form_MouseMove();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    QDir().mkpath(path(QStringLiteral("bmp")));
    // Any readable picture will do as a pointer. A bitmap shape with a 32 x 32 pixmap proves that
    // the file was taken and not the standard hand.
    QImage hand(32, 32, QImage::Format_ARGB32);
    hand.fill(Qt::red);
    ASSERT_TRUE(hand.save(path(QStringLiteral("bmp/handl00e.ico")), "ICO"));
    Frm_Inicio_NewDesign window;
    window.Lbl_Titulo_MouseMove(2);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
}

TEST_F(LauncherTest, panelClickStartsTheEditionAndCloses)
{
    writeEcoIni("1");
    writeFile(QStringLiteral("vetrisol7_DE"), "#!/bin/sh\n", true);
    Idioma = 3;
    Frm_Inicio_NewDesign window;
    window.show();
    // One click runs the whole chain: the language is written, the edition started and the window
    // closed. The pointer must be back to normal and no message may have appeared.
    window.MyFrame1_Click(0);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0), (QStringList{QStringLiteral("vetrisol7_DE"), QStringLiteral("ABRIR")}));
    EXPECT_TRUE(startedEcoIni.contains("IDIOMA=3"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages().isEmpty());
}

// On a full disk eco.ini cannot take the language: the edition starts all the same, and one
// box says that the choice is not kept, naming the file.
TEST_F(LauncherTest, aLanguageChoiceThatCannotBeWrittenIsTold)
{
    // As in the lock test, nothing is attempted here when runsElsewhere() answers true.
    if (SmallDisk::runsElsewhere())
        return;
    // The program folder moves to the small disk, so eco.ini, the edition and the project all lie
    // there. They have to be written before the disk is filled.
    ProgramPaths::setProgramFolder(SmallDisk::folder());
    const QString ecoIni = SmallDisk::folder() + QStringLiteral("/eco.ini");
    QFile eco(ecoIni);
    ASSERT_TRUE(eco.open(QIODevice::WriteOnly));
    eco.write("[IDIOMA]\r\nIDIOMA=1\r\n");
    eco.close();
    QFile edition(SmallDisk::folder() + QStringLiteral("/vetrisol7_DE"));
    ASSERT_TRUE(edition.open(QIODevice::WriteOnly));
    edition.write("#!/bin/sh\n");
    edition.close();
    edition.setPermissions(edition.permissions() | QFile::ExeOwner);
    const QString job = SmallDisk::folder() + QStringLiteral("/job.CLI");
    QFile project(job);
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("[PROJECTO]\r\n");
    project.close();
    SmallDisk::fill();

    Idioma = 3;
    MessageBoxCloser boxes;
    {
        Frm_Inicio_NewDesign window;
        window.show();
        window.MyFrame1_Click(0);
        ASSERT_EQ(started.size(), 1);
        EXPECT_FALSE(window.isVisible());
    }
    // These texts lie one apart per language, so German is the first number plus 3, unlike the
    // launcher table with its steps of 100.
    EXPECT_EQ(boxes.texts(), QStringList{Cargar_Texto(kTextChoiceNotKept + 3).arg(ecoIni)});
    // A file handed over to the edition says so too, once.
    {
        Frm_Inicio_NewDesign window;
        EXPECT_TRUE(window.handOverFileArgument({job}));
        ASSERT_EQ(started.size(), 2);
    }
    // The closer keeps what it has collected, so after the second window the list holds the same
    // text twice, once for each start.
    EXPECT_EQ(boxes.texts(), QStringList(2, Cargar_Texto(kTextChoiceNotKept + 3).arg(ecoIni)));
    EXPECT_TRUE(boxes.texts().value(0).startsWith(QStringLiteral("Die gewählte Sprache")));
    // The failed write must leave the earlier content complete. A file emptied before the write
    // failed would have lost the old language as well.
    QFile read(ecoIni);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("[IDIOMA]\r\nIDIOMA=1\r\n"));
}

TEST_F(LauncherTest, missingOrFailingEditionIsReportedAndTheWindowStays)
{
    Idioma = 1;
    Frm_Inicio_NewDesign window;
    window.show();

    window.MyFrame1_Click(0);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The program vetrisol7_EN was not found in the program folder.")});
    EXPECT_TRUE(window.isVisible());

    writeFile(QStringLiteral("vetrisol7_EN"), "#!/bin/sh\n", true);
    starterSucceeds = false;
    // A click on a picture starts the edition at once with its kind, here 3 + 1 = 4. The start
    // fails and the window stays, and the panel click after it must begin again at kind 0 instead
    // of reusing the 4.
    window.Image2_Click(3);
    window.MyFrame1_Click(1);
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started.at(0).at(1), QStringLiteral("NUEVO4"));
    EXPECT_EQ(started.at(1).at(1), QStringLiteral("NUEVO0")) << "the picked kind is not kept";
    // One message for the missing program above and one for each of the two failed starts.
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(messages().last(), QStringLiteral("The program vetrisol7_EN could not be started."));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LauncherTest, selectorStartsOnlyWhenPresentAndTheWindowStays)
{
    Idioma = 2;
    Frm_Inicio_NewDesign window;
    window.show();
    window.MyFrame1_Click(3);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << "an absent selector is not an error";

    writeFile(QStringLiteral("selector"), "#!/bin/sh\n", true);
    window.MyFrame1_Click(3);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0), (QStringList{QStringLiteral("selector"), QStringLiteral("2")}));
    EXPECT_TRUE(window.isVisible());
    // The selector gets the language as its argument, so nothing is written to eco.ini.
    EXPECT_TRUE(readEcoIni().isEmpty());

    // Panel 2 starts nothing; its click just leaves the waiting pointer, which the next mouse move
    // over the window takes away.
    window.MyFrame1_Click(2);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.Form_MouseMove();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(LauncherTest, fileArgumentStartsTheEditionWithoutTheWindow)
{
    writeEcoIni("4");
    Launcher::Leer_Idioma();
    writeFile(QStringLiteral("job.CLI"), "[PROJECTO]\r\n");
    Frm_Inicio_NewDesign window;

    // No edition: the user is told and the window is shown after all.
    EXPECT_FALSE(window.handOverFileArgument({path(QStringLiteral("job.CLI"))}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Il programma vetrisol7_IT non è stato trovato nella cartella del programma.")});
    // Forgets the first message, so that the check for no messages below covers just the two
    // arguments that name no file.
    prompts.clear();
    writeFile(QStringLiteral("vetrisol7_IT"), "#!/bin/sh\n", true);

    EXPECT_FALSE(window.handOverFileArgument({QStringLiteral("DEBUG")}));
    EXPECT_FALSE(window.handOverFileArgument({path(QStringLiteral("other.CLI"))}));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(messages().isEmpty());

    EXPECT_TRUE(window.handOverFileArgument({path(QStringLiteral("job.CLI"))}));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0), (QStringList{QStringLiteral("vetrisol7_IT"), path(QStringLiteral("job.CLI"))}));
    // The hand-over writes the language first, just as a click in the window does.
    EXPECT_TRUE(readEcoIni().contains("IDIOMA=4"));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(LauncherTest, documentEntriesOpenTheLanguageFileOrTheSetAddress)
{
    // Just two of the documents exist, so an entry that looked for another name would be noticed.
    writeFile(QStringLiteral("pdf/table_vetrisol7_en.pdf"), "%PDF");
    writeFile(QStringLiteral("pdf/thermal_management_ru.pdf"), "%PDF");
    // Sends the user's settings into the temporary folder, so the addresses written below do not
    // touch the real ones. It has to come before the first QSettings object that is to use them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("settings")));

    Idioma = 6;
    Frm_Inicio_NewDesign window;
    window.Pb_Info_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0), QUrl::fromLocalFile(path(QStringLiteral("pdf/table_vetrisol7_en.pdf"))));

    // Entry numbers start at 0 and document numbers at 1: entry 0 is document 1, the catalogue, in
    // its United States version.
    window.Texto_Boton2_Click(0);   // no such file: nothing opens, one message names it
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("The document %1 was not found in the program folder.")
                                      .arg(QDir::toNativeSeparators(path(QStringLiteral("pdf/catalogue_us.pdf")))));
    // The language changes while the window is open; the click has to use the current one and not
    // that of the window's building.
    Idioma = 5;
    window.Texto_Boton2_Click(1);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(1), QUrl::fromLocalFile(path(QStringLiteral("pdf/thermal_management_ru.pdf"))));

    // No address, or one that is not a web address: one message naming the setting, in the
    // language chosen (Russian here).
    window.Texto_Boton2_Click(7);
    QSettings().setValue(QLatin1String(kSparePartsAddressKey), QStringLiteral("file:///etc/passwd"));
    window.Texto_Boton2_Click(7);
    EXPECT_EQ(opened.size(), 2);
    ASSERT_EQ(prompts.texts().size(), 3);
    // Message 0 is the missing document from above. The absent address and the one with a file
    // scheme give the same text, and neither reaches the opener.
    for (int i : {1, 2})
        EXPECT_EQ(prompts.texts()[i],
                  QStringLiteral("Веб-адрес списка запасных частей не задан (параметр Launcher/SparePartsAddress)."));
    QSettings().setValue(QLatin1String(kSparePartsAddressKey), QStringLiteral("https://parts.vetrisol.test/"));
    window.Texto_Boton2_Click(7);
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.at(2), QUrl(QStringLiteral("https://parts.vetrisol.test/")));

    // Without the setting, the older name of the editions' program settings is read.
    QSettings().remove(QLatin1String(kSparePartsAddressKey));
    Settings::SaveSetting(programTitle, QStringLiteral("Configuracion"), QStringLiteral("EnlaceRecambios"),
                          QStringLiteral("https://old.vetrisol.test/"));
    window.Texto_Boton2_Click(7);
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened.at(3), QUrl(QStringLiteral("https://old.vetrisol.test/")));
}

TEST_F(LauncherTest, choicesAreReachedAndTakenByKeyboard)
{
    writeEcoIni("1");
    writeFile(QStringLiteral("vetrisol7_EN"), "#!/bin/sh\n", true);
    Idioma = 1;
    Frm_Inicio_NewDesign window;
    window.show();
    // Keyboard focus exists only in an active window; without this focusWidget() would be null and
    // press() would fail.
    QApplication::setActiveWindow(&window);
    // Sends the key to whatever has the focus at that moment, as the keyboard would, and then
    // handles the events that follow from a change of focus.
    const auto press = [](int key) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
    };
    // Tab goes through the choices in their order on screen.
    window.Lbl_Titulo[0]->setFocus();
    QApplication::processEvents();
    QList<QWidget *> order{QApplication::focusWidget()};
    // Goes further than the expected list needs; just the first ten places are compared, so the
    // order after them is left open.
    for (int i = 0; i < 16; ++i) {
        press(Qt::Key_Tab);
        order.append(QApplication::focusWidget());
    }
    // The pictures are visited as 0, 2, 1, 4, 3, following their places on screen and not their
    // indexes.
    const QList<QWidget *> expected = {window.Lbl_Titulo[0], window.Image2[0], window.Image2[2], window.Image2[1],
                                       window.Image2[4], window.Image2[3], window.Pb_Info, window.Lbl_Titulo[2],
                                       window.Texto_Boton2[0], window.Texto_Boton2[1]};
    EXPECT_EQ(order.mid(0, expected.size()), expected);
    // The arrows move too, and the picture with the focus is lit.
    window.Image2[0]->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.Image2[2]);
    // Focus lights a picture as the mouse does, and the picture that loses the focus goes dark.
    EXPECT_EQ(window.Image2[2]->property("tag").toString(), QStringLiteral("03_ON.gif"));
    EXPECT_EQ(window.Image2[0]->property("tag").toString(), QStringLiteral("01_OFF.gif"));
    // Enter on the new-project picture starts the edition, as a click does.
    window.Image2[0]->setFocus();
    press(Qt::Key_Return);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0).at(0), QStringLiteral("vetrisol7_EN"));
}

namespace {
// Adds a language index to the launcher's fixture, so the test below runs once for each value
// listed.
class LauncherEdition : public LauncherTest, public ::testing::WithParamInterface<int>
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, LauncherEdition, ::testing::Values(1, 6, 0));

// On a computer where no program opens them (no PDF viewer, no browser), Info, each document
// and the spare-parts page give one message that names the file or the address; an Info sheet
// missing from the program folder is named too.
TEST_P(LauncherEdition, documentsNoProgramCouldOpenSaySoNamingTheFile)
{
    Idioma = GetParam();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("settings")));
    QSettings().setValue(QLatin1String(kSparePartsAddressKey), QStringLiteral("https://parts.vetrisol.test/"));
    // Writes the seven documents but not the information sheet, which the first click must report
    // as missing.
    for (int document = 1; document <= 7; ++document)
        writeFile(QStringLiteral("pdf/") + documentFileName(document, Idioma), "%PDF");
    // Replaces the fixture's opener with one that records and refuses. TearDown puts the default
    // services back, so this change needs no undoing here.
    Frm_Inicio_NewDesign::services().opener = [this](const QUrl &url) {
        opened << url;
        return false;
    };
    Frm_Inicio_NewDesign window;
    window.show();
    QApplication::processEvents();
    MessageBoxCloser boxes;
    ASSERT_FALSE(notOpenedText().trimmed().isEmpty());
    // The expected messages are built with arg() from this text; without the placeholder they
    // would not contain the file's name and the comparisons would say nothing about it.
    ASSERT_TRUE(notOpenedText().contains(QLatin1String("%1")));

    // The Info sheet is not in the program folder: its file is named.
    QTest::mouseClick(window.Pb_Info, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{documentMissingMessage(informationSheetName(Idioma))});

    writeFile(QStringLiteral("pdf/") + informationSheetName(Idioma), "%PDF");
    // Clears both records first, so each click is judged alone: one attempt to open and one
    // message with the name. The click lands near the left edge at half height, where the entry's
    // text begins.
    const auto click = [&](QWidget *what, const QString &named) {
        boxes.clear();
        opened.clear();
        QTest::mouseClick(what, Qt::LeftButton, {}, QPoint(4, what->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(opened.size(), 1) << qPrintable(named);
        EXPECT_EQ(boxes.texts(), QStringList{notOpenedText().arg(named)});
    };
    click(window.Pb_Info, QDir::toNativeSeparators(path(QStringLiteral("pdf/") + informationSheetName(Idioma))));
    // Entry i stands for document i + 1, so entry 6 is the last document and entry 7 is left for
    // the web page, whose message names the address instead of a file.
    for (int i = 0; i < 7; ++i)
        click(window.Texto_Boton2[i], QDir::toNativeSeparators(path(QStringLiteral("pdf/") + documentFileName(i + 1, Idioma))));
    // Clicked only where the entry is offered; some languages hide it.
    if (!window.Texto_Boton2[7]->isHidden())
        click(window.Texto_Boton2[7], QStringLiteral("https://parts.vetrisol.test/"));
}

// The footnote mark of the diagnostics heading ends the heading's last line, never a line of
// its own, and no line of the heading is wider than its place (English and German above all).
TEST_F(LauncherTest, theFootnoteMarkOfTheDiagnosticsHeadingStaysOnItsLine)
{
    for (int language = 0; language <= 6; ++language) {
        SCOPED_TRACE(language);
        writeEcoIni(QString::number(language).toLatin1().constData());
        Launcher::Leer_Idioma();
        Frm_Inicio_NewDesign window;
        auto *heading = control<QLabel>(window, QStringLiteral("Texto_Boton3(0)"));
        ASSERT_NE(heading, nullptr);
        // Breaks the heading into lines again with the label's own font and width, since a label
        // does not tell where its lines end.
        QTextLayout layout(heading->text(), heading->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the next
            // line is created.
            line.setLineWidth(heading->width());
            lines << heading->text().mid(line.textStart(), line.textLength()).trimmed();
            // Word wrap cannot split a single long word; such a word would show here as a line
            // wider than the label.
            EXPECT_LE(line.naturalTextWidth(), heading->width()) << lines.last().toStdString();
        }
        layout.endLayout();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().endsWith(u'*')) << lines.join(u'|').toStdString();
        // The no-break space before the mark ties it to the last word. Had the mark moved to a
        // line of its own, the trimmed line would be just "*", of length 1.
        EXPECT_GT(lines.last().size(), 2) << lines.join(u'|').toStdString();
        // The wrapped heading must also end inside its panel: its top plus the height it needs at
        // this width may not pass the parent's height.
        EXPECT_LE(heading->y() + heading->heightForWidth(heading->width()), heading->parentWidget()->height());
    }
}
