// The balance routines' write side: the powers, the project header and the closing rows of
// report page 1, the panels of the results window, and the heating powers.
#include "common/number_text.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "project/project_state.h"
#include "report/html_text_export.h"
#include "report/report_state.h"
#include "thermal/balance_report.h"
#include "thermal/calculation_results.h"
#include "thermal/project_header.h"
#include "results_panels_fake.h"
#include "../support/locale_guard.h"
#include "../support/print_qt.h"
#include "../support/text_table.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {
const QString kBlanks9(9, u' ');
// A power's text brings a leading blank of its own, so in a panel its digits stand after 19
// blanks: 18 from here and the one in " 279 W".
const QString kBlanks18(18, u' ');

// The balance routines keep their results in globals and write to the panels and sheet given to
// them. Each test starts from one indoor project with a single enclosure of 2000 x 800 x 600 mm
// and a known power of 1500 W, then changes a few inputs and runs the routines.
class GeneralPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Another test may have left a reduced table loaded, as missingDirectTextFailsOnlyItsStep
        // does, so the full one is loaded afresh.
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
        // A run leaves the page at 59 or 93 rows, so each start needs the full height again.
        grids.fpSpread1.reset(93, 19);
        in = DesignInputs{};
        set = {};
        panels = MemoryPanels{};
        prompts.clear();
        // These globals outlive a test and would carry its figures into the next. With K_Usuario
        // at 0 the expected powers come out at 5.5 W per m² and kelvin.
        Potencia_Disipada = Potencia_Autoconveccion = Superficie_Efectiva_Total = Potencia_A_Evacuar = 0;
        K_Usuario = 0;
        Ti_Medida = Te_Medida = 0;
        Texto_Ubicacion.clear();
        Color_Armario = QStringLiteral("RAL 7035");
        Informe_Resistencias = 0;
        set[0].REFERENCIA = QStringLiteral("AE1080");
        set[0].MATERIAL = QStringLiteral("CHAPA ACERO");
        set[0].FAMILIA = QStringLiteral("AE");
        set[0].ALTO = 2000;
        set[0].ANCHO = 800;
        set[0].PROFUNDO = 600;

        in.fld_cliente = QStringLiteral("ACME");
        in.fld_responsable = QStringLiteral("Ana");
        in.fld_proyecto = QStringLiteral("Línea 3");
        in.fld_lugar = QStringLiteral("Vigo");
        in.fld_fecha = QStringLiteral("01/02/2026");
        in.Chk_TipoProyecto0Caption = Cargar_Texto(9308);
        in.Chk_TipoProyecto1Caption = Cargar_Texto(9310);
        in.Chk_AreaInstalacion0Caption = Cargar_Texto(9313);
        in.Chk_AreaInstalacion1Caption = Cargar_Texto(9315);
        in.MyFrame_1_1_1Caption = Cargar_Texto(9307);
        in.MyFrame_1_1_2Caption = Cargar_Texto(9312);
        in.fld_tension = QStringLiteral("230");
        in.fld_frecuencia = QStringLiteral("50");
        in.lst_modo_colocacion = 1;
        in.lst_modo_colocacionText = Cargar_Texto(121);
        // The Celsius and Fahrenheit texts are separate inputs and have to be kept in step by
        // hand: 35 x 9 / 5 + 32 = 95.
        in.fld_te_max = QStringLiteral("25");
        in.fld_te_min = QStringLiteral("-5");
        in.fld_td_max = QStringLiteral("35");
        in.fld_td_min = QStringLiteral("5");
        in.fld_te_max_Fahrenheit = QStringLiteral("77");
        in.fld_te_min_Fahrenheit = QStringLiteral("23");
        in.fld_td_max_Fahrenheit = QStringLiteral("95");
        in.fld_td_min_Fahrenheit = QStringLiteral("41");
        in.fld_h = QStringLiteral("100");
        in.Fld_h_Pies = QStringLiteral("328");
        in.fld_Humedad = QStringLiteral("70");
        in.Fld_Radiacion = QStringLiteral("1000");
        in.Label6_7Caption = Cargar_Texto(9111);
        in.Label6_11Caption = Cargar_Texto(9610);
        // Marks the power as known, so 1500 is taken as it stands; the measured variants clear
        // this first.
        in.power.chk_conocida = true;
        in.power.fld_pd_conocida = QStringLiteral("1500");
    }
    void TearDown() override
    {
        // The globals would otherwise reach tests of other suites in the same process.
        Texto_Ubicacion.clear();
        Color_Armario.clear();
        Ti_Medida = Te_Medida = 0;
    }

    BalanceTargets targets() { return BalanceTargets{panels, grids}; }
    // Write -1 fills panels and sheet, 0 leaves both untouched. The order of the two calls counts:
    // row 49 and Text14 are settled by the second, from the powers that the first has left in the
    // globals.
    void run(qint16 write = -1)
    {
        CalculosIniciales(in.lst_modo_colocacion, in.fld_te_max, in.fld_td_max, in.Fld_Radiacion, write, 1, set, in,
                          OutdoorModelContext{}, targets());
        Rellenar_Informe_Datos_Generales(write, set, in, targets());
    }
    void header() { Calculo_Superficie_Informe(-1, 1, set, in, panels, page()); }
    Sheet &page() { return grids.fpSpread1.sheet(); }
    QString at(int row, int col) { return page().text(row, col); }

    ScriptedPrompts prompts;
    // Declared after prompts, so it is destroyed first and does not outlive the object it was
    // given.
    ScopedPrompts scope{prompts};
    ReportGrids grids;
    MemoryPanels panels;
    std::array<Armario, MaxArmarios> set{};
    DesignInputs in;
};
} // namespace

