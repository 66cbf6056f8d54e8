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

// Moves the window so that it stands in the middle of its screen; a window larger than the
// screen gets a negative position.
void Centrar_Formulario(QWidget *window);
// The top-left corner that centres a window of that size on the screen area.
QPoint centredTopLeft(const QRect &screen, const QSize &window);
