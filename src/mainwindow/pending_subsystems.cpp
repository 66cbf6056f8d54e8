#include "mainwindow/pending_subsystems.h"

// Completed by the air-conditioner and heat-exchanger selection.
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &) { return 0; }
// Completed by the fan-box selection.
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &) { return 0; }

// Completed by the mounting fit: the units of the heater model that fit on the set.
qint16 heaterUnitsThatFit(const Datos_Equipo &)
{
    return 0;
}

// Completed by the heater and control-device selection.
void openControlDeviceChooser() {}

// Completed by the heater selection.
void resizeHeaterPanel() {}

