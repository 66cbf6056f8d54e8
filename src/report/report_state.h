#pragma once
// Shared state of the report: which pages are present and the diagrams they carry.
#include <QString>
#include <QtGlobal>

// Present flags of the report pages; only 1 means present. 0 at start.
extern qint16 Informe_Ventiladores;
extern qint16 Informe_Climatizadores;
extern qint16 Informe_Intercambiador_Agua;
extern qint16 Informe_Intercambiador_Aire;
extern qint16 Informe_Resistencias;
extern qint16 Informe_Datalogger;

// Diagram names of the ventilation, air-conditioner and exchanger pages; empty: no diagram.
extern QString Dibujo_Ventilador;
extern QString Dibujo_Ventilador_2;
extern QString Dibujo_Climatizador_Lateral;
extern QString Dibujo_Climatizador_Techo;
extern QString Dibujo_Intercambiador_Aire;
extern QString Dibujo_Intercambiador_Agua;
