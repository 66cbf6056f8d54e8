#pragma once
// Heat through the walls of the set: P = k · S · (Ta − Tb).
#include "project/armario.h"

#include <QString>
#include <span>

// Clears Superficie_Efectiva_Total, stores the set's surface in it, and stores the wall power
// for the inside temperature Ta and outside temperature Tb (texts, °C) in
// Potencia_Autoconveccion. Positive: heat the walls carry out of the set.
double Calculo_Potencia_Autoconveccion(const QString &Ta, const QString &Tb, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario);

// Report cell: the power in whole form + " W".
// Whole forms fail (overflow) outside the 16-bit range; the caller then blanks its cell,
// and the computed value stays as it is.
QString wallPowerCellText(double potencia);

// Results-window power field (wall or heating power): 18 blanks, whole form, " W".
// Fails as the cell text does; the caller then blanks the field.
QString powerPanelText(double potencia);
