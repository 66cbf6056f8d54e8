// The New, Open, Save and Save As commands: questions, dialogs, the state they leave, and
// saves that fail without touching the previous file.
#include "project_test_support.h"
#include "../support/print_qt.h"
#include "../support/unwritable_folder.h"

#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "project/project_commands.h"
#include "project/project_state.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ProjectTest;
using Answer = Prompts::Answer;
using Kind = ScriptedPrompts::Kind;

namespace {

// The main window as the commands see it; the project read and written is a real file.
class FakeWindow : public ProjectWindowHost
{
public:
    bool isWindowVisible() const override { return visible; }
    void setBusyCursor(bool on) override { busy = on; }
    void loadHiddenWindows() override { ++hiddenWindowLoads; }
    void setPageCheckMarker(const QString &m) override { marker = m; }
    void setStatusCaption(const QString &c) override { caption = c; }
    QString statusCaption() const override { return caption; }
    void resetProject() override { ++resets; }
    bool isDataLoggerWindowLoaded() const override { return loggerLoaded; }
    void unloadDataLoggerWindow() override { loggerLoaded = false; ++loggerUnloads; }
    void showNewProjectChooser() override { ++choosers; Tipo_Proyecto = chosenType; }
    void applyProjectTypeScreens() override { ++screens; }
    void showFirstPage() override { ++firstPages; }
    bool isFirstPageShown() const override { return !firstPageRefused; }
    void setToolsOfNewProject() override { saveEnabled = false; }
    bool isSaveEnabled() const override { return saveEnabled; }
    void setSaveEnabled(bool on) override { saveEnabled = on; }
    void relayoutToolbar() override {}
    void refreshSolutionPage() override {}
    void readProject() override
    {
        ++reads;
        IniFile file;
        file.load(Fichero_Proyecto);
        ProjectValues controls = newControls();
        ProjectModel model = newModel();
        saveEnabled = true;
        if (!readProjectFile(file, controls, model, sampleCatalogue()))
            saveEnabled = false;
    }
    ProjectWriteResult writeProject(const QString &path) override
    {
        ++writes;
        ProjectValues controls = newControls();
        controls.setText(QStringLiteral("fld_cliente"), client);
        ProjectModel model = newModel();
        return saveProjectFile(path, controls, model, failingWrite);
    }

    bool visible = true;
    bool busy = false;
    bool saveEnabled = false;
    bool loggerLoaded = false;
    bool firstPageRefused = false; // No to the question about the thermal solution
    QString marker;
    QString caption;
    QString client = QStringLiteral("Cliente nuevo");
    qint32 chosenType = 4;
    SaveWriteStep failingWrite = nullptr;
    int hiddenWindowLoads = 0, resets = 0, choosers = 0, screens = 0, firstPages = 0, reads = 0,
        writes = 0, loggerUnloads = 0;
};

qint64 diskFull(QSaveFile &file, const QByteArray &bytes)
{
    file.write(bytes.left(10));
    return -1;
}

class Commands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadSpanishTexts();
        ProgramPaths::setProgramFolder(dir.path());
        Fichero_Proyecto.clear();
        Error_Fichero_Mostrado.clear();
        Tipo_Proyecto = 1;
        setProjectResetAfterOpenError([this] { window.resetProject(); });
    }
    void TearDown() override { setProjectResetAfterOpenError({}); }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList titles() const
    {
        QStringList t;
        for (const auto &s : prompts.shown())
            t.append(s.title);
        return t;
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    FakeWindow window;
    ProjectCommands commands{window};
};

} // namespace

