// The captions of report pages 1 and 2 in every edition.
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "common/units.h"
#include "report/report_captions.h"
#include "selection/heating/control_devices.h"
#include "selection/heating/heater_state.h"
#include "../support/print_qt.h"
#include "../support/text_table.h"

#include <gtest/gtest.h>

namespace {
// Starts each test with the Spanish texts and freshly reset sheets for pages 1 and 2. The grids
// last for the whole test, so what one round of a loop writes is still there in the next; marks
// are therefore put into cells again before a call to prove that this call wrote or cleared them.
class ReportCaptions : public ::testing::Test
{
protected:
    // Clears first because tables can be laid over one another, as USA.tsv is over EN.tsv below.
    // Without the clear, a caption lacking in this edition could still appear in the language of
    // the previous one.
    void load(const char *edition)
    {
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(edition)));
    }
    void SetUp() override
    {
        load("SP");
        grids.fpSpread1.reset(93, 19);
        grids.fpSpread2.reset(51, 22);
        // Row 23 gets the height of 300 that the general test later expects of row 24.
        grids.fpSpread1.sheet().setRowHeight(23, 300);
    }
    Sheet &page1() { return grids.fpSpread1.sheet(); }
    Sheet &page2() { return grids.fpSpread2.sheet(); }

    // Must stay above scope, which is built from it: members are constructed in declared order and
    // destroyed in reverse.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    ReportGrids grids;
};
} // namespace

TEST_F(ReportCaptions, generalAndPowerPagesInSpanishAndEnglish)
{
    struct Case
    {
        const char *edition;
        // An empty value is an unreadable control and is expected to give the indoor title.
        std::optional<bool> indoor;
        // Only a value above 0 selects feet and inches; 0, -1 and an empty value all keep the
        // metric captions.
        std::optional<int> units;
        const char *title;
        const char *altitude;
    };
    const Case cases[] = {
        {"SP", true, 0, "Datos del proyecto", "Altura sobre el nivel del mar (m)"},
        {"SP", false, 1, "Datos del proyecto de exterior", "Altura sobre el nivel del mar (ft)"},
        {"EN", true, 0, "Project data", "Height above sea level (m)"},
        {"EN", false, -1, "Outdoor project details", "Height above sea level (m)"},
        {"EN", true, 1, "Project data", "Height above sea level (ft)"},
        {"EN", std::nullopt, std::nullopt, "Project data", "Height above sea level (m)"}, // unreadable controls
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.title);
        load(c.edition);
        // Old content in two cells that the call has to blank, put back in each round because the
        // previous call already emptied them.
        page1().setStaticText(50, 3, QStringLiteral("heater row"));
        page2().setStaticText(8, 5, QStringLiteral("old"));
        poner_mensajes_excel(grids, 0, CaptionInputs{c.indoor, c.units});
        // A text missing from the table would raise a message box, so no prompts means that the
        // captions asked for were found.
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        EXPECT_EQ(page1().text(4, 3), QString::fromUtf8(c.title));
        EXPECT_EQ(page1().text(43, 3), QString::fromUtf8(c.altitude));
        EXPECT_EQ(page1().text(7, 3), Cargar_Texto(13));
        // The enclosure captions in the unit of the values beside them.
        QString height = Cargar_Texto(160);
        EXPECT_EQ(page1().text(25, 3), c.units.value_or(0) > 0 ? Convertir_Texto_mm_a_Pulgadas(height) : height);
        // Compared as two booleans, so an inch caption under metric units fails just like a metric
        // one under inches.
        EXPECT_EQ(page1().text(27, 3).endsWith(QLatin1String("(in)")), c.units.value_or(0) > 0);
        EXPECT_EQ(page1().text(49, 3), Cargar_Texto(1022));
        EXPECT_EQ(page1().text(53, 3), Cargar_Texto(9908));
        EXPECT_EQ(page1().text(50, 3), QString());
        EXPECT_EQ(page1().cell(51, 3)->type, CellType::StaticText);
        EXPECT_TRUE(page1().isRowHidden(20));
        EXPECT_EQ(page1().text(20, 3), QString());  // no caption without its value
        EXPECT_EQ(page1().text(20, 11), QString());
        EXPECT_EQ(page1().rowHeight(24), 300);
        EXPECT_EQ(page2().text(4, 3), Cargar_Texto(16));
        EXPECT_EQ(page2().text(7, 3), Cargar_Texto(421));
        EXPECT_EQ(page2().text(8, 5), QString());
        EXPECT_EQ(page2().text(10, 3), Cargar_Texto(2003));
        for (auto [row, col] : {std::pair{4, 3}, {7, 3}, {8, 5}, {10, 3}})
            EXPECT_EQ(page2().cell(row, col)->font.name, QStringLiteral("Ms Sans Serif"));
        // The font name is set on page 2 alone; this title cell on page 1 keeps an empty one.
        EXPECT_EQ(page1().cell(4, 3)->font.name, QString());
    }
    // The sheet still holds the last case, which is English. A literal is used because a
    // comparison with Cargar_Texto would pass whatever the table says.
    EXPECT_EQ(page1().text(8, 3), QStringLiteral("Customer Name"));

    // Every edition has every caption of both pages.
    for (const char *edition : {"SP", "EN", "FR", "DE", "IT", "RU"}) {
        load(edition);
        // USA.tsv goes on top of EN.tsv without a clear in between, so this round checks the
        // combined table.
        if (QLatin1String(edition) == QLatin1String("EN"))
            ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv")));
        poner_mensajes_excel(grids, 0, CaptionInputs{false, 1});
        EXPECT_TRUE(prompts.texts().isEmpty()) << edition;
        // The closing bracket is left out so that a longer unit beginning with ft also passes.
        EXPECT_TRUE(page1().text(43, 3).contains(QStringLiteral("(ft"))) << edition;
        EXPECT_EQ(page1().text(4, 3), Cargar_Texto(9927)) << edition;
    }
}

