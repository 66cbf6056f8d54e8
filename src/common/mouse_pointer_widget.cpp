/*
 * Sets the busy cursor only when no override is active, and removes all overrides.
 */
#include "common/mouse_pointer_widget.h"

#include <QApplication>

void setBusyPointer()
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void setNormalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
