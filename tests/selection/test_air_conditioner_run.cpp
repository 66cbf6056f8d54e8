// The calculation run with air conditioners ticked, on the main window and the sample catalogue.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "enclosure/enclosure_page.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/main_window.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

TEST_F(MainWindowTest, runWithAirConditionersFillsTheResultsAndListsThePage)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    QApplication::processEvents();
    prompts.clear();

    w.solutionPage->chk_climatizacion->setChecked(true);
    ASSERT_TRUE(w.solutionPage->chk_climatizacion->isChecked()) << qPrintable(prompts.texts().join(u'|'));
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    frm_resultados *results = frm_resultados::instance();
    const QString text2 = results->text2->toPlainText();
    EXPECT_TRUE(text2.contains(QLatin1String("A- "))) << qPrintable(text2);
    EXPECT_TRUE(text2.contains(QLatin1String("B- "))) << qPrintable(text2);
    EXPECT_EQ(Informe_Climatizadores, 1);
    // The fit and the measurements panel of the results window, for the side model.
    ResultsSolutionsPanel *panel = results->Panel_Soluciones;
    EXPECT_FALSE(panel->SSFrame_Medidas->isHidden());
    const QString side = panel->measurementsGrid().text(1, 2);
    EXPECT_FALSE(side.isEmpty());
    EXPECT_TRUE(text2.contains(side + QLatin1String(" (LATERAL)"))) << qPrintable(side);
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
        w.grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_conditioner_run.png"));

    w.Pb_Tab_Principal_Click(6);
    QApplication::processEvents();
    const ReportPageList &list = frm_ver::instance()->pageList();
    EXPECT_TRUE(std::find(list.pagina.begin(), list.pagina.end(), QStringLiteral("4")) != list.pagina.end());
    Numero_Armarios = 0;
}