TEST_F(Commands, newAsksYesNoCancelAndStopsOnCancel)
{
    prompts.answer(Answer::Cancel);
    commands.menu_nuevo_Click(-1);
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().title, Cargar_Texto(1071));
    EXPECT_EQ(prompts.last().text, Cargar_Texto(1070) + QStringLiteral("\r\n"));
    EXPECT_EQ(prompts.last().buttons, Prompts::Buttons::YesNoCancel);
    EXPECT_EQ(prompts.last().defaultButton, Prompts::DefaultButton::Second);
    EXPECT_EQ(window.resets, 0);
    EXPECT_FALSE(window.busy);

    // No: the project is reset, the chooser sets the type, the logger window goes.
    window.loggerLoaded = true;
    prompts.answer(Answer::No);
    commands.menu_nuevo_Click(-1);
    EXPECT_EQ(window.resets, 1);
    EXPECT_EQ(window.choosers, 1);
    EXPECT_EQ(Tipo_Proyecto, 4);
    EXPECT_EQ(window.screens, 1);
    EXPECT_EQ(window.loggerUnloads, 1);
    EXPECT_EQ(window.firstPages, 1);
    EXPECT_EQ(window.marker, QStringLiteral("NOU"));
    EXPECT_EQ(window.caption, Cargar_Texto(140));
    EXPECT_FALSE(window.saveEnabled);
    EXPECT_EQ(window.hiddenWindowLoads, 1);
}

TEST_F(Commands, newAtStartUpAsksNothingAndShowsNoChooser)
{
    window.visible = false;
    window.loggerLoaded = true;
    commands.menu_nuevo_Click(0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(window.resets, 1);
    EXPECT_EQ(window.choosers, 0);
    EXPECT_EQ(window.loggerUnloads, 0);
    EXPECT_EQ(window.hiddenWindowLoads, 0); // built on first use

    window.visible = true;
    commands.Sin_Preguntar_Guardar = -1;
    commands.menu_nuevo_Click(0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(window.choosers, 0);
    EXPECT_EQ(window.hiddenWindowLoads, 1);
}

TEST_F(Commands, newAnsweredYesSavesFirstAndStopsWhenTheSaveIsCancelled)
{
    // No file yet: Yes leads to Save As; cancelling it keeps the project.
    prompts.answer(Answer::Yes);
    prompts.reply(QString());
    commands.menu_nuevo_Click(-1);
    ASSERT_EQ(prompts.count(Kind::SaveFile), 1);
    EXPECT_EQ(prompts.shown(Kind::SaveFile).first().file.title, Cargar_Texto(74));
    EXPECT_EQ(prompts.shown(Kind::SaveFile).first().file.filter, Cargar_Texto(72));
    // No project file and no folder used yet: the documents (the home folder while there is
    // no documents folder), never the program folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(prompts.shown(Kind::SaveFile).first().file.folder,
              QFileInfo(documents).isDir() ? documents : QDir::homePath());
    EXPECT_EQ(window.resets, 0);

    // Yes with a name: saved, then the new project.
    prompts.answer(Answer::Yes);
    prompts.reply(path("obra.CLI"));
    commands.menu_nuevo_Click(-1);
    EXPECT_TRUE(QFile::exists(path("obra.CLI")));
    EXPECT_EQ(window.resets, 1);
    EXPECT_EQ(Fichero_Proyecto, path("obra.CLI")); // New keeps the path
    EXPECT_FALSE(window.saveEnabled);               // but the next Save asks for a name

    // A save that fails stops New as well, after one box.
    window.saveEnabled = true;
    window.failingWrite = diskFull;
    prompts.clear();
    prompts.answer(Answer::Yes);
    commands.menu_nuevo_Click(-1);
    EXPECT_EQ(window.resets, 1);
    ASSERT_EQ(prompts.count(Kind::Message), 2);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(1073) + QStringLiteral("\r\n") + Cargar_Texto(1074)
                                       + QStringLiteral("\r\n") + Cargar_Texto(31601).arg(path("obra.CLI")));
}

