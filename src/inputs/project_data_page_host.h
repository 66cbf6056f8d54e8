#pragma once
// What the project-data page asks of the window it sits in: the pages its choices reach
// (once they are filled), the window's captions and command bar, and its layout.
#include <functional>

class EnclosurePage;
class QWidget;
class TemperaturePage;

class ProjectDataPageHost
{
public:
    virtual ~ProjectDataPageHost() = default;
    // Brings the project-data page forward (a field left with a value it refuses).
    virtual void showProjectDataPage() = 0;
    // The pages filled on show: whether they are, and work to run once they are (at once
    // when they already are).
    virtual bool pagesBuilt() const = 0;
    virtual void whenPagesBuilt(std::function<void()> work) = 0;
    virtual EnclosurePage *enclosurePage() const = 0;
    virtual TemperaturePage *temperaturePage() const = 0;
    // The whole window (its captions with a unit) and the panel of one of its pages (1..7).
    virtual QWidget *windowRoot() const = 0;
    virtual QWidget *pagePanel(int page) const = 0;
    // The command bar's view tool of an indoor (or an outdoor) installation.
    virtual void showInstallationViewTool(bool indoor) = 0;
    // The window's controls laid out again for the installation chosen.
    virtual void layOutWindow() = 0;
};
