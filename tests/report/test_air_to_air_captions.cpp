// The captions of the air-to-air exchanger page.
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_captions.h"
#include "../support/print_qt.h"
#include "../support/text_table.h"

#include <gtest/gtest.h>

namespace {
// Checks the captions written on fpSpread4 against the English text table from the resources.
// SetUp loads that table anew and resets the grid to 100 rows and 19 columns, so each test starts
// from the same state. The scripted prompts take the place of message boxes: with the whole table
// loaded none may appear, while a number missing from it must raise exactly one.
class AirToAirCaptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
        grids.fpSpread4.reset(100, 19);
    }
    Sheet &page() { return grids.fpSpread4.sheet(); }

    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    ReportGrids grids;
};
} // namespace

TEST_F(AirToAirCaptions, everyCaptionInItsCell)
{
    struct Case
    {
        int row, col;
        const char *text;
    };
    const Case cases[] = {
        {4, 3, "Air-air exchangers"},
        {17, 3, "Necessary power:"},
        {18, 3, "Power of the roof solution:"},
        {22, 9, "Characteristics"},
        {23, 9, "Model"},
        {23, 15, "Model"},
        {29, 9, "SIDE"},
        {34, 9, "AIR"},
        {38, 3, "Protection degree"},
        {42, 5, "(SIDE MOUNTING)"},
        {70, 5, "(TOP MOUNTING)"},
    };
    poner_mensajes_excel(grids, 0, CaptionInputs{});
    for (const Case &c : cases) {
        EXPECT_EQ(page().text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
        // The null check has to end the test here, because the next line reads the type through
        // the pointer.
        ASSERT_NE(page().cell(c.row, c.col), nullptr);
        EXPECT_EQ(page().cell(c.row, c.col)->type, CellType::StaticText) << c.row << "," << c.col;
    }
    // Characteristics stands in column I alone; C39 is not the dash's place here.
    EXPECT_EQ(page().text(22, 15), QString());
    EXPECT_EQ(page().text(39, 3), QString());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(AirToAirCaptions, heaterOnlyPassLeavesThePageAndAMissingTextOnlyItsCell)
{
    page().setStaticText(4, 3, QStringLiteral("old"));
    // With 6 instead of the 0 used above, this page must stay as it is, so the text planted in C4
    // survives.
    poner_mensajes_excel(grids, 6, CaptionInputs{});
    EXPECT_EQ(page().text(4, 3), QStringLiteral("old"));

    const QTemporaryDir dir;
    // The table is reloaded without number 2024: C34 then keeps its planted text, while I34 in the
    // same row and C4 still get their captions.
    ASSERT_TRUE(loadTableWithout(dir, "EN", {2024}));
    page().setStaticText(34, 3, QStringLiteral("kept"));
    writeAirToAirExchangerCaptions(grids.fpSpread4);
    EXPECT_EQ(page().text(34, 3), QStringLiteral("kept"));
    EXPECT_EQ(page().text(34, 9), QStringLiteral("AIR"));
    EXPECT_EQ(page().text(4, 3), QStringLiteral("Air-air exchangers"));
    EXPECT_EQ(prompts.shown().size(), 1);
}
