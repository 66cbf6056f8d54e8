/*
 * Runs the real main window from start to close and checks what it shows, asks and stores. A
 * fixture points the program folder, settings file, texts and prompt handler at test versions, and
 * start() then builds the window, loads it with a command line and lets pending events run. The
 * tests act through clicks, tool triggers or direct method calls, then read widgets, recorded
 * message texts and globals such as Tipo_Proyecto, Numero_Armarios and Idioma. Those globals
 * outlive a window, so a test that needs another program folder, language or prompt answer sets it
 * before the step that reads it.
 */
#include "../support/program_folder.h"
#include "common/catalogue.h"
#include "common/desktop_open.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "enclosure/enclosure_page.h"
#include "inputs/project_data_page.h"
#include "launcher/launcher_choices.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/command_line.h"
#include "common/main_state.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "thermal/solution_page.h"
#include "mainwindow/wizard_tab_widget.h"
#include "project/project_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Scripted prompts that answer every box from a list, No when the list is empty.
class ListPrompts : public ScriptedPrompts
{
public:
    // Used from the front, one answer for each message box. Assigning a new list drops whatever an
    // earlier step left unused.
    QList<Answer> answers;
    // Hands the base class one answer just before passing the call on, so the base still does the
    // recording that texts() and count() report.
    Answer message(const QString &text, const QString &title, Icon icon, Buttons buttons,
                   DefaultButton defaultButton) override
    {
        // takeFirst() must not be called on an empty list, hence the test first. An unexpected box
        // therefore gets No and shows up in the recorded texts instead of blocking the run.
        answer(answers.isEmpty() ? Answer::No : answers.takeFirst());
        return ScriptedPrompts::message(text, title, icon, buttons, defaultButton);
    }
};

// A main window over the built program folder, its settings in a temporary folder, and every
// message box answered from a list (No when the list is empty) and recorded.
class MainWindowTest : public ::testing::Test
{
protected:
    // All of this has to be in place before a window exists, because loading one already reads
    // texts and pictures and writes settings such as PrimeraVez.
    void SetUp() override
    {
        // Drops tables and the edition that an earlier test in the same process may have loaded,
        // so each test begins with the English table alone.
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        Settings::setStorageFile(settingsDir.filePath(QStringLiteral("settings.ini")));
        Prompts::setInstance(&prompts);
        // Both are process-wide: a start leaves Tipo_Proyecto at the project's type and an
        // accepted close leaves Cerrando_Aplicacion at 1, which the next test must not inherit.
        Tipo_Proyecto = 0;
        Cerrando_Aplicacion = 0;
    }
    void TearDown() override
    {
        // The window goes first, while the prompts, settings file and program folder it was
        // started with are still set.
        window.reset();
        Prompts::setInstance(nullptr);
        Settings::setStorageFile(QString());
        ProgramPaths::setProgramFolder(QString());
    }
    // Returns a reference into the fixture, valid until the next start(), a reset of window or
    // TearDown. A second call would build the new window before the assignment destroys the old
    // one, so a test that starts twice resets window in between.
    Frm_Principal_NewDesign &start(const QString &commandLine = QString())
    {
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(commandLine);
        if (!window->isVisible())
            window->show();
        // Lets queued show, resize and layout events arrive before the test looks at the window.
        QApplication::processEvents();
        return *window;
    }
    // Gives the index of the panel on show when exactly one is, otherwise minus the number shown:
    // three panels at once give -3, which also tells a failing test what happened. Tests compare
    // with 1 or more, so the 0 for no panel cannot pass.
    int shownPanel() const
    {
        // isHidden() tells whether the panel itself was hidden, so the result does not depend on
        // the window being on screen.
        int shown = -1, count = 0;
        for (int panel = 0; panel < 8; ++panel)
            if (!window->C1Elastic1_Principal[panel]->isHidden()) {
                shown = panel;
                ++count;
            }
        return count == 1 ? shown : -count;
    }
    // findTool() can give null for an unknown pair, and the callers use the result at once, so the
    // band and name must exist.
    QAction *tool(const char *band, const char *name) const
    {
        return window->ActiveBar2->findTool(QString::fromLatin1(band), QString::fromLatin1(name));
    }

    QTemporaryDir settingsDir;
    // Emptied in TearDown rather than left to the destructor: prompts is declared later and would
    // be destroyed before the window.
    std::unique_ptr<Frm_Principal_NewDesign> window;
    ListPrompts prompts;
    // An alias, so that a test can write answers = {...} and set the list the prompts read. It
    // stands after prompts because it binds to a member of it.
    QList<Prompts::Answer> &answers = prompts.answers;
};

// kind is a class name for QObject::inherits(), held as a bare pointer, so it must be a string
// literal or otherwise outlive the list.
struct Control { QString name; const char *kind; };