TEST_F(Commands, openStateTable)
{
    // Cancelled dialog: nothing changes but the marker.
    window.caption = QStringLiteral("antes");
    window.marker = QStringLiteral("X");
    prompts.answer(Answer::No);
    prompts.reply(QString());
    commands.menu_abrir_Click();
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.shown(Kind::Message).first().title, Cargar_Texto(1069));
    EXPECT_EQ(prompts.shown(Kind::Message).first().icon, Prompts::Icon::Question);
    ASSERT_EQ(prompts.count(Kind::OpenFile), 1);
    EXPECT_EQ(prompts.shown(Kind::OpenFile).first().file.title, Cargar_Texto(118));
    EXPECT_EQ(window.reads, 0);
    EXPECT_TRUE(Fichero_Proyecto.isEmpty());
    EXPECT_EQ(window.caption, QStringLiteral("antes"));
    EXPECT_EQ(window.marker, QStringLiteral("NOU"));
    EXPECT_EQ(window.hiddenWindowLoads, 0);

    EXPECT_EQ(window.loggerUnloads, 0);

    // A readable file; a loaded data-logger workspace is unloaded before it is read.
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), path("suite.CLI")));
    window.loggerLoaded = true;
    prompts.answer(Answer::No);
    prompts.reply(path("suite.CLI"));
    commands.menu_abrir_Click();
    EXPECT_EQ(window.loggerUnloads, 1);
    EXPECT_FALSE(window.loggerLoaded);
    EXPECT_EQ(window.reads, 1);
    EXPECT_EQ(Fichero_Proyecto, path("suite.CLI"));
    EXPECT_EQ(window.caption, QStringLiteral("suite.CLI"));
    EXPECT_TRUE(window.saveEnabled);
    EXPECT_EQ(window.firstPages, 1);

    // An unreadable file: one box, the path and name kept, Save goes to Save As.
    writeFile(path("roto.CLI"), "[PROJECTO]\r\nCLIENTE=x\r\n");
    const QByteArray broken = fileBytes(path("roto.CLI"));
    prompts.clear();
    prompts.answer(Answer::No);
    prompts.reply(path("roto.CLI"));
    commands.menu_abrir_Click();
    EXPECT_EQ(prompts.count(Kind::Message), 2); // the question and one open-error box
    EXPECT_EQ(prompts.last().text, Cargar_Texto(60) + QStringLiteral("\r\n") + Cargar_Texto(61));
    EXPECT_EQ(Fichero_Proyecto, path("roto.CLI"));
    EXPECT_EQ(window.caption, QStringLiteral("roto.CLI"));
    EXPECT_FALSE(window.saveEnabled);
    EXPECT_EQ(window.resets, 1);
    prompts.clear();
    prompts.reply(QString());
    EXPECT_EQ(commands.saveTool(), SaveResult::Cancelled);
    EXPECT_EQ(prompts.count(Kind::SaveFile), 1);
    EXPECT_EQ(fileBytes(path("roto.CLI")), broken);

    // Cancel on the question: no dialog at all.
    prompts.clear();
    prompts.answer(Answer::Cancel);
    commands.menu_abrir_Click();
    EXPECT_EQ(prompts.count(Kind::OpenFile), 0);

    // ABRIR at start-up: no question.
    prompts.clear();
    commands.Sin_Preguntar_Guardar = -1;
    prompts.reply(QString());
    commands.menu_abrir_Click();
    EXPECT_EQ(prompts.count(Kind::Message), 0);
    EXPECT_EQ(prompts.count(Kind::OpenFile), 1);
}

TEST_F(Commands, saveAndSaveAsStateTable)
{
    // Save without a file goes to Save As.
    prompts.reply(path("nuevo.CLI"));
    EXPECT_EQ(commands.Guardar(), SaveResult::Saved);
    EXPECT_EQ(Fichero_Proyecto, path("nuevo.CLI"));
    EXPECT_EQ(window.caption, QStringLiteral("nuevo.CLI"));
    EXPECT_TRUE(window.saveEnabled);
    EXPECT_TRUE(prompts.shown(Kind::Message).isEmpty());

    // Save writes the current file again.
    window.client = QStringLiteral("Segundo");
    EXPECT_EQ(commands.saveTool(), SaveResult::Saved);
    EXPECT_EQ(prompts.count(Kind::SaveFile), 1);
    EXPECT_TRUE(fileBytes(path("nuevo.CLI")).contains("CLIENTE=Segundo"));

    // Save As onto an existing file, answered No: nothing written, no path, the name shown.
    const QByteArray kept = fileBytes(path("nuevo.CLI"));
    window.client = QStringLiteral("Tercero");
    prompts.reply(path("nuevo.CLI"));
    prompts.answer(Answer::No);
    EXPECT_EQ(commands.Guardar_Como(), SaveResult::Cancelled);
    EXPECT_EQ(prompts.last().title, Cargar_Texto(78));
    EXPECT_EQ(prompts.last().text, Cargar_Texto(79) + QStringLiteral("\r\n") + Cargar_Texto(80));
    EXPECT_TRUE(Fichero_Proyecto.isEmpty());
    EXPECT_EQ(window.caption, QStringLiteral("nuevo.CLI"));
    EXPECT_EQ(fileBytes(path("nuevo.CLI")), kept);

    EXPECT_EQ(prompts.shown(Kind::SaveFile).last().file.folder, dir.path()) << "the project's folder";

    // Answered Yes: replaced.
    prompts.reply(path("nuevo.CLI"));
    prompts.answer(Answer::Yes);
    EXPECT_EQ(commands.Guardar_Como(), SaveResult::Saved);
    EXPECT_EQ(prompts.shown(Kind::SaveFile).last().file.folder, dir.path()) << "no project file: the last folder";
    EXPECT_TRUE(fileBytes(path("nuevo.CLI")).contains("CLIENTE=Tercero"));

    // Cancelled dialog: nothing changes.
    prompts.reply(QString());
    EXPECT_EQ(commands.Guardar_Como(), SaveResult::Cancelled);
    EXPECT_EQ(Fichero_Proyecto, path("nuevo.CLI"));
}

