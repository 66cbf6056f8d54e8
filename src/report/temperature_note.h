#pragma once
// The note on the 70 °C limit, written at row 21, column 5 of the air-conditioner,
// air-to-air, air-to-water and ventilation pages (fpSpread3, 4, 5 and 7, in that order),
// whichever selection asks for it.
#include "report/report_pages.h"

void writeTemperatureNote(ReportGrids &grids, const QString &note);
