/*
 * Checks the rules behind the heater page with plain values, without a window or a catalogue.
 * Temperature and humidity give the risk rows; these and the voltage give the valid tiles, from
 * which one tile is preselected and turned into a heater type. Separately, the larger of two
 * computed powers gives the label and decides whether a heater is proposed or a message shows.
 * heaterPageDecisions joins both paths and receives the two power cases as callables, so the tests
 * can count which ones it runs. The last test covers the size of the heater frame.
 */
#include "selection/heating/heater_page_rules.h"

#include "common/number_text.h"

#include <gtest/gtest.h>

namespace {

// One input pair with the rows it must switch on. Fields row1 to row4 match Riesgo[1] to
// Riesgo[4], which is read from index 1.
struct RiskCase
{
    double te, rh;
    bool row1, row2, row3, row4;
};

TEST(HeaterRisks, RowsFromTemperatureAndHumidity)
{
    // The cases sit on both sides of each limit. Row 1 depends on humidity alone and starts
    // between 60 and 61. Rows 2 to 4 depend on the rounded temperature and exclude one another: 9
    // to -5 gives row 2, -6 to -39 gives row 3, and -40 gives row 4.
    const RiskCase cases[] = {
        {10, 60, false, false, false, false}, {9, 60, false, true, false, false},
        {9.5, 60, false, false, false, false}, // 9.5 rounds to 10
        {-5, 60, false, true, false, false},   {-5.5, 61, true, false, true, false}, // -5.5 rounds to -6
        {-6, 60, false, false, true, false},   {-39, 60, false, false, true, false},
        {-40, 60, false, false, false, true},  {-40, 61, true, false, false, true},
        {20, 61, true, false, false, false},   {0, 0, false, true, false, false}, // empty fields read 0
    };
    for (const RiskCase &c : cases) {
        const HeaterRisks risks = heaterRisks(c.te, c.rh);
        SCOPED_TRACE(testing::Message() << "Te " << c.te << " RH " << c.rh);
        EXPECT_EQ(risks.Riesgo[1], c.row1);
        EXPECT_EQ(risks.Riesgo[2], c.row2);
        EXPECT_EQ(risks.Riesgo[3], c.row3);
        EXPECT_EQ(risks.Riesgo[4], c.row4);
        // Sin_Riesgo must agree with the four rows: at 10 degrees and 60 % no row is set and it is
        // true, while at 20 degrees and 61 % row 1 alone makes it false.
        EXPECT_EQ(risks.Sin_Riesgo(), !(c.row1 || c.row2 || c.row3 || c.row4));
    }
}

// A tile of 0 means that nothing is preselected, and its type is 0 as well.
struct RangeCase
{
    double voltage, te;
    std::array<bool, 4> valid; // tiles 1..4
    int tile, type;
};

TEST(HeaterRanges, VoltageAndRisksGivePreselection)
{
    // Tile 4 wins whenever it is valid, otherwise the first valid tile is taken. Tile and type are
    // different numbers: at 400 V tiles 1 and 2 are valid, tile 1 is chosen, and its type is 2. At
    // -20 tiles 1 and 2 drop out, which leaves tiles 3 and 4 at 230 V but none at 24 V. The
    // voltage must match a listed value, so 115 passes while 110 and 220 do not.
    const RangeCase cases[] = {
        {230, 0, {true, true, true, true}, 4, 4},     {400, 0, {true, true, false, false}, 1, 2},
        {230, -20, {false, false, true, true}, 4, 4}, {24, -20, {false, false, false, false}, 0, 0},
        {110, 0, {false, false, false, false}, 0, 0}, {115, 0, {true, true, true, true}, 4, 4},
        {24, 0, {true, true, false, false}, 1, 2},    {230, -40, {false, false, false, false}, 0, 0},
        {220, 0, {false, false, false, false}, 0, 0}, {230, 20, {true, true, true, true}, 4, 4},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.voltage << " V, Te " << c.te);
        const HeaterRanges valid = validHeaterRanges(c.voltage, heaterRisks(c.te, 50));
        // The ranges are read from index 1, the expected array from index 0.
        for (int tile = 1; tile <= 4; ++tile)
            EXPECT_EQ(valid[tile], c.valid[tile - 1]) << "tile " << tile;
        EXPECT_EQ(preselectedHeaterTile(valid), c.tile);
        EXPECT_EQ(heaterTypeOfTile(c.tile), c.type);
    }
}

