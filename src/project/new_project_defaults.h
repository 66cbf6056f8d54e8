#pragma once
// What a new project holds: the entries of the lists the reset fills and the defaults of
// the input boxes, by language index.
#include <QString>
#include <QStringList>

class ProjectValues;

namespace NewProject {
// Lst_metros_pulgadas: texts 9201, 9202.
QStringList lengthUnitEntries();
// Lst_Tension: "24 V (Direct current)" .. "400-440 V (Alternating current)".
QStringList voltageEntries();
QStringList frequencyEntries();           // "50", "60"
// lst_material: texts 63..66 in capitals; Lst_Material_Outdoor: the same after "HD ".
QStringList materialEntries();
QStringList outdoorMaterialEntries();
QStringList temperatureScaleEntries();    // texts 6831, 6832
QStringList powerUnitEntries();           // "Watt", "BTU/h"
QStringList safetyMarginEntries();        // "0 %" .. "50 %"
// lst_modo_colocacion: texts 120..126.
QStringList positionEntries();

// Selected entries and box texts that depend on the language index (6: United States).
int lengthUnitIndex(int idioma);          // 1 with 6, else 0
int frequencyIndex(int idioma);           // 1 with 6, else 0
int temperatureScaleIndex(int idioma);    // 1 with 6, else 0
QString frequencyText(int idioma);        // "60" with 6, else "50"

constexpr int VoltageIndex = 3;           // 230 V
constexpr int PositionIndex = 1;          // against a wall
constexpr int PowerUnitIndex = 0;
constexpr int SafetyMarginIndex = 2;      // 20 %

// The input controls as a new project leaves them (the colour lists and the trees aside).
ProjectValues newProjectControlValues(int idioma);

// Today's date as "dd/mm/yyyy" with the user's date separator.
QString todayText();
} // namespace NewProject
