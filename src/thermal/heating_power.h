#pragma once
// Power that heaters must bring into the set, in the normal and the high-humidity case.
// Both leave the power in Potencia_Autoconveccion and the set's surface in
// Superficie_Efectiva_Total; the results-window field shows powerPanelText (wall_exchange.h).
#include "common/failure.h"
#include "project/armario.h"

#include <QList>
#include <QString>
#include <span>

// Holds the minimum wanted inside temperature against the minimum outside temperature:
// P = (td_min − te_min) · (S · k), from the texts of fld_td_min and fld_te_min (°C).
double calculo_pa_calefactoras(const QString &fld_td_min, const QString &fld_te_min, qint16 modo, qint16 count,
                               std::span<const Armario> set, double K_Usuario);

// Keeps the inside ΔT(RH) above its surroundings: P = (S · k) · ΔT, RH from the text of
// fld_Humedad (%). A humidity that does not round into 16 bits counts as 0; its failure is
// appended to failures when given.
double calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(const QString &fld_Humedad, qint16 modo, qint16 count,
                                                         std::span<const Armario> set, double K_Usuario,
                                                         QList<Failure> *failures = nullptr);

// ΔT in K by humidity band, whole per cent: 0 below 50 and above 100, 0.5 K per point up to
// 60, then 0.25 K per point up to 15 K at 100.
double humidityTemperatureRise(qint16 RH);
