#pragma once
// Showing a window inside a container of the main window instead of as a window of its own.
class QWidget;

// Makes the window a child of the container, sizes it (sizeToContainer: the container's whole
// inner area) and shows it.
void dockForm(QWidget *window, QWidget *container, bool sizeToContainer);
// Moves the docked window to the container's top left corner; sizeToContainer fills the
// container (and follows it from then on), otherwise the window keeps its own size.
void posDockForm(QWidget *window, QWidget *container, bool sizeToContainer);
