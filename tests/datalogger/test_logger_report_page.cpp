// Report page 9 from a snapshot of the workspace, for every test kind.
#include "common/program_paths.h"
#include "common/qt_translation.h"
#include "common/regional_locale.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "datalogger/import/result_tables.h"
#include "datalogger/report/logger_report.h"
#include "datalogger/report/report_text.h"
#include "report/report_captions.h"
#include "report/sheet_file.h"
#include "report/sheet_formula.h"
#include "report/sheet_painter.h"
#include "report/workbook.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Counts the balance's calls and writes what its caption pass and powers would write.
class FakeBalance : public LoggerReportBalance
{
public:
    // Holds references only, so both workbooks must outlive the fake; fill() builds one per call
    // over the fixture's own pages.
    FakeBalance(Workbook &page9, Workbook &page1) : m_page9(page9), m_page1(page1) {}
    // Both overrides append to one list, so a test can check the order of the calls as well as
    // their number.
    void calculoSuperficie() override { calls << QStringLiteral("surface"); }
    void calculosIniciales() override
    {
        calls << QStringLiteral("balance");
        // This cell lies inside the conclusion block, on the row where the third recommendation
        // line belongs. If the filling wrote its conclusion before running the balance, this word
        // would be left standing there.
        m_page9.sheet().setStaticText(46, 3, QStringLiteral("Incidents"));
        // A power left on page 1, which the filling has to remove again: the conclusion test
        // expects this cell to be empty afterwards.
        m_page1.sheet().setStaticText(47, 14, QStringLiteral("150"));
    }
    QStringList calls;

private:
    Workbook &m_page9;
    Workbook &m_page1;
};

