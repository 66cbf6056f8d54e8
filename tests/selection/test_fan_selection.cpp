// The fan ventilation: the required airflow, the fan choice over the catalogue, the
// results boxes and report page 3, and Calculo_Ventiladores.
#include "common/catalogue.h"
#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "selection/heating/control_devices.h"
#include "selection/ventilation/airflow.h"
#include "selection/ventilation/fan_report.h"
#include "selection/ventilation/fan_selection.h"
#include "thermal/calculation_results.h"

#include "../common/catalogue_fixture.h"
#include "../support/locale_guard.h"
#include "../thermal/results_panels_fake.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Nine spaces lead the lines of the results boxes. The comparisons are exact, so a different
// indent in the production text fails here.
const QString kIndent = QString(9, u' ');
const QString kCrLf = QStringLiteral("\r\n");

// The expected values follow power / (inside - outside) · altitude factor · safety factor. With
// 1000 W and 35 against 25 °C, 100 · 3.1 gives 310; safety index 2 multiplies by 1.2 to 372 and
// index 5 by 1.5 to 465. The indexes -1 and 7 give the same 372 as index 2.
TEST(Airflow, bandsSafetyIndexesAndErrors)
{
    // The altitude factor moves in steps: 100 m still has 3.1, 100.5 m and 250 m have 3.2, 3000 m
    // has 4.3, 3000.1 m has 4.4 and 3250 m already 4.5. An empty or negative height counts as 0.
    // "35,5" is read as 35, since reading stops at the comma. Negative power or a warmer outside
    // gives a negative airflow, not an error, so callers must test the sign themselves.
    const struct { double power; const char *h, *ti, *te; qint16 index; double airflow; } cases[] = {
        {1000, "0", "35", "25", 0, 310},      {1000, "", "35", "25", 2, 372},
        {1000, "0", "35", "25", -1, 372},     {1000, "0", "35", "25", 7, 372},
        {1000, "0", "35", "25", 5, 465},      {1000, "100", "35", "25", 0, 310},
        {1000, "100.5", "35", "25", 0, 320},  {1000, "250", "35", "25", 0, 320},
        {1000, "3000", "35", "25", 0, 430},   {1000, "3000.1", "35", "25", 0, 440},
        {1000, "3250", "35", "25", 0, 450},   {1000, "4000", "35", "25", 0, 480},
        {1000, "-50", "35", "25", 0, 310},    {1000, "0", "35,5", "25", 0, 310},
        {1000, "0", "25", "35", 0, -310},     {-1000, "0", "35", "25", 0, -310},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(requiredAirflow(c.power, QString::fromLatin1(c.h), QString::fromLatin1(c.ti),
                                    QString::fromLatin1(c.te), c.index),
                    c.airflow, 1e-9)
            << c.h << " " << c.ti << " " << c.index;
    }
    // Turns the outcome into a number that can be compared: the number of the Failure thrown, or 0
    // when the call returns normally.
    auto errorOf = [](double power, const char *h, const char *ti, const char *te) {
        try {
            requiredAirflow(power, QString::fromLatin1(h), QString::fromLatin1(ti), QString::fromLatin1(te), 0);
        } catch (const Failure &f) {
            return f.number();
        }
        return 0;
    };
    // Equal temperatures divide by zero, which is number 11, and two empty temperatures count as
    // equal. Zero power over zero difference is 0 / 0 and gives number 6 instead.
    EXPECT_EQ(errorOf(1000, "0", "30", "30"), 11);
    EXPECT_EQ(errorOf(1000, "0", "", ""), 11);
    EXPECT_EQ(errorOf(0, "0", "30", "30"), 6);
    // The power and temperatures are those that give 310 at height 0, so the height alone causes
    // this overflow.
    EXPECT_EQ(errorOf(1000, "8195000", "35", "25"), 6);
    EXPECT_EQ(errorOf(1e308, "0", "1e-300", "0"), 6);   // infinity is no airflow
    // Calcular_Caudal_Necesario has no power parameter and takes it from this global, which
    // therefore has to be set before the call.
    Potencia_A_Evacuar = 1000;
    EXPECT_NEAR(Calcular_Caudal_Necesario(QStringLiteral("0"), QStringLiteral("35"), QStringLiteral("25"), 0), 310, 1e-9);
}

