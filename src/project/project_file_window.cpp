/*
 * Moves a project between the main window's controls and its file. A save copies the controls into
 * a ProjectValues and hands that to the writer. An open resets the project, lets the reader work
 * on copies of the values and the model, and only then makes the model current and replays the
 * recorded changes through WindowControlSink. All of it reaches the window through one installed
 * ProjectFileHost, which has to be set before a command or a save runs.
 */
#include "project/project_file_window.h"

#include "common/catalogue.h"
#include "common/choice_controls_widget.h"
#include "common/error_box.h"
#include "common/ini_file.h"
#include "common/mouse_pointer_widget.h"
#include "common/project_file_errors.h"
#include "common/main_state.h"
#include "project/enclosure_colours.h"
#include "project/project_file.h"
#include "project/project_pages_host.h"
#include "project/project_reset_window.h"
#include "project/project_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Not owned: nothing here deletes it, so the host must outlive its use or be replaced with null.
ProjectFileHost *theFileHost = nullptr;

ProjectFileHost *fileHost()
{
    return theFileHost;
}

// The opening bracket is part of the test, so "PropertiesListColors(0)" and
// "PropertiesListColors(1)" match while projectControlsOf passes over other trees.
bool isColourList(const QString &name)
{
    return name.startsWith(QLatin1String("PropertiesListColors("));
}

// The lock and stamp of the project file of one main window; it goes with the window.
class WindowFileSession : public QObject
{
public:
    using QObject::QObject;
    ProjectFileSession session;
};

ProjectCommands &commands()
{
    // Built on the first call with the host installed at that moment; the object then serves every
    // later command.
    static ProjectCommands theCommands(*fileHost());
    // Read again at each call, because the commands object outlives a single command and the
    // setting may have changed.
    theCommands.Sin_Preguntar_Guardar = fileHost()->skipSaveQuestion();
    return theCommands;
}

} // namespace

ProjectValues projectControlsOf(QWidget *window)
{
    ProjectValues values;
    if (!window)
        return values;
    // Has to come before the search below: controls of a page not yet filled would be missing or
    // without their values.
    if (ProjectFileHost *host = fileHost())
        host->fillPagesOf(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty())
            continue;
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            values.setText(name, box->text());
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries.append(list->itemText(i));
            // The entries go in before the index, since setItems puts the index back to -1.
            values.setItems(name, entries);
            values.setIndex(name, list->currentIndex());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            // A plain push button has no state to keep, so only check boxes, radio buttons and the
            // like are recorded.
            if (button->isCheckable())
                values.setChecked(name, button->isChecked());
        } else if (auto *colours = qobject_cast<QTreeWidget *>(control); colours && isColourList(name)) {
            QStringList keys;
            // A colour is recorded by the key stored in column 0, not by the text the user sees.
            for (int i = 0; i < colours->topLevelItemCount(); ++i)
                keys.append(colours->topLevelItem(i)->data(0, ColourKeyRole).toString());
            values.setItems(name, keys);
            // -1 stands for no current colour, as in a combo box.
            values.setIndex(name, colours->currentItem() ? colours->indexOfTopLevelItem(colours->currentItem()) : -1);
            // isHidden() tells whether the list itself was hidden; isVisible() would also be false
            // when merely its page is not on show.
            values.setVisible(name, !colours->isHidden());
        }
    }
    // Filling the record logged a change for each value. They are dropped so that a later replay
    // carries only what the file reader sets.
    values.clearChanges();
    return values;
}

WindowControlSink::WindowControlSink(QWidget *window) : m_window(window)
{
    if (ProjectFileHost *host = fileHost())
        host->fillPagesOf(window);
}

void WindowControlSink::setText(const QString &control, const QString &text)
{
    // A name that is not found gives null, which both casts pass on, so a change for an absent
    // control is dropped silently.
    QWidget *widget = m_window->findChild<QWidget *>(control);
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
}

void WindowControlSink::setIndex(const QString &control, int index)
{
    QWidget *widget = m_window->findChild<QWidget *>(control);
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // With three entries, index 3 is refused and Proyecto_Abrir then treats the file as
        // unreadable; -1 passes and clears the choice.
        if (index >= list->count())
            throw Failure(380, QStringLiteral("Vetrisol"), QStringLiteral("Invalid property value"));
        list->setCurrentIndex(index);
    } else if (auto *colours = qobject_cast<QTreeWidget *>(widget)) {
        // A row beyond the end gives a null item, so here the choice is cleared and nothing is
        // thrown.
        colours->setCurrentItem(index >= 0 ? colours->topLevelItem(index) : nullptr);
    }
}

void WindowControlSink::setChecked(const QString &control, bool on)
{
    setOptionChecked(m_window->findChild<QAbstractButton *>(control), on);
}

void WindowControlSink::setItems(const QString &control, const QStringList &items)
{
    if (auto *list = m_window->findChild<QComboBox *>(control))
        fillList(list, items);
}

void WindowControlSink::runAction(const QString &action, int argument)
{
    // Handled ahead of the page lookup, as this action and the next do not need the pages host.
    if (action == QLatin1String(ProjectFileAction::IgnoreMaterialClick)) {
        Ignorar_Click_Material = qint16(argument);
        return;
    }
    if (action == QLatin1String(ProjectFileAction::ProjectTypeScreens)) {
        runStep(QStringLiteral("Proyecto_Abrir"), [] { fileHost()->applyProjectTypeScreens(); });
        return;
    }
    // The rest is shown by the pages.
    ProjectPagesHost *pages = projectPagesHost();
    if (!pages)
        return;
    if (action == QLatin1String(ProjectFileAction::RedrawBasket))
        pages->showBasket();
    else if (action == QLatin1String(ProjectFileAction::DrawEnclosures))
        pages->drawEnclosures();
    else if (action == QLatin1String(ProjectFileAction::EquipmentTreeFromList))
        pages->showEquipmentTree();
    else if (action == QLatin1String(ProjectFileAction::EquipmentGridFromTree))
        pages->showEquipmentGrid();
    else if (action == QLatin1String(ProjectFileAction::ColourOfFile))
        pages->showColourOfFile(argument, m_colourNotInList);
}

