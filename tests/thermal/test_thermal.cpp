/*
 * Checks the thermal calculations against values worked out by hand, mostly for one 2000 x 800 x
 * 600 mm enclosure. Surface and coefficient come first, since wall power, inside temperature,
 * required power, measured power and heating power are built on their product k·S. Many
 * calculations also leave their result in shared globals such as Potencia_Autoconveccion and
 * Superficie_Efectiva_Total, so the tests check both the returned value and what is left behind.
 * The fixture resets those globals and reloads the Spanish texts before a test body runs, because
 * material names are matched against the loaded text table.
 */
#include "common/number_text.h"
#include "common/texts.h"
#include "thermal/calculation_results.h"
#include "thermal/dissipated_power.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"
#include "thermal/heating_power.h"
#include "thermal/measured_power.h"
#include "thermal/outdoor_model.h"
#include "thermal/self_convection.h"
#include "thermal/wall_exchange.h"

#include <QLocale>
#include "../support/locale_guard.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Dimensions are in millimetres, while the surfaces expected below are in m². An empty reference
// marks a special enclosure and a filled one a catalogue enclosure, which changes the coefficient
// for aluminium and for unrecognised materials.
Armario enclosure(const QString &reference, const QString &material, double alto, double ancho, double profundo)
{
    Armario a;
    a.REFERENCIA = reference;
    a.MATERIAL = material;
    a.ALTO = alto;
    a.ANCHO = ancho;
    a.PROFUNDO = profundo;
    return a;
}

// The reference enclosure of the hand computations: 2000 x 800 x 600 mm sheet steel.
Armario steel() { return enclosure(QStringLiteral("AE1080"), QStringLiteral("CHAPA ACERO"), 2000, 800, 600); }

// A block of exactly 1 m² in mode 6 with k = 1 (special, user coefficient 1), so that a
// temperature difference is the power in W.
const Armario unitBlock = enclosure(QString(), QStringLiteral("MADERA"), 1000, 0, 1000);
// In mode 6 the surface follows 1.4·W·H + 0.7·W·D + D·H, which gives 3.776 m² for the steel
// enclosure. With the width at 0 only D·H is left, so the block has 1.0·1.0 = 1 m². A test using
// it must pass 1 as the user coefficient, otherwise the power is no longer equal to the
// temperature difference.
constexpr qint16 UnitBlockMode = 6;

// Clearing first keeps texts of the previous edition from surviving the load. The assertion needs
// a function returning void, and when it fails it leaves only this helper: the caller goes on with
// its next statement, though the failure is still recorded against the running test.
void loadTable(const char *edition)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(edition)));
}

class Thermal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadTable("SP");
        // These are globals that outlive a test, so a value left by one test could otherwise
        // satisfy or spoil an expectation in the next.
        Potencia_Disipada = Potencia_Autoconveccion = Superficie_Efectiva_Total = Potencia_A_Evacuar = 0;
    }
    // Some tests switch to the English table or clear the texts altogether. Loading the Spanish
    // one again keeps that state from reaching whatever runs afterwards in the same process.
    void TearDown() override { loadTable("SP"); }
};

// ---- effective surface

TEST_F(Thermal, effectiveSurfaceOfEachModeForOneEnclosureAndASuite)
{
    const std::vector<Armario> one{steel()};
    const std::vector<Armario> suite{steel(), enclosure(QStringLiteral("AE1060"), QStringLiteral("CHAPA ACERO"), 2000, 600, 600)};
    // Mode 0 for the single enclosure is 1.8·H·(W + D) + 1.4·W·D = 1.8·2·1.4 + 1.4·0.8·0.6 =
    // 5.712. In the suite the widths add up to 1.4 m while height and depth stay the same, giving
    // 1.8·2·2.0 + 1.4·1.4·0.6 = 8.376. Each mode has its own weights, so a changed factor shows up
    // in its row.
    const struct { qint16 mode; double single, suite; } cases[] = {
        {0, 5.712, 8.376}, {1, 5.072, 7.256}, {2, 5.232, 7.896}, {3, 4.592, 6.776},
        {4, 4.752, 7.416}, {5, 4.112, 6.296}, {6, 3.776, 5.708},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_NEAR(Superficie_Efectiva(c.mode, 1, one), c.single, 1e-9);
        EXPECT_NEAR(Superficie_Efectiva(c.mode, 2, suite), c.suite, 1e-9);
    }
}

