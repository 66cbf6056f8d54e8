// The calculation run with air-to-water exchangers ticked, on the main window and the sample catalogue.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "report/report_pages.h"
#include "results/results_window.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

// Drives the real windows in the user's order: project data, tabs 1 to 4, the exchanger options,
// tab 5 for the calculation and tab 6 for the report pages. The results are read from the shared
// window and grid instances after each step.
TEST_F(MainWindowTest, runWithAirToWaterExchangersFillsTheResultsAndListsThePage)
{
    // The templates and the diagram pictures of the build.
    QDir().mkpath(folder.file(QStringLiteral("esquemas")));
    // QFile::copy does not create directories, so the target folder has to exist before this loop.
    for (QDirIterator it(QStringLiteral(VETRISOL_PROGRAM_DIR "/esquemas"), QDir::Files); it.hasNext();) {
        it.next();
        QFile::copy(it.filePath(), folder.file(QStringLiteral("esquemas/") + it.fileName()));
    }
    Frm_Principal_NewDesign &w = start();
    frm_ver::instance()->hide(); // loaded hidden with the project, as a new project does
    fillCoolingProject(w);
    // The earlier tabs are visited in order before the solution page is used.
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    // Pending events are handled first, so that prompts raised during preparation are dropped by
    // the clear and the later check sees only those of the options and the calculation.
    QApplication::processEvents();
    prompts.clear();

    SolutionPage *page = w.solutionPage();
    page->chk_inter_agua->setChecked(true);
    // The tick must still be there after its signal handlers have run; if it is not, the prompts
    // shown so far are printed and the test stops.
    ASSERT_TRUE(page->chk_inter_agua->isChecked()) << qPrintable(prompts.texts().join(u'|'));
    page->Chk_Caudal[3]->setChecked(true); // 300 l/h
    page->Chk_Material_Intercambiador[0]->setChecked(true);
    page->Chk_Certificacion[0]->setChecked(true);
    page->Fld_Temperatura_Agua->setText(QStringLiteral("20"));
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    // A complete set of options must calculate without a single prompt.
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));

    frm_resultados *results = frm_resultados::instance();
    const QString text2 = results->text2->toPlainText();
    EXPECT_TRUE(text2.contains(QLatin1String("(LATERAL)"))) << qPrintable(text2);
    EXPECT_TRUE(text2.contains(QLatin1String("(TECHO)"))) << qPrintable(text2);
    EXPECT_EQ(Informe_Intercambiador_Agua, 1);
    const Sheet &sheet = reportGrids().fpSpread5.sheet();
    EXPECT_EQ(sheet.text(40, 3), QStringLiteral("Cálculo para 300 l/h"));
    EXPECT_EQ(sheet.text(39, 9), QStringLiteral(" 20 °C"));
    EXPECT_EQ(sheet.rowCount(), 135);
    // Pictures are saved only when the environment variable names a folder; the checks do not
    // depend on them.
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS")) {
        w.grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_to_water_run.png"));
        results->grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_to_water_results.png"));
        results->Pb_Boton2_Click(3);
        QApplication::processEvents();
        results->grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_to_water_drawing.png"));
        // Button 2 is pressed after the drawing has been grabbed, so the window is not left on the
        // view that button 3 opened.
        results->Pb_Boton2_Click(2);
    }

    w.Pb_Tab_Principal_Click(6);
    QApplication::processEvents();
    frm_ver *viewer = frm_ver::instance();
    const ReportPageList &list = viewer->pageList();
    // The position found here is also the index handed to posicionar below, so the test must stop
    // if page 6 is not listed.
    const auto at = std::find(list.pagina.begin(), list.pagina.end(), QStringLiteral("6"));
    ASSERT_TRUE(at != list.pagina.end());
    EXPECT_EQ(sheet.text(4, 2), Texts::require(1104));
    // The calculated flow line was already right after tab 5; it is read again because preparing
    // the pages must not wipe it.
    EXPECT_EQ(sheet.text(40, 3), QStringLiteral("Cálculo para 300 l/h"));
    EXPECT_TRUE(sheet.text(11, 4).contains(QLatin1String("(LATERAL)"))) << qPrintable(sheet.text(11, 4));
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS")) {
        viewer->posicionar(qint16(at - list.pagina.begin()));
        QApplication::processEvents();
        viewer->grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_to_water_page6.png"));
        // The image takes its size from the sheet's own geometry, so the whole page is painted and
        // not just the part visible in the viewer.
        const SheetGeometry geometry(sheet);
        QImage whole(geometry.width(), geometry.height(), QImage::Format_RGB32);
        QPainter painter(&whole);
        paintSheet(painter, sheet, geometry, whole.rect(), SheetPaintOptions{Qt::white, false, false});
        // Painting has to be finished before the image is saved.
        painter.end();
        whole.save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_to_water_sheet5.png"));
    }
    // This count outlives the test, so it is set back to zero for the next one.
    Numero_Armarios = 0;
}

// Same path with both unit lists on their second entry; it checks that the sheet and the results
// window follow the chosen units.
TEST_F(MainWindowTest, airToWaterRunInFahrenheitAndInches)
{
    Frm_Principal_NewDesign &w = start();
    frm_ver::instance()->hide();
    fillCoolingProject(w);
    // Both units are chosen before the tabs are visited, so the later pages are prepared with
    // them.
    w.temperaturePage()->Lst_Tipo_Temperatura->setCurrentIndex(1);
    w.projectDataPage->Lst_metros_pulgadas->setCurrentIndex(1);
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    QApplication::processEvents();
    prompts.clear();

    SolutionPage *page = w.solutionPage();
    page->chk_inter_agua->setChecked(true);
    page->Chk_Caudal[3]->setChecked(true);
    // Nothing is typed here: the field must already offer 68, which is 20 °C x 9 / 5 + 32.
    EXPECT_EQ(page->Fld_Temperatura_Agua->text(), QStringLiteral("68"));
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();

    const Sheet &sheet = reportGrids().fpSpread5.sheet();
    EXPECT_EQ(sheet.text(39, 9), QStringLiteral(" 68 °F"));
    EXPECT_TRUE(sheet.text(25, 9).endsWith(QLatin1String(" in"))) << qPrintable(sheet.text(25, 9));
    // 158 °F corresponds to 70 °C (70 x 9 / 5 + 32), so this cell has to be converted as well.
    EXPECT_TRUE(sheet.text(21, 5).contains(QStringLiteral("158°F"))) << qPrintable(sheet.text(21, 5));
    frm_resultados *results = frm_resultados::instance();
    EXPECT_TRUE(results->Text6->toPlainText().endsWith(QLatin1String(" in"))) << qPrintable(results->Text6->toPlainText());
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
        results->grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/air_to_water_fahrenheit_inches.png"));
    Numero_Armarios = 0;
}
