/*
 * Runs the air-to-water calculation through the fixture and checks what it leaves on the report
 * sheet and in the results window. A test sets options, fit counts or the power to remove, calls
 * run(), then reads the sheet through sheet5() and the window through box() and window. The sheet
 * carries over between runs of one test, so a second run also shows whether old content is
 * cleared; the fake window is replaced by hand before a run that needs a clean one. The last two
 * tests call the text composers and the caption writer directly, without a run.
 */
#include "air_to_water_fixture.h"
#include "../support/text_table.h"
#include "report/report_captions.h"

namespace {
// Lines in the window boxes open with these nine blanks; the sheet cells for the same values do
// not carry them.
const QString S = QStringLiteral("         ");
const QString crlf = QStringLiteral("\r\n");

// True only for a picture whose block starts at this row and in column 1; one that merely reaches
// across the row does not count.
bool hasPictureFrom(const Sheet &sheet, int row)
{
    for (const PictureRegion &r : sheet.pictureRegions())
        if (r.block.row == row && r.block.col == 1)
            return true;
    return false;
}
} // namespace

TEST_F(AirToWaterTest, reportingCallWithRoofSolutionFillsBothColumnsAndTheWindow)
{
    run();
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1); // the fixture's bad row, nothing else
    const Sheet &s = sheet5();
    EXPECT_EQ(s.text(40, 3), QStringLiteral("Cálculo para 300 l/h"));
    EXPECT_EQ(s.cell(40, 3)->font.name, QStringLiteral("Ms Sans Serif"));
    // Two side units of 1300 W give 2600 W and three roof units of 1200 W give 3600 W, both enough
    // for the 2500 W required.
    EXPECT_EQ(s.text(17, 12), QStringLiteral(" 2500 W"));
    EXPECT_EQ(s.text(19, 12), QStringLiteral(" 2600 W"));
    EXPECT_EQ(s.text(18, 12), QStringLiteral(" 3600 W"));
    EXPECT_EQ(s.text(18, 2), Texts::require(2029));
    EXPECT_EQ(s.text(11, 4), QStringLiteral(" 2 aparatos AWS1300 (LATERAL)"));
    EXPECT_EQ(s.text(13, 4), QStringLiteral(" 3 aparatos AWT1200 (TECHO)"));
    EXPECT_EQ(s.text(23, 8), QStringLiteral("AWS1300"));
    EXPECT_EQ(s.text(23, 14), QStringLiteral("AWT1200"));

    const QStringList side = {"600 x 400 x 250 mm", " 36.5 kg", " 230 V", "50/60 Hz", " 1300 W", "", " 49 dB",
                              "AGUA", "IP55", "LATERAL", "Consultar precio", "APTO"};
    const QStringList roof = {"500 x 600 x 400 mm", " 20 kg", " 230 V", "50/60 Hz", " 1200 W", "", " 52 dB",
                              "AGUA", "IP54", "TECHO", "Consultar precio", "APTO"};
    // Index 0 is row 25 and index 11 is row 36, with the side unit in column 9 and the roof unit
    // in column 15.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s.text(25 + i, 9), side.at(i)) << 25 + i;
        EXPECT_EQ(s.text(25 + i, 15), roof.at(i)) << 25 + i;
    }
    // Stricter than the empty text compared in the loop: row 30 must have no cell here at all.
    EXPECT_EQ(s.cell(30, 9), nullptr);
    // Each mounting label right above the diagram it names, outside the other one's span.
    EXPECT_EQ(s.text(100, 2), QStringLiteral("(SOLUCION DE TECHO)"));
    EXPECT_EQ(s.text(69, 2), Texts::require(2018));
    EXPECT_EQ(s.text(98, 2), QString());
    EXPECT_EQ(s.text(15, 3), QStringLiteral("(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
    EXPECT_EQ(s.text(20, 2), options.Label15);
    // With a roof solution the page has 135 rows, and the four closing texts stand in rows 131 to
    // 134, each cut to 254 characters.
    EXPECT_EQ(s.rowCount(), 135);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.text(131 + i, 1), Texts::require(9971 + i).left(254)) << i;
    // Each diagram starts one row below its label: side label 69 and picture 70, roof label 100
    // and picture 101.
    EXPECT_TRUE(hasPictureFrom(s, 70));
    EXPECT_TRUE(hasPictureFrom(s, 101));
    EXPECT_EQ(Dibujo_Intercambiador_Agua, QStringLiteral("awt_1200"));

    // The roof line ends the box without a line break. When there is no roof solution, the side
    // line keeps its break at the end.
    EXPECT_EQ(box("Text3"), S + "RENDIMIENTO NECESARIO =  2500 W" + crlf + S + "Rendimiento de la solución lateral =  2600 W"
                                + crlf + S + "Rendimiento de las solución del techo =  3600 W");
    EXPECT_EQ(box("text2"), S + "-  2 aparatos AWS1300 (LATERAL)" + crlf + S + "-  3 aparatos AWT1200 (TECHO)");
    EXPECT_EQ(box("Text4"), S + " 2 aparatos AWS1300 APTO POR DIMENSIONES" + crlf + S
                                + " 3 aparatos AWT1200 APTO POR DIMENSIONES" + crlf + crlf + S
                                + "(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)");
    EXPECT_EQ(box("Text5"), S + "Consultar precio (LATERAL)" + S + S + S + "Consultar precio (TECHO)");
    EXPECT_EQ(box("text5_1"), QStringLiteral("-"));
    EXPECT_EQ(box("Text6"), crlf + S + "Voltaje : 230 V" + crlf + S + "Potencia: 1300 W" + crlf + S + "Ruido : 49 dB" + crlf
                                + S + "Medidas: 600 x 400 x 250 mm");
    EXPECT_EQ(box("Text6x"), crlf + S + "Voltaje : 230 V" + crlf + S + "Potencia: 1200 W" + crlf + S + "Ruido : 52 dB"
                                 + crlf + S + "Medidas: 500 x 600 x 400 mm");
    EXPECT_EQ(window.captions.value("Text4_1"), QStringLiteral("Condiciones instalación"));
    EXPECT_EQ(window.captions.value("Text6_1"), QStringLiteral("Características AWS1300"));
    EXPECT_EQ(window.captions.value("Text6_1x"), QStringLiteral("Características AWT1200"));
    EXPECT_TRUE(window.shown.value("Text6_1x"));
    EXPECT_EQ(window.tab, 2);

    // Repeated within the project, the page keeps its length.
    run();
    // Guards against a page that grows or shrinks by a block of rows on every run.
    EXPECT_EQ(sheet5().rowCount(), 135);
}

