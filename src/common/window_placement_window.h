#pragma once
// Placing a window on the screen and keeping the main window's state between runs.
class QWidget;

// Centring a window is Centrar_Formulario in common/window_helpers_widget.h.
#include "common/window_helpers_widget.h"

// Writes the window's Left, Top, Height, Width (twips) and WindowState to the settings store.
void Guardar_Posicion_Ventana(QWidget *window);
// Maximises the window when the stored WindowState is not 0, else puts it in the normal state.
void Restaurar_Estado_Ventana(QWidget *window);
