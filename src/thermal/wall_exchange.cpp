/*
 * Turns the temperature difference across the walls of a set into a power, leaving the surface and
 * the result in shared variables, and formats such powers as whole watts for the report and the
 * results window.
 */
#include "thermal/wall_exchange.h"

#include "common/number_text.h"
#include "thermal/calculation_results.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"

double Calculo_Potencia_Autoconveccion(const QString &Ta, const QString &Tb, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario)
{
    // Cleared first because the surface routine leaves its result in this variable, which the
    // product below reads.
    Superficie_Efectiva_Total = 0;
    Calculo_Superficie_Informe(modo, count, set);
    const double inside = leadingNumber(Ta);
    const double outside = leadingNumber(Tb);
    const double k = heatTransferCoefficient(count, set, K_Usuario);
    Potencia_Autoconveccion = (inside - outside) * Superficie_Efectiva_Total * k;
    return Potencia_Autoconveccion;
}

QString wallPowerCellText(double potencia)
{
    return wholeNumberText(potencia) + QStringLiteral(" W");
}

QString powerPanelText(double potencia)
{
    return QString(18, u' ') + wholeNumberText(potencia) + QStringLiteral(" W");
}