TEST_F(Thermal, suiteTakesHeightAndDepthOfItsLastEnclosure)
{
    // The two enclosures differ in height and depth so that the order matters. With the steel one
    // last, the same widths would give 1.8·2·2.0 + 1.4·1.4·0.6 = 8.376 instead.
    const std::vector<Armario> suite{steel(), enclosure(QStringLiteral("X"), QStringLiteral("CHAPA ACERO"), 1800, 600, 500)};
    // H 1.8, W 1.4, D 0.5: 1.8·1.8·1.9 + 1.4·1.4·0.5
    EXPECT_NEAR(Superficie_Efectiva(0, 2, suite), 7.136, 1e-9);
    // Only the first count positions are read.
    EXPECT_NEAR(Superficie_Efectiva(0, 1, suite), 5.712, 1e-9);
}

TEST_F(Thermal, noModeOrEmptySetGivesZeroAndKeepsTheStoredSurface)
{
    // Valid modes run from 0 to 6, and both neighbours of that range are tried.
    // Superficie_Efectiva answers an invalid mode with 0, whereas the storing functions below
    // leave the global untouched.
    const std::vector<Armario> one{steel()};
    for (qint16 mode : {0, 3, 6})
        EXPECT_EQ(Superficie_Efectiva(mode, 0, one), 0);
    EXPECT_EQ(Superficie_Efectiva(-1, 1, one), 0);
    EXPECT_EQ(Superficie_Efectiva(7, 1, one), 0);

    // 3.25 is a marker that no mode produces for this enclosure. Calculo_Superficie must not
    // overwrite it without a mode, and Calculo_Superficie_Informe then returns the stored value
    // rather than 0. With mode 1 it computes, stores and returns 5.072.
    Superficie_Efectiva_Total = 3.25;
    Calculo_Superficie(-1, 1, one);
    EXPECT_EQ(Superficie_Efectiva_Total, 3.25);
    EXPECT_EQ(Calculo_Superficie_Informe(-1, 1, one), 3.25);
    EXPECT_NEAR(Calculo_Superficie_Informe(1, 1, one), 5.072, 1e-9);
    EXPECT_NEAR(Superficie_Efectiva_Total, 5.072, 1e-9);
}

// ---- heat-transfer coefficient

TEST_F(Thermal, coefficientByMaterialAndEnclosureKind)
{
    const QString catalogue = QStringLiteral("AE1080");
    const QString special;
    // The user coefficient is 8.25 throughout, a value no material has, so a result of 8.25 proves
    // that it was used. It applies only to special enclosures of an unrecognised material, while a
    // catalogue enclosure falls back to 7. Aluminium is the one recognised material whose
    // coefficient depends on the kind: 7 from the catalogue, 12 when special.
    const struct { QString reference; QString material; double expected; } cases[] = {
        {catalogue, QStringLiteral("CHAPA ACERO"), 5.5},     {special, QStringLiteral("CHAPA ACERO"), 5.5},
        {catalogue, QStringLiteral("ACERO INOXIDABLE"), 3.7}, {special, QStringLiteral("ACERO INOXIDABLE"), 3.7},
        {catalogue, QStringLiteral("POLYESTER"), 3.5},       {special, QStringLiteral("POLYESTER"), 3.5},
        {catalogue, QStringLiteral("ALUMINIO"), 7},          {special, QStringLiteral("ALUMINIO"), 12},
        {catalogue, QStringLiteral("MADERA"), 7},            {special, QStringLiteral("MADERA"), 8.25},
        {catalogue, QStringLiteral("  POLYESTER "), 3.5},    // blanks trimmed
        {catalogue, QStringLiteral("chapa acero"), 7},       // compared with its case
        {special, QStringLiteral("Aluminio"), 8.25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.material.toStdString() + (c.reference.isEmpty() ? " special" : " catalogue"));
        const std::vector<Armario> set{enclosure(c.reference, c.material, 2000, 800, 600)};
        EXPECT_EQ(heatTransferCoefficient(1, set, 8.25), c.expected);
    }
}

TEST_F(Thermal, coefficientIsDecidedByTheFirstEnclosureOrTheUserForAnEmptySet)
{
    // The second enclosure alone would give 12, so 5.5 shows that the set is not averaged and that
    // the last one does not decide, unlike height and depth in the surface. With a count of 0 the
    // vector is still filled, yet the user coefficient is returned: count rules, not the size of
    // the vector.
    const std::vector<Armario> set{steel(), enclosure(QString(), QStringLiteral("ALUMINIO"), 2000, 800, 600)};
    EXPECT_EQ(heatTransferCoefficient(2, set, 0), 5.5);
    EXPECT_EQ(heatTransferCoefficient(0, set, 4.5), 4.5);
}

