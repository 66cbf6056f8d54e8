/*
 * Defines the shared page flags, zero at start; PageList::inicio tests each for 1.
 */
#include "report/report_flags.h"

qint16 Informe_Ventiladores = 0;
qint16 Informe_Climatizadores = 0;
qint16 Informe_Intercambiador_Agua = 0;
qint16 Informe_Intercambiador_Aire = 0;
qint16 Informe_Resistencias = 0;
qint16 Informe_Datalogger = 0;
