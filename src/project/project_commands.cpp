#include "project/project_commands.h"

#include "common/error_box.h"
#include "common/program_paths.h"
#include "common/project_file_errors.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "project/project_state.h"

#include <QFileInfo>

ProjectWindowHost::~ProjectWindowHost() = default;

namespace {

QString crlf()
{
    return QStringLiteral("\r\n");
}

Prompts::FileRequest projectFileRequest(int titleText)
{
    Prompts::FileRequest request;
    request.title = Cargar_Texto(titleText);
    request.folder = ProgramPaths::programFolder();
    request.filter = Cargar_Texto(72);
    request.defaultExtension = QStringLiteral("CLI");
    return request;
}

// Open traps a failing step and shows its bare text.
void runOpenStep(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        const Failure failure = currentFailure();
        Prompts::instance().message(failure.description(), QString(), Prompts::Icon::None,
                                    Prompts::Buttons::Ok);
    }
}

} // namespace

QString Obtener_Nombre_Fichero(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'\\' || c == u'/')
            return path.mid(i + 1);
    }
    return QString();
}

bool ProjectCommands::askToSaveFirst(int titleText, bool questionIcon)
{
    const Prompts::Answer answer = Prompts::instance().message(
        Cargar_Texto(1070) + crlf(), Cargar_Texto(titleText),
        questionIcon ? Prompts::Icon::Question : Prompts::Icon::None, Prompts::Buttons::YesNoCancel,
        Prompts::DefaultButton::Second);
    if (answer == Prompts::Answer::Cancel)
        return false;
    if (answer == Prompts::Answer::Yes)
        return saveTool() == SaveResult::Saved;
    return true;
}

void ProjectCommands::menu_nuevo_Click(qint16 mostrarSelector)
{
    const QString procedure = QStringLiteral("menu_nuevo_click");
    m_host.setBusyCursor(true);
    if (m_host.isWindowVisible() && Sin_Preguntar_Guardar == 0) {
        if (!askToSaveFirst(1071, false)) {
            m_host.setBusyCursor(false);
            return;
        }
    }
    // At start-up the results window and the report viewer are built when first used, so that
    // they do not hold up the first showing of the window.
    if (m_host.isWindowVisible())
        runStep(procedure, [&] { m_host.loadHiddenWindows(); });
    runStep(procedure, [&] { m_host.setPageCheckMarker(QStringLiteral("NOU")); });
    runStep(procedure, [&] { m_host.setStatusCaption(Cargar_Texto(140)); });
    runStep(procedure, [&] { m_host.resetProject(); });
    bool loggerLoaded = false;
    runStep(procedure, [&] { loggerLoaded = m_host.isDataLoggerWindowLoaded(); });
    if (m_host.isWindowVisible() && mostrarSelector == -1) {
        runStep(procedure, [&] { m_host.showNewProjectChooser(); });
        runStep(procedure, [&] { m_host.applyProjectTypeScreens(); });
        if (loggerLoaded)
            runStep(procedure, [&] { m_host.unloadDataLoggerWindow(); });
    }
    runStep(procedure, [&] { m_host.setPageCheckMarker(QString()); });
    runStep(procedure, [&] { m_host.showFirstPage(); });
    runStep(procedure, [&] { m_host.setPageCheckMarker(QStringLiteral("NOU")); });
    runStep(procedure, [&] { m_host.setToolsOfNewProject(); });
    m_host.setBusyCursor(false);
    runStep(procedure, [&] { m_host.relayoutToolbar(); });
    runStep(procedure, [&] { m_host.refreshSolutionPage(); });
}

