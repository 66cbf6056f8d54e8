// The heater selection of the run: its texts on the results panels and report pages 1 and 8.
#include "selection/heating/heater_run.h"

#include "../common/catalogue_fixture.h"
#include "common/catalogue.h"
#include "common/failure.h"
#include "../thermal/results_panels_fake.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_state.h"
#include "report/workbook.h"
#include "selection/heating/control_devices.h"

#include "../support/print_qt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs heaterSelectionRun against a small SQLite catalogue, with fakes for the panels, prompts and
// callbacks. The catalogue is built once and shared by all tests, while the context, the two pages
// and the recorders are new for each one. SetUp fills the context with a case that succeeds, so a
// test changes only the inputs it is about.
class HeaterRun : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("heaters.sqlite"));
        // The extra row is a 900 W heater for exactly 230 V whose weight is NULL.
        // NullWeightFailsItsCellOnly depends on it.
        const QString error = CatalogueFixture::build(
            path, {QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/60_calefactoras.sql"),
                   CatalogueFixture::fixtureFile(QStringLiteral("mounting_fit.sql"))},
            {QStringLiteral("INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, "
                            "intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES "
                            "('HN-900-230', 'N', 1, 900, 230, 230, 3.9, 0, 200, 120, 130, NULL);")});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        // The database file lies inside the temporary directory, so its connections are released
        // before the directory is deleted; a file still open cannot be removed on some platforms.
        Catalogue::releaseConnections();
        delete dir;
    }
    void SetUp() override
    {
        // The texts are shared by the whole process, and one test loads the United States table
        // over the English one. Clearing first keeps those texts out of the next test.
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
        page1.reset(93, 19);
        page8.reset(60, 19);
        // These three are globals and not part of the context, so a value left by an earlier test
        // would otherwise carry over.
        Informe_Resistencias = 0;
        Dispositivo_Control.clear();
        Dispositivo_Control_2.clear();
        context.fld_tension = QStringLiteral("230");
        context.Potencia_Calefaccion = 1000;
        context.Tipo_Calefactora = 1;
        context.Potencia_A_Evacuar = -250;
        context.cataloguePath = path;
        context.panels = &panels;
        context.fpSpread1 = &page1;
        context.fpSpread6 = &page8;
        // Records the template asked for and empties the grid, as loading a file would replace its
        // content. A cell that the run does not write therefore reads as empty afterwards.
        context.loadTemplate = [this](Workbook &grid, const QString &template_) {
            templates << template_;
            grid.reset(10, 19);
            return true;
        };
        context.writeCaptions = [this] { ++captionCalls; };
        // Keeps the unit it was asked about and answers with fitTotal. The default of 4 leaves
        // room for the two heaters of the standard case.
        context.unitsThatFit = [this](const Datos_Equipo &unit) {
            fitted = unit;
            return fitTotal;
        };
        context.footer = [this](Workbook &, int row) { footerRow = row; };
    }
    // Reads page 8 only, row before column; page 1 is read through page1 directly.
    QString cell(int row, int col) { return page8.sheet().text(row, col); }

    static inline QTemporaryDir *dir = nullptr;
    static inline QString path;
    ScriptedPrompts prompts;
    // Must stay below prompts: it holds a reference to it, and members are destroyed in reverse
    // order, so the scope ends while prompts still exists.
    ScopedPrompts scope{prompts};
    MemoryPanels panels;
    Workbook page1, page8;
    HeaterRunContext context;
    QStringList templates;
    int captionCalls = 0;
    qint16 fitTotal = 4;
    Datos_Equipo fitted;
    // Stays -1 when the run never calls the footer.
    int footerRow = -1;
};

