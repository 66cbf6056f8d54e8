/*
 * Checks how exchangers are chosen, first in single steps and then as a whole. The plain tests
 * call the free functions for the query conditions, the inputs, the capacity formula and the roof
 * permission with small tables of cases. The fixture tests set options and shared values such as
 * the power to remove, call run(), and then read the returned selection together with the counters
 * of the fake host and window, the prompts and the sheet. Those counters add up, so tests that
 * loop over several runs replace the fakes before each one. In results and flags, -1 stands for
 * yes and 0 for no.
 */
#include "air_to_water_fixture.h"

namespace {
// Sets just the four numbers the capacity formula reads from a unit.
Datos_Equipo unit(double m, double n, double coef1, double coef2)
{
    Datos_Equipo e;
    e.m = m;
    e.n = n;
    e.Coef1 = coef1;
    e.Coef2 = coef2;
    return e;
}

// Candidates are numbered from 1 to Numero_Candidatos inclusive, so entry 0 is not listed.
QStringList models(const Seleccion_Intercambiador_Agua &s)
{
    QStringList out;
    for (int i = 1; i <= s.Numero_Candidatos; ++i)
        out << s.Candidatos.at(i).Modelo;
    return out;
}
} // namespace

TEST(AirToWaterConditions, bindFlowMaterialCertificationAndVoltageInCatalogueOrder)
{
    AirToWaterChoices o;
    o.Caudal_Agua = 300;
    CatalogueConditions c = airToWaterConditions(o, QStringLiteral("230"));
    // The material and certification choices are written into the clause as =0 or <>0, while the
    // deletion mark, flow and voltage are bound. Sorting by rowid after ORDEN gives rows with
    // equal ORDEN a fixed order, which matters because ties and the row limit favour the earlier
    // row.
    EXPECT_EQ(c.clauses, QStringLiteral("WHERE BORRADO=? AND CAUDAL=? AND MATERIALACEROINOXIDABLE=0 AND "
                                        "CERTIFICACIONUL=0 AND VOLTAJE=? ORDER BY ORDEN, rowid"));
    EXPECT_EQ(c.values, (QVariantList{QStringLiteral("N"), 300, 230}));

    // The voltage is compared as text: only exactly "230" binds 230, and "230.0", " 230" or an
    // empty text binds 400. A flow of 0 is bound like any other instead of dropping the condition.
    struct Case
    {
        qint16 flow;
        bool stainless, ul;
        const char *voltage;
        const char *clausePart;
        int boundVoltage;
    } cases[] = {
        {0, false, false, "230", "CAUDAL=? AND MATERIALACEROINOXIDABLE=0", 230},
        {600, true, false, "230", "MATERIALACEROINOXIDABLE<>0 AND CERTIFICACIONUL=0", 230},
        {300, false, true, "230", "MATERIALACEROINOXIDABLE=0 AND CERTIFICACIONUL<>0", 230},
        {300, false, false, "230.0", "VOLTAJE=?", 400},
        {300, false, false, " 230", "VOLTAJE=?", 400},
        {300, false, false, "", "VOLTAJE=?", 400},
        {300, false, false, "400", "VOLTAJE=?", 400},
    };
    for (const Case &k : cases) {
        o.Caudal_Agua = k.flow;
        o.stainless = k.stainless;
        o.ul = k.ul;
        c = airToWaterConditions(o, QLatin1String(k.voltage));
        EXPECT_TRUE(c.clauses.contains(QLatin1String(k.clausePart))) << c.clauses.toStdString();
        // The bound values keep the order of the question marks, so flow is at index 1 and voltage
        // at index 2 whatever the other choices are.
        EXPECT_EQ(c.values.at(1), int(k.flow));
        EXPECT_EQ(c.values.at(2), k.boundVoltage) << k.voltage;
    }
}

