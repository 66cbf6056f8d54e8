#include "project/project_file_window.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/ini_file.h"
#include "common/mouse_pointer_widget.h"
#include "common/project_file_errors.h"
#include "common/tree_list_widget.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_drawing.h"
#include "mainwindow/command_bar_widget.h"
#include "enclosure/enclosure_page.h"
#include "mainwindow/main_state.h"
#include "mainwindow/main_window.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "power/equipment_tree_panel.h"
#include "project/basket_grid_panel.h"
#include "project/enclosure_colours_panel.h"
#include "project/new_project_dialog.h"
#include "thermal/page_hook.h"
#include "project/project_file.h"
#include "project/project_reset_window.h"
#include "project/project_state.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

Frm_Principal_NewDesign *mainWindow()
{
    return Frm_Principal_NewDesign::instance();
}

QAction *tool(const char *band, const char *name)
{
    return mainWindow()->ActiveBar2->tool(QLatin1String(band), QLatin1String(name));
}

bool isColourList(const QString &name)
{
    return name.startsWith(QLatin1String("PropertiesListColors("));
}

void paintWithVisibleLists()
{
    EnclosurePage *page = mainWindow()->enclosurePage();
    for (QTreeWidget *list : page->PropertiesListColors) {
        if (list->isHidden() || !list->currentItem())
            continue;
        const ColourItem colour = selectedColourOf(list);
        Pintar_Color_Armario_Plano(colourValue(colour.value), colour.key, page->VDPro1->drawing());
    }
}

// The lock and stamp of the project file of one main window; it goes with the window.
class WindowFileSession : public QObject
{
public:
    using QObject::QObject;
    ProjectFileSession session;
};

ProjectFileSession *sessionOf(QWidget *window, bool create)
{
    if (!window)
        return nullptr;
    static const QString name = QStringLiteral("projectFileSession");
    auto *holder = dynamic_cast<WindowFileSession *>(window->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    if (!holder && create) {
        holder = new WindowFileSession(window);
        holder->setObjectName(name);
    }
    return holder ? &holder->session : nullptr;
}

// The main window as the file commands see it.
class MainWindowHost : public ProjectWindowHost
{
public:
    bool isWindowVisible() const override { return mainWindow()->isVisible(); }
    void setBusyCursor(bool busy) override { busy ? setBusyPointer() : setNormalPointer(); }
    void loadHiddenWindows() override
    {
        loadResultsWindowHidden();
        frm_ver::instance()->hide();
    }
    void setPageCheckMarker(const QString &marker) override { mainWindow()->fld_estat->setText(marker); }
    void setStatusCaption(const QString &caption) override { tool("StatusBar", "status2")->setText(caption); }
    QString statusCaption() const override { return tool("StatusBar", "status2")->text(); }
    void resetProject() override { Inicializar_Proyecto_Nuevo(); }
    bool isDataLoggerWindowLoaded() const override { return Frm_USB::instance() != nullptr; }
    void unloadDataLoggerWindow() override { Frm_USB::unload(); }
    void showNewProjectChooser() override
    {
        Frm_Nuevo chooser(mainWindow());
        chooser.exec();
    }
    void applyProjectTypeScreens() override { mainWindow()->VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto(); }
    void showFirstPage() override { mainWindow()->Pb_Tab_Principal_Click(0); }
    void showFirstPageOfNewProject() override { mainWindow()->showFirstPageOfNewProject(); }
    bool isFirstPageShown() const override { return !mainWindow()->C1Elastic1_Principal[1]->isHidden(); }
    void setToolsOfNewProject() override
    {
        tool("mnuFile", "menu_guardar")->setEnabled(false);
        tool("mnuFile", "menu_guardar_como")->setEnabled(true);
        tool("tbStandard", "tSave")->setEnabled(true);
        tool("tbStandard", "tVista1")->setChecked(false);
        tool("tbStandard", "tVista2")->setChecked(false);
    }
    bool isSaveEnabled() const override { return tool("mnuFile", "menu_guardar")->isEnabled(); }
    void setSaveEnabled(bool enabled) override { tool("mnuFile", "menu_guardar")->setEnabled(enabled); }
    void relayoutToolbar() override { mainWindow()->ActiveBar2->RecalcLayout(); }
    void refreshSolutionPage() override { PonerFotosyTexto(0); }
    void readProject() override { Proyecto_Abrir(); }
    ProjectWriteResult writeProject(const QString &path) override { return Escribir_Fichero_Proyecto(path); }
    ProjectFileSession &fileSession() override
    {
        if (ProjectFileSession *session = sessionOf(mainWindow(), true))
            return *session;
        return ProjectWindowHost::fileSession();
    }
};

ProjectCommands &commands()
{
    static MainWindowHost host;
    static ProjectCommands theCommands(host);
    theCommands.Sin_Preguntar_Guardar = mainWindow() ? mainWindow()->Omitir_Pregunta_Guardar : 0;
    return theCommands;
}

} // namespace

