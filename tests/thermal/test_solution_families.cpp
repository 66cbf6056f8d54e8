/*
 * Pins which families of equipment a project may use, given its temperatures, humidity, voltage
 * and the heat its walls carry. decideSolutionFamilies takes its inputs and a source of texts and
 * returns an outcome, so the tables need no window and compare marker texts. The last test joins
 * it to Calcular_Temperatura_Autoconveccion, which has to run first, because it leaves in globals
 * the powers that the test then copies into the inputs.
 */
#include "common/texts.h"
#include "thermal/calculation_results.h"
#include "thermal/self_convection.h"
#include "thermal/solution_families.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Handed to the decision in place of the text table, so an expected T9010 shows which number was
// asked for.
QString t(int n)
{
    return QStringLiteral("T%1").arg(n);
}

// Possible families as a word: F fans, C air conditioners, A air-to-air, W air-to-water,
// H heaters.
QString possible(const SolutionFamilyOutcome &o)
{
    static const char letters[] = "FCAWH";
    QString s;
    // The index is the family number less one, so the letters must keep the order of the family
    // numbers.
    for (int i = 0; i < 5; ++i)
        if (o.possible[i])
            s += QLatin1Char(letters[i]);
    return s;
}

struct Case
{
    const char *name;
    SolutionFamilyInputs in;
    const char *families;
    bool heaterTicked;
    bool heaterUntickedAgain;
    // Can be true while heaters are offered: the walls suffice and the humidity opens H. A need
    // for heating makes it false, even when the heater is unticked again.
    bool noEquipment;
    QString line2;
    QString line3;
};

// teMax, teMin, tdMax, tdMin, humidity, voltage, dissipated, walls, fanBox, language
SolutionFamilyInputs inputs(double teMax, double teMin, double tdMax, double tdMin, double h, double v = 230,
                            double pd = 500, double pw = 100, bool fanBox = false, int language = 0)
{
    // Filled by position, so the order must match the struct; outdoor and required keep their
    // defaults until the sun test sets them. Rows that leave out the powers get 500 W against 100
    // W at the walls, a cooling case.
    return {teMax, teMin, tdMax, tdMin, h, v, pd, pw, fanBox, language};
}
} // namespace

