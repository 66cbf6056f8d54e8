#include "thermal/solution_families.h"

#include <gtest/gtest.h>

namespace {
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
    bool noEquipment;
    QString line2;
    QString line3;
};

// teMax, teMin, tdMax, tdMin, humidity, voltage, dissipated, walls, fanBox, language
SolutionFamilyInputs inputs(double teMax, double teMin, double tdMax, double tdMin, double h, double v = 230,
                            double pd = 500, double pw = 100, bool fanBox = false, int language = 0)
{
    return {teMax, teMin, tdMax, tdMin, h, v, pd, pw, fanBox, language};
}
} // namespace

TEST(SolutionFamilies, outcomeTable)
{
    const QString nl = QStringLiteral("\r\n");
    const Case cases[] = {
        {"equal powers count as walls sufficing", inputs(30, 20, 35, 15, 50, 230, 100, 100), "", false, false, true, "", ""},
        {"walls suffice, humid: heaters opened", inputs(30, 20, 35, 15, 70, 230, 100, 200), "H", false, false, true, "", ""},
        {"walls suffice, heating needed, humid", inputs(30, 5, 35, 15, 70, 230, 100, 200), "H", true, false, false, "", t(9009)},
        {"walls suffice, heating, dry and mild: ticked then closed", inputs(30, 12, 35, 15, 50, 230, 100, 200), "", true, true, false, "", t(9009)},
        {"walls suffice, hot outside", inputs(36, 20, 40, 15, 50, 230, 100, 200), "", false, false, true, t(9019), ""},
        {"margin of exactly one degree", inputs(29, 20, 30, 15, 50), "CW", false, false, false, t(9010), t(9010)},
        {"margin of one and a half degrees", inputs(28.5, 20, 30, 15, 50), "FCAW", false, false, false, "", t(9010)},
        {"air conditioners at the range bounds", inputs(55, 20, 20, 15, 50), "CW", false, false, false, t(9019), t(9010)},
        {"inside below the range", inputs(55, 20, 19.9, 15, 50), "W", false, false, false, t(9008) + nl + t(9019), t(9010)},
        {"inside above the range", inputs(55.5, 20, 56, 15, 50), "W", false, false, false, t(9010) + t(9008) + nl + t(9019), t(9010)},
        {"hot outside, cooler inside", inputs(36, 20, 30, 15, 50), "CW", false, false, false, t(9019), t(9010)},
        {"hot outside, within a degree", inputs(36, 20, 36.5, 15, 50), "CW", false, false, false, t(9010) + nl + t(9019), t(9010)},
        {"35 outside adds nothing", inputs(35, 20, 34, 15, 50), "CW", false, false, false, "", t(9010)},
        {"humid cooling case names condensation", inputs(25, 20, 35, 15, 70), "FCAWH", false, false, false, "", t(9054) + " : " + t(9055)},
        {"humidity 60.5 and 10.5 degrees apply no rule", inputs(25, 10.5, 35, 15, 60.5), "FCAWH", false, false, false, "", t(9009)},
        {"humidity 59.5 and frost 9.5 round to the bounds", inputs(25, 9.5, 35, 5, 59.5), "FCAW", false, false, false, "", t(9010)},
        {"cold outside opens heaters", inputs(25, 5, 35, 0, 50), "FCAWH", false, false, false, "", t(9010)},
        {"400 V with a fan box closes fans", inputs(25, 20, 35, 15, 50, 400, 500, 100, true), "C", false, false, false, "", t(9010)},
        {"400 V without a fan box keeps fans", inputs(25, 20, 35, 15, 50, 400), "FCAW", false, false, false, "", t(9010)},
        {"fan box at 230 V keeps fans", inputs(25, 20, 35, 15, 50, 230, 500, 100, true), "FC", false, false, false, "", t(9010)},
        {"fan box, hot, humid and heating: heaters open but unticked", inputs(56, 5, 56.5, 15, 70, 230, 500, 100, true), "H", false, false, false, t(9010) + t(9008) + nl + t(9019), t(9009)},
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
    SolutionFamilyInputs in = inputs(36, 20, 30, 15, 50);
    in.language = 6;
    const SolutionFamilyOutcome dead = decideSolutionFamilies(in, t);
    EXPECT_TRUE(dead.coolingHidden);
    EXPECT_TRUE(dead.noSolutionMessage);
    EXPECT_EQ(dead.overTemperatureLine, t(9204));

    in = inputs(25, 20, 35, 15, 50);
    in.language = 6;
    const SolutionFamilyOutcome fans = decideSolutionFamilies(in, t);
    EXPECT_TRUE(fans.coolingHidden);
    EXPECT_FALSE(fans.noSolutionMessage);
    EXPECT_EQ(possible(fans), QStringLiteral("FCAW"));
}
