#include "mainwindow/wizard_navigation.h"

#include "common/step_errors.h"

namespace Wizard {
int questionFor(int projectKind, int shownTab, int targetTab)
{
    if (projectKind != 1)
        return 0;
    const bool onOutputPage = shownTab == resultsTab || shownTab == reportsTab;
    const bool toOutputPage = targetTab == resultsTab || targetTab == reportsTab;
    if (onOutputPage && isInputPage(targetTab))
        return leaveSolutionQuestion;
    if (isInputPage(shownTab) && toOutputPage)
        return selectSolutionQuestion;
    return 0;
}

int shownTab(const Host &host)
{
    int shown = -1;
    for (int panel = 0; panel < panelCount; ++panel)
        if (host.panelVisible(panel))
            shown = panel - 1;
    return shown;
}

void changeTab(Host &host, int index, bool ask)
{
    auto report = [&host](const Failure &failure) { host.reportFailure(failure); };
    bool stop = false;

    // 1-2. The confirmations of a design project.
    runGuarded([&] {
        const int question = ask ? questionFor(host.projectKind(), shownTab(host), index) : 0;
        if (question == 0)
            return;
        const bool yes = host.confirm(question);
        if (!yes)
            stop = true;
        else if (question == selectSolutionQuestion)
            index = solutionTab;
    }, report);
    if (stop)
        return;

    // 3. Tab styles; a tab that already shows the wanted style is left alone.
    for (int tab = 0; tab < tabCount; ++tab)
        runGuarded([&] {
            const bool wanted = tab == index;
            if (host.tabSelected(tab) != wanted)
                host.setTabSelected(tab, wanted);
        }, report);

    // 4-5. A call for the page already shown only restyles the tabs.
    int left = -1;
    runGuarded([&] { left = shownTab(host); }, report);
    if (left == index)
        return;

    // 6. The new panel first, then the old one hidden.
    runGuarded([&] { host.setPanelVisible(index + 1, true); }, report);
    runGuarded([&] { host.setPanelVisible(left + 1, false); }, report);

    // 7. The page-change routine; it may call back to turn to the page left.
    runGuarded([&] { host.changePage(left, index); }, report);

    // 8. The reports page shows the data-logger report when there is one.
    runGuarded([&] {
        if (index == reportsTab && host.dataloggerReportPresent())
            host.selectDataloggerReport();
    }, report);
}
} // namespace Wizard
