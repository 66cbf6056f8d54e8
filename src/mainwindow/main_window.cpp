/*
 * Builds and runs the main window: a command bar, a strip of seven tabs and eight page panels that
 * share one rectangle, so that visibility alone decides which is seen. The constructor leaves
 * panels 2 to 5 empty; buildPages fills them at the end of Form_Load or at the first call of one
 * of their accessors, and work that needs them waits in whenPagesBuilt. Tab clicks go through
 * Navigation to the wizard rules, tool clicks through ActiveBar2_ToolClick, and size changes
 * through Form_Resize, which places the panels before the controls on them. Most actions run under
 * runGuarded, so a failure is reported and the next action still runs. Saving and closing are tied
 * together by m_lastSaveSucceeded and Cerrando_Aplicacion.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/input_hosts_window.h"
#include "common/code_page_guard_widget.h"

#include "common/about_dialog.h"
#include "common/catalogue.h"
#include "common/desktop_open.h"
#include "common/browser_launch_widget.h"
#include "common/deferred_icon_style_widget.h"
#include "common/display_check_dialog.h"
#include "common/external_programs.h"
#include "common/input_helpers.h"
#include "common/mouse_pointer_widget.h"
#include "common/picture_format.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/window_helpers_widget.h"
#include "common/tool_tip_widget.h"
#include "common/window_placement_window.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/command_line.h"
#include "enclosure/enclosure_page.h"
#include "common/main_state.h"
#include "inputs/continent_map.h"
#include "report/report_tab_view.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "mainwindow/project_hosts_window.h"
#include "mainwindow/project_screens.h"
#include "mainwindow/reports_page.h"
#include "mainwindow/results_page.h"
#include "mainwindow/results_logger_hosts_widget.h"
#include "thermal/solution_page.h"
#include "inputs/temperature_page.h"
#include "thermal/calculation_window.h"
#include "mainwindow/help_guide.h"
#include "mainwindow/tool_commands.h"
#include "launcher/launcher_choices.h"
#include "common/window_rules.h"
#include "mainwindow/wizard_navigation.h"
#include "mainwindow/wizard_tab_widget.h"
#include "mainwindow/thermal_hosts_window.h"
#include "common/page_parts_widget.h"
#include "enclosure/enclosure_colours_panel.h"
#include "project/project_file_window.h"
#include "project/project_reset_window.h"
#include "project/project_state.h"
#include "report/report_state.h"
#include "mainwindow/selection_hosts_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>
#include <functional>
#include <utility>

namespace {
// Does not own the window. The constructor sets it, activation moves it to the window in use, and
// the destructor clears it only if it still names the window being destroyed.
Frm_Principal_NewDesign *theMainWindow = nullptr;

// The page area: tab strip on top, the page panels below.
class PageArea : public QWidget
{
public:
    using QWidget::QWidget;
    // May stay empty; the area then resizes without telling anyone.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
};
} // namespace

// The wizard's page changes, on the window's tabs and panels.
class Frm_Principal_NewDesign::Navigation : public Wizard::Host
{
public:
    // Borrows the window, which creates this object in its constructor and deletes it in its
    // destructor, so the pointer holds for the object's whole life.
    explicit Navigation(Frm_Principal_NewDesign *window) : w(window) {}

    int projectKind() const override { return Tipo_Proyecto; }
    // Asks for the panel's own hidden flag, not isVisible(): while the main window is hidden, as
    // during a start with a new project, isVisible() is false for every panel and the page on show
    // could not be told.
    bool panelVisible(int panel) const override { return !w->C1Elastic1_Principal[panel]->isHidden(); }
    void setPanelVisible(int panel, bool visible) override { w->C1Elastic1_Principal[panel]->setVisible(visible); }
    bool tabSelected(int tab) const override { return w->Pb_Tab_Principal[tab]->isSelectedStyle(); }
    void setTabSelected(int tab, bool selected) override { w->Pb_Tab_Principal[tab]->setSelectedStyle(selected); }
    bool confirm(int textNumber) override
    {
        // Only an explicit Yes counts as consent; any other answer reads as false.
        return Prompts::instance().message(Cargar_Texto(textNumber), Cargar_Texto(3452), Prompts::Icon::Question,
                                           Prompts::Buttons::YesNo)
            == Prompts::Answer::Yes;
    }
    void changePage(int leftTab, int enteredTab) override { Validar_Pagina_y_Cambiar(leftTab, enteredTab); }
    bool dataloggerReportPresent() const override { return Informe_Datalogger == 1; }
    void selectDataloggerReport() override { selectDataloggerReportPage(); }
    void reportFailure(const Failure &failure) override
    {
        showErrorBox(QStringLiteral("Pb_Tab_Ptrincipal_Click"), failure);
    }

private:
    Frm_Principal_NewDesign *w;
};

// Creates the parts in the order they depend on each other: the bar, the page area, the tabs, the
// panels, then the hosts and guards that work on them. Qt holds back resize events until a window
// is shown, so the resize below does not reach Form_Resize before the bar and the panels exist.
Frm_Principal_NewDesign::Frm_Principal_NewDesign(QWidget *parent)
    : QMainWindow(parent), m_navigation(new Navigation(this)), m_toolTips(new clsToolTip(this))
{
    theMainWindow = this;
    installResultsAndLoggerHosts();
    installProjectHosts(*this);
    setObjectName(QStringLiteral("Frm_Principal_NewDesign"));
    setWindowTitle(programTitle);
    // The sizes are in twips at 15 to the pixel: 16845 by 12615 gives 1123 by 841 pixels, without
    // the window frame.
    resize(WindowRules::pixels(16845), WindowRules::pixels(12615));

    ActiveBar2 = new CommandBar(this);
    connect(ActiveBar2, &CommandBar::ToolClick, this, &Frm_Principal_NewDesign::ActiveBar2_ToolClick);

    auto *area = new PageArea(this);
    area->setObjectName(QStringLiteral("pageArea"));
    area->onResize = [this] { layoutPanels(); };
    setCentralWidget(area);

    C1Elastic_TabPrincipal = new QWidget(area);
    C1Elastic_TabPrincipal->setObjectName(QStringLiteral("C1Elastic_TabPrincipal"));
    // Without this the strip would not paint the green that Form_Load puts into its palette.
    C1Elastic_TabPrincipal->setAutoFillBackground(true);
    // Text numbers of the captions, by tab index. The caption of tab 5 is set again in
    // VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto, because it depends on the project kind.
    static const int tabTexts[7] = {13, 14, 15, 16, 9017, 18, 9820};
    for (int i = 0; i < 7; ++i) {
        auto *tab = new WizardTab(C1Elastic_TabPrincipal);
        tab->setObjectName(PageParts::indexed(QStringLiteral("Pb_Tab_Principal"), i));
        tab->setText(Cargar_Texto(tabTexts[i]));
        // Lefts and widths are worked out in twips with a 30 twip gap: tab 0 starts at 30, which
        // is 2 pixels, and tab 1 at 60 plus one tab width. The strip height is already in pixels.
        // These places hold until lineUpTabs closes the gaps of hidden tabs.
        tab->setGeometry(WindowRules::pixels(30 + i * (tabWidth + 30)), 0, WindowRules::pixels(tabWidth),
                         tabStripHeight);
        connect(tab, &QAbstractButton::clicked, this, [this, i] { Pb_Tab_Principal_Click(i); });
        connect(tab, &WizardTab::hovered, this, [this, i] { Pb_Tab_Principal_MouseMove(i); });
        Pb_Tab_Principal[i] = tab;
    }

    auto *startPanel = new QFrame(area);
    startPanel->setObjectName(QStringLiteral("C1Elastic1_Principal(0)"));
    C1Elastic1_Principal[0] = startPanel;
    projectDataPage = new ProjectDataPage(area);
    // The pages not on show at start are filled by buildPages.
    m_enclosurePage = new EnclosurePage(area, false);
    m_temperaturePage = new TemperaturePage(area, false);
    m_powerPage = new PowerPage(area, false);
    // The members are passed directly. The accessors temperaturePage() and powerPage() would fill
    // the pages at once and undo the deferral.
    installInputHosts(this, projectDataPage, m_temperaturePage, m_powerPage);
    m_solutionPage = new SolutionPage(area, false);
    resultsPage = new ResultsPage(area);
    reportsPage = new ReportsPage(area);
    C1Elastic1_Principal[1] = projectDataPage;
    C1Elastic1_Principal[2] = m_enclosurePage;
    C1Elastic1_Principal[3] = m_temperaturePage;
    C1Elastic1_Principal[4] = m_powerPage;
    C1Elastic1_Principal[5] = m_solutionPage;
    C1Elastic1_Principal[6] = resultsPage;
    C1Elastic1_Principal[7] = reportsPage;
    // Starts at 1, so panel 0 is the one left unhidden until the first tab change.
    for (int panel = 1; panel < 8; ++panel) {
        C1Elastic1_Principal[panel]->setFrameShape(QFrame::NoFrame);
        C1Elastic1_Principal[panel]->hide();
    }
    // Shortcuts to frames that belong to the pages; the layout pass looks in them for docked
    // windows.
    Picture_Resultados = resultsPage->Picture_Resultados;
    Picture_USB = resultsPage->Picture_USB;
    Picture_Informes = reportsPage->Picture_Informes;

    // F1 explains the page on show; the Help menu's Contents opens the guide's first page.
    auto *pageHelp = new QAction(this);
    pageHelp->setObjectName(QStringLiteral("pageHelp"));
    pageHelp->setShortcut(QKeySequence::HelpContents);
    pageHelp->setShortcutContext(Qt::WindowShortcut);
    connect(pageHelp, &QAction::triggered, this, [this] {
        runGuarded([this] { showPageHelp(); },
                   [this](const Failure &failure) { showErrorBox(QStringLiteral("Activerbar_ToolClick"), failure); });
    });
    addAction(pageHelp);

    fld_estat = new QLineEdit(area);
    fld_estat->setObjectName(QStringLiteral("fld_estat"));
    fld_estat->hide();

    m_toolTips->Create(this);
    // The comparison keeps an unchanged tip from being written to the status bar again.
    m_toolTips->setStatusEcho([this](const QString &tip) {
        if (ActiveBar2->statusText() != tip)
            ActiveBar2->setStatusText(tip);
    });

    // The handler is shared by the whole program, not held by this window, so the destructor has
    // to take it out again.
    Settings::setMessageHandler([](const QString &text) { Prompts::instance().message(text, QString()); });
    registerProjectResetAfterOpenError();
    installSelectionHosts(*this);
    installDesignWindowHost();
    // Pages 2 to 5 have no contents yet, so buildPages repeats this for them once they are filled.
    guardCodePageOfBoxes(this);
    layoutPanels();
}

// Fills the four deferred pages in one go and then runs the work that waited for them. Further
// calls return at once.
void Frm_Principal_NewDesign::buildPages()
{
    if (m_pagesBuilt)
        return;
    // Set before the building starts: an accessor called while a page is being built comes back
    // here through filled(), and would otherwise start the build again.
    m_pagesBuilt = true;
    m_enclosurePage->build();
    m_temperaturePage->build();
    m_powerPage->build();
    m_solutionPage->build();
    connectSolutionPage(m_solutionPage);
    for (int page = 2; page <= 5; ++page)
        guardCodePageOfBoxes(C1Elastic1_Principal[page]);
    // Emptied after the pages have gained their controls and before the waiting work, which looks
    // controls up by name.
    m_controls.clear();
    layoutPanels();
    // The list is moved out before the loop, so the member is empty while the work runs. A
    // whenPagesBuilt call made from inside such work runs at once, because m_pagesBuilt is already
    // set, and cannot change the list being walked.
    for (const auto &work : std::exchange(m_afterPages, {}))
        work();
}

// Runs the work now or queues it in call order. Queued work must keep copies of what it needs,
// since the caller has returned by the time it runs; the layout pass captures its inputs by value
// for this reason.
void Frm_Principal_NewDesign::whenPagesBuilt(std::function<void()> work)
{
    if (m_pagesBuilt)
        work();
    else
        m_afterPages.push_back(std::move(work));
}

// The gate behind the page accessors: asking for one page fills all four. The const_cast lets
// const callers trigger that one-time fill.
const Frm_Principal_NewDesign &Frm_Principal_NewDesign::filled() const
{
    const_cast<Frm_Principal_NewDesign *>(this)->buildPages();
    return *this;
}

// Never returns an unfilled page, but the first call may be slow and runs the waiting work. Code
// that must not cause the fill uses the m_ members or tests m_pagesBuilt first, as the layout pass
// does for the solution page.
EnclosurePage *Frm_Principal_NewDesign::enclosurePage() const { return filled().m_enclosurePage; }
TemperaturePage *Frm_Principal_NewDesign::temperaturePage() const { return filled().m_temperaturePage; }
PowerPage *Frm_Principal_NewDesign::powerPage() const { return filled().m_powerPage; }
SolutionPage *Frm_Principal_NewDesign::solutionPage() const { return filled().m_solutionPage; }

QFrame *Frm_Principal_NewDesign::Picture_Fanbox() const
{
    return solutionPage()->Picture_Fanbox;
}

Frm_Principal_NewDesign::~Frm_Principal_NewDesign()
{
    // With two main windows the pointer may already name the other one, which must stay reachable.
    if (theMainWindow == this)
        theMainWindow = nullptr;
    removeProjectHosts(*this);
    Settings::setMessageHandler({});
    // Navigation has no Qt parent to delete it.
    delete m_navigation;
}

// Null before the first window is constructed and after the current one is destroyed, so callers
// have to test it.
Frm_Principal_NewDesign *Frm_Principal_NewDesign::instance()
{
    return theMainWindow;
}

void Frm_Principal_NewDesign::startupFailure(const Failure &failure, int step)
{
    showStartupErrorBox(failure, step);
}

// Runs the start as a fixed series of guarded steps: a failing step shows its number and the start
// goes on with the next. The order matters, for instance the project kind is set before the first
// tab is entered, and the command line is handled after the window has its size.
void Frm_Principal_NewDesign::Form_Load(const QString &commandLine)
{
    int line = 0;
    auto step = [this, &line](auto &&action) {
        // Counted before the action runs, so the number in the error box matches the one at the
        // end of each step's first line; a failure while setting the logo reports 7. Adding or
        // removing a step shifts all later numbers.
        ++line;
        runGuarded(action, [this, &line](const Failure &failure) { startupFailure(failure, line); });
    };

    step([this] { Comprobar_Configuracion_Pantalla(this); });                               // 1
    step([] { Marca_Propia = brandFlag(Cargar_Texto(4001)); });                             // 2
    step([this] { Centrar_Formulario(this); });                                             // 3
    step([] { Configurar_Scripts_Navegador(); });                                           // 4
    step([this] {                                                                           // 5
        Leer_Idioma();
        projectDataPage->Lst_metros_pulgadas->setVisible(Idioma == 6);
        projectDataPage->Lbl_metros_pulgadas->setVisible(Idioma == 6);
    });
    // Does nothing but is still counted, which keeps the later steps at their marked numbers.
    step([] {});                                                                            // 6: no such bar option here
    step([this] {                                                                           // 7
        const QString logo = ProgramPaths::resolve(QStringLiteral("\\bmp\\malverton.ico"));
        // Read when first drawn; a file that does not start like a picture is tried at once.
        if (!QFileInfo::exists(logo) || (!startsLikeAPicture(logo) && QIcon(logo).isNull()))
            throw Failure(53, QStringLiteral("Vetrisol"), QStringLiteral("File not found: ") + logo);
        // Not reached when the file is unusable: the throw above leaves the tool with the icon it
        // had.
        ActiveBar2->tool(QStringLiteral("tbStandard"), QStringLiteral("tLogo"))->setIcon(iconReadWhenDrawn(logo));
    });
    step([this] {                                                                           // 8
        ActiveBar2->tool(QStringLiteral("StatusBar"), QStringLiteral("status"))->setText(QString());
        ActiveBar2->tool(QStringLiteral("StatusBar"), QStringLiteral("status2"))->setText(QString());
    });
    step([this] { ActiveBar2->RecalcLayout(); });                                           // 9
    // The pointer's shape is read from its theme: only once there is a window to show it.
    step([this] { whenShown([] { setBusyPointer(); }); });                                  // 10
    step([] { QDir::setCurrent(ProgramPaths::programFolder()); });                          // 11
    step([this] { m_helpFile = ProgramPaths::resolve(helpFileName(Idioma)); });             // 12
    step([this] { Centrar_Formulario(this); });                                             // 13
    step([this] {                                                                           // 14
        // This enabled state is more than display: the Save command hands it to savesAs to choose
        // between Guardar_Como and Guardar, for the toolbar button too.
        ActiveBar2->tool(QStringLiteral("mnuFile"), QStringLiteral("menu_guardar"))->setEnabled(false);
        ActiveBar2->tool(QStringLiteral("mnuFile"), QStringLiteral("menu_guardar_como"))->setEnabled(true);
        ActiveBar2->tool(QStringLiteral("tbStandard"), QStringLiteral("tSave"))->setEnabled(true);
        ActiveBar2->tool(QStringLiteral("tbStandard"), QStringLiteral("tOpen"))->setEnabled(true);
    });
    step([this] {                                                                           // 15
        Color_Verde_1 = QColor(0, 155, 62);
        Color_Verde_2 = QColor(79, 166, 0);
        Color_Verde_3 = QColor(135, 210, 0);
        QPalette palette = C1Elastic_TabPrincipal->palette();
        palette.setColor(QPalette::Window, Color_Verde_1);
        C1Elastic_TabPrincipal->setPalette(palette);
        for (WizardTab *tab : Pb_Tab_Principal) {
            // The same green as the strip's background, so the area around a tab blends into it.
            tab->setSurroundColor(Color_Verde_1);
            tab->setSelectedCaptionColor(Color_Verde_2);
        }
    });
    step([this] { cargar_labels(); });                                                      // 16
    step([this] { fld_estat->setText(QStringLiteral("NOU")); });                            // 17
    step([] { Inicializar_Proyecto_Nuevo(); });                                             // 18
    // Comes after the reset and before the click on tab 0, because the wizard reads the kind
    // through Navigation::projectKind while it changes the page.
    step([] { Tipo_Proyecto = 1; });                                                        // 19
    step([this] {                                                                           // 20
        Pb_Tab_Principal_Click(0);
        projectDataPage->fld_cliente->setFocus();
    });

    // Both values outlive their step because steps 22 and 23 use them. If reading the setting
    // fails they stay 0 and empty, so the window opens at its first-run size and the flag is
    // written.
    int firstRunValue = 0;
    QString storedFirstRun;
    step([&firstRunValue, &storedFirstRun] {                                                // 21: the stored flag
        storedFirstRun = Settings::GetSetting(programTitle, QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"));
        firstRunValue = WindowRules::firstRunFlag(storedFirstRun);
    });
    step([this, &firstRunValue] {                                                           // 22: the window size
        if (firstRunValue == 0) {
            QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
            // 1024 by 768 stands in when no screen can be found.
            const QSize size = WindowRules::firstRunSize(s ? s->geometry().size() : QSize(1024, 768));
            resize(size);
            Centrar_Formulario(this);
        } else {
            Form_Resize();
            Restaurar_Estado_Ventana(this);
            // Repeated because the restore may have changed the size: the pages have to be laid
            // out for the restored one.
            Form_Resize();
            // The natural size is held to the screen the window opens on.
            Centrar_Formulario(this);
        }
    });
    step([&storedFirstRun] {                                                                // 23
        // A flag that reads "1" already is not written again (a write costs the start time).
        if (storedFirstRun != QLatin1String("1"))
            Settings::SaveSetting(programTitle, QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"),
                                  QStringLiteral("1"));
    });
    step([this] { ActiveBar2->RecalcLayout(); });                                           // 24
    step([] { setBusyPointer(); });                                                         // 25
    step([this, &commandLine] {                                                             // 26: the command line
        const StartRequest request = parseCommandLine(commandLine, isExistingFile);
        switch (request.kind) {
        case StartRequest::Kind::None:
            break;
        case StartRequest::Kind::NewProject:
            hide();
            menu_nuevo_Click(false);
            // Set after menu_nuevo_Click, so the kind asked for on the command line is the one
            // that stands when the tabs are chosen below.
            Tipo_Proyecto = request.projectKind;
            show();
            VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
            break;
        case StartRequest::Kind::NewThenOpen: {
            hide();
            Omitir_Pregunta_Guardar = -1;
            // Clears the flag even when one of the calls below throws. The exception is caught
            // outside this block, and a flag left at -1 would stay in force for the rest of the
            // session.
            struct Restore { qint16 &flag; ~Restore() { flag = 0; } } restore{Omitir_Pregunta_Guardar};
            menu_nuevo_Click(false);
            show();
            menu_abrir_Click();
            Omitir_Pregunta_Guardar = 0;
            show();
            break;
        }
        case StartRequest::Kind::OpenFile:
            openProjectFile(request.path);
            break;
        }
    });
    step([] { setNormalPointer(); });                                                       // 27
    runWorkAfterShow();
}

// Runs the work at once in a visible window; otherwise it waits for runWorkAfterShow at the end of
// Form_Load.
void Frm_Principal_NewDesign::whenShown(std::function<void()> work)
{
    if (isVisible())
        work();
    else
        m_afterShow.push_back(std::move(work));
}

void Frm_Principal_NewDesign::runWorkAfterShow()
{
    // The pages are filled first, so the queued work can rely on them.
    buildPages();
    for (const auto &work : std::exchange(m_afterShow, {}))
        work();
}

// Gives the tab strip the full width at the top and all eight panels the same rectangle below it.
// Hidden panels are placed too, so changing the page needs no new layout.
void Frm_Principal_NewDesign::layoutPanels()
{
    // There is nothing to place before the page area has been set.
    if (!centralWidget())
        return;
    const QSize area = centralWidget()->size();
    C1Elastic_TabPrincipal->setGeometry(0, 0, area.width(), tabStripHeight);
    const QRect page = WindowRules::pagePanelRect(area, tabStripHeight);
    for (int panel = 1; panel < 8; ++panel)
        C1Elastic1_Principal[panel]->setGeometry(page);
    C1Elastic1_Principal[0]->setGeometry(page);
}

// Raises a window that is too small to its minimum, then lays out the panels and their controls.
// It is called by each resize event and directly from Form_Load. The three parts are guarded
// separately, so a failure in one does not stop the others.
void Frm_Principal_NewDesign::Form_Resize()
{
    auto report = [this](const Failure &failure) {
        // Failures numbered 380 are dropped without a message; all others are shown.
        if (failure.number() != 380)
            showErrorBox(QStringLiteral("Form_Resize"), failure);
    };
    if (isMinimized())
        return;
    if (!ActiveBar2->isBandVisible(QStringLiteral("mnuMain")))
        return;
    runGuarded([this] {
        // Leaves only this guarded part: a maximised or full-screen window keeps its size, but its
        // pages are still laid out below.
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        const QSize outer = frameGeometry().size();
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize wanted = WindowRules::raisedToMinimum(outer, s ? s->availableGeometry().size() : outer);
        // A size the window manager refused once is not asked for again.
        if (wanted == outer) {
            // An acceptable size forgets the earlier refusal, so a later shrink is corrected
            // again.
            m_refusedSize = QSize();
        } else if (outer != m_refusedSize) {
            // Stored before the resize, which can bring control back here through resizeEvent. If
            // the outer size has not changed by then, the test above fails and the request is not
            // repeated without end.
            m_refusedSize = outer;
            // The minimum applies to the outer size while resize() takes the inner one, so only
            // the difference is added. With 800 by 600 outside, 784 by 561 inside and 1000 by 700
            // wanted, the new inner size is 984 by 661.
            resize(size() + (wanted - outer));
        }
    }, report);
    runGuarded([this] { layoutPanels(); }, report);
    // Has to follow layoutPanels, because it takes the page size from the geometry of panel 1. The
    // 0 asks for the full pass; -1 would lay out the power page only.
    runGuarded([this] { Ajustar_Controles_Pantalla(0); }, report);
}

void Frm_Principal_NewDesign::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Frm_Principal_NewDesign::Pb_Tab_Principal_Click(int Index)
{
    Wizard::changeTab(*m_navigation, Index);
}

void Frm_Principal_NewDesign::showFirstPageOfNewProject()
{
    Wizard::changeTab(*m_navigation, 0, false);
}

void Frm_Principal_NewDesign::Pb_Tab_Principal_MouseMove(int Index)
{
    // At most one tab stays underlined, and an Index that matches no tab clears them all. Only
    // tabs whose state changes are touched, as the mouse can report many moves over the same tab.
    for (int tab = 0; tab < Wizard::tabCount; ++tab) {
        const bool wanted = tab == Index;
        if (Pb_Tab_Principal[tab]->isUnderlined() != wanted)
            Pb_Tab_Principal[tab]->setUnderlined(wanted);
    }
}

// Fits the window to the project kind: which tabs show and where, the caption of tab 5, and which
// of five indicator tools is visible. It throws error 53 at the very end if an indicator picture
// is missing, so callers should run it guarded.
void Frm_Principal_NewDesign::VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto()
{
    const QString band = QStringLiteral("tbStandard");
    for (int k = 0; k < 5; ++k)
        ActiveBar2->tool(band, indicatorToolName(k))->setVisible(false);

    // The tabs first, so that a missing picture cannot leave them unset.
    const ProjectScreens screens = projectScreens(Tipo_Proyecto);
    // For an unknown kind the tabs keep their visibility and no indicator is shown.
    if (screens.known) {
        for (int tab = 0; tab < 7; ++tab)
            Pb_Tab_Principal[tab]->setVisible(screens.tabVisible[tab]);
        Pb_Tab_Principal[5]->setText(Cargar_Texto(screens.resultsTabText));
        ActiveBar2->tool(band, indicatorToolName(screens.indicator))->setVisible(true);
    }
    QList<int> widths, lefts;
    QList<bool> visible;
    for (WizardTab *tab : Pb_Tab_Principal) {
        widths << WindowRules::twips(tab->width());
        lefts << WindowRules::twips(tab->x());
        // The tab's own flag is read because isVisible() would be false for every tab while the
        // window is hidden, and all of them would count as absent.
        visible << !tab->isHidden();
    }
    const QList<int> lined = lineUpTabs(widths, visible, lefts);
    for (int tab = 0; tab < 7; ++tab)
        Pb_Tab_Principal[tab]->move(WindowRules::pixels(lined[tab]), Pb_Tab_Principal[tab]->y());

    QString missing;
    for (int k = 0; k < 5; ++k) {
        const QString path = ProgramPaths::resolve(indicatorPicture(k, Idioma));
        const QIcon icon(path);
        if (!QFileInfo::exists(path) || icon.isNull()) {
            // Only the first missing path is kept and the loop goes on. If pictures 1 and 3 are
            // missing, tools 0, 2 and 4 still get their icons and the error names picture 1.
            if (missing.isEmpty())
                missing = path;
            continue;
        }
        ActiveBar2->tool(band, indicatorToolName(k))->setIcon(icon);
    }
    ActiveBar2->RecalcLayout();
    if (!missing.isEmpty())
        throw Failure(53, QStringLiteral("Vetrisol"), QStringLiteral("File not found: ") + missing);
}

// Turns a tool name into a command and runs it. Pointer changes have guards of their own, so that
// a failing command cannot leave the busy pointer behind.
void Frm_Principal_NewDesign::ActiveBar2_ToolClick(const QString &toolName)
{
    auto report = [this](const Failure &failure) {
        showErrorBox(QStringLiteral("Activerbar_ToolClick"), failure);
    };
    switch (toolCommand(toolName)) {
    case ToolCommand::New:
        runGuarded([] { menu_nuevo_Click(true); }, report);
        break;
    case ToolCommand::Open:
        runGuarded([] { setBusyPointer(); }, report);
        runGuarded([] { menu_abrir_Click(); }, report);
        runGuarded([] { setNormalPointer(); }, report);
        break;
    case ToolCommand::Save:
        // Reset first, so a save that throws counts as not saved; closeEvent reads this value
        // after its own save.
        m_lastSaveSucceeded = false;
        runGuarded([] { setBusyPointer(); }, report);
        runGuarded([this, &toolName] {
            const bool saveEnabled = ActiveBar2->tool(QStringLiteral("mnuFile"), QStringLiteral("menu_guardar"))->isEnabled();
            m_lastSaveSucceeded = savesAs(toolName, saveEnabled) ? Guardar_Como() : Guardar();
        }, report);
        runGuarded([] { setNormalPointer(); }, report);
        break;
    case ToolCommand::Exit:
        // Not paired with a return to the normal pointer here, because closeEvent does that as its
        // last act, also when the user cancels.
        runGuarded([] { setBusyPointer(); }, report);
        runGuarded([this] { Salir_Aplicacion(); }, report);
        break;
    case ToolCommand::Step:
        runGuarded([this, &toolName] {
            const QString band = QStringLiteral("standardshortcuts");
            // Clears all six first, so exactly one step tool is checked afterwards.
            for (int n = 1; n <= 6; ++n)
                ActiveBar2->tool(band, QStringLiteral("Paso%1").arg(n))->setChecked(false);
            ActiveBar2->tool(band, toolName)->setChecked(true);
            // Step n stands for page n - 1; its only caller runs it on that page already.
        }, report);
        break;
    case ToolCommand::HelpContents:
        runGuarded([this] { Mostrar_Ayuda_Contenido(); }, report);
        break;
    case ToolCommand::HelpSearch:
        runGuarded([this] { showHelpIndex(); }, report);
        break;
    case ToolCommand::WebSite:
        runGuarded([this] { AbrirFirefoxOrChrome(this, Cargar_Texto(9012).trimmed(), 9996); }, report);
        break;
    case ToolCommand::Documentation:
        runGuarded([this] {
            // Tries the name with the .exe ending first and then the bare name. A file that is
            // absent or not executable gives one message, and a program that fails to start gives
            // another; the language number is its only argument.
            QString selector = ProgramPaths::resolve(QStringLiteral("\\selector.exe"));
            if (!QFileInfo::exists(selector))
                selector = ProgramPaths::resolve(QStringLiteral("\\selector"));
            int failure = 0;
            if (!QFileInfo(selector).isFile() || !QFileInfo(selector).isExecutable())
                failure = kProgramMissingText;
            else if (!ExternalPrograms::startDetached(selector, {QString::number(Idioma)}))
                failure = kProgramNotStartedText;
            if (failure) {
                setNormalPointer();
                Prompts::instance().message(Cargar_Texto(failure).arg(QStringLiteral("selector")), programTitle,
                                            Prompts::Icon::Exclamation);
            }
        }, report);
        break;
    case ToolCommand::Catalogue:
        runGuarded([this, &toolName] { menu_catalogo_Click(catalogueEntry(toolName)); }, report);
        break;
    case ToolCommand::About:
        runGuarded([this] {
            frm_acercade box(this);
            box.exec();
        }, report);
        break;
    case ToolCommand::Unknown:
        runGuarded([this] {
            // An unknown tool is noted in the status bar and does not interrupt the user with a
            // box.
            ActiveBar2->tool(QStringLiteral("StatusBar"), QStringLiteral("status"))->setText(unknownToolText);
        }, report);
        runGuarded([this] { ActiveBar2->RecalcLayout(); }, report);
        break;
    }
}

// Only asks for the close. closeEvent still puts its question, and sets the flag back to 0 if the
// user cancels.
void Frm_Principal_NewDesign::Salir_Aplicacion()
{
    Cerrando_Aplicacion = 1;
    close();
}

void Frm_Principal_NewDesign::Mostrar_Ayuda_Contenido()
{
    openHelp({QFileInfo(m_helpFile).fileName(), QString()});
}

void Frm_Principal_NewDesign::showHelpIndex()
{
    openHelp({HelpGuide::indexPage, QString()});
}

void Frm_Principal_NewDesign::showPageHelp()
{
    // The topic depends on both the tab on show and the project kind, so the same tab can lead to
    // different help.
    openHelp(HelpGuide::wizardTopic(Wizard::shownTab(*m_navigation), Tipo_Proyecto));
}

void Frm_Principal_NewDesign::openHelp(const HelpGuide::Topic &topic)
{
    const QUrl url = HelpGuide::address(m_helpFile, topic);
    const QString path = url.toLocalFile();
    // Tested before the open so that the message can name the exact path looked for.
    if (!QFileInfo(path).isFile()) {
        Prompts::instance().message(Cargar_Texto(31400) + QDir::toNativeSeparators(path), programTitle);
        return;
    }
    setBusyPointer();
    Desktop::openOrSay(url, Cargar_Texto(31401) + QStringLiteral("%1"), programTitle);
    setNormalPointer();
}

void Frm_Principal_NewDesign::menu_catalogo_Click(int entry)
{
    runGuarded([this, entry] {
        // Entry 8 is a web address from the settings; the other entries are PDF documents chosen
        // by entry and language.
        if (entry == 8) {
            // The spare-parts address is data of the installation, shared with the launcher.
            if (const std::optional<QUrl> url = Launcher::webAddress(Launcher::sparePartsAddressSetting())) {
                AbrirFirefoxOrChrome(this, url->toString(), 9996);
            } else {
                setNormalPointer();
                Prompts::instance().message(Cargar_Texto(kSparePartsAddressMissingText)
                                                .arg(QLatin1String(Launcher::kSparePartsAddressKey)),
                                            programTitle, Prompts::Icon::Exclamation);
            }
            return;
        }
        const QString document = catalogueDocument(entry, Idioma);
        // An entry without a document for this language does nothing, without a message.
        if (document.isEmpty())
            return;
        const QString path = Launcher::existingPdfPath(document);
        if (path.isEmpty()) {
            setNormalPointer();
            Prompts::instance().message(Cargar_Texto(kDocumentMissingText).arg(Launcher::expectedPdfPath(document)),
                                        programTitle, Prompts::Icon::Exclamation);
            return;
        }
        Desktop::openOrSay(QUrl::fromLocalFile(path), Cargar_Texto(kDocumentNotOpenedText), programTitle);
    }, [](const Failure &failure) { Prompts::instance().message(failure.description(), programTitle); });
    // Outside the guarded block on purpose: the early returns above leave only the lambda, so the
    // pointer is reset on every path, including a failure.
    setNormalPointer();
}

// Decides whether the window may close, with Cerrando_Aplicacion as the verdict: 1 accepts the
// event and 0 ignores it. It starts as 1, and only a cancelled question or a save that did not
// succeed can turn it to 0.
void Frm_Principal_NewDesign::closeEvent(QCloseEvent *event)
{
    setBusyPointer();
    // From here on a failing step is skipped without a message.
    auto quiet = [](const Failure &) {};
    // Done before the question, so the position is stored even when the user then cancels.
    runGuarded([this] { Guardar_Posicion_Ventana(this); }, quiet);
    Cerrando_Aplicacion = 1;
    runGuarded([this] {
        // A hidden window closes without asking, since the verdict is already 1.
        if (!isVisible())
            return;
        const Prompts::Answer answer = Prompts::instance().message(
            Cargar_Texto(1070) + QStringLiteral("\r\n"), Cargar_Texto(1072), Prompts::Icon::None,
            Prompts::Buttons::YesNoCancel, Prompts::DefaultButton::Second);
        if (answer == Prompts::Answer::No) {
            Cerrando_Aplicacion = 1;
        } else if (answer == Prompts::Answer::Yes) {
            Cerrando_Aplicacion = 1;
            // Uses the toolbar's own command, so the choice between Guardar and Guardar_Como and
            // any error box are the same as for a click. The outcome comes back through
            // m_lastSaveSucceeded.
            ActiveBar2_ToolClick(QStringLiteral("tSave"));
            if (!WindowRules::closes(true, WindowRules::CloseAnswer::Yes, m_lastSaveSucceeded))
                Cerrando_Aplicacion = 0;
        } else {
            Cerrando_Aplicacion = 0;
        }
    }, quiet);
    if (Cerrando_Aplicacion == 1) {
        // Every other window closes, the most recent first.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            QWidget *other = *it;
            if (other == this)
                continue;
            const Qt::WindowType type = other->windowType();
            // These are passing helpers or the desktop itself, not windows of the program to be
            // closed.
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
                continue;
            // Guarded one by one and the result is not read, so a window that fails or refuses to
            // close does not hold up the rest.
            runGuarded([other] { other->close(); }, quiet);
        }
        // Only on the accepting path: after a cancel the project stays open and the window keeps
        // its file.
        releaseProjectFile(this);
        event->accept();
    } else {
        event->ignore();
    }
    setNormalPointer();
}

void Frm_Principal_NewDesign::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event on both gaining and losing activation; the second test lets only the
    // gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // With two main windows, the commands work on the one in use.
        theMainWindow = this;
        // Form_Activate: the captions of the project-data frames at 12 points.
        for (PageFrame *frame : projectDataPage->MyFrame_1_1) {
            frame->setCaptionPointSize(12);
            frame->update();
        }
    }
}

void Frm_Principal_NewDesign::keyReleaseEvent(QKeyEvent *event)
{
    QMainWindow::keyReleaseEvent(event);
    // Only while the window itself, none of its controls, has the focus.
    QWidget *focus = QApplication::focusWidget();
    // Key releases that a control leaves unhandled travel up to the window, so arriving here does
    // not prove that the window has the focus. No focus at all counts as the window's own.
    if (!focus || focus == this)
        Tecla_Siguiente_Campo(this, virtualKeyCode(*event));
}
