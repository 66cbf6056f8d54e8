#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "launcher/launcher_window.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(EditionStartup, mainWindowShowsCaptionAndClosesCleanly)
{
    QTemporaryDir settings;
    Settings::setStorageFile(settings.filePath(QStringLiteral("settings.ini")));
    // Closing asks whether to save: answer No.
    ScriptedPrompts prompts;
    const ScopedPrompts scoped(prompts);
    prompts.answer(Prompts::Answer::No);
    auto *window = new Frm_Principal_NewDesign;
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
