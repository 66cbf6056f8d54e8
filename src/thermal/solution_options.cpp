/*
 * Holds the tick and option rules as functions over plain structs and texts, without touching a
 * widget. The caller fills a struct from its current choices, lets a rule change it and writes it
 * back. Choosing a range can itself call the material rule, which acts on certification only for
 * range 1.
 */
#include "thermal/solution_options.h"

#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/units.h"

#include <cmath>

bool familyAcceptsVoltage(int family, const QString &voltageText)
{
    const double v = leadingNumber(voltageText);
    switch (family) {
    case 2:
    case 4:
        return v > 115;
    case 3:
        return v == 230;
    default:
        return true;
    }
}

std::array<int, 4> familiesUntickedBy(int family)
{
    switch (family) {
    case 1: return {2, 3, 4, 5};
    case 2: return {1, 3, 4, 5};
    case 3: return {2, 1, 4, 5};
    case 4: return {2, 3, 1, 5};
    default: return {2, 3, 1, 4};
    }
}

void chooseAirConditionerMaterial(AirConditionerOptions &o, int material)
{
    o.material = material;
    if (o.range != 1)
        return;
    if (material == 0) {
        o.certificationEnabled[0] = true;
    } else {
        // Certification 0 is closed for this material at range 1, so the choice moves to 1 and
        // does not rest on a disabled entry.
        o.certificationEnabled[0] = false;
        o.certification = 1;
    }
}

void chooseAirConditionerRange(AirConditionerOptions &o, int range)
{
    o.range = range;
    switch (range) {
    case 0:
        o.materialEnabled = {true, true};
        o.certificationEnabled = {true, true};
        o.certification = 0;
        break;
    case 1:
        o.materialEnabled = {true, true};
        // o.range is already 1 here, so this call also runs the certification rule; the two lines
        // after it then set the final state whatever the material was.
        if (o.material != 0)
            chooseAirConditionerMaterial(o, 0);
        o.certificationEnabled = {true, true};
        o.certification = 1;
        break;
    default:
        o.materialEnabled = {false, true};
        if (o.material != 1)
            chooseAirConditionerMaterial(o, 1);
        o.certification = 0;
        o.certificationEnabled = {true, false};
        break;
    }
}

void chooseProtection(FanProtectionOptions &o, int ip)
{
    if (ip == 0) {
        o.filterEnabled[1] = o.filterEnabled[2] = o.filterEnabled[3] = true;
        o.hoodShown = false;
        o.colourShown = true;
    } else {
        // Entry 0 is the one filter left enabled, so the choice goes there before the others
        // close.
        o.filter = 0;
        o.filterEnabled[1] = o.filterEnabled[2] = o.filterEnabled[3] = false;
        o.hoodShown = true;
        o.colourShown = false;
    }
}

WaterTemperatureCheck checkWaterTemperature(const QString &text, bool fahrenheit)
{
    WaterTemperatureCheck out{text, 0, false};
    if (Quitar_Espacios(text).isEmpty())
        return out;
    auto scaled = [fahrenheit](double celsius) { return fahrenheit ? Celsius_a_Fahrenheit(celsius) : celsius; };
    if (!isNumericText(text)) {
        out.message = 69;
        out.text = plainNumberText(scaled(20));
        out.refocus = true;
        return out;
    }
    // The fraction is cut before the range test. In °C, 30.9 becomes 30 and passes, 31 is replaced
    // by 30, and -0.5 becomes -1 and is replaced by 20.
    const double v = std::floor(leadingNumber(text));
    out.text = plainNumberText(v);
    const double lo = scaled(0), hi = scaled(30);
    if (v >= lo && v <= hi)
        return out;
    out.message = 262;
    out.text = plainNumberText(v < lo ? scaled(20) : scaled(30));
    out.refocus = true;
    return out;
}
