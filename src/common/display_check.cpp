/*
 * Works out a display's colour count and resolution text, tests them against the minimum and
 * builds the warning.
 */
#include "common/display_check.h"

#include "common/number_text.h"
#include "common/texts.h"

#include <cmath>

QString Resolucion_Pantalla;

double Numero_Colores(int planes, int bitsPerPixel)
{
    // Multiplied as doubles, so the product cannot overflow an int: 1 plane of 24 bits gives
    // 16777216.
    return std::pow(2.0, double(planes) * double(bitsPerPixel));
}

QString resolutionText(int widthPixels, int heightPixels)
{
    return generalNumberText(widthPixels) + QStringLiteral(" x ") + generalNumberText(heightPixels);
}

bool displayInsufficient(double colours, int widthPixels)
{
    // Exactly 16 colours is too few, while exactly 800 pixels is enough.
    return colours <= 16 || widthPixels < 800;
}

QString displayWarningText(const QString &resolution, double colours)
{
    const QString br = QStringLiteral("\r\n");
    return Texts::require(6802) + br + br + Texts::require(6703) + br + Texts::require(6704) + resolution + br
        + Texts::require(6705) + generalNumberText(colours) + br + br + Texts::require(6706);
}
