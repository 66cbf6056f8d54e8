/*
 * Derives the dissipated power from two measured temperatures and hands the rounded result to the
 * power page. The first function only computes; the second calls it, then writes the page fields.
 */
#include "thermal/measured_power.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"

double Potencia_Diferencia_Temperatura(const QString &Fld_ti, const QString &Fld_te, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario)
{
    const double Ti = leadingNumber(Fld_ti);
    const double Te = leadingNumber(Fld_te);
    const double K = heatTransferCoefficient(count, set, K_Usuario);
    // Uses the function that returns the surface without storing it, so Superficie_Efectiva_Total
    // keeps its value.
    const double S = Superficie_Efectiva(modo, count, set);
    return (Ti - Te) * (S * K);
}

void Calcular_Potencia_Por_Temperatura(const QString &Fld_ti, const QString &Fld_te, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario, MeasuredPower &page)
{
    if (Fld_te.isEmpty() || Fld_ti.isEmpty())
        return;
    qint32 shown = 0;
    try {
        // Rounding happens before the page gets its new values, so an overflow is known while the
        // old temperatures are still in place.
        shown = toInt32(Potencia_Diferencia_Temperatura(Fld_ti, Fld_te, modo, count, set, K_Usuario));
    } catch (const Failure &) {
        page.fld_pd_desconocida2.clear();
        throw;
    }
    page.fld_pd_desconocida2 = QString::number(shown);
    // Reached only after a successful conversion, so these temperatures belong to the power just
    // shown.
    page.Ti_Medida = leadingNumber(Fld_ti);
    page.Te_Medida = leadingNumber(Fld_te);
}