TEST_F(Thermal, materialsAreTheEditionsTexts)
{
    // Under the English table the Spanish name for stainless steel is just an unrecognised
    // material. As that enclosure has a reference, it gets the catalogue fallback 7 instead of
    // 3.7. Material strings therefore have to come from the same edition as the loaded table.
    loadTable("EN");
    const std::vector<Armario> english{enclosure(QString(), QStringLiteral("ALUMINUM"), 2000, 800, 600)};
    const std::vector<Armario> spanish{enclosure(QStringLiteral("A"), QStringLiteral("ACERO INOXIDABLE"), 2000, 800, 600)};
    EXPECT_EQ(heatTransferCoefficient(1, english, 0), 12);
    EXPECT_EQ(heatTransferCoefficient(1, spanish, 0), 7);

    Texts::clear(); // missing texts read as a blank and match nothing
    EXPECT_EQ(heatTransferCoefficient(1, spanish, 0), 7);
}

// ---- wall exchange and dissipated power

TEST_F(Thermal, wallPowerIsKTimesSurfaceTimesTemperatureDifference)
{
    const std::vector<Armario> one{steel()};
    // The inside temperature is passed first and the outside one second. Mode 1 gives
    // 5.5·5.072·(35 − 25) = 278.96 W, positive when heat leaves through the walls. One call
    // updates both the shared wall power and the shared surface.
    EXPECT_NEAR(Calculo_Potencia_Autoconveccion(QStringLiteral("35"), QStringLiteral("25"), 1, 1, one, 0), 278.96, 1e-9);
    EXPECT_NEAR(Potencia_Autoconveccion, 278.96, 1e-9);
    EXPECT_NEAR(Superficie_Efectiva_Total, 5.072, 1e-9);
    // The cell text keeps its first position for the sign, a blank or a minus. The panel text is
    // right-aligned instead, so its padding shrinks by one when a minus appears.
    EXPECT_EQ(wallPowerCellText(Potencia_Autoconveccion), QStringLiteral(" 279 W"));
    EXPECT_EQ(powerPanelText(Potencia_Autoconveccion), QString(19, u' ') + QStringLiteral("279 W"));

    // Swapping the temperatures turns the sign: heat flows in, and the result is not clamped to 0.
    EXPECT_NEAR(Calculo_Potencia_Autoconveccion(QStringLiteral("25"), QStringLiteral("35"), 1, 1, one, 0), -278.96, 1e-9);
    EXPECT_EQ(wallPowerCellText(Potencia_Autoconveccion), QStringLiteral("-279 W"));

    const std::vector<Armario> aluminium{enclosure(QString(), QStringLiteral("ALUMINIO"), 2000, 800, 600)};
    // Special aluminium has k = 12, so 12·5.712·10 = 685.44 W. The unrecognised material after it
    // takes the user coefficient, here 0, and thus yields no power at all.
    EXPECT_NEAR(Calculo_Potencia_Autoconveccion(QStringLiteral("35"), QStringLiteral("25"), 0, 1, aluminium, 0), 685.44, 1e-9);
    const std::vector<Armario> unknown{enclosure(QString(), QStringLiteral("MADERA"), 2000, 800, 600)};
    EXPECT_EQ(Calculo_Potencia_Autoconveccion(QStringLiteral("35"), QStringLiteral("25"), 0, 1, unknown, 0), 0);

    // The surface is cleared before it is computed: no mode gives no stale surface.
    Superficie_Efectiva_Total = 9;
    EXPECT_EQ(Calculo_Potencia_Autoconveccion(QStringLiteral("35"), QStringLiteral("25"), -1, 1, one, 0), 0);
    EXPECT_EQ(Superficie_Efectiva_Total, 0);
}

TEST_F(Thermal, wholeFormRoundsTiesToEvenAndFailsBeyondSixteenBits)
{
    // A tie goes to the even neighbour, so 278.5 drops to 278 while 279.5 rises to 280. Rounding
    // comes before the range check: −32768.5 becomes −32768 and still fits.
    const struct { double power; const char *text; } shown[] = {
        {278.5, " 278 W"}, {279.5, " 280 W"}, {-278.5, "-278 W"}, {32767.4, " 32767 W"}, {-32768.5, "-32768 W"},
    };
    for (const auto &c : shown)
        EXPECT_EQ(wallPowerCellText(c.power), QLatin1String(c.text)) << c.power;
    // 32767.5 is a tie that rounds to 32768, one above the 16-bit maximum, and −32769 is one below
    // the minimum. Both texts must throw rather than wrap around to a value of the other sign.
    for (double power : {32767.5, -32769.0}) {
        EXPECT_THROW(wallPowerCellText(power), Failure) << power;
        EXPECT_THROW(powerPanelText(power), Failure) << power;
    }

    // The value itself is kept whole when its display fails.
    const std::vector<Armario> block{unitBlock};
    // 40000.25 K across the unit block is 40000.25 W. The calculation has to return and store it
    // without rounding; only the whole-number texts have the 16-bit limit.
    EXPECT_EQ(Calculo_Potencia_Autoconveccion(QStringLiteral("40000.25"), QStringLiteral("0"), UnitBlockMode, 1, block, 1), 40000.25);
    EXPECT_EQ(Potencia_Autoconveccion, 40000.25);
}