TEST_F(HeaterRun, StandardSolutionThatFits)
{
    // The two texts go to different places: the first is appended to the thermostat advice, the
    // second follows the plus sign on the line under the heaters.
    Dispositivo_Control = QStringLiteral(" (CTB-NC-230-C)");
    Dispositivo_Control_2 = QStringLiteral("1 NC CTB-NC-230-C");
    // Moves the active cell away first, so that finding it at 1, 1 afterwards shows that the run
    // put it back.
    page8.sheet().setActiveCell(7, 40);
    // The run returns -1 when the proposed heaters fit, and 0 when they do not or when nothing is
    // proposed.
    EXPECT_EQ(heaterSelectionRun(context), -1);
    EXPECT_EQ(std::pair(page8.sheet().activeColumn(), page8.sheet().activeRow()), std::pair(1, 1));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(templates, QStringList{QStringLiteral("\\esquemas\\F1book6malverton.ss8")});
    EXPECT_EQ(captionCalls, 1);
    EXPECT_EQ(Informe_Resistencias, 1);
    EXPECT_EQ(fitted.Modelo, QStringLiteral("HF-550-230"));
    EXPECT_EQ(footerRow, 56);

    // Each entry is row, column and text. For 1000 W the run takes two heaters of 550 W, so row 18
    // shows 2 x 550 = 1100 W. The current in row 31 is that of one heater: 550 W / 230 V = 2.391
    // A. An empty text is a check too: rows 42 and 43 stay free when the advice fits on row 41 and
    // there is no breaker note.
    const std::pair<std::pair<int, int>, const char *> golden[] = {
        {{11, 5}, ""},
        {{12, 5}, " 2 RESISTANCE HEATERS (HF-550-230) provide 1100 W"},
        {{13, 5}, "+1 NC CTB-NC-230-C"},
        {{15, 4}, "(Solution calculated for a voltage of 110-250 V)"},
        {{17, 9}, " 1000 W"},
        {{18, 9}, " 1100 W"},
        {{23, 11}, "HF-550-230"},
        {{26, 9}, "165 x 110 x 121 mm"},
        {{27, 9}, "1.2 kg"},
        {{28, 9}, "110-250 V"},
        {{29, 9}, "50/60 Hz"},
        {{30, 9}, "8.369 A"},
        {{31, 9}, "2.391 A"},
        {{32, 9}, "Price on request"},
        {{39, 3}, "2 UNITS HF-550-230 SUITABLE"},
        {{41, 3}, "THE USE OF A THERMOSTAT IS RECOMMENDED (CTB-NC-230-C)"},
        {{42, 3}, ""},
        {{43, 3}, ""},
    };
    for (const auto &[at, text] : golden)
        EXPECT_EQ(cell(at.first, at.second), QString::fromUtf8(text)) << at.first << "," << at.second;
    EXPECT_EQ(page1.sheet().text(50, 3), QStringLiteral("Necessary heating power"));
    EXPECT_EQ(page1.sheet().text(50, 14), cell(17, 9));  // the heating power of page 8
    EXPECT_EQ(page1.sheet().text(51, 3), Cargar_Texto(4105));

    // The panel text breaks lines with a carriage return and a line feed and indents each line by
    // nine spaces, so both count in the comparison.
    EXPECT_EQ(panels.texts.value("text2"), QStringLiteral("\r\n         2 UNITS HF-550-230 PROVIDE 1100 W\r\n         +1 NC CTB-NC-230-C"));
    EXPECT_EQ(panels.lines("Text4"), (QStringList{QStringLiteral("2 UNITS HF-550-230 : FITS DIMENSIONALLY "),
                                                  QStringLiteral("THE USE OF A THERMOSTAT IS RECOMMENDED (CTB-NC-230-C)"),
                                                  QStringLiteral("Solution calculated for a voltage of 110-250 V")}));
    EXPECT_EQ(panels.lines("Text6"), (QStringList{QStringLiteral("Weight: 1.2 kg"), QStringLiteral("Voltage: 110-250 V"),
                                                  QStringLiteral("Dimensions: 165 x 110 x 121 mm")}));
    EXPECT_TRUE(panels.hidden.contains(QStringLiteral("Fld_Temperatura")));
}

TEST_F(HeaterRun, UltrathinInTheUnitedStatesWithTheBreakerNoteOnItsOwnRow)
{
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv")));
    context.Tipo_Calefactora = 4;
    context.Idioma = 6;
    context.Lst_metros_pulgadas = 1;
    context.Potencia_Calefaccion = 350;
    context.Marca_Propia = 1;
    // 350 W takes two heaters of 200 W, which give 400 W, so one free place is too few and the
    // result is 0.
    fitTotal = 1; // two heaters, room for one
    Dispositivo_Control = QStringLiteral(" (") + QString(52, u'R') + QStringLiteral("+1xPROBE)"); // 101 characters of advice
    Dispositivo_Control_2 = QStringLiteral("1 Electronic R");
    EXPECT_EQ(heaterSelectionRun(context), 0);
    EXPECT_EQ(templates, QStringList{QStringLiteral("\\esquemas\\f1book6malverton_ultrathin.ss8")});
    const QString advice = Cargar_Texto(1032) + Dispositivo_Control;
    // Guards the split tested below. Text 1032 has 38 characters and the device text 63; if a
    // change to the text table altered the sum, the test would stop here with a clear cause.
    ASSERT_EQ(advice.size(), 101);
    EXPECT_EQ(cell(12, 5), QStringLiteral(" 2 RESISTANCE HEATERS (HU-200-230) provide 400 W"));
    EXPECT_EQ(cell(26, 9), QStringLiteral("19.7 x 5.9 x 0.3 in"));
    EXPECT_EQ(cell(30, 9), QStringLiteral("-"));
    EXPECT_EQ(cell(39, 3), QStringLiteral("2 UNITS HU-200-230 NOT SUITABLE"));
    // Row 41 holds at most 88 characters, so the remaining 13 go to row 42. The breaker note then
    // has to move on to row 43 instead of overwriting them.
    EXPECT_EQ(cell(41, 3), advice.left(88));
    EXPECT_EQ(cell(42, 3), advice.mid(88));
    EXPECT_EQ(cell(43, 3), Cargar_Texto(9205) + QStringLiteral(" (RW58172)"));
    EXPECT_EQ(page1.sheet().text(51, 3), QString());
    EXPECT_TRUE(panels.texts.value("Text4").startsWith(QStringLiteral("2 UNITS HU-200-230 : DOES NOT FIT DIMENSIONALLY")));
    EXPECT_TRUE(panels.texts.value("Text4").contains(QStringLiteral("\r\n") + Cargar_Texto(9205)));
}

