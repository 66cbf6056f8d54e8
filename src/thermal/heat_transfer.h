#pragma once
// Heat-transfer coefficient k of the enclosure walls, W/(m²·K).
#include "project/armario.h"

#include <span>

// k of the set, decided by its first enclosure: the trimmed MATERIAL compared exactly with the
// upper-case material texts 63 (5.5), 64 (3.7) and 65 (3.5); a special enclosure (empty
// REFERENCIA) also knows 66 (12) and otherwise takes K_Usuario; a catalogue enclosure of any
// other material, aluminium included, takes 7. An empty set counts as a special enclosure of
// no known material.
double heatTransferCoefficient(qint16 count, std::span<const Armario> set, double K_Usuario);
