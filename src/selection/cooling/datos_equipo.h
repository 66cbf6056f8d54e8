#pragma once
// One candidate unit read from a catalogue table; every selection keeps its own list.
#include <QString>
#include <QtGlobal>

struct Datos_Equipo
{
    double Potencia = 0;       // rated power, W
    QString Modelo;
    QString Montaje;           // "LATERAL" or "TECHO", as stored
    double Alto = 0;           // mm
    double Ancho = 0;
    double Profundo = 0;
    double Alto_Taladro = 0;   // cut-out, mm
    double Ancho_Taladro = 0;
    double Tension = 0;        // V
    QString IP;
    qint16 Ruido = 0;
    double Peso = 0;           // kg
    double m = 0;              // capacity model: m x Te + n + (Ti - 35) x Coef1
    double n = 0;
    double Coef1 = 0;
    double Coef2 = 0;
    double Potencia_Calculada = 0; // capacity at the project's operating point, W (whole)
};
