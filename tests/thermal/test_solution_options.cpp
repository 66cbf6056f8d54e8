/*
 * Pins the rules behind the options of the solution page: the voltages a family accepts, the ticks
 * it removes, what a range, material or protection allows, and how a typed water temperature is
 * corrected. The functions work on plain option structs or return their result, so no window is
 * needed. Families count from 1: fans, air conditioners, air-to-air, air-to-water, heaters.
 */
#include "common/texts.h"
#include "thermal/solution_options.h"

#include <gtest/gtest.h>

TEST(SolutionOptions, voltageRefusals)
{
    struct Case { const char *voltage; bool fans, airConditioners, airToAir, airToWater, heaters; };
    // A blank voltage is treated like 115. 115.5 is enough for air conditioners and air-to-water,
    // while air-to-air accepts just 230 among these; 230.0 passes too, so the number counts and
    // not the text.
    const Case cases[] = {
        {"115", true, false, false, false, true},
        {"115.5", true, true, false, true, true},
        {"230.0", true, true, true, true, true},
        {"400", true, true, false, true, true},
        {"", true, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.voltage);
        const QString v = QString::fromLatin1(c.voltage);
        EXPECT_EQ(familyAcceptsVoltage(1, v), c.fans);
        EXPECT_EQ(familyAcceptsVoltage(2, v), c.airConditioners);
        EXPECT_EQ(familyAcceptsVoltage(3, v), c.airToAir);
        EXPECT_EQ(familyAcceptsVoltage(4, v), c.airToWater);
        EXPECT_EQ(familyAcceptsVoltage(5, v), c.heaters);
    }
}

TEST(SolutionOptions, exclusiveUnticksInTheirOrder)
{
    // The order is compared as well as the set: family 3 unticks 2 before 1.
    const std::array<int, 4> expected[5] = {{2, 3, 4, 5}, {1, 3, 4, 5}, {2, 1, 4, 5}, {2, 3, 1, 5}, {2, 3, 1, 4}};
    for (int family = 1; family <= 5; ++family)
        EXPECT_EQ(familiesUntickedBy(family), expected[family - 1]) << family;
}

TEST(SolutionOptions, airConditionerRangeAndMaterialRules)
{
    // Outdoor then normal: painted choosable again, stainless still chosen, certification back.
    AirConditionerOptions o;
    chooseAirConditionerRange(o, 2);
    EXPECT_EQ(o.materialEnabled, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(o.material, 1);
    EXPECT_EQ(o.certification, 0);
    EXPECT_EQ(o.certificationEnabled, (std::array<bool, 2>{true, false}));
    chooseAirConditionerRange(o, 0);
    EXPECT_EQ(o.materialEnabled, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(o.material, 1);
    EXPECT_EQ(o.certification, 0);
    EXPECT_EQ(o.certificationEnabled, (std::array<bool, 2>{true, true}));

    // Slim: painted steel and UL; stainless forces UL; painted re-enables without UL only.
    chooseAirConditionerRange(o, 1);
    EXPECT_EQ(o.material, 0);
    EXPECT_EQ(o.certification, 1);
    chooseAirConditionerMaterial(o, 1);
    EXPECT_FALSE(o.certificationEnabled[0]);
    EXPECT_EQ(o.certification, 1);
    chooseAirConditionerMaterial(o, 0);
    EXPECT_TRUE(o.certificationEnabled[0]);
    EXPECT_EQ(o.certification, 1);

    // The tick's range default: outdoor, slim, normal in turn.
    AirConditionerOptions all;
    // The order matters: outdoor sets material 1, slim brings back 0 but sets certification 1, and
    // normal returns that to 0. Without the slim step, material 1 would stay, as it did above.
    for (int range : {2, 1, 0})
        chooseAirConditionerRange(all, range);
    EXPECT_EQ(all.material, 0);
    EXPECT_EQ(all.certification, 0);

    // A material with the normal range changes nothing else.
    AirConditionerOptions normal;
    chooseAirConditionerMaterial(normal, 1);
    EXPECT_EQ(normal.certification, 0);
    EXPECT_TRUE(normal.certificationEnabled[0]);
}

TEST(SolutionOptions, protectionRules)
{
    FanProtectionOptions o;
    // Starts away from 0 so that the reset shows; returning to protection 0 frees the filters but
    // does not bring 2 back.
    o.filter = 2;
    chooseProtection(o, 1);
    EXPECT_EQ(o.filter, 0);
    EXPECT_EQ(o.filterEnabled, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_TRUE(o.hoodShown);
    EXPECT_FALSE(o.colourShown);
    chooseProtection(o, 0);
    EXPECT_EQ(o.filter, 0);
    EXPECT_EQ(o.filterEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_FALSE(o.hoodShown);
    EXPECT_TRUE(o.colourShown);
}

TEST(SolutionOptions, waterTemperatureCheck)
{
    struct Case { const char *in; bool fahrenheit; const char *out; int message; };
    // Accepts 0 to 30 °C or 32 to 86 °F. Too high falls to the upper limit, too low to 20 °C or 68
    // °F. A fraction is cut without a message, 12.7 to 12, but -0.5 is refused although cutting it
    // would give 0.
    const Case cases[] = {
        {"31", false, "30", 262}, {"30", false, "30", 0}, {"0", false, "0", 0}, {"-2", false, "20", 262},
        {"12.7", false, "12", 0}, {"abc", false, "20", 69}, {"", false, "", 0}, {"-0.5", false, "20", 262},
        {"90", true, "86", 262}, {"20", true, "68", 262}, {"-5", true, "68", 262}, {"32", true, "32", 0},
        {"86", true, "86", 0}, {"abc", true, "68", 69},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.in) + (c.fahrenheit ? " F" : " C"));
        const WaterTemperatureCheck r = checkWaterTemperature(QString::fromLatin1(c.in), c.fahrenheit);
        EXPECT_EQ(r.text, QString::fromLatin1(c.out));
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.refocus, c.message != 0);
    }
}