TEST_F(Thermal, dissipatedPowerComesFromTheChosenMethodsField)
{
    // The three fields hold different numbers, so the result tells which one was read. When no
    // method is chosen the measured field is used, as the last row shows.
    const struct { bool known, estimated, measured; double expected; } cases[] = {
        {true, false, false, 1500}, {false, true, false, 820.5}, {false, false, true, 1200}, {false, false, false, 1200},
    };
    for (const auto &c : cases) {
        const DissipatedPowerInputs inputs{c.known, c.estimated, c.measured, QStringLiteral("1500"),
                                           QStringLiteral("820.5"), QStringLiteral("1200")};
        EXPECT_EQ(Calculo_Potencia_Disipada(inputs), c.expected);
        EXPECT_EQ(Potencia_Disipada, c.expected);
    }
    // An empty field counts as 0 W and does not fail.
    EXPECT_EQ(Calculo_Potencia_Disipada({true, false, false, QString(), QString(), QString()}), 0);
}

TEST_F(Thermal, dissipatedPowerCellShowsTheMeasuredTemperaturesInTheChosenScale)
{
    // Temperatures are appended only when the measured flag is set. With no flag the power is
    // still the measured one, yet the text shows the power alone. Unlike the wall power text, this
    // one keeps decimals, as in 45.5°C.
    const DissipatedPowerInputs known{true, false, false, QStringLiteral("1500"), {}, {}};
    const DissipatedPowerInputs measured{false, false, true, {}, {}, QStringLiteral("1200")};
    const DissipatedPowerInputs none{false, false, false, {}, {}, QStringLiteral("1200")};
    EXPECT_EQ(dissipatedPowerCellText(known, 1500, 45, 30, 0), QStringLiteral(" 1500 W"));
    EXPECT_EQ(dissipatedPowerCellText(measured, 1200, 45, 30, 0), QStringLiteral(" 1200 W (Ti= 45°C; Te= 30°C)"));
    EXPECT_EQ(dissipatedPowerCellText(measured, 1200, 45, 30, 1), QStringLiteral(" 1200 W (Ti= 113°F; Te= 86°F)"));
    EXPECT_EQ(dissipatedPowerCellText(measured, 1200, 45.5, -3.25, 0), QStringLiteral(" 1200 W (Ti= 45.5°C; Te=-3.25°C)"));
    EXPECT_EQ(dissipatedPowerCellText(none, 1200, 45, 30, 0), QStringLiteral(" 1200 W"));
    // 20000 °C becomes 20000·1.8 + 32 = 36032 °F, beyond the 16-bit maximum of 32767, so building
    // the text throws.
    EXPECT_THROW(dissipatedPowerCellText(measured, 1200, 20000, 30, 1), Failure);
    EXPECT_EQ(dissipatedPowerPanelText(1500), QString(19, u' ') + QStringLiteral("1500 W"));
}

TEST_F(Thermal, decimalCommaLocaleNeverTruncatesThePower)
{
    // German writes a decimal comma. If reading or writing the number followed the locale, 1500.7
    // could lose its fraction or appear with a comma; the same text must come out as under any
    // other locale.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    const DissipatedPowerInputs known{true, false, false, QStringLiteral("1500.7"), {}, {}};
    const double power = Calculo_Potencia_Disipada(known);
    EXPECT_EQ(dissipatedPowerCellText(known, power, 0, 0, 0), QStringLiteral(" 1500.7 W"));
    EXPECT_EQ(dissipatedPowerPanelText(power), QString(19, u' ') + QStringLiteral("1500.7 W"));
}

// ---- inside temperature and required power

TEST_F(Thermal, indoorBalanceRemovesWhatTheWallsCannotCarry)
{
    const std::vector<Armario> one{steel()};
    // The inside temperature is P/(k·S) + Te. In the first row that is 1500/(5.5·5.072) + 25 =
    // 78.77 °C. The required power is P − k·S·(Td − Te), which in the last row gives 500 −
    // 31.416·25 = −285.4 W.
    const struct { qint16 mode; double Te, Td, P, Ti, PSIS; } cases[] = {
        {1, 25, 35, 1500, 78.77, 1221.04}, // 1500 W less k·S·(35 − 25) = 278.96 W
        {0, 35, 35, 500, 50.92, 500},       // Td = Te: everything dissipated must go
        {0, 35, 60, 500, 50.92, -285.4},   // walls alone keep it below Td: not clamped
    };
    for (const auto &c : cases) {
        // The required power comes back through this reference. Starting at −1, which no row
        // expects, shows that the call really wrote it. The false argument selects the indoor
        // balance, so the 1000 given for the sun has no effect.
        double PSIS = -1;
        const double Ti = Calcular_Temperatura_Interior_Exterior(c.mode, c.Te, c.Td, c.P, 1000, false, 1, one, PSIS, {});
        EXPECT_NEAR(Ti, c.Ti, 0.01);
        EXPECT_NEAR(PSIS, c.PSIS, 0.01);
    }
}

