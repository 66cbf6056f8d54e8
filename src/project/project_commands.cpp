/*
 * Carries out the New, Open, Save and Save As commands on the project named by Fichero_Proyecto.
 * The window work goes through m_host, while its file session keeps the lock, the read-only flag
 * and the stamp of the file. Opening locks the file, records its stamp and then reads it; saving
 * checks lock and stamp, writes, and then takes ownership of the written file. A save whose target
 * is refused can turn into Save As, so Guardar_Proyecto, refusedTarget and Guardar_Como may call
 * one another in turn. A lock taken for an operation that does not go through is rolled back,
 * whereas one held before is kept.
 */
#include "project/project_commands.h"

#include "common/error_box.h"
#include "common/program_paths.h"
#include "common/project_file_errors.h"
#include "common/prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "project/project_state.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ProjectWindowHost::~ProjectWindowHost() = default;

namespace {

QString crlf()
{
    return QStringLiteral("\r\n");
}

const QString folderSection = QStringLiteral("Proyectos");
const QString folderKey = QStringLiteral("UltimaCarpeta");

// The folder a file dialog opens in: the current project's, else the last one used, else the
// user's documents (never the program folder, which may be read-only).
QString dialogFolder()
{
    // Only the folder has to exist: a project whose file has since been deleted still leads to its
    // old place.
    const QString project = Fichero_Proyecto.trimmed();
    if (!project.isEmpty()) {
        const QFileInfo info(project);
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    // The remembered folder may have been removed since, so it is used only if it is still a
    // folder.
    const QString last = Settings::GetSetting(programTitle, folderSection, folderKey);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // A documents folder that does not exist would become the dialog's file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Called as soon as a name is chosen, so the folder is remembered even if the open or save is then
// given up.
void rememberFolderOf(const QString &path)
{
    Settings::SaveSetting(programTitle, folderSection, folderKey, QFileInfo(path).absolutePath());
}

QString holderText(const LockHolder &holder)
{
    // Host "PC1" with pid 412 reads "PC1, 412"; without a pid just "PC1", and an unknown host
    // shows as "?".
    QString text = holder.host.isEmpty() ? QStringLiteral("?") : holder.host;
    if (holder.pid > 0)
        text += QStringLiteral(", %1").arg(holder.pid);
    return text;
}

// Where the lock of a held file is and how to let it go when no other copy runs.
QString releaseText(const QString &path)
{
    return QStringLiteral("\n\n") + Cargar_Texto(31476).arg(QDir::toNativeSeparators(ProjectFileSession::lockFileOf(path)));
}

Prompts::FileRequest projectFileRequest(int titleText)
{
    Prompts::FileRequest request;
    request.title = Cargar_Texto(titleText);
    request.folder = dialogFolder();
    request.filter = Cargar_Texto(72);
    request.defaultExtension = QStringLiteral("CLI");
    return request;
}

// Open traps a failing step and shows its bare text.
void runOpenStep(const std::function<void()> &step)
{
    // The failure ends here, so the steps after a failing one still run. currentFailure() is
    // called inside the handler, while the exception is still the current one.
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
    // Searches from the end for either kind of slash: "C:\a\b.CLI" gives "b.CLI". A path without a
    // slash, or ending in one, gives an empty text, not the path itself.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'\\' || c == u'/')
            return path.mid(i + 1);
    }
    return QString();
}

// True means the caller may replace the project. No goes on without saving, and Yes counts only if
// the save really ended as Saved: a cancelled or failed save stops the caller just as Cancel does.
// The second button, No, is the default.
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
    // Before the window is first shown there is no work of the user to lose, so the question is
    // left out; a nonzero Sin_Preguntar_Guardar also skips it.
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
    // Must follow the save question above, which may still write to the file of the project being
    // left.
    m_host.fileSession().release();
    bool loggerLoaded = false;
    // Asked before the chooser opens, so the answer describes the project being left; the window
    // is unloaded only after the new type has been applied.
    runStep(procedure, [&] { loggerLoaded = m_host.isDataLoggerWindowLoaded(); });
    if (m_host.isWindowVisible() && mostrarSelector == -1) {
        runStep(procedure, [&] { m_host.showNewProjectChooser(); });
        runStep(procedure, [&] { m_host.applyProjectTypeScreens(); });
        if (loggerLoaded)
            runStep(procedure, [&] { m_host.unloadDataLoggerWindow(); });
    }
    // The marker is emptied just for the change to the first page and set to "NOU" again right
    // after it.
    runStep(procedure, [&] { m_host.setPageCheckMarker(QString()); });
    runStep(procedure, [&] { m_host.showFirstPageOfNewProject(); });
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
    // Stays empty if the dialog is cancelled or fails, and then nothing below touches the current
    // project.
    QString chosen;
    runOpenStep([&] { chosen = Prompts::instance().openFileName(projectFileRequest(118)); });
    ProjectFileSession &session = m_host.fileSession();
    bool proceed = !chosen.isEmpty();
    bool readOnly = false;
    bool newlyLocked = false;
    if (proceed) {
        rememberFolderOf(chosen);
        proceed = lockToOpen(chosen, readOnly, newlyLocked);
    }
    if (proceed) {
        // The page question comes before anything is read; its No keeps the project.
        runOpenStep([&] { m_host.showFirstPage(); });
        // The user stayed on the present page, so the open is given up. The lock is undone only if
        // this call took it: choosing the file already open must not lose the lock that project
        // relies on.
        if (!m_host.isFirstPageShown()) {
            proceed = false;
            if (newlyLocked)
                session.rollback();
        }
    }
    if (proceed) {
        // Only an Open that goes ahead hides the results and the report: one given up leaves
        // the page on show as it was.
        runOpenStep([&] { m_host.loadHiddenWindows(); });
        // The workspace was loaded with the kind of the project left; the next showing takes the new one.
        runOpenStep([&] {
            if (m_host.isDataLoggerWindowLoaded())
                m_host.unloadDataLoggerWindow();
        });
        // The point of no return: from here the project is the chosen file. keepOnly comes after
        // the name is settled, so the old file stays held for as long as the open can still be
        // given up.
        Fichero_Proyecto = chosen;
        session.keepOnly(chosen);
        session.readOnly = readOnly;
        // Taken before the reading, so a change made to the file during or after it can be noticed
        // at the next save.
        session.recordStamp(chosen);
        runOpenStep([&] { m_host.readProject(); });
        runOpenStep([&] { m_host.setStatusCaption(captionOf(Fichero_Proyecto)); });
        runOpenStep([&] { m_host.refreshSolutionPage(); });
        runOpenStep([&] { m_host.relayoutToolbar(); });
    }
    // Runs for an open that was given up too, as does the cursor reset after it.
    runOpenStep([&] { m_host.setPageCheckMarker(QStringLiteral("NOU")); });
    m_host.setBusyCursor(false);
}

bool ProjectCommands::lockToOpen(const QString &path, bool &readOnly, bool &newlyLocked)
{
    ProjectFileSession &session = m_host.fileSession();
    LockHolder holder;
    // Has to be asked before acquire(), after which a lock taken just now could not be told from
    // one held earlier.
    const bool heldBefore = session.holds(path);
    const ProjectFileSession::LockResult lock = session.acquire(path, &holder);
    newlyLocked = !heldBefore && lock == ProjectFileSession::LockResult::Locked;
    readOnly = false;
    // Any result other than HeldElsewhere lets the open go on as writable, even if newlyLocked is
    // false.
    if (lock != ProjectFileSession::LockResult::HeldElsewhere)
        return true;
    // Set before the question; with Yes the file opens read-only, and with No, the default, the
    // caller drops the open.
    readOnly = true;
    return Prompts::instance().message(Cargar_Texto(31200).arg(Obtener_Nombre_Fichero(path), holderText(holder))
                                           + releaseText(path),
                                       Cargar_Texto(31201), Prompts::Icon::Question, Prompts::Buttons::YesNo,
                                       Prompts::DefaultButton::Second)
        == Prompts::Answer::Yes;
}

// Opens a file whose name is already known, without the save question or the page change of
// menu_abrir_Click. A failure in readProject goes on to the caller, and by then Fichero_Proyecto
// and the session already belong to the new file.
bool ProjectCommands::openNamedFile(const QString &path)
{
    bool readOnly = false;
    bool newlyLocked = false;
    if (!lockToOpen(path, readOnly, newlyLocked))
        return false;
    ProjectFileSession &session = m_host.fileSession();
    Fichero_Proyecto = path;
    session.keepOnly(path);
    session.readOnly = readOnly;
    session.recordStamp(path);
    m_host.readProject();
    // The status bar names the file, as File > Open does.
    m_host.setStatusCaption(captionOf(path));
    return true;
}

QString ProjectCommands::captionOf(const QString &path) const
{
    QString caption = Obtener_Nombre_Fichero(path);
    // The read-only flag belongs to the session, not to the path, so it must be up to date before
    // a caption is built.
    if (m_host.fileSession().readOnly && !caption.isEmpty())
        caption += Cargar_Texto(31206);
    return caption;
}

SaveResult ProjectCommands::saveTool()
{
    // Guardar is used only where the host has saving enabled and the file is writable; otherwise
    // the user is asked for a name.
    return m_host.isSaveEnabled() && !m_host.fileSession().readOnly ? Guardar() : Guardar_Como();
}

SaveResult ProjectCommands::Guardar()
{
    // A project without a file, or one opened read-only, is saved under a name chosen first.
    if (Fichero_Proyecto.trimmed().isEmpty() || m_host.fileSession().readOnly)
        return Guardar_Como();
    const SaveResult result = Guardar_Proyecto();
    // Fichero_Proyecto is read again here because Guardar_Proyecto may have passed through
    // Guardar_Como and changed it.
    m_host.setStatusCaption(captionOf(Fichero_Proyecto));
    m_host.relayoutToolbar();
    return result;
}

// Decides whether path may be written: first the lock, then whether the file changed since its
// stamp. newlyLocked tells the caller that it has to roll the lock back if the write fails.
ProjectCommands::Target ProjectCommands::checkTarget(const QString &path, bool &newlyLocked)
{
    ProjectFileSession &session = m_host.fileSession();
    newlyLocked = false;
    if (!session.holds(path)) {
        LockHolder holder;
        const ProjectFileSession::LockResult lock = session.acquire(path, &holder);
        // Another holder rules out writing here, so after the message the user is led to another
        // name.
        if (lock == ProjectFileSession::LockResult::HeldElsewhere) {
            Prompts::instance().message(Cargar_Texto(31202).arg(Obtener_Nombre_Fichero(path), holderText(holder))
                                            + releaseText(path),
                                        Cargar_Texto(31201), Prompts::Icon::Exclamation, Prompts::Buttons::Ok);
            return Target::SaveElsewhere;
        }
        newlyLocked = lock == ProjectFileSession::LockResult::Locked;
    }
    // Yes overwrites the changed file, No leads to Save As and Cancel, the default, stops the
    // save.
    if (session.changedSinceStamp(path)) {
        const Prompts::Answer answer = Prompts::instance().message(
            Cargar_Texto(31203).arg(Obtener_Nombre_Fichero(path)), Cargar_Texto(31204), Prompts::Icon::Exclamation,
            Prompts::Buttons::YesNoCancel, Prompts::DefaultButton::Third);
        if (answer != Prompts::Answer::Yes) {
            // Both refusals give back a lock taken above. The flag is then cleared, so the caller
            // does not roll back a second time.
            if (newlyLocked)
                session.rollback();
            newlyLocked = false;
            return answer == Prompts::Answer::No ? Target::SaveElsewhere : Target::Stop;
        }
    }
    return Target::Write;
}

void ProjectCommands::ownWrittenFile(const QString &path)
{
    ProjectFileSession &session = m_host.fileSession();
    // After a Save As this lets go of the file the project was in before. The stamp is taken after
    // the write, so that our own write does not look like a change by someone else, and the
    // project is writable from now on even if it was opened read-only.
    session.keepOnly(path);
    session.recordStamp(path);
    session.readOnly = false;
}

ProjectWriteResult ProjectCommands::writeProjectFile()
{
    Error_Fichero_Mostrado = QStringLiteral("NO");
    m_host.setBusyCursor(true);
    // An exception from the host ends as WriteFailed, so callers have only the result to look at,
    // and the busy cursor is taken off on every path.
    ProjectWriteResult result = ProjectWriteResult::WriteFailed;
    try {
        result = m_host.writeProject(Fichero_Proyecto);
    } catch (...) {
        result = ProjectWriteResult::WriteFailed;
    }
    m_host.setBusyCursor(false);
    return result;
}

std::optional<SaveResult> ProjectCommands::refusedTarget(bool &newlyLocked)
{
    // An empty optional means go on and write. Any other value is the final outcome of the save,
    // possibly that of a whole Save As under another name, and the caller must return it without
    // writing.
    switch (checkTarget(Fichero_Proyecto, newlyLocked)) {
    case Target::Write:
        return std::nullopt;
    case Target::SaveElsewhere:
        return Guardar_Como();
    case Target::Stop:
        return SaveResult::Cancelled;
    }
    return std::nullopt;
}

SaveResult ProjectCommands::Guardar_Proyecto()
{
    bool newlyLocked = false;
    if (const auto refused = refusedTarget(newlyLocked))
        return *refused;
    const ProjectWriteResult result = writeProjectFile();
    if (result == ProjectWriteResult::Written) {
        ownWrittenFile(Fichero_Proyecto);
        return SaveResult::Saved;
    }
    // A lock held before this save stays, because the project remains in that file after a failed
    // write.
    if (newlyLocked)
        m_host.fileSession().rollback();
    Mensaje_Error_Guardar(Fichero_Proyecto);
    return SaveResult::Failed;
}

SaveResult ProjectCommands::Guardar_Como()
{
    Prompts::FileRequest request = projectFileRequest(74);
    // The project's own name is offered; a project without a file offers none.
    request.fileName = Fichero_Proyecto.trimmed().isEmpty() ? QString() : QFileInfo(Fichero_Proyecto).fileName();
    const QString chosen = Prompts::instance().saveFileName(request);
    if (chosen.trimmed().isEmpty())
        return SaveResult::Cancelled;
    rememberFolderOf(chosen);
    // The functions called below take their target from Fichero_Proyecto, so the new name has to
    // be in place before the save is known to succeed; the old one is kept here for going back.
    const QString previousFile = Fichero_Proyecto;
    Fichero_Proyecto = chosen;
    // Cleared for each attempt, so that a refusal from an earlier Save As does not decide the
    // caption of this one.
    m_overwriteRefused = false;
    const SaveResult result = Guardar_Proyecto_Como();
    // The status bar names the file the project is held in, so it changes only once that file
    // is written (a refused overwrite shows the name refused). Until then, also while a box
    // says that the file could not be made, it names the file the project stays in.
    if (result == SaveResult::Saved) {
        m_host.setStatusCaption(captionOf(Fichero_Proyecto));
        m_host.relayoutToolbar();
    } else if (m_overwriteRefused) {
        m_host.setStatusCaption(Obtener_Nombre_Fichero(m_refusedName));
        m_host.relayoutToolbar();
    } else {
        // Nested calls unwind one by one. Starting in A, choosing B, being sent on to C and
        // failing there, the inner call goes back to B and the outer one to A.
        Fichero_Proyecto = previousFile;
    }
    return result;
}

SaveResult ProjectCommands::Guardar_Proyecto_Como()
{
    // Asked before any lock is taken, so a No, which is the default, leaves nothing to roll back.
    if (QFileInfo::exists(Fichero_Proyecto)) {
        const Prompts::Answer answer = Prompts::instance().message(
            Cargar_Texto(79) + crlf() + Cargar_Texto(80), Cargar_Texto(78), Prompts::Icon::None,
            Prompts::Buttons::YesNo, Prompts::DefaultButton::Second);
        if (answer != Prompts::Answer::Yes) {
            // The name is kept for the caption before it is cleared. With Fichero_Proyecto empty,
            // the next Guardar asks for a name again.
            m_refusedName = Fichero_Proyecto;
            Fichero_Proyecto.clear();
            m_overwriteRefused = true;
            return SaveResult::Cancelled;
        }
    }
    bool newlyLocked = false;
    if (const auto refused = refusedTarget(newlyLocked))
        return *refused;
    const ProjectWriteResult result = writeProjectFile();
    // Done ahead of the switch so that it covers both kinds of failure before a message box waits
    // for the user.
    if (result != ProjectWriteResult::Written && newlyLocked)
        m_host.fileSession().rollback();
    switch (result) {
    case ProjectWriteResult::Written:
        ownWrittenFile(Fichero_Proyecto);
        // The project now has a file of its own, so saveTool can go to Guardar from here on.
        m_host.setSaveEnabled(true);
        m_host.relayoutToolbar();
        return SaveResult::Saved;
    case ProjectWriteResult::CannotCreate:
        Prompts::instance().message(Cargar_Texto(1035).toUpper(), QString(), Prompts::Icon::Critical,
                                    Prompts::Buttons::Ok);
        return SaveResult::Failed;
    case ProjectWriteResult::WriteFailed:
        Mensaje_Error_Guardar(Fichero_Proyecto);
        return SaveResult::Failed;
    }
    return SaveResult::Failed;
}