// Each test gets fresh page and result workbooks, but several fills within one test reuse them. A
// fill therefore has to undo what the previous kind left behind: hidden rows, texts, the light and
// the table values.
class LoggerReportPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts are global to the program, so whatever an earlier test loaded is dropped
        // before the English table goes in.
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        // Page 9 starts at 131 rows and must end at 134 after a fill, since the footer begins on
        // row 131 and ends on row 134.
        page9.reset(131, 17);
        page1.reset(93, 19);
        indoor.setSheetCount(4);
        outdoor.setSheetCount(4);
        // Hours with their percentage formulas, as the analysis writes them.
        indoor.setActiveSheet(3);
        // Column B holds 3.75 in row 3 up to 12.50 in row 10, with a sum of 1.25 * 52 = 65; the
        // locale test relies on these numbers.
        for (int r = 3; r <= 10; ++r)
            PonerCelda_TypeNumber_Double(qint16(r), 2, r * 1.25, indoor, QString());
        // The formulas go in by a second loop because each one refers to the whole of B3:B10,
        // which has to be there first.
        for (int r = 3; r <= 10; ++r)
            PonerCelda_TypeNumber_Percentage(qint16(r), 3, 0, indoor,
                                             QStringLiteral("100*B%1/SUM(B3:B10)").arg(r));
        // A text in a results sheet that otherwise holds numbers; the test of every kind still
        // expects the filling to raise no prompt.
        indoor.sheet(3).setText(5, 10, QStringLiteral("not a number"));
        // The number writers take no sheet argument and write to the active sheet, so the sheet is
        // chosen before each group of cells.
        indoor.setActiveSheet(4);
        PonerCelda_TypeNumber_Double(7, 6, 44.5, indoor, QString());
        // Sheet 1 is left active on purpose: the locale test checks that it is active again once
        // the filling has read the other sheets.
        indoor.setActiveSheet(1);
        outdoor.setActiveSheet(3);
        PonerCelda_TypeNumber_Double(13, 11, 12.75, outdoor, QString());
        outdoor.setActiveSheet(1);
    }

    // Builds the state the workspace would have for a test kind from 1 to 5. The visibility flags
    // follow the kind, and they decide which rows of the page are shown.
    LoggerReportSnapshot snapshot(qint32 kind) const
    {
        LoggerReportSnapshot s;
        s.tipoProyecto = kind;
        s.usbInterno = QStringLiteral("Inside 1");
        s.usbInternoTag = QStringLiteral("A-1");
        s.usbExterno = QStringLiteral("Outside 2");
        s.usbExternoTag = QStringLiteral("B-2");
        // Kind 3 works with the inside logger alone, so its page must neither show nor carry the
        // name and tag given above.
        s.usbExternoVisible = kind != 3;
        s.pasoSegundosExterno = 30;
        s.fechaInicio = DateTime::fromDate(QDate(2024, 3, 1));
        s.fechaFinal = DateTime::fromDate(QDate(2024, 3, 31));
        // Only the time of day counts here; the page is expected to read "08:05 - 17:00" with no
        // trace of the date.
        s.horaInicio = DateTime::fromDate(QDate(1899, 12, 30), QTime(8, 5, 0));
        s.horaFinal = DateTime::fromDate(QDate(1899, 12, 30), QTime(17, 0, 0));
        s.inputsFrameVisible = kind == 3 || kind == 4;
        // Each limit pairs its text with whether its field is shown. Kind 3 shows tid, tmax and
        // tp, which gives rows 18, 19 and 20; kind 4 shows tp and tc, which gives rows 20 and 21.
        s.tid = {QStringLiteral("35"), kind == 3};
        s.tmax = {QStringLiteral("40"), kind == 3};
        s.tp = {QStringLiteral("60"), kind == 3 || kind == 4};
        s.tc = {QStringLiteral("35"), kind == 4};
        // With the first solution not chosen, row 22 must take the second caption, "Cooling
        // units", and it does so in kind 4 alone.
        s.firstSolutionChosen = false;
        s.solutionCaptions = {QStringLiteral("Fans"), QStringLiteral("Cooling units")};
        s.setUpText = QStringLiteral("short set-up");
        s.insideVisible = kind != 1;
        s.outsideVisible = kind == 1 || kind == 4 || kind == 5;
        s.powerVisible = kind == 2;
        s.tdMax = QStringLiteral("41");
        // An empty result must stay empty on the page instead of turning into a zero.
        s.tdMin = QString();
        s.humedad2 = {QStringLiteral("70"), kind == 5};
        s.teMax = QStringLiteral("38");
        // Not a number on purpose: row 35 has to come out empty, without the text and without a
        // prompt.
        s.teMin = QStringLiteral("abc");
        s.humedad = QStringLiteral("85");
        s.powerMax = QStringLiteral("640");
        s.powerMin = QStringLiteral("412");
        s.verdict = QStringLiteral("WARNING");
        // Mixes a tag, CRLF breaks, an entity and a trailing break. It must come out as four lines
        // on rows 44 to 47, with "&amp;" read as "&" and nothing on row 48.
        s.recommendationsHtml = QStringLiteral("<p>First line</p>\r\nsecond\r\nthird\r\nfourth &amp; last\r\n");
        return s;
    }

    void fill(const LoggerReportSnapshot &s)
    {
        // A new fake for every fill, so balanceCalls describes the last fill only and does not add
        // up over a loop.
        FakeBalance balance(page9, page1);
        Rellenar_Informe_F1book9(s, page9, page1, indoor, outdoor, balance);
        balanceCalls = balance.calls;
    }
    Sheet &p9() { return page9.sheet(); }
    Sheet &p1() { return page1.sheet(); }
    QString at(int row, int col) { return p9().text(row, col); }

    ScriptedPrompts prompts;
    // Declared after prompts because it is built from it; members are destroyed in reverse order,
    // so the scope ends while prompts still exists.
    ScopedPrompts scope{prompts};
    Workbook page9, page1, indoor, outdoor;
    QStringList balanceCalls;
};

