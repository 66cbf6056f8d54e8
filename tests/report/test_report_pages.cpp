// The page list built from the present flags, and the navigation over it.
#include "../support/print_qt.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "report/report_page_list.h"
#include "report/report_state.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The cases fill this by position, so reordering the fields would change their meaning. Fields
// left out are 0, which lets setFlags({}) switch everything off.
struct Flags
{
    qint16 fans = 0, coolers = 0, water = 0, air = 0, heaters = 0, logger = 0;
};

void setFlags(const Flags &f)
{
    Informe_Ventiladores = f.fans;
    Informe_Climatizadores = f.coolers;
    Informe_Intercambiador_Agua = f.water;
    Informe_Intercambiador_Aire = f.air;
    Informe_Resistencias = f.heaters;
    Informe_Datalogger = f.logger;
}

// The report flags, drawing names and program folder are globals that outlive a test, so they are
// reset around each one, while the list and the grids are new every time.
class PageListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dibujo_Ventilador.clear();
        Dibujo_Ventilador_2.clear();
    }
    void TearDown() override
    {
        setFlags({});
        ProgramPaths::setProgramFolder(QString());
    }

    // The main window's order on entering the reports page.
    void enter(const PageListInputs &in = {})
    {
        // The position has to be there before page 1 is shown and the list is built. Flags must be
        // set before calling enter, since inicio reads them.
        list.fld_numero1 = QStringLiteral("1");
        PageList::posicionar(list, 1, grids);
        PageList::inicio(list, in, grids);
    }

    std::vector<int> visibleTabs() const
    {
        std::vector<int> tabs;
        for (int i = 0; i < 8; ++i)
            if (list.tabVisible[i])
                tabs.push_back(i);
        return tabs;
    }

    ReportGrids grids;
    ReportPageList list;
    QStringList alerts() const { return prompts.texts(); }
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
};
} // namespace

