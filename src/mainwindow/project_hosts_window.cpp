/*
 * Lets the project's file routines, commands and panels reach the main window through host
 * interfaces. One adapter is tied to a given window by reference and serves both the project
 * panels and the enclosure page; the other holds no window and looks up the current one when it is
 * called. installProjectHosts registers both, and removeProjectHosts withdraws the first, which
 * has to happen before its window is destroyed. Requests for pages (2) to (5) go through the
 * window's page accessors, which fill those pages on first use.
 */
#include "mainwindow/project_hosts_window.h"

#include "common/mouse_pointer_widget.h"
#include "common/tool_tip_widget.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "enclosure/enclosure_page.h"
#include "enclosure/enclosure_page_host.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/main_window.h"
#include "project/new_project_dialog.h"
#include "project/project_file_window.h"
#include "project/project_pages_host.h"
#include "project/project_reset_window.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "thermal/solution_page.h"
#include "thermal/page_hook.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>

#include <memory>

namespace {
// One object stands behind two interfaces, so it is registered twice and both registrations must
// be cleared together. It keeps a plain reference to the window and must not outlive it.
class MainWindowProjectPages final : public ProjectPagesHost, public EnclosurePageHost
{
public:
    explicit MainWindowProjectPages(Frm_Principal_NewDesign &window) : m_window(window) {}
    Frm_Principal_NewDesign &window() const { return m_window; }

    EnclosurePage *enclosurePage() const override { return m_window.enclosurePage(); }

    bool hasPages() const override { return m_window.projectDataPage != nullptr; }
    void whenShown(std::function<void()> work) override { m_window.whenShown(std::move(work)); }
    void showWindow() override { m_window.show(); }
    void runWorkAfterShow() override { m_window.runWorkAfterShow(); }
    void resetPages(NewProjectStep step, int part) override
    {
        // Page by page, in the window's order; the pages not on show at start take part once
        // they are filled (the window fills them when it is first shown).
        if (ProjectDataPage *page = m_window.projectDataPage)
            page->resetForNewProject(step);
        // This test has to stay ahead of the accessors below. Asking for one of pages (2) to (5)
        // fills them, so without it a reset made before the first show would build them early.
        if (!m_window.pagesBuilt())
            return;
        if (EnclosurePage *page = m_window.enclosurePage())
            page->resetForNewProject(step, part);
        if (TemperaturePage *page = m_window.temperaturePage())
            page->resetForNewProject(step);
        if (PowerPage *page = m_window.powerPage())
            page->resetForNewProject(step);
        if (SolutionPage *page = m_window.solutionPage())
            page->resetForNewProject(step, part);
    }
    // Unlike resetPages, this does not ask pagesBuilt first, so the call itself fills pages (2) to
    // (5) when they are still empty. The other page calls below work the same way.
    void showBasket() override
    {
        if (EnclosurePage *page = m_window.enclosurePage())
            page->showBasketOfProject();
    }
    void drawEnclosures() override
    {
        if (EnclosurePage *page = m_window.enclosurePage())
            page->drawEnclosuresOfProject();
    }
    void showEquipmentTree() override
    {
        if (PowerPage *page = m_window.powerPage())
            page->showEquipmentTreeOfProject();
    }
    void showEquipmentGrid() override
    {
        if (PowerPage *page = m_window.powerPage())
            page->showEquipmentGridOfProject();
    }
    void showColourOfFile(int list, const QString &colourNotInList) override
    {
        if (EnclosurePage *page = m_window.enclosurePage())
            page->showColourOfFile(list, colourNotInList);
    }
    // The leading :: picks the free function. Without it the name would resolve to this method,
    // which would call itself without end.
    void showRangeOfLastEnclosure() override { ::showRangeOfLastEnclosure(); }
    void storePages() override
    {
        if (PowerPage *page = m_window.powerPage())
            page->storeEquipmentOfProject();
    }

