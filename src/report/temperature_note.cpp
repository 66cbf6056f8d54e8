/*
 * Hands a caption to the results window, then writes the temperature note into the addressed sheet
 * of four page grids, a non-zero scale index choosing °F.
 */
#include "report/temperature_note.h"

#include "common/version_helpers.h"
#include "results/temperature_frame.h"

void writeTemperatureNote(ReportGrids &grids, bool fahrenheit)
{
    for (Workbook *grid : {&grids.fpSpread3, &grids.fpSpread4, &grids.fpSpread5, &grids.fpSpread7})
        grid->sheet().setStaticText(21, 5, notaTemperaturaText(fahrenheit));
}

void Poner_Nota_Temperatura(int Lst_Tipo_Temperatura, const QString &Label15)
{
    showTemperatureInResultsWindow(Label15);
    writeTemperatureNote(reportGrids(), Lst_Tipo_Temperatura != 0);
}
