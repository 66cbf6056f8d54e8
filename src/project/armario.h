#pragma once
// One enclosure of the project's set.
#include <QString>
#include <QtGlobal>

struct Armario
{
    QString REFERENCIA;          // catalogue reference; empty for a special enclosure
    double ALTO = 0;             // mm
    double ANCHO = 0;            // mm
    double PROFUNDO = 0;         // mm
    QString MATERIAL;            // material text as shown, in the user's language
    QString FAMILIA;             // empty for a special enclosure
    qint16 CONJUNTOARMARIOS = 0; // -1: can be joined into a suite
    QString ARMARIOS_CORRECTION; // correction range of its family

    // Results of the last fit test.
    double Correction_Rear = 0; // mm
    double Correction_Door = 0;
    double Correction_Side = 0;
    double Correction_Roof = 0;
    double Weight_Rear = 0;
    double Weight_Door = 0;
    double Weight_Side = 0;
    double Weight_Roof = 0;
    qint16 Unidades_Detras = 0;
    qint16 Unidades_Puerta = 0;
    qint16 Unidades_Lateral = 0;
    qint16 Unidades_Techo = 0;
    qint16 Exceso_Peso_Detras = 0;
    qint16 Exceso_Peso_Puerta = 0;
    qint16 Exceso_Peso_Lateral = 0;
    qint16 Exceso_Peso_Techo = 0;
    qint16 Unidades_Max_Detras = 0;
    qint16 Unidades_Max_Puerta = 0;
    qint16 Unidades_Max_Lateral = 0;
    qint16 Unidades_Max_Techo = 0;
};

// Slots of the enclosure set (positions 0..16).
constexpr int MaxArmarios = 17;