TEST_F(GeneralPage, fixtureProjectFillsThePowerRowsPanelsAndFooter)
{
    // German gives the decimal comma in "5,07 m²"; the variants run without this guard and expect
    // a point, as in "78.74 in".
    LocaleGuard locale{QLocale(QLocale::German)};
    run();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // Placement 1 counts 1.4 x W x (H + D) + 1.8 x H x D in metres: 1.4 x 0.8 x 2.6 + 1.8 x 2 x
    // 0.6 = 2.912 + 2.16 = 5.072 m². Over 35 - 25 = 10 K at 5.5 the walls give off 278.96 W, and
    // 1500 - 278.96 leaves 1221.04 W.
    EXPECT_NEAR(Superficie_Efectiva_Total, 5.072, 1e-9);
    EXPECT_NEAR(Potencia_A_Evacuar, 1221.04, 1e-6);
    EXPECT_EQ(at(46, 14), QStringLiteral("5,07 m²"));
    EXPECT_EQ(at(47, 14), QStringLiteral(" 279 W"));
    EXPECT_EQ(at(48, 14), QStringLiteral(" 1500 W"));
    EXPECT_EQ(at(49, 14), QStringLiteral(" 1221 W"));
    EXPECT_EQ(panels.texts["Text8"], kBlanks18 + QStringLiteral("5,07 m²"));
    EXPECT_EQ(panels.texts["Text10"], kBlanks18 + QStringLiteral(" 279 W"));
    EXPECT_EQ(panels.texts["Text12"], kBlanks18 + QStringLiteral(" 1500 W"));
    EXPECT_EQ(panels.texts["Text14"], kBlanks18 + QStringLiteral(" 1221 W"));
    EXPECT_EQ(panels.captions["Text9"], kBlanks9 + QStringLiteral("POTENCIA DE AUTOCONVECCION"));
    EXPECT_EQ(panels.captions["Text11"], kBlanks9 + QStringLiteral("POTENCIA DISIPADA"));
    EXPECT_EQ(panels.captions["Text13"], kBlanks9 + QStringLiteral("POTENCIA FRIGORÍFICA NECESARIA"));
    EXPECT_TRUE(panels.bold["Text9"] && panels.bold["Text11"] && panels.bold["Text13"] && panels.bold["Text7"]);
    EXPECT_EQ(panels.sizes["Text10"], 14);
    EXPECT_EQ(page().rowCount(), 59);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(at(55 + k, 1), Cargar_Texto(9971 + k).left(254)) << k;
    // Rows that stay empty for an indoor project: 16, 30 and 38 are filled by the outdoor variant,
    // 53 and 54 by the map.
    for (int row : {16, 30, 38, 53, 54})
        EXPECT_EQ(at(row, 3), QString()) << row;
    EXPECT_EQ(at(15, 3), Cargar_Texto(9307));
    EXPECT_EQ(at(15, 11), Cargar_Texto(9308));
    EXPECT_EQ(at(31, 3), Cargar_Texto(381));
    EXPECT_EQ(at(31, 11), QStringLiteral("AE"));
    // The project header beside the captions, and the panels.
    EXPECT_EQ(at(8, 11), QStringLiteral("ACME"));
    EXPECT_EQ(at(12, 11), QStringLiteral("01/02/2026"));
    EXPECT_EQ(at(35, 14), QStringLiteral("25 °C"));
    EXPECT_EQ(at(43, 14), QStringLiteral("100 m"));
    EXPECT_EQ(at(19, 11), QStringLiteral("230 V"));
    EXPECT_EQ(at(21, 11), QStringLiteral("50 Hz"));
    EXPECT_EQ(at(21, 3), Cargar_Texto(32));
    EXPECT_EQ(at(24, 11), QStringLiteral("AE1080"));
    EXPECT_EQ(at(25, 11), QStringLiteral("2000 mm"));
    EXPECT_EQ(at(26, 11), QStringLiteral("800 mm"));
    EXPECT_EQ(at(29, 11), Cargar_Texto(121));
    EXPECT_EQ(panels.captions["Fld_projecto1"], kBlanks9 + Cargar_Texto(13).toUpper());
    EXPECT_EQ(panels.captions["Fld_Armario1"], kBlanks9 + Cargar_Texto(14).toUpper());
    const QStringList project = panels.lines("fld_projecto2");
    ASSERT_EQ(project.size(), 5);
    EXPECT_EQ(project[0], kBlanks9 + Cargar_Texto(19) + QStringLiteral(" : ACME"));
    const QStringList temperatures = panels.lines("fld_temperatura2");
    ASSERT_EQ(temperatures.size(), 9); // eight lines, each with its line end
    EXPECT_EQ(temperatures[0], kBlanks9 + Cargar_Texto(26) + QStringLiteral(" : 25 °C"));
    EXPECT_EQ(temperatures[7], kBlanks9 + Cargar_Texto(32) + QStringLiteral(" : 50 Hz"));
    EXPECT_EQ(temperatures[8], QString());
    const QStringList enclosure = panels.lines("fld_armario2");
    ASSERT_EQ(enclosure.size(), 6);
    EXPECT_EQ(enclosure[0], kBlanks9 + Cargar_Texto(86) + QStringLiteral(" : AE1080"));
    EXPECT_EQ(enclosure[5], kBlanks9 + Cargar_Texto(121).toUpper());
    // The result fields of the selections are cleared, text5_1 holds its dash.
    EXPECT_EQ(panels.texts["text5_1"], Cargar_Texto(345));
    EXPECT_EQ(panels.captions["Fld_Temperatura"], QStringLiteral("  "));
    EXPECT_FALSE(panels.isShown(QStringLiteral("Fld_Temperatura")));
}