ProjectValues projectControlsOf(QWidget *window)
{
    ProjectValues values;
    if (!window)
        return values;
    if (auto *main = qobject_cast<Frm_Principal_NewDesign *>(window))
        main->buildPages();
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
            values.setItems(name, entries);
            values.setIndex(name, list->currentIndex());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (button->isCheckable())
                values.setChecked(name, button->isChecked());
        } else if (auto *colours = qobject_cast<QTreeWidget *>(control); colours && isColourList(name)) {
            QStringList keys;
            for (int i = 0; i < colours->topLevelItemCount(); ++i)
                keys.append(colourItemOf(colours->topLevelItem(i)).key);
            values.setItems(name, keys);
            values.setIndex(name, colours->currentItem() ? colours->indexOfTopLevelItem(colours->currentItem()) : -1);
            values.setVisible(name, !colours->isHidden());
        }
    }
    values.clearChanges();
    return values;
}

WindowControlSink::WindowControlSink(QWidget *window) : m_window(window)
{
    if (auto *main = qobject_cast<Frm_Principal_NewDesign *>(window))
        main->buildPages();
}

void WindowControlSink::setText(const QString &control, const QString &text)
{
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
        if (index >= list->count())
            throw Failure(380, QStringLiteral("Vetrisol"), QStringLiteral("Invalid property value"));
        list->setCurrentIndex(index);
    } else if (auto *colours = qobject_cast<QTreeWidget *>(widget)) {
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
    Frm_Principal_NewDesign *w = mainWindow();
    EnclosurePage *page = w->enclosurePage();
    if (action == QLatin1String(ProjectFileAction::RedrawBasket)) {
        ActualizarListaCestaDeLaCompra(Numero_Armarios, Armarios, page->fpSpread_Armarios,
                                       qint16(qMax(0, w->projectDataPage->Lst_metros_pulgadas->currentIndex())));
    } else if (action == QLatin1String(ProjectFileAction::DrawEnclosures)) {
        CargarPlanoAutocad(Numero_Armarios, Armarios, page->VDPro1->drawing(), 0);
        paintWithVisibleLists();
    } else if (action == QLatin1String(ProjectFileAction::EquipmentTreeFromList)) {
        dxTreelistPotencia_Abrir_Datos(w->powerPage()->dxTreeList4_1, nullptr);
    } else if (action == QLatin1String(ProjectFileAction::EquipmentGridFromTree)) {
        dxTreelistPotencia_AnadirNodo_Cesta(w->powerPage()->dxTreeList4_1, nullptr,
                                            w->powerPage()->fpSpread_MaterialDisipaPotencia, true);
    } else if (action == QLatin1String(ProjectFileAction::IgnoreMaterialClick)) {
        Ignorar_Click_Material = qint16(argument);
    } else if (action == QLatin1String(ProjectFileAction::ColourOfFile)) {
        if (argument == 0 || argument == 1) {
            // The list of the suite's material shows the file's colour, whatever the tree's
            // default range left on the page.
            QTreeWidget *list = page->PropertiesListColors[argument];
            QTreeWidget *other = page->PropertiesListColors[1 - argument];
            if (list->topLevelItemCount() > 0) {
                other->hide();
                list->show();
            }
            if (list->currentItem()) {
                takeColourOfList(list);
            } else if (!m_colourNotInList.isEmpty()) {
                // A colour the catalogue does not hold: its name is kept and the sun load is
                // taken on the safe side, with the list's most absorbing colour.
                Color_Armario = m_colourNotInList;
                double most = 0;
                for (int i = 0; i < list->topLevelItemCount(); ++i)
                    most = std::max(most, colourItemOf(list->topLevelItem(i)).data);
                Coeficiente_Solar_Color = most;
            }
        }
        paintWithVisibleLists();
    } else if (action == QLatin1String(ProjectFileAction::ProjectTypeScreens)) {
        runStep(QStringLiteral("Proyecto_Abrir"), [w] { w->VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto(); });
    }
}