TEST_F(ReportCaptions, heaterArgumentLeavesBothSheetsAsTheyWere)
{
    page1().setStaticText(4, 3, QStringLiteral("kept"));
    page2().setStaticText(8, 5, QStringLiteral("kept"));
    // Read after the marks are set, since those writes count too. An unchanged revision covers the
    // whole sheet, not just the marked cell.
    const quint64 before1 = page1().revision(), before2 = page2().revision();
    poner_mensajes_excel(grids, 6, CaptionInputs{true, 0});
    EXPECT_EQ(page1().revision(), before1);
    EXPECT_EQ(page2().revision(), before2);
    // The last value is the nearest double above 6, so the heater branch must compare exactly: a
    // tolerance or a cut to an integer would take it for 6 and leave the title unwritten.
    for (double other : {7.0, 7.1, 6.000000000000001}) {
        poner_mensajes_excel(grids, other, CaptionInputs{true, 0});
        EXPECT_EQ(page1().text(4, 3), Cargar_Texto(9926)) << other;
        // Marks the title again, otherwise the next round would pass on the text written by this
        // one.
        page1().setStaticText(4, 3, QStringLiteral("kept"));
    }
}

TEST_F(ReportCaptions, missingTextShowsOneBoxAndTheRestIsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(loadTableWithout(dir, "EN", {9317}));
    page1().setStaticText(14, 3, QStringLiteral("template"));
    poner_mensajes_excel(grids, 0, CaptionInputs{true, 0});
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    // The row whose text is missing keeps what the template had, while row 15 and page 2 are still
    // filled in.
    EXPECT_EQ(page1().text(14, 3), QStringLiteral("template"));
    EXPECT_EQ(page1().text(15, 3), QStringLiteral("Type of installation"));
    EXPECT_EQ(page2().text(10, 3), Cargar_Texto(2003));
}

