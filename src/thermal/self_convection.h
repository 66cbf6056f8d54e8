#pragma once
// Inside temperature the set reaches with no thermal solution, shown on the solution page.
#include "thermal/dissipated_power.h"
#include "thermal/outdoor_model.h"

#include <QString>

// Brings Potencia_Disipada, Potencia_Autoconveccion (at the desired maximum inside temperature),
// Superficie_Efectiva_Total and Potencia_A_Evacuar up to date and returns the inside temperature
// (0 for an empty set, whose Potencia_A_Evacuar stays dissipated less wall power).
double Calcular_Temperatura_Autoconveccion(const DissipatedPowerInputs &power, const QString &fld_te_max,
                                           const QString &fld_td_max, const QString &Fld_Radiacion,
                                           bool indoor, qint16 modo, qint16 count,
                                           std::span<const Armario> set, const OutdoorModelContext &context,
                                           QList<Failure> *failures = nullptr);

// True above 55 °C: the warning picture is shown.
bool selfConvectionWarning(double Ti);

// Caption of the temperature: text 9018 and "> 55 °C" or "= N °C" (°F when Lst_Tipo_Temperatura
// is not 0). The unit texts are required from the table: a missing one fails.
QString selfConvectionCaption(double Ti, int Lst_Tipo_Temperatura);