// Gives each test a catalogue built afresh from fans.sql, the Spanish texts, recorded prompts and
// reset globals. The tests compare whole Spanish strings, so they depend on the SP table being the
// one loaded.
class FanCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("fans.sqlite"));
        // build returns an error text, so an empty string means that the catalogue was made.
        ASSERT_EQ(CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("fans.sql"))}), QString());
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
        // From here on, messages go to the scripted object, where tests count and read them.
        Prompts::setInstance(&prompts);
        // These globals and the report sheet outlive a test. Without the reset, a control device
        // or a cell left by one test would show up in the output of the next.
        Dispositivo_Control.clear();
        Dispositivo_Control_2.clear();
        Informe_Ventiladores = 0;
        // "old" is a marker: a run that leaves the drawing names alone can be told from one that
        // sets or empties them.
        Dibujo_Ventilador = QStringLiteral("old");
        Dibujo_Ventilador_2 = QStringLiteral("old");
        reportGrids().fpSpread7.sheet() = Sheet();
    }
    // This runs before the members are destroyed: the global pointer to prompts is dropped while
    // the object still exists, and the database connections are let go before the temporary folder
    // with the catalogue is deleted.
    void TearDown() override
    {
        Prompts::setInstance(nullptr);
        Catalogue::releaseConnections();
    }
    // Fills in the common case, a standard filter at 50 Hz and 230 V. The colour, IP55 and hood
    // fields keep the defaults of FanChoiceInputs until a test sets them.
    static FanChoiceInputs inputs(double airflow, const char *frequency = "50", const char *voltage = "230")
    {
        FanChoiceInputs in;
        in.airflow = airflow;
        in.frequency = QString::fromLatin1(frequency);
        in.voltage = QString::fromLatin1(voltage);
        in.filterKind = 0;
        in.filterCaption = QStringLiteral("Filtro standard");
        return in;
    }
    // When no fan qualifies, the failure is recorded and an empty selection is returned, so the
    // caller's comparisons can go on without reading an empty optional.
    Seleccion_Ventilador choose(const FanChoiceInputs &in)
    {
        const Catalogue catalogue(path);
        auto s = chooseFans(catalogue, in);
        EXPECT_TRUE(s.has_value());
        return s.value_or(Seleccion_Ventilador{});
    }
    QTemporaryDir dir;
    QString path;
    ScriptedPrompts prompts;
};

// One row of the choice table: the inputs first, then the expected count, references and total of
// filters for all the fans together.
struct ChoiceCase
{
    const char *name;
    double airflow;
    const char *frequency, *voltage;
    bool ral7032, ip55;
    int filterKind;
    qint16 hoodKind;
    int count;
    const char *fan, *grille, *hood;
    double filters;   // 0: no separate filter
};

