/*
 * Repeats the default selection with the real results window in place of FakeWindow, reached
 * through AirConditionerResultsPanel. It then checks the window's boxes and drawing, and that the
 * report's page list contains the air-conditioner page.
 */
#include "air_conditioner_fakes.h"

#include "enclosure/drawing.h"
#include "enclosure/drawing_view.h"
#include "report/report_page_list.h"
#include "results/results_window.h"
#include "selection/cooling/air_conditioner_results_panel.h"

#include <QPlainTextEdit>
#include <QScrollArea>

TEST_F(AirConditionerTest, resultsWindowShowsBothSolutionsAndTheViewerListsThePage)
{
    frm_resultados results;
    results.resize(900, 1400);
    // Built on results, so it is declared after it and destroyed first.
    AirConditionerResultsPanel panel(results);
    qint16 position = 0, salida = -1, segundo = -1, silent = 0;
    QString ti = QStringLiteral("35"), te = QStringLiteral("35"), a = QStringLiteral("10"), b = QStringLiteral("5"),
            v = QStringLiteral("230"), r = QStringLiteral("0");
    // Called directly because run() always passes the fake window.
    const AirConditionerCall call = runAirConditionerSelection(position, ti, te, a, b, v, r, salida, segundo, numero,
                                                               std::span<Armario>(armarios, MaxArmarios), silent,
                                                               options, host, &panel, reportGrids());
    ASSERT_TRUE(call.selected);
    const QString text2 = results.text2->toPlainText();
    // The text box gives its lines back separated by \n, not the \r\n seen in FakeWindow.
    EXPECT_TRUE(text2.contains(QLatin1String("A-  2 aparatos LAT1300 (LATERAL)\n")));
    EXPECT_TRUE(text2.contains(QLatin1String("B-  2 aparatos TOP1500 (TECHO)")));
    EXPECT_EQ(results.caption(QStringLiteral("Text6_1x")), QStringLiteral("Características TOP1500"));
    // isHidden() works although the window is never shown; isVisible() would be false for every
    // child.
    EXPECT_FALSE(results.Text6_1x->isHidden());
    EXPECT_TRUE(results.Text6->toPlainText().contains(QLatin1String("Medidas:    1000 x 400 x 300 mm")));
    // Four entities for each of the two units.
    EXPECT_EQ(results.VDPro1->drawing().entities().size(), 8u); // both units: outline, two dimensions, title

    ReportPageList list;
    // Comes after the run, whose output in the report grids it is given.
    PageList::inicio(list, PageListInputs(), reportGrids());
    bool listed = false;
    for (const QString &page : list.pagina)
        listed = listed || page == QLatin1String("4");
    EXPECT_TRUE(listed);

    if (qEnvironmentVariableIsSet("VETRISOL_SAVE_PICTURES"))
        results.grab().save(QStringLiteral("/tmp/air_conditioner_results.png"));
}
