/*
 * Checks the main window from within this process and the built programs from outside. One test
 * opens and closes the window with scripted answers, one looks for the programs, folders and data
 * files that must stand together, and the last runs the English edition 300 times as child
 * processes. That last test keeps six slots, each a process with its clock; one loop fills free
 * slots, waits briefly on each, sorts ended starts into faults and frees the slot. Faults are
 * reported together at the end, so one bad start does not stop the others.
 */
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "launcher/launcher_window.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(EditionStartup, mainWindowShowsCaptionAndClosesCleanly)
{
    QTemporaryDir settings;
    // The settings go to a file in a temporary folder, so the window does not work on the settings
    // of the person running the test.
    Settings::setStorageFile(settings.filePath(QStringLiteral("settings.ini")));
    // Closing asks whether to save: answer No.
    ScriptedPrompts prompts;
    const ScopedPrompts scoped(prompts);
    prompts.answer(Prompts::Answer::No);
    auto *window = new Frm_Principal_NewDesign;
    // The window deletes itself once closed, so the pointer must not be used after close() and
    // needs no delete here.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VetRisol 7.1"));
    EXPECT_TRUE(window->close());
    Settings::setStorageFile(QString());
}

TEST(EditionStartup, programFolderHoldsEveryProgramAndFolder)
{
    const QDir bin(QStringLiteral(VETRISOL_PROGRAM_DIR));
    for (const char *name : {"vetrisol7", "vetrisol7_SP", "vetrisol7_EN", "vetrisol7_FR", "vetrisol7_DE",
                             "vetrisol7_IT", "vetrisol7_RU", "vetrisol7_USA"})
        EXPECT_TRUE(QFileInfo(bin.filePath(QString::fromLatin1(name))).isExecutable()) << name;
    for (const char *dir : {"BDD", "bmp", "dwg", "esquemas", "pdf", "temp"})
        EXPECT_TRUE(QFileInfo(bin.filePath(QString::fromLatin1(dir))).isDir()) << dir;
    EXPECT_TRUE(QFileInfo::exists(bin.filePath(QStringLiteral("eco.ini"))));
    EXPECT_TRUE(QFileInfo::exists(bin.filePath(QStringLiteral("BDD/VETRISOL6.sqlite"))));
}

// The real edition started a few hundred times, several at once, every other start with the
// threads it starts first let run ahead and stay (slow_thread_start): every start makes its application on the main
// thread and ends on its own once its window is shown. A start whose first Qt object was made
// on another thread says so on its error output and leaves a window that answers nothing.
TEST(EditionStartup, everyStartOfTheEditionAnswers)
{
    const QString program = QStringLiteral(VETRISOL_PROGRAM_DIR "/vetrisol7_EN");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    // The runtime folder is open to its owner alone (mode 0700), as Qt expects of XDG_RUNTIME_DIR;
    // with wider rights it writes a warning.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VETRISOL_QUIT_ON_SHOW"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    // A platform chosen by the caller is kept; otherwise offscreen lets the starts run without a
    // display.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcessEnvironment threadsAhead = environment;
    // Set in a copy of the environment, so the preloaded library reaches the odd-numbered starts
    // alone: 150 of the 300.
    threadsAhead.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VETRISOL_SLOW_THREAD_START));

    constexpr int starts = 300;
    constexpr int atOnce = 6;
    constexpr qint64 patienceMs = 60000;
    struct Start
    {
        std::unique_ptr<QProcess> process;
        QElapsedTimer clock;
    };
    // A slot with a null process is free, which is how they all begin.
    std::vector<Start> running(atOnce);
    int begun = 0;
    int ended = 0;
    QStringList faults;
    // begun stops at 300 while ended catches up, so towards the end slots stay empty until the
    // last running starts are done.
    while (ended < starts) {
        for (Start &slot : running) {
            if (!slot.process && begun < starts) {
                slot.process = std::make_unique<QProcess>();
                slot.process->setProcessEnvironment(begun % 2 ? threadsAhead : environment);
                slot.process->setWorkingDirectory(home.path());
                // Error output is merged into what readAll() returns, because the thread warning
                // looked for below is written there.
                slot.process->setProcessChannelMode(QProcess::MergedChannels);
                slot.process->start(program, {QStringLiteral("NUEVO")});
                slot.clock.start();
                ++begun;
            }
            if (!slot.process)
                continue;
            // No event loop runs here, so this call is also what lets QProcess notice the end of
            // its child. At 5 ms a slot, a round over six running starts takes about 30 ms.
            if (!slot.process->waitForFinished(5) && slot.clock.elapsed() < patienceMs)
                continue;
            const QByteArray output = slot.process->readAll();
            // Still running at this point means that the 60000 ms are used up. The child is killed
            // and waited for, so that the QProcess is not destroyed over a living process.
            if (slot.process->state() != QProcess::NotRunning) {
                faults << QStringLiteral("a start did not end within %1 s").arg(patienceMs / 1000);
                slot.process->kill();
                slot.process->waitForFinished();
            } else if (output.contains("was not created in the main() thread")) {
                faults << QStringLiteral("a start made its application off the main thread");
            } else if (slot.process->exitStatus() != QProcess::NormalExit || slot.process->exitCode() != 0) {
                // Only the last 400 bytes of the output are kept, so that many faults still make a
                // readable message.
                faults << QStringLiteral("a start ended with %1: %2")
                              .arg(slot.process->exitCode())
                              .arg(QString::fromLocal8Bit(output.right(400)));
            }
            // Frees the slot for the next round. Good and bad starts both count as ended,
            // otherwise the loop would never finish.
            slot.process.reset();
            ++ended;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << starts << " starts: "
                                  << faults.join(QStringLiteral("\n")).toStdString();
}