TEST_F(GeneralPage, variantsOfTheFixtureProject)
{
    // A change to the fixture project, the sheet cells it must lead to as row, column and text,
    // and an optional check of the panels.
    struct Variant
    {
        const char *name;
        std::function<void(DesignInputs &, Armario &)> change;
        std::vector<std::tuple<int, int, QString>> cells;
        std::function<void(const MemoryPanels &)> panels;
    };
    // At 24 V the frequency goes, so the temperature box holds seven line ends in place of eight.
    // In inches 800 / 25.4 = 31.496 is shown as 31.5, without a trailing zero.
    const std::vector<Variant> variants{
        {"Fahrenheit",
         [](DesignInputs &in, Armario &) { in.Lst_Tipo_Temperatura = 1; },
         {{35, 14, "77 °F"}, {36, 14, "23 °F"}, {40, 14, "95 °F"}, {41, 14, "41 °F"}, {37, 14, "70"}},
         [](const MemoryPanels &p) { EXPECT_TRUE(p.texts["fld_temperatura2"].contains(QStringLiteral(" : 95 °F\r\n"))); }},
        {"inches",
         [](DesignInputs &in, Armario &) { in.Lst_metros_pulgadas = 1; },
         {{25, 11, "78.74 in"}, {26, 11, "31.5 in"}, {27, 11, "23.62 in"}, {43, 14, "328 ft"}},
         [](const MemoryPanels &p) {
             EXPECT_EQ(p.lines("fld_temperatura2")[4],
                       QString(9, u' ') + QStringLiteral("Altura sobre el nivel del mar (ft) : 328 ft"));
         }},
        {"24 V",
         [](DesignInputs &in, Armario &) { in.fld_tension = QStringLiteral("24"); },
         {{19, 11, "24 V"}, {21, 11, ""}, {20, 11, ""}},
         [](const MemoryPanels &p) { EXPECT_EQ(p.texts["fld_temperatura2"].count(QStringLiteral("\r\n")), 7); }},
        {"special enclosure",
         [](DesignInputs &, Armario &a) { a.REFERENCIA.clear(); a.FAMILIA.clear(); },
         {{24, 11, "ARMARIO ESPECIAL"}, {25, 11, "2000 mm"}, {31, 11, ""}},
         [](const MemoryPanels &p) {
             // Without a reference the enclosure counts as special: the caption changes and the
             // reference line drops out, so the height moves up to the first line.
             EXPECT_EQ(p.captions["Fld_Armario1"], QString(9, u' ') + Cargar_Texto(90));
             EXPECT_EQ(p.lines("fld_armario2")[0], QString(9, u' ') + Cargar_Texto(87) + QStringLiteral(" : 2000 mm"));
         }},
        {"measured in °C",
         [](DesignInputs &in, Armario &) {
             // Clears the known power first, so that the measured one is the single choice.
             in.power = {};
             in.power.chk_desconocida2 = true;
             in.power.fld_pd_desconocida2 = QStringLiteral("1200");
             Ti_Medida = 45;
             Te_Medida = 30;
         },
         {{48, 14, " 1200 W (Ti= 45°C; Te= 30°C)"}},
         [](const MemoryPanels &p) { EXPECT_EQ(p.texts["Text12"], QString(18, u' ') + QStringLiteral(" 1200 W")); }},
        {"measured in °F",
         [](DesignInputs &in, Armario &) {
             in.power = {};
             in.power.chk_desconocida2 = true;
             in.power.fld_pd_desconocida2 = QStringLiteral("1200");
             in.Lst_Tipo_Temperatura = 1;
             // The measured temperatures are held in °C and converted for the cell: 45 x 9 / 5 +
             // 32 = 113, and 30 gives 86.
             Ti_Medida = 45;
             Te_Medida = 30;
         },
         {{48, 14, " 1200 W (Ti= 113°F; Te= 86°F)"}},
         nullptr},
        {"outdoor in a private area",
         [](DesignInputs &in, Armario &) {
             // With both flags off the second caption of each pair is used, outdoor and private
             // area, and the rows for the area, the colour and the radiation are filled.
             in.Chk_TipoProyecto0 = false;
             in.Chk_AreaInstalacion0 = false;
         },
         {{15, 11, "Instalación de exterior"}, {16, 3, "Area de instalación"}, {16, 11, "Instalación en area privada"},
          {30, 3, "Color del Armario"}, {30, 11, "RAL 7035"}, {38, 14, "1000"}},
         nullptr},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.name);
        // gtest has already called SetUp once for this test; calling it again before each variant
        // undoes the changes of the one before.
        SetUp();
        v.change(in, set[0]);
        run();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        for (const auto &[row, col, text] : v.cells)
            EXPECT_EQ(at(row, col), text) << row << "," << col;
        if (v.panels)
            v.panels(panels);
    }
}