TEST(AirToWaterInputs, flowIsTheCheckedTagAndWaterTemperatureFollowsTheScale)
{
    std::array<FlowOption, 12> flows;
    const int tags[] = {100, 150, 200, 300, 400, 500, 600, 700, 800, 1000, 1500, 2000};
    for (int k = 0; k < 12; ++k)
        flows[k].tag = QString::number(tags[k]);
    // With nothing checked the flow is 0, which later matches no usable row and ends the run with
    // a message.
    EXPECT_EQ(waterFlowOf(flows), 0);
    flows[3].checked = true;
    EXPECT_EQ(waterFlowOf(flows), 300);
    // The options are not exclusive by themselves here, so the old one is unchecked before the
    // next is checked.
    flows[3].checked = false;
    flows[11].checked = true;
    EXPECT_EQ(waterFlowOf(flows), 2000);

    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
    // The second argument is the scale of the typed text, 0 for Celsius and 1 for Fahrenheit. Both
    // values are filled in either way: 20 °C gives 68 °F and the reverse.
    const WaterTemperature c = waterTemperatureOf(QStringLiteral("20"), 0);
    EXPECT_DOUBLE_EQ(c.celsius, 20);
    EXPECT_DOUBLE_EQ(c.fahrenheit, 68);
    EXPECT_EQ(waterTemperatureCell(c, 0), QStringLiteral(" 20 °C"));
    const WaterTemperature f = waterTemperatureOf(QStringLiteral("68"), 1);
    EXPECT_DOUBLE_EQ(f.celsius, 20);
    EXPECT_EQ(waterTemperatureCell(f, 1), QStringLiteral(" 68 °F"));
    // Text that is not a number counts as 0 and raises no error.
    EXPECT_DOUBLE_EQ(waterTemperatureOf(QStringLiteral("warm"), 0).celsius, 0);
    EXPECT_EQ(waterTemperatureCell(waterTemperatureOf(QStringLiteral("12.5"), 0), 0), QStringLiteral(" 12.5 °C"));
}

// The cases follow m x Tw + n + (Ti - 35) x coefficient. The first gives -10 x 20 + 1500 = 1300;
// at 30 inside, -5 x 10 takes off 50, and at 40, 5 x 20 adds 100. A unit with m = 0 yields 0
// whatever its n, and a negative result is raised to 0. Exact halves go to the even number, so
// 1234.5 becomes 1234 and 1235.5 becomes 1236.
TEST(AirToWaterCapacity, usesCoef1UpTo35AndCoef2AboveRoundedHalfToEven)
{
    struct Case
    {
        Datos_Equipo e;
        double tw, ti, expected;
    } cases[] = {
        {unit(-10, 1500, 10, 20), 20, 35, 1300},
        {unit(-10, 1500, 10, 20), 20, 30, 1250},  // (30 - 35) x Coef1
        {unit(-10, 1500, 10, 20), 20, 40, 1400},  // (40 - 35) x Coef2
        {unit(0, 1500, 10, 20), 20, 35, 0},       // m = 0: skipped
        {unit(-1, 1254.5, 0, 0), 20, 35, 1234},   // 1234.5
        {unit(-1, 1255.5, 0, 0), 20, 35, 1236},   // 1235.5
        {unit(-1, 8, 0, 0), 20, 35, 0},           // -12
        {unit(-1, 40020, 0, 0), 20, 35, 40000},   // beyond 16 bits
    };
    for (const Case &k : cases)
        EXPECT_DOUBLE_EQ(airToWaterCapacity(k.e, k.tw, k.ti), k.expected) << k.e.n << " at Ti " << k.ti;
}

// Each refused case differs from the first allowed one in a single point, so every condition is
// shown to block the search by itself. The voltage is again matched as exact text.
TEST(AirToWaterRoof, isSoughtOnlyForPaintedUncertified230VAndFlows300To500)
{
    struct Case
    {
        bool stainless, ul;
        const char *voltage;
        qint16 flow;
        bool allowed;
    } cases[] = {
        {false, false, "230", 300, true},   {false, false, "230", 400, true},  {false, false, "230", 500, true},
        {false, false, "230", 600, false},  {false, false, "230", 200, false}, {true, false, "230", 300, false},
        {false, true, "230", 300, false},   {false, false, "400", 300, false}, {false, false, "230.0", 300, false},
    };
    for (const Case &k : cases) {
        AirToWaterChoices o;
        o.stainless = k.stainless;
        o.ul = k.ul;
        EXPECT_EQ(roofSearchAllowed(o, QLatin1String(k.voltage), k.flow), k.allowed) << k.voltage << " " << k.flow;
    }
}