TEST_F(Commands, failingSaveLeavesTheOldFileAndReportsOnce)
{
    prompts.reply(path("obra.CLI"));
    ASSERT_EQ(commands.Guardar_Como(), SaveResult::Saved);
    const QByteArray before = fileBytes(path("obra.CLI"));

    window.client = QStringLiteral("Cambiado");
    window.failingWrite = diskFull;
    EXPECT_EQ(commands.Guardar(), SaveResult::Failed);
    EXPECT_EQ(fileBytes(path("obra.CLI")), before);
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().title, Cargar_Texto(62));
    EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);

    // Save As onto the same file after Yes: still the old file, one box.
    prompts.clear();
    prompts.reply(path("obra.CLI"));
    prompts.answer(Answer::Yes);
    EXPECT_EQ(commands.Guardar_Como(), SaveResult::Failed);
    EXPECT_EQ(fileBytes(path("obra.CLI")), before);
    EXPECT_EQ(prompts.count(Kind::Message), 2); // the overwrite question and one error box
    EXPECT_EQ(Fichero_Proyecto, path("obra.CLI"));

    // A folder that cannot hold the file: the create error, in capitals.
    window.failingWrite = nullptr;
    prompts.clear();
    window.caption = QStringLiteral("obra.CLI");
    prompts.reply(path("obra.CLI/otro.CLI"));
    EXPECT_EQ(commands.Guardar_Como(), SaveResult::Failed);
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(1035).toUpper());
    EXPECT_EQ(fileBytes(path("obra.CLI")), before);
    // The failed name is neither the project's nor shown.
    EXPECT_EQ(Fichero_Proyecto, path("obra.CLI"));
    EXPECT_EQ(window.caption, QStringLiteral("obra.CLI"));
}

