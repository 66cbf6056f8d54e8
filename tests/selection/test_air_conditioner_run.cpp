// The calculation run with air conditioners ticked, on the main window and the sample catalogue.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "../support/modal_answers.h"
#include "common/qt_prompts_dialog.h"
#include "enclosure/enclosure_page.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wizard_tab_widget.h"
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

TEST_F(MainWindowTest, openOnTheResultsPageAsksBeforeReadingAndNoKeepsTheResults)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Calculado"));
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    w.solutionPage->chk_climatizacion->setChecked(true);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    ASSERT_FALSE(w.C1Elastic1_Principal[6]->isHidden());
    const QString other = work.filePath(QStringLiteral("otro.CLI"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETRISOL_FIXTURES_DIR "/project/layout2_two_enclosures.cli"), other));

    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    user.button(QMessageBox::No); // save the current project first?
    user.file(other);
    user.button(QMessageBox::No); // the thermal solution will be deleted: proceed?
    w.ActiveBar2_ToolClick(QStringLiteral("tOpen"));
    ASSERT_TRUE(user.done());
    EXPECT_EQ(user.texts.last(), Cargar_Texto(9991).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_FALSE(w.C1Elastic1_Principal[6]->isHidden()) << "still on the results";
    EXPECT_TRUE(w.Pb_Tab_Principal[5]->isSelectedStyle());
    EXPECT_EQ(w.projectDataPage->fld_cliente->text(), QStringLiteral("Calculado"));
    EXPECT_FALSE(frm_resultados::instance()->text2->toPlainText().isEmpty());
    EXPECT_TRUE(Fichero_Proyecto.isEmpty());

    // Yes: the first page, then the file.
    user.button(QMessageBox::No);
    user.file(other);
    user.button(QMessageBox::Yes);
    w.ActiveBar2_ToolClick(QStringLiteral("tOpen"));
    ASSERT_TRUE(user.done());
    EXPECT_FALSE(w.C1Elastic1_Principal[1]->isHidden());
    EXPECT_EQ(Fichero_Proyecto, other);
    EXPECT_NE(w.projectDataPage->fld_cliente->text(), QStringLiteral("Calculado"));
    Numero_Armarios = 0;
}