// Builds the expected object names with their classes, grouped by page. A control that is renamed,
// or moved to a class not derived from the one given here, has to be changed here too.
QList<Control> inputControls()
{
    QList<Control> controls;
    auto add = [&controls](const char *name, const char *kind) { controls.append({QString::fromLatin1(name), kind}); };
    // Adds elements 0 to count - 1 under the names PageParts::indexed() makes, so a count of 12
    // covers indexes 0 to 11.
    auto array = [&controls](const char *name, int count, const char *kind) {
        for (int i = 0; i < count; ++i)
            controls.append({PageParts::indexed(QString::fromLatin1(name), i), kind});
    };
    // Project data.
    for (const char *name : {"fld_cliente", "fld_responsable", "fld_proyecto", "fld_lugar", "fld_fecha", "fld_tension",
                             "fld_frecuencia", "fld_intensidad"})
        add(name, "QLineEdit");
    array("Chk_TipoProyecto", 2, "QRadioButton");
    array("Chk_AreaInstalacion", 2, "QRadioButton");
    for (const char *name : {"Lst_metros_pulgadas", "Lst_Tension", "Lst_Frecuencia"})
        add(name, "QComboBox");
    add("Lbl_metros_pulgadas", "QLabel");
    add("picResized", "QLabel");
    add("picOriginal", "QLabel");
    add("MyButton_Importar_Logo", "QPushButton");
    add("MyFrame_1_1_2", "PageFrame");
    array("MyFrame_1_1", 3, "PageFrame");
    // Enclosure.
    add("dxTreeList2", "TreeList");
    for (const char *name : {"lst_material", "Lst_Material_Outdoor", "lst_modo_colocacion", "Lst_Referencia",
                             "Lst_Alto1", "Lst_Ancho1", "Lst_Profundo1", "Lst_Alto1_Pulgadas", "Lst_Ancho1_Pulgadas",
                             "Lst_Profundo1_Pulgadas"})
        add(name, "QComboBox");
    for (const char *name : {"fld_alto2", "fld_ancho2", "fld_profundo2", "fld_precio2", "Fld_Alto2_Pulgadas",
                             "Fld_Ancho2_Pulgadas", "Fld_Profundo2_Pulgadas"})
        add(name, "QLineEdit");
    array("Chk_Modo_Colocacion", 7, "QRadioButton");
    array("C1Elastic_Modo_Colocacion", 7, "PictureTile");
    array("Lbl_Modo_Colocacion", 7, "QLabel");
    // The kind may be a base class, since inherits() accepts any ancestor: the colour lists are
    // QTreeWidgets and pass as QAbstractItemView.
    array("PropertiesListColors", 2, "QAbstractItemView");
    add("VDPro1", "QGraphicsView");
    add("fpSpread_Armarios", "QAbstractItemView");
    add("fld_material", "QLabel");
    add("Pix2", "QLabel");
    for (const char *name : {"MyFrame1", "MyFrame5", "MyFrame1_b", "MyFrame2", "MyFrame3", "MyFrame_Armarios"})
        add(name, "PageFrame");
    // Temperature.
    add("Lst_Tipo_Temperatura", "QComboBox");
    array("Chk_Temperatura", 2, "QRadioButton");
    for (const char *name : {"fld_te_max", "fld_te_min", "fld_td_max", "fld_td_min", "fld_te_max_Fahrenheit",
                             "fld_te_min_Fahrenheit", "fld_td_max_Fahrenheit", "fld_td_min_Fahrenheit", "fld_h",
                             "Fld_h_Pies", "fld_Humedad", "Fld_Radiacion"})
        add(name, "QLineEdit");
    add("Label6(7)", "QLabel");
    add("Pb_Internet", "QPushButton");
    // Listed singly, because the two Pb_USB buttons belong to different pages: this one to
    // temperature, index 1 to dissipated power.
    add("Pb_USB(0)", "QPushButton");
    // Dissipated power.
    for (const char *name : {"chk_conocida", "chk_desconocida", "chk_desconocida2"})
        add(name, "QRadioButton");
    for (const char *name : {"fld_pd_conocida", "fld_pd_desconocida", "fld_pd_desconocida2", "Fld_ti", "Fld_te",
                             "Fld_simultaneidad"})
        add(name, "QLineEdit");
    add("dxTreeList4_1", "TreeList");
    add("fpSpread_MaterialDisipaPotencia", "QAbstractItemView");
    add("Pb_USB(1)", "QPushButton");
    for (const char *name : {"MyFrame4_2", "MyFrame4_3", "MyFrame4_4"})
        add(name, "PageFrame");
    // Thermal solution.
    for (const char *name : {"chk_ventilador", "chk_climatizacion", "chk_inter_aire", "chk_inter_agua", "chk_calefactoras"})
        add(name, "QCheckBox");
    for (const char *name : {"C1Elastic_5_2_1", "C1Elastic_5_2_2", "C1Elastic_5_2_3", "C1Elastic_5_2_4", "C1Elastic_5_2_5"})
        add(name, "PictureTile");
    array("Lbl_Productos", 5, "QLabel");
    for (const char *name : {"Lst_Unidad", "Lst_CoeficienteSeguridad", "Lst_TipoCapoIP55"})
        add(name, "QComboBox");
    array("Pb_SistemaControl", 2, "QPushButton");
    add("Pb_CoeficienteSeguridad", "QPushButton");
    add("Fld_Temperatura_Agua", "QLineEdit");
    array("Chk_ClimatizadorTipo", 3, "QRadioButton");
    array("Chk_Material_Intercambiador2", 2, "QRadioButton");
    array("Chk_Certificacion2", 2, "QRadioButton");
    array("Chk_Material_Intercambiador", 2, "QRadioButton");
    array("Chk_Certificacion", 2, "QRadioButton");
    array("Chk_Caudal", 12, "QRadioButton");
    array("Chk_IP", 2, "QRadioButton");
    array("chk_ventilador2", 4, "QRadioButton");
    array("Chk_Color", 2, "QRadioButton");
    array("Chk_Resistencia", 4, "QRadioButton");
    for (const char *name : {"SSFrame7", "SSFrame8", "SSFrame_Ventiladores", "SSFrame_Climatizadores",
                             "SSFrame_Intercambiadores_Aire_Agua"})
        add(name, "PageFrame");
    // The shell.
    array("Pb_Tab_Principal", 7, "WizardTab");
    // One more panel than there are tabs: tab t shows panel t + 1, so panel 0 has no tab of its
    // own.
    array("C1Elastic1_Principal", 8, "QFrame");
    for (const char *name : {"Picture_Resultados", "Picture_USB", "Picture_Informes", "Picture_Fanbox"})
        add(name, "QFrame");
    add("fld_estat", "QLineEdit");
    add("C1Elastic_TabPrincipal", "QWidget");
    return controls;
}
} // namespace