    bool pagesBuilt() const override { return m_window.pagesBuilt(); }
    // Tabs count from 0 and page panels from 1, so tab 1 is the enclosure page, panel (2).
    void showEnclosurePage() override { m_window.Pb_Tab_Principal_Click(1); }
    clsToolTip *toolTips() const override { return m_window.toolTips(); }
    QString statusText() const override { return m_window.ActiveBar2->statusText(); }
    void setStatusText(const QString &text) override { m_window.ActiveBar2->setStatusText(text); }

private:
    Frm_Principal_NewDesign &m_window;
};

// Owns the adapter; the two host setters are given only its raw pointer. It is empty before the
// first install and after a removal.
std::unique_ptr<MainWindowProjectPages> thePages;

// The program's window, whichever is built, as the file routines and commands see it.
class MainWindowFileHost final : public ProjectFileHost
{
public:
    // Null while no main window exists. Callers that dereference the result, tool() among them,
    // may therefore run only during the life of a window; skipSaveQuestion makes its own null
    // test.
    static Frm_Principal_NewDesign *mainWindow() { return Frm_Principal_NewDesign::instance(); }
    // Finds an action by band and name. The callers below use the result at once, so both strings
    // must match an entry of the command bar.
    static QAction *tool(const char *band, const char *name)
    {
        return mainWindow()->ActiveBar2->tool(QLatin1String(band), QLatin1String(name));
    }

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
    // exec() blocks until the chooser is closed, so whatever the user picked has been dealt with
    // by the time the caller goes on. The dialog lives on the stack and is gone on return.
    void showNewProjectChooser() override
    {
        Frm_Nuevo chooser(mainWindow());
        chooser.exec();
    }
    void applyProjectTypeScreens() override { mainWindow()->VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto(); }
    void showFirstPage() override { mainWindow()->Pb_Tab_Principal_Click(0); }
    void showFirstPageOfNewProject() override { mainWindow()->showFirstPageOfNewProject(); }
    // isHidden() reads the panel's own flag, not whether it can be seen on screen: a panel that
    // was not hidden itself counts as shown even while the whole window is still invisible. Index
    // 1 is the first page.
    bool isFirstPageShown() const override { return !mainWindow()->C1Elastic1_Principal[1]->isHidden(); }
    // The menu's Save goes off while the toolbar's Save stays on. isSaveEnabled reads the menu
    // entry, so it answers false right after this call and true after setToolsOfOpenedProject.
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
    // The session attached to the current window comes first. The fallback names the base class
    // explicitly, so that it runs the inherited version and does not come back into this override.
    ProjectFileSession &fileSession() override
    {
        if (ProjectFileSession *session = projectFileSessionOf(mainWindow(), true))
            return *session;
        return ProjectWindowHost::fileSession();
    }

    QWidget *projectWindow() const override { return mainWindow(); }
    // The cast yields null for a null pointer or another kind of window, and the call then does
    // nothing.
    void fillPagesOf(QWidget *window) override
    {
        if (auto *main = qobject_cast<Frm_Principal_NewDesign *>(window))
            main->buildPages();
    }
    void setToolsOfOpenedProject() override
    {
        tool("mnuFile", "menu_guardar")->setEnabled(true);
        tool("mnuFile", "menu_guardar_como")->setEnabled(true);
        tool("tbStandard", "tSave")->setEnabled(true);
    }
    // Without a window the answer is 0, which means the save question is asked as usual; -1 makes
    // New and Open skip it.
    qint16 skipSaveQuestion() const override { return mainWindow() ? mainWindow()->Omitir_Pregunta_Guardar : 0; }
};
} // namespace

// Installing for a second window replaces the adapter of the first, so the panels follow the
// window installed last.
void installProjectHosts(Frm_Principal_NewDesign &window)
{
    thePages = std::make_unique<MainWindowProjectPages>(window);
    setProjectPagesHost(thePages.get());
    setEnclosurePageHost(thePages.get());
    // The file commands outlive any one window: they always speak to the current one.
    static MainWindowFileHost fileHost;
    setProjectFileHost(&fileHost);
}

// Only the window that the adapter serves can remove it. If window B was installed after window A,
// the later removal of A finds B's adapter here and leaves it in place.
void removeProjectHosts(Frm_Principal_NewDesign &window)
{
    if (!thePages || &thePages->window() != &window)
        return;
    // The hosts are cleared before the adapter is destroyed, so neither setter's pointer is left
    // aimed at a deleted object. The file host stays registered, since it is static and holds no
    // window.
    setProjectPagesHost(nullptr);
    setEnclosurePageHost(nullptr);
    thePages.reset();
}
