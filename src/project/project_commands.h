#pragma once
// The file commands New, Open, Save and Save As: their questions, dialogs and the window
// state that follows the project. The window supplies what they do to it (ProjectWindowHost).
#include "project/project_file_lock.h"
#include "common/save_file.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// How a save command ended.
enum class SaveResult { Saved, Cancelled, Failed };

// What the commands need of the main window.
class ProjectWindowHost
{
public:
    virtual ~ProjectWindowHost();
    virtual bool isWindowVisible() const = 0;
    virtual void setBusyCursor(bool busy) = 0;
    virtual void loadHiddenWindows() = 0;             // results window and report viewer, hidden
    virtual void setPageCheckMarker(const QString &marker) = 0; // fld_estat
    virtual void setStatusCaption(const QString &caption) = 0;  // status2
    virtual QString statusCaption() const = 0;
    virtual void resetProject() = 0;                  // Inicializar_Proyecto_Nuevo
    virtual bool isDataLoggerWindowLoaded() const = 0;
    virtual void unloadDataLoggerWindow() = 0;
    virtual void showNewProjectChooser() = 0;         // Frm_Nuevo, modal; sets Tipo_Proyecto
    virtual void applyProjectTypeScreens() = 0;
    virtual void showFirstPage() = 0;                 // Pb_Tab_Principal_Click(0)
    // The first page of the new project, asking nothing.
    virtual void showFirstPageOfNewProject() { showFirstPage(); }
    // False when the page change was refused (the question about the thermal solution).
    virtual bool isFirstPageShown() const = 0;
    // Save tools after New: menu_guardar off, menu_guardar_como and tSave on, tVista1/2 off.
    virtual void setToolsOfNewProject() = 0;
    virtual bool isSaveEnabled() const = 0;           // menu_guardar
    virtual void setSaveEnabled(bool enabled) = 0;
    virtual void relayoutToolbar() = 0;
    virtual void refreshSolutionPage() = 0;           // PonerFotosyTexto(0)
    virtual void readProject() = 0;                   // Proyecto_Abrir on Fichero_Proyecto
    // Writes the whole project to the path; the previous file stays as it was on failure.
    virtual ProjectWriteResult writeProject(const QString &path) = 0;
    // The lock and the stamp of the window's project file.
    virtual ProjectFileSession &fileSession() { return m_session; }

private:
    ProjectFileSession m_session;
};

class ProjectCommands
{
public:
    explicit ProjectCommands(ProjectWindowHost &host) : m_host(host) {}

    // -1 while New and Open must not ask about saving (the start-up's ABRIR).
    qint16 Sin_Preguntar_Guardar = 0;

    // New: asks Yes/No/Cancel while the window is visible; Cancel, or a save that fails or is
    // cancelled, stops it. With the chooser flag -1 the New Project chooser is shown.
    void menu_nuevo_Click(qint16 mostrarSelector);
    // Open: asks as New does, then the Open dialog. A chosen file that another program holds
    // is opened read-only or not at all; the page question comes before the file is read, and
    // its No gives the Open up: the project, its results and the page on show stay as they were.
    void menu_abrir_Click();
    // A file named at start-up: taken as Open takes it (its lock, or read-only, or not at all)
    // and read. False when the user did not open it.
    bool openNamedFile(const QString &path);
    // The Save tool: Save while menu_guardar is enabled and the file is not read-only, else Save As.
    SaveResult saveTool();
    // Save: to Fichero_Proyecto, or through Save As when the project has no file yet.
    SaveResult Guardar();
    SaveResult Guardar_Como();
    SaveResult Guardar_Proyecto();
    SaveResult Guardar_Proyecto_Como();

private:
    // The lock of a file to open; a file another program holds is offered read-only. False
    // when the user declines.
    bool lockToOpen(const QString &path, bool &readOnly, bool &newlyLocked);
    enum class Target { Write, SaveElsewhere, Stop };
    // Before a write to the path: the lock (a file another program holds is not written) and
    // whether the file changed since it was read or written (the user decides).
    Target checkTarget(const QString &path, bool &newlyLocked);
    // The project's file checked before a save: nothing when it may be written, else what the
    // save came to (saved elsewhere, or cancelled).
    std::optional<SaveResult> refusedTarget(bool &newlyLocked);
    // A written file is this window's: its lock kept, its stamp taken, no longer read-only.
    void ownWrittenFile(const QString &path);
    QString captionOf(const QString &path) const;

    // Writes Fichero_Proyecto with the error box armed and the busy pointer on; a failure
    // of any kind counts as a failed write.
    ProjectWriteResult writeProjectFile();

    bool askToSaveFirst(int titleText, bool questionIcon);

    ProjectWindowHost &m_host;
    bool m_overwriteRefused = false;
    QString m_refusedName;
};

// The file name of a path: what follows its last "\" or "/"; empty without one.
QString Obtener_Nombre_Fichero(const QString &path);