TEST(HeaterPower, LargerCaseAndLabel)
{
    HeaterPower power = heaterPower(180.25, 312.6);
    EXPECT_DOUBLE_EQ(power.P, 312.6);
    EXPECT_FALSE(power.Potencia_Nula);
    EXPECT_EQ(heaterPowerLabel(power.P, u','), QStringLiteral("312,6 W"));
    EXPECT_EQ(heaterPowerLabel(350, u'.'), QStringLiteral("350 W"));
    // Below 1 W the label has no zero before the decimal sign, yet a power of exactly 0 still
    // reads "0 W".
    EXPECT_EQ(heaterPowerLabel(0.46, u'.'), QStringLiteral(".46 W"));
    // The figure of the results and the report: 152.72 W, not 152.7 W.
    EXPECT_EQ(heaterPowerLabel(152.72449, u'.'), powerNumberText(152.72449).trimmed() + QStringLiteral(" W"));
    EXPECT_EQ(heaterPowerLabel(152.72449, u','), QStringLiteral("152,72 W"));
    EXPECT_EQ(heaterPowerLabel(0, u'.'), QStringLiteral("0 W"));

    power = heaterPower(0, 0);
    EXPECT_TRUE(power.Potencia_Nula);
    EXPECT_EQ(power.P, 0);

    // A negative normal case without humidity: no heating needed, nothing proposed.
    power = heaterPower(-42.5, 0);
    // The larger of -42.5 and 0 is 0, so a negative case cannot reach the label or the proposal as
    // a negative power.
    EXPECT_EQ(power.P, 0);
    EXPECT_TRUE(power.Potencia_Nula);
    EXPECT_EQ(heaterProposal(false, power.P), HeaterProposal::NoHeatingNeeded);
    EXPECT_EQ(heaterProposal(false, -1), HeaterProposal::NoHeatingNeeded);
    EXPECT_EQ(heaterProposal(true, 500), HeaterProposal::NoValidRange);
    EXPECT_EQ(heaterProposal(false, 0.1), HeaterProposal::Propose);
    EXPECT_EQ(heaterProposalMessage(HeaterProposal::NoValidRange), 9112);
    EXPECT_EQ(heaterProposalMessage(HeaterProposal::NoHeatingNeeded), 9102);
}

TEST(HeaterPageMessages, WhichMessagesShow)
{
    // No risk: the ranges are still valid, but no heating is needed.
    HeaterRisks risks = heaterRisks(20, 50);
    HeaterPageMessages m = heaterPageMessages(risks, validHeaterRanges(230, risks), heaterPower(0, 0));
    EXPECT_FALSE(m.noValidRange);
    EXPECT_TRUE(m.noHeatingNeeded);
    EXPECT_TRUE(m.hideFrames());

    // -40 or colder: the normal case is computed for the label and only 9112 shows.
    risks = heaterRisks(-45, 50);
    EXPECT_TRUE(needsNormalCase(risks));
    EXPECT_FALSE(needsHumidCase(risks));
    m = heaterPageMessages(risks, validHeaterRanges(230, risks), heaterPower(820, 0));
    EXPECT_TRUE(m.noValidRange);
    EXPECT_FALSE(m.noHeatingNeeded);

    // A humid, cold project at 230 V: rows and ranges, no message.
    risks = heaterRisks(-3, 80);
    EXPECT_TRUE(needsHumidCase(risks));
    m = heaterPageMessages(risks, validHeaterRanges(230, risks), heaterPower(120, 300));
    EXPECT_FALSE(m.hideFrames());

    // A voltage outside the lists: 9112, whatever the power.
    m = heaterPageMessages(risks, validHeaterRanges(110, risks), heaterPower(120, 300));
    EXPECT_TRUE(m.noValidRange);
    EXPECT_FALSE(m.noHeatingNeeded);
}

} // namespace

TEST(HeaterPageDecisions, CasesRunOnlyWhenAsked)
{
    int normalRuns = 0, humidRuns = 0;
    auto decide = [&](double te, double rh, double v) {
        // Both counters restart on each call, so the checks below count the runs of one decision
        // only.
        normalRuns = humidRuns = 0;
        return heaterPageDecisions(
            te, rh, v, [&] { ++normalRuns; return 180.25; }, [&] { ++humidRuns; return 312.6; }, u'.');
    };
    HeaterPageDecisions d = decide(-3, 80, 230);
    EXPECT_EQ(normalRuns, 1);
    EXPECT_EQ(humidRuns, 1);
    EXPECT_EQ(d.tile, 4);
    EXPECT_EQ(d.label, QStringLiteral("312.6 W"));
    EXPECT_FALSE(d.messages.hideFrames());

    d = decide(20, 50, 230);
    EXPECT_EQ(normalRuns + humidRuns, 0);
    EXPECT_EQ(d.label, QStringLiteral("0 W"));
    EXPECT_TRUE(d.messages.noHeatingNeeded);
    EXPECT_EQ(d.tile, 4); // still preselected

    d = decide(-40, 50, 230); // severe: the normal case for the label, 9112 alone
    EXPECT_EQ(normalRuns, 1);
    // The power is the larger case, so 180.25 W also shows that the humid case with its 312.6 W
    // was not used.
    EXPECT_DOUBLE_EQ(d.power.P, 180.25);
    EXPECT_TRUE(d.messages.noValidRange);
    EXPECT_FALSE(d.messages.noHeatingNeeded);
}

namespace {

TEST(HeaterFrame, FollowsTheTileFramesWithinThePanel)
{
    struct Case
    {
        int tiles, heater, picture;
        QSize panel, frame;
    };
    // The width is tiles plus heater plus 3 pixels, and the height is the picture less 3, each
    // held between 0 and the panel. In the first case 700 + 170 + 3 = 873 and 400 - 3 = 397. In
    // the second, 973 and 497 are cut to 900 and 420. In the third the height would be -3 and
    // becomes 0.
    const Case cases[] = {
        {700, 170, 400, QSize(900, 420), QSize(873, 397)}, // 50 twips are 3 pixels
        {800, 170, 500, QSize(900, 420), QSize(900, 420)}, // never beyond the panel
        {0, 0, 0, QSize(900, 420), QSize(3, 0)},           // no tile frames found
        {700, 170, 400, QSize(-1, -1), QSize(0, 0)},       // a panel not laid out yet
    };
    for (const Case &c : cases)
        EXPECT_EQ(heaterFrameSize(c.tiles, c.heater, c.picture, c.panel), c.frame)
            << c.tiles << "+" << c.heater << ", " << c.picture;
}

} // namespace
