/*
 * Checks how an air conditioner is chosen, from the catalogue conditions up to complete runs
 * against fakes. The first tests feed tables of numbers to the separate steps: the conditions, the
 * temperature window, the capacity formula and the search for the fewest units. The fixture tests
 * then go through run(), where those steps work together, and read the outcome from the fakes'
 * messages, counters and window writes. The power to remove, the report flag and the fakes'
 * counters carry over from one run to the next within a test, so they are set or cleared where it
 * matters. The last test installs page-based sources globally and takes them out again.
 */
#include "air_conditioner_fakes.h"
#include "inputs/temperature_page.h"
#include "common/main_state.h"
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_inputs_page.h"
#include "selection/cooling/air_to_water_inputs_page.h"

#include <QLineEdit>
#include <QComboBox>

#include <QFile>

namespace {
// Candidatos is read from index 1 up to and including Numero_Candidatos; entry 0 is a placeholder
// and would show up as a model that does not exist.
QStringList models(const Seleccion_Climatizador &s)
{
    QStringList out;
    for (int i = 1; i <= s.Numero_Candidatos; ++i)
        out << s.Candidatos.at(i).Modelo;
    return out;
}

Datos_Equipo unit(const char *montaje, double capacity)
{
    Datos_Equipo e;
    e.Montaje = QLatin1String(montaje);
    e.Potencia_Calculada = capacity;
    return e;
}
} // namespace

TEST(AirConditionerConditions, bindsEveryChoiceAndOrdersByRatedCapacity)
{
    // Default choices bind four values in the order of the question marks: deleted flag, model
    // type, voltage, frequency. The two zero conditions are written into the clause and bind
    // nothing, so they do not shift the positions.
    AirConditionerChoices o;
    const CatalogueConditions c = airConditionerConditions(o, QStringLiteral("230"), 35);
    EXPECT_EQ(c.clauses, QStringLiteral("WHERE BORRADO=? AND TIPOMODEL=? AND MATERIALACEROINOXIDABLE=0 AND "
                                        "CERTIFICACIONUL=0 AND TENSION=? AND FRECUENCIA LIKE ? ORDER BY "
                                        "POTENCIA_L35_50HZ, rowid"));
    EXPECT_EQ(c.values, (QVariantList{QStringLiteral("N"), QStringLiteral("NORMAL"), 230, QStringLiteral("%50%")}));

    // Each row looks for one piece of the clause and for the last bound value. The last value
    // tells whether REG_MAX was added: it comes after the frequency, so 60 Hz at 50.5 ends in
    // 50.5, while 60 Hz at 50 and 50 Hz at 54 still end in the frequency pattern.
    struct Case
    {
        int range;
        bool stainless, ul;
        const char *voltage;
        const char *frequency;
        double te;
        const char *clausePart;
        QVariant lastValue;
    } cases[] = {
        {1, false, false, "230", "50", 35, "TIPOMODEL=?", QStringLiteral("%50%")},
        {2, true, true, "230", "50", 35, "MATERIALACEROINOXIDABLE<>0 AND CERTIFICACIONUL<>0", QStringLiteral("%50%")},
        {0, false, false, " 230", "50", 35, "TENSION=?", QStringLiteral("%50%")},
        {0, false, false, "60", "60", 50, "FRECUENCIA LIKE ? ORDER", QStringLiteral("%60%")},
        {0, false, false, "230", "60", 50.5, "FRECUENCIA LIKE ? AND REG_MAX>=? ORDER", 50.5},
        {0, false, false, "230", "50", 54, "FRECUENCIA LIKE ? ORDER", QStringLiteral("%50%")},
    };
    // The same choices object serves all rows, so each row sets all four fields and nothing leaks
    // from the row before.
    for (const Case &k : cases) {
        o.range = k.range;
        o.stainless = k.stainless;
        o.ul = k.ul;
        o.Lst_Frecuencia = QLatin1String(k.frequency);
        const CatalogueConditions got = airConditionerConditions(o, QLatin1String(k.voltage), k.te);
        EXPECT_TRUE(got.clauses.contains(QLatin1String(k.clausePart))) << got.clauses.toStdString();
        EXPECT_EQ(got.values.last(), k.lastValue) << got.clauses.toStdString();
    }
    // Back to the defaults so that the model type is bound again and the voltage stands at index
    // 2. Only the exact text "230" gives 230; a decimal, a leading space, an empty text or another
    // voltage gives 400.
    o = AirConditionerChoices();
    for (const char *v : {"230.0", " 230", "", "400", "220"})
        EXPECT_EQ(airConditionerConditions(o, QLatin1String(v), 35).values.at(2), 400) << v;
    // A range of -1 drops the model type condition altogether, which also moves the values after
    // it one place forward.
    o.range = -1;
    EXPECT_FALSE(airConditionerConditions(o, QStringLiteral("230"), 35).clauses.contains(QLatin1String("TIPOMODEL")));
}

