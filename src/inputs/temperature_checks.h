#pragma once
// The checks of the temperature fields on leaving: the four design temperatures with their
// Fahrenheit twins, and the two measured temperatures of the power page.
#include "inputs/field_check.h"

namespace Inputs {

enum class TemperatureField {
    te_max, te_min, td_max, td_min,                                 // Celsius, values of record
    te_max_Fahrenheit, te_min_Fahrenheit, td_max_Fahrenheit, td_min_Fahrenheit,
};

bool isFahrenheit(TemperatureField field);
// The same temperature in the other scale, and the other field of its pair in the same scale.
TemperatureField twinOf(TemperatureField field);
TemperatureField partnerOf(TemperatureField field);
// The object name of the field's control.
QString controlName(TemperatureField field);

// The twin's text for a field's text: the value converted to the other scale and rounded to
// a whole number, ties to even; "" for a text that is no number.
QString twinText(TemperatureField field, const QString &text);

// The leave check: the field's text, its partner's text, whether the installation is indoor
// (the fallback of the highest inside temperature) and who answers the questions. A value
// written by the check (a fallback, an emptied field) always goes to the twin too.
FieldCheck temperatureLeaveCheck(TemperatureField field, const QString &text, const QString &partner,
                                 bool indoor, const Ask &ask);

// The stabilised inside (Fld_ti) or outside (Fld_te) temperature, in °C. teMax is the text of
// the highest outside temperature of the site, read for the outside one only.
enum class MeasuredField { Fld_ti, Fld_te };
FieldCheck measuredTemperatureCheck(MeasuredField field, const QString &text, const QString &other,
                                    const QString &teMax);

// The water temperature of the solution page for the scale shown (0 Celsius, 1 Fahrenheit,
// -1 none): the frame title and the field's text.
struct WaterTemperature
{
    QString title;
    QString text;
};
WaterTemperature waterTemperatureReset(int scale);

} // namespace Inputs
