#pragma once
// Effective heat-exchanging surface of the enclosure set (IEC 60890 surface factors).
#include "project/armario.h"

#include <optional>
#include <span>

// The set as one block, in metres: the widths summed, height and depth of the last position.
struct SetDimensions
{
    double H = 0;
    double W = 0;
    double D = 0;
};

// Dimensions of positions 0..count-1 (all 0 when count < 1). A count beyond the set fails.
SetDimensions setDimensions(qint16 count, std::span<const Armario> set);

// Surface of a block for installation mode 0..6 (list index of lst_modo_colocacion);
// no value for any other mode.
std::optional<double> blockEffectiveSurface(qint16 modo, const SetDimensions &block);

// S in m² of the set for the mode; 0 when no mode is chosen. Stores nothing.
double Superficie_Efectiva(qint16 modo, qint16 count, std::span<const Armario> set);

// Stores S in Superficie_Efectiva_Total; with no mode chosen it keeps its value.
void Calculo_Superficie(qint16 modo, qint16 count, std::span<const Armario> set);

// As Calculo_Superficie, and returns Superficie_Efectiva_Total afterwards.
double Calculo_Superficie_Informe(qint16 modo, qint16 count, std::span<const Armario> set);