// Both temperatures must lie from 20 to 55, whichever argument holds which limit. Half a degree
// over is already refused, so the values are compared without rounding.
TEST(AirConditionerWindow, acceptsTwentyToFiftyFiveBothIncluded)
{
    EXPECT_TRUE(temperaturesInWindow(20, 55));
    EXPECT_TRUE(temperaturesInWindow(55, 20));
    EXPECT_FALSE(temperaturesInWindow(35, 55.5));
    EXPECT_FALSE(temperaturesInWindow(56, 35));
    EXPECT_FALSE(temperaturesInWindow(35, 19));
    EXPECT_FALSE(temperaturesInWindow(18, 35));
    EXPECT_FALSE(temperaturesInWindow(0, 0));
}

// The capacity is m * te + n + Coef1 * (ti - 35). With m = -20 and n = 2900, te = 35 gives 2200;
// raising ti to 40 adds 15 * 5 and gives 2275. An m of zero gives 0 whatever n is, and a negative
// sum is raised to 0. Halves go to the even number: 1234.5 becomes 1234 and 1235.5 becomes 1236.
// The 39965 row lies beyond a signed 16-bit number.
TEST(AirConditionerCapacity, formulaRoundingAndFloor)
{
    struct Case
    {
        double m, n, coef, te, ti, expected;
    } cases[] = {
        {-20, 2900, 15, 35, 35, 2200}, {-20, 2900, 15, 35, 40, 2275}, {-20, 2900, 15, 45, 35, 2000},
        {0, 2900, 15, 35, 35, 0},      {1, 1199.5, 0, 35, 35, 1234},  {1, 1200.5, 0, 35, 35, 1236},
        {1, -47, 0, 35, 35, 0},        {-1, 40000, 0, 35, 35, 39965},
    };
    for (const Case &k : cases) {
        Datos_Equipo e;
        e.m = k.m;
        e.n = k.n;
        e.Coef1 = k.coef;
        EXPECT_EQ(capacityAt(e, k.te, k.ti), k.expected) << k.m << " " << k.n << " " << k.ti;
    }
}

