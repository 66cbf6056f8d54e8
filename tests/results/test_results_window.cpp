// The results window: its controls by name, and the balance filling it from the main window.
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "mainwindow/main_window.h"
#include "project/project_state.h"
#include "report/report_pages.h"
#include "report/report_viewer_window.h"
#include "results/results_host.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "results/temperature_frame.h"
#include "thermal/calculation_results.h"
#include "thermal/thermal_balance_window.h"
#include "../support/print_qt.h"
#include "report/sheet_view.h"
#include "enclosure/drawing_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Checks the results window from three sides: its controls found by name, its docking through a
// host, and its figures after a calculation in the main window. fixtureProject loads a main window
// and enters one known enclosure with its temperatures and power; the calculation and the report
// step then fill the results panels and the first report sheet. Enclosures, computed power, report
// sheets and the shared window instances are global, so the steps of the long balance test build
// on each other and cannot be reordered.
class ResultsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        // Settings go to a temporary folder, so a run neither depends on nor changes those of the
        // machine.
        Settings::setStorageFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    }
    void TearDown() override
    {
        // The window goes first, while the temporary settings file and the program folder are
        // still in force for anything it does on closing.
        main.reset();
        Settings::setStorageFile(QString());
        ProgramPaths::setProgramFolder(QString());
    }
    // A main window holding the fixture project: the steel 2000 x 800 x 600 enclosure against
    // a wall, indoors, 25 °C outside, 35 °C inside, 1500 W known.
    Frm_Principal_NewDesign &fixtureProject()
    {
        main = std::make_unique<Frm_Principal_NewDesign>();
        main->Form_Load(QStringLiteral("NUEVO"));
        // Events queued by the load are handled before the fields are filled, so they cannot
        // overwrite the values entered below.
        QApplication::processEvents();
        // The array is global; starting from a blank enclosure keeps values of an earlier test out
        // of the calculation.
        Armarios[0] = Armario{};
        Armarios[0].REFERENCIA = QStringLiteral("AE1080");
        Armarios[0].MATERIAL = QStringLiteral("CHAPA ACERO");
        Armarios[0].FAMILIA = QStringLiteral("AE");
        Armarios[0].ALTO = 2000;
        Armarios[0].ANCHO = 800;
        Armarios[0].PROFUNDO = 600;
        Numero_Armarios = 1;
        field("fld_cliente")->setText(QStringLiteral("ACME"));
        field("fld_te_max")->setText(QStringLiteral("25"));
        field("fld_td_max")->setText(QStringLiteral("35"));
        field("fld_pd_conocida")->setText(QStringLiteral("1500"));
        main->findChild<QAbstractButton *>(QStringLiteral("chk_conocida"))->setChecked(true);
        main->findChild<QAbstractButton *>(QStringLiteral("Chk_TipoProyecto(0)"))->setChecked(true);
        main->findChild<QComboBox *>(QStringLiteral("lst_modo_colocacion"))->setCurrentIndex(1);
        return *main;
    }
    // Gives null when no line edit has that name, and the callers use the result at once, so the
    // name must match exactly.
    QLineEdit *field(const char *name) { return main->findChild<QLineEdit *>(QString::fromLatin1(name)); }

    QTemporaryDir settingsDir;
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    std::unique_ptr<Frm_Principal_NewDesign> main;
};
} // namespace

