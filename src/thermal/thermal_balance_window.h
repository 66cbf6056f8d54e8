#pragma once
// The balance routines on the window of the wizard's pages: the inputs read from its controls by
// name, the results written into the results window and report page 1.
#include "thermal/balance_report.h"

class QWidget;

// The inputs as the main window's controls show them; defaults for controls it lacks.
DesignInputs readDesignInputs(QWidget *mainWindow);
// The results window of the run and the report grids.
BalanceTargets balanceTargets();
// The model's context of the project (coefficients, the chosen range and colour).
OutdoorModelContext outdoorModelContext();

// CalculosIniciales and Rellenar_Informe_Datos_Generales with what the run passes them:
// the installation mode, fld_te_max, fld_td_max, Fld_Radiacion, write -1, the project's set.
void runCalculosIniciales();
void runRellenarInformeDatosGenerales();
// Calculo_Superficie and the heaters' wall exchange (calculo_pa_calefactoras, at high humidity
// its own case) on the inputs of the given window.
void runCalculoSuperficie(QWidget *window);
void runHeaterWallExchange(QWidget *window, bool highHumidity);