// The count starts at the given number and grows until some model of the wanted mounting reaches
// the power; within one count the first in list order wins. For 2500 W, one unit of 1000 or 1300
// is too little, and so are two of 1000, but two of 1300 give 2600, hence index 2 and count 2. The
// result holds the index first and the count second.
TEST(AirConditionerSearch, fewestUnitsThenFirstInOrder)
{
    // Fills index 0 of the lists, because the returned index counts models from 1.
    const Datos_Equipo empty;
    struct Case
    {
        const char *montaje;
        QList<Datos_Equipo> list;
        double power;
        qint32 start, max;
        std::optional<SearchResult> expected;
    } cases[] = {
        {"LATERAL", {empty, unit("LATERAL", 1000), unit("LATERAL", 1300)}, 2500, 1, 0, SearchResult{2, 2}},
        {"LATERAL", {empty, unit("LATERAL", 1300), unit("LATERAL", 2600)}, 2500, 1, 0, SearchResult{2, 1}},
        {"LATERAL", {empty, unit("LATERAL", 500), unit("LATERAL", 900), unit("LATERAL", 1300)}, 2500, 3, 0,
         SearchResult{2, 3}},
        {"LATERAL", {empty, unit("TECHO", 0), unit("LATERAL", 0), unit("LATERAL", 5000)}, 0, 1, 0, SearchResult{2, 1}},
        {"LATERAL", {empty, unit("LATERAL", 100)}, -5, 4, 0, SearchResult{1, 4}},
        {"LATERAL", {empty, unit("LATERAL", 0), unit("TECHO", 5000), unit("lateral", 5000)}, 100, 1, 0, std::nullopt},
        {"TECHO", {empty, unit("TECHO", 1000)}, 2500, 1, 3, SearchResult{1, 3}},
        {"TECHO", {empty, unit("TECHO", 1000)}, 3500, 1, 3, std::nullopt},
        {"TECHO", {empty, unit("TECHO", 1000)}, 3500, 4, 6, SearchResult{1, 4}},
        {"TECHO", {empty, unit("TECHO", 1000)}, 8500, 1, 9, SearchResult{1, 9}},
        {"LATERAL", {empty, unit("LATERAL", 1)}, 1e6, 1, 0, SearchResult{1, 1000000}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(searchUnits(k.list, QLatin1String(k.montaje), k.power, k.start, k.max), k.expected)
            << k.power << " " << k.start;
}

// The second argument is taken by reference. With -1 the user's number is used if it is positive,
// otherwise 1; with 0 the count is 1 and the user's number is set back to -1, so an old value
// cannot return later.
TEST(AirConditionerSearch, startCountFromTheFixedNumber)
{
    qint32 usuario = 3;
    EXPECT_EQ(startCount(-1, usuario), 3);
    EXPECT_EQ(usuario, 3);
    usuario = -1;
    EXPECT_EQ(startCount(-1, usuario), 1);
    usuario = 70000;
    EXPECT_EQ(startCount(-1, usuario), 70000);
    EXPECT_EQ(startCount(0, usuario), 1);
    EXPECT_EQ(usuario, -1);
}

TEST_F(AirConditionerTest, untickedFamilyDoesNothing)
{
    options.chk_climatizacion = false;
    const AirConditionerCall call = run();
    EXPECT_EQ(call.result, 0);
    EXPECT_EQ(host.fits, 0);
    EXPECT_EQ(window.writes, 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(AirConditionerTest, temperatureOutsideTheWindowIsRefusedWithItsMessage)
{
    for (const auto &[ti, te] : {std::pair{"35", "55.5"}, {"56", "35"}, {"", "35"}, {"abc", "35"}}) {
        // Cleared on each pass so that a count of one means one message for this run. The host is
        // not cleared, which is why its back calls add up to 4 after the loop.
        prompts.clear();
        const AirConditionerCall call = run(QStringLiteral("230"), -1, 0, QLatin1String(ti), QLatin1String(te));
        EXPECT_EQ(call.result, 0);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.last().text, Texts::require(1051));
        EXPECT_EQ(prompts.last().title, Cargar_Texto(258));
    }
    EXPECT_EQ(host.backCalls, 4);
    EXPECT_EQ(host.fits, 0);
    // The two limits themselves pass the whole run, not just the window check.
    EXPECT_EQ(run(QStringLiteral("230"), -1, 0, QStringLiteral("20"), QStringLiteral("55")).selected, true);

    // The Fahrenheit wording gives the upper limit converted: 55 * 9 / 5 + 32 = 131.
    options.Lst_Tipo_Temperatura = 1;
    EXPECT_EQ(temperatureRefusalText(1),
              QStringLiteral("En ambientes con temperaturas exteriores superiores a 131°F no pueden instalarse "
                             "climatizadores"));
}

TEST_F(AirConditionerTest, candidatesFollowTheConditionsAndLeaveOutBrokenRows)
{
    AirConditionerCall call = run();
    EXPECT_EQ(models(call.seleccion), (QStringList{"LAT1000", "LAT1300", "TOP1500"}));
    // One message names the row left out and its column.
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.shown().first().text.contains(QLatin1String("BADSIZE: Alto")));
    // The limit keeps its fraction; reading it as a whole number would lose the half degree.
    EXPECT_EQ(call.seleccion.Consultas.at(1).reg_min, 20.5);

    // The voltage rule of the conditions seen from the catalogue: a text other than exactly "230"
    // brings the 400 V models.
    for (const char *v : {"230.0", " 230", "", "220"})
        EXPECT_EQ(models(run(QLatin1String(v)).seleccion), (QStringList{"LAT1000-400", "TOP1500-400"})) << v;
    // The options object keeps its values between runs, so each step switches off the choice
    // before it. The frequency of 60 set for the UL step is left in place, because the steps with
    // range 2 depend on it.
    options.stainless = true;
    EXPECT_EQ(models(run().seleccion), QStringList{"INOX1000"});
    options.stainless = false;
    options.ul = true;
    options.Lst_Frecuencia = QStringLiteral("60");
    EXPECT_EQ(models(run().seleccion), QStringList{"UL1000"});
    options.ul = false;
    options.range = 2;
    EXPECT_EQ(models(run(QStringLiteral("230"), -1, 0, QStringLiteral("35"), QStringLiteral("50")).seleccion),
              (QStringList{"OUT60-50", "OUT60-55"}));
    // Above 50 at 60 Hz the REG_MAX condition applies, and OUT60-50 drops out of the list that had
    // both models at exactly 50.
    EXPECT_EQ(models(run(QStringLiteral("230"), -1, 0, QStringLiteral("35"), QStringLiteral("50.5")).seleccion),
              QStringList{"OUT60-55"});
}

// Two side units of 1300 give 2600 W and two roof units of 1500 give 3000 W, while two of 1000
// stop at 2000. A found solution is marked -1 and a missing one 0. The result is -1 as soon as one
// of the two fits, and the fit is asked once for each.
TEST_F(AirConditionerTest, sideAndRoofSolutionsWithTheirFitAndResult)
{
    // 2500 W: capacities 1000, 1300 (side) and 1500 (roof) at 35/35.
    AirConditionerCall call = run();
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("LAT1300"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 2);
    EXPECT_EQ(call.seleccion.Solucion_Techo, -1);
    EXPECT_EQ(call.seleccion.techo().Modelo, QStringLiteral("TOP1500"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Techo, 2);
    EXPECT_EQ(call.result, -1);
    EXPECT_EQ(host.fits, 2);

    // The side does not fit, the roof does: still -1; neither: 0.
    host.sideFit.fit = 1;
    EXPECT_EQ(run().result, -1);
    host.roofFit.fit = 1;
    EXPECT_EQ(run().result, 0);

    // A fixed number of units: three of the first side model reaching 834 W.
    host.fijado = -1;
    host.usuario = 3;
    call = run();
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("LAT1000"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 3);
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Techo, 3);
    // Leaving the fixed number also clears the user's count, so the runs below start from one unit
    // again.
    host.fijado = 0;
    run();
    EXPECT_EQ(host.usuario, -1);

    // Roof counts allowed: 3 per enclosure; none for an empty set.
    Potencia_A_Evacuar = 4600;
    EXPECT_EQ(run().seleccion.Solucion_Techo, 0);
    numero = 2;
    Potencia_A_Evacuar = 4600;
    EXPECT_EQ(run().seleccion.Unidades_Necesarias_Techo, 4);
    numero = 0;
    Potencia_A_Evacuar = 100;
    EXPECT_EQ(run().seleccion.Solucion_Techo, 0);

    // No power to remove: one of the first side and of the first roof model.
    numero = 1;
    Potencia_A_Evacuar = -300;
    call = run();
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("LAT1000"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 1);
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Techo, 1);
}

TEST_F(AirConditionerTest, noSuitableUnitSendsBackToTheSolutionPage)
{
    // A slim 400 V range whose only model has no capacity.
    options.range = 1;
    // Set beforehand so that the 0 expected below proves the failed run cleared it.
    Informe_Climatizadores = 1;
    AirConditionerCall call = run(QStringLiteral("400"));
    EXPECT_EQ(call.result, 0);
    EXPECT_FALSE(call.selected);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(256)});
    EXPECT_EQ(host.backCalls, 1);
    EXPECT_EQ(Informe_Climatizadores, 0);
    EXPECT_EQ(host.fits, 0);
    EXPECT_EQ(window.writes, 0);

    // No candidate at all, then the silent form of both.
    options.range = 0;
    options.ul = true;
    prompts.clear();
    EXPECT_EQ(run().result, 0);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(256)});
    prompts.clear();
    // 0 and -1 ask for a silent run. It fails with the same result but shows no message and does
    // not send the user back, so the back calls stay at the two from the visible runs.
    EXPECT_EQ(run(QStringLiteral("230"), 0, -1).result, 0);
    options.range = 1;
    options.ul = false;
    EXPECT_EQ(run(QStringLiteral("400"), 0, -1).result, 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(host.backCalls, 2);
}

