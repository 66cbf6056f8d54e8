// The weather-station window run as its own program: the request it gets, what the page takes
// from its result, input held while it runs, one box when it cannot start or fails; and the
// built program opening the real window.
#include "../common/catalogue_fixture.h"
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "inputs/continent_map_panel.h"
#include "inputs/station_window_process.h"
#include "inputs/temperature_page.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Runs the station window as a separate process, mostly with a shell script in its place that each
// test writes for itself. The request travels out as arguments and the text table as standard
// input; a shown line and then a result line come back on standard output. The fixture holds a
// page with known values, a current continent of 2 and a recorder for message boxes, so a test can
// tell what a run changed. The scripts cover failures, the copying of a station and the blocking
// of input during a run. The last test starts the built program itself.
class StationProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramPaths::setProgramFolder(folder.path());
        Settings::setStorageFile(folder.filePath(QStringLiteral("settings.ini")));
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        Idioma = 1;
        Texto_Ubicacion = QStringLiteral("Madrid");
        // currentContinent hands out a reference to state that outlives the page. A value other
        // than 0 lets the tests tell an unchanged continent from one that was reset.
        StationWindow::currentContinent() = 2;
        page = std::make_unique<TemperaturePage>();
        page->Lst_Tipo_Temperatura->addItems({QStringLiteral("°C"), QStringLiteral("°F")});
        page->Lst_Tipo_Temperatura->setCurrentIndex(0);
        // 45 and 40 lie above the station's 35 and -3 used later. Copying and checking the maximum
        // alone would compare 35 with the old minimum of 40, so the test notices if the two are
        // not set together.
        page->fld_te_max->setText(QStringLiteral("45"));
        page->fld_te_min->setText(QStringLiteral("40"));
        page->Fld_Radiacion->setText(QStringLiteral("800"));
    }
    // The page is destroyed while the paths and texts are still set, and the connections are
    // released before the folder goes away with the members.
    void TearDown() override
    {
        page.reset();
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
        Settings::setStorageFile(QString());
        Texts::clear();
        // This state is shared by the whole test process, so it is put back for the tests that
        // follow.
        StationWindow::currentContinent() = 0;
    }

    // Puts a shell script where the program is expected, replacing any earlier one. Without the
    // executable flag the file keeps its default permissions, which gives the case of a program
    // that exists but cannot be started.
    void writeProgram(const QByteArray &body, bool executable = true)
    {
        QFile file(StationWindow::programPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + body);
        // Closing writes out the buffered text, so the script is complete before anything runs it.
        file.close();
        if (executable)
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
    // A file that was never written reads as empty, so a script that did not run shows up as a
    // failed comparison.
    QByteArray contents(const char *name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void expectPageUnchanged()
    {
        EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("45"));
        EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("40"));
        EXPECT_EQ(Texto_Ubicacion, QStringLiteral("Madrid"));
        EXPECT_EQ(StationWindow::currentContinent(), 2);
        // The busy cursor belongs to the whole application, so a failed run that left it set would
        // show here.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    QTemporaryDir folder;
    std::unique_ptr<TemperaturePage> page;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};

TEST_F(StationProgram, aProgramThatCannotStartOrFailsGivesOneBoxAndChangesNothing)
{
    // The scripts that get as far as running read their input to the end first, because run sends
    // the text table there. Several also report shown before failing, so a window that appeared
    // does not excuse a missing or broken result.
    const struct { const char *name; QByteArray body; bool executable; } cases[] = {
        {"missing", QByteArray(), true},
        {"not executable", "echo result {}\n", false},
        {"exit code", "cat >/dev/null\necho shown\nexit 3\n", true},
        {"crash", "cat >/dev/null\necho shown\nkill -SEGV $$\n", true},
        {"no result", "cat >/dev/null\necho shown\n", true},
        {"result that does not read", "cat >/dev/null\necho 'result {\"copies\":true'\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // The script of the previous row has to go first, or the row with an empty body would find
        // it and would not test a missing program.
        QFile::remove(StationWindow::programPath());
        if (!c.body.isEmpty())
            writeProgram(c.body, c.executable);
        EXPECT_FALSE(StationWindow::run(QStringLiteral("Europe"), false, nullptr));
        ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
        EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("The weather-station map could not be loaded: ")));
        // The box names the program, so the user can see which file is concerned.
        EXPECT_TRUE(prompts.last().text.contains(QStringLiteral("vetrisol_weathermap")));
        EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);
        expectPageUnchanged();
    }
}

