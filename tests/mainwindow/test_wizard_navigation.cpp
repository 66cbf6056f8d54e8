/*
 * Drives Wizard::changeTab and Wizard::questionFor against a fake host that keeps panels and tabs
 * as plain flags, so page changes can be checked without widgets. A test sets the page shown,
 * queues the yes or no answers and calls changeTab, which acts on the flags through the host
 * interface. The host logs questions, page changes and failures in call order, and the test
 * compares these logs with the final flags. Its page-change callback can call changeTab again or
 * throw, which covers nested changes and failing pages.
 */
#include "mainwindow/wizard_navigation.h"

#include <QList>
#include <QPair>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Panels and tabs as flags; questions answered from a list; page changes logged.
class FakeHost : public Wizard::Host
{
public:
    // Panel numbers run one ahead of tab numbers: panel 0 is the start panel, which has no tab. A
    // shownTab of 5 sets panels[6] and tabs[5]; -1 sets panels[0] and leaves the tabs off.
    explicit FakeHost(int kind = 1, int shownTab = -1) : kind(kind)
    {
        panels[shownTab + 1] = true;
        if (shownTab >= 0)
            tabs[shownTab] = true;
    }

    int projectKind() const override { return kind; }
    bool panelVisible(int panel) const override { return panels[panel]; }
    void setPanelVisible(int panel, bool visible) override { panels[panel] = visible; }
    bool tabSelected(int tab) const override { return tabs[tab]; }
    void setTabSelected(int tab, bool selected) override
    {
        tabs[tab] = selected;
        // Counts calls, not changes of state, so a tab set again to the value it already has shows
        // up as a needless restyle.
        ++restyled;
    }
    bool confirm(int textNumber) override
    {
        asked << textNumber;
        EXPECT_FALSE(answers.isEmpty()) << "unexpected question " << textNumber;
        // A question with no queued answer fails the test and counts as a no; takeFirst on an
        // empty list would not be valid.
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void changePage(int left, int entered) override
    {
        // Logged before the callback runs, so a nested change stands after the outer one that
        // caused it.
        changes << qMakePair(left, entered);
        if (onChangePage)
            onChangePage(left, entered);
    }
    bool dataloggerReportPresent() const override { return dataloggerReport; }
    void selectDataloggerReport() override { ++dataloggerSelected; }
    void reportFailure(const Failure &failure) override { failures << failure.description(); }

    int visibleTab() const { return Wizard::shownTab(*this); }
    int visiblePanels() const
    {
        int n = 0;
        for (bool p : panels)
            n += p;
        return n;
    }
    int selectedTab() const
    {
        // Gives -1 for no tab selected and -2 for two or more. Once at -2 it stays there, so a
        // third selected tab cannot turn it back into a valid index.
        int selected = -1;
        for (int i = 0; i < 7; ++i)
            if (tabs[i])
                selected = selected == -1 ? i : -2; // -2: more than one
        return selected;
    }

    int kind;
    bool panels[8] = {};
    bool tabs[7] = {};
    QList<bool> answers;
    QList<int> asked;
    QList<QPair<int, int>> changes;
    std::function<void(int, int)> onChangePage;
    bool dataloggerReport = false;
    int dataloggerSelected = 0;
    int restyled = 0;
    QStringList failures;
};
} // namespace

TEST(WizardNavigation, asksOnlyTheTwoQuestionsOfADesignProject)
{
    // A question of 0 means the change goes ahead without asking.
    struct Case { int kind, shown, target, question; };
    const Case cases[] = {
        {1, 5, 0, 9991}, {1, 5, 3, 9991}, {1, 6, 2, 9991},             // leaving the solution
        {1, 0, 5, 9992}, {1, 1, 6, 9992}, {1, 3, 5, 9992},             // skipping the solution page
        {1, 5, 4, 0},    {1, 5, 6, 0},    {1, 6, 5, 0},    {1, 6, 4, 0}, // between output pages, to the solution
        {1, 4, 5, 0},    {1, 4, 0, 0},    {1, 2, 4, 0},    {1, 0, 3, 0},
        {1, -1, 0, 0},                                                   // the first page at start-up
        {3, 1, 5, 0},    {3, 5, 0, 0},    {2, 6, 1, 0},    {5, 0, 6, 0}, // data-logger tests ask nothing
    };
    for (const Case &c : cases)
        EXPECT_EQ(Wizard::questionFor(c.kind, c.shown, c.target), c.question)
            << "kind " << c.kind << " from " << c.shown << " to " << c.target;
}

TEST(WizardNavigation, firstCallAtStartUpReplacesTheStartPanel)
{
    FakeHost host(1, -1);
    Wizard::changeTab(host, 0);
    EXPECT_FALSE(host.panels[0]);
    EXPECT_TRUE(host.panels[1]);
    EXPECT_EQ(host.visiblePanels(), 1);
    EXPECT_EQ(host.selectedTab(), 0);
    EXPECT_EQ(host.changes, (QList<QPair<int, int>>{{-1, 0}}));
}

