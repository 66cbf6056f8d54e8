#pragma once
// What the project's own panels (the new-project reset, the basket, the positions and the
// family tiles) need of the main window: its pages and its first show.
#include "common/installed_host.h"

#include <functional>

class EnclosurePage;
class PowerPage;
class ProjectDataPage;
class SolutionPage;
class TemperaturePage;

class ProjectPagesHost
{
public:
    virtual ~ProjectPagesHost() = default;
    // Any page may be null (not built yet); the callers then do nothing.
    virtual ProjectDataPage *projectDataPage() const = 0;
    virtual EnclosurePage *enclosurePage() const = 0;
    virtual TemperaturePage *temperaturePage() const = 0;
    virtual PowerPage *powerPage() const = 0;
    virtual SolutionPage *solutionPage() const = 0;
    // Work run once the window is on show (at once when it already is).
    virtual void whenShown(std::function<void()> work) = 0;
    virtual void showWindow() = 0;
    // The work kept for the first show, run now.
    virtual void runWorkAfterShow() = 0;
};

// The host of the program's window, set once it is built (null before and after it).
inline ProjectPagesHost *projectPagesHost() { return installedHost<ProjectPagesHost>(); }
inline void setProjectPagesHost(ProjectPagesHost *host) { installedHost<ProjectPagesHost>() = host; }
