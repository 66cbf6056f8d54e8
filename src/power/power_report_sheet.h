#pragma once
// Report page 2: the listed equipment, one line a row from row 13, the total and the footer.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Workbook;

// The total cell: the full value in the standard form with a leading blank, and " W".
QString powerReportTotalText(double potenciaDisipada);

// Clears rows 13 to 300, writes the introduction, the lines from firstRow, the total row (count + 15, with
// count the list's Numero_Equipos), the footer and the row count.
void fillPowerReportSheet(Workbook &grid, const QStringList &lineTexts, int firstRow, qint16 numeroEquipos,
                          double potenciaDisipada);