TEST_F(Thermal, outdoorModelOperatingPoints)
{
    const Armario stainless = enclosure(QStringLiteral("AE1080X"), QStringLiteral("ACERO INOXIDABLE"), 2000, 800, 600);
    const Armario userMaterial = enclosure(QString(), QStringLiteral("MADERA"), 2000, 800, 600);
    // The context holds the user coefficient, the absorption, and the heavy-duty and unpainted
    // flags, in that order. In these rows the required power equals k·S·(Ti − Td), which ties the
    // two results together: for steel in the sun 31.416·(67.47 − 35) is about 1020 W. A
    // coefficient of 0 is replaced by 5.5 here, although the plain wall power takes it as 0.
    const struct {
        const char *name;
        Armario armario;
        OutdoorModelContext context;
        double Te, Td, P, G, Ti, PSIS;
        int passes;
    } cases[] = {
        {"steel in the sun", steel(), {0, 0.6, false, false}, 35, 35, 500, 1000, 67.47, 1020.17, 4},
        {"no sun gives the indoor value", steel(), {0, 0.6, false, false}, 35, 35, 500, 0, 50.92, 500, 2},
        {"no absorption gives the indoor value", steel(), {0, 0, false, false}, 35, 35, 500, 1000, 50.92, 500, 2},
        {"bright stainless", stainless, {0, 0.6, false, false}, 35, 35, 500, 1000, 91.62, 1196.73, 4},
        {"painted heavy-duty stainless", stainless, {0, 0.6, true, false}, 35, 35, 500, 1000, 78.96, 929.06, 5},
        {"unpainted heavy-duty stainless", stainless, {0, 0.6, true, true}, 35, 35, 500, 1000, 91.62, 1196.73, 4},
        {"user coefficient of exactly 3.7 is bright", userMaterial, {3.7, 0.6, false, false}, 35, 35, 500, 1000, 91.62, 1196.73, 4},
        {"user coefficient never entered falls back to 5.5", userMaterial, {0, 0.6, false, false}, 35, 35, 500, 1000, 67.47, 1020.17, 4},
        {"desired temperature above the inside", steel(), {0, 0.6, false, false}, 35, 80, 500, 1000, 67.47, -393.55, 4},
        {"zero degrees outside", steel(), {0, 0.6, false, false}, 0, 35, 500, 1000, 34.19, -25.59, 4},
        {"zero degrees outside, no sun", steel(), {0, 0.6, false, false}, 0, 35, 500, 0, 15.92, -599.56, 2},
        {"no dissipated power", steel(), {0, 0.6, false, false}, 35, 35, 0, 1000, 51.84, 529.13, 4},
        {"no dissipated power, no sun", steel(), {0, 0.6, false, false}, 35, 35, 0, 0, 35, 0, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Armario> set{c.armario};
        const InsideTemperature r = insideTemperature(0, c.Te, c.Td, c.P, c.G, true, 1, set, c.context);
        EXPECT_NEAR(r.Ti, c.Ti, 0.01);
        // This has to be a fatal assertion, because dereferencing the optional on the next line is
        // undefined when it is empty.
        ASSERT_TRUE(r.PSIS.has_value());
        EXPECT_NEAR(*r.PSIS, c.PSIS, 0.01);
        // The number of passes pins down when the iteration stops. A different start value or
        // tolerance could leave the temperatures within 0.01 and still be noticed here.
        EXPECT_EQ(r.passes, c.passes);
        EXPECT_TRUE(r.failures.isEmpty());
    }
}

TEST_F(Thermal, solarExposedSurfaceOfEachMode)
{
    const SetDimensions block{2.0, 0.8, 0.6};
    // The position in the array is the installation mode, so the values must stay in mode order.
    // An invalid mode exposes nothing to the sun.
    const double expected[] = {2.488, 2.168, 2.248, 1.928, 1.528, 1.208, 0.8};
    for (qint16 mode = 0; mode < 7; ++mode)
        EXPECT_NEAR(solarExposedSurface(mode, block), expected[mode], 1e-9) << mode;
    EXPECT_EQ(solarExposedSurface(-1, block), 0);
}

TEST_F(Thermal, emptySetLeavesTheRequiredPowerAsItWas)
{
    const std::vector<Armario> none;
    // 123 is a marker: for an empty set the function returns 0 before writing its output, so the
    // caller keeps whatever it passed in. Callers must give the variable a sensible value
    // beforehand.
    double PSIS = 123;
    EXPECT_EQ(Calcular_Temperatura_Interior_Exterior(0, 35, 35, 500, 1000, true, 0, none, PSIS, {}), 0);
    EXPECT_EQ(PSIS, 123);
}

TEST_F(Thermal, noInstallationModeReportsItsFailedDivisionsAndRequiresNothing)
{
    const std::vector<Armario> one{steel()};
    // Without a mode the surface is 0, so P/(k·S) divides by zero. The function does not throw but
    // adds the failure to the list and carries on with 0. In contrast to the empty set, the
    // required power is written here, replacing 123 with 0.
    QList<Failure> failures;
    double PSIS = 123;
    EXPECT_EQ(Calcular_Temperatura_Interior_Exterior(-1, 35, 35, 500, 1000, false, 1, one, PSIS, {}, &failures), 0);
    EXPECT_EQ(PSIS, 0);
    EXPECT_EQ(failures.size(), 1);

    // Emptying the list makes the count of 3 below belong to the outdoor call alone.
    failures.clear();
    // Outdoors the start values stand: the inside 1 K above the failed indoor value.
    EXPECT_EQ(Calcular_Temperatura_Interior_Exterior(-1, 35, 35, 500, 1000, true, 1, one, PSIS, {0, 0.6}, &failures), 1);
    EXPECT_EQ(PSIS, 0);
    EXPECT_EQ(failures.size(), 3);
    EXPECT_EQ(failures.front().number(), Failure::divisionByZero().number());
}

// ---- self-convection temperature

TEST_F(Thermal, selfConvectionCaptionByScaleAndThreshold)
{
    const QString start = Cargar_Texto(9018);
    // The limit is 55 °C itself, which does not yet warn, and it is compared in Celsius whatever
    // scale is shown. Whole degrees use ties to even, so 52.5 gives 52 and 53.5 gives 54. For
    // Fahrenheit the conversion comes before rounding: 50.92·1.8 + 32 = 123.66, shown as 124. A
    // value of −0.4 must read 0, without a minus.
    const struct { double Ti; int scale; const char *end; bool warning; } cases[] = {
        {55.0, 0, " = 55 °C", false},  {55.01, 0, " > 55 °C", true},   {55.01, 1, " > 131 °F", true},
        {50.92, 1, " = 124 °F", false}, {52.5, 0, " = 52 °C", false}, {53.5, 0, " = 54 °C", false},
        {-3.4, 0, " = -3 °C", false},   {-0.4, 0, " = 0 °C", false},  {0, 1, " = 32 °F", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Ti);
        EXPECT_EQ(selfConvectionCaption(c.Ti, c.scale), start + QString::fromUtf8(c.end));
        EXPECT_EQ(selfConvectionWarning(c.Ti), c.warning);
    }
}

TEST_F(Thermal, selfConvectionCaptionFailsWithoutItsUnitText)
{
    // A missing unit text is a failure here, in both scales, while a missing material text merely
    // matches nothing.
    Texts::clear();
    EXPECT_THROW(selfConvectionCaption(40, 0), Failure);
    EXPECT_THROW(selfConvectionCaption(40, 1), Failure);
}

TEST_F(Thermal, selfConvectionBringsTheSharedPowersUpToDate)
{
    const DissipatedPowerInputs power{true, false, false, QStringLiteral("500"), {}, {}};
    const std::vector<Armario> one{steel()};
    // The outside temperature comes first here and the desired one second, the reverse of the wall
    // power function. The flag is reversed too: true means indoors, while true selects the outdoor
    // model in Calcular_Temperatura_Interior_Exterior. The sun value of 1000 is therefore ignored,
    // and the result is 500/31.416 + 25 = 40.92 °C.
    const double Ti = Calcular_Temperatura_Autoconveccion(power, QStringLiteral("25"), QStringLiteral("35"),
                                                          QStringLiteral("1000"), true, 0, 1, one, {});
    EXPECT_NEAR(Ti, 500 / (5.712 * 5.5) + 25, 1e-9);
    EXPECT_EQ(Potencia_Disipada, 500);
    EXPECT_NEAR(Superficie_Efectiva_Total, 5.712, 1e-9);
    EXPECT_NEAR(Potencia_Autoconveccion, 314.16, 1e-9); // at the desired 35 °C against 25 °C
    EXPECT_NEAR(Potencia_A_Evacuar, 500 - 314.16, 1e-9);

    // Outdoors the sun raises the required power above dissipated less wall power.
    Calcular_Temperatura_Autoconveccion(power, QStringLiteral("35"), QStringLiteral("35"), QStringLiteral("1000"),
                                        false, 0, 1, one, {0, 0.6});
    EXPECT_NEAR(Potencia_A_Evacuar, 1020.17, 0.01);

    // An empty set: the model writes nothing and dissipated less wall power stays.
    Potencia_A_Evacuar = 77;
    EXPECT_EQ(Calcular_Temperatura_Autoconveccion(power, QStringLiteral("25"), QStringLiteral("35"),
                                                  QStringLiteral("1000"), true, 0, 0, one, {}), 0);
    EXPECT_EQ(Potencia_A_Evacuar, 500);
}

// ---- power from measured temperatures

TEST_F(Thermal, measuredPowerFromTheTemperatureDifference)
{
    const Armario stainless = enclosure(QStringLiteral("AE1080X"), QStringLiteral("ACERO INOXIDABLE"), 2000, 800, 600);
    const Armario aluminium = enclosure(QString(), QStringLiteral("ALUMINIO"), 2000, 800, 600);
    const Armario userMaterial = enclosure(QString(), QStringLiteral("MADERA"), 2000, 800, 600);
    // The power is k·S·(Ti − Te), for steel 31.416·15 = 471.24 W, and it turns negative when the
    // outside is warmer. A user coefficient of 0 gives 0 W here, without the outdoor model's
    // fallback to 5.5.
    const struct { Armario armario; qint16 mode; qint16 count; const char *ti, *te; double P; const char *field; } cases[] = {
        {steel(), 0, 1, "45", "30", 471.24, "471"},
        {stainless, 0, 1, "45", "30", 317.016, "317"},
        {steel(), 0, 1, "30", "30", 0, "0"},
        {steel(), 0, 1, "30", "35", -157.08, "-157"},
        {aluminium, 0, 1, "40", "25", 1028.16, "1028"},
        {userMaterial, 0, 1, "40", "25", 0, "0"}, // user coefficient never entered
        {steel(), -1, 1, "45", "30", 0, "0"},    // no installation mode
        {steel(), 0, 0, "45", "30", 0, "0"},     // empty set
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ti) + "/" + c.te + " " + c.armario.MATERIAL.toStdString());
        const std::vector<Armario> set{c.armario};
        // The page starts with values no row expects, so a field left unwritten is noticed, even
        // in the rows whose power is 0.
        MeasuredPower page{QStringLiteral("999"), 1, 2};
        Calcular_Potencia_Por_Temperatura(QLatin1String(c.ti), QLatin1String(c.te), c.mode, c.count, set, 0, page);
        EXPECT_NEAR(Potencia_Diferencia_Temperatura(QLatin1String(c.ti), QLatin1String(c.te), c.mode, c.count, set, 0),
                    c.P, 1e-9);
        EXPECT_EQ(page.fld_pd_desconocida2, QLatin1String(c.field));
        EXPECT_EQ(page.Ti_Medida, leadingNumber(QLatin1String(c.ti)));
        EXPECT_EQ(page.Te_Medida, leadingNumber(QLatin1String(c.te)));
    }
}

