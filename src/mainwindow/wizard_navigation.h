#pragma once
// Changing the page of the seven-page wizard: the one procedure behind every tab click and
// every call that shows a page, written against a small host so that it runs without a window.
//
// Tab index 0..6: project data, enclosure, temperature, dissipated power, thermal solution,
// results, reports. Panel n + 1 is the page of tab n; panel 0 is the empty start panel.
#include "common/failure.h"

namespace Wizard {
constexpr int tabCount = 7;
constexpr int panelCount = 8;
constexpr int solutionTab = 4;
constexpr int resultsTab = 5;
constexpr int reportsTab = 6;
constexpr int leaveSolutionQuestion = 9991; // the current thermal solution will be erased
constexpr int selectSolutionQuestion = 9992; // no thermal solution selected; select one?

inline bool isInputPage(int tab) { return tab >= 0 && tab <= 3; }

// The question a move asks before it happens (0 for none). Only a design project (kind 1)
// asks: leaving the results or reports page for an input page (9991), or jumping from an
// input page to the results or reports page (9992).
int questionFor(int projectKind, int shownTab, int targetTab);

class Host
{
public:
    virtual ~Host() = default;
    virtual int projectKind() const = 0;
    virtual bool panelVisible(int panel) const = 0;
    virtual void setPanelVisible(int panel, bool visible) = 0;
    virtual bool tabSelected(int tab) const = 0;
    virtual void setTabSelected(int tab, bool selected) = 0;
    // Asks a question (Yes / No, Yes preselected); true for Yes.
    virtual bool confirm(int textNumber) = 0;
    // The page-change routine: checks the pages, prepares the page entered, may turn back.
    virtual void changePage(int leftTab, int enteredTab) = 0;
    virtual bool dataloggerReportPresent() const = 0;
    virtual void selectDataloggerReport() = 0;
    // Reports a failed step; the procedure goes on with its next step.
    virtual void reportFailure(const Failure &failure) = 0;
};

// The tab index of the page shown: the highest visible panel less one (-1: start panel or none).
int shownTab(const Host &host);

// Pb_Tab_Principal_Click: shows the page of a tab (see the steps in the .cpp). Without `ask`
// the confirmations are left out (a new project opening on its first page).
void changeTab(Host &host, int index, bool ask = true);
} // namespace Wizard