TEST_F(LoggerReportPage, everyKindFillsItsBlocksAndHidesTheRest)
{
    // What one kind must show: the flags stand for single rows or blocks, inputRows for the
    // visible rows among 18 to 21, and an empty light name for no picture at all.
    struct Case
    {
        qint32 kind;
        bool externalShown, inputsTitle, inside, outside, outsideHumidity, power;
        QList<int> inputRows;
        const char *light;
    };
    const Case cases[] = {
        {1, true, false, false, true, true, false, {}, ""},
        {2, true, false, true, false, false, true, {}, ""},
        {3, false, true, true, false, false, false, {18, 19, 20}, "semaforo_verde.gif"},
        {4, true, true, true, true, false, false, {20, 21}, "semaforo_verde.gif"},
        {5, true, false, true, true, true, false, {}, "semaforo_amarillo.gif"},
    };
    // All kinds run over the same page, so the loop also proves that a kind cleans up after the
    // one before it. Kind 4, for example, must bring back the outside logger that kind 3 hid and
    // emptied.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        LoggerReportSnapshot s = snapshot(c.kind);
        // Turns the light of kind 5 amber, while kinds 3 and 4 must stay green with the same flag
        // set.
        s.hayAvisoRocio = true; // the second criterion: only kind 5 looks at it
        fill(s);
        // A prompt during the fill would mean an error was reported, so its text is printed with
        // the failure.
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        EXPECT_EQ(at(7, 11), QStringLiteral("Inside 1"));
        EXPECT_EQ(at(8, 11), QStringLiteral("A-1"));
        EXPECT_EQ(!p9().isRowHidden(9) && !p9().isRowHidden(10), c.externalShown);
        // A logger the test does not use is not carried either (the page goes to workbooks).
        EXPECT_EQ(at(9, 11), c.externalShown ? QStringLiteral("Outside 2") : QString());
        EXPECT_EQ(at(10, 11), c.externalShown ? QStringLiteral("B-2") : QString());
        EXPECT_EQ(at(11, 11), QStringLiteral("30 s"));
        EXPECT_EQ(at(14, 11), QStringLiteral("08:05 - 17:00"));
        EXPECT_EQ(!p9().isRowHidden(17), c.inputsTitle);
        for (int row = 18; row <= 21; ++row)
            EXPECT_EQ(p9().isRowHidden(row), !c.inputRows.contains(row)) << row;
        EXPECT_EQ(at(22, 11), c.kind == 4 ? QStringLiteral("Cooling units") : QString());
        // The heading's text number goes up by two per kind: 10068 for kind 1, 10076 for kind 5.
        EXPECT_EQ(at(24, 3), Cargar_Texto(10066 + 2 * c.kind));
        EXPECT_EQ(at(25, 3), QStringLiteral("short set-up"));
        EXPECT_EQ(!p9().isRowHidden(29), c.inside);
        EXPECT_EQ(at(29, 11), c.inside ? QStringLiteral("41") : QString());
        EXPECT_EQ(at(30, 11), QString()) << "an empty result stays empty";
        EXPECT_EQ(!p9().isRowHidden(34), c.outside);
        EXPECT_EQ(at(35, 11), QString()) << "a result that is not a number is reported empty";
        EXPECT_EQ(!p9().isRowHidden(36), c.outsideHumidity);
        EXPECT_EQ(!p9().isRowHidden(39), c.power);
        EXPECT_EQ(at(39, 11), c.power ? QStringLiteral("640") : QString());
        EXPECT_EQ(!p9().isRowHidden(31), c.kind == 5);
        EXPECT_EQ(!p9().isRowHidden(42) && !p9().isRowHidden(51), c.kind >= 3) << "the conclusion block";
        const auto light = p9().cellOrDefault(43, 14);
        EXPECT_EQ(light.type, CellType::Picture);
        // Every string ends with an empty one, so for kinds 1 and 2 the name test is true and the
        // loaded picture decides: there must be none. For the others both the name and a loaded
        // picture are required.
        EXPECT_EQ(light.pictureFile.endsWith(QLatin1String(c.light), Qt::CaseInsensitive) && !light.picture.isNull(),
                  *c.light != 0);
        // Compared without case because the picture names are in capitals, such as "02_OFF.GIF".
        EXPECT_TRUE(p9().cellOrDefault(2, 10).pictureFile.endsWith(QStringLiteral("0%1_off.gif").arg(c.kind),
                                                                   Qt::CaseInsensitive));
        // Kind 1 leaves the balance alone; the other kinds make both calls, surface and balance.
        EXPECT_EQ(balanceCalls.size(), c.kind == 1 ? 0 : 2);
        EXPECT_EQ(p1().isRowHidden(35), c.kind != 1);
        // The limits carry their units; the footer ends the page, below the tables.
        EXPECT_EQ(at(18, 11), c.inputRows.contains(18) ? QStringLiteral("35 °C") : QString());
        EXPECT_EQ(at(19, 11), c.inputRows.contains(19) ? QStringLiteral("40 °C") : QString());
        EXPECT_EQ(at(20, 11), c.inputRows.contains(20) ? QStringLiteral("60 s") : QString());
        EXPECT_EQ(at(21, 11), c.inputRows.contains(21) ? QStringLiteral("35 °C") : QString());
        for (int row = 52; row <= 60; ++row)
            EXPECT_EQ(at(row, 1), QString()) << "nothing between the conclusion and the tables, row " << row;
        EXPECT_FALSE(at(131, 1).isEmpty()) << "the footer's first line";
        EXPECT_FALSE(p9().isRowHidden(131));
        // The same count is expected after each of the five fills, so the footer may not add rows
        // again on a page that already has it.
        EXPECT_EQ(p9().rowCount(), 134) << "the footer's last line ends the page";
    }
}

