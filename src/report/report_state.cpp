/*
 * Defines the report's shared globals: the present flags start at 0, so no page is present, and
 * the diagram names start empty.
 */
#include "report/report_state.h"

qint16 Informe_Ventiladores = 0;
qint16 Informe_Climatizadores = 0;
qint16 Informe_Intercambiador_Agua = 0;
qint16 Informe_Intercambiador_Aire = 0;
qint16 Informe_Resistencias = 0;
qint16 Informe_Datalogger = 0;

QString Dibujo_Ventilador;
QString Dibujo_Ventilador_2;
QString Dibujo_Climatizador_Lateral;
QString Dibujo_Climatizador_Techo;
QString Dibujo_Intercambiador_Aire;
QString Dibujo_Intercambiador_Agua;