// The search by name covers the whole widget tree, so a size of 1 rules out both a missing control
// and a second one with the same name. inherits() goes by the meta-object's class name, which
// needs Q_OBJECT in the program's own widget classes.
TEST_F(MainWindowTest, everyControlIsThereOnceUnderItsNameAndKind)
{
    Frm_Principal_NewDesign &w = start();
    for (const Control &control : inputControls()) {
        const QList<QWidget *> found = w.findChildren<QWidget *>(control.name);
        ASSERT_EQ(found.size(), 1) << qPrintable(control.name);
        EXPECT_TRUE(found.first()->inherits(control.kind)) << qPrintable(control.name) << " is no " << control.kind;
    }
    // Controls that are pages' members stand on their own page.
    EXPECT_TRUE(w.C1Elastic1_Principal[3]->isAncestorOf(w.findChild<QWidget *>(QStringLiteral("fld_te_max"))));
    // Panel numbers are one above the tab's: panel 6 is reached by tab 5 and panel 5 by tab 4.
    EXPECT_TRUE(w.C1Elastic1_Principal[6]->isAncestorOf(w.Picture_USB));
    EXPECT_TRUE(w.C1Elastic1_Principal[5]->isAncestorOf(w.Picture_Fanbox()));

    // The first string of each row is the band, the rest are tools looked up in it; mid(1) below
    // skips the band name.
    const QList<QStringList> tools = {
        {"mnuMain", "mnuFile", "mnuHelp"},
        {"mnuFile", "menu_nuevo", "menu_abrir", "menu_guardar", "menu_guardar_como", "miFPrint", "menu_salir"},
        {"mnuHelp", "menu_indice", "menu_buscar", "menu_web", "menu_web2", "menu_catalogo", "menu_catalogo2",
         "menu_catalogo8", "menu_acercade"},
        {"tbStandard", "tNew", "tOpen", "tSave", "tSaveAs", "tExit", "tHelp", "tInternet", "tInternetUpdate", "tLogo",
         "00Caso", "04Caso", "tVista1", "tVista2"},
        {"StatusBar", "status", "status2"},
        {"standardshortcuts", "Paso1", "Paso4", "Paso6"},
    };
    for (const QStringList &band : tools)
        for (const QString &name : band.mid(1))
            EXPECT_NE(w.ActiveBar2->findTool(band.first(), name), nullptr) << qPrintable(band.first()) << " " << qPrintable(name);
}

