#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include "thermal/calculation_run.h"

class DrawingView;
class TreeList;

// Ambient inputs: the embedded map browser's set-up at start-up.
void Configurar_Scripts_Navegador();

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

// The family selections of the calculation run. Until each lands it writes nothing, sets no
// present flag and returns 0.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &args);
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &args);
qint16 Calculo_Climatizadores(FamilyArguments &args);
qint16 Calculo_Ventiladores(FamilyArguments &args);
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &args);
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &args);

// Dissipated-power estimation: the equipment list stored again from the tree (no start node:
// the whole tree) and report page 2 rewritten from firstRow.
void dxTreelistPotencia_Guardar_Datos(TreeList *tree, int firstRow, bool write);

// Heater selection: the control-device chooser Frm_DipositivoControl, modal.
void openControlDeviceChooser();

// Thermal balance on the windows and the results window (being finished alongside):
// CalculosIniciales and Rellenar_Informe_Datos_Generales with the run's inputs, the drawing
// VDPro1 of frm_resultados (null until it exists), frm_resultados shown in its area or hidden,
// Text14 with 18 blanks and text 1082 and report page 1's "NO" cells, and the
// self-convection caption Label15 with its picture Picture1.
void runThermalBalance();
void runClosingRows();
DrawingView *resultsDrawing();
void showResultsWindow();
void hideResultsWindow();
void showNoEquipmentNeeded();
void showSelfConvection();
