#pragma once
// Moving to the next field with Enter or the arrows, and centring a window on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// After a key is released in the window: Enter (13), Up (38) or Down (40) in a text box
// moves the focus to the next control of the tab order (Up too). Then the pending window
// events run, for every key.
void Tecla_Siguiente_Campo(QWidget *window, int keyCode);

// True when the widget is a text box (a line or multi-line text field, not the editor of a
// combo box, a spin box or a grid cell).
bool isTextBox(const QWidget *widget);

// Places a window inside the available area of its screen (without the desktop's panels),
// no larger than that area and centred in it; a window larger than the area is held to it (its
// minimum size yields, and it grows no larger).
// A maximised or full-screen window and a window shown inside another are left as they are.
// Every window of the program opens through it (installWindowPlacement).
void Centrar_Formulario(QWidget *window);
// The top-left corner that centres a window of that size on the screen area.
QPoint centredTopLeft(const QRect &screen, const QSize &window);
// The outer rectangle of a window of that outer size placed on the area: no larger than the
// area, centred in it.
QRect placedOnArea(const QRect &area, const QSize &window);
// Places every window of the application with Centrar_Formulario when it is first shown.
// Call once the QApplication is in place.
void installWindowPlacement();
