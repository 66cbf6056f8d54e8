/*
 * Works out the inside temperature a set reaches with no thermal solution and words it for
 * display. The calculation runs through shared globals: two calls fill Potencia_Disipada and
 * Potencia_Autoconveccion, their difference goes into Potencia_A_Evacuar, and the outdoor model's
 * result is returned. The caption takes that temperature in °C and converts it only for show.
 */
#include "thermal/self_convection.h"

#include "common/number_text.h"
#include "common/texts.h"
#include "thermal/calculation_results.h"
#include "thermal/wall_exchange.h"

namespace {
constexpr double WarningTemperature = 55; // °C
}

double Calcular_Temperatura_Autoconveccion(const DissipatedPowerInputs &power, const QString &fld_te_max,
                                           const QString &fld_td_max, const QString &Fld_Radiacion,
                                           bool indoor, qint16 modo, qint16 count,
                                           std::span<const Armario> set, const OutdoorModelContext &context,
                                           QList<Failure> *failures)
{
    Calculo_Potencia_Disipada(power);
    Calculo_Potencia_Autoconveccion(fld_td_max, fld_te_max, modo, count, set, context.K_Usuario);
    // Both powers must be up to date before this: 500 dissipated and 300 through the walls leave
    // 200, which is also handed to the call below.
    Potencia_A_Evacuar = Potencia_Disipada - Potencia_Autoconveccion;
    return Calcular_Temperatura_Interior_Exterior(modo, leadingNumber(fld_te_max), leadingNumber(fld_td_max),
                                                  Potencia_Disipada, leadingNumber(Fld_Radiacion), !indoor,
                                                  count, set, Potencia_A_Evacuar, context, failures);
}

bool selfConvectionWarning(double Ti)
{
    return Ti > WarningTemperature;
}

QString selfConvectionCaption(double Ti, int Lst_Tipo_Temperatura)
{
    const bool celsius = Lst_Tipo_Temperatura == 0;
    const QString unit = Texts::require(celsius ? 7052 : 7053);
    const QString start = Cargar_Texto(9018);
    if (selfConvectionWarning(Ti))
        return start + (celsius ? QStringLiteral(" > 55 ") : QStringLiteral(" > 131 ")) + unit;
    // The warning test above works in °C, so 55 itself still reads "= 131" in °F.
    const double shown = celsius ? Ti : Ti * 1.8 + 32;
    return start + QStringLiteral(" = ") + generalNumberText(roundHalfEven(shown)).trimmed() + u' ' + unit;
}
