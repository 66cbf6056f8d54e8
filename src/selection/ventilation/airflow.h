#pragma once
// The airflow a ventilation solution must move through the enclosure set.
#include <QString>
#include <QtGlobal>

// Altitude factor of the airflow (m³·K/(W·h)) for an altitude in metres. Throws
// Failure::overflow() when the step count above 3000 m leaves 16 bits.
double altitudeFactor(double metres);
// Safety factor of a Lst_CoeficienteSeguridad index: 1.0 .. 1.5, 1.2 for any other index.
double safetyFactor(qint16 index);

// Calcular_Caudal_Necesario: Potencia_A_Evacuar / (Ti - Te) x altitude factor x safety
// factor, in m³/h; the texts are read by leadingNumber. Ti equal to Te throws
// Failure::divisionByZero() (Failure::overflow() when the power is 0 as well).
double Calcular_Caudal_Necesario(const QString &altitude, const QString &insideTemperature,
                                 const QString &outsideTemperature, qint16 safetyIndex);
// The same for a given power, W.
double requiredAirflow(double power, const QString &altitude, const QString &insideTemperature,
                       const QString &outsideTemperature, qint16 safetyIndex);