TEST_F(AirConditionerTest, unreadableCatalogueGivesOneMessage)
{
    options.cataloguePath = folder.filePath(QStringLiteral("missing.sqlite"));
    Informe_Climatizadores = 1;
    EXPECT_EQ(run().result, 0);
    // The unreadable file gives its own message in place of the one for no suitable unit, not in
    // addition to it.
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(31471).arg(QDir::toNativeSeparators(options.cataloguePath)));
    EXPECT_EQ(Informe_Climatizadores, 0);
    // SQLite can create a missing database when it opens one, so this makes sure the run left no
    // empty file behind.
    EXPECT_FALSE(QFile::exists(options.cataloguePath));
}

TEST_F(AirConditionerTest, nestedSilentRunsShareOnlyThePowerAndTheOutputShowsTheRunsValue)
{
    // No room for any unit makes the outer result 0, which can be told apart from the -1 of the
    // nested runs.
    host.sideFit.fit = 0;
    host.roofFit.fit = 0;
    QList<qint16> silentResults;
    // This runs inside the outer call. It changes the fit and the power on purpose, as the later
    // checks show that neither reaches the outer result. The nested runs must be silent: a visible
    // one would ask for alternatives again and enter this function without end.
    host.onAlternatives = [&](const AlternativesRequest &r) {
        EXPECT_EQ(r.kind, QStringLiteral("CLIMATIZADOR"));
        EXPECT_EQ(r.model, QStringLiteral("LAT1300"));
        EXPECT_EQ(r.sideUnits, 2);
        EXPECT_EQ(r.roofFound, -1);
        EXPECT_EQ(r.roofUnits, 2);
        const int before = window.writes;
        host.sideFit.fit = 10;
        for (int i = 0; i < 3; ++i) {
            Potencia_A_Evacuar = 900 + i;   // as for a larger enclosure
            silentResults << run(r.tension, 0, -1).result;
        }
        EXPECT_EQ(window.writes, before);
    };
    const AirConditionerCall call = run();
    EXPECT_EQ(host.alternativesCalls, 1);
    EXPECT_EQ(silentResults, (QList<qint16>{-1, -1, -1}));
    // The outer fit was settled before the alternatives were asked for, so the room for ten set in
    // the callback does not turn this into -1.
    EXPECT_EQ(call.result, 0);
    EXPECT_EQ(Potencia_A_Evacuar, 2500);
    EXPECT_TRUE(window.texts.value(QStringLiteral("Text3")).contains(QLatin1String(" 2500 W")));
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("LAT1300"));
    EXPECT_EQ(Informe_Climatizadores, 1);

    // A silent call on its own writes nothing and keeps the power it was given.
    window.writes = 0;
    Informe_Climatizadores = 0;
    Potencia_A_Evacuar = 1234;
    run(QStringLiteral("230"), 0, -1);
    EXPECT_EQ(window.writes, 0);
    EXPECT_EQ(Informe_Climatizadores, 0);
    EXPECT_EQ(Potencia_A_Evacuar, 1234);
    // The callback is still installed, so this also shows that a silent run does not ask for
    // alternatives.
    EXPECT_EQ(host.alternativesCalls, 1);
}

