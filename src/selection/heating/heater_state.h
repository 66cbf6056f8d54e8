#pragma once
// Shared values of the heater family, set by the heater page and read by the run.
#include <QtGlobal>

// Catalogue heater type of the chosen range: 2 aluminium, 0 insulated, 1 insulated with fan,
// 4 ultrathin. 0 at each load of the heater page and while no range is valid.
extern qint16 Tipo_Calefactora;
// Set by the heater page when no heater range suits the supply and the risks (message 9112).
extern bool Ninguna_Gama_Valida;
