#pragma once
// Shared pieces of the project tests: the Spanish text table, the catalogue of the program
// folder, a new project's values and a fully filled project.
#include "common/ini_file.h"
#include "common/project_file_errors.h"
#include "common/texts.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "project/new_project_defaults.h"
#include "project/project_file.h"
#include "project/project_values.h"

#include <QFile>
#include <QString>

namespace ProjectTest {

inline QString fixture(const QString &name)
{
    return QStringLiteral(VETRISOL_FIXTURES_DIR "/project/") + name;
}

inline QString sampleCatalogue()
{
    return QStringLiteral(VETRISOL_PROGRAM_DIR "/BDD/VETRISOL6.sqlite");
}

inline void loadSpanishTexts()
{
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
    IniFile::setAnsiCodePage("windows-1252");
    Idioma = 0;
}

inline QStringList steelColours()
{
    return {QStringLiteral("RAL 7035"), QStringLiteral("RAL 7032"), QStringLiteral("RAL 9016"),
            QStringLiteral("RAL 9010"), QStringLiteral("RAL 6005"), QStringLiteral("RAL 5010"),
            QStringLiteral("No color")};
}

// The controls as the reset leaves them, with the colour lists of the sample catalogue.
inline ProjectValues newControls()
{
    ProjectValues v = NewProject::newProjectControlValues(Idioma);
    v.setItems(QStringLiteral("PropertiesListColors(0)"), steelColours());
    v.setIndex(QStringLiteral("PropertiesListColors(0)"), 0);
    v.setItems(QStringLiteral("PropertiesListColors(1)"),
               {QStringLiteral("RAL 7035"), QStringLiteral("RAL 7032"), QStringLiteral("RAL 9016")});
    v.setIndex(QStringLiteral("PropertiesListColors(1)"), 0);
    v.setVisible(QStringLiteral("PropertiesListColors(0)"), false);
    v.setVisible(QStringLiteral("PropertiesListColors(1)"), false);
    v.clearChanges();
    return v;
}

inline ProjectModel newModel()
{
    ProjectModel model;
    model.ProyectoUSB = newProyectoUSB(1);
    return model;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace ProjectTest