TEST_F(LoggerReportPage, conclusionAfterTheBalanceKeepsItsFourthLineAndPageOneStaysEmpty)
{
    fill(snapshot(3));
    // The surface has to be worked out before the balance that follows it.
    EXPECT_EQ(balanceCalls, (QStringList{QStringLiteral("surface"), QStringLiteral("balance")}));
    EXPECT_EQ(at(43, 3), QStringLiteral("WARNING"));
    EXPECT_EQ(at(44, 3), QStringLiteral("First line"));
    // The fake balance wrote "Incidents" in this cell, so finding the third line here shows that
    // the conclusion was written later.
    EXPECT_EQ(at(46, 3), QStringLiteral("third"));
    EXPECT_EQ(at(47, 3), QStringLiteral("fourth & last"));
    EXPECT_EQ(at(48, 3), QString());
    // The "150" the fake put on page 1 must be gone.
    EXPECT_EQ(p1().text(47, 14), QString());
}

TEST_F(LoggerReportPage, setUpTextWrapsAt95IntoThreeLines)
{
    LoggerReportSnapshot s = snapshot(4);
    QString words;
    // Sixty words of five letters make 359 characters once trimmed, more than three lines of 95
    // can hold, so all three rows have text to take.
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("word%1 ").arg(i % 10);
    s.setUpText = words.trimmed();
    fill(s);
    for (int row = 25; row <= 27; ++row) {
        EXPECT_FALSE(at(row, 3).isEmpty()) << row;
        // The limit can be met exactly: sixteen words of five letters and their fifteen spaces are
        // 95 characters.
        EXPECT_LE(at(row, 3).size(), 95) << row;
    }
    EXPECT_TRUE(at(25, 3).startsWith(QStringLiteral("word0 word1")));
}

TEST_F(LoggerReportPage, tablesCopyTheValuesNotTheShownTextsInACommaLocale)
{
    // In this locale 3.75 is shown as "3,75". A filling that copied shown texts and read them back
    // could lose or change the value, which the exact comparisons below would catch.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    fill(snapshot(2));
    // The default locale is global, so it is set back before the checks and before the second
    // fill.
    QLocale::setDefault(QLocale::c());
    // maximum temperature hours (sheet 3, B3) and its share (C3, a formula)
    const Cell *hours = p9().cell(65, 4);
    ASSERT_NE(hours, nullptr);
    EXPECT_DOUBLE_EQ(hours->value, 3.75);
    const Cell *share = p9().cell(65, 5);
    ASSERT_NE(share, nullptr);
    // The share is 100 * 3.75 / 65, about 5.77, as the source sheet's formula gives it.
    EXPECT_NEAR(share->value, 100 * 3.75 / 65.0, 1e-9);
    // Only the result may be copied: the formula's B3:B10 would point at unrelated cells on page
    // 9.
    EXPECT_TRUE(share->formula.isEmpty());
    // Source rows land 62 rows further down: B3 is on row 65 and B5, with 5 * 1.25 = 6.25, on row
    // 67.
    EXPECT_DOUBLE_EQ(p9().cell(67, 4)->value, 6.25);
    EXPECT_DOUBLE_EQ(p9().cell(94, 10)->value, 44.5) << "average power of kind 2";
    EXPECT_DOUBLE_EQ(p9().cell(129, 5)->value, 12.75) << "outside humidity, columns 10-11 to 4-5";
    EXPECT_EQ(indoor.activeSheet(), 1);
    EXPECT_TRUE(p9().isRowHidden(74));
    EXPECT_FALSE(p9().isRowHidden(90));

    // Filled again over the same page, so the 44.5 left by kind 2 has to be overwritten and not
    // merely hidden.
    fill(snapshot(3));
    EXPECT_DOUBLE_EQ(p9().cell(94, 10)->value, 0) << "the power rows hold 0 in other kinds";
}