TEST_F(StationProgram, theInternetButtonHandsTheRequestOverAndThePageTakesTheStation)
{
    // The program notes its arguments and its input, and hands back a high station.
    writeProgram(QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\ncat > '%2'\n"
                                "echo shown\necho 'engine notice'\n"
                                "echo 'result {\"copies\":true,\"continent\":4,\"fld_te_max\":\"35\","
                                "\"fld_te_min\":\"-3\",\"fld_Humedad\":\"87.5\",\"Fld_Radiacion\":\"\","
                                "\"fld_h\":\"40000\",\"caption\":\"(1)  High\"}'\n")
                     .arg(path("args.txt"), path("table.txt"))
                     .toUtf8());
    // Hovering over Africa sets the caption that the button then sends. It goes out in its long
    // hover form, and the program is left to interpret it.
    page->continentMap->Image_Continent_Vacio_MouseMove(1);
    page->Pb_Internet->click();

    const QStringList lines = QString::fromUtf8(contents("args.txt")).split(u'\n', Qt::SkipEmptyParts);
    // The page is not shown in this test, and its request carries 0 as the window to stay in front
    // of. The continent is the 2 set by the fixture.
    for (const QString &expected : {QStringLiteral("--caption=Africa - click to see data"), QStringLiteral("--fahrenheit=0"),
                                    QStringLiteral("--continent=2"), QStringLiteral("--language=1"),
                                    QStringLiteral("--program-folder=") + folder.path(),
                                    QStringLiteral("--settings=") + path("settings.ini"),
                                    QStringLiteral("--transient-for=0")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    // The texts arrive through standard input byte for byte, so the program needs no table file of
    // its own.
    EXPECT_EQ(contents("table.txt"), Texts::tableData());

    // Both temperatures were in place before their checks; the altitude's check gave its box.
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35"));
    EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("-3"));
    // The script sent no Fahrenheit value. The page works it out from the copied one: 35 x 1.8 +
    // 32 = 95.
    EXPECT_EQ(page->fld_te_max_Fahrenheit->text(), QStringLiteral("95"));
    EXPECT_EQ(page->fld_Humedad->text(), QStringLiteral("87.5"));
    EXPECT_EQ(page->Fld_Radiacion->text(), QStringLiteral("800")); // empty: not copied
    // The station's 40000 passes through the exchange unchanged and is lowered to 6000 only by the
    // page's own check, which accounts for the one box counted below.
    EXPECT_EQ(page->fld_h->text(), QStringLiteral("6000"));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(Texto_Ubicacion, QStringLiteral("(1)  High"));
    EXPECT_EQ(StationWindow::currentContinent(), 4);

    // Nothing to copy (cancelled), its line unterminated: only the continent is kept;
    // Fahrenheit reaches the program.
    writeProgram(QStringLiteral("printf '%s\\n' \"$@\" > '%1'\ncat >/dev/null\n"
                                "printf '%s' 'result {\"copies\":false,\"continent\":1,\"fld_te_max\":\"\",\"fld_te_min\":\"\","
                                "\"fld_Humedad\":\"\",\"Fld_Radiacion\":\"\",\"fld_h\":\"\",\"caption\":\"\"}'\n")
                     .arg(path("args.txt"))
                     .toUtf8());
    // Entry 1 is °F, which the second request reports as --fahrenheit=1.
    page->Lst_Tipo_Temperatura->setCurrentIndex(1);
    page->Pb_Internet->click();
    const QString second = QString::fromUtf8(contents("args.txt"));
    // The 4 returned by the first run was stored and is now sent out again, so the window would
    // reopen on the continent last used.
    EXPECT_TRUE(second.contains(QStringLiteral("--continent=4\n")));
    EXPECT_TRUE(second.contains(QStringLiteral("--fahrenheit=1\n")));
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35"));
    EXPECT_EQ(Texto_Ubicacion, QStringLiteral("(1)  High"));
    EXPECT_EQ(StationWindow::currentContinent(), 1);
    // Still the one box from the first run, as the recorder was not cleared. The second run added
    // none.
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
}