TEST(WizardNavigation, leavingTheResultsForAnInputPageNeedsAYes)
{
    FakeHost no(1, 5);
    no.answers = {false};
    // The no must come before anything is touched: panel, tab and change log all stay as they
    // were.
    Wizard::changeTab(no, 2);
    EXPECT_EQ(no.asked, QList<int>{9991});
    EXPECT_EQ(no.visibleTab(), 5);
    EXPECT_EQ(no.selectedTab(), 5);
    EXPECT_TRUE(no.changes.isEmpty());

    FakeHost yes(1, 5);
    yes.answers = {true};
    Wizard::changeTab(yes, 2);
    EXPECT_EQ(yes.visibleTab(), 2);
    EXPECT_EQ(yes.visiblePanels(), 1);
    EXPECT_EQ(yes.selectedTab(), 2);
    EXPECT_EQ(yes.changes, (QList<QPair<int, int>>{{5, 2}}));
}

TEST(WizardNavigation, jumpingToTheReportsGoesToTheSolutionPageOnYes)
{
    FakeHost yes(1, 1);
    yes.answers = {true};
    // The target was 6, but the yes leads to page 4, and the log holds that single change from 1
    // to 4.
    Wizard::changeTab(yes, 6);
    EXPECT_EQ(yes.asked, QList<int>{9992});
    EXPECT_EQ(yes.visibleTab(), 4);
    EXPECT_EQ(yes.selectedTab(), 4);
    EXPECT_EQ(yes.changes, (QList<QPair<int, int>>{{1, 4}}));

    FakeHost no(1, 1);
    no.answers = {false};
    Wizard::changeTab(no, 6);
    EXPECT_EQ(no.visibleTab(), 1);
    EXPECT_TRUE(no.changes.isEmpty());
}

TEST(WizardNavigation, theShownPageOnlyRestylesTheTabsThatDiffer)
{
    FakeHost host(1, 2);
    host.tabs[2] = false;
    host.tabs[0] = true; // a stale style
    // Two tabs differ from the wanted state, 0 is on and 2 is off, hence two restyles. The page
    // itself is already shown, so no page change is logged.
    Wizard::changeTab(host, 2);
    EXPECT_EQ(host.selectedTab(), 2);
    EXPECT_EQ(host.restyled, 2);
    EXPECT_TRUE(host.changes.isEmpty());
    EXPECT_EQ(host.visibleTab(), 2);

    host.restyled = 0;
    Wizard::changeTab(host, 2);
    EXPECT_EQ(host.restyled, 0) << "a repeated click redraws nothing";
}

TEST(WizardNavigation, thePageChangeRoutineCanTurnBackToThePageLeft)
{
    FakeHost host(1, 3);
    // Runs while the outer changeTab is still active. The nested call logs {4, 3}, so page 4 must
    // already be the shown one when the page-change routine is called.
    host.onChangePage = [&host](int left, int entered) {
        if (entered == 4) // the page left was incomplete
            Wizard::changeTab(host, left);
    };
    Wizard::changeTab(host, 4);
    EXPECT_EQ(host.visibleTab(), 3);
    EXPECT_EQ(host.visiblePanels(), 1);
    EXPECT_EQ(host.selectedTab(), 3);
    EXPECT_EQ(host.changes, (QList<QPair<int, int>>{{3, 4}, {4, 3}}));
}

TEST(WizardNavigation, theReportsPageShowsTheDataloggerReportWhenThereIsOne)
{
    FakeHost present(1, 5);
    present.dataloggerReport = true;
    Wizard::changeTab(present, 6);
    EXPECT_EQ(present.dataloggerSelected, 1);

    FakeHost absent(1, 5);
    Wizard::changeTab(absent, 6);
    EXPECT_EQ(absent.dataloggerSelected, 0);

    // The outer call still selects it after a nested turn-back: it reads its own index.
    FakeHost turnedBack(4, 5);
    turnedBack.dataloggerReport = true;
    // Going back from 6 to 5 selects nothing by itself, so the single selection counted below
    // comes from the outer call.
    turnedBack.onChangePage = [&turnedBack](int left, int entered) {
        if (entered == 6)
            Wizard::changeTab(turnedBack, left);
    };
    Wizard::changeTab(turnedBack, 6);
    EXPECT_EQ(turnedBack.visibleTab(), 5);
    EXPECT_EQ(turnedBack.dataloggerSelected, 1);
}

TEST(WizardNavigation, aFailingPageChangeIsReportedAndTheLastStepStillRuns)
{
    FakeHost host(1, 5);
    host.dataloggerReport = true;
    // Thrown after the panels were switched, so page 6 stays shown. changeTab catches the failure
    // and hands it to the host, whose log then holds its description.
    host.onChangePage = [](int, int) { throw Failure(5, QStringLiteral("test"), QStringLiteral("broken page")); };
    Wizard::changeTab(host, 6);
    EXPECT_EQ(host.failures, QStringList{QStringLiteral("broken page")});
    EXPECT_EQ(host.visibleTab(), 6);
    EXPECT_EQ(host.dataloggerSelected, 1);
}