TEST(LoggerReportRules, hiddenRowsPicturesAndLights)
{
    EXPECT_EQ(hiddenTableRows(1).front(), 61);
    EXPECT_EQ(hiddenTableRows(1).back(), 102);
    // Two blocks together: 13 rows plus the 42 rows from 61 to 102 that kind 1 also hides.
    EXPECT_EQ(hiddenTableRows(3).size(), 13 + 42);
    // A kind outside 1 to 5 hides nothing.
    EXPECT_TRUE(hiddenTableRows(6).isEmpty());
    // Languages 1 and 6 share the picture without a suffix, while language 3 has one of its own.
    EXPECT_EQ(testKindPicture(2, 1), QStringLiteral("02_OFF.GIF"));
    EXPECT_EQ(testKindPicture(2, 6), QStringLiteral("02_OFF.GIF"));
    EXPECT_EQ(testKindPicture(2, 3), QStringLiteral("02_OFF_DE.GIF"));
    LoggerReportSnapshot s;
    s.tipoProyecto = 4;
    // The same alarm flag is tried on three kinds: kind 4 ignores it and stays green, kind 5 turns
    // red, and kind 2 has no light.
    s.hayAlarmaRocio = true;
    EXPECT_EQ(trafficLightPicture(s), QStringLiteral("semaforo_verde.gif"));
    s.tipoProyecto = 5;
    EXPECT_EQ(trafficLightPicture(s), QStringLiteral("semaforo_rojo.gif"));
    s.tipoProyecto = 2;
    EXPECT_EQ(trafficLightPicture(s), QString());
}

TEST_F(LoggerReportPage, overADesignProjectPageOneIsLeftAlone)
{
    // Stands for a value a design project already has on page 1. Without dialogOverDesign, a fill
    // of kind 2 hides this row.
    p1().setStaticText(35, 14, QStringLiteral("38"));
    LoggerReportSnapshot s = snapshot(2);
    s.dialogOverDesign = true;
    fill(s);
    EXPECT_EQ(p1().text(35, 14), QStringLiteral("38"));
    EXPECT_FALSE(p1().isRowHidden(35));
}

// Why the texts of the page's template and filling do not show whole ("" when they do).
QStringList pageNineProblems(const Sheet &page)
{
    QStringList found;
    const SheetGeometry g(page);
    // The effective font is measured, so formatting the cell does not set itself counts too.
    const auto metrics = [&](const Cell &c) { return QFontMetrics(cellQFont(page.effectiveFont(c))); };
    // The room of a text from its column up to the next text of its row (or to `lastColumn`).
    const auto room = [&](int row, int col, int lastColumn) {
        // An unwrapped text may run over empty neighbours. One in column 9 with 10 and 11 empty
        // and text in 12 has the width of columns 9 to 11, less 4 pixels of margin.
        int last = col;
        while (last < lastColumn && page.text(row, last + 1).isEmpty())
            ++last;
        return g.columnLeft(last + 1) - g.columnLeft(col) - 4;
    };
    for (int row : {61, 63, 64, 74, 75, 88, 89, 104, 106, 107, 117, 118})
        for (int col : {3, 4, 5, 9, 10, 11}) {
            const Cell *c = page.cell(row, col);
            // Hidden rows and empty cells cannot show a cut text, and which of them exist depends
            // on the kind.
            if (!c || c->displayText().isEmpty() || page.isRowHidden(row))
                continue;
            const QString where = QStringLiteral("%1,%2 \"%3\"").arg(row).arg(col).arg(c->displayText());
            const int width = g.columnWidth(col) - 4;
            if (c->wordWrap) {
                // Wrapping breaks only between words, so a single word wider than the column would
                // be cut however high the row is.
                for (const QString &word : c->displayText().split(u' ', Qt::SkipEmptyParts))
                    if (metrics(*c).horizontalAdvance(word) > width)
                        found << where + QStringLiteral(": \"%1\" wider than %2").arg(word).arg(width);
                // Once every word fits the width, the wrapped lines together still have to fit the
                // row's height.
                if (cellTextHeight(page, row, col) > page.rowHeight(row))
                    found << where + QStringLiteral(": %1 twips high in %2").arg(cellTextHeight(page, row, col)).arg(page.rowHeight(row));
            } else if (metrics(*c).horizontalAdvance(c->displayText()) > room(row, col, 17)) {
                found << where + QStringLiteral(": needs %1 has %2").arg(metrics(*c).horizontalAdvance(c->displayText())).arg(room(row, col, 17));
            }
        }
    // The conclusion left of the light, in dark letters.
    const Cell lightCell = page.cellOrDefault(43, 14);
    for (int row = 43; row <= 51; ++row) {
        const Cell c = page.cellOrDefault(row, 3);
        if (c.displayText().isEmpty() || page.isRowHidden(row))
            continue;
        const int needed = metrics(c).horizontalAdvance(c.displayText().trimmed()); // what shows
        // The room stops at column 13 because the light begins at column 14.
        if (needed > room(row, 3, 13))
            found << QStringLiteral("conclusion line %1 needs %2 has %3").arg(row).arg(needed).arg(room(row, 3, 13));
        // Lightness runs from 0 to 255, so above 200 the letters would fade into a light page; a
        // colour that was never set is not judged.
        if (c.fore.isValid() && c.fore.lightness() > 200)
            found << QStringLiteral("conclusion line %1 in a light colour").arg(row);
    }
    if (!lightCell.picture.isNull() && !page.isRowHidden(43)) {
        // The light may sit in a merged block, and then the whole block is its room, not the first
        // cell alone.
        const auto span = page.spanAt(43, 14);
        const QRect block = span ? g.blockRect(*span) : g.cellRect(43, 14);
        if (block.height() < lightCell.picture.height() || block.width() < lightCell.picture.width())
            found << QStringLiteral("light %1x%2 in %3x%4").arg(lightCell.picture.width()).arg(lightCell.picture.height())
                         .arg(block.width()).arg(block.height());
    }
    return found;
}

