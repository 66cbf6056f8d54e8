#pragma once
// Which report pages have been filled (1) since the last new project.
#include <QtGlobal>

extern qint16 Informe_Ventiladores;
extern qint16 Informe_Climatizadores;
extern qint16 Informe_Intercambiador_Agua;
extern qint16 Informe_Intercambiador_Aire;
extern qint16 Informe_Resistencias;
extern qint16 Informe_Datalogger;