TEST_F(AirToWaterTest, picksTheFewestSideUnitsAndARoofSolutionWithinThreePerEnclosure)
{
    Informe_Intercambiador_Agua = 0;
    const AirToWaterCall call = run();
    const Seleccion_Intercambiador_Agua &s = call.seleccion;
    // The row with a Null coefficient is left out and named once.
    EXPECT_EQ(models(s), (QStringList{"AWS1000", "AWS1300", "AWS900", "AWT1200", "AWZERO"}));
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1) << qPrintable(prompts.texts().join(u'|'));
    EXPECT_TRUE(prompts.texts().first().contains(QLatin1String("AWBAD: Coef2")));
    // Two units of 1300 W cover 2500 W, fewer than the other side models need. On the roof, three
    // units of 1200 W are just within the limit for one enclosure.
    EXPECT_EQ(s.lateral().Modelo, QStringLiteral("AWS1300"));
    EXPECT_EQ(s.Unidades_Necesarias_Lateral, 2);
    EXPECT_EQ(s.Solucion_Techo, -1);
    EXPECT_EQ(s.techo().Modelo, QStringLiteral("AWT1200"));
    EXPECT_EQ(s.Unidades_Necesarias_Techo, 3);
    EXPECT_EQ(s.Candidatos.at(5).Potencia_Calculada, 0);
    EXPECT_EQ(call.result, -1);
    EXPECT_EQ(Informe_Intercambiador_Agua, 1);
    // One fit check for the side solution and one for the roof solution.
    EXPECT_EQ(host.fits, 2);
    EXPECT_EQ(host.alternativesCalls, 1);
    EXPECT_EQ(sheet5().text(39, 9), QStringLiteral(" 20 °C"));
    EXPECT_EQ(window.captions.value(QStringLiteral("Text1")), QStringLiteral("         SE RECOMIENDA UNA DE LAS OPCIONES SIGUIENTES :"));

    // Side units that do not fit, roof units that do: still a solution; neither fits: none.
    host.sideFit.fit = 1;
    // One side unit fits where two are needed, but the roof solution still fits, so the result
    // stays -1. With room for two roof units where three are needed, nothing is left.
    EXPECT_EQ(run().result, -1);
    host.roofFit.fit = 2;
    EXPECT_EQ(run().result, 0);
}

TEST_F(AirToWaterTest, roofCountStopsAtThreeUnitsPerEnclosure)
{
    // At 4000 W AWS1000 and AWS1300 both need four units, and the earlier one in catalogue order
    // wins. The roof would need 4000 / 1200, rounded up to 4, which is over the limit of 3, so
    // only the side fit is checked.
    Potencia_A_Evacuar = 4000;
    AirToWaterCall call = run();
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("AWS1000"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 4);
    EXPECT_EQ(call.seleccion.Solucion_Techo, 0);
    EXPECT_EQ(host.fits, 1);

    // Two enclosures raise the roof limit to 6, and the same four units are now accepted.
    numero = 2;
    call = run();
    EXPECT_EQ(call.seleccion.Solucion_Techo, -1);
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Techo, 4);
}

TEST_F(AirToWaterTest, optionsOutsideTheRoofCaseGiveTheSideSolutionOnly)
{
    struct Case
    {
        qint16 flow;
        bool stainless, ul;
        const char *voltage;
        const char *side;
        qint32 units;
    } cases[] = {
        {600, false, false, "230", "AWS2600", 1},
        {300, true, false, "230", "AWX1500", 2},
        {300, false, true, "230", "AWUL1500", 2},
        {300, false, false, "400", "AWS1300-400", 2},
        {300, false, false, "230.0", "AWS1300-400", 2},
    };
    // All three options are set on every pass, so no case inherits a choice from the one before.
    for (const Case &k : cases) {
        options.Caudal_Agua = k.flow;
        options.stainless = k.stainless;
        options.ul = k.ul;
        const AirToWaterCall call = run(QLatin1String(k.voltage));
        EXPECT_EQ(call.seleccion.lateral().Modelo, QLatin1String(k.side)) << k.side;
        EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, k.units) << k.side;
        EXPECT_EQ(call.seleccion.Solucion_Techo, 0) << k.side;
    }
}