// The page as the viewer loads it, captioned and filled, in every edition and for every
// test kind and verdict: band labels beside the hours, every heading whole, the conclusion
// beside a whole light.
TEST_F(LoggerReportPage, templateFitsTheLongestTextsOfEveryEdition)
{
    const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
    for (const char *edition : {"SP", "EN", "FR", "DE", "IT", "RU", "USA"}) {
        SCOPED_TRACE(edition);
        const QString texts = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
        Texts::clear();
        // The USA table holds only what differs, so it is laid over the English one and must be
        // loaded second.
        const bool usa = QLatin1String(edition) == QLatin1String("USA");
        ASSERT_TRUE(Texts::loadTable(texts + (usa ? QStringLiteral("EN") : QString::fromLatin1(edition)) + QStringLiteral(".tsv")));
        if (usa)
            ASSERT_TRUE(Texts::loadTable(texts + QStringLiteral("USA.tsv")));
        // Kind 2 has no verdict and runs once, kinds 3 to 5 run three times: ten fills per
        // edition.
        for (qint32 kind = 2; kind <= 5; ++kind)
            for (int verdict = 0; verdict < (kind == 2 ? 1 : 3); ++verdict) {
                // The template is loaded again for each fill, so a problem found belongs to this
                // kind and verdict and not to an earlier one.
                ASSERT_TRUE(loadSheetFile(page9, QStringLiteral(VETRISOL_RESOURCES_DIR "/esquemas/f1book9malverton_usb2.json")));
                writeDataloggerCaptions(page9);
                LoggerReportSnapshot s = snapshot(kind);
                // Each kind has its recommendations in a row, one per verdict: kind 4 with verdict
                // 2 takes 10238 + 2 = 10240.
                const int base = kind == 3 ? 10234 : kind == 4 ? 10238 : 10242;
                const QString time = QStringLiteral("\r\n") + Cargar_Texto(10081) + QStringLiteral(" 12 h 30 min ") + Cargar_Texto(10080);
                // Verdicts 1 and 2 carry the time on a second line, the longest form; the break
                // must end up as two rows, never as a line feed inside a cell.
                s.verdict = verdict == 0 ? Cargar_Texto(10228) : Cargar_Texto(verdict == 1 ? 10229 : 10230) + time;
                s.recommendationsHtml = Cargar_Texto(kind == 2 ? 10232 : base + verdict);
                s.hayAviso = verdict == 1;
                s.hayAlarma = verdict == 2;
                fill(s);
                const QStringList found = pageNineProblems(p9());
                EXPECT_TRUE(found.isEmpty()) << "kind " << kind << " verdict " << verdict << ":\n  "
                                             << found.join(QStringLiteral("\n  ")).toStdString();
                for (const auto &[row, col] : {std::pair{65, 3}, {72, 9}, {86, 3}, {102, 9}, {108, 9}, {129, 3}})
                    EXPECT_FALSE(p9().text(row, col).isEmpty()) << "band label " << row << "," << col;
                QString conclusion;
                for (int row = 43; row <= 51; ++row) {
                    EXPECT_FALSE(p9().text(row, 3).contains(u'\n')) << "one line per row: " << row;
                    // Rows are joined without a space, so only the last word can be compared
                    // safely with the recommendation.
                    conclusion += p9().text(row, 3);
                }
                if (kind >= 3) // the whole recommendation, down to its last word
                    EXPECT_TRUE(conclusion.trimmed().endsWith(QuitarEtiquetasHTML(s.recommendationsHtml).trimmed().split(u' ').last()))
                        << conclusion.toStdString();
                if (!shots.isEmpty()) {
                    const SheetGeometry g(p9());
                    QImage image(g.width(), g.height(), QImage::Format_RGB32);
                    QPainter painter(&image);
                    paintSheet(painter, p9(), g, image.rect(), SheetPaintOptions{});
                    // The painter has to finish before the image it draws on is saved.
                    painter.end();
                    image.save(QStringLiteral("%1/page9_%2_kind%3_%4.png").arg(shots, QLatin1String(edition)).arg(kind).arg(verdict));
                }
            }
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

} // namespace

namespace {
TEST(NumberCellWriters, formulaOverValueTwoDecimalsAndBounds)
{
    Workbook grid;
    grid.reset(20, 12);
    // Rows 3 to 15 hold their own row number, so the sum is 117 and B3's share 300 / 117, about
    // 2.56.
    for (int r = 3; r <= 15; ++r)
        PonerCelda_TypeNumber_Double(qint16(r), 2, r, grid, QString());
    // The 99 is a decoy: with a formula given, the cell's value has to come from the formula.
    PonerCelda_TypeNumber_Percentage(3, 3, 99, grid, QStringLiteral("100*B3/SUM(B3:B15)"));
    const Cell *share = grid.sheet().cell(3, 3);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->formula, QStringLiteral("100*B3/SUM(B3:B15)"));
    EXPECT_NEAR(share->value, 100.0 * 3 / 117, 1e-9) << "the value given is ignored";
    PonerCelda_TypeNumber_Double(4, 4, 7.5, grid, QString());
    const Cell *plain = grid.sheet().cell(4, 4);
    EXPECT_EQ(plain->type, CellType::Number);
    EXPECT_EQ(grid.sheet().text(4, 4), QStringLiteral("7.50"));
    // The writer also sets the cell's limits: two decimals and a range from 0 to 10000000.
    EXPECT_EQ(std::tie(plain->decimals, plain->minimum, plain->maximum), std::make_tuple(2, 0.0, 10000000.0));
}
} // namespace

