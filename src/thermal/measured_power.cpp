#include "thermal/measured_power.h"

#include "common/number_text.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"

double Potencia_Diferencia_Temperatura(const QString &Fld_ti, const QString &Fld_te, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario)
{
    const double Ti = leadingNumber(Fld_ti);
    const double Te = leadingNumber(Fld_te);
    const double K = heatTransferCoefficient(count, set, K_Usuario);
    const double S = Superficie_Efectiva(modo, count, set);
    return (Ti - Te) * (S * K);
}

std::optional<MeasuredPower> Calcular_Potencia_Por_Temperatura(const QString &Fld_ti, const QString &Fld_te,
                                                               qint16 modo, qint16 count,
                                                               std::span<const Armario> set, double K_Usuario)
{
    if (Fld_te.isEmpty() || Fld_ti.isEmpty())
        return std::nullopt;
    const double P = Potencia_Diferencia_Temperatura(Fld_ti, Fld_te, modo, count, set, K_Usuario);
    MeasuredPower taken;
    taken.fld_pd_desconocida2 = QString::number(toInt16(P));
    taken.Ti_Medida = leadingNumber(Fld_ti);
    taken.Te_Medida = leadingNumber(Fld_te);
    return taken;
}