TEST_F(Thermal, measuredPowerNeedsBothFieldsAndHasNoSixteenBitLimit)
{
    const std::vector<Armario> one{steel()};
    // A single empty field must leave the whole page alone. That differs from the failing call at
    // the end of this test, which empties the power field but keeps both temperatures.
    const MeasuredPower previous{QStringLiteral("471"), 45, 30};
    MeasuredPower page = previous;
    Calcular_Potencia_Por_Temperatura(QString(), QStringLiteral("30"), 0, 1, one, 0, page);
    Calcular_Potencia_Por_Temperatura(QStringLiteral("45"), QString(), 0, 1, one, 0, page);
    EXPECT_EQ(page.fld_pd_desconocida2, previous.fld_pd_desconocida2);
    EXPECT_EQ(page.Ti_Medida, previous.Ti_Medida);
    EXPECT_EQ(page.Te_Medida, previous.Te_Medida);

    const std::vector<Armario> block{unitBlock};
    // 32766.5 W is a tie and goes to the even 32766. The stored temperature, by contrast, keeps
    // its fraction, as 40000.5 shows further down.
    Calcular_Potencia_Por_Temperatura(QStringLiteral("32766.5"), QStringLiteral("0"), UnitBlockMode, 1, block, 1, page);
    EXPECT_EQ(page.fld_pd_desconocida2, QStringLiteral("32766"));
    // Above 32767 W the power is shown and used as it is.
    Calcular_Potencia_Por_Temperatura(QStringLiteral("40000.5"), QStringLiteral("0"), UnitBlockMode, 1, block, 1, page);
    EXPECT_EQ(page.fld_pd_desconocida2, QStringLiteral("40000"));
    EXPECT_EQ(page.Ti_Medida, 40000.5);

    // Beyond any whole number of the field: the failure reaches the caller, and the earlier
    // power is not left standing in the field (nor read later as the dissipated power).
    page = previous;
    // 3000000000 W exceeds the 32-bit maximum of 2147483647, so the whole-number text cannot be
    // formed.
    EXPECT_THROW(Calcular_Potencia_Por_Temperatura(QStringLiteral("3000000000"), QStringLiteral("0"), UnitBlockMode, 1,
                                                   block, 1, page),
                 Failure);
    EXPECT_EQ(page.fld_pd_desconocida2, QString());
    EXPECT_EQ(page.Ti_Medida, previous.Ti_Medida);
    EXPECT_EQ(page.Te_Medida, previous.Te_Medida);
}

