// The fan-box solution of the run: the results window's texts and the fan-box form of report
// page 3.
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_captions.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet.h"
#include "selection/heating/control_devices.h"
#include "selection/ventilation/fan_box_report.h"

#include "fan_box_catalogue.h"
#include "../support/locale_guard.h"
#include "../thermal/results_panels_fake.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The margin of nine blanks that the results window's lines start with; the expected texts must
// carry it exactly.
const QString kIndent = QString(9, u' ');

// A sizing made by hand, so the report is tested without the sizing code. Each reference is
// different, which lets a printed text show exactly which field it was read from.
FanBoxSizing sampleSizing()
{
    FanBoxSizing s;
    s.Caudal_Necesario_Fanbox = 1234.5;
    s.Referencia_Armario_Fanbox = QStringLiteral("HD-A");
    Datos_Fanbox &k = s.kit;
    k.A1_REFERENCE_GRID = QStringLiteral("G55");
    k.A1_REFERENCE_FANBOX_24 = QStringLiteral("F24");
    k.A1_REFERENCE_FANBOX_115 = QStringLiteral("F115");
    k.A1_REFERENCE_FANBOX_230 = QStringLiteral("F230");
    k.A2_REFERENCE_FILTER = QStringLiteral("FT");
    k.A2_REFERENCE_CORVANE = QStringLiteral("CT");
    k.A3_REFERENCE_REJILLA = QStringLiteral("RI");
    k.A3_REFERENCE_ZOCALO1 = QStringLiteral("Z1");
    k.A3_REFERENCE_ZOCALO2 = QStringLiteral("Z2");
    k.A3_REFERENCE_FILTER = QStringLiteral("FI");
    k.A3_REFERENCE_CORVANE = QStringLiteral("CI");
    // The last three figures are grilles, fan boxes and roof enclosures: 4, 2 and 0 here become "4
    // rejillas" and "2 ventiladores" in the sentence.
    s.architectures[0] = {true, true, 680, 4, 2, 0};
    // This airflow and the next end in a half on purpose: rounding to even takes 1260.5 down to
    // 1260 and 1261.5 up to 1262.
    s.architectures[1] = {true, true, 1260.5, 3, 3, 2};
    s.architectures[2] = {true, true, 1261.5, 3, 3, 2};
    return s;
}

// Runs the fan-box report for one architecture at a time and reads the result in three places: the
// sheet of page 3, the panels of the results window, and the prompts, which stay empty when
// nothing went wrong. The sheet and several texts are global, so SetUp clears them before each
// test.
class FanBoxReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(buildFanBoxCatalogue(dir).isEmpty());
        // The built program folder supplies the template and the diagrams; the catalogue is ours.
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
        Prompts::setInstance(&prompts);
        Dispositivo_Control.clear();
        Informe_Ventiladores = 0;
        reportGrids().fpSpread7.reset();
        in.sizing = sampleSizing();
        in.Lst_Tension = QStringLiteral("230");
        in.Label15 = QStringLiteral("Temperatura interior sin solución: 41 °C");
        // Passed by path, because the program folder set above is the built one and not this
        // temporary folder.
        in.cataloguePath = dir.filePath(QStringLiteral("BDD/VETRISOL6.sqlite"));
        services.hideRecalculation = [this] { ++hidden; };
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture and would dangle once the test
        // object is gone.
        Prompts::setInstance(nullptr);
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }
    // Fetched anew at each use, so no reference is held across a reset of the grid.
    Sheet &page() { return reportGrids().fpSpread7.sheet(); }
    // The sheet is not reset first. Cells of an earlier run stay unless the report writes them,
    // which some tests rely on; a test that needs a blank page resets it itself.
    void run(int architecture)
    {
        in.architecture = qint16(architecture);
        fanBoxReport(in, panels, reportGrids().fpSpread7, services);
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    MemoryPanels panels;
    FanBoxReportInputs in;
    FanBoxReportServices services;
    int hidden = 0;
};
} // namespace

