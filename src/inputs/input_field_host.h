#pragma once
// What the typed input fields ask of the window they sit in: the help text the window's
// tooltips hold for a field, and the status bar that echoes it.
#include <QString>

class QLineEdit;

class InputFieldHost
{
public:
    virtual ~InputFieldHost() = default;
    // The help text registered for a field; empty when none is.
    virtual QString helpText(const QLineEdit *field) const = 0;
    // The status bar: none when the window has no command bar.
    virtual bool hasStatusBar() const = 0;
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString &text) = 0;
};
