#pragma once
// The weather-station lookup: the rows of one station code in KORBANE reduced to the outdoor
// design values that the station window shows and copies into the project.
#include <QString>

class Catalogue;

// The texts of the station window's fields after a lookup. An empty text means the column
// was Null in every row of the code: the field stays empty and accept leaves its project
// field alone.
struct StationValues
{
    QString fld_te_max;            // whole °C, clamped to 90, ties toward zero
    QString fld_te_min;            // whole °C, clamped to -60..90, ties toward zero
    QString fld_Humedad;           // %, unrounded
    QString Fld_Radiacion;         // W/m², unrounded
    QString fld_h;                 // m, whole, ties to even
    QString fld_te_max_Fahrenheit; // °F twins of the two temperature texts
    QString fld_te_min_Fahrenheit;
    // Texts 9651, 9659, the position and the name of the last row that has all three;
    // empty when none has.
    QString caption;
};

// The column CODE without blanks (spaces, tabs, line breaks) at either end, compared without
// regard to case: the SQL that the lookup and the map's station list both match codes by.
QString trimmedStationCodeSql();

// The values of one station code, or false when the code has no row (nothing to change).
// The code is a bound parameter, so any character in it is matched literally. Each fold
// starts from the rows' own values: Null values are skipped, and only an altitude Null in
// every row counts as 0. A missing catalogue, table or column throws a Failure.
// The code and the catalogue's codes are compared without blanks at either end.
bool Buscar_Datos_Estacion(const Catalogue &catalogue, const QString &code, StationValues &values);

// Whole degrees with ties toward zero: 35.5 -> 35, 35.51 -> 36, -12.5 -> -12, -12.6 -> -13.
double roundTiesTowardZero(double value);