TEST_F(PageListTest, thePresentFlagsListTheirPagesInPageOrder)
{
    // Pages are numbered from 1 and tabs from 0, and there is no page 5 here: pages up to 4 sit on
    // tab page - 1, later ones on tab page - 2, so page 8 is on tab 6.
    struct Case { const char *name; Flags flags; PageListInputs in; QList<int> pages; std::vector<int> tabs; };
    // Page 2 needs both the option and a power other than zero; the cases before this one's use
    // each lack one of them.
    const PageListInputs estimated{true, QStringLiteral("850"), QString()};
    const Case cases[] = {
        {"known power, no selection", {}, {}, {1}, {0}},
        {"estimated power of 0 W", {}, {true, QStringLiteral(" 0"), QString()}, {1}, {0}},
        {"estimated power without the option", {}, {false, QStringLiteral("850"), QString()}, {1}, {0}},
        {"estimated power", {}, estimated, {1, 2}, {0, 1}},
        {"everything", {1, 1, 1, 1, 1, 1}, estimated, {1, 2, 3, 4, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"fans and heaters", {1, 0, 0, 0, 1, 0}, {}, {1, 3, 8}, {0, 2, 6}},
        {"flags of 2 and -1 are absent", {2, -1, 2, -1, 2, -1}, {}, {1}, {0}},
        {"exchangers and logger", {0, 0, 1, 1, 0, 1}, {}, {1, 6, 7, 9}, {0, 4, 5, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new list, so that tabs made visible by the previous case cannot hide a missing one.
        list = ReportPageList();
        setFlags(c.flags);
        enter(c.in);
        EXPECT_EQ(PageList::listedPages(list), c.pages);
        EXPECT_EQ(visibleTabs(), c.tabs);
        EXPECT_EQ(list.fld_total1, QString::number(c.pages.size()));
        EXPECT_EQ(list.shownGrid(), 1);
        // The tag is the place in the list, not the page number: with pages 1, 3 and 8, tab 6
        // carries 3.
        for (int i = 0; i < int(c.tabs.size()); ++i)
            EXPECT_EQ(list.tabTag[c.tabs[i]], QString::number(i + 1));
    }
}

TEST_F(PageListTest, navigationStaysWithinTheListAndShowsOneGrid)
{
    setFlags({1, 0, 0, 0, 1, 0});  // pages 1, 3, 8
    enter();
    struct Step { const char *action; int position; int grid; };
    // Each step starts where the one before ended. The first previous and the third next run into
    // the ends of the list and must stay put.
    const Step steps[] = {
        {"previous", 1, 1}, {"next", 2, 7}, {"next", 3, 6}, {"next", 3, 6},
        {"first", 1, 1},    {"last", 3, 6}, {"previous", 2, 7},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.action);
        // A std::string makes the comparisons below go by content; two const char pointers would
        // be compared by address.
        const std::string a = s.action;
        if (a == "next") PageList::pb_next1_Click(list, grids);
        if (a == "previous") PageList::pb_previous1_Click(list, grids);
        if (a == "first") PageList::pb_first1_Click(list, grids);
        if (a == "last") PageList::pb_last1_Click(list, grids);
        EXPECT_EQ(list.fld_numero1, QString::number(s.position));
        EXPECT_EQ(list.shownGrid(), s.grid);
        EXPECT_EQ(std::count(list.gridVisible.begin(), list.gridVisible.end(), true), 1);
        // Grid numbers follow neither pages nor tabs: page 3 is grid 7 on tab 2, and page 8 is
        // grid 6 on tab 6.
        EXPECT_TRUE(list.tabCurrent[s.grid == 1 ? 0 : s.grid == 7 ? 2 : 6]);
    }
}

TEST_F(PageListTest, aTabClickMakesThatTabAloneCurrentAndShowsItsPage)
{
    setFlags({0, 1, 0, 0, 0, 1});  // pages 1, 4, 9
    enter();
    EXPECT_EQ(list.tabCurrent, (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    // Switched on beforehand so that the last check can see the page change turn it off.
    grids.fpSpread3.setSetting(GridSetting::RowHeaders, 1);

    // The argument is the tab index. Tab 7 holds page 9, third in the list of 1, 4 and 9, hence
    // position 3.
    PageList::Pb_Boton2_Click(list, 7, grids);  // the main window opens the data-logger page so
    EXPECT_EQ(list.fld_numero1, QStringLiteral("3"));
    EXPECT_EQ(list.shownGrid(), 9);
    EXPECT_EQ(list.tabCurrent, (std::array<bool, 8>{false, false, false, false, false, false, false, true}));

    PageList::Pb_Boton2_Click(list, 3, grids);
    EXPECT_EQ(list.shownGrid(), 3);
    EXPECT_FALSE(grids.fpSpread3.settingOn(GridSetting::RowHeaders));  // page 4 gets the report look
}

TEST_F(PageListTest, anEmptyOrUnreadableSlotShowsPageOne)
{
    list.pagina[4] = QString();
    list.pagina[5] = QStringLiteral("x");
    for (qint16 position : {qint16(4), qint16(5), qint16(0), qint16(12)}) {
        // Hides every grid first, so the one found afterwards was shown by this call and not by
        // the previous position.
        list.gridVisible.fill(false);
        PageList::posicionar(list, position, grids);
        EXPECT_EQ(list.shownGrid(), 1) << position;
    }
}

TEST_F(PageListTest, fanDiagramsArePlacedOnlyForAPlainFanReport)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("esquemas"));
    // Both pictures really exist on disk, so a grille that does not appear below was left out on
    // purpose and not for want of its file.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("esquemas/fan_a.jpg"))));
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("esquemas/fanbox_rejillaip55.jpg"))));
    // TearDown clears this path again, because the temporary folder is deleted when the test body
    // ends.
    ProgramPaths::setProgramFolder(dir.path());
    setFlags({1, 0, 0, 0, 0, 0});

    Dibujo_Ventilador = QStringLiteral("fan_a");
    // A row count other than the 64 of a placed diagram, so an untouched sheet can be told apart.
    grids.fpSpread7.sheet().setRowCount(55);
    enter({false, QString(), QStringLiteral("FANBOX")});
    EXPECT_EQ(grids.fpSpread7.sheet().rowCount(), 55);
    EXPECT_TRUE(grids.fpSpread7.sheet().pictureRegions().empty());

    // A plain fan report after a fan-box run: the fan-box grille is not placed again.
    Dibujo_Ventilador_2 = QStringLiteral("fanbox_rejillaip55");
    enter({false, QString(), QStringLiteral("NORMAL")});
    const Sheet &fans = grids.fpSpread7.sheet();
    EXPECT_EQ(fans.rowCount(), 64);
    // Must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(fans.pictureRegions().size(), 1u);
    EXPECT_EQ(fans.pictureRegions().front().block, Block::ofSpan(4, 43, 15, 12));
    EXPECT_TRUE(Dibujo_Ventilador_2.isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
}