TEST(SolutionFamilies, outcomeTable)
{
    // Parts the reasons on one line, except that T9008 follows T9010 directly.
    const QString nl = QStringLiteral("\r\n");
    // Rows sit on both sides of a bound. Fans and air-to-air need the outside more than one degree
    // cooler than the wanted inside: 29 against 30 gives CW, 28.5 gives FCAW. Air conditioners
    // accept 20 wanted inside and are closed at 19.9. A fan box closes both exchangers, and at 400
    // V the fans too.
    const Case cases[] = {
        {"equal powers count as walls sufficing", inputs(30, 20, 35, 15, 50, 230, 100, 100), "", false, false, true, t(9010), t(9010)},
        {"walls suffice, humid: heaters opened", inputs(30, 20, 35, 15, 70, 230, 100, 200), "H", false, false, true, t(9010), ""},
        {"walls suffice, heating needed, humid", inputs(30, 5, 35, 15, 70, 230, 100, 200), "H", true, false, false, t(9010), t(9009)},
        {"walls suffice, heating, dry and mild: ticked then closed", inputs(30, 12, 35, 15, 50, 230, 100, 200), "", true, true, false, t(9010), t(9009)},
        {"walls suffice, hot outside", inputs(36, 20, 40, 15, 50, 230, 100, 200), "", false, false, true, t(9010) + nl + t(9019), t(9010)},
        {"margin of exactly one degree", inputs(29, 20, 30, 15, 50), "CW", false, false, false, t(9010), t(9010)},
        {"margin of one and a half degrees", inputs(28.5, 20, 30, 15, 50), "FCAW", false, false, false, "", t(9010)},
        {"air conditioners at the range bounds", inputs(55, 20, 20, 15, 50), "CW", false, false, false, t(9019), t(9010)},
        {"inside below the range", inputs(55, 20, 19.9, 15, 50), "W", false, false, false, t(9008) + nl + t(9019), t(9010)},
        {"inside above the range", inputs(55.5, 20, 56, 15, 50), "W", false, false, false, t(9010) + t(9008) + nl + t(9019), t(9010)},
        {"hot outside, cooler inside", inputs(36, 20, 30, 15, 50), "CW", false, false, false, t(9019), t(9010)},
        {"hot outside, within a degree", inputs(36, 20, 36.5, 15, 50), "CW", false, false, false, t(9010) + nl + t(9019), t(9010)},
        {"34 outside, within a degree", inputs(34, 20, 34.5, 15, 50), "CW", false, false, false, t(9010), t(9010)},
        {"35 outside, warmer than wanted: too hot to ventilate", inputs(35, 20, 34, 15, 50), "CW", false, false, false, t(9019), t(9010)},
        {"outside as warm as wanted inside, walls not enough", inputs(30, 20, 30, 15, 50), "CW", false, false, false, t(9019), t(9010)},
        {"humid cooling case names condensation", inputs(25, 20, 35, 15, 70), "FCAWH", false, false, false, "", t(9054) + " : " + t(9055)},
        {"humidity 60.5 and 10.5 degrees apply no rule", inputs(25, 10.5, 35, 15, 60.5), "FCAWH", false, false, false, "", t(9009)},
        {"humidity 59.5 and frost 9.5 round to the bounds", inputs(25, 9.5, 35, 5, 59.5), "FCAW", false, false, false, "", t(9010)},
        {"cold outside opens heaters", inputs(25, 5, 35, 0, 50), "FCAWH", false, false, false, "", t(9010)},
        {"400 V with a fan box closes fans", inputs(25, 20, 35, 15, 50, 400, 500, 100, true), "C", false, false, false, t(9021) + nl + t(9020), t(9010)},
        {"400 V without a fan box keeps fans", inputs(25, 20, 35, 15, 50, 400), "FCAW", false, false, false, "", t(9010)},
        {"fan box at 230 V keeps fans", inputs(25, 20, 35, 15, 50, 230, 500, 100, true), "FC", false, false, false, t(9020), t(9010)},
        {"fan box, hot, humid and heating: heaters open but unticked", inputs(56, 5, 56.5, 15, 70, 230, 500, 100, true), "H", false, false, false, t(9010) + t(9008) + nl + t(9019) + nl + t(9020), t(9009)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolutionFamilyOutcome o = decideSolutionFamilies(c.in, t);
        EXPECT_EQ(possible(o), QString::fromLatin1(c.families));
        EXPECT_EQ(o.heaterTicked, c.heaterTicked);
        EXPECT_EQ(o.heaterUntickedAgain, c.heaterUntickedAgain);
        EXPECT_EQ(o.noEquipment, c.noEquipment);
        EXPECT_EQ(o.overTemperatureLine, c.line2);
        EXPECT_EQ(o.humidityLine, c.line3);
        EXPECT_EQ(o.fanBoxRanges, c.in.fanBoxSet);
    }
}

TEST(SolutionFamilies, languageSixHidesTheCoolingUnitsAndNamesTheDeadEnd)
{
    // The same temperatures give CW in the table above. With the cooling units hidden and the fans
    // refused, nothing is left to offer.
    SolutionFamilyInputs in = inputs(36, 20, 30, 15, 50);
    in.language = 6;
    const SolutionFamilyOutcome dead = decideSolutionFamilies(in, t);
    EXPECT_TRUE(dead.coolingHidden);
    EXPECT_TRUE(dead.noSolutionMessage);
    // The reason for the refused fans stays on the line.
    EXPECT_EQ(dead.overTemperatureLine, t(9019));

    in = inputs(25, 20, 35, 15, 50);
    in.language = 6;
    // Hiding does not clear the possible flags: they still read FCAW, so a caller has to look at
    // coolingHidden as well. The open fans keep this from being a dead end.
    const SolutionFamilyOutcome fans = decideSolutionFamilies(in, t);
    EXPECT_TRUE(fans.coolingHidden);
    EXPECT_FALSE(fans.noSolutionMessage);
    EXPECT_EQ(possible(fans), QStringLiteral("FCAW"));
}

namespace {
struct SunCase
{
    const char *name;
    bool outdoor;
    double P;       // W dissipated
    double G;       // W/m² of sun
    bool open;      // cooling families offered
};
} // namespace

// The families, the inside temperature the solution page shows and the power the run removes
// tell the same story, indoors and in the sun.
TEST(SolutionFamilies, coolingIsOfferedExactlyWhenTheShownTemperatureExceedsTheWantedOne)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
    Armario steel;
    steel.REFERENCIA = QStringLiteral("AE1080");
    steel.MATERIAL = QStringLiteral("CHAPA ACERO");
    steel.ALTO = 2000;
    steel.ANCHO = 800;
    steel.PROFUNDO = 600;
    const std::vector<Armario> set{steel};
    const OutdoorModelContext colour{0, 0.6}; // a colour absorbing 60 % of the sun

    // 25 °C outside, 35 °C wanted: the walls carry 314 W.
    const SunCase cases[] = {
        {"indoors, the walls suffice", false, 200, 1000, false},
        {"indoors, too much power", false, 500, 0, true},
        {"outdoors without sun, the walls suffice", true, 200, 0, false},
        {"outdoors, a weak sun the walls still carry", true, 100, 100, false},
        {"outdoors, a sun that tips the balance", true, 200, 1000, true},
        {"outdoors, strong sun and too much power", true, 500, 1000, true},
        {"indoors, nothing dissipated", false, 0, 1000, false},
        {"outdoors, nothing dissipated but a strong sun", true, 0, 1000, true},
    };
    // The walls carry 200 W but not 500 W. The two rows with 200 W and a sun of 1000 differ in
    // outdoor alone: the sun is ignored indoors and opens the families outdoors, where it does so
    // even with nothing dissipated.
    for (const SunCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DissipatedPowerInputs power{true, false, false, QString::number(c.P), {}, {}};
        const double Ti = Calcular_Temperatura_Autoconveccion(power, QStringLiteral("25"), QStringLiteral("35"),
                                                              QString::number(c.G), !c.outdoor, 0, 1, set, colour);
        // The temperatures repeat the 25 and 35 given as texts above, since both calculations must
        // describe the same project.
        SolutionFamilyInputs in = inputs(25, 20, 35, 15, 50, 230, Potencia_Disipada, Potencia_Autoconveccion);
        in.outdoor = c.outdoor;
        // Dissipated and wall power cannot tell the sunny case, as 200 W is below 314 W; the
        // required power brings in the sun.
        in.required = Potencia_A_Evacuar;
        const SolutionFamilyOutcome o = decideSolutionFamilies(in, t);
        EXPECT_EQ(o.possible[FamilyAirToWater - 1], c.open);
        EXPECT_EQ(o.noEquipment, !c.open);
        // Strict on purpose of the rule: at exactly 35 °C, or with 0 W to remove, the families
        // must be closed.
        EXPECT_EQ(Ti > 35, c.open) << Ti;
        EXPECT_EQ(Potencia_A_Evacuar > 0, c.open) << Potencia_A_Evacuar;
        EXPECT_EQ(possible(o), QString::fromLatin1(c.open ? "FCAW" : ""));
    }
}