// A frequency that is not numerically 50 uses the 60 Hz airflows: "55" and the empty text do,
// "50.0" does not. At 60 Hz a V300-35 gives 330 m³/h, so 320 needs one fan and 500 needs two, with
// three filters each. Voltages are rounded first, ties to even: 229.6 and 230.5 both become 230
// and pick V160-35, while 220 picks V100-35. The apostrophes in some references check that quotes
// survive the catalogue queries.
const ChoiceCase kChoices[] = {
    {"oneLargeFan", 372, "50", "230", false, false, 0, 0, 1, "V420'35", "G420-35", "", 2},
    {"ral7032SkipsTheMissingColour", 700, "50", "230", true, false, 0, 0, 2, "V420-32", "G420-32", "", 4},
    {"sixtyHertzColumn", 320, "60", "230", false, false, 0, 0, 1, "V300-35", "G300-35", "", 3},
    {"fiftyFiveIsSixtyHertz", 500, "55", "230", false, false, 0, 0, 2, "V300-35", "G300-35", "", 6},
    {"emptyFrequencyIsSixtyHertz", 320, "", "230", false, false, 0, 0, 1, "V300-35", "G300-35", "", 3},
    {"fiftyPointZeroIsFiftyHertz", 320, "50.0", "230", false, false, 0, 0, 1, "V420'35", "G420-35", "", 2},
    {"noFilterOptionAddsNoClause", 372, "50", "230", false, false, -1, 0, 1, "V420'35", "G420-35", "", 2},
    {"otherVoltageAddsNoClause", 90, "50", "220", false, false, 0, 0, 1, "V100-35", "G100-35", "", 0},
    {"voltageRoundsToTheNearest", 90, "50", "229.6", false, false, 0, 0, 1, "V160-35", "G160-35", "", 0},
    {"tieGoesToTheEvenVoltage", 90, "50", "230.5", false, false, 0, 0, 1, "V160-35", "G160-35", "", 0},
    {"twentyFourVolt", 90, "50", "24", false, false, 0, 0, 1, "V100-35", "G100-35", "", 0},
    {"manyFansOfTheLargest", 1000, "50", "230", false, false, 0, 0, 3, "V420'35", "G420-35", "", 6},
    {"greasyFilter", 200, "50", "230", false, false, 1, 0, 1, "V300G-35", "G300G-35", "", 2},
    {"ip55SteelHoodBeforeTheSlash", 200, "50", "230", false, true, 0, 0, 1, "V250H-35", "G250H-35", "HOOD-250-STEEL", 0},
    {"ip55StainlessHoodWithAQuote", 200, "50", "230", true, true, 0, 1, 1, "V250H-32", "G250H-32", "HOOD-250'INOX", 0},
    {"fullPrecisionThreshold", 373.2, "50", "48", false, false, 0, 0, 3, "W160-35", "H160-35", "", 0},
};

TEST_F(FanCatalogue, choosesTheSmallestCountAndTheLowestAirflowModel)
{
    // The table runs under a locale with a decimal point and one with a decimal comma, because
    // numbers such as "229.6" must be read alike in both.
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        LocaleGuard guard(locale);
        for (const ChoiceCase &c : kChoices) {
            FanChoiceInputs in = inputs(c.airflow, c.frequency, c.voltage);
            in.ral7032 = c.ral7032;
            in.ip55 = c.ip55;
            in.filterKind = c.filterKind;
            in.hoodKind = c.hoodKind;
            const Seleccion_Ventilador s = choose(in);
            SCOPED_TRACE(std::string(c.name) + " " + locale.name().toStdString());
            EXPECT_EQ(s.Numero, c.count);
            EXPECT_EQ(s.Ventilador, QString::fromLatin1(c.fan));
            EXPECT_EQ(s.Rejilla, QString::fromLatin1(c.grille));
            EXPECT_EQ(s.Capo, QString::fromLatin1(c.hood));
            // filterCount is asked only when the selection has a separate filter; otherwise the
            // table's 0 is compared.
            EXPECT_EQ(hasSeparateFilter(s) ? filterCount(s) : 0, c.filters);
            // The caption is carried over only when a filter kind is chosen; with kind -1 it stays
            // empty although the input had one.
            EXPECT_EQ(s.Texto_Tipo_Filtro, c.filterKind >= 0 ? QStringLiteral("Filtro standard") : QString());
        }
    }
}

// The two ways of having no answer differ: no matching fan returns an empty optional, while a
// count out of range throws.
TEST_F(FanCatalogue, noQualifyingFanAndTooManyFans)
{
    const Catalogue catalogue(path);
    // The fixture has no IP55 fan for 24 V, so this pair of inputs finds nothing.
    FanChoiceInputs in = inputs(100, "50", "24");
    in.ip55 = true;
    EXPECT_FALSE(chooseFans(catalogue, in).has_value());
    // 32767 fans of 5000 m³/h at most.
    EXPECT_EQ(chooseFans(catalogue, inputs(5000.0 * 32767, "50", "400"))->Numero, 32767);
    // One m³/h more would need fan number 32768, past the largest signed 16-bit value, so the
    // choice throws instead of wrapping round.
    EXPECT_THROW(chooseFans(catalogue, inputs(5000.0 * 32767 + 1, "50", "400")), Failure);
}