TEST_F(HeaterRun, WithoutAStubTheHeatersAreFittedOnTheSideFaces)
{
    // Two HF-550-230 (165 x 110 mm, 1.2 kg) for 1000 W.
    struct Case
    {
        double alto, ancho;
        qint16 position, count;
        qint16 result;
        const char *verdict;
    };
    const Case cases[] = {
        {2000, 800, 0, 1, -1, "2 UNITS HF-550-230 SUITABLE"},   // room on every face
        {2000, 800, 6, 1, -1, "2 UNITS HF-550-230 SUITABLE"},   // the door alone suffices
        {180, 240, 6, 1, 0, "2 UNITS HF-550-230 NOT SUITABLE"}, // a door too small for one
        {2000, 800, 0, 0, 0, "2 UNITS HF-550-230 NOT SUITABLE"}, // no enclosure: nothing fits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.alto << " x " << c.ancho << " position " << c.position);
        Armario enclosure;
        enclosure.ALTO = c.alto;
        enclosure.ANCHO = c.ancho;
        enclosure.PROFUNDO = 600;
        enclosure.ARMARIOS_CORRECTION = QStringLiteral("RA");
        std::array<Armario, 1> set{enclosure};
        // With no callback set, the run works out the fit itself from the enclosures and the
        // position.
        context.unitsThatFit = {};
        context.Modo_Colocacion = c.position;
        // The set holds one enclosure in every case, even when the count is 0. The last case
        // therefore shows that the count decides, not the length of the set.
        context.Numero_Armarios = c.count;
        context.Armarios = set;
        EXPECT_EQ(heaterSelectionRun(context), c.result);
        EXPECT_EQ(cell(39, 3), QString::fromLatin1(c.verdict));
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST_F(HeaterRun, NullWeightFailsItsCellOnly)
{
    context.Potencia_Calefaccion = 880; // the 900 W heater of 230 V only
    // A marker from before the run. If the template were not loaded again, the failed weight cell
    // would still show it.
    page8.sheet().setStaticText(27, 9, QStringLiteral("template"));
    // The missing weight costs one prompt and one empty cell; the run still finishes, fills the
    // other cells and reports a fit.
    EXPECT_EQ(heaterSelectionRun(context), -1);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(cell(27, 9), QString()); // the template's content, reloaded
    EXPECT_EQ(cell(23, 11), QStringLiteral("HN-900-230"));
    // The lowest and highest voltage of this heater are equal, so one figure is shown instead of a
    // range such as 110-250 V.
    EXPECT_EQ(cell(15, 4), QStringLiteral("(Solution calculated for a voltage of 230 V)"));
    EXPECT_EQ(cell(31, 9), QStringLiteral("3.9 A"));
}

TEST_F(HeaterRun, NothingProposedWritesNoPage)
{
    struct Case
    {
        double P;
        bool noRange;
        QString voltage;
        int tipo;
        int message; // in text2; 0: a message box
    };
    // A power of 0 or less gives 9102 and the lack of a valid range gives 9112, both written to
    // the panel. In the last two cases the power and the range are accepted but no heater is found
    // for that voltage and type, which is reported in a message box instead.
    const Case cases[] = {
        {0, false, "230", 1, 9102}, {-15, false, "230", 1, 9102}, {500, true, "230", 1, 9112},
        {500, false, "24", 1, 0},    {500, false, "400", 4, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " W " << c.voltage.toStdString() << " V type " << c.tipo);
        context.Potencia_Calefaccion = c.P;
        context.Ninguna_Gama_Valida = c.noRange;
        context.fld_tension = c.voltage;
        context.Tipo_Calefactora = c.tipo;
        // The cases share one fixture, so the panel texts and prompts are emptied each time;
        // otherwise a message from the case before could satisfy the check.
        panels.texts.clear();
        prompts.clear();
        EXPECT_EQ(heaterSelectionRun(context), 0);
        EXPECT_EQ(Informe_Resistencias, 0);
        // The list is not cleared between cases, so it also proves that none of the earlier ones
        // loaded a template.
        EXPECT_TRUE(templates.isEmpty());
        EXPECT_EQ(page1.sheet().text(50, 3), QString());
        if (c.message) {
            EXPECT_EQ(panels.texts.value("text2"), QStringLiteral("\r\n         ") + Cargar_Texto(c.message));
            EXPECT_TRUE(prompts.texts().isEmpty());
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(9113)});
        }
    }
    // An unreadable catalogue: one error box.
    context.fld_tension = QStringLiteral("230");
    context.cataloguePath = dir->filePath(QStringLiteral("missing.sqlite"));
    prompts.clear();
    EXPECT_EQ(heaterSelectionRun(context), 0);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(Informe_Resistencias, 0);
}

} // namespace