namespace {
// The pages a test hands the cooling selections, and the page switches they asked for.
class FakeCoolingInputs : public CoolingInputsHost
{
public:
    // pages() hands out the present state on each call, so a page set after installation is seen
    // by the next read.
    CoolingPages shown;
    int solutionPageShown = 0;
    CoolingPages pages() const override { return shown; }
    void showSolutionPage() override { ++solutionPageShown; }
};
} // namespace

TEST(CoolingInputs, choicesComeFromTheHostsPagesAndARefusalShowsItsSolutionPage)
{
    FakeCoolingInputs inputs;
    installAirConditionerInputs(inputs);
    installAirToWaterInputs(inputs);
    // Reading the choices before a page exists must give empty texts and not touch a missing page.
    EXPECT_TRUE(currentAirConditionerChoices().fld_td_max_Fahrenheit.isEmpty());   // no page yet
    TemperaturePage temperature;
    temperature.fld_td_max_Fahrenheit->setText(QStringLiteral("95"));
    temperature.fld_te_max_Fahrenheit->setText(QStringLiteral("77"));
    inputs.shown.temperature = &temperature;
    const AirConditionerChoices choices = currentAirConditionerChoices();
    EXPECT_EQ(choices.fld_td_max_Fahrenheit, QStringLiteral("95"));
    EXPECT_EQ(choices.fld_te_max_Fahrenheit, QStringLiteral("77"));
    // One temperature page serves both families, so the air-to-water choices must follow the same
    // list box.
    EXPECT_EQ(currentAirToWaterChoices().Lst_Tipo_Temperatura, temperature.Lst_Tipo_Temperatura->currentIndex());

    // Cleared first so that the "SI" below can only come from the call back to the solution page.
    Validacion_Paginas.clear();
    airConditionerHost().backToSolutionPage();
    EXPECT_EQ(inputs.solutionPageShown, 1);
    EXPECT_EQ(Validacion_Paginas, QStringLiteral("SI"));

    // The installed sources still refer to the local inputs and temperature page. Without these
    // resets, a later test in the same process could read objects that no longer exist.
    setAirConditionerHost(nullptr);
    setAirConditionerChoicesSource({});
    setAirToWaterChoicesSource({});
    setAirConditionerWindowSource({});
}
