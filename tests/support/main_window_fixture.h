#pragma once
// The main window of an edition in a program folder of its own, with scripted prompts and
// the Spanish text table (window tests).
#include "program_folder.h"
#include "common/catalogue.h"
#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "mainwindow/main_window.h"
#include "project/project_reset_window.h"
#include "project/project_state.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        IniFile::setAnsiCodePage("windows-1252");
        ProgramPaths::setProgramFolder(folder.path());
        Settings::setStorageFile(settingsDir.filePath(QStringLiteral("settings.ini")));
        Fichero_Proyecto.clear();
    }
    void TearDown() override
    {
        window.reset();
        Catalogue::releaseConnections();
        Settings::setStorageFile(QString());
        ProgramPaths::setProgramFolder(QString());
        Idioma = 0;
    }
    // The window loaded and shown on a new project of the edition with that language index
    // (the program folder has no eco.ini).
    Frm_Principal_NewDesign &start(int language = 0)
    {
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(QString());
        Idioma = language;
        if (language != 0)
            Inicializar_Proyecto_Nuevo();
        window->show();
        QApplication::processEvents();
        prompts.clear();
        return *window;
    }

    ProgramFolder folder;
    QTemporaryDir settingsDir;
    QTemporaryDir work;
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    std::unique_ptr<Frm_Principal_NewDesign> window;
};