TEST_F(GeneralPage, writeZeroComputesAndWritesNothing)
{
    run(0);
    // The powers are worked out even so: 5.072 x 5.5 x 10 = 278.96.
    EXPECT_NEAR(Potencia_Autoconveccion, 278.96, 1e-9);
    EXPECT_EQ(Potencia_Disipada, 1500);
    EXPECT_TRUE(panels.captions.isEmpty());
    EXPECT_TRUE(panels.texts.isEmpty());
    EXPECT_TRUE(page().cellsInOrder().isEmpty());
}

TEST_F(GeneralPage, headerWrittenTwiceGivesTheSameTexts)
{
    header();
    const auto texts = panels.texts;
    const QString row24 = at(24, 11);
    header();
    EXPECT_EQ(panels.texts, texts);
    EXPECT_EQ(at(24, 11), row24);
    EXPECT_EQ(panels.lines("fld_projecto2").size(), 5);

    // The header empties the captions of rows 20 and 21 too (the run's caption writer, which
    // follows it, puts them back).
    in.fld_tension = QStringLiteral("24");
    header();
    for (int row : {20, 21})
        EXPECT_EQ(at(row, 3) + at(row, 11), QString()) << row;
}

TEST_F(GeneralPage, singleSetVariantTakesTheFirstEnclosureAndMarksHeavyDutyOutdoors)
{
    // Two enclosures of equal size, whose widths add up to 1600 mm. The second gets its own
    // reference and material so that the test can tell whose texts are used.
    set[1] = set[0];
    set[1].REFERENCIA = QStringLiteral("R2");
    set[1].MATERIAL = QStringLiteral("OTRO");
    in.Chk_TipoProyecto0 = false;
    in.heavyDuty = true;
    // Takes the material from the first enclosure, while Calculo_Superficie_Informe below takes it
    // from the second.
    Calculo_Superficie(2, set, in, panels, page());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(at(24, 11), QStringLiteral("AE1080"));
    EXPECT_EQ(at(26, 11), QStringLiteral("1600 mm"));
    EXPECT_EQ(at(28, 11), QStringLiteral("HD CHAPA ACERO"));
    EXPECT_EQ(panels.lines("fld_armario2")[4], kBlanks9 + Cargar_Texto(211) + QStringLiteral(" : HD CHAPA ACERO"));
    for (int row = 9; row <= 13; ++row)
        EXPECT_EQ(page().cell(row, 11)->font.name, QStringLiteral("MS Sans Serif")) << row;
    EXPECT_EQ(page().cellOrDefault(8, 11).font.name, QString());
    // With 1.6 m of width this is 5.824 + 2.16 = 7.984 m².
    EXPECT_NEAR(Superficie_Efectiva_Total, 1.4 * 1.6 * 2.6 + 1.8 * 2 * 0.6, 1e-9);

    // The report of the set names the material the same way.
    Calculo_Superficie_Informe(-1, 2, set, in, panels, page());
    EXPECT_EQ(at(28, 11), QStringLiteral("HD OTRO"));
    EXPECT_TRUE(panels.lines("fld_armario2").join(u'|').contains(QStringLiteral(" : HD OTRO")));
    Calculo_Superficie(2, set, in, panels, page());
    EXPECT_EQ(at(28, 11), QStringLiteral("HD CHAPA ACERO"));  // never "HD HD"

    // An empty set: a special set with empty millimetre texts, 0 in inches, S 0.
    header();
    Calculo_Superficie_Informe(-1, 0, set, in, panels, page());
    EXPECT_EQ(at(24, 11), QStringLiteral("ARMARIO ESPECIAL"));
    EXPECT_EQ(at(25, 11), QStringLiteral(" mm"));
    EXPECT_EQ(Superficie_Efectiva_Total, 0);
    in.Lst_metros_pulgadas = 1;
    Calculo_Superficie_Informe(-1, 0, set, in, panels, page());
    EXPECT_EQ(at(25, 11), QStringLiteral("0 in"));
}