TEST_F(FanBoxReport, solutionSentenceByArchitectureAndVoltage)
{
    const QString head1 = QStringLiteral("Arquitectura 1: S-Line: La solución esta formada por");
    const QString head2 = QStringLiteral("Arquitectura 2: T-Line: La solución esta formada por");
    const QString head3 = QStringLiteral("Arquitectura 3: I-Line: La solución esta formada por");
    // The sentences are compared character for character, double blanks included. The voltage
    // selects the fan-box reference: 24, 115 and 230 give F24, F115 and F230, and 48 gives F24 as
    // well. At 400 the fan-box part is left out.
    const struct
    {
        int architecture;
        const char *voltage;
        QString sentence;
    } cases[] = {
        {1, "230", head1 + QStringLiteral(" 4 rejillas IP55 (G55) y 2 ventiladores Fanbox (F230) instalados en puerta y laterales")},
        {1, "400", head1 + QStringLiteral(" 4 rejillas IP55 (G55) y instalados en puerta y laterales")},
        {2, "24", head2 + QStringLiteral(" 3 rejillas IP55 (G55) instalados en puerta y laterales y 3 ventiladores Fanbox "
                                         "(F24;FT)  instalado en 2 Corvane de techo (CT) ")},
        {2, "115", head2 + QStringLiteral(" 3 rejillas IP55 (G55) instalados en puerta y laterales y 3 ventiladores Fanbox "
                                          "(F115;FT)  instalado en 2 Corvane de techo (CT) ")},
        {2, "48", head2 + QStringLiteral(" 3 rejillas IP55 (G55) instalados en puerta y laterales y 3 ventiladores Fanbox "
                                         "(F24;FT)  instalado en 2 Corvane de techo (CT) ")},
        {3, "24", head3 + QStringLiteral(" 3 rejillas internas (RI) instalada en 2 Zócalo (Z1) y 3 ventiladores Fanbox "
                                         "(F24;FI)  instalado en 2 Corvane de techo (CI) ")},
        {3, "115", head3 + QStringLiteral(" 3 rejillas internas (RI) instalada en 2 Zócalo (Z1) y 3 ventiladores Fanbox "
                                          "(F115;FI) instalado en 2 Corvane de techo (CI) ")},
        {3, "230", head3 + QStringLiteral(" 3 rejillas internas (RI) instalada en 2 Zócalo (Z1) y 3 ventiladores Fanbox "
                                          "(F230;FI) instalado en 2 Corvane de techo (CI) ")},
    };
    // The page is not reset between cases, so each run has to overwrite the sentence of the one
    // before.
    for (const auto &c : cases) {
        in.Lst_Tension = QLatin1String(c.voltage);
        run(c.architecture);
        const std::string where = std::to_string(c.architecture) + " at " + c.voltage;
        EXPECT_EQ(panels.text(QStringLiteral("text2")), c.sentence) << where;
        const FanBoxSentence s = fanBoxSentence(c.architecture, in.sizing, in.Lst_Tension);
        EXPECT_EQ(page().text(11, 4), s.P1) << where;
        // Four parts are laid over three rows, so the joined text is compared and not which part
        // stands in which row.
        EXPECT_EQ(page().text(12, 4) + page().text(13, 4) + page().text(14, 4), s.P2 + s.P3 + s.P4 + s.P5) << where;
        EXPECT_EQ(page().text(26, 6), in.Lst_Tension) << where;
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // 9933 as stored, and the fan-box reference only at the four voltages.
    in.Lst_Tension = QStringLiteral("400");
    // A marker tells "not written" from "written blank": at 400 volts the report must leave this
    // cell as it finds it.
    page().setStaticText(32, 6, QStringLiteral("kept"));
    run(2);
    EXPECT_EQ(page().text(7, 3), Texts::require(9933));
    EXPECT_EQ(page().text(32, 6), QStringLiteral("kept"));
}

TEST_F(FanBoxReport, characteristicsBlockPerArchitecture)
{
    // On the page, row 32 holds the references, row 34 their counts and row 24 the sizes. For
    // architecture 3 this reads 3 of F230, 3 of FI, 2 of CI and 2 of Z1, the counts coming from
    // the 3, 3 and 2 of the sample sizing.
    const struct
    {
        int architecture;
        std::array<const char *, 4> row32;   // columns 6, 9, 12, 15
        std::array<const char *, 4> row34;
        std::array<const char *, 2> row24;   // columns 12, 15
    } cases[] = {
        {1, {"F230", "G55", "", ""}, {"2", "4", "", ""}, {"", ""}},
        {2, {"F230", "G55", "CT", ""}, {"3", "3", "2", ""}, {"95 x 800 x 600 mm", ""}},
        {3, {"F230", "FI", "CI", "Z1"}, {"3", "3", "2", "2"}, {"95 x 800 x 600 mm", "200 x 800 x 600 mm"}},
    };
    const int columns[4] = {6, 9, 12, 15};
    for (const auto &c : cases) {
        reportGrids().fpSpread7.reset();
        // Fills the two right-hand blocks with old text. Architecture 1 uses neither, so its
        // blanks appear only if the report clears them.
        for (int r = 23; r <= 34; ++r)
            for (int col : {12, 15})
                page().setStaticText(r, col, QStringLiteral("old"));
        run(c.architecture);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(page().text(32, columns[i]), QString::fromUtf8(c.row32[i])) << c.architecture << " col " << columns[i];
            EXPECT_EQ(page().text(34, columns[i]), QString::fromUtf8(c.row34[i])) << c.architecture << " col " << columns[i];
        }
        EXPECT_EQ(page().text(24, 12), QLatin1String(c.row24[0])) << c.architecture;
        EXPECT_EQ(page().text(24, 15), QLatin1String(c.row24[1])) << c.architecture;
        EXPECT_EQ(page().text(33, 6), QStringLiteral("G55"));
        // The block in column 12 describes the roof part, which architecture 1 does not have, so
        // its heading stays blank there.
        EXPECT_EQ(page().text(23, 12).isEmpty(), c.architecture == 1);
    }
    // The page still shows architecture 3, the last case of the loop.
    EXPECT_EQ(page().text(33, 15), QStringLiteral("Z2"));
    EXPECT_EQ(page().text(23, 9), Texts::require(9871));

    // No ARMARIOS row: the sizes read 0 by 0.
    in.sizing.Referencia_Armario_Fanbox = QStringLiteral("NONE");
    run(3);
    // The 95, and the 200 below, do not come from the enclosure's row: they stay when no row is
    // found, while the other two figures fall to 0.
    EXPECT_EQ(page().text(24, 12), QStringLiteral("95 x 0 x 0 mm"));
    EXPECT_EQ(page().text(24, 15), QStringLiteral("200 x 0 x 0 mm"));
}

