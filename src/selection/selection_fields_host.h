#pragma once
// The window whose input fields the heating, fan and fan-box selections read by their names.
// The main window sets it; tests give a widget of their own.
class QWidget;

class SelectionFieldsHost
{
public:
    virtual ~SelectionFieldsHost();
    // The widget that holds the named fields; nullptr while there is none.
    virtual const QWidget *fieldsWindow() const = 0;
};

// The widget of the host set last; nullptr without a host (the fields then read empty).
const QWidget *selectionFieldsWindow();
void setSelectionFieldsHost(SelectionFieldsHost *host);