TEST_F(ResultsWindow, holdsEveryControlByNameOnItsPages)
{
    frm_resultados window;
    const char *names[] = {"Fld_projecto1", "fld_projecto2", "Fld_Temperatura1", "fld_temperatura2", "Fld_Armario1",
                           "fld_armario2", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                           "Text14", "Text1", "Text4_1", "Text6_1", "Text6_1x", "text2", "Text3", "Text4", "Text5",
                           "text5_1", "Text6", "Text6x", "fld_auxiliar1", "fld_auxiliar2", "Fld_Temperatura",
                           "VDPro1", "Text3b", "fld_auxiliar3", "Fld_Outdoor_Algorithm", "MyFrame6b", "ActiveBar21"};
    auto *page = window.vaTabPro1;
    for (const char *name : names) {
        QWidget *control = window.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        // findChild searches the whole window, so this second check is what proves that the
        // control sits on one of the tab pages.
        EXPECT_TRUE(page->isAncestorOf(control)) << name;
    }
    // isHidden rather than isVisible, because the window itself is never shown here and isVisible
    // would be false for all its controls.
    for (QWidget *hidden : {static_cast<QWidget *>(window.fld_auxiliar1), static_cast<QWidget *>(window.fld_auxiliar2), static_cast<QWidget *>(window.Fld_Temperatura),
                            static_cast<QWidget *>(window.VDPro1)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_TRUE(window.fld_projecto2->isReadOnly() && window.Text8->isReadOnly());
    EXPECT_FALSE(window.VDPro1->drawing().isShown());
    // The window has registered itself as the target of the results panels; that is how the next
    // call reaches it without being handed a window.
    EXPECT_EQ(resultsPanels(), &window);

    showTemperatureInResultsWindow(QStringLiteral("Temperatura interior = 41 ºC"));
    EXPECT_FALSE(window.Fld_Temperatura->isHidden());
    EXPECT_EQ(window.Fld_Temperatura->caption(), QStringLiteral("Temperatura interior = 41 ºC"));

    window.setText(QStringLiteral("fld_armario2"), QStringLiteral("a\r\nb"));
    EXPECT_EQ(window.text(QStringLiteral("fld_armario2")), QStringLiteral("a\r\nb"));
    // An unknown control name throws instead of being ignored, so a misspelt name cannot lose a
    // value silently.
    EXPECT_THROW(window.setText(QStringLiteral("Text99"), QString()), Failure);
}

// A host standing in for the design window: a container to dock into and a voltage list.
class FakeResultsHost : public ResultsHost
{
public:
    bool hasDesignWindow() const override { return false; }
    bool isIndoorProject() const override { return true; }
    // Records the index before deciding, so refused requests show up in the list as well. Indexes
    // 0 and 1 succeed, higher ones fail.
    bool selectVoltage(int index) override
    {
        selected.push_back(index);
        return index < 2;
    }
    int lengthUnitsIndex() const override { return 0; }
    QWidget *resultsContainer() const override { return container; }
    void bringBack() override {}

    QWidget *container = nullptr;
    std::vector<int> selected;
};

TEST_F(ResultsWindow, docksIntoItsHostsContainerAndAsksItForTheVoltage)
{
    // The installed host is kept so that it can be put back at the end; the fake is a local object
    // and must not stay registered.
    ResultsHost *const programHost = resultsHost();
    QWidget container;
    container.resize(900, 600);
    FakeResultsHost host;
    host.container = &container;
    setResultsHost(&host);
    {
        // The inner block destroys the window while the fake host and the container still exist
        // and before the host is switched back.
        frm_resultados window;
        // Docking happens in the resize handler, so the window need not be shown to get its
        // parent.
        window.Form_Resize();
        EXPECT_EQ(window.parentWidget(), &container);

        const RecalculationHooks hooks = ResultsSolutionsPanel::programHooks();
        EXPECT_TRUE(hooks.selectVoltage(1));
        EXPECT_FALSE(hooks.selectVoltage(3));
        EXPECT_EQ(host.selected, (std::vector<int>{1, 3}));
        // Without a design window there is no alternative enclosure to take.
        EXPECT_FALSE(hooks.takeAlternative());
    }
    setResultsHost(programHost);
}

TEST_F(ResultsWindow, balanceOfTheMainWindowFillsThePanelsAndPageOne)
{
    fixtureProject();
    // A box raised while loading would mean the project is not the expected one, so the test stops
    // here and prints the texts.
    ASSERT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    runCalculosIniciales();
    runRellenarInformeDatosGenerales();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    frm_resultados *results = frm_resultados::instance();
    // With the leading space of the number this makes 19 blanks before the digits, the same as in
    // the heater check further down.
    const QString blanks(18, u' ');
    // The figure agrees with an effective area against a wall of 1.4 x 0.8 x (2.0 + 0.6) + 1.8 x
    // 0.6 x 2.0 = 5.072 m², times 5.5 W/m²K for steel and 10 K between inside and outside: 278.96,
    // shown as 279.
    EXPECT_EQ(results->Text10->text(), blanks + QStringLiteral(" 279 W"));
    EXPECT_EQ(results->Text12->text(), blanks + QStringLiteral(" 1500 W"));
    // What remains to be removed: 1500 - 279 = 1221 W. The report sheet must show the same figure.
    EXPECT_EQ(results->Text14->text(), blanks + QStringLiteral(" 1221 W"));
    EXPECT_TRUE(results->fld_projecto2->toPlainText().contains(QStringLiteral(" : ACME\n")));
    {
        // This reference is confined to its block because the viewer's first load replaces the
        // sheets, and page is taken again after that.
        const Sheet &page = reportGrids().fpSpread1.sheet();
        EXPECT_EQ(page.text(49, 14), QStringLiteral(" 1221 W"));
        EXPECT_EQ(page.text(4, 3), Cargar_Texto(9926));
        EXPECT_EQ(page.text(15, 11), Cargar_Texto(9308));
        EXPECT_EQ(page.rowCount(), 59);
    }

    // The viewer's caption writer reads the main window: outdoors, feet. The viewer's first
    // load replaces the report sheets: page 1 is taken once it exists.
    main->findChild<QAbstractButton *>(QStringLiteral("Chk_TipoProyecto(1)"))->setChecked(true);
    frm_ver *viewer = frm_ver::instance();
    Sheet &page = reportGrids().fpSpread1.sheet();
    viewer->poner_mensajes_excel(0);
    // The same cell held text 9926 while the project was indoors; switching the project type
    // changes it to 9927.
    EXPECT_EQ(page.text(4, 3), Cargar_Texto(9927));

    // The heater page's operations on the main window.
    main->findChild<QComboBox *>(QStringLiteral("lst_modo_colocacion"))->setCurrentIndex(0);
    field("fld_td_min")->setText(QStringLiteral("5"));
    field("fld_te_min")->setText(QStringLiteral("-10"));
    main->calculo_pa_calefactoras();
    // Free-standing, the area becomes 1.8 x 2.0 x (0.8 + 0.6) + 1.4 x 0.8 x 0.6 = 5.712 m². With
    // 5.5 W/m²K and the 15 K from -10 to 5 °C that gives 471.24 W.
    EXPECT_NEAR(Potencia_Autoconveccion, 471.24, 1e-9);
    EXPECT_EQ(results->Text10->text(), QString(19, u' ') + QStringLiteral("471 W"));
    field("fld_Humedad")->setText(QStringLiteral("61"));
    main->calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta();
    // The high-humidity variant gives 0.35 times the previous result: 471.24 x 0.35 = 164.934.
    EXPECT_NEAR(Potencia_Autoconveccion, 164.934, 1e-9);

    // The header in °F reads the twins the temperature page keeps in step.
    main->findChild<QComboBox *>(QStringLiteral("Lst_Tipo_Temperatura"))->setCurrentIndex(1);
    // The Fahrenheit fields must have caught up with the unit change before the header is written
    // from them.
    QApplication::processEvents();
    main->Calculo_Superficie();
    EXPECT_EQ(page.text(35, 14), field("fld_te_max_Fahrenheit")->text() + QStringLiteral(" °F"));
    // 25 °C x 9 / 5 + 32 = 77 °F. The line above only ties the cell to the field; this one fixes
    // the value as well.
    EXPECT_EQ(page.text(35, 14), QStringLiteral("77 °F"));

    // Shown, it docks into the results page's container.
    results->show();
    EXPECT_EQ(results->parentWidget(), main->Picture_Resultados);
    // isVisibleTo asks whether the window would appear if its container did, so the check holds
    // although the main window was never shown.
    EXPECT_TRUE(results->isVisibleTo(main->Picture_Resultados));

    // Images are written only when the variable holds a file path; the report page goes beside it
    // under the same name with .page1.png appended.
    if (const QByteArray shot = qgetenv("VETRISOL_SCREENSHOT"); !shot.isEmpty()) {
        results->resize(1200, 800);
        results->grab().save(QString::fromLocal8Bit(shot));
        frm_ver *viewer = frm_ver::instance();
        viewer->resize(1200, 1000);
        viewer->show();
        QApplication::processEvents();
        viewer->fpSpread1->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral(".page1.png"));
    }
}