TEST_F(FanBoxReport, thermostatAdviceOf73And74Characters)
{
    const QString fixed = QStringLiteral("SE RECOMIENDA EL USO DE UN TERMOSTATO");
    const QString voltageLine = QStringLiteral("SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230");
    // The fixed words take 37 characters and " y " takes 3, so 33, 34 and 60 fillers bring the
    // advice to the three lengths.
    for (int length : {73, 74, 100}) {
        Dispositivo_Control = QStringLiteral(" y ") + QString(length - fixed.size() - 3, u'x');
        run(1);
        const QString advice = (fixed + Dispositivo_Control).toUpper();
        ASSERT_EQ(advice.size(), length);
        // Up to 73 characters the advice fills row 39 in its own letter case and the voltage
        // follows in row 40. From 74 on it is put in capitals and cut at 74, and the voltage moves
        // to row 41. With 100 characters, 74 stand in row 39 and 26 in row 40; with exactly 74,
        // row 40 is empty.
        if (length == 73) {
            EXPECT_EQ(page().text(39, 3), fixed + Dispositivo_Control);
            EXPECT_EQ(page().text(40, 3), voltageLine);
            EXPECT_EQ(page().text(41, 3), QString());
        } else {
            EXPECT_EQ(page().text(39, 3), advice.left(74)) << length;
            EXPECT_EQ(page().text(40, 3), advice.mid(74)) << length;
            EXPECT_EQ(page().text(41, 3), voltageLine) << length;
        }
    }
    // The last run had 100 characters; in the results window the voltage line still closes the
    // list.
    EXPECT_EQ(panels.lines(QStringLiteral("Text4")).last(), kIndent + QStringLiteral("- ") + voltageLine);
    // Without a device the advice is the fixed words alone, with nothing added.
    Dispositivo_Control.clear();
    run(1);
    EXPECT_EQ(page().text(39, 3), fixed);
}

TEST_F(FanBoxReport, thermostatAdviceIsCutBetweenWholeCharacters)
{
    // A character of two code units starting at 72, 73 (across the cut at 74) or 74.
    const QString fixed = QStringLiteral("SE RECOMIENDA EL USO DE UN TERMOSTATO");
    // Four bytes in UTF-8 but two units in a QString, so size, left and mid count it as 2.
    const QString fire = QString::fromUtf8("\xF0\x9F\x94\xA5");
    // Starting at 72 it fills units 72 and 73, and the cut at 74 falls just behind it. Starting at
    // 73 it fills 73 and 74, so the cut moves back to 73 and the character goes whole to the next
    // row. Starting at 74 it already belongs to the next row.
    const struct { int at; int cut; } cases[] = {{72, 74}, {73, 73}, {74, 74}};
    for (const auto &c : cases) {
        Dispositivo_Control = QStringLiteral(" y ") + QString(c.at - fixed.size() - 3, u'x') + fire + u'z';
        run(1);
        const QString advice = (fixed + Dispositivo_Control).toUpper();
        // Confirms that capitals did not shift the character, since the case depends on its exact
        // place.
        ASSERT_EQ(advice.indexOf(fire), c.at);
        EXPECT_EQ(page().text(39, 3), advice.left(c.cut)) << c.at;
        EXPECT_EQ(page().text(40, 3), advice.mid(c.cut)) << c.at;
    }
    Dispositivo_Control.clear();
}