TEST_F(ReportCaptions, heaterSheetAloneWithItsAdviceRows)
{
    struct Case
    {
        const char *edition;
        int idioma, tipo;
        int deviceLength; // characters of Dispositivo_Control
        bool split, breaker;
    };
    // These 38 characters are taken as the length of text 1032, which opens the advice. A device
    // of 62 then gives 100 and stays in one row; 63 gives 101, which is split into 88 in row 41
    // and 13 in row 42.
    const int base = int(QStringLiteral("THE USE OF A THERMOSTAT IS RECOMMENDED").size());
    const Case cases[] = {
        {"EN", 1, 0, 0, false, false},           {"EN", 1, 0, 100 - base, false, false},
        {"EN", 1, 2, 101 - base, true, false},   {"USA", 6, 4, 101 - base, true, true},
        {"USA", 6, 2, 10, false, false},         {"EN", 1, 4, 10, false, false},
        {"USA", 6, 4, 10, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " type " << c.tipo << " +" << c.deviceLength);
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
        if (QLatin1String(c.edition) == QLatin1String("USA"))
            ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv")));
        // These globals steer the heater captions. The breaker note needs language 6 together with
        // type 4; the cases with only one of the two expect none.
        Idioma = c.idioma;
        Tipo_Calefactora = qint16(c.tipo);
        Dispositivo_Control = QString(c.deviceLength, u'x');
        grids.fpSpread6.reset(60, 19);
        Sheet &page8 = grids.fpSpread6.sheet();
        // Shows whether row 42 was written at all: with neither a split nor a breaker note this
        // text has to survive.
        page8.setStaticText(42, 3, QStringLiteral("earlier"));
        page8.setStaticText(4, 5, QStringLiteral("template"));
        page1().setStaticText(4, 3, QStringLiteral("untouched"));
        poner_mensajes_excel(grids, 6, CaptionInputs{});
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        EXPECT_EQ(page1().text(4, 3), QStringLiteral("untouched"));
        EXPECT_EQ(page8.text(4, 5), QString());
        EXPECT_EQ(page8.text(4, 3), Cargar_Texto(251));
        EXPECT_EQ(page8.text(39, 3), Cargar_Texto(1030));
        EXPECT_EQ(page8.text(44, 3), Cargar_Texto(2036));
        EXPECT_EQ(page8.text(40, 3), c.tipo == 4 ? QString() : Cargar_Texto(2035).toUpper());
        const QString advice = Cargar_Texto(1032) + Dispositivo_Control;
        EXPECT_EQ(page8.text(41, 3), c.split ? advice.left(88) : advice);
        // The breaker note right under the advice, in row 43 or 42.
        const QString breaker = Cargar_Texto(9205) + QStringLiteral(" (RW58172)");
        // The tail of a split advice has first claim on row 42 and pushes the breaker note down to
        // row 43.
        EXPECT_EQ(page8.text(42, 3), c.split ? advice.mid(88) : c.breaker ? breaker : QStringLiteral("earlier"));
        EXPECT_EQ(page8.text(43, 3), c.breaker && c.split ? breaker : QString());
    }
    // The globals outlive the fixture, so they are put back for the tests that follow.
    Idioma = 0;
    Tipo_Calefactora = 0;
    Dispositivo_Control.clear();
}

TEST_F(ReportCaptions, heaterAdviceIsCutBetweenWholeCharacters)
{
    // A character of two code units starting at 86, 87 (across the cut at 88) or 88.
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    Idioma = 1;
    const QString fire = QString::fromUtf8("\xF0\x9F\x94\xA5");
    // At 86 the character fills units 86 and 87 and ends just before the cut. At 87 it would be
    // halved, so the cut moves back to 87. At 88 it opens the second row whole.
    const struct { int at; int cut; } cases[] = {{86, 88}, {87, 87}, {88, 88}};
    for (const auto &c : cases) {
        // The filler makes up the distance from the end of text 1032 to the wanted position. The
        // 20 trailing letters bring the total to at least 108, beyond the 100 that fit in one row.
        Dispositivo_Control = QString(c.at - Cargar_Texto(1032).size(), u'x') + fire + QString(20, u'z');
        grids.fpSpread6.reset(60, 19);
        poner_mensajes_excel(grids, 6, CaptionInputs{});
        const QString advice = Cargar_Texto(1032) + Dispositivo_Control;
        ASSERT_EQ(advice.indexOf(fire), c.at);
        EXPECT_EQ(grids.fpSpread6.sheet().text(41, 3), advice.left(c.cut)) << c.at;
        EXPECT_EQ(grids.fpSpread6.sheet().text(42, 3), advice.mid(c.cut)) << c.at;
    }
    Idioma = 0;
    Dispositivo_Control.clear();
}
