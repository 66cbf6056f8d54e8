#pragma once
// The project header: what the user entered and what the calculation took from it, in the
// panels of the results window and in column 11 and 14 of report page 1.
#include "project/armario.h"
#include "results/results_panels.h"
#include "thermal/design_inputs.h"

#include <span>

class Sheet;

// S of the set (stored in Superficie_Efectiva_Total and returned); with `header` non-zero
// also the header: project, temperature and electrical, enclosure (the reference and the
// dimensions of the last position, a special set under text 90) and surface. Each step
// runs on its own; a failing one shows text 1041 with the error and the next runs.
double Calculo_Superficie_Informe(qint16 header, qint16 count, std::span<const Armario> set,
                                  const DesignInputs &inputs, ResultsPanels &panels, Sheet &page1);

// The header of the project's set, always written: the first enclosure's reference and
// material ("HD " before it outdoors with a heavy-duty range), "MS Sans Serif" on column 11
// of rows 9 to 13; S stored in Superficie_Efectiva_Total after the material.
void Calculo_Superficie(qint16 count, std::span<const Armario> set, const DesignInputs &inputs,
                        ResultsPanels &panels, Sheet &page1);
