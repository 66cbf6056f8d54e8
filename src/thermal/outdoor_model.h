#pragma once
// Inside temperature of an enclosure set without thermal solution, indoors or in the sun,
// and the power a solution must remove to hold the desired inside temperature.
#include "common/failure.h"
#include "project/armario.h"
#include "thermal/effective_surface.h"

#include <QList>
#include <optional>
#include <span>

// What the model reads besides its arguments: project state and the chosen range and colour.
struct OutdoorModelContext
{
    double K_Usuario = 0;               // user coefficient of a special enclosure
    double Coeficiente_Solar_Color = 0; // solar absorption of the colour
    bool heavyDuty = false;             // EsArmarioHeavyDutySeleccionado
    bool unpainted = false;             // EsArmarioSinPintarSeleccionado
};

struct InsideTemperature
{
    double Ti = 0;               // °C
    std::optional<double> PSIS;  // W; none for an empty set
    int passes = 0;              // passes of the outdoor iteration
    QList<Failure> failures;     // failed steps, each shown with its bare description
};

// Sun-exposed surface of a block, faces weighted by the sun they take; 0 for an unknown mode.
double solarExposedSurface(qint16 modo, const SetDimensions &block);

// Emissivity of the outer surface for the wall coefficient K.
double outerEmissivity(double K, const OutdoorModelContext &context);

// The model with everything it finds. Te, Td in °C, P in W, G in W/m².
InsideTemperature insideTemperature(qint16 modo, double Te, double Td, double P, double G, bool outdoor,
                                    qint16 count, std::span<const Armario> set,
                                    const OutdoorModelContext &context);

// Returns Ti and writes the required power into PSIS (left alone for an empty set). Failed
// steps are appended to failures when given.
double Calcular_Temperatura_Interior_Exterior(qint16 modo, double Te, double Td, double P, double G,
                                              bool outdoor, qint16 count, std::span<const Armario> set,
                                              double &PSIS, const OutdoorModelContext &context,
                                              QList<Failure> *failures = nullptr);