TEST_F(FanBoxReport, airflowsUnderADecimalCommaAndAPoint)
{
    // The two locales differ in decimal and grouping marks, yet the figures must be the same and
    // without grouping. The leading blank is part of the printed figure.
    const struct
    {
        QLocale locale;
        int architecture;
        const char *required, *supplied;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 2, " 1234", " 1260"},  // whole, a half to even
        {QLocale(QLocale::Spanish, QLocale::Spain), 2, " 1234", " 1260"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 3, " 1234", " 1262"},
    };
    for (const auto &c : cases) {
        LocaleGuard guard(c.locale);
        run(c.architecture);
        EXPECT_EQ(page().text(17, 10), QLatin1String(c.required) + QStringLiteral(" m³/h"));
        EXPECT_EQ(page().text(18, 10), QLatin1String(c.supplied) + QStringLiteral(" m³/h"));
        EXPECT_EQ(panels.text(QStringLiteral("Text3")),
                  QStringLiteral("\r\n") + kIndent + QStringLiteral("CAUDAL NECESARIO =  ") + QLatin1String(c.required)
                      + QStringLiteral(" m³/h\r\n") + kIndent + QStringLiteral("CAUDAL QUE PROPORCIONA = ")
                      + QLatin1String(c.supplied) + QStringLiteral(" m³/h"));
    }
    // Beyond 16 bits the airflow is still written whole.
    in.sizing.architectures[0].airflow = 40000.5;
    run(1);
    EXPECT_EQ(page().text(18, 10), QStringLiteral(" 40000 m³/h"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST_F(FanBoxReport, templateDiagramsRowsAndFooter)
{
    // The other tests run on a bare sheet without this service; here the real template is loaded,
    // because the pictures and the footer are checked.
    services.loadTemplate = [](Workbook &grid) { return loadReportTemplate(grid, fanBoxTemplate()); };
    services.captions = [] { poner_mensajes_excel(reportGrids(), 7.1, CaptionInputs{}); };
    run(2);
    EXPECT_EQ(page().text(4, 3), Texts::require(9867));
    EXPECT_EQ(Dibujo_Ventilador, QStringLiteral("arquitectura2"));
    EXPECT_EQ(Dibujo_Ventilador_2, QStringLiteral("fanbox_rejillaip55"));
    const Cell *first = page().cell(43, 1);
    const Cell *second = page().cell(74, 1);
    // A cell that was never filled may come back as null, so both are checked before their
    // pictures are read.
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->picture.isNull());
    EXPECT_FALSE(second->picture.isNull());
    EXPECT_EQ(page().rowCount(), 108);
    // Comparing the first 20 characters is enough to recognise the footer text.
    EXPECT_TRUE(page().text(104, 1).startsWith(Texts::require(9971).left(20)));
    EXPECT_EQ(Informe_Ventiladores, 1);
    EXPECT_EQ(page().text(19, 3), Texts::require(9940));
    EXPECT_EQ(page().text(20, 3), in.Label15);
    EXPECT_EQ(panels.caption(QStringLiteral("Text1")), kIndent + Texts::require(95));
    EXPECT_FALSE(panels.isShown(QStringLiteral("Text6_1x")));
    // One run hides the recalculation once.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();

    // Without an architecture the page names no diagram and writes no sentence.
    reportGrids().fpSpread7.reset();
    // From here the page has no template beneath it, so what is read below was not supplied by
    // one.
    services.loadTemplate = nullptr;
    run(0);
    // Both names are globals that the run above set, so finding them empty shows that the report
    // clears them.
    EXPECT_EQ(Dibujo_Ventilador, QString());
    EXPECT_EQ(Dibujo_Ventilador_2, QString());
    EXPECT_EQ(page().text(6, 3), QString());
    EXPECT_EQ(page().text(34, 6), QString());
    EXPECT_EQ(panels.text(QStringLiteral("text2")), QString());
    // The same count as with the template, although the grid was reset and no template was loaded.
    EXPECT_EQ(page().rowCount(), 108);
}
