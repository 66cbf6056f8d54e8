#include "mainwindow/tool_commands.h"

#include "mainwindow/help_guide.h"

#include <QStringList>

namespace {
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
    return toolName.isEmpty() ? 0 : toolName.back().digitValue();
}

int catalogueEntry(const QString &toolName)
{
    if (toolName.compare(QLatin1String("menu_catalogo"), Qt::CaseInsensitive) == 0)
        return 1;
    return toolName.isEmpty() ? 0 : toolName.back().digitValue();
}

QString catalogueDocument(int entry, int idioma)
{
    switch (entry) {
    case 1:
        switch (idioma) {
        case 0: return QStringLiteral("\\pdf\\Thermal management system ES.pdf");
        case 2: return QStringLiteral("\\pdf\\Thermal management system FR.pdf");
        case 6: return QStringLiteral("\\pdf\\Thermal management system US.pdf");
        default: return QStringLiteral("\\pdf\\Thermal management system EN.pdf");
        }
    case 2:
        switch (idioma) {
        case 0: return QStringLiteral("\\pdf\\TM-2011-0042_ES (web).pdf");
        case 2: return QStringLiteral("\\pdf\\TM-2011-0042_FR (web).pdf");
        case 5: return QStringLiteral("\\pdf\\TM-2011-0042_RU (web).pdf");
        case 6: return QStringLiteral("\\pdf\\TM-2011-0042-US FINAL LO-RES.pdf");
        default: return QStringLiteral("\\pdf\\TM-2011-0042_EN (web).pdf");
        }
    case 3:
        switch (idioma) {
        case 2: return QStringLiteral("\\pdf\\TG-2012-0107 FR (web).pdf");
        case 6: return QStringLiteral("\\pdf\\Condensation Guide_US.pdf");
        default: return QStringLiteral("\\pdf\\TG-2012-0107 EN (web).pdf");
        }
    case 4: return QStringLiteral("\\pdf\\PB-2013-0210.pdf");
    case 5: return QStringLiteral("\\pdf\\PB-2013-0211.pdf");
    case 6: return QStringLiteral("\\pdf\\PB-2013-0212.pdf");
    case 7: return QStringLiteral("\\pdf\\IM-2014-0305.pdf");
    default: return QString();
    }
}

QString helpFileName(int idioma)
{
    return HelpGuide::firstPage(idioma);
}
