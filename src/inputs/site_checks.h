#pragma once
// The checks of the site inputs on leaving: humidity, altitude in metres and in feet, solar
// radiation; and the keystroke rule of the feet field.
#include "inputs/field_check.h"

#include <QtGlobal>

namespace Inputs {

// Humidity: the field's text and the minimum outside temperature (°C). setsDewPoints tells
// whether Rocio1 and Rocio2 are computed (both come out 0).
struct HumidityCheck : FieldCheck
{
    bool setsDewPoints = false;
};
HumidityCheck humidityCheck(const QString &text, const QString &teMin);

// Altitude in metres, its twin the feet field; and the feet field, its twin the metre field.
FieldCheck altitudeCheck(const QString &text);
FieldCheck feetCheck(const QString &text);
// The twins' texts: whole feet of a metre text, whole metres of a feet text ("" for no number).
QString feetText(const QString &metres);
QString metresText(const QString &feet);

// The key typed into the feet field (its character code), given the field's whole text:
// digits and one ".", at most two characters after it; Tab and Backspace always pass.
// Returns the key, or 0 when it is swallowed.
qint16 feetKey(const QString &text, qint16 key);

// Solar radiation, W/m².
FieldCheck radiationCheck(const QString &text);

} // namespace Inputs