// An empty command line must lead to a design project: SetUp put Tipo_Proyecto at 0, so the 1
// found here was set by the start.
TEST_F(MainWindowTest, startsANewDesignProjectOnTheFirstPage)
{
    Frm_Principal_NewDesign &w = start();
    EXPECT_EQ(shownPanel(), 1);
    EXPECT_TRUE(w.Pb_Tab_Principal[0]->isSelectedStyle());
    EXPECT_FALSE(w.Pb_Tab_Principal[1]->isSelectedStyle());
    EXPECT_EQ(Tipo_Proyecto, 1);
    EXPECT_EQ(w.fld_estat->text(), QStringLiteral("NOU"));
    // A new project has no file yet, so only saving under a name is offered.
    EXPECT_FALSE(tool("mnuFile", "menu_guardar")->isEnabled());
    EXPECT_TRUE(tool("mnuFile", "menu_guardar_como")->isEnabled());
    EXPECT_FALSE(w.ActiveBar2->isBandVisible(QStringLiteral("shortcuts")));
    EXPECT_FALSE(tool("tbStandard", "tLogo")->icon().isNull());
    EXPECT_TRUE(QFileInfo(w.helpFile()).isFile()) << qPrintable(w.helpFile());
    // Override cursors form a stack; null means each one set during the start was also taken off
    // again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the normal pointer";
    // The start itself writes this mark in the settings. The test for a later run sets the same
    // value beforehand to pass for a second start.
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"),
                                   QStringLiteral("PrimeraVez")),
              QStringLiteral("1"));
    for (WizardTab *tab : w.Pb_Tab_Principal)
        EXPECT_FALSE(tab->isHidden());
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
    // Read once the window is up, before the project reset uses them: the enclosure page's
    // catalogue tree and colour lists, the first colour chosen.
    EXPECT_GT(w.enclosurePage()->dxTreeList2->topLevelItemCount(), 0);
    QTreeWidget *colours = w.enclosurePage()->PropertiesListColors[0];
    // Must stop here on an empty list: currentItem() and topLevelItem(0) would then both be null
    // and the comparison below would pass.
    ASSERT_GT(colours->topLevelItemCount(), 0);
    EXPECT_EQ(colours->currentItem(), colours->topLevelItem(0));
}

// The pages not on show at start are filled after the window's first show, for a new project
// and for one opened from the command line, and are complete once the start ends.
TEST_F(MainWindowTest, thePagesNotOnShowAreFilledAfterTheFirstShow)
{
    // Counts children added directly to the watched panels, and how many of them came while the
    // window was not visible. It returns false, so the panels still receive their events.
    struct FirstChild : QObject
    {
        QWidget *window = nullptr;
        int added = 0, addedWhileHidden = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::ChildAdded) {
                ++added;
                if (!window->isVisible())
                    ++addedWhileHidden;
            }
            return false;
        }
    };
    const QString project = QStringLiteral(VETRISOL_FIXTURES_DIR "/project/layout2_two_enclosures.cli");
    // A damaged file says so after the show and leaves a new project.
    const QString damaged = QStringLiteral(VETRISOL_FIXTURES_DIR "/project/truncated.cli");
    // The three cases are a new project, a good file with two enclosures and a damaged file.
    for (const QString &commandLine : {QStringLiteral("NUEVO"), project, damaged}) {
        SCOPED_TRACE(qPrintable(commandLine));
        // Forgets the boxes of the round before, because the check on the texts below is made for
        // each command line.
        prompts.clear();
        // Built by hand instead of with start(), since the filters have to be installed between
        // construction and Form_Load. This also leaves showing the window to Form_Load, which the
        // visibility check relies on.
        window = std::make_unique<Frm_Principal_NewDesign>();
        FirstChild watch;
        watch.window = window.get();
        for (int page = 2; page <= 5; ++page)
            window->C1Elastic1_Principal[page]->installEventFilter(&watch);
        window->Form_Load(commandLine);
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        // Without this, the check for no child added while hidden would also pass if the pages
        // were never filled.
        EXPECT_GT(watch.added, 0);
        EXPECT_EQ(watch.addedWhileHidden, 0);
        for (int page = 2; page <= 5; ++page)
            window->C1Elastic1_Principal[page]->removeEventFilter(&watch);
        EXPECT_GT(window->enclosurePage()->dxTreeList2->topLevelItemCount(), 0);
        // Two enclosures come from the good file alone; the damaged one must leave 0, as a new
        // project does, and is the only case that brings up a message.
        EXPECT_EQ(Numero_Armarios, commandLine == project ? 2 : 0);
        EXPECT_EQ(prompts.texts().isEmpty(), commandLine != damaged) << qPrintable(prompts.texts().join(u'|'));
        window.reset();
    }
}