TEST_F(StationProgram, whileItRunsTheWindowTakesNoInputAndTheCursorIsBusyUntilItShows)
{
    // The page has to be shown and its events processed before it has the native window that the
    // test sends its events to.
    page->show();
    page->activateWindow();
    QCoreApplication::processEvents();
    page->fld_te_max->setFocus();
    QWindow *window = page->windowHandle();
    ASSERT_NE(window, nullptr);
    // The key goes to the QWindow, the way real input arrives, and not straight to the field, so a
    // block placed on the window can stop it. The cursor is moved to the end first, which makes an
    // accepted key turn 45 into 455.
    auto typeFive = [&] {
        page->fld_te_max->end(false);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QCoreApplication::sendEvent(window, &press);
    };
    // The script waits for two files that the test creates, so the test decides when it reports
    // shown and when it finishes. Each wait ends after 500 rounds of 0.02 seconds, about 10
    // seconds, so a failing test cannot block forever.
    writeProgram(QStringLiteral("cat >/dev/null\n"
                                "n=0; while [ ! -e '%1' ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n+1)); done\n"
                                "echo shown\n"
                                "n=0; while [ ! -e '%2' ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n+1)); done\n"
                                "echo 'result {\"copies\":false,\"continent\":3,\"fld_te_max\":\"\",\"fld_te_min\":\"\","
                                "\"fld_Humedad\":\"\",\"Fld_Radiacion\":\"\",\"fld_h\":\"\",\"caption\":\"\"}'\n")
                     .arg(path("go1"), path("go2"))
                     .toUtf8());

    bool busyBeforeShown = false, closeRefused = false, restoredOnShow = false;
    QString typedWhileRunning;
    int stage = 0;
    QTimer poll;
    // These steps happen while run is waiting, so they depend on run processing events. If it
    // blocked the event loop, neither file would be created until the script's waits ran out.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == 0) {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            busyBeforeShown = cursor && cursor->shape() == Qt::WaitCursor;
            // A close event starts out accepted, so finding it not accepted means that something
            // refused it. The page must also still be visible.
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
            closeRefused = !close.isAccepted() && page->isVisible();
            typeFive();
            // Read now and not after the run, because the key typed at the end changes the field.
            typedWhileRunning = page->fld_te_max->text();
            // Opening the file for writing creates it, and its mere existence lets the script go
            // on to report shown.
            QFile(path("go1")).open(QIODevice::WriteOnly);
            stage = 1;
        } else if (stage == 1 && !QGuiApplication::overrideCursor()) {
            // The second file does not exist yet, so the script is still running. The cursor was
            // therefore restored by the shown line and not by the end of the program.
            restoredOnShow = true;
            QFile(path("go2")).open(QIODevice::WriteOnly);
            stage = 2;
        }
    });
    poll.start(20);
    const std::optional<StationWindow::Choice> choice = StationWindow::run(QString(), false, window);
    poll.stop();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->continent, 3);
    EXPECT_TRUE(busyBeforeShown);
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(typedWhileRunning, QStringLiteral("45"));
    EXPECT_TRUE(restoredOnShow);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Afterwards the window takes input again.
    typeFive();
    // Exactly one 5 was added: the key sent during the run was dropped, not kept back and
    // delivered afterwards.
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("455"));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
}

TEST_F(StationProgram, theBuiltProgramOpensTheWindow)
{
    // The program folder with the built program, the shipped map and a fixture catalogue; the
    // program quits as soon as its window shows.
    ASSERT_TRUE(QFile::link(QStringLiteral(VETRISOL_PROGRAM_DIR "/vetrisol_weathermap"), StationWindow::programPath()));
    ASSERT_TRUE(QFile::link(QStringLiteral(VETRISOL_PROGRAM_DIR "/map"), path("map")));
    QDir().mkpath(path("BDD"));
    ASSERT_EQ(CatalogueFixture::build(path("BDD/VETRISOL6.sqlite"),
                                      {CatalogueFixture::fixtureFile(QStringLiteral("korbane_stations.sql"))}),
              QString());
    // The started program inherits this variable. It is set just before the run and removed right
    // after it, so it cannot affect programs started by other tests.
    qputenv("VETRISOL_QUIT_ON_SHOW", "1");
    const std::optional<StationWindow::Choice> choice =
        StationWindow::run(QStringLiteral("South America"), false, nullptr);
    qunsetenv("VETRISOL_QUIT_ON_SHOW");
    ASSERT_TRUE(choice);
    // Quitting without accepting copies nothing, yet the continent still comes back: the caption
    // South America selected 5, and run stored it in place of the fixture's 2.
    EXPECT_FALSE(choice->copies);
    EXPECT_EQ(choice->continent, 5);
    EXPECT_EQ(StationWindow::currentContinent(), 5);
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("45"));
    EXPECT_EQ(Texto_Ubicacion, QStringLiteral("Madrid"));
}

} // namespace