// A hood that can't be looked up gives an empty reference, never an exception, so the fan choice
// can go on without it.
TEST_F(FanCatalogue, hoodLookupFailsQuietly)
{
    const Catalogue catalogue(path);
    EXPECT_EQ(Obtener_Referencia_Capo_IP55(catalogue, QStringLiteral("F250"), 0), QStringLiteral("HOOD-250-STEEL"));
    // The parts after the slash do not change the result, and hood kind 5 gives the same steel
    // hood as kind 0.
    EXPECT_EQ(Obtener_Referencia_Capo_IP55(catalogue, QStringLiteral("F250/x/y"), 5), QStringLiteral("HOOD-250-STEEL"));
    // A quote in the reference and a catalogue file that does not exist both end in the empty
    // string.
    EXPECT_EQ(Obtener_Referencia_Capo_IP55(catalogue, QStringLiteral("F'250"), 0), QString());
    EXPECT_EQ(Obtener_Referencia_Capo_IP55(Catalogue(dir.filePath(QStringLiteral("none.sqlite"))), QStringLiteral("F250"), 0),
              QString());
}

// The inputs of a run: 1500 W indoors, 35 °C inside and 25 °C outside, 60 Hz.
FanSelectionInputs runInputs(const QString &path, double power = 1500)
{
    // The power travels through the global, not through the returned inputs. A second call before
    // the run would therefore change the power of the first one too.
    Potencia_A_Evacuar = power;
    FanSelectionInputs in;
    in.fld_h = QStringLiteral("0");
    in.fld_td_max = QStringLiteral("35");
    in.fld_te_max = QStringLiteral("25");
    // Safety index 2 is the factor 1.2, so 1000 W over 10 K needs 372 m³/h.
    in.Lst_CoeficienteSeguridad = 2;
    in.choice.frequency = QStringLiteral("60");
    in.choice.voltage = QStringLiteral("230");
    in.choice.filterKind = 0;
    in.choice.filterCaption = QStringLiteral("Filtro standard");
    // The report holds its own copy of the frequency. A test that changes it must set both, or the
    // fan would be chosen at one frequency and reported at another.
    in.report.frequency = in.choice.frequency;
    in.report.standardFilterCaption = QStringLiteral("Filtro standard");
    in.report.Label15 = QStringLiteral("Temperatura interior 35 °C");
    in.report.cataloguePath = path;
    return in;
}

