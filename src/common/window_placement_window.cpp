/*
 * Saves a window's outer rectangle and state to the settings, and on restore applies only the
 * stored maximised-or-normal choice, leaving position and size alone.
 */
#include "common/window_placement_window.h"

#include "common/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr int twipsPerPixel = 15;
} // namespace

void Guardar_Posicion_Ventana(QWidget *window)
{
    if (!window)
        return;
    const QRect frame = window->frameGeometry();
    Settings::WindowPlacement placement;
    placement.left = frame.left() * twipsPerPixel;
    placement.top = frame.top() * twipsPerPixel;
    placement.height = frame.height() * twipsPerPixel;
    placement.width = frame.width() * twipsPerPixel;
    // Minimised is tested first, so a window that is both minimised and maximised is stored as 1.
    placement.windowState = window->isMinimized() ? 1 : window->isMaximized() ? 2 : 0;
    Settings::saveWindowPlacement(placement);
}

void Restaurar_Estado_Ventana(QWidget *window)
{
    if (!window)
        return;
    // Only the two state bits concerned are changed, so a full-screen flag, for one, survives.
    if (Settings::storedWindowStateMaximised())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}
