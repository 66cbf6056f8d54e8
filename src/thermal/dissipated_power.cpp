/*
 * Reads the dissipated power from the field of the chosen method, keeps it in Potencia_Disipada,
 * and words a power for the report cell and the results window.
 */
#include "thermal/dissipated_power.h"

#include "common/number_text.h"
#include "common/texts.h"
#include "thermal/calculation_results.h"

double Calculo_Potencia_Disipada(const DissipatedPowerInputs &inputs)
{
    // The order settles the case of several options set: known power comes before the equipment
    // list, and both before the measured method.
    const QString &field = inputs.chk_conocida      ? inputs.fld_pd_conocida
                           : inputs.chk_desconocida ? inputs.fld_pd_desconocida
                                                    : inputs.fld_pd_desconocida2;
    Potencia_Disipada = leadingNumber(field);
    return Potencia_Disipada;
}

QString dissipatedPowerCellText(const DissipatedPowerInputs &inputs, double potencia, double Ti_Medida,
                                double Te_Medida, int Lst_Tipo_Temperatura)
{
    // The full value whatever the locale's decimal separator.
    QString text = powerNumberText(potencia) + QStringLiteral(" W");
    // Stricter than the choice of field above: with no option set, the temperatures are left out.
    const bool measured = !inputs.chk_conocida && !inputs.chk_desconocida && inputs.chk_desconocida2;
    if (!measured)
        return text;
    if (Lst_Tipo_Temperatura == 0) {
        const QString unit = Cargar_Texto(7052);
        return text + QStringLiteral(" (Ti=") + generalNumberText(Ti_Medida) + unit + QStringLiteral("; Te=")
               + generalNumberText(Te_Medida) + unit + QStringLiteral(")");
    }
    const QString unit = Cargar_Texto(7053);
    // 35 °C is written as 35 * 1.8 + 32 = 95.
    return text + QStringLiteral(" (Ti=") + wholeNumberText(Ti_Medida * 1.8 + 32) + unit + QStringLiteral("; Te=")
           + wholeNumberText(Te_Medida * 1.8 + 32) + unit + QStringLiteral(")");
}

QString dissipatedPowerPanelText(double potencia)
{
    return QString(18, u' ') + powerNumberText(potencia) + QStringLiteral(" W");
}
