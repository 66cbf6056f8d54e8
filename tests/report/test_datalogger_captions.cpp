// The captions of the data-logger report page and its tab.
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_captions.h"
#include "../support/text_table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the captions written in column C of fpSpread9, in English and in Spanish, and the caption
// of the page's tab. Each test calls load first, which empties the text store before reading one
// edition, so no text of an earlier edition can answer for a missing one. Cells that hold values
// or free text are filled beforehand to show that the caption pass leaves them alone.
class DataloggerCaptions : public ::testing::Test
{
protected:
    void load(const char *edition)
    {
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(edition)));
    }
    Sheet &page9() { return grids.fpSpread9.sheet(); }

    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    ReportGrids grids;
};

TEST_F(DataloggerCaptions, twentyNineCaptionsInColumnCInTwoEditions)
{
    struct Case { const char *edition; int row; const char *text; };
    const Case cases[] = {
        {"EN", 4, "Datalogger"}, {"EN", 15, "Calculation Date"}, {"EN", 21, "Cooling system setpoint temperature (35°C by default)"},
        {"EN", 31, "Relative humidity (%)"}, {"EN", 36, "Relative humidity (%)"}, {"EN", 42, "Test conclusion"},
        {"SP", 15, "Fecha de cálculo"}, {"SP", 42, "Conclusión de la prueba"}, {"SP", 36, "Humedad relativa (%)"},
    };
    for (const char *edition : {"EN", "SP"}) {
        load(edition);
        // These three cells are planted before the call, because an overwrite shows only where a
        // text already stands. The second pass plants them again.
        page9().setStaticText(24, 3, QStringLiteral("project type"));
        page9().setStaticText(7, 11, QStringLiteral("value"));
        page9().setStaticText(46, 3, QStringLiteral("fourth line"));
        poner_mensajes_excel(grids, 7, CaptionInputs{true, 0});
        EXPECT_TRUE(prompts.texts().isEmpty());
        // The table mixes both editions; a row counts only in the pass that loaded its edition.
        for (const Case &c : cases)
            if (QLatin1String(c.edition) == QLatin1String(edition))
                EXPECT_EQ(page9().text(c.row, 3).toStdString(), std::string(c.text)) << edition << " row " << c.row;
        // The expected text comes from the loaded table itself, so these two checks hold for
        // either edition.
        EXPECT_EQ(page9().text(29, 3), Cargar_Texto(10048));
        EXPECT_EQ(page9().text(35, 3), Cargar_Texto(10052));
        EXPECT_EQ(page9().text(24, 3), QStringLiteral("project type")) << "values and C24 stay";
        EXPECT_EQ(page9().text(46, 3), QStringLiteral("fourth line")) << "a conclusion line, not a caption";
        EXPECT_EQ(page9().text(7, 11), QStringLiteral("value"));
        EXPECT_EQ(dataloggerTabCaption(), QStringLiteral("Datalogger"));
    }
}

TEST_F(DataloggerCaptions, heaterCallLeavesThePageAndAMissingNumberItsCell)
{
    load("EN");
    page9().setStaticText(4, 3, QStringLiteral("kept"));
    poner_mensajes_excel(grids, 6, CaptionInputs{true, 0});
    EXPECT_EQ(page9().text(4, 3), QStringLiteral("kept"));

    QTemporaryDir dir;
    // Without number 10054 the planted text of C42 must stay, while C40 is still written: one
    // missing text does not stop the rest.
    ASSERT_TRUE(loadTableWithout(dir, "EN", {10054}));
    page9().setStaticText(42, 3, QStringLiteral("template"));
    writeDataloggerCaptions(grids.fpSpread9);
    EXPECT_EQ(page9().text(42, 3), QStringLiteral("template"));
    EXPECT_EQ(page9().text(40, 3), QStringLiteral("Average power losses (W)"));
}

} // namespace
