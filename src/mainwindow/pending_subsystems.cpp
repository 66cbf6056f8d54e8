#include "mainwindow/pending_subsystems.h"

// Completed by the air-conditioner and heat-exchanger selection.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &) { return 0; }
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &) { return 0; }
// Completed by the fan-box selection.
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &) { return 0; }
// Completed by the heater selection.
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &) { return 0; }

// Completed by the heater and control-device selection.
void openControlDeviceChooser() {}

// Completed by the heater selection.
void resizeHeaterPanel() {}

FitCounts pendingAirConditionerFit(const QString &, qint16, std::span<Armario>) { return FitCounts(); }
void pendingAirConditionerAlternatives(const AlternativesRequest &) {}
qint32 &pendingNumeroClimatizadoresUsuario()
{
    static qint32 usuario = -1;
    return usuario;
}

void showFanRecalculationRow(const FanCompletion &) {}