// A project named by a path relative to the folder the program starts in opens, though the
// start-up moves to the program's folder.
TEST_F(MainWindowTest, aProjectNamedFromTheStartFolderOpens)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(VETRISOL_FIXTURES_DIR "/project")));
    // Made while the fixtures folder is still current. Once start() has moved to the program's
    // folder, the bare file name would no longer lead to the project.
    const QString commandLine = commandLineText({QStringLiteral("layout2_two_enclosures.cli")});
    Frm_Principal_NewDesign &w = start(commandLine);
    // The current folder belongs to the whole process, so it is put back before any check.
    QDir::setCurrent(before);
    EXPECT_EQ(Numero_Armarios, 2);
    EXPECT_EQ(w.projectDataPage->fld_cliente->text(), QString::fromUtf8("Compañía Eléctrica del Sur"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
}

TEST_F(MainWindowTest, aLaterRunOpensMaximisedWhenClosedMaximised)
{
    Settings::SaveSetting(QStringLiteral("VetRisol 7.1"), QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"),
                          QStringLiteral("1"));
    // The last value is the window state: 2 opens the window maximised, 0 as a normal window.
    Settings::saveWindowPlacement({0, 0, 100, 100, 2});
    EXPECT_TRUE(start().isMaximized());
    // Destroys the first window before the second placement is stored, so that nothing it does can
    // overwrite it.
    window.reset();

    Settings::saveWindowPlacement({0, 0, 100, 100, 0});
    EXPECT_FALSE(start().isMaximized());
}

// Covers three cases: moves that pass without a question, a refused and an accepted jump to the
// reports, and a step back from the reports side that would lose the solution.
TEST_F(MainWindowTest, tabClicksShowTheirPagesAndAskBeforeLosingTheSolution)
{
    Frm_Principal_NewDesign &w = start();
    w.fld_estat->clear();  // the page checks off
    // Goes forward through the tabs, then back from 6 to 4 and to 0. The selected style is checked
    // along with the panel, since the two could drift apart.
    for (int tab : {1, 2, 3, 4, 5, 6, 4, 0}) {
        w.Pb_Tab_Principal[tab]->click();
        EXPECT_EQ(shownPanel(), tab + 1) << "tab " << tab;
        EXPECT_TRUE(w.Pb_Tab_Principal[tab]->isSelectedStyle());
    }
    EXPECT_TRUE(prompts.texts().isEmpty());

    // No leaves the project data page on show. Yes does not lead to the reports but to panel 5,
    // the page of tab 4.
    answers = {Prompts::Answer::No};
    w.Pb_Tab_Principal[6]->click(); // from project data straight to the reports
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(shownPanel(), 1);
    answers = {Prompts::Answer::Yes};
    w.Pb_Tab_Principal[6]->click();
    EXPECT_EQ(shownPanel(), 5) << "the solution page instead";

    w.Pb_Tab_Principal[5]->click();
    // Two boxes have been recorded by now; clearing them makes the count of 1 below belong to the
    // next click alone.
    prompts.clear();
    answers = {Prompts::Answer::Yes};
    w.Pb_Tab_Principal[2]->click();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), Cargar_Texto(9991));
    EXPECT_EQ(shownPanel(), 3);
}

// The digit after NUEVO ends up in Tipo_Proyecto, which decides the visible tabs, the caption of
// tab 5 and the case picture in the toolbar.
TEST_F(MainWindowTest, aDataloggerTestShowsItsFourTabsLinedUp)
{
    Frm_Principal_NewDesign &w = start(QStringLiteral("NUEVO3"));
    EXPECT_EQ(Tipo_Proyecto, 3);
    EXPECT_TRUE(w.isVisible());
    // Indexed by tab: 0, 1, 5 and 6 stay, 2 to 4 go.
    const bool shown[7] = {true, true, false, false, false, true, true};
    for (int tab = 0; tab < 7; ++tab)
        EXPECT_EQ(!w.Pb_Tab_Principal[tab]->isHidden(), shown[tab]) << tab;
    EXPECT_EQ(w.Pb_Tab_Principal[5]->text(), Cargar_Texto(10025));
    // With tabs 2 to 4 hidden, tab 5 closes up to tab 1. QRect::right() is the last pixel inside,
    // so 1 leads to the first pixel outside and 2 is the gap: a tab at x 100 and 120 wide has
    // right() 219, and the next starts at 222.
    EXPECT_EQ(w.Pb_Tab_Principal[5]->x(), w.Pb_Tab_Principal[1]->geometry().right() + 1 + 2) << "30 twips apart";
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(tool("tbStandard", qPrintable(QStringLiteral("0%1Caso").arg(k)))->isVisible(), k == 2) << k;
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));

    // Back to a design project: every tab again.
    Tipo_Proyecto = 1;
    // Reads the global just set, so changing Tipo_Proyecto alone leaves the tabs as they were
    // until this is called.
    w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
    for (WizardTab *tab : w.Pb_Tab_Principal)
        EXPECT_FALSE(tab->isHidden());
    EXPECT_EQ(w.Pb_Tab_Principal[5]->text(), Cargar_Texto(18));
}