// Follows one complete run through its outputs: the results boxes, the cells of page 3, the report
// globals and the completion callback.
TEST_F(FanCatalogue, writesTheTwoFanSolutionWithFilters)
{
    MemoryPanels panels;
    Sheet &page = reportGrids().fpSpread7.sheet();
    // Stays empty unless the callback runs, so the check further down also proves that the run
    // reached its end.
    std::optional<FanCompletion> completion;
    // 1500 / 10 x 3.1 x 1.2 = 558 m³/h: two 330 m³/h fans at 60 Hz.
    Calculo_Ventiladores(runInputs(path), panels, page, [&](const FanCompletion &c) { completion = c; });
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(u'|').toStdString();

    EXPECT_EQ(panels.texts["Text3"], kCrLf + kIndent + QStringLiteral("CAUDAL NECESARIO =   558 m³/h") + kCrLf + kIndent
                                         + QStringLiteral("CAUDAL QUE PROPORCIONA = 660 m³/h (2 ventiladores)"));
    EXPECT_EQ(panels.captions["Text1"], kIndent + QStringLiteral("SE RECOMIENDA EL USO DEL VENTILADOR Y REJILLA"));
    // Two V300-35 take two grilles and three filters each, hence 4 and 6.
    EXPECT_EQ(panels.texts["text2"], QStringLiteral(" 2 ventiladores V300-35") + kCrLf
                                         + QStringLiteral(" +4 rejilla modelo G300-35+6 filtro FM300"));
    EXPECT_EQ(panels.texts["text5_1"], QStringLiteral("- de  2 ventiladores"));
    EXPECT_EQ(panels.texts["Text5"], kIndent + kIndent + QStringLiteral("Consultar precio"));
    EXPECT_EQ(panels.captions["Text6_1"], QStringLiteral("Características"));
    EXPECT_EQ(panels.texts["Text6"], kIndent + QStringLiteral("Peso :  2.5 kg") + kCrLf + kIndent
                                         + QStringLiteral("Voltaje :  230 V ") + kCrLf + kIndent + QStringLiteral("IP : IP54") + kCrLf);
    EXPECT_FALSE(panels.isShown(QStringLiteral("Text6_1x")));
    EXPECT_EQ(panels.captions["Text4_1"], QStringLiteral("Condiciones instalación"));
    EXPECT_EQ(panels.texts["Text4"], kIndent + QStringLiteral("- APTO POR DIMENSIONES") + kCrLf + kIndent
                                         + QStringLiteral("- SE RECOMIENDA EL USO DE UN TERMOSTATO") + kCrLf + kIndent
                                         + QStringLiteral("- SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V"));

    // Keys are row and column. The empty texts are expectations too: without a control device and
    // with short advice, cells such as (41, 3) must stay blank.
    const std::map<std::pair<int, int>, QString> golden = {
        {{11, 4}, QStringLiteral("2 ventiladores V300-35")},
        {{12, 4}, QStringLiteral("+4 rejilla modelo G300-35")},
        {{13, 4}, QStringLiteral("+6 Filtro FM300")},
        {{15, 5}, QString()},
        {{17, 10}, QStringLiteral(" 558 m³/h")},
        {{18, 10}, QStringLiteral(" 660 m³/h (2 ventiladores)")},
        {{20, 3}, QStringLiteral("Temperatura interior 35 °C")},
        {{21, 5}, QStringLiteral("(La norma internacional EN61439 recomienda no pasar de 70°C)")},
        {{24, 7}, QStringLiteral("255 x 255 x 110 mm")},
        {{25, 7}, QStringLiteral("2.5 kg")},
        {{26, 7}, QStringLiteral(" 230 V")},
        {{27, 7}, QStringLiteral("60 Hz")},
        {{28, 7}, QStringLiteral("IP54")},
        {{29, 7}, QStringLiteral("Filter fan")},
        {{30, 7}, QStringLiteral("-")},
        {{31, 7}, QStringLiteral("Filtro ya incluido (Filtro standard)")},
        {{32, 7}, QStringLiteral("Consultar precio")},
        {{33, 7}, QStringLiteral("40")},
        {{34, 7}, QStringLiteral("-")},
        {{38, 3}, QStringLiteral("APTO POR DIMENSIONES")},
        {{39, 3}, QStringLiteral("SE RECOMIENDA EL USO DE UN TERMOSTATO")},
        {{40, 3}, QStringLiteral("SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V")},
        {{41, 3}, QString()},
    };
    for (const auto &[cellAt, text] : golden)
        EXPECT_EQ(page.text(cellAt.first, cellAt.second), text) << cellAt.first << "," << cellAt.second;
    // Column 14 is checked for its cell type, not its text. The null check comes first because
    // cell returns a pointer that is read on the next step.
    for (int row = 24; row <= 34; ++row)
        { const Cell *c = page.cell(row, 14); ASSERT_NE(c, nullptr); EXPECT_EQ(c->type, CellType::StaticText) << row; }
    EXPECT_EQ(page.rowCount(), 59);
    EXPECT_EQ(page.activeRow(), 1);
    EXPECT_EQ(Informe_Ventiladores, 1);
    EXPECT_EQ(Dibujo_Ventilador, QStringLiteral("vent_s4"));
    // The marker "old" from SetUp must be gone: a run with one drawing empties the second name.
    EXPECT_EQ(Dibujo_Ventilador_2, QString());
    ASSERT_TRUE(completion.has_value());
    // The tips are indexed by voltage button, with 24 V at 0 and 400 V at 4.
    EXPECT_EQ(completion->voltageTips[0], QStringLiteral("Permite calcular la solución, para una tensión de 24 V"));
    EXPECT_EQ(completion->voltageTips[4], QStringLiteral("Permite calcular la solución, para una tensión de 400 V"));
    EXPECT_EQ(completion->label1, QStringLiteral("Recalcular a:"));
}