TEST_F(AirToWaterTest, reportingCallWithoutRoofSolutionBlanksTheRoofColumnAndShortensThePage)
{
    run(); // a roof solution first, then one without
    options.Caudal_Agua = 600;
    // A fresh window, because texts written by the first run would otherwise still be found by the
    // checks for absent roof boxes.
    window = FakeWindow();
    run();
    const Sheet &s = sheet5();
    EXPECT_EQ(s.text(11, 4), QStringLiteral(" 1 aparato AWS2600 (LATERAL)"));
    // These cells belong to the roof solution or its label area and must not show anything from
    // the first run.
    for (auto [row, col] : {std::pair{13, 4}, {18, 2}, {18, 12}, {23, 14}, {98, 2}})
        EXPECT_EQ(s.text(row, col), QString()) << row << "," << col;
    for (int row = 25; row <= 36; ++row)
        EXPECT_EQ(s.text(row, 15), QString()) << row;
    // The page loses 31 rows: 135 becomes 104, and the closing texts move up from row 131 to row
    // 100.
    EXPECT_EQ(s.rowCount(), 104);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.text(100 + i, 1), Texts::require(9971 + i).left(254)) << i;
    EXPECT_FALSE(hasPictureFrom(s, 100));
    EXPECT_EQ(s.text(40, 3), QStringLiteral("Cálculo para 600 l/h"));

    EXPECT_EQ(box("Text3"), S + "RENDIMIENTO NECESARIO =  2500 W" + crlf + S
                                + "Rendimiento de la solución lateral =  2600 W" + crlf);
    EXPECT_EQ(box("text2"), S + "-  1 aparato AWS2600 (LATERAL)" + crlf);
    EXPECT_EQ(box("Text4"), S + " 1 aparato AWS2600 APTO POR DIMENSIONES" + crlf + crlf + S
                                + "(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)");
    EXPECT_EQ(window.captions.value("Text6_1"), QStringLiteral("Características AWS2600"));
    EXPECT_TRUE(box("Text6").endsWith(S + "Medidas: 800 x 400 x 250 mm"));
    EXPECT_FALSE(window.texts.contains("Text6x"));
    EXPECT_FALSE(window.texts.contains("Text5"));
    // The default of true makes the check fail unless the run hides the caption explicitly.
    EXPECT_FALSE(window.shown.value("Text6_1x", true));
}

