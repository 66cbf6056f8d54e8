#pragma once
// How many units of one model fit on the faces of the enclosures of a set, by size and by
// the weight each face carries. Writes the fit fields of every record of the set.
#include "project/armario.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <span>

// The unit model as the selections read it from their catalogue row (mm, kg).
struct MountingUnit
{
    double Alto = 0;          // outer height
    double Ancho = 0;         // outer width
    double Alto_Taladro = 0;  // height of the cut-out
    double Ancho_Taladro = 0; // width of the cut-out
    double Peso = 0;          // weight of one unit
};

// The six results of a fit.
struct MountingTotals
{
    qint16 Unidades_Detras_Total = 0;
    qint16 Unidades_Puerta_Total = 0;
    qint16 Unidades_Lateral_Total = 0;
    qint16 Unidades_Techo_Total = 0;
    qint16 Unidades_Total = 0;     // fit by size on all counted faces
    qint16 Unidades_Max_Total = 0; // allowed by size and weight on the same faces
};

// What the fit asks of the rest of the program; tests give their own.
struct MountingFitServices
{
    QString cataloguePath; // empty: Ruta_Base_Datos()
    // -1 when the set takes a fan box on its roof (then no roof unit counts); empty: the fan-box
    // selection's Armario_Admite_Fanbox for the project's installation.
    std::function<qint16(qint16 Numero_Armarios, std::span<const Armario> Armarios)> admitsFanbox;
};

// Modo_Colocacion: installation position 0..6 for side units. Montaje: exactly "LATERAL" for a
// side unit, anything else a roof unit. roofPosition: the index of lst_modo_colocacion (-1 when
// none), read for roof units. Tipo and Modelo name the unit; the fit does not depend on them.
// An unreadable catalogue shows one error box and gives all totals 0.
MountingTotals CalculosSiEntraPorMedidas(qint16 Modo_Colocacion, const QString &Tipo, const QString &Modelo,
                                         const QString &Montaje, const MountingUnit &unit,
                                         qint16 Numero_Armarios, std::span<Armario> Armarios,
                                         qint16 roofPosition,
                                         const MountingFitServices &services = MountingFitServices());

// One face: free lengths A x B, cut-out a x b, outer size h x w (a and h along A). 0 when a
// length does not exceed the cut-out or a unit size is 0 or less.
qint16 unitsOnFace(double A, double B, double a, double b, double h, double w);
