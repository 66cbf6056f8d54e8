#pragma once
// What the page checks, the family choice and the calculation run need of the window that
// holds the wizard's pages: its controls (read by name), the solution page and its areas.
#include "common/installed_host.h"

#include <QString>

class QWidget;
class SolutionPage;

class DesignWindowHost
{
public:
    virtual ~DesignWindowHost();
    // The window whose controls the inputs are read from by name.
    virtual QWidget *window() = 0;
    // Builds the input pages once, before their controls are read.
    virtual void buildPages() = 0;
    virtual SolutionPage *solutionPage() = 0;
    // The hidden mark that turns the page checks on ("NOU").
    virtual QString pageChecksMark() const = 0;
    virtual void switchToPage(int page) = 0;
    // Lays the power page's controls out again.
    virtual void layoutPowerPage() = 0;
    // The results area shown, the logger's area hidden.
    virtual void showResultsArea() = 0;
    virtual void setReportsAreaVisible(bool visible) = 0;
    virtual void hideDataloggerArea() = 0;
    // The logger's area shown in place of the results; returns the area its workspace docks into.
    virtual QWidget *showDataloggerArea() = 0;
};

// The host of the program's window; nullptr while there is none.
inline DesignWindowHost *designWindowHost() { return installedHost<DesignWindowHost>(); }
inline void setDesignWindowHost(DesignWindowHost *host) { installedHost<DesignWindowHost>() = host; }
