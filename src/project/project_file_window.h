#pragma once
// The project file and its commands on the main window: the controls moved to and from the
// record of control values, the reader and writer, and New, Open, Save and Save As.
#include "project/project_commands.h"
#include "project/project_values.h"

#include <QString>

class QWidget;

// What the file routines need of the main window beyond the commands' own needs.
class ProjectFileHost : public ProjectWindowHost
{
public:
    // The window whose controls hold the project; null when there is none.
    virtual QWidget *projectWindow() const = 0;
    // Fills the pages not yet filled when `window` is the program's window.
    virtual void fillPagesOf(QWidget *window) = 0;
    // Save, Save As and tSave on, for a file that was opened.
    virtual void setToolsOfOpenedProject() = 0;
    virtual qint16 skipSaveQuestion() const = 0;     // Omitir_Pregunta_Guardar
};
// The host of the file routines and the commands; set once with the first main window.
ProjectFileHost *projectFileHost();
void setProjectFileHost(ProjectFileHost *host);

// The values of the main window's input controls, by object name.
ProjectValues projectControlsOf(QWidget *window);
// Control changes made on the main window's controls, found by object name.
class WindowControlSink : public ControlSink
{
public:
    explicit WindowControlSink(QWidget *window);
    void setText(const QString &control, const QString &text) override;
    void setIndex(const QString &control, int index) override;
    void setChecked(const QString &control, bool on) override;
    void setItems(const QString &control, const QStringList &items) override;
    void runAction(const QString &action, int argument) override;
    // The file's colour that its list does not hold, kept as the project's colour.
    void setColourNotInList(const QString &colour) { m_colourNotInList = colour; }

private:
    QWidget *m_window;
    QString m_colourNotInList;
};

// Reads Fichero_Proyecto into the project (after a new-project reset). The busy pointer stays on.
void Proyecto_Abrir();
// Writes the project to a file; the previous file stays as it was when this fails.
ProjectWriteResult Escribir_Fichero_Proyecto(const QString &path);

// The commands as the main window's menus and toolbar run them.
void menu_nuevo_Click(bool showChooser);
void menu_abrir_Click();
// Opens a file named on the command line, with its lock (or read-only, or not at all).
void openProjectFile(const QString &path);
// True only when the project was written. Save As sets Cerrando_Aplicacion to 0 when its
// dialog is cancelled.
bool Guardar();
bool Guardar_Como();

// The lock and stamp of the project file of a window (made on first use when `create`).
ProjectFileSession *projectFileSessionOf(QWidget *window, bool create);
// Lets go of the lock of the window's project file (the window closes).
void releaseProjectFile(QWidget *window);

// Registers the new-project reset as the one the open-error box runs.
void registerProjectResetAfterOpenError();