TEST_F(Commands, fileHeldByAnotherCopyOpensReadOnlyOrNotAtAll)
{
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), path("obra.CLI")));
    const QByteArray original = fileBytes(path("obra.CLI"));
    ProjectFileSession otherCopy;
    ASSERT_EQ(otherCopy.acquire(path("obra.CLI")), ProjectFileSession::LockResult::Locked);

    // No: the project stays as it was.
    window.caption = QStringLiteral("antes");
    prompts.answer(Answer::No);             // save first?
    prompts.reply(path("obra.CLI"));
    prompts.answer(Answer::No);             // open read-only?
    commands.menu_abrir_Click();
    ASSERT_EQ(prompts.count(Kind::Message), 2);
    EXPECT_EQ(prompts.last().title, Cargar_Texto(31201));
    EXPECT_TRUE(prompts.last().text.contains(QStringLiteral("obra.CLI")));
    EXPECT_EQ(window.reads, 0);
    EXPECT_EQ(window.firstPages, 0);
    EXPECT_TRUE(Fichero_Proyecto.isEmpty());
    EXPECT_EQ(window.caption, QStringLiteral("antes"));

    // Yes: read, marked read-only; Save goes to Save As, and the held file is not written.
    prompts.clear();
    prompts.answer(Answer::No);
    prompts.reply(path("obra.CLI"));
    prompts.answer(Answer::Yes);
    commands.menu_abrir_Click();
    EXPECT_EQ(window.reads, 1);
    EXPECT_EQ(window.caption, QStringLiteral("obra.CLI") + Cargar_Texto(31206));
    EXPECT_TRUE(window.saveEnabled);
    prompts.clear();
    prompts.reply(path("obra.CLI"));
    prompts.answer(Answer::Yes);            // replace the existing file?
    prompts.reply(QString());               // the dialog again, cancelled
    EXPECT_EQ(commands.saveTool(), SaveResult::Cancelled);
    EXPECT_EQ(prompts.count(Kind::SaveFile), 2);
    EXPECT_EQ(prompts.shown(Kind::Message).last().title, Cargar_Texto(31201));
    EXPECT_TRUE(prompts.shown(Kind::Message).last().text.startsWith(Cargar_Texto(31202).section(u'"', 0, 0)));
    EXPECT_EQ(fileBytes(path("obra.CLI")), original);
    EXPECT_EQ(Fichero_Proyecto, path("obra.CLI"));
    EXPECT_EQ(window.caption, QStringLiteral("obra.CLI") + Cargar_Texto(31206));

    // Under another name it saves, and that file is this window's: no longer read-only.
    prompts.clear();
    prompts.reply(path("copia.CLI"));
    EXPECT_EQ(commands.saveTool(), SaveResult::Saved);
    EXPECT_FALSE(window.fileSession().readOnly);
    EXPECT_TRUE(window.fileSession().holds(path("copia.CLI")));
    EXPECT_TRUE(QFileInfo::exists(ProjectFileSession::lockFileOf(path("copia.CLI"))));

    // New lets the lock go.
    prompts.answer(Answer::No);
    commands.menu_nuevo_Click(0);
    EXPECT_FALSE(QFileInfo::exists(ProjectFileSession::lockFileOf(path("copia.CLI"))));

    // A file named at start-up is taken the same way: declined, it is not read.
    prompts.clear();
    const int reads = window.reads;
    prompts.answer(Answer::No);
    EXPECT_FALSE(commands.openNamedFile(path("obra.CLI")));
    EXPECT_EQ(prompts.last().title, Cargar_Texto(31201));
    EXPECT_EQ(window.reads, reads);
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(commands.openNamedFile(path("obra.CLI")));
    EXPECT_EQ(window.reads, reads + 1);
    EXPECT_TRUE(window.fileSession().readOnly);
}

TEST_F(Commands, lockOfAProgramThatEndedIsTakenOver)
{
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), path("obra.CLI")));
    // A lock file as a copy that crashed leaves it: the lines of a live lock, with the number
    // of a process that has ended.
    QByteArray contents;
    {
        QLockFile probe(path("probe.lock"));
        ASSERT_TRUE(probe.tryLock(0));
        QFile f(path("probe.lock"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        contents = f.readAll();
    }
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 deadPid = ended.processId() > 0 ? ended.processId() : 999999;
    contents = QByteArray::number(deadPid) + contents.mid(contents.indexOf('\n'));
    writeFile(ProjectFileSession::lockFileOf(path("obra.CLI")), contents);

    prompts.answer(Answer::No);
    prompts.reply(path("obra.CLI"));
    commands.menu_abrir_Click();
    EXPECT_EQ(prompts.count(Kind::Message), 1) << "only the save question";
    EXPECT_EQ(window.reads, 1);
    EXPECT_FALSE(window.fileSession().readOnly);
    EXPECT_TRUE(window.fileSession().holds(path("obra.CLI")));
}

TEST_F(Commands, fileInAFolderWithoutALockOpensNormally)
{
    // A read-only share: no lock file can be made beside the project, and nobody holds it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("share")));
    const QString file = path("share/obra.CLI");
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), file));
    UnwritableFolder share(dir.filePath(QStringLiteral("share")));
    if (QLockFile(ProjectFileSession::lockFileOf(file)).tryLock(0))
        GTEST_SKIP() << "the folder stays writable for this process";

    prompts.answer(Answer::No); // save first?
    prompts.reply(file);
    commands.menu_abrir_Click();
    EXPECT_EQ(prompts.count(Kind::Message), 1) << "only the save question";
    EXPECT_EQ(window.reads, 1);
    EXPECT_FALSE(window.fileSession().readOnly);
    EXPECT_EQ(window.caption, QStringLiteral("obra.CLI"));

    // Named at start-up, the same.
    prompts.clear();
    window.fileSession().release();
    EXPECT_TRUE(commands.openNamedFile(file));
    EXPECT_EQ(prompts.count(Kind::Message), 0);
    EXPECT_EQ(window.reads, 2);
    EXPECT_FALSE(window.fileSession().readOnly);
}

