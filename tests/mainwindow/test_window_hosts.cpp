// What the main window does for the code that works on it through its hosts, on the real
// window: the results and logger areas, the page brought forward after a refusal, and the
// project's own installation type for the results' alternative enclosures.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "datalogger/import/logger_choice.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "inputs/temperature_page.h"
#include "common/step_errors.h"
#include "results/possible_solutions.h"
#include "thermal/calculation_results.h"
#include "thermal/solution_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
class WindowHosts : public MainWindowTest
{
protected:
    void TearDown() override
    {
        Frm_USB::unload();
        Tipo_Proyecto = 1;
        Numero_Armarios = 0;
        MainWindowTest::TearDown();
    }
    static bool shown(const QWidget *widget) { return widget->isVisibleTo(widget->window()); }
    // The wizard's page on show (0..6): its panel is the one not hidden.
    static int pageOnShow(const Frm_Principal_NewDesign &w)
    {
        int page = -1;
        for (int k = 0; k < 7; ++k)
            if (!w.C1Elastic1_Principal[k + 1]->isHidden())
                page = page == -1 ? k : -2;
        return page;
    }
    static void walkTo(Frm_Principal_NewDesign &w, int page)
    {
        for (int tab = 1; tab <= page; ++tab)
            w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
    }
    // The cooling project on its results page, the air conditioners ticked.
    Frm_Principal_NewDesign &onResults(bool outdoor = false)
    {
        Frm_Principal_NewDesign &w = start();
        fillCoolingProject(w);
        if (outdoor)
            w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
        walkTo(w, 4);
        w.solutionPage()->chk_climatizacion->setChecked(true);
        w.Pb_Tab_Principal_Click(5);
        QApplication::processEvents();
        return w;
    }
};
} // namespace

// A design project's results, then a test project's results tab: the logger's area takes
// the place of the results, which are hidden.
TEST_F(WindowHosts, theLoggerAreaAfterTheResultsHidesTheResults)
{
    Frm_Principal_NewDesign &w = onResults();
    ASSERT_EQ(pageOnShow(w), 5);
    ASSERT_TRUE(shown(w.Picture_Resultados));
    ASSERT_FALSE(shown(w.Picture_USB));

    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, work.filePath(QStringLiteral("none")));
    // The project becomes a test (as a new test project opens on its first page), and the
    // user clicks its results tab.
    Tipo_Proyecto = 3;
    w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
    w.Pb_Tab_Principal_Click(0);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    EXPECT_TRUE(shown(w.Picture_USB));
    EXPECT_FALSE(shown(w.Picture_Resultados));
}

// A temperature refused when the user leaves its field for another page: the message, and the
// temperature page comes forward again with the fallback in the field.
TEST_F(WindowHosts, aRefusedTemperatureBringsItsPageForward)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    walkTo(w, 2);
    ASSERT_EQ(pageOnShow(w), 2);
    QApplication::setActiveWindow(&w);
    QLineEdit *field = w.temperaturePage()->fld_td_max;
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("99"));
    ASSERT_EQ(field->text(), QStringLiteral("99"));
    prompts.clear();

    w.Pb_Tab_Principal_Click(3);
    QApplication::processEvents();
    EXPECT_FALSE(prompts.texts().isEmpty()) << "no message for 99 °C inside";
    EXPECT_NE(field->text(), QStringLiteral("99"));
    EXPECT_EQ(pageOnShow(w), 2);
}

// The results' alternative enclosures are worked out with the project's own installation:
// an outdoor project keeps its sun, an indoor one gets none.
TEST_F(WindowHosts, theAlternativeEnclosuresTakeTheProjectsInstallation)
{
    const SelectionInputs inputs{0, QStringLiteral("35"), QStringLiteral("30"), QStringLiteral("5"),
                                 QStringLiteral("10"), QStringLiteral("230"), QStringLiteral("1000")};
    double power[2] = {0, 0};
    for (const bool outdoor : {false, true}) {
        SCOPED_TRACE(outdoor ? "outdoor" : "indoor");
        Frm_Principal_NewDesign &w = onResults(outdoor);
        ASSERT_EQ(pageOnShow(w), 5);
        EXPECT_EQ(projectIndoor(), !outdoor);
        std::vector<Armario> set(Armarios.begin(), Armarios.begin() + 1);
        projectRequiredPower().compute(inputs, 1, set);
        power[outdoor] = Potencia_A_Evacuar;
    }
    EXPECT_GT(power[1], power[0]) << "the sun adds to the power an outdoor set must lose";
}

// The air conditioners ticked in a range the catalogue has none of for the set (outdoor units
// for painted steel): the run says so and the window goes back to the solution page.
TEST_F(WindowHosts, aRefusedAirConditionerSelectionGoesBackToTheSolutionPage)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    page->chk_climatizacion->setChecked(true);
    page->Chk_ClimatizadorTipo[2]->setChecked(true);
    page->Chk_Material_Intercambiador2[0]->setChecked(true);
    prompts.clear();
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().contains(Cargar_Texto(256))) << qPrintable(prompts.texts().join(u'|'));
    EXPECT_EQ(pageOnShow(w), 4);
}
