#pragma once
// The start-up check of the display: at least 800 pixels across and more than 16 colours.
#include <QString>

// Number of colours of a display: 2 raised to (colour planes x bits per pixel).
double Numero_Colores(int planes, int bitsPerPixel);

// Screen resolution as shown in the warning: " 1024 x  768" (general number form).
QString resolutionText(int widthPixels, int heightPixels);
extern QString Resolucion_Pantalla;

// True when the display is below what the windows are laid out for. The height is not tested.
bool displayInsufficient(double colours, int widthPixels);

// The warning (texts 6802, 6703..6706, loaded straight from the table: a missing one fails).
QString displayWarningText(const QString &resolution, double colours);