TEST_F(GeneralPage, footerFollowsTheMapCaseAndLeavesNoStaleDisclaimer)
{
    in.Chk_TipoProyecto0 = false;
    // Five characters are enough for the map, four are not (end of this test). With the map the
    // page keeps 93 rows and the disclaimer moves down to rows 80 to 83.
    Texto_Ubicacion = QStringLiteral("ABCDE");
    run();
    EXPECT_EQ(page().rowCount(), 93);
    EXPECT_EQ(at(53, 3), QStringLiteral("Mapa"));
    EXPECT_EQ(at(54, 3), QStringLiteral("ABCDE"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(at(80 + k, 1), Cargar_Texto(9971 + k).left(254));
        EXPECT_EQ(at(55 + k, 1), QString());
    }
    // Texto_Ubicacion still holds ABCDE, so being indoors is enough to leave the map out. The
    // disclaimer must go back to rows 55 to 58 and leave nothing at 80 to 83.
    in.Chk_TipoProyecto0 = true;
    run();
    EXPECT_EQ(page().rowCount(), 59);
    EXPECT_EQ(at(53, 3), QString());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(at(55 + k, 1), Cargar_Texto(9971 + k).left(254));
        EXPECT_EQ(at(80 + k, 1), QString());
    }
    // Outdoors with a caption of four characters: no station.
    in.Chk_TipoProyecto0 = false;
    Texto_Ubicacion = QStringLiteral("ABCD");
    run();
    EXPECT_EQ(page().rowCount(), 59);
    EXPECT_EQ(at(53, 3), QString());
}

