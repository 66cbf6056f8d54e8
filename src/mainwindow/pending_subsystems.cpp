#include "mainwindow/pending_subsystems.h"

// Completed by the air-conditioner and heat-exchanger selection.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &) { return 0; }
