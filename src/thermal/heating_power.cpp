/*
 * Works out heater power as surface times k times a temperature difference, which comes either
 * from two entered temperatures or from the humidity. Both ways go through one helper that renews
 * the shared surface, and both store the power as well as returning it.
 */
#include "thermal/heating_power.h"

#include "common/number_text.h"
#include "thermal/calculation_results.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"

namespace {
// Surface and k of the set; the surface stored as the heater page expects.
double surfaceTimesK(qint16 modo, qint16 count, std::span<const Armario> set, double K_Usuario)
{
    // Calculo_Superficie keeps the old total when no mode is chosen; clearing it first makes the
    // power 0 then, instead of one based on an earlier set.
    Superficie_Efectiva_Total = 0;
    Calculo_Superficie(modo, count, set);
    return Superficie_Efectiva_Total * heatTransferCoefficient(count, set, K_Usuario);
}
} // namespace

double calculo_pa_calefactoras(const QString &fld_td_min, const QString &fld_te_min, qint16 modo, qint16 count,
                               std::span<const Armario> set, double K_Usuario)
{
    const double Sk = surfaceTimesK(modo, count, set, K_Usuario);
    const double td_min = leadingNumber(fld_td_min);
    const double te_min = leadingNumber(fld_te_min);
    // The sign is kept: 10 °C wanted, 15 °C outside and Sk = 20 give -100 W.
    Potencia_Autoconveccion = (td_min - te_min) * Sk;
    return Potencia_Autoconveccion;
}

double calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(const QString &fld_Humedad, qint16 modo, qint16 count,
                                                         std::span<const Armario> set, double K_Usuario,
                                                         QList<Failure> *failures)
{
    const double Sk = surfaceTimesK(modo, count, set, K_Usuario);
    qint16 RH = 0;
    try {
        // When the conversion throws, RH keeps its 0, which lies below the first band, so the
        // power becomes 0.
        RH = toInt16(leadingNumber(fld_Humedad));
    } catch (const Failure &failure) {
        if (failures)
            failures->append(failure);
    }
    Potencia_Autoconveccion = Sk * humidityTemperatureRise(RH);
    return Potencia_Autoconveccion;
}

// The bands meet at their limits, so the rise has no jump from 50 to 100: 60 gives 5 and 70 gives
// 7.5. As an example, 85 gives 10 + 0.25 · 5 = 11.25.
double humidityTemperatureRise(qint16 RH)
{
    if (RH < 50 || RH > 100)
        return 0;
    if (RH < 60)
        return 0.5 * (RH - 50);
    if (RH < 70)
        return 5 + 0.25 * (RH - 60);
    if (RH < 80)
        return 7.5 + 0.25 * (RH - 70);
    if (RH < 90)
        return 10 + 0.25 * (RH - 80);
    return 12.5 + 0.25 * (RH - 90);
}
