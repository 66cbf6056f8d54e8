#include "report/temperature_note.h"

void writeTemperatureNote(ReportGrids &grids, const QString &note)
{
    for (Workbook *grid : {&grids.fpSpread3, &grids.fpSpread4, &grids.fpSpread5, &grids.fpSpread7})
        grid->sheet().setStaticText(21, 5, note);
}