// ---- heating power

TEST_F(Thermal, normalHeatingPowerHoldsTheMinimumInsideTemperature)
{
    const Armario aluminiumCatalogue = enclosure(QStringLiteral("AL1080"), QStringLiteral("ALUMINIO"), 2000, 800, 600);
    const Armario aluminiumSpecial = enclosure(QString(), QStringLiteral("ALUMINIO"), 2000, 800, 600);
    const Armario userMaterial = enclosure(QString(), QStringLiteral("MADERA"), 2000, 800, 600);
    // The minimum inside temperature comes first and the outside one second. Steel needs 31.416·(5
    // − (−10)) = 471.24 W; with 10 °C outside the result is −157.08 W, meaning no heating is
    // needed. The two aluminium rows differ only by the reference: k = 7 gives 599.76 W and k = 12
    // gives 1028.16 W.
    const struct { Armario armario; const char *tdMin, *teMin; double P; } cases[] = {
        {steel(), "5", "-10", 471.24},
        {steel(), "5", "10", -157.08},
        {aluminiumCatalogue, "5", "-10", 599.76},
        {aluminiumSpecial, "5", "-10", 1028.16},
        {userMaterial, "5", "-10", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.armario.MATERIAL.toStdString() + " " + c.teMin);
        const std::vector<Armario> set{c.armario};
        Potencia_Autoconveccion = 999; // the wall power it replaces
        EXPECT_NEAR(calculo_pa_calefactoras(QLatin1String(c.tdMin), QLatin1String(c.teMin), 0, 1, set, 0), c.P, 1e-9);
        EXPECT_NEAR(Potencia_Autoconveccion, c.P, 1e-9);
        EXPECT_NEAR(Superficie_Efectiva_Total, 5.712, 1e-9);
    }
    EXPECT_EQ(powerPanelText(471.24), QString(19, u' ') + QStringLiteral("471 W"));
    EXPECT_EQ(powerPanelText(-157.08), QString(18, u' ') + QStringLiteral("-157 W"));
}