TEST_F(GeneralPage, markupTypedIntoACaptionIsExportedAsText)
{
    // The markup must come out of the export escaped; the second check catches a raw tag that
    // slipped in beside the escaped one.
    in.fld_cliente = QStringLiteral("<b>ACME</b> & Co");
    run();
    const QString html = QString::fromUtf8(sheetToHtml(page(), QStringLiteral("1"), QStringLiteral("p")).html);
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;ACME&lt;/b&gt; &amp; Co"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>ACME")));
}

TEST_F(GeneralPage, powerBeyondTheWholeFormBlanksItsCellAndPanelWithOneBox)
{
    run();
    ASSERT_EQ(at(49, 14), QStringLiteral(" 1221 W"));
    in.power.fld_pd_conocida = QStringLiteral("40000");
    CalculosIniciales(1, in.fld_te_max, in.fld_td_max, in.Fld_Radiacion, -1, 1, set, in, OutdoorModelContext{},
                      targets());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(at(48, 14), QStringLiteral(" 40000 W"));
    // 40000 - 278.96 = 39721.04 W is too large for the whole number shown in row 49. The global
    // keeps the full value, and row 48 has taken its 40000 without a message.
    Rellenar_Informe_Datos_Generales(-1, set, in, targets());
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(at(49, 14), QString());
    EXPECT_EQ(panels.texts["Text14"], QString());
    EXPECT_NEAR(Potencia_A_Evacuar, 40000 - 278.96, 1e-6);

    // A wall power beyond it: row 47 and Text10 blank, one box of the wall exchange.
    prompts.clear();
    // A width of 8000 m gives 1.4 x 8000 x 2.6 + 2.16 = 29122.16 m², which times 55 is about 1.6
    // million W.
    set[0].ANCHO = 8000000;
    // fld_td_max comes before fld_te_max here, the other way round in CalculosIniciales. Both are
    // texts, so a swap would compile.
    Calculo_Potencia_Autoconveccion(in.fld_td_max, in.fld_te_max, -1, 1, set, in, targets());
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(Cargar_Texto(1036).toUpper() + QStringLiteral("\r\n")));
    EXPECT_EQ(at(47, 14), QString());
    EXPECT_EQ(panels.texts["Text10"], QString());
}