// Under an edition's locale the period and the day of the page are written in its language's
// form, with the year whole: no English month names.
TEST_F(LoggerReportPage, datesInTheEditionsLanguage)
{
    // Matches whole words with this exact case only, so a longer month name that merely begins
    // with the same letters is not taken for English.
    const QRegularExpression english(QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
    // A QLocale built without arguments copies the current default, which is put back after each
    // round.
    const QLocale before;
    for (int idioma : {2, 3, 5}) {
        SCOPED_TRACE(idioma);
        QtTranslation::setEditionLocale(idioma);
        fill(snapshot(2));
        // Both settings are undone right after the fill, so the expected texts below come from the
        // edition's locale asked for by number and not from the default.
        RegionalLocale::reset();
        QLocale::setDefault(before);
        const QLocale edition = QtTranslation::editionLocale(idioma);
        for (int row : {12, 13}) {
            EXPECT_FALSE(english.match(at(row, 11)).hasMatch()) << at(row, 11).toStdString();
            EXPECT_TRUE(at(row, 11).contains(QStringLiteral("2024"))) << at(row, 11).toStdString();
        }
        // The period starts on 1 March 2024, so the row must begin with the day in two digits.
        EXPECT_TRUE(at(12, 11).startsWith(edition.toString(QDate(2024, 3, 1), QStringLiteral("dd")))) << at(12, 11).toStdString();
        const QString today = at(15, 11);
        EXPECT_FALSE(english.match(today).hasMatch()) << today.toStdString();
        EXPECT_TRUE(today.contains(QString::number(QDate::currentDate().year()))) << today.toStdString();
    }
}