void Proyecto_Abrir()
{
    ProjectFileHost *host = fileHost();
    QWidget *w = host ? host->projectWindow() : nullptr;
    if (!w)
        return;
    setBusyPointer();
    // Comes before anything is read, so that a value the file does not set is that of a new
    // project and not of the one open before.
    Inicializar_Proyecto_Nuevo();
    setBusyPointer();
    host->setToolsOfOpenedProject();
    host->relayoutToolbar();

    IniFile file;
    QString refusal;
    // A load that fails without a refusal text is not ended here: readProjectFile gets the file as
    // it stands and decides.
    if (!loadProjectFile(Fichero_Proyecto, file, &refusal) && !refusal.isEmpty()) {
        // Told why, and as for any file that fails: a new project, no Save over the file.
        Error_Fichero_Mostrado = QStringLiteral("NO");
        Mensaje_Error_Abrir(refusal);
        host->setSaveEnabled(false);
        host->relayoutToolbar();
        return;
    }
    // The reader changes only these copies of the controls and the model; if it returns false,
    // both are thrown away.
    ProjectValues values = projectControlsOf(w);
    ProjectModel model = ProjectModel::current();
    if (!readProjectFile(file, values, model, Ruta_Base_Datos())) {
        // A reset project is saved only under a new name, never over the file that failed.
        host->setSaveEnabled(false);
        host->relayoutToolbar();
        return;
    }
    // Precedes the replay, because the pages asked to redraw the basket or the enclosures show the
    // current project.
    model.makeCurrent();
    WindowControlSink sink(w);
    // Needed before the replay: the ColourOfFile action passes this colour on to the pages.
    sink.setColourNotInList(model.colourNotInList);
    try {
        replayChanges(values.changes(), sink);
        // The installation choices read before the basket chose their default range: the page
        // goes back to the range of the basket.
        runStep(QStringLiteral("Proyecto_Abrir"), [] {
            if (ProjectPagesHost *pages = projectPagesHost())
                pages->showRangeOfLastEnclosure();
        });
    } catch (...) {
        // A file that cannot be shown counts as unreadable: one box, a clean new project, and
        // no Save over the file.
        Error_Fichero_Mostrado = QStringLiteral("NO");
        Mensaje_Error_Abrir();
        host->setSaveEnabled(false);
        host->relayoutToolbar();
    }
}

ProjectWriteResult Escribir_Fichero_Proyecto(const QString &path)
{
    QWidget *w = fileHost()->projectWindow();
    setBusyPointer();
    // Must run before the controls and the model are copied, or what the pages hold beyond their
    // controls would be missing from the file.
    if (ProjectPagesHost *pages = projectPagesHost())
        pages->storePages();
    const ProjectValues values = projectControlsOf(w);
    ProjectModel model = ProjectModel::current();
    const ProjectWriteResult result = saveProjectFile(path, values, model);
    // The writer gets the model by reference and may change its type; the type is taken back
    // whatever the result.
    Tipo_Proyecto = model.Tipo_Proyecto;
    return result;
}

void menu_nuevo_Click(bool showChooser)
{
    commands().menu_nuevo_Click(showChooser ? -1 : 0);
}

void menu_abrir_Click()
{
    commands().menu_abrir_Click();
}

void openProjectFile(const QString &path)
{
    commands().openNamedFile(path);
}

bool Guardar()
{
    const SaveResult result = commands().Guardar();
    // Only a cancel clears the flag. Another result that is not Saved also returns false but
    // leaves the flag alone.
    if (result == SaveResult::Cancelled)
        Cerrando_Aplicacion = 0;
    return result == SaveResult::Saved;
}

bool Guardar_Como()
{
    const SaveResult result = commands().Guardar_Como();
    if (result == SaveResult::Cancelled)
        Cerrando_Aplicacion = 0;
    return result == SaveResult::Saved;
}

ProjectFileSession *projectFileSessionOf(QWidget *window, bool create)
{
    if (!window)
        return nullptr;
    static const QString name = QStringLiteral("projectFileSession");
    // WindowFileSession has no Q_OBJECT macro, so qobject_cast cannot be used on it. Only direct
    // children are searched, which keeps out the session of a window nested in this one.
    auto *holder = dynamic_cast<WindowFileSession *>(window->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    if (!holder && create) {
        // The window becomes the parent and deletes the session with itself; callers must not keep
        // the returned pointer longer.
        holder = new WindowFileSession(window);
        holder->setObjectName(name);
    }
    return holder ? &holder->session : nullptr;
}

ProjectFileHost *projectFileHost()
{
    return theFileHost;
}

void setProjectFileHost(ProjectFileHost *host)
{
    theFileHost = host;
}

void releaseProjectFile(QWidget *window)
{
    // Asks without creating: a window that never had a session has nothing to let go.
    if (ProjectFileSession *session = projectFileSessionOf(window, false))
        session->release();
}

void registerProjectResetAfterOpenError()
{
    setProjectResetAfterOpenError([] { Inicializar_Proyecto_Nuevo(); });
}