TEST_F(GeneralPage, clearingGoesOnPastAFailingStep)
{
    // Old texts are put straight into the hashes, so a control that is not cleared shows up.
    for (const char *box : {"text2", "Text3", "Text4", "Text5", "Text6", "Text6x", "fld_auxiliar1", "fld_auxiliar2"})
        panels.texts[QString::fromLatin1(box)] = QStringLiteral("old");
    for (const char *frame : {"Text1", "Text4_1", "Text6_1", "Text6_1x"})
        panels.captions[QString::fromLatin1(frame)] = QStringLiteral("old");
    // Makes the access to Text3 fail in the midst of the clearing. The failure must stay within
    // its step: one message, while the other boxes and frames are still emptied.
    panels.failing = QStringLiteral("Text3");
    Limpiar_Resultados(panels);
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("Limpiar_Resultados")));
    EXPECT_EQ(panels.texts["Text3"], QStringLiteral("old"));
    for (const char *box : {"text2", "Text4", "Text5", "Text6", "Text6x", "fld_auxiliar1", "fld_auxiliar2"})
        EXPECT_EQ(panels.texts[QString::fromLatin1(box)], QString()) << box;
    for (const char *frame : {"Text1", "Text4_1", "Text6_1", "Text6_1x"})
        EXPECT_EQ(panels.captions[QString::fromLatin1(frame)], QString()) << frame;
    EXPECT_EQ(panels.sizes["text2"], 12);
    EXPECT_EQ(panels.sizes["Text4"], 8);
    EXPECT_EQ(panels.texts["text5_1"], QStringLiteral("-"));
}

TEST_F(GeneralPage, heatingPowersOnTheFreeStandingEnclosure)
{
    in.lst_modo_colocacion = 0;
    in.fld_td_min = QStringLiteral("5");
    in.fld_te_min = QStringLiteral("-10");
    calculo_pa_calefactoras(1, set, in, targets());
    EXPECT_TRUE(prompts.texts().isEmpty());
    // Placement 0 is free-standing: 1.8 x 2 x (0.8 + 0.6) + 1.4 x 0.8 x 0.6 = 5.04 + 0.672 = 5.712
    // m². From -10 to 5 are 15 K, so 5.712 x 5.5 x 15 = 471.24 W.
    EXPECT_NEAR(Superficie_Efectiva_Total, 5.712, 1e-9);
    EXPECT_NEAR(Potencia_Autoconveccion, 471.24, 1e-9);
    EXPECT_EQ(panels.texts["Text10"], QString(19, u' ') + QStringLiteral("471 W"));
    EXPECT_EQ(panels.captions["Text9"], kBlanks9 + QStringLiteral("POTENCIA CALORÍFICA NECESARIA"));
    EXPECT_EQ(at(24, 11), QStringLiteral("AE1080")); // the header is rewritten

    in.fld_Humedad = QStringLiteral("61");
    calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(1, set, in, targets());
    // With these inputs the high-humidity power is 0.35 of the one above: 471.24 x 0.35 = 164.934,
    // shown as 165.
    EXPECT_NEAR(Potencia_Autoconveccion, 164.934, 1e-9);
    EXPECT_EQ(panels.texts["Text10"], kBlanks18 + QStringLiteral(" 165 W"));

    // A humidity beyond 16 bits: one box of text 1019, 0 W.
    in.fld_Humedad = QStringLiteral("99999");
    calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(1, set, in, targets());
    // No message came before the humidity was changed, so this box belongs to it. The power must
    // fall to 0 and not keep the 164.934 of the previous call.
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(Cargar_Texto(1019)));
    EXPECT_EQ(Potencia_Autoconveccion, 0);
}

TEST_F(GeneralPage, missingDirectTextFailsOnlyItsStep)
{
    // A marker text, so that a cell left alone can be told from one written blank.
    page().setStaticText(46, 14, QStringLiteral("before"));
    // A table without 7054 ("m²"): the surface cell and Text8 keep their texts.
    QTemporaryDir dir;
    // Replaces the table that SetUp loaded; the SetUp of the next test brings back the full one.
    ASSERT_TRUE(loadTableWithout(dir, "SP", {7054}));
    panels.texts["Text8"] = QStringLiteral("old");
    header();
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 2);
    EXPECT_EQ(at(46, 14), QStringLiteral("before"));
    EXPECT_EQ(panels.texts["Text8"], QStringLiteral("old"));
    // The material in row 28 shows that other parts of the header were still written.
    EXPECT_EQ(at(28, 11), QStringLiteral("CHAPA ACERO"));
}