TEST_F(MainWindowTest, missingIndicatorPicturesDoNotStopTheTabsOfADataloggerTest)
{
    QTemporaryDir emptyProgramFolder;
    // Replaces the folder from SetUp and must come before start(), which looks for the pictures
    // and the catalogue.
    ProgramPaths::setProgramFolder(emptyProgramFolder.path());
    Frm_Principal_NewDesign &w = start(QStringLiteral("NUEVO5"));
    EXPECT_TRUE(w.Pb_Tab_Principal[2]->isHidden());
    EXPECT_FALSE(w.Pb_Tab_Principal[5]->isHidden());
    EXPECT_EQ(w.Pb_Tab_Principal[5]->text(), Cargar_Texto(10025));
    // The start-up boxes: the picture folder once (for the toolbar logo and the indicator
    // pictures), and the catalogue once (for the colour lists and both trees of each of the
    // two project resets).
    ASSERT_EQ(prompts.texts().size(), 2) << qPrintable(prompts.texts().join(u'|'));
    // The order is checked too: the picture folder is reported before the catalogue.
    EXPECT_EQ(prompts.texts().at(0),
              Cargar_Texto(31604).arg(QDir::toNativeSeparators(emptyProgramFolder.filePath(QStringLiteral("bmp")))));
    EXPECT_EQ(prompts.texts().at(1), Cargar_Texto(31471).arg(QDir::toNativeSeparators(Ruta_Base_Datos())));
}

TEST_F(MainWindowTest, openWordStartsANewProjectAndShowsTheWindow)
{
    Frm_Principal_NewDesign &w = start(QStringLiteral("ABRIR"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Omitir_Pregunta_Guardar, 0);
    EXPECT_EQ(shownPanel(), 1);
}

TEST_F(MainWindowTest, solutionTilesMarkTheChoiceAndTickTheirFamily)
{
    Frm_Principal_NewDesign &w = start();
    SolutionPage *page = w.solutionPage();
    // toggled is emitted only when the state really changes, so these counters tell a box that was
    // newly ticked from one that was ticked already.
    int heaterClicks = 0, coolingClicks = 0;
    QObject::connect(page->chk_calefactoras, &QCheckBox::toggled, [&heaterClicks] { ++heaterClicks; });
    QObject::connect(page->chk_climatizacion, &QCheckBox::toggled, [&coolingClicks] { ++coolingClicks; });

    // Marks another tile first, to show that choosing tile 5 also puts the earlier choice back to
    // the plain colour.
    page->tile(2)->setBackgroundColor(SolutionPage::chosenTileColor);
    emit page->C1Elastic_5_2_5->clicked();
    for (int tile = 1; tile <= 5; ++tile)
        EXPECT_EQ(page->tile(tile)->backgroundColor(), tile == 5 ? SolutionPage::chosenTileColor : SolutionPage::tileColor)
            << tile;
    EXPECT_TRUE(page->chk_calefactoras->isChecked());
    EXPECT_EQ(heaterClicks, 1);
    emit page->C1Elastic_5_2_5->clicked();
    EXPECT_TRUE(page->chk_calefactoras->isChecked()) << "ticking, never toggling";
    EXPECT_EQ(heaterClicks, 1);

    page->chk_climatizacion->setChecked(true);
    // Ticking the box by code has just raised the counter; from here on only the tile's effect
    // counts.
    coolingClicks = 0;
    page->C1Elastic_5_2_Click(2);
    EXPECT_EQ(coolingClicks, 0) << "an already ticked family only changes colour";
    EXPECT_EQ(page->tile(2)->backgroundColor(), SolutionPage::chosenTileColor);
}

TEST_F(MainWindowTest, commandsByNameReachTheStatusAndTheStepTools)
{
    Frm_Principal_NewDesign &w = start();
    // The tool exists in the File band but has no action behind its name, which is reported in the
    // status text and not in a message box.
    w.ActiveBar2_ToolClick(QStringLiteral("miFPrint"));
    EXPECT_EQ(w.ActiveBar2->statusText(), QStringLiteral("Botón no existente"));
    // The name is given in capitals while the tool is called Paso4, so letter case must not matter
    // here. The loop also checks that the other five steps are not ticked.
    w.ActiveBar2_ToolClick(QStringLiteral("PASO4"));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(tool("standardshortcuts", qPrintable(QStringLiteral("Paso%1").arg(n)))->isChecked(), n == 4) << n;
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(MainWindowTest, technicalDocumentEntriesOpenTheLaunchersDocumentsOrNameTheMissingFile)
{
    Frm_Principal_NewDesign &w = start();
    QList<QUrl> opened;
    // Stands in for the desktop, so that no viewer starts, and reports success, so that no error
    // message follows. It holds a reference to opened and has to be removed before that list goes.
    Desktop::setOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    // Idioma is changed below to stand for each edition; the value is kept to be put back at the
    // end.
    const int edition = Idioma;
    // Entry k opens launcher document k, in each edition's language where it is shipped.
    for (int idioma = 0; idioma <= 6; ++idioma) {
        Idioma = idioma;
        for (int entry = 1; entry <= 7; ++entry) {
            opened.clear();
            // The first entry has no number in its name: menu_catalogo, then menu_catalogo2 to
            // menu_catalogo7.
            const QString name = entry == 1 ? QStringLiteral("menu_catalogo") : QStringLiteral("menu_catalogo%1").arg(entry);
            tool("mnuHelp", qPrintable(name))->trigger();
            const QString file = Launcher::documentFileName(entry, idioma);
            ASSERT_EQ(opened.size(), 1) << idioma << " " << entry;
            EXPECT_EQ(opened[0].toLocalFile(), QStringLiteral(VETRISOL_PROGRAM_DIR "/pdf/") + file) << idioma << " " << entry;
            EXPECT_TRUE(QFileInfo(opened[0].toLocalFile()).isFile()) << file.toStdString();
        }
    }
    // The loop takes its expected names from the same function, so two results are fixed here by
    // hand: one in the edition's own language and one that falls back to English.
    EXPECT_EQ(Launcher::documentFileName(2, 5), QStringLiteral("thermal_management_ru.pdf"));
    EXPECT_EQ(Launcher::documentFileName(3, 0), QStringLiteral("condensation_en.pdf"));  // none in Spanish
    EXPECT_TRUE(prompts.texts().isEmpty());

    // A program folder without the document: one message that names the file, nothing opened.
    QTemporaryDir bare;
    ProgramPaths::setProgramFolder(bare.path());
    Idioma = 1;
    opened.clear();
    tool("mnuHelp", "menu_catalogo3")->trigger();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("The document %1 was not found in the program folder.")
                                      .arg(QDir::toNativeSeparators(bare.path() + QStringLiteral("/pdf/condensation_en.pdf"))));
    Idioma = edition;
    // Idioma and the opener are process-wide. The opener's lambda refers to a local list, so it
    // must not stay set after the test.
    Desktop::setOpener({});

    // The spare-parts entry without an address set says so.
    QTemporaryDir userSettings;
    // Sends user settings opened from now on to an empty folder, so an address stored on the
    // machine running the test cannot be found.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
    tool("mnuHelp", "menu_catalogo8")->trigger();
    // The message about the missing document is still recorded, so the new one is the second, at
    // index 1.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts()[1],
              QStringLiteral("No web address is set for the spare-parts list (setting Launcher/SparePartsAddress)."));
}

