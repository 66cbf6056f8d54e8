#include "mainwindow/pending_subsystems.h"

// Completed by the ambient and climate inputs (weather map).
void Configurar_Scripts_Navegador() {}

// Completed by the report viewer.
void selectDataloggerReportPage() {}

// Completed by the air-conditioner and heat-exchanger selection.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &) { return 0; }
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &) { return 0; }
qint16 Calculo_Climatizadores(FamilyArguments &) { return 0; }
// Completed by the fan and fan-box selection.
qint16 Calculo_Ventiladores(FamilyArguments &) { return 0; }
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &) { return 0; }
// Completed by the heater selection.
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &) { return 0; }

// Completed by the dissipated-power estimation.
void dxTreelistPotencia_Guardar_Datos(TreeList *, int, bool) {}

// Completed by the heater and control-device selection.
void openControlDeviceChooser() {}

// Completed by the thermal balance on the windows and the results window.
void runThermalBalance() {}
void runClosingRows() {}
DrawingView *resultsDrawing() { return nullptr; }
void showResultsWindow() {}
void hideResultsWindow() {}
void showNoEquipmentNeeded() {}
void showSelfConvection() {}
