#pragma once
// What a reporting call of the air-to-air exchanger selection writes: the texts of the results
// window, the cells of report sheet 4, its diagram and footer. The composers are plain
// functions; the writer applies them in order.
#include "selection/cooling/air_to_air_selection.h"

#include <QString>

namespace AirToAirTexts {
// Text3, the required power: "  ... POTENCIA ESPECÍFICA NECESARIA =  431 W\r\n".
QString requiredLine(const QString &sangria, double watts);
// Text3, the solution: "  ...  2 APARATOS M1 PROPORCIONA  460W\r\n".
QString solutionLine(const QString &sangria, qint32 units, const QString &model, double watts);
// Row 11, column 5: " 2 Modelos de LATERAL : M1"; text2 puts the indent and "A- " before it.
QString solutionCell(qint32 units, const QString &model);
QString text2(const QString &sangria, qint32 units, const QString &model);
// Text5 and text5_1.
QString price(const QString &sangria);
QString priceLabel();
// The characteristics of the model.
QString title(const QString &model);
QString voltageLine(const Datos_Equipo &e);
QString outputLine(const Datos_Equipo &e);
QString weightLine(const Datos_Equipo &e);
QString dimensionsLine(const Datos_Equipo &e, int Lst_metros_pulgadas);
// Text6: the four lines, each behind the indent.
QString characteristicsBlock(const QString &sangria, const Datos_Equipo &e, int Lst_metros_pulgadas);
// Row 25: "400 x 300 x 150 mm" or the whole inches "15 x 11 x 5 in".
QString sizeCell(const Datos_Equipo &e, int Lst_metros_pulgadas);
// The weight in whole kilograms, halves away from zero.
double wholeKilograms(double peso);
// Text4: the fit verdict, then the voltage note with the model's own voltage.
QString verdict(const Datos_Equipo &e, bool fits);
} // namespace AirToAirTexts

// The output after a reporting call: Potencia_A_Evacuar is the run's own value again.
void writeAirToAirOutput(const Seleccion_Intercambiador_Aire &s, double potencia, const AirConditionerChoices &o,
                         AirConditionerWindow *window, ReportGrids &grids);