TEST_F(Thermal, highHumidityHeatingPowerOverTheBands)
{
    const std::vector<Armario> one{steel()}; // S·k = 31.416 W/K
    // Dividing each power by 31.416 gives the temperature rise that is held: 0.5 K per point of
    // humidity from 50 to 60, then 0.25 K per point up to 100. At 70 that is 5 + 10·0.25 = 7.5 K,
    // or 235.62 W. Humidity is rounded to a whole number first, ties to even, so 59.5 and 60.5
    // both count as 60. Values below 50, above 100 or empty give 0.
    const struct { const char *humidity; double P; } cases[] = {
        {"", 0},          {"49", 0},         {"50", 0},        {"55", 78.54},    {"59.5", 157.08},
        {"60", 157.08},   {"60.5", 157.08},  {"61", 164.934},  {"70", 235.62},   {"75", 274.89},
        {"80", 314.16},   {"89", 384.846},   {"90", 392.7},    {"100", 471.24},  {"101", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.humidity);
        QList<Failure> failures;
        EXPECT_NEAR(calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(QLatin1String(c.humidity), 0, 1, one, 0, &failures),
                    c.P, 1e-9);
        EXPECT_NEAR(Potencia_Autoconveccion, c.P, 1e-9);
        EXPECT_TRUE(failures.isEmpty());
    }
}

TEST_F(Thermal, humidityBeyondSixteenBitsCountsAsZero)
{
    const std::vector<Armario> one{steel()};
    QList<Failure> failures;
    // The old 999 must not survive. 40000 does not fit 16 bits, so the overflow is reported in the
    // list and the calculation continues with a humidity of 0, which stores 0 W instead of leaving
    // the earlier power in place.
    Potencia_Autoconveccion = 999;
    EXPECT_EQ(calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(QStringLiteral("40000"), 0, 1, one, 0, &failures), 0);
    EXPECT_EQ(Potencia_Autoconveccion, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front().number(), Failure::overflow().number());
}

} // namespace
