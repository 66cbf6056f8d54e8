#pragma once
// The equipment list of the dissipated-power page.
#include <QString>
#include <QtGlobal>
#include <array>

// One line of the equipment list.
struct Equipo_Potencia
{
    qint16 TIPO = 0;          // type code 1..19
    qint16 MODELO = 0;        // model index within the type
    qint16 CANTIDAD = 0;
    qint16 CANTIDAD2 = 0;     // second quantity (types 12, 13, 19)
    qint16 VOLTAJE = 0;       // voltage code (types 4, 5)
    qint16 SIMULTANEIDAD = 0; // %
    QString DESCRIPCION;      // type 19
};

// Lines 1..80 (slot 0 unused).
constexpr int MaxEquipos = 80;
extern std::array<Equipo_Potencia, MaxEquipos + 1> Lista_Equipos;
// Number of lines + 1; 1 for an empty list.
extern qint16 Numero_Equipos;
