/*
 * Checks what a selection run writes: the window's texts and captions, the report sheet's cells
 * and the saved copy of that sheet. Most expectations are exact strings, blanks and line ends
 * included, because the wording differs slightly between the two solutions and between window and
 * sheet. The fixture asks for 2500 W, which its side and roof models each meet with two units, and
 * the tests vary units, voltage, fit or enclosures from there. Several call run() more than once
 * on the same sheet, so later runs also have to replace what earlier ones left.
 */
#include "air_conditioner_fakes.h"

#include "report/air_conditioner_captions.h"
#include "report/sheet_file.h"
#include "selection/cooling/air_conditioner_output.h"

#include <QFile>

namespace {
// Nine blanks, the indent of the window texts; b18 doubles it for the list of solutions.
const QString b9 = QStringLiteral("         ");
const QString b18 = b9 + b9;
} // namespace

// Two units come from the power: 2500 / 1300 = 1.9 gives two side units with 2600 W, and 2500 /
// 1500 = 1.7 gives two roof units with 3000 W.
TEST_F(AirConditionerTest, spanishTextsInWattsCelsiusAndMillimetres)
{
    ASSERT_EQ(run().result, -1);
    EXPECT_EQ(window.captions.value("Text1"), b9 + "SE RECOMIENDA EL USO DE UNO DE LOS GRUPOS SIGUIENTES:");
    EXPECT_EQ(window.texts.value("text2"),
              b18 + "A-  2 aparatos LAT1300 (LATERAL)\r\n" + b18 + "B-  2 aparatos TOP1500 (TECHO)");
    // The solution lines are not worded alike: A has a colon before its power, B has two blanks
    // instead.
    EXPECT_EQ(window.texts.value("Text3"), QStringLiteral("POTENCIA FRIGORÍFICA NECESARIA : 2500 W\r\n"
                                                          "POTENCIA FRIGORÍFICA DE LA SOLUCIÓN A ES DE : 2600 W (35 °C, 35 °C)\r\n"
                                                          "POTENCIA FRIGORÍFICA DE LA SOLUCIÓN B ES DE  3000 W (35 °C, 35 °C)"));
    EXPECT_EQ(window.texts.value("Text4"), QStringLiteral("MONTAJE DE LA SOLUCIÓN A  (LATERAL) : APTO POR DIMENSIONES\r\n"
                                                          "MONTAJE DE LA SOLUCIÓN B  (TECHO) : APTO POR DIMENSIONES\r\n"
                                                          "(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
    EXPECT_EQ(window.texts.value("Text5"),
              b9 + "P.V.P. de SOLUCIÓN A :Consultar precio\r\n" + b9 + "P.V.P. de SOLUCIÓN B: Consultar precio");
    EXPECT_EQ(window.captions.value("Text6_1"), QStringLiteral("Características LAT1300"));
    EXPECT_EQ(window.captions.value("Text6_1x"), QStringLiteral("Características TOP1500"));
    EXPECT_EQ(window.captions.value("Text4_1"), QStringLiteral("Condiciones instalación"));
    EXPECT_EQ(window.texts.value("Text6"), b9 + "Voltaje :  230 V\r\n" + b9 + "Peso :      45.5 kg\r\n" + b9
                                               + "Medidas:    1000 x 400 x 300 mm\r\n");
    EXPECT_EQ(window.texts.value("Text6x"),
              b9 + "Voltaje : 230 V\r\n" + b9 + "Peso : 0.5 kg\r\n" + b9 + "Medidas: 400 x 600 x 250 mm");
    EXPECT_TRUE(window.shown.value("Text6_1x"));
    EXPECT_FALSE(window.shown.value("Pb_NumeroClimatizadores"));

    Sheet &s = sheet3();
    EXPECT_EQ(s.text(11, 6), QStringLiteral(" 2 aparatos LAT1300 (LATERAL)"));
    EXPECT_EQ(s.text(13, 6), QStringLiteral(" 2 aparatos TOP1500 (TECHO)"));
    EXPECT_EQ(s.text(17, 13), QStringLiteral(" 2500 W"));
    EXPECT_EQ(s.text(18, 13), QStringLiteral(" 2600 W (35 °C, 35 °C)"));
    EXPECT_EQ(s.text(19, 13), QStringLiteral(" 3000 W (35 °C, 35 °C)"));
    // Entry i belongs to sheet row 23 + i, so the voltage at entry 4 is row 27. The sheet writes
    // the roof unit's weight as .5 where the window text has 0.5.
    const QStringList side{"LAT1300", "", "1000 x 400 x 300 mm", " 45.5 kg", "230 V", "50 Hz", " 1300 W", " 1100 W",
                           " 600 W", " 700 W", "IP54", "R134a", "(20,55)(°C)", "APTO", ""};
    const QStringList roof{"TOP1500", "", "400 x 600 x 250 mm", " .5 kg", "230 V", "50 Hz", " 1500 W", " 1250 W",
                           " 700 W", " 800 W", "IP54", "R513A", "(20,55)(°C)", "APTO", "-"};
    for (int i = 0; i < side.size(); ++i) {
        // Row 24 holds the mounting, which the captions test covers for the roof column. The empty
        // entry keeps the later ones on their rows.
        if (i == 1)
            continue;
        EXPECT_EQ(s.text(23 + i, 9), side.at(i)) << 23 + i;
        EXPECT_EQ(s.text(23 + i, 15), roof.at(i)) << 23 + i;
    }
    EXPECT_EQ(s.text(37, 3), QStringLiteral("Referencia aux."));
    EXPECT_EQ(s.text(38, 5), QStringLiteral("(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
    EXPECT_EQ(s.text(83, 5), QStringLiteral("(SOLUCION DE TECHO)"));
    EXPECT_EQ(Informe_Climatizadores, 1);
    EXPECT_EQ(window.tab, 2);
    EXPECT_TRUE(prompts.shown().size() <= 1); // the broken fixture row
}

TEST_F(AirConditionerTest, britishUnitsFahrenheitAndInches)
{
    options.Lst_Unidad = 1;
    options.Lst_Tipo_Temperatura = 1;
    options.Lst_metros_pulgadas = 1;
    run();
    EXPECT_EQ(window.texts.value("Text3"),
              QStringLiteral("POTENCIA FRIGORÍFICA NECESARIA : 8532 BTU/h\r\n"
                             "POTENCIA FRIGORÍFICA DE LA SOLUCIÓN A ES DE : 8873.8 BTU/h (95 °F, 113 °F)\r\n"
                             "POTENCIA FRIGORÍFICA DE LA SOLUCIÓN B ES DE  10239 BTU/h (95 °F, 113 °F)"));
    Sheet &s = sheet3();
    EXPECT_EQ(s.text(17, 13), QStringLiteral(" 8532 BTU/h"));
    EXPECT_EQ(s.text(25, 9), QStringLiteral("39.4 x 15.7 x 11.8 in"));
    EXPECT_EQ(s.text(25, 15), QStringLiteral("15.7 x 23.6 x 9.8 in"));
    EXPECT_EQ(s.text(29, 9), QStringLiteral(" 4437 BTU/h"));
    // This range stays in °C even with Fahrenheit chosen.
    EXPECT_EQ(s.text(35, 9), QStringLiteral("(20,55)(°C)"));
    EXPECT_TRUE(window.texts.value("Text6").endsWith(QLatin1String("Medidas:    39.4 x 15.7 x 11.8 in\r\n")));
}

// 9601 W · 3.413 = 32768.2 BTU/h, just past 32767, the largest signed 16-bit value. The page must
// still be written down to its footer. The roof model needs 9601 / 1500 = 6.4, so seven units.
TEST_F(AirConditionerTest, largePowerInBtuGivesACompletePage)
{
    options.Lst_Unidad = 1;
    Potencia_A_Evacuar = 9601;
    numero = 3; // room for the seven roof units
    run();
    // One match per solution line, so both A and B were found.
    EXPECT_EQ(window.texts.value("text2").count(QStringLiteral("aparatos")), 2);
    EXPECT_EQ(sheet3().text(17, 13), QStringLiteral(" 32768 BTU/h"));
    EXPECT_TRUE(window.texts.value("Text3").startsWith(QStringLiteral("POTENCIA FRIGORÍFICA NECESARIA : 32768 BTU/h\r\n")));
    EXPECT_EQ(Informe_Climatizadores, 1);
    EXPECT_EQ(sheet3().text(110, 2), Cargar_Texto(9971));
    for (const auto &shown : prompts.shown())
        EXPECT_FALSE(shown.text.contains(QLatin1String("# 6 "))) << shown.text.toStdString();
}

// 220 V is asked for, but the units found are listed at 400 V. Window and sheet must both show the
// unit's voltage, including in the sentence about the voltage calculated for.
TEST_F(AirConditionerTest, unitVoltageIsTheCatalogues)
{
    run(QStringLiteral("220"));
    EXPECT_EQ(sheet3().text(27, 9), QStringLiteral("400 V"));
    EXPECT_EQ(sheet3().text(27, 15), QStringLiteral("400 V"));
    EXPECT_EQ(window.texts.value("fld_auxiliar1"), b9 + "Voltaje :  400 V");
    EXPECT_TRUE(window.texts.value("Text4").endsWith(QStringLiteral("TENSIÓN DE 400 V)")));
    EXPECT_EQ(sheet3().text(38, 5), QStringLiteral("(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 400 V)"));
}

// Two units are needed, so a fit of 2 passes by dimensions and 1 fails. Weight is reported only
// after the dimensions pass: with fit 1 and admitted 5 there is no weight line. With fit 2 and
// admitted 1, the side solution is to be consulted, while the roof solution names an auxiliary
// reference that depends on the enclosure's depth.
TEST_F(AirConditionerTest, verdictMatrixAndAuxiliaryReference)
{
    struct Case
    {
        qint16 sideFit, sideAdmitted, roofFit, roofAdmitted;
        // Matters only where the roof fails by weight: 600 and 800 each have their own reference,
        // and 600.5 matches neither, so the text falls back to "A consultar".
        double depth;
        // A fragment of Text4. Its closing "(" opens the voltage sentence, which proves that no
        // further verdict line comes in between.
        const char *text4;
        const char *r36c9, *r37c9, *r36c15, *r37c15;
    } cases[] = {
        {2, 2, 2, 2, 600, "A  (LATERAL) : APTO POR DIMENSIONES\r\nMONTAJE DE LA SOLUCIÓN B  (TECHO) : APTO POR DIMENSIONES\r\n(",
         "APTO", "", "APTO", "-"},
        {2, 1, 2, 1, 600,
         "A  (LATERAL) : APTO POR DIMENSIONES\r\nMONTAJE DE LA SOLUCIÓN A  (LATERAL) : NO APTO POR PESO, CONSULTAR\r\n"
         "MONTAJE DE LA SOLUCIÓN B  (TECHO) : APTO POR DIMENSIONES\r\nMONTAJE DE LA SOLUCIÓN B  (TECHO) : APTO POR PESO "
         "CON REFERENCIA QXZDRK17305\r\n(",
         "APTO", "A consultar", "APTO", "QXZDRK17305"},
        {1, 5, 1, 5, 800,
         "A  (LATERAL) : NO APTO POR DIMENSIONES\r\nMONTAJE DE LA SOLUCIÓN B  (TECHO) : NO APTO POR DIMENSIONES\r\n(",
         "NO APTO", ".", "NO APTO", "-"},
        {2, 2, 2, 1, 800, "CON REFERENCIA QXZDRK17306\r\n(", "APTO", "", "APTO", "QXZDRK17306"},
        {2, 2, 2, 1, 600.5, "CON REFERENCIA A consultar\r\n(", "APTO", "", "APTO", "A consultar"},
    };
    for (const Case &k : cases) {
        host.sideFit.fit = k.sideFit;
        host.sideFit.admitted = k.sideAdmitted;
        host.roofFit.fit = k.roofFit;
        host.roofFit.admitted = k.roofAdmitted;
        armarios[0].PROFUNDO = k.depth;
        run();
        EXPECT_TRUE(window.texts.value("Text4").contains(QString::fromUtf8(k.text4)))
            << window.texts.value("Text4").toStdString();
        EXPECT_EQ(sheet3().text(36, 9), QLatin1String(k.r36c9));
        EXPECT_EQ(sheet3().text(37, 9), QLatin1String(k.r37c9));
        EXPECT_EQ(sheet3().text(36, 15), QLatin1String(k.r36c15));
        EXPECT_EQ(sheet3().text(37, 15), QLatin1String(k.r37c15));
    }
}

// The four footer texts end the page, and the row count is one more than the last footer row: rows
// 110 to 113 give 114 with a roof solution, rows 83 to 86 give 87 without.
TEST_F(AirConditionerTest, pageLengthFooterAndBlankingWithAndWithoutRoof)
{
    run();
    EXPECT_EQ(sheet3().rowCount(), 114);
    EXPECT_EQ(sheet3().text(110, 2), Cargar_Texto(9971));
    EXPECT_EQ(sheet3().text(113, 2), Cargar_Texto(9974));
    EXPECT_EQ(sheet3().text(83, 2), QString());

    // Without a roof solution (an empty set of enclosures has none) the roof part is blanked.
    numero = 0;
    // Runs on the sheet the first run filled, so the empty cells below show that old roof data is
    // removed. The host still offers its roofFit; numero alone makes the difference.
    run();
    EXPECT_EQ(sheet3().rowCount(), 87);
    EXPECT_EQ(sheet3().text(83, 2), Cargar_Texto(9971));
    EXPECT_EQ(sheet3().text(86, 2), Cargar_Texto(9974));
    for (int row = 23; row <= 37; ++row)
        EXPECT_EQ(sheet3().text(row, 15), QString()) << row;
    EXPECT_EQ(sheet3().text(13, 6), QString());
    EXPECT_EQ(sheet3().text(19, 3), QString());
    EXPECT_EQ(sheet3().text(83, 5), QString());
    EXPECT_FALSE(window.shown.value("Text6_1x"));
    EXPECT_EQ(window.texts.value("Text4"), QStringLiteral("MONTAJE DE LA SOLUCIÓN A  (LATERAL) : APTO POR DIMENSIONES\r\n"
                                                          "(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
    EXPECT_EQ(sheet3().text(20, 3), options.Label15);

    // The closing controls of every reporting call.
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(window.shown.value(QStringLiteral("Pb_CalculoVoltaje(%1)").arg(i)));
    EXPECT_TRUE(window.shown.value("Pb_CalculoVoltaje(3)"));
    EXPECT_TRUE(window.shown.value("Pb_CalculoVoltaje(4)"));
    EXPECT_EQ(window.tips.value("Pb_CalculoVoltaje(4)"),
              QStringLiteral("Permite calcular la solución, para una tensión de 400 V"));
    EXPECT_EQ(window.captions.value("Label1"), QStringLiteral("Recalcular a:"));
}

// The limit is inclusive: a width of 3999 mm hides the button and 4000 mm shows it.
TEST_F(AirConditionerTest, fixedNumberButtonFromFourMetres)
{
    for (const auto &[width, shown] : {std::pair{3999.0, false}, {4000.0, true}}) {
        armarios[0].ANCHO = width;
        run();
        EXPECT_EQ(window.shown.value("Pb_NumeroClimatizadores"), shown) << width;
    }
}

// The sheet is written to disk during the run, inside the data folder. Reading it into a separate
// workbook must give back the cell text and the full page length of 114 rows.
TEST_F(AirConditionerTest, savedSheetReloads)
{
    run();
    const QString file = savedAirConditionerSheetFile();
    EXPECT_TRUE(file.startsWith(ProgramPaths::dataFolder()));
    Workbook reloaded;
    ASSERT_TRUE(loadSheetFile(reloaded, file));
    EXPECT_EQ(reloaded.sheet().text(11, 6), sheet3().text(11, 6));
    EXPECT_EQ(reloaded.sheet().rowCount(), 114);
}

// Calls the caption writer directly on workbooks of its own, without a selection run. Flag 0 fills
// row 39 and clears an old text in row 74; flag -1 leaves row 39 as it was.
TEST_F(AirConditionerTest, captionsWithAndWithoutTheBrandNotes)
{
    Workbook grid;
    grid.reset(100, 19);
    grid.sheet().setStaticText(74, 4, QStringLiteral("old"));
    writeAirConditionerSheetCaptions(grid, 0);
    EXPECT_EQ(grid.sheet().text(4, 3), Texts::require(1102));
    EXPECT_EQ(grid.sheet().text(24, 15), QStringLiteral("TECHO"));
    EXPECT_EQ(grid.sheet().text(49, 3), Texts::require(2018));
    EXPECT_EQ(grid.sheet().text(39, 3), Texts::require(4101));
    EXPECT_EQ(grid.sheet().text(74, 4), QString());

    Workbook brand;
    brand.reset(100, 19);
    // A marker text, since an empty cell could not show whether the writer had left the cell alone
    // or blanked it.
    brand.sheet().setStaticText(39, 3, QStringLiteral("kept"));
    writeAirConditionerSheetCaptions(brand, -1);
    EXPECT_EQ(brand.sheet().text(39, 3), QStringLiteral("kept"));
    EXPECT_EQ(brand.sheet().text(38, 3), QString()); // no placeholder row under the table
    EXPECT_TRUE(prompts.shown().isEmpty());
}