TEST_F(AirToWaterTest, capacityFollowsTheInsideTemperatureAndTheWaterScale)
{
    // Candidate 2 is AWS1300: 1300 W at 35 inside, 50 W less at 30 and 100 W more at 40.
    EXPECT_EQ(run(QStringLiteral("230"), -1, 0, QStringLiteral("30")).seleccion.Candidatos.at(2).Potencia_Calculada, 1250);
    EXPECT_EQ(run(QStringLiteral("230"), -1, 0, QStringLiteral("40")).seleccion.Candidatos.at(2).Potencia_Calculada, 1400);
    // 68 on the Fahrenheit scale is 20 °C, so the capacity must return to 1300 W while the sheet
    // shows the value as typed.
    options.Lst_Tipo_Temperatura = 1;
    options.Fld_Temperatura_Agua = QStringLiteral("68");
    const AirToWaterCall call = run();
    EXPECT_EQ(call.seleccion.Candidatos.at(2).Potencia_Calculada, 1300);
    EXPECT_EQ(sheet5().text(39, 9), QStringLiteral(" 68 °F"));
}

TEST_F(AirToWaterTest, noUsableSideModelEndsAtOnceWithMessage462AndClearsThePage)
{
    // No flow checked; only roof rows; side rows with no capacity at this water temperature.
    for (qint16 flow : {0, 400, 500}) {
        prompts.clear();
        // New fakes for each flow, because the call counters below are expected to start from
        // zero.
        host = FakeHost();
        window = FakeWindow();
        // Set beforehand to show that a failed reporting run withdraws the page and does not
        // merely leave the flag alone.
        Informe_Intercambiador_Agua = 1;
        options.Caudal_Agua = flow;
        const AirToWaterCall call = run();
        EXPECT_EQ(call.result, 0) << flow;
        EXPECT_FALSE(call.selected) << flow;
        EXPECT_EQ(prompts.texts(), QStringList{Texts::require(462)}) << flow;
        EXPECT_EQ(host.backCalls, 1) << flow;
        EXPECT_EQ(host.fits, 0) << flow;
        EXPECT_EQ(Informe_Intercambiador_Agua, 0) << flow;
        EXPECT_EQ(window.tab, -1) << flow;

        // Silent: nothing but the water-temperature cell and the caption.
        prompts.clear();
        host = FakeHost();
        window = FakeWindow();
        // The arguments 0 and -1 make the call silent: the outcome is the same, but there is no
        // message and no step back.
        EXPECT_EQ(run(QStringLiteral("230"), 0, -1).result, 0);
        EXPECT_EQ(prompts.shown().size(), 0);
        EXPECT_EQ(host.backCalls, 0);
        EXPECT_EQ(window.writes, 1);
    }
}

TEST_F(AirToWaterTest, silentCallWritesOnlyTheWaterCellTheCaptionAndTheClosingSteps)
{
    const AirToWaterCall call = run(QStringLiteral("230"), 0, -1);
    EXPECT_EQ(call.result, -1);
    EXPECT_EQ(Informe_Intercambiador_Agua, 0);
    EXPECT_EQ(host.alternativesCalls, 0);
    EXPECT_EQ(prompts.shown().size(), 0);
    EXPECT_EQ(window.captions.keys(), QStringList{QStringLiteral("Text1")});
    EXPECT_TRUE(window.texts.isEmpty());
    EXPECT_EQ(window.tab, 2);
    // The default of true means that each control must have been hidden explicitly.
    for (const char *hidden : {"Pb_NumeroClimatizadores", "Pb_CalculoVoltaje(0)", "Pb_CalculoVoltaje(4)", "Label1"})
        EXPECT_FALSE(window.shown.value(QLatin1String(hidden), true)) << hidden;
    // Counts filled cells over an area longer than the 135 rows of the full page, so a stray write
    // to any of these cells shows up. The missing-cell test comes first because cell() may return
    // null.
    int written = 0;
    for (int row = 1; row <= 140; ++row)
        for (int col = 1; col <= 19; ++col)
            written += sheet5().cell(row, col) && !sheet5().cell(row, col)->isEmpty();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(sheet5().text(39, 9), QStringLiteral(" 20 °C"));
}

