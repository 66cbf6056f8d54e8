/*
 * Runs one air-to-air selection on the real results window and report sheet instead of on fakes. A
 * catalogue is built from its SQL file, the page 7 template and captions are loaded, and the
 * selection then fills the window through the panel and the sheet through the grids. Texts and
 * program folder have to be set before the template is loaded, and the template before the
 * selection writes to it. Finally the page list is built from the same grids, and the global
 * folder and the connections are given back.
 */
#include "air_conditioner_fakes.h"

#include "enclosure/drawing.h"
#include "enclosure/drawing_view.h"
#include "report/report_captions.h"
#include "report/report_page_list.h"
#include "report/sheet_view.h"
#include "results/results_window.h"
#include "selection/cooling/air_conditioner_results_panel.h"
#include "selection/cooling/air_to_air_selection.h"

#include <QPlainTextEdit>

#include <algorithm>

// The sample catalogue's exchangers on the program folder's page 7: the results window and the
// page as the user sees them.
TEST(AirToAirResultsWindow, fillsTheWindowAndTheViewerListsPageSeven)
{
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    QTemporaryDir folder;
    AirConditionerChoices options;
    options.chk_inter_aire = true;
    options.Label15 = QStringLiteral("Sin solución térmica la temperatura interior sería de 48 °C");
    options.cataloguePath = folder.filePath(QStringLiteral("sample.sqlite"));
    // The builder returns its error text, so comparing with an empty string prints the reason when
    // it fails.
    ASSERT_EQ(CatalogueFixture::build(options.cataloguePath,
                                      {QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/42_intercambiadores_aire.sql")}),
              QString());
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    ReportGrids &grids = reportGrids();
    loadReportTemplate(grids.fpSpread4, QString::fromLatin1(reportPage(7)->templatePath));
    writeAirToAirExchangerCaptions(grids.fpSpread4);
    // Cleared so that page 7 in the list below is due to this run.
    Informe_Intercambiador_Aire = 0;
    // 800 W over the 10 K between 35 and 25 asks for 80 W/K. One AAL90 gives 90 W/K, which is the
    // 900 W expected in Text3.
    Potencia_A_Evacuar = 800;

    frm_resultados results;
    results.resize(900, 1400);
    // The panel works on the window it is given, so it is declared after it and destroyed before
    // it.
    AirConditionerResultsPanel panel(results);
    FakeHost host;
    Armario armarios[MaxArmarios];
    armarios[0].ALTO = 2000;
    armarios[0].ANCHO = 800;
    qint16 position = 0, salida = -1, segundo = -1, numero = 1, silent = 0;
    QString ti = QStringLiteral("35"), te = QStringLiteral("25"), a = QStringLiteral("10"), b = QStringLiteral("5"),
            v = QStringLiteral("230"), r = QStringLiteral("0");
    const AirToAirCall call = runAirToAirSelection(position, ti, te, a, b, v, r, salida, segundo, numero,
                                                   std::span<Armario>(armarios, MaxArmarios), silent, options, host,
                                                   &panel, grids);
    ASSERT_TRUE(call.selected);
    // 80 W/K: one AAL90.
    EXPECT_TRUE(results.text2->toPlainText().contains(QLatin1String("A-  1 aparato AAL90 (LATERAL)")));
    EXPECT_TRUE(results.Text3->toPlainText().contains(QLatin1String("1 APARATO AAL90 PROPORCIONA 900 W")));
    EXPECT_TRUE(results.Text6->toPlainText().endsWith(QLatin1String("Medidas: 1600 x 480 x 150 mm")));
    EXPECT_EQ(results.caption(QStringLiteral("Fld_Temperatura")), options.Label15);
    // The window is not shown in this test, and isVisible() would be false for all its children;
    // isHidden() tells whether this one was switched off itself.
    EXPECT_FALSE(results.Fld_Temperatura->isHidden());
    EXPECT_EQ(results.VDPro1->drawing().entities().size(), 4u); // outline, two dimensions, title
    EXPECT_EQ(Dibujo_Intercambiador_Aire, QStringLiteral("aa_lat_90"));
    EXPECT_EQ(grids.fpSpread4.sheet().cell(44, 2)->type, CellType::Picture);
    // Checks that the image was really loaded from the program folder, not just that the cell was
    // marked as a picture.
    EXPECT_FALSE(grids.fpSpread4.sheet().cell(44, 2)->picture.isNull());

    ReportPageList list;
    PageList::inicio(list, PageListInputs(), grids);
    EXPECT_NE(std::find(list.pagina.begin(), list.pagina.end(), QStringLiteral("7")), list.pagina.end());

    // Optional pictures for looking at the result by eye. The checks are already done, so the
    // resizing here cannot affect them.
    if (qEnvironmentVariableIsSet("VETRISOL_SAVE_PICTURES")) {
        results.grab().save(QStringLiteral("/tmp/air_to_air_results.png"));
        results.VDPro1->resize(800, 600);
        results.VDPro1->grab().save(QStringLiteral("/tmp/air_to_air_drawing.png"));
        SheetView view;
        view.setWorkbook(&grids.fpSpread4);
        view.resize(1100, 2200);
        view.grab().save(QStringLiteral("/tmp/air_to_air_page7.png"));
    }
    // The connections are closed before the temporary folder goes out of scope, so that its
    // database file can be removed.
    Catalogue::releaseConnections();
    ProgramPaths::setProgramFolder(QString());
}
