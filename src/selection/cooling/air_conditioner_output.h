#pragma once
// What a reporting call of the air-conditioner selection writes: the texts of the results
// window, the cells of report sheet 3, the diagrams, the drawing and the page's completion.
// The composers are plain functions; the writers apply them in order.
#include "selection/cooling/air_conditioner_selection.h"

#include <QString>

class Sheet;
class Workbook;

// The temperatures as the selection received them (°C texts).
struct AirConditionerTemperatures
{
    QString ti;
    QString te;
};

namespace AirConditionerTexts {
QString H1(const QString &sangria);                                     // caption of Text1
QString requiredPower(double watts, int Lst_Unidad);                    // " 1234 W" / " 4212 BTU/h"
QString T1(double watts, int Lst_Unidad);                               // Text3
QString solutionCell(qint32 units, const QString &model, bool roof);    // rows 11 and 13, column 6
QString S1(const QString &sangria, qint32 units, const QString &model); // text2
QString B1(const QString &sangria, qint32 units, const QString &model); // text2, the roof line
QString characteristics(const QString &model);                          // C1, Text6_1x
QString capacity(double totalWatts, int Lst_Unidad);
QString temperatureBracket(const AirConditionerChoices &o, const AirConditionerTemperatures &t);
QString T2(double totalWatts, const AirConditionerChoices &o, const AirConditionerTemperatures &t);
QString roofCapacityLine(double totalWatts, const AirConditionerChoices &o, const AirConditionerTemperatures &t);
// The verdict line's beginning: "MONTAJE DE LA SOLUCIÓN A  (LATERAL) : ".
QString verdictStart(bool roof);
QString P1(const QString &sangria);                                     // Text5, side
QString roofPrice(const QString &sangria);                              // Text5, roof
// The side characteristic lines, padded to the common label width.
QString A1(const QString &sangria, const QString &voltage);
QString A2(const QString &sangria, double peso);
QString A3(const QString &sangria, const QString &sizeCell);
// The roof lines of Text6x.
QString roofCharacteristics(const QString &sangria, const QString &voltage, double peso, const QString &sizeCell);
// "(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230V)"
QString voltageLine(const QString &voltage);
// Row 25: " 1000x 400x 300 mm" or whole inches " 39x 15x 11 in".
QString sizeCell(const Datos_Equipo &e, int Lst_metros_pulgadas);
// Rows 29 to 32: the signed text and " W", or the whole BTU/h text.
QString ratedPower(double watts, int Lst_Unidad);
// Row 35: "(20,55)(°C)".
QString regulationRange(double regMin, double regMax);
// The unit's catalogue voltage, trimmed ("230").
QString unitVoltage(const Datos_Equipo &e);
// Row 37 of the roof column when the units fit by size but not by weight.
QString auxiliaryReference(double profundoFirstEnclosure);
// A whole number beyond 16 bits: half to even, then the signed text.
QString wholeText(double value);
} // namespace AirConditionerTexts

// A static-text cell write.
void writeStaticCell(Sheet &sheet, int row, int col, const QString &text);
// The same, in the font and colour of another cell of the sheet.
void writeStaticCellLike(Sheet &sheet, int row, int col, const QString &text, int likeRow, int likeCol);

// Rows 23 and 25 to 35 of a unit's column (9 side, 15 roof).
void writeUnitColumn(Sheet &sheet, int column, const Datos_Equipo &e, const AirConditionerLookups &l,
                     const AirConditionerChoices &o);

// The side output, the roof output when there is one, and the page completion.
void writeAirConditionerOutput(const Seleccion_Climatizador &s, double potencia, const AirConditionerChoices &o,
                               const AirConditionerTemperatures &t, qint16 numero, std::span<const Armario> armarios,
                               AirConditionerWindow *window, ReportGrids &grids);

// Where the filled sheet is saved: esquemas/tavrum_malverton.json in the data folder.
QString savedAirConditionerSheetFile();
