#pragma once
// What the enclosure page and its routines need of the main window.
#include "common/installed_host.h"

#include <QString>

class EnclosurePage;
class clsToolTip;

class EnclosurePageHost
{
public:
    virtual ~EnclosurePageHost() = default;
    virtual EnclosurePage *enclosurePage() const = 0;
    // False until the pages not on show at start are filled.
    virtual bool pagesBuilt() const = 0;
    virtual void showEnclosurePage() = 0;               // the wizard's page of the enclosure
    virtual clsToolTip *toolTips() const = 0;           // null when the window has none
    virtual QString statusText() const = 0;             // the command bar's status text
    virtual void setStatusText(const QString &text) = 0;
};

// The host of the program's window, set once it is built (null before and after it).
inline EnclosurePageHost *enclosurePageHost() { return installedHost<EnclosurePageHost>(); }
inline void setEnclosurePageHost(EnclosurePageHost *host) { installedHost<EnclosurePageHost>() = host; }