// A control device chosen (on the heater page, say) follows the fans, grilles and filters on
// a line of its own.
TEST_F(FanCatalogue, theControlDeviceStartsALineOfItsOwn)
{
    // The two globals feed different places: this one is appended to the thermostat advice, the
    // second one to the list of parts.
    Dispositivo_Control = QStringLiteral(" (CTB-NC-230-C)");
    Dispositivo_Control_2 = QStringLiteral("1 Termostato CTB-NC-230-C");
    MemoryPanels panels;
    Calculo_Ventiladores(runInputs(path), panels, reportGrids().fpSpread7.sheet(), [](const FanCompletion &) {});
    EXPECT_EQ(panels.texts["text2"], QStringLiteral(" 2 ventiladores V300-35") + kCrLf
                                         + QStringLiteral(" +4 rejilla modelo G300-35+6 filtro FM300") + kCrLf
                                         + QStringLiteral(" +1 Termostato CTB-NC-230-C"));
    // The page has no separate line for the device: it shares cell (13, 4) with the filters,
    // joined by a plus sign.
    EXPECT_EQ(reportGrids().fpSpread7.sheet().text(13, 4), QStringLiteral("+6 Filtro FM300+1 Termostato CTB-NC-230-C"));
}

// One variation of the standard run with only the cells it should change. device is a marker, "73"
// or "74", for the wanted length of the advice line, and errorBoxes is doubled when the messages
// are counted.
struct OutputCase
{
    const char *name;
    double power;
    const char *voltage;
    bool ip55;
    int inches;
    const char *device;
    std::vector<std::pair<std::pair<int, int>, QString>> cells;
    int errorBoxes;
};

