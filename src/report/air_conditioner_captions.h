#pragma once
// The fixed captions of the air-conditioner sheet (report page 4, fpSpread3).
#include "report/workbook.h"

#include <QtGlobal>

// The row captions and headings, A74:F74 emptied, then the three notes of rows 39 to 41
// when Marca_Propia is 0. A failing step shows its description and the next one runs.
void writeAirConditionerSheetCaptions(Workbook &fpSpread3, qint16 marcaPropia);
