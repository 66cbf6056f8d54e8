/*
 * Docks one widget in another: dockForm sets the parent, lets posDockForm place the window and
 * then shows it.
 */
#include "common/window_embedding_widget.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

void dockForm(QWidget *window, QWidget *container, bool sizeToContainer)
{
    if (!window || !container)
        return;
    // Changing the parent hides a widget, so a window already docked here is spared that.
    if (window->parentWidget() != container)
        window->setParent(container, Qt::Widget);
    posDockForm(window, container, sizeToContainer);
    window->setWindowState(Qt::WindowNoState);
    window->show();
}

void posDockForm(QWidget *window, QWidget *container, bool sizeToContainer)
{
    if (!window || !container)
        return;
    QLayout *layout = container->layout();
    if (sizeToContainer) {
        if (!layout) {
            layout = new QVBoxLayout(container);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        if (layout->indexOf(window) < 0)
            layout->addWidget(window);
        // The layout resizes the window only when next activated; this gives the size at once.
        window->setGeometry(container->contentsRect());
    } else {
        // Left in the layout, the window would be resized with the container again.
        if (layout && layout->indexOf(window) >= 0)
            layout->removeWidget(window);
        window->move(0, 0);
    }
}