TEST_F(Commands, saveAsksWhenTheFileChangedSinceItWasRead)
{
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), path("obra.CLI")));
    prompts.answer(Answer::No);
    prompts.reply(path("obra.CLI"));
    commands.menu_abrir_Click();
    ASSERT_EQ(window.reads, 1);

    // Unchanged: saved without a word.
    prompts.clear();
    EXPECT_EQ(commands.saveTool(), SaveResult::Saved);
    EXPECT_TRUE(prompts.shown(Kind::Message).isEmpty());

    // Someone else writes the file (a copy that kept no lock, another program).
    const QByteArray theirs = "[PROJECTO]\r\nCLIENTE=Suyo\r\n";
    writeFile(path("obra.CLI"), theirs);
    window.client = QStringLiteral("Mio");

    // Cancel: nothing written.
    prompts.answer(Answer::Cancel);
    EXPECT_EQ(commands.saveTool(), SaveResult::Cancelled);
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().title, Cargar_Texto(31204));
    EXPECT_EQ(prompts.last().text, Cargar_Texto(31203).arg(QStringLiteral("obra.CLI")));
    EXPECT_EQ(prompts.last().buttons, Prompts::Buttons::YesNoCancel);
    EXPECT_EQ(fileBytes(path("obra.CLI")), theirs);

    // No: under another name; their file stays, the project moves to the new one.
    prompts.clear();
    prompts.answer(Answer::No);
    prompts.reply(path("mio.CLI"));
    EXPECT_EQ(commands.saveTool(), SaveResult::Saved);
    EXPECT_EQ(fileBytes(path("obra.CLI")), theirs);
    EXPECT_TRUE(fileBytes(path("mio.CLI")).contains("CLIENTE=Mio"));
    EXPECT_EQ(Fichero_Proyecto, path("mio.CLI"));
    EXPECT_FALSE(window.fileSession().holds(path("obra.CLI")));

    // Yes: overwritten; the file written is the one compared next time.
    writeFile(path("mio.CLI"), theirs);
    prompts.clear();
    prompts.answer(Answer::Yes);
    EXPECT_EQ(commands.saveTool(), SaveResult::Saved);
    EXPECT_TRUE(fileBytes(path("mio.CLI")).contains("CLIENTE=Mio"));
    prompts.clear();
    EXPECT_EQ(commands.saveTool(), SaveResult::Saved);
    EXPECT_TRUE(prompts.shown(Kind::Message).isEmpty());
}

TEST_F(Commands, openRefusedOnThePageQuestionKeepsTheProject)
{
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), path("obra.CLI")));
    window.caption = QStringLiteral("antes");
    window.firstPageRefused = true;
    prompts.answer(Answer::No);
    prompts.reply(path("obra.CLI"));
    commands.menu_abrir_Click();
    EXPECT_EQ(window.firstPages, 1);
    EXPECT_EQ(window.reads, 0);
    EXPECT_EQ(window.hiddenWindowLoads, 0) << "the results and the report stay on show";
    EXPECT_TRUE(Fichero_Proyecto.isEmpty());
    EXPECT_EQ(window.caption, QStringLiteral("antes"));
    EXPECT_FALSE(QFileInfo::exists(ProjectFileSession::lockFileOf(path("obra.CLI"))));
}

TEST(FileName, isWhatFollowsTheLastSeparator)
{
    EXPECT_EQ(Obtener_Nombre_Fichero(QStringLiteral("C:\\Proyectos\\obra.CLI")), QStringLiteral("obra.CLI"));
    EXPECT_EQ(Obtener_Nombre_Fichero(QStringLiteral("/home/ana/obra.CLI")), QStringLiteral("obra.CLI"));
    EXPECT_EQ(Obtener_Nombre_Fichero(QStringLiteral("obra.CLI")), QString());
    EXPECT_EQ(Obtener_Nombre_Fichero(QStringLiteral("C:\\Proyectos\\")), QString());
}