TEST_F(FanCatalogue, variantsThatChangeCells)
{
    // The filler brings the whole advice to 73 or 74 characters: 37 of fixed text plus 36 or 37
    // more.
    const QString device73 = QString(73 - 37, u'x');   // with the 37 characters of text 352
    const QString device74 = QString(74 - 37, u'y');
    // Up to 73 characters the advice stays in row 39 as it is, and the voltage line follows in row
    // 40. From 74 on it is put in capitals and may run on into row 40, so the voltage line moves
    // to row 41. In "fortyThousand" the power times 0.372 is 39999.6 m³/h, which is shown rounded
    // as 40000 and met by 8 fans of 5000.
    const std::vector<OutputCase> cases = {
        {"hood", 1000, "230", true, 0, "",
         {{{11, 4}, QStringLiteral("2 ventiladores V250H-35+HOOD-250-STEEL")},
          {{12, 4}, QStringLiteral("+2 rejilla modelo G250H-35+HOOD-250-STEEL")}, {{13, 4}, QString()}}, 0},
        {"nullWeightAndGrilleWeight", 1000, "230", false, 0, "",
         {{{25, 7}, QString()}, {{30, 7}, QStringLiteral("0.75 kg")}, {{33, 7}, QStringLiteral("-")}}, 0},
        {"inches", 1000, "230", false, 1, "", {{{24, 7}, QStringLiteral("12.6 x 12.6 x 5.9 in")}}, 0},
        {"fourHundredVoltAdvice", 20000, "400", false, 0, "",
         {{{40, 3}, QStringLiteral("SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 400 V")},
          {{41, 3}, QStringLiteral("(SE RECOMIENDA RECALCULARLO PARA 230 V)")}, {{12, 4}, QString()}}, 1},
        {"adviceOf73", 1000, "230", false, 0, "73",
         {{{39, 3}, QStringLiteral("SE RECOMIENDA EL USO DE UN TERMOSTATO") + device73},
          {{40, 3}, QStringLiteral("SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V")}}, 0},
        {"adviceOf74", 1000, "230", false, 0, "74",
         {{{39, 3}, (QStringLiteral("Se recomienda el uso de un termostato") + device74).toUpper()},
          {{40, 3}, QString()},
          {{41, 3}, QStringLiteral("Solución calculada para una tensión de 230 V")}}, 0},
        {"fortyThousand", 39999.6 / 0.372, "400", false, 0, "",
         {{{17, 10}, QStringLiteral(" 40000 m³/h")}, {{18, 10}, QStringLiteral(" 40000 m³/h (8 ventiladores)")}}, 1},
    };
    for (const OutputCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sheet for each case, so that a cell written by the case before cannot satisfy a
        // check.
        reportGrids().fpSpread7.sheet() = Sheet();
        prompts.clear();
        // Set on every pass, to the empty string as well, because the global would otherwise keep
        // the filler of an earlier case.
        Dispositivo_Control = c.device == std::string("73") ? device73 : c.device == std::string("74") ? device74 : QString();
        MemoryPanels panels;
        FanSelectionInputs in = runInputs(path, c.power);
        in.choice.frequency = in.report.frequency = QStringLiteral("50");
        in.choice.voltage = QString::fromLatin1(c.voltage);
        in.choice.ip55 = c.ip55;
        in.report.Lst_metros_pulgadas = c.inches;
        Sheet &page = reportGrids().fpSpread7.sheet();
        Calculo_Ventiladores(in, panels, page, [](const FanCompletion &) {});
        for (const auto &[at, text] : c.cells)
            EXPECT_EQ(page.text(at.first, at.second), text) << at.first << "," << at.second;
        // The 400 V fan has no NUM_REJILLAS: its grille writes fail with the selection's box.
        EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), c.errorBoxes * 2) << prompts.texts().join(u'|').toStdString();
        // Matching the count is not enough: a message from another source would fail here.
        for (const QString &text : prompts.texts())
            EXPECT_TRUE(text.startsWith(QStringLiteral("Error en 'Calculo_Ventiladores'"))) << text.toStdString();
        // The power singles out the 400 V advice case, where the hint to recalculate must also be
        // the last line of the results box, not just a cell of the page.
        if (c.power == 20000)
            EXPECT_EQ(panels.lines(QStringLiteral("Text4")).last(), kIndent + QStringLiteral("(SE RECOMIENDA RECALCULARLO PARA 230 V)"));
    }
}

// The advice is split after 74 UTF-16 units, unless that would separate the two halves of one
// character; then it is split one unit earlier.
TEST_F(FanCatalogue, thermostatAdviceIsCutBetweenWholeCharacters)
{
    // A character of two code units starting at 72, 73 (across the cut at 74) or 74.
    const QString fixed = QStringLiteral("SE RECOMIENDA EL USO DE UN TERMOSTATO");
    // Four UTF-8 bytes that become two units in a QString, a surrogate pair.
    const QString fire = QString::fromUtf8("\xF0\x9F\x94\xA5");
    // At 72 the pair fills units 72 and 73 and ends right at the cut. At 73 it would straddle it,
    // so the cut drops to 73. At 74 it starts the second row whole.
    const struct { int at; int cut; } cases[] = {{72, 74}, {73, 73}, {74, 74}};
    for (const auto &c : cases) {
        reportGrids().fpSpread7.sheet() = Sheet();
        // The filler places the character at c.at, counting the 37 fixed characters. The final
        // letter makes sure that something is left for the second row in all three cases.
        Dispositivo_Control = QString(c.at - fixed.size(), u'x') + fire + u'z';
        MemoryPanels panels;
        FanSelectionInputs in = runInputs(path, 1000);
        in.choice.frequency = in.report.frequency = QStringLiteral("50");
        Sheet &page = reportGrids().fpSpread7.sheet();
        Calculo_Ventiladores(in, panels, page, [](const FanCompletion &) {});
        const QString advice = (fixed + Dispositivo_Control).toUpper();
        // Confirms that changing to capitals has not shifted the character; the two cuts below
        // would mean nothing otherwise.
        ASSERT_EQ(advice.indexOf(fire), c.at);
        EXPECT_EQ(page.text(39, 3), advice.left(c.cut)) << c.at;
        EXPECT_EQ(page.text(40, 3), advice.mid(c.cut)) << c.at;
    }
}

