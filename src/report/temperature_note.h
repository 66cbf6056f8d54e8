#pragma once
// The note on the 70 °C limit of the cooling and ventilation pages.
#include "report/report_pages.h"

// Writes the note (text 2007, rewritten into °F when `fahrenheit`, loaded anew for each
// page) at row 21, column 5 of fpSpread3, fpSpread4, fpSpread5 and fpSpread7, in that order.
void writeTemperatureNote(ReportGrids &grids, bool fahrenheit);

// What every cooling and ventilation selection calls when it fills its page: the results
// window shows the caption of the solution page's Label15 (the inside temperature without a
// thermal solution), and the four pages get the note, in °F when the main window's
// temperature scale Lst_Tipo_Temperatura has an index other than 0.
void Poner_Nota_Temperatura(int Lst_Tipo_Temperatura, const QString &Label15);