TEST_F(AirToWaterTest, unreadableCatalogueIsOneMessageAndNoPage)
{
    QFile bad(folder.filePath(QStringLiteral("broken.sqlite")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // SQLite may open such a file without complaint and fail only when it is first read; in either
    // case one message is expected.
    bad.write("not a catalogue");
    bad.close();
    options.cataloguePath = bad.fileName();
    Informe_Intercambiador_Agua = 1;
    const AirToWaterCall call = run();
    EXPECT_EQ(call.result, 0);
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(prompts.texts().first(), Cargar_Texto(31474).arg(QDir::toNativeSeparators(options.cataloguePath)));
    EXPECT_EQ(Informe_Intercambiador_Agua, 0);
    EXPECT_EQ(host.fits, 0);
}

TEST_F(AirToWaterTest, alternativesRerunSilentlyAndTheOutputKeepsTheRunsPower)
{
    qint16 rerun = 0;
    // This runs inside the outer run(), before its output is written. The nested call is silent,
    // and silent calls do not ask for alternatives, so it cannot call itself again.
    host.onAlternatives = [&](const AlternativesRequest &r) {
        EXPECT_EQ(r.kind, QStringLiteral("INTERCAMBIADORES_AGUA"));
        EXPECT_EQ(r.model, QStringLiteral("AWS1300"));
        EXPECT_EQ(r.roof.Modelo, QStringLiteral("AWT1200"));
        EXPECT_EQ(r.roofUnits, 3);
        // A larger enclosure's power left behind, then a silent re-run at 400 V.
        Potencia_A_Evacuar = 99999;
        rerun = run(QStringLiteral("400"), 0, -1).result;
    };
    run();
    EXPECT_EQ(rerun, 0);  // 99999 W needs more units than fit
    // The changed shared power must be back at the outer run's value, and the box must show that
    // value too.
    EXPECT_DOUBLE_EQ(Potencia_A_Evacuar, 2500);
    EXPECT_TRUE(box("Text3").contains(QLatin1String("=  2500 W"))) << qPrintable(box("Text3"));
    // The problem row was named once for the run, not again by the nested call.
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
}

TEST_F(AirToWaterTest, lookedUpColumnsReadNullAsZeroOrEmpty)
{
    options.Caudal_Agua = 150;
    const AirToWaterCall call = run();
    // Null in columns that are only displayed does not exclude a row, unlike the Null coefficient
    // that removes AWBAD with a message. Numbers then read as 0 and texts as empty.
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("AWNULLS"));
    EXPECT_EQ(prompts.shown().size(), 0) << qPrintable(prompts.texts().join(u'|'));
    EXPECT_EQ(sheet5().text(29, 9), QStringLiteral(" 0 W"));
    EXPECT_EQ(sheet5().text(31, 9), QStringLiteral(" 0 dB"));
    EXPECT_EQ(sheet5().text(33, 9), QString());
    EXPECT_EQ(Dibujo_Intercambiador_Agua, QString());
}

TEST_F(AirToWaterTest, beyondThirtyRowsTheFirstInOrderAreKept)
{
    // 31 side rows at 700 l/h; only the last could take the power with one unit.
    QString sql = QStringLiteral("INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, "
                                 "CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, "
                                 "Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES ");
    // At 20 °C water and 35 inside, rows 1 to 30 give -10 x 20 + 300 = 100 W each, and row 31
    // gives 3000 W. The row number serves both as model name and as ORDEN.
    for (int k = 1; k <= 31; ++k)
        sql += QStringLiteral("%1('R%2', 'N', 700, 0, 0, 230, %2, 0, -10, %3, 10, 20, 'LATERAL', 700, 300, 150, 600, "
                              "250, 12, 'IP55', 47, '')")
                   .arg(k == 1 ? "" : ",")
                   .arg(k)
                   .arg(k == 31 ? 3200 : 300);
    catalogue = folder.filePath(QStringLiteral("many.sqlite"));
    // The builder returns an error text, so an empty one means the catalogue was written.
    ASSERT_EQ(CatalogueFixture::build(catalogue, {}, {sql}), QString());
    options.cataloguePath = catalogue;
    options.Caudal_Agua = 700;
    const AirToWaterCall call = run();
    // Row 31 is cut off before the choice is made, so its single unit is not considered. Among the
    // equal rows the first wins, with 2500 / 100 = 25 units.
    EXPECT_EQ(call.seleccion.Numero_Candidatos, 30);
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("R1"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 25);
}