// Without heat to remove, or with the outside not cooler than the inside, the reason goes into
// text2 and no message is shown. Without a qualifying fan it is the reverse: text2 keeps its
// content and one message appears. Two empty temperatures count as an outside too warm, so the run
// ends before the division by zero.
TEST_F(FanCatalogue, noSolutionCasesWriteNothingAndLeaveThePageUnlisted)
{
    struct Case { const char *name; double power; const char *ti, *te, *voltage; bool ip55; const char *text2; int boxes; };
    const Case cases[] = {
        {"noHeat", 0, "35", "25", "230", false, "No hay necesidad de utilizar una solución térmica", 0},
        {"negativeHeat", -50, "35", "25", "230", false, "No hay necesidad de utilizar una solución térmica", 0},
        {"outsideWarmer", 1500, "30", "35", "230", false, "Ventilación NO posible porqué la temp. exterior es demasiado elevada para enfriar.", 0},
        {"bothEmpty", 1500, "", "", "230", false, "Ventilación NO posible porqué la temp. exterior es demasiado elevada para enfriar.", 0},
        {"noQualifyingFan", 1500, "35", "25", "24", true, "before", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportGrids().fpSpread7.sheet() = Sheet();
        prompts.clear();
        // Starting from 1 shows that the run itself takes the fan page off the list. Left at 1,
        // the report would list a page without a solution.
        Informe_Ventiladores = 1;   // left by an earlier voltage
        MemoryPanels panels;
        // The marker tells a box left alone from one that was emptied or rewritten.
        panels.texts["text2"] = QStringLiteral("before");
        FanSelectionInputs in = runInputs(path, c.power);
        in.fld_td_max = QString::fromLatin1(c.ti);
        in.fld_te_max = QString::fromLatin1(c.te);
        in.choice.voltage = QString::fromLatin1(c.voltage);
        in.choice.ip55 = c.ip55;
        bool completed = false;
        Calculo_Ventiladores(in, panels, reportGrids().fpSpread7.sheet(), [&](const FanCompletion &) { completed = true; });
        EXPECT_EQ(panels.texts["text2"], QString::fromUtf8(c.text2));
        // The callback belongs to runs with a solution; none of these cases may call it.
        EXPECT_FALSE(completed);
        EXPECT_EQ(Informe_Ventiladores, 0);
        EXPECT_EQ(reportGrids().fpSpread7.sheet().text(11, 4), QString());
        ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), c.boxes);
        if (c.boxes)
            EXPECT_EQ(prompts.last().text, Texts::require(7056));
    }
}

// A catalogue that can't be opened ends the run with a single message naming the file, with its
// path in the platform's own separators, and the page is taken off the list as in the cases above.
TEST_F(FanCatalogue, noCatalogueIsOneErrorBox)
{
    MemoryPanels panels;
    FanSelectionInputs in = runInputs(dir.filePath(QStringLiteral("missing.sqlite")));
    Informe_Ventiladores = 1;
    Calculo_Ventiladores(in, panels, reportGrids().fpSpread7.sheet(), [](const FanCompletion &) {});
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(31471).arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing.sqlite")))));
    EXPECT_EQ(Informe_Ventiladores, 0);
}
} // namespace
