#pragma once
// The heater selection run from the main window: the length unit read from the window, the
// solution written into the results window and report pages 1 and 8.
#include <QtGlobal>

struct FamilyArguments;
class frm_resultados;

// The results window after a heater solution: its results tab, without the measurements and
// solutions frames and the recalculation row.
void showHeaterSolution(frm_resultados &results);

// The calculation run's heater family; of the run's arguments it reads the installation
// position, the supply voltage and the enclosure set.
qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &args);