TEST_F(AirToWaterTest, verdictsInchesAndLargePowers)
{
    // Two side units are needed and one fits; three roof units are needed and two fit. Both
    // verdicts therefore turn negative.
    host.sideFit.fit = 1;
    host.roofFit.fit = 2;
    options.Lst_metros_pulgadas = 1;
    run();
    const Sheet &s = sheet5();
    EXPECT_EQ(s.text(36, 9), QStringLiteral("NO APTO"));
    EXPECT_EQ(s.text(36, 15), QStringLiteral("NO APTO"));
    EXPECT_TRUE(box("Text4").startsWith(S + " 2 aparatos AWS1300 NO APTO POR DIMENSIONES" + crlf + S
                                        + " 3 aparatos AWT1200 NO APTO POR DIMENSIONES" + crlf));
    // Millimetres divided by 25.4 and shown with one decimal: 600 gives 23.6, 400 gives 15.7 and
    // 250 gives 9.8.
    EXPECT_EQ(s.text(25, 9), QStringLiteral("23.6 x 15.7 x 9.8 in"));
    EXPECT_EQ(s.text(25, 15), QStringLiteral("19.7 x 23.6 x 15.7 in"));
    EXPECT_TRUE(box("Text6").endsWith(S + "Medidas: 23.6 x 15.7 x 9.8 in"));
    EXPECT_TRUE(box("Text6x").endsWith(S + "Medidas: 19.7 x 23.6 x 15.7 in"));
    // The page keeps its look whether the units fit or not.
    EXPECT_EQ(s.rowCount(), 135);

    host.sideFit.fit = 40;
    // 40000 W does not fit a signed 16-bit number. At 1300 W a unit, 30 units give 39000 W, so 31
    // are needed, giving 40300 W; the fit of 40 leaves room for them.
    Potencia_A_Evacuar = 40000;
    window = FakeWindow();
    const AirToWaterCall call = run();
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 31);
    EXPECT_EQ(sheet5().text(17, 12), QStringLiteral(" 40000 W"));
    EXPECT_TRUE(box("Text3").startsWith(S + "RENDIMIENTO NECESARIO =  40000 W" + crlf + S
                                        + "Rendimiento de la solución lateral =  40300 W" + crlf));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 2); // the bad row, once per run
}

TEST_F(AirToWaterTest, composersKeepTheirBlanks)
{
    Datos_Equipo e;
    e.Alto = 600;
    e.Ancho = 400;
    e.Profundo = 250;
    e.Tension = 230;
    EXPECT_EQ(AirToWaterTexts::sizeCell(e, 0), QStringLiteral("600 x 400 x 250 mm"));
    EXPECT_EQ(AirToWaterTexts::sizeCell(e, 1), QStringLiteral("23.6 x 15.7 x 9.8 in"));
    EXPECT_EQ(AirToWaterTexts::verdictLine(S, 2, QStringLiteral("M"), true), S + " 2 aparatos M APTO POR DIMENSIONES" + crlf);
    // Halves go to the even neighbour: 32767.5 becomes 32768, also past the 16-bit limit, while
    // 1234.5 becomes 1234 and not 1235.
    EXPECT_EQ(AirToWaterTexts::requiredPowerCell(32767.5), QStringLiteral(" 32768 W"));
    EXPECT_EQ(AirToWaterTexts::requiredPowerCell(1234.5), QStringLiteral(" 1234 W"));
    EXPECT_EQ(AirToWaterTexts::voltageCell(AirToWaterTexts::voltageText(e)),
              QStringLiteral("(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
}

TEST(AirToWaterCaptions, writesThe23CaptionsOfTheSheet)
{
    // The text table is shared through static calls, so it is emptied before the English texts are
    // loaded.
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    Workbook grid;
    grid.reset(100, 16);
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    writeAirToWaterExchangerCaptions(grid);
    const Sheet &s = grid.sheet();
    EXPECT_EQ(s.text(4, 2), QStringLiteral("Air-water exchangers"));
    EXPECT_EQ(s.text(22, 8), QStringLiteral("Characteristics"));
    EXPECT_EQ(s.text(22, 14), QStringLiteral("Characteristics"));
    EXPECT_EQ(s.text(39, 2), QStringLiteral("Water temperature"));
    EXPECT_EQ(s.text(67, 2), QStringLiteral("(SIDE MOUNTING)"));
    // A row without a caption must not get an empty cell.
    EXPECT_EQ(s.cell(30, 2), nullptr);
    EXPECT_EQ(prompts.shown().size(), 0);

    // A text missing from the table: its one cell is left, the next ones are written.
    QTemporaryDir dir;
    ASSERT_TRUE(loadTableWithout(dir, "SP", {2024}));
    // The grid is reset again, or the English caption from the first pass could remain in row 32
    // and hide the gap.
    grid.reset(100, 16);
    writeAirToWaterExchangerCaptions(grid);
    EXPECT_EQ(grid.sheet().text(32, 2), QString());
    EXPECT_EQ(grid.sheet().text(33, 2), Texts::require(2012));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
}