TEST_F(MainWindowTest, documentationInTheWebSaysWhenItsProgramIsNotInTheProgramFolder)
{
    Frm_Principal_NewDesign &w = start();
    QTemporaryDir folder;
    ProgramPaths::setProgramFolder(folder.path());
    tool("mnuHelp", "menu_web2")->trigger();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("The program selector was not found in the program folder."));

    // With the program there, it starts and nothing is said.
    QFile program(folder.filePath(QStringLiteral("selector")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 0\n");
    // Writes out the content and releases the file: Linux refuses to run a file that is still open
    // for writing.
    program.close();
    // A file created through QFile is not executable, so the right to run it has to be added.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    w.ActiveBar2_ToolClick(QStringLiteral("tInternet2"));
    // Still the one message from before: the second command, given by tool name this time, adds
    // none.
    EXPECT_EQ(prompts.texts().size(), 1);
}

// Tries the three answers in turn on one window. close() returns false when the window refuses the
// close event, so the same window serves until No lets it go.
TEST_F(MainWindowTest, closingAsksAndStaysOpenUnlessTheWorkIsSafe)
{
    Frm_Principal_NewDesign &w = start();
    answers = {Prompts::Answer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Cerrando_Aplicacion, 0);
    EXPECT_EQ(Settings::Leer_Registro(Settings::windowPositionKey, QStringLiteral("WindowState")), QStringLiteral("0"))
        << "the placement is written before the question";

    // Yes with a save that writes nothing (no file chosen): the work stays open.
    answers = {Prompts::Answer::Yes};
    // The box was answered Yes, but no file name was queued for the save dialog, so the save
    // fails. Closing then would lose the work.
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.lastSaveSucceeded());
    EXPECT_EQ(Cerrando_Aplicacion, 0);

    answers = {Prompts::Answer::No};
    prompts.clear();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(Cerrando_Aplicacion, 1);
}

