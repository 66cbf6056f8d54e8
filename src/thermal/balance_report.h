#pragma once
// The thermal balance with its write side: the powers in report page 1 and in the panels of
// the results window, the clearing of the results, the heating powers of the heater page and
// the closing rows of page 1.
#include "project/armario.h"
#include "report/report_pages.h"
#include "results/results_panels.h"
#include "thermal/design_inputs.h"
#include "thermal/outdoor_model.h"

#include <span>

// Where the routines write: the results window's panels and the report grids.
struct BalanceTargets
{
    ResultsPanels &panels;
    ReportGrids &grids;
};

// Potencia_Disipada from the chosen method's field; with `write` non-zero also row 48 and the
// dissipated-power panel (Text11, Text12). Failures show text 1037 with the error.
double Calculo_Potencia_Disipada(qint16 write, const DesignInputs &inputs, BalanceTargets targets);

// The wall power for Ta and Tb (texts, °C), stored in Potencia_Autoconveccion with the surface;
// with `write` non-zero also the project header, row 47 and the wall-power panel (Text9,
// Text10). A power beyond the whole form blanks row 47 and Text10 with one box (text 1036).
double Calculo_Potencia_Autoconveccion(const QString &Ta, const QString &Tb, qint16 write, qint16 count,
                                       std::span<const Armario> set, const DesignInputs &inputs,
                                       BalanceTargets targets);

// The whole balance of a run: wall power, dissipated power, required power (indoors or in
// the sun); with write -1 the temperature frame is hidden first, and with write on the
// report captions are reloaded and the results cleared. Failures show the standard box.
void CalculosIniciales(qint16 modo, const QString &te_max, const QString &td_max, const QString &radiacion,
                       qint16 write, qint16 count, std::span<const Armario> set, const DesignInputs &inputs,
                       const OutdoorModelContext &context, BalanceTargets targets);

// Empties the result fields of the selections and heads the required-power panel. Each step
// runs on its own, so a failing one is reported and the others still clear.
void Limpiar_Resultados(ResultsPanels &panels);

// The heating powers of the heater page (normal and high-humidity case): the project header
// of the single set, the power in Potencia_Autoconveccion and in Text9/Text10. Failures show
// text 1019 and the error; a power beyond the whole form blanks Text10.
void calculo_pa_calefactoras(qint16 count, std::span<const Armario> set, const DesignInputs &inputs,
                             BalanceTargets targets);
void calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(qint16 count, std::span<const Armario> set,
                                                       const DesignInputs &inputs, BalanceTargets targets);

// The closing rows of report page 1 after a run: the required power (row 49, Text14), the
// installation, the enclosure range and colour, the radiation, the map rows, the length of
// the page (59 rows, or 93 in the map case) and the footer. Nothing when `write` is 0.
void Rellenar_Informe_Datos_Generales(qint16 write, std::span<const Armario> set, const DesignInputs &inputs,
                                      BalanceTargets targets);

// The map case: outdoors with a station caption of 5 characters or more.
bool generalPageShowsMap(bool indoor, const QString &Texto_Ubicacion);
// The required-power text of row 49: whole form + " W". Fails beyond the 16-bit range.
QString requiredPowerText(double potencia);
