/*
 * Turns the names of menu, toolbar and step tools into commands, and reads step and catalogue
 * numbers from the last character of a name. The caller first asks toolCommand for the command,
 * then the helper that fits it for the details.
 */
#include "mainwindow/tool_commands.h"

#include "launcher/launcher_choices.h"
#include "mainwindow/help_guide.h"

#include <QStringList>

namespace {
// The first argument must already be in upper case; the listed names are converted here and may be
// spelled in any case.
bool listed(const QString &upper, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (upper == QString::fromLatin1(name).toUpper())
            return true;
    return false;
}
} // namespace

ToolCommand toolCommand(const QString &toolName)
{
    const QString n = toolName.toUpper();
    if (listed(n, {"tNew", "miFNew", "menu_nuevo"}))
        return ToolCommand::New;
    if (listed(n, {"topen", "miFOpen", "menu_abrir"}))
        return ToolCommand::Open;
    // Save and Save As share one command; savesAs tells them apart by name.
    if (listed(n, {"tsave", "mifsave", "tSaveAs", "mifsaveAs", "menu_guardar", "menu_guardar_como"}))
        return ToolCommand::Save;
    if (listed(n, {"mifexit", "texit", "menu_salir"}))
        return ToolCommand::Exit;
    if (listed(n, {"Paso1", "PASO2", "PASO3", "PASO4", "PASO5", "PASO6"}))
        return ToolCommand::Step;
    if (listed(n, {"tHelp", "miHelp", "menu_indice"}))
        return ToolCommand::HelpContents;
    if (listed(n, {"menu_buscar"}))
        return ToolCommand::HelpSearch;
    if (listed(n, {"tInternet", "miInternet", "menu_web"}))
        return ToolCommand::WebSite;
    if (listed(n, {"tInternet2", "menu_web2"}))
        return ToolCommand::Documentation;
    if (listed(n, {"menu_catalogo", "menu_catalogo2", "menu_catalogo3", "menu_catalogo4", "menu_catalogo5",
                   "menu_catalogo6", "menu_catalogo7", "menu_catalogo8"}))
        return ToolCommand::Catalogue;
    if (listed(n, {"tLogo", "miHAbout", "menu_acercade", "logo"}))
        return ToolCommand::About;
    return ToolCommand::Unknown;
}

bool savesAs(const QString &toolName, bool saveEntryEnabled)
{
    return !saveEntryEnabled || listed(toolName.toUpper(), {"menu_guardar_como", "tSaveAs", "mifsaveAs"});
}

int stepNumber(const QString &toolName)
{
    // Reads one digit only: "Paso4" gives 4, an empty name 0, and a name ending in a non-digit -1.
    // Meant for names that toolCommand has recognised as steps.
    return toolName.isEmpty() ? 0 : toolName.back().digitValue();
}

int catalogueEntry(const QString &toolName)
{
    // The first entry has no digit in its name, so its last letter would give -1 below.
    if (toolName.compare(QLatin1String("menu_catalogo"), Qt::CaseInsensitive) == 0)
        return 1;
    return toolName.isEmpty() ? 0 : toolName.back().digitValue();
}

QString catalogueDocument(int entry, int idioma)
{
    return Launcher::documentFileName(entry, idioma);
}

QString helpFileName(int idioma)
{
    return HelpGuide::firstPage(idioma);
}
