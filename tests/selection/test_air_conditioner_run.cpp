// The calculation run with air conditioners ticked, on the main window and the sample catalogue.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"

#include "../support/modal_answers.h"
#include "common/qt_prompts_dialog.h"
#include "enclosure/enclosure_page.h"
#include "enclosure/basket_grid_panel.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wizard_tab_widget.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet_print_view.h"
#include "common/program_paths.h"
#include "enclosure/drawing.h"
#include "enclosure/drawing_view.h"
#include "report/sheet.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "thermal/solution_page.h"
#include "thermal/calculation_results.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QToolBar>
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

    w.solutionPage()->chk_climatizacion->setChecked(true);
    ASSERT_TRUE(w.solutionPage()->chk_climatizacion->isChecked()) << qPrintable(prompts.texts().join(u'|'));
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

// Five SF 2000 x 800 x 600 steel enclosures in a row, back to a wall and top covered, take
// 20 kW away at 40 °C outside and 35 °C inside. By hand:
//   Ae = 0.7·(4.0·0.6) + 0.9·(2.0·4.0) + 0.5·(2.0·4.0) + 2·0.5·(2.0·0.6) = 1.68 + 7.2 + 4.0 + 1.2
//      = 14.08 m² (covered top, front, back to the wall, the two end sides)
//   through the walls 5.5 · 14.08 · (40 - 35) = 387.2 W more: 20387.2 W to remove
//   the 4000 W units give 3720 W each at 35 °C / 40 °C: 20387.2 / 3720 = 5.5 -> 6 needed;
//   one on each door, none on the covered sides and roof -> 5 fit.
// The suite is 5 x 800 = 4000 mm wide, so the run also tries fixed unit counts: the results
// window shows its fixed-count button, without the error box of a control looked for in the
// wrong place, and hides the proposals frame when no proposal checks out.
TEST_F(MainWindowTest, wideSuiteShowsTheFixedCountButtonOfTheResultsWindow)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    Numero_Armarios = 0;
    for (int i = 0; i < 5; ++i)
        AnadirArmarioEnCesta(Numero_Armarios, Armarios, 2000, 800, 600, QStringLiteral("CHAPA ACERO"),
                             QStringLiteral("SF200.080.060"), w.enclosurePage()->fpSpread_Armarios, 0, QStringLiteral("SF"));
    ASSERT_EQ(Numero_Armarios, 5);
    w.enclosurePage()->lst_modo_colocacion->setCurrentIndex(6);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("40"));
    w.powerPage()->fld_pd_conocida->setText(QStringLiteral("20000"));
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    QApplication::processEvents();

    MessageBoxCloser boxes;
    w.solutionPage()->chk_climatizacion->setChecked(true);
    ASSERT_TRUE(w.solutionPage()->chk_climatizacion->isChecked()) << qPrintable(boxes.texts().join(u'|'));
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();

    EXPECT_NEAR(Potencia_A_Evacuar, 20387.2, 1e-6);
    ResultsSolutionsPanel *panel = frm_resultados::instance()->Panel_Soluciones;
    EXPECT_EQ(panel->measurementsGrid().text(6, 2), QStringLiteral("5"));
    EXPECT_EQ(panel->measurementsGrid().text(7, 2), QStringLiteral("6"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
    EXPECT_FALSE(panel->Pb_NumeroClimatizadores->isHidden());
    bool anyProposal = false;
    for (QComboBox *list : panel->Lst_Solucion_Lateral)
        anyProposal = anyProposal || !list->isHidden();
    EXPECT_FALSE(anyProposal);
    EXPECT_TRUE(panel->SSFrame_Soluciones->isHidden());
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS")) {
        frm_resultados::instance()->resize(1100, 800);
        frm_resultados::instance()->show();
        QApplication::processEvents();
        frm_resultados::instance()->grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS")
                                                + QStringLiteral("/fixed_count_results.png"));
    }
    Numero_Armarios = 0;
}

// The drawing of the results window printed on a computer without a printer: a PDF in the
// data folder (here the test's program folder) and a box that says where.
TEST_F(MainWindowTest, printingTheDrawingWithoutAPrinterWritesAPdf)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    QApplication::processEvents();
    w.solutionPage()->chk_climatizacion->setChecked(true);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    frm_resultados *results = frm_resultados::instance();
    ASSERT_FALSE(results->VDPro1->drawing().entities().empty());

    ReportPrintJob::setIgnorePrinters(true);
    MessageBoxCloser boxes;
    results->Pb_Boton2_Click(3);
    QAction *print = results->ActiveBar21->findChild<QAction *>(QStringLiteral("miPrint"));
    ASSERT_NE(print, nullptr);
    print->trigger();
    ReportPrintJob::setIgnorePrinters(false);

    const QStringList pdfs = QDir(ProgramPaths::dataFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << qPrintable(boxes.texts().join(u'|'));
    const QString pdf = QDir(ProgramPaths::dataFolder()).filePath(pdfs.first());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/drawing.pdf"));
    EXPECT_EQ(boxes.texts(), QStringList{Cargar_Texto(31671).trimmed().arg(QDir::toNativeSeparators(pdf))});
}

TEST_F(MainWindowTest, openOnTheResultsPageAsksBeforeReadingAndNoKeepsTheResults)
{
    Frm_Principal_NewDesign &w = start();
    fillCoolingProject(w);
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Calculado"));
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    w.solutionPage()->chk_climatizacion->setChecked(true);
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
