// The captions of the ventilation page in its fan and fan-box forms, and the page tabs.
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_captions.h"
#include "../support/print_qt.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Fixture over one ReportGrids: a test seeds cells of page3(), calls poner_mensajes_excel with a
// sheet number, then reads back the page and reportTabCaptions(). Both the text table and the tab
// captions are global, so they have to be set up again before they are compared.
class VentilationCaptions : public ::testing::Test
{
protected:
    void load(const char *edition)
    {
        // Texts is shared by the whole process. Emptying it first keeps a text of the previous
        // edition from standing in for one that the next table lacks.
        Texts::clear();
        // A failed ASSERT returns from load() alone; the calling test still goes on.
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(edition)));
    }
    void SetUp() override
    {
        // The tab captions go back to null strings here; heaterOnlyLeavesThePageAndTabs relies on
        // null meaning "not written".
        grids.fpSpread7.reset(59, 16);
        reportTabCaptions() = {};
    }
    Sheet &page3() { return grids.fpSpread7.sheet(); }

    ScriptedPrompts prompts;
    // Declared after prompts, which it refers to, so it is destroyed first.
    ScopedPrompts scope{prompts};
    ReportGrids grids;
};
} // namespace

TEST_F(VentilationCaptions, fanAndFanBoxFormsInTwoEditions)
{
    struct Case
    {
        const char *edition;
        double sheet;
        bool fanBox;
        const char *c4, *c22, *c32, *tab2;
    };
    // Exactly 7.1 selects the fan-box form. The next double above it already gives the fan form,
    // as 0 and 7 do, so the comparison has no tolerance. Rows with null captions are compared
    // through the text table alone.
    const Case cases[] = {
        {"EN", 0, false, "Solutions with fans", "Fan characteristics", "List price", "Fans"},
        {"EN", 7, false, "Solutions with fans", "Fan characteristics", "List price", "Fans"},
        {"EN", std::nextafter(7.1, 8.0), false, "Solutions with fans", "Fan characteristics", "List price", "Fans"},
        {"EN", 7.1, true, "Fan box architecture solutions", "Features", "Reference", "Fanbox fans"},
        {"SP", 7.1, true, nullptr, nullptr, nullptr, nullptr},
        {"SP", 0, false, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.sheet));
        load(c.edition);
        // The seed tells a cell that was left alone ("old") from one that was cleared (empty).
        for (int col : {3, 6, 9, 12, 15})
            page3().setStaticText(23, col, QStringLiteral("old"));
        page3().setStaticText(6, 3, QStringLiteral("old"));
        page3().setStaticText(8, 3, QStringLiteral("old"));
        poner_mensajes_excel(grids, c.sheet, CaptionInputs{});
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        const bool fanBox = c.fanBox;
        EXPECT_EQ(page3().text(4, 3), Texts::require(fanBox ? 9867 : 2040));
        // Rows 6 to 8 are emptied in the fan-box form; the fan form writes row 7 and leaves its
        // neighbours as they were.
        EXPECT_EQ(page3().text(6, 3), fanBox ? QString() : QStringLiteral("old"));
        EXPECT_EQ(page3().text(7, 3), fanBox ? QString() : Texts::require(95));
        EXPECT_EQ(page3().text(8, 3), fanBox ? QString() : QStringLiteral("old"));
        EXPECT_EQ(page3().text(23, 3), QStringLiteral("old"));
        EXPECT_EQ(page3().text(23, 6), fanBox ? Texts::require(9869) : QStringLiteral("old"));
        EXPECT_EQ(page3().text(23, 15), fanBox ? Texts::require(9873) : QStringLiteral("old"));
        EXPECT_EQ(page3().text(34, 3), Texts::require(fanBox ? 9915 : 274));
        EXPECT_EQ(page3().text(35, 4), QString());
        EXPECT_EQ(page3().text(39, 3), Texts::require(1030));
        EXPECT_EQ(page3().text(40, 3), Texts::require(352));
        EXPECT_EQ(page3().text(42, 3), Texts::require(fanBox ? 9874 : 2042));
        // Literal captions prove that the text numbers above lead to the right words, which
        // comparing with Texts::require cannot show.
        if (c.c4) {
            EXPECT_EQ(page3().text(4, 3), QString::fromUtf8(c.c4));
            EXPECT_EQ(page3().text(22, 3), QString::fromUtf8(c.c22));
            EXPECT_EQ(page3().text(32, 3), QString::fromUtf8(c.c32));
            EXPECT_EQ(reportTabCaptions()[2], QString::fromUtf8(c.tab2));
            EXPECT_EQ(reportTabCaptions()[0], QStringLiteral("Project Data"));
            EXPECT_EQ(reportTabCaptions()[6], QStringLiteral("Resistance heaters"));
        } else {
            EXPECT_EQ(reportTabCaptions()[2], Texts::require(fanBox ? 9875 : 52));
        }
        EXPECT_EQ(reportTabCaptions()[7], QStringLiteral("Datalogger")); // the data-logger report's
    }
}

TEST_F(VentilationCaptions, heaterOnlyLeavesThePageAndTabs)
{
    load("EN");
    page3().setStaticText(4, 3, QStringLiteral("old"));
    // Sheet 6 writes neither form, so the seed and the null caption survive.
    poner_mensajes_excel(grids, 6, CaptionInputs{});
    EXPECT_EQ(page3().text(4, 3), QStringLiteral("old"));
    EXPECT_TRUE(reportTabCaptions()[2].isNull());
}

TEST_F(VentilationCaptions, missingTextKeepsTheCellAndABlankTab)
{
    load("EN");
    // Emptied again after loading, so that the lookups fail.
    Texts::clear();
    page3().setStaticText(17, 3, QStringLiteral("old"));
    poner_mensajes_excel(grids, 0, CaptionInputs{});
    EXPECT_EQ(page3().text(17, 3), QStringLiteral("old"));
    // A missing text gives the tab one blank, unlike the null of a tab that was not written, and
    // it is reported through the prompts.
    EXPECT_EQ(reportTabCaptions()[3], QStringLiteral(" "));
    EXPECT_FALSE(prompts.texts().isEmpty());
}