TEST_F(MainWindowTest, closingWithYesOnANeverSavedProjectSavesUnderTheChosenNameAndCloses)
{
    Frm_Principal_NewDesign &w = start();
    const QString file = settingsDir.filePath(QStringLiteral("cabinet.CLI"));
    prompts.clear();
    answers = {Prompts::Answer::Yes};
    // Queued apart from the box answers: the close first asks whether to save, takes the Yes, and
    // then opens the dialog that receives this name.
    prompts.reply(file); // the name given in the Save As dialog
    EXPECT_TRUE(w.close());
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::SaveFile), 1) << "a project without a file asks for a name";
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(w.lastSaveSucceeded());
    EXPECT_EQ(Cerrando_Aplicacion, 1);
}

TEST_F(MainWindowTest, aHiddenWindowClosesWithoutAsking)
{
    Frm_Principal_NewDesign &w = start();
    w.hide();
    prompts.clear();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(MainWindowTest, aNormalWindowIsKeptAtTheMinimumSizeAndItsPagesFollowIt)
{
    Frm_Principal_NewDesign &w = start();
    // Twice, to show that the minimum is enforced on every resize and not just the first time: 900
    // by 700 becomes 1024 by 768 including the window frame.
    for (int round = 0; round < 2; ++round) {
        w.resize(900, 700);
        QApplication::processEvents();
        EXPECT_EQ(w.frameGeometry().size(), QSize(1024, 768)) << round;
    }
    w.resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(1200, 900));
    // Panels 1 to 7 must fill the area below the tab strip from x = 1, whether on show or not: in
    // an area 1200 wide, each is 1199 wide. Hidden pages therefore need no new layout when their
    // tab is clicked.
    const QRect area = w.centralWidget()->rect();
    for (int panel = 1; panel < 8; ++panel)
        EXPECT_EQ(w.C1Elastic1_Principal[panel]->geometry(),
                  QRect(1, Frm_Principal_NewDesign::tabStripHeight, area.width() - 1,
                        area.height() - Frm_Principal_NewDesign::tabStripHeight))
            << panel;
    // The layout pass gives the tab strip the window's outer width.
    EXPECT_EQ(w.C1Elastic_TabPrincipal->width(), w.frameGeometry().width());
}

// An edition started directly speaks its own language whatever eco.ini holds (the launcher's
// last choice): the catalogue tree in it, the length units of the United States edition.
TEST_F(MainWindowTest, anEditionSpeaksItsOwnLanguageWhateverEcoIniHolds)
{
    const ProgramFolder folder; // of its own: its eco.ini is written
    ProgramPaths::setProgramFolder(folder.path());
    // eco names a language other than the edition's, and foreign is a tree entry in that language.
    // For DE, eco.ini says 2, which is French, so the German entry must be in the tree and the
    // French one must not.
    struct Case { const char *edition; const char *eco; int language; const char *tree; const char *foreign; };
    for (const Case &c : {Case{"DE", "2", 3, "Gehäuse für Innenräume", "Armoires d'intérieur"},
                          Case{"USA", "3", 6, "Indoor enclosures", "Gehäuse für Innenräume"},
                          Case{"FR", "0", 2, "Armoires d'intérieur", "Armarios de interior"}}) {
        SCOPED_TRACE(c.edition);
        QFile eco(folder.file(QStringLiteral("eco.ini")));
        ASSERT_TRUE(eco.open(QIODevice::WriteOnly));
        eco.write(QByteArray("[IDIOMA]\r\nIDIOMA=") + c.eco + "\r\n");
        eco.close();
        Texts::loadEdition(QString::fromLatin1(c.edition)); // the tables are built into the editions only
        // The USA edition shares the English table, although its language number is 6.
        const QString table = QString::fromLatin1(QByteArray(c.edition) == "USA" ? "EN" : c.edition);
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/") + table + QStringLiteral(".tsv")));
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(QString());
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(Idioma, c.language);
        QStringList names;
        for (QTreeWidgetItem *node : window->enclosurePage()->dxTreeList2->allNodes())
            names << node->text(0);
        EXPECT_TRUE(names.contains(QString::fromUtf8(c.tree))) << names.join(u'|').toStdString();
        EXPECT_FALSE(names.contains(QString::fromUtf8(c.foreign)));
        EXPECT_EQ(!window->projectDataPage->Lst_metros_pulgadas->isHidden(), c.language == 6);
        // The window goes before the catalogue connections are released, so that none of its pages
        // still uses them. The next round then opens the catalogue afresh.
        window.reset();
        Catalogue::releaseConnections();
    }
    Texts::clear();
    // The last round left IDIOMA=0 in eco.ini while its edition was language 2, so 0 can only come
    // from the file.
    EXPECT_EQ(Leer_Idioma(), 0) << "without an edition (the launcher) eco.ini is read";
}