void Proyecto_Abrir()
{
    Frm_Principal_NewDesign *w = mainWindow();
    if (!w)
        return;
    setBusyPointer();
    Inicializar_Proyecto_Nuevo();
    setBusyPointer();
    tool("mnuFile", "menu_guardar")->setEnabled(true);
    tool("mnuFile", "menu_guardar_como")->setEnabled(true);
    tool("tbStandard", "tSave")->setEnabled(true);
    w->ActiveBar2->RecalcLayout();

    IniFile file;
    QString refusal;
    if (!loadProjectFile(Fichero_Proyecto, file, &refusal) && !refusal.isEmpty()) {
        // Told why, and as for any file that fails: a new project, no Save over the file.
        Error_Fichero_Mostrado = QStringLiteral("NO");
        Mensaje_Error_Abrir(refusal);
        tool("mnuFile", "menu_guardar")->setEnabled(false);
        w->ActiveBar2->RecalcLayout();
        return;
    }
    ProjectValues values = projectControlsOf(w);
    ProjectModel model = ProjectModel::current();
    if (!readProjectFile(file, values, model, Ruta_Base_Datos())) {
        // A reset project is saved only under a new name, never over the file that failed.
        tool("mnuFile", "menu_guardar")->setEnabled(false);
        w->ActiveBar2->RecalcLayout();
        return;
    }
    model.makeCurrent();
    WindowControlSink sink(w);
    sink.setColourNotInList(model.colourNotInList);
    try {
        replayChanges(values.changes(), sink);
    } catch (...) {
        // A file that cannot be shown counts as unreadable: one box, a clean new project, and
        // no Save over the file.
        Error_Fichero_Mostrado = QStringLiteral("NO");
        Mensaje_Error_Abrir();
        tool("mnuFile", "menu_guardar")->setEnabled(false);
        w->ActiveBar2->RecalcLayout();
    }
}

ProjectWriteResult Escribir_Fichero_Proyecto(const QString &path)
{
    Frm_Principal_NewDesign *w = mainWindow();
    setBusyPointer();
    if (!w->powerPage()->chk_conocida->isChecked()) {
        qint16 row = 13;
        dxTreelistPotencia_Guardar_Datos(w->powerPage()->dxTreeList4_1, nullptr, row, false);
    }
    const ProjectValues values = projectControlsOf(w);
    ProjectModel model = ProjectModel::current();
    const ProjectWriteResult result = saveProjectFile(path, values, model);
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

void releaseProjectFile(QWidget *window)
{
    if (ProjectFileSession *session = sessionOf(window, false))
        session->release();
}

void registerProjectResetAfterOpenError()
{
    setProjectResetAfterOpenError([] { Inicializar_Proyecto_Nuevo(); });
}