void ProjectCommands::menu_abrir_Click()
{
    m_host.setBusyCursor(true);
    if (Sin_Preguntar_Guardar == 0 && !askToSaveFirst(1069, true)) {
        m_host.setBusyCursor(false);
        return;
    }
    QString chosen;
    runOpenStep([&] { chosen = Prompts::instance().openFileName(projectFileRequest(118)); });
    runOpenStep([&] { m_host.loadHiddenWindows(); });
    if (!chosen.isEmpty()) {
        runOpenStep([&] { m_host.showFirstPage(); });
        // The workspace was loaded with the kind of the project left; the next showing takes the new one.
        runOpenStep([&] {
            if (m_host.isDataLoggerWindowLoaded())
                m_host.unloadDataLoggerWindow();
        });
        Fichero_Proyecto = chosen;
        runOpenStep([&] { m_host.readProject(); });
        runOpenStep([&] { m_host.setStatusCaption(Obtener_Nombre_Fichero(Fichero_Proyecto)); });
        runOpenStep([&] { m_host.refreshSolutionPage(); });
        runOpenStep([&] { m_host.relayoutToolbar(); });
    }
    runOpenStep([&] { m_host.setPageCheckMarker(QStringLiteral("NOU")); });
    m_host.setBusyCursor(false);
}

SaveResult ProjectCommands::saveTool()
{
    return m_host.isSaveEnabled() ? Guardar() : Guardar_Como();
}

SaveResult ProjectCommands::Guardar()
{
    // A project without a file is saved under a name chosen first.
    if (Fichero_Proyecto.trimmed().isEmpty())
        return Guardar_Como();
    const SaveResult result = Guardar_Proyecto();
    m_host.setStatusCaption(Obtener_Nombre_Fichero(Fichero_Proyecto));
    m_host.relayoutToolbar();
    return result;
}

ProjectWriteResult ProjectCommands::writeProjectFile()
{
    Error_Fichero_Mostrado = QStringLiteral("NO");
    m_host.setBusyCursor(true);
    ProjectWriteResult result = ProjectWriteResult::WriteFailed;
    try {
        result = m_host.writeProject(Fichero_Proyecto);
    } catch (...) {
        result = ProjectWriteResult::WriteFailed;
    }
    m_host.setBusyCursor(false);
    return result;
}

SaveResult ProjectCommands::Guardar_Proyecto()
{
    const ProjectWriteResult result = writeProjectFile();
    if (result == ProjectWriteResult::Written)
        return SaveResult::Saved;
    Mensaje_Error_Guardar();
    return SaveResult::Failed;
}

SaveResult ProjectCommands::Guardar_Como()
{
    Prompts::FileRequest request = projectFileRequest(74);
    request.fileName.clear();
    const QString chosen = Prompts::instance().saveFileName(request);
    if (chosen.trimmed().isEmpty())
        return SaveResult::Cancelled;
    Fichero_Proyecto = chosen;
    m_host.setStatusCaption(Obtener_Nombre_Fichero(Fichero_Proyecto));
    m_host.relayoutToolbar();
    return Guardar_Proyecto_Como();
}

SaveResult ProjectCommands::Guardar_Proyecto_Como()
{
    if (QFileInfo::exists(Fichero_Proyecto)) {
        const Prompts::Answer answer = Prompts::instance().message(
            Cargar_Texto(79) + crlf() + Cargar_Texto(80), Cargar_Texto(78), Prompts::Icon::None,
            Prompts::Buttons::YesNo, Prompts::DefaultButton::Second);
        if (answer != Prompts::Answer::Yes) {
            Fichero_Proyecto.clear();
            return SaveResult::Cancelled;
        }
    }
    const ProjectWriteResult result = writeProjectFile();
    switch (result) {
    case ProjectWriteResult::Written:
        m_host.setSaveEnabled(true);
        m_host.relayoutToolbar();
        return SaveResult::Saved;
    case ProjectWriteResult::CannotCreate:
        Prompts::instance().message(Cargar_Texto(1035).toUpper(), QString(), Prompts::Icon::Critical,
                                    Prompts::Buttons::Ok);
        return SaveResult::Failed;
    case ProjectWriteResult::WriteFailed:
        Mensaje_Error_Guardar();
        return SaveResult::Failed;
    }
    return SaveResult::Failed;
}
