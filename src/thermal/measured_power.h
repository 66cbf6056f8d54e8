#pragma once
// Dissipated power derived from the stabilised inside and outside temperatures of a set.
#include "project/armario.h"

#include <QString>
#include <span>

// P = (Ti − Te) · (S · K) in W, from the texts of Fld_ti and Fld_te (°C), with K as it comes
// (a K_Usuario of 0 gives 0).
double Potencia_Diferencia_Temperatura(const QString &Fld_ti, const QString &Fld_te, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario);

// What the power page holds of this method.
struct MeasuredPower
{
    QString fld_pd_desconocida2; // W, whole number, plain digits
    double Ti_Medida = 0;        // °C
    double Te_Medida = 0;        // °C
};

// Takes the power and the two temperatures over into the page; nothing changes while either
// field is empty. A power that does not round into 32 bits fails (overflow) after blanking the
// power field, so no earlier power stays beside the new temperatures; the stored temperatures
// then keep their values.
void Calcular_Potencia_Por_Temperatura(const QString &Fld_ti, const QString &Fld_te, qint16 modo, qint16 count,
                                       std::span<const Armario> set, double K_Usuario, MeasuredPower &page);
