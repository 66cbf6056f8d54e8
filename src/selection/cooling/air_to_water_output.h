#pragma once
// What a reporting call of the air-to-water selection writes: the texts of the results window,
// the cells of report sheet 5, the diagrams and the drawing; and the closing steps of every
// call that chose a model. The composers are plain functions; the writers apply them in order.
#include "selection/cooling/air_to_water_selection.h"

#include <QString>

class Sheet;
class Workbook;

namespace AirToWaterTexts {
QString flowLine(qint16 caudal);                                          // row 40, column 3
QString requiredPowerCell(double watts);                                  // " 1234 W"
QString requiredPowerLine(const QString &sangria, double watts);          // Text3, first line
QString performanceCell(qint32 units, double capacity);                   // rows 18 and 19, column 12
QString performanceLine(const QString &sangria, const QString &cell, bool roof);
QString solutionCell(qint32 units, const QString &model, bool roof);      // rows 11 and 13, column 4
QString solutionLine(const QString &sangria, const QString &cell, bool roof); // text2
// Row 25: "600 x 400 x 250 mm" or "23.6 x 15.7 x 9.8 in", as the air conditioner's.
QString sizeCell(const Datos_Equipo &e, int Lst_metros_pulgadas);
// The dimensions line of the characteristics block, the side's and the roof's alike.
QString dimensionsLine(const QString &sangria, const QString &sizeCell);
// Text6: the side unit's voltage, power, noise and dimensions lines after an empty one.
QString sideCharacteristics(const QString &sangria, const Datos_Equipo &e, const QString &sizeCell);
// Text6x before its dimensions line: the roof unit's voltage, power and noise lines.
QString roofCharacteristics(const QString &sangria, const Datos_Equipo &e);
QString priceNotes(const QString &sangria);                               // Text5
QString verdictLine(const QString &sangria, qint32 units, const QString &model, bool fits); // Text4
QString verdictCell(bool fits);                                           // row 36
QString drawingTitle(bool roof);
QString voltageText(const Datos_Equipo &side);                           // trimmed Tension
QString voltageLine(const QString &sangria, const QString &voltage);      // appended to Text4
QString voltageCell(const QString &voltage);                             // row 15, column 3
} // namespace AirToWaterTexts

// Rows 26 to 36 of a unit's column (9 side, 15 roof), row 30 left alone.
void writeAirToWaterUnitColumn(Sheet &sheet, int column, const Datos_Equipo &e, bool roof, bool fits);

// The side output, the roof output or its blanks, and the sheet's tail.
void writeAirToWaterOutput(const Seleccion_Intercambiador_Agua &s, double potencia, const AirToWaterChoices &o,
                           AirConditionerWindow *window, ReportGrids &grids);

// The closing steps: the results tab, sheet 5's active cell and display setting, and the
// air-conditioner buttons and their heading hidden.
void closeAirToWaterCall(AirConditionerWindow *window, ReportGrids &grids);
