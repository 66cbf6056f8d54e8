#pragma once
// Power dissipated inside the set, as the user gave it on the dissipated-power page.
#include <QString>
#include <QtGlobal>

// The power page's method options and value fields.
struct DissipatedPowerInputs
{
    bool chk_conocida = false;     // known power
    bool chk_desconocida = false;  // from the equipment list
    bool chk_desconocida2 = false; // from measured temperatures
    QString fld_pd_conocida;
    QString fld_pd_desconocida;
    QString fld_pd_desconocida2;
};

// The chosen method's field as a number (no option chosen reads fld_pd_desconocida2);
// stored in Potencia_Disipada and returned.
double Calculo_Potencia_Disipada(const DissipatedPowerInputs &inputs);

// The report cell of the dissipated power: the full value in number form + " W", and with the
// measured method the temperatures, in °C (Lst_Tipo_Temperatura 0) or in °F whole form.
// The °F form fails (overflow) outside the 16-bit range; the caller then blanks its cell.
QString dissipatedPowerCellText(const DissipatedPowerInputs &inputs, double potencia, double Ti_Medida,
                                double Te_Medida, int Lst_Tipo_Temperatura);

// The results-window field: 18 blanks, the full value in number form, " W".
QString dissipatedPowerPanelText(double potencia);
