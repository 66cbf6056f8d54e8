/*
 * Judges the temperature texts when a field is left and describes the outcome in a FieldCheck,
 * without touching a control. The design temperatures pass through number, range, order against
 * the partner and, for the maxima, questions; the first failure ends the check. Limits are kept in
 * Celsius and converted for the Fahrenheit fields, so both scales share one set of rules. The
 * helpers that find a twin or partner calculate with the enum's order, which therefore must not
 * change.
 */
#include "inputs/temperature_checks.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"

#include <cmath>

namespace Inputs {
namespace {

// The limits and message numbers of one field; isMaximum tells which side of the pair it is in the
// order check.
struct Rule
{
    double low, high;           // Celsius bounds, both allowed
    int rangeMessage;
    int orderMessage;
    bool isMaximum;
};

Rule ruleOf(TemperatureField field)
{
    switch (field) {
    case TemperatureField::te_max:
    case TemperatureField::te_max_Fahrenheit:
        return {-45, 80, 1066, 1067, true};
    case TemperatureField::te_min:
    case TemperatureField::te_min_Fahrenheit:
        return {-60, 90, 9051, 1067, false};
    case TemperatureField::td_max:
    case TemperatureField::td_max_Fahrenheit:
        return {5, 90, 1059, 1060, true};
    case TemperatureField::td_min:
    case TemperatureField::td_min_Fahrenheit:
        return {-60, 90, 9051, 1065, false};
    }
    return {};
}

// A Celsius figure in the scale of the field.
double inScale(TemperatureField field, double celsius)
{
    return isFahrenheit(field) ? Celsius_a_Fahrenheit(celsius) : celsius;
}

QString messageText(TemperatureField field, int number)
{
    QString text = tableText(number);
    if (isFahrenheit(field))
        Convertir_Texto_Celsius_a_Fahrenheit(text);
    return text;
}

// What a refused field is left with: 35 or 45 for the highest inside temperature in Celsius, and
// an empty text for the others.
QString rejectionValue(TemperatureField field, bool indoor)
{
    if (field == TemperatureField::td_max)
        return indoor ? QStringLiteral("35") : QStringLiteral("45");
    return QString();
}

bool isOutsideMaximum(TemperatureField field)
{
    return field == TemperatureField::te_max || field == TemperatureField::te_max_Fahrenheit;
}

} // namespace

bool isFahrenheit(TemperatureField field)
{
    return int(field) >= int(TemperatureField::te_max_Fahrenheit);
}

// The Fahrenheit fields follow the Celsius ones four places on: te_min is 1 and its twin 5, and (5
// + 4) % 8 leads back to 1.
TemperatureField twinOf(TemperatureField field)
{
    return TemperatureField((int(field) + 4) % 8);
}

// Each maximum has an even number and its minimum the next odd one, so flipping the lowest bit
// swaps them: 2 and 3, 6 and 7.
TemperatureField partnerOf(TemperatureField field)
{
    return TemperatureField(int(field) ^ 1);
}

QString controlName(TemperatureField field)
{
    static const char *const names[8] = {"fld_te_max", "fld_te_min", "fld_td_max", "fld_td_min",
                                         "fld_te_max_Fahrenheit", "fld_te_min_Fahrenheit",
                                         "fld_td_max_Fahrenheit", "fld_td_min_Fahrenheit"};
    return QString::fromLatin1(names[int(field)]);
}

// Rounding makes the way back inexact: 71 °F gives 22 °C, but 22 °C gives 72 °F. Converting to and
// fro can therefore shift a value.
QString twinText(TemperatureField field, const QString &text)
{
    const std::optional<double> value = numberIn(text);
    if (!value)
        return QString();
    const double converted = isFahrenheit(field) ? Fahrenheit_a_Celsius(*value) : Celsius_a_Fahrenheit(*value);
    return wholeText(roundHalfEven(converted));
}

FieldCheck temperatureLeaveCheck(TemperatureField field, const QString &text, const QString &partner,
                                 bool indoor, const Ask &ask)
{
    FieldCheck result;
    const Rule rule = ruleOf(field);
    const QString fallback = rejectionValue(field, indoor);
    // Puts the fallback in the field and its conversion in the twin, so a refused value does not
    // linger in the other scale.
    auto rejectField = [&](const QString &message) {
        reject(result, message, fallback);
        result.twin = twinText(field, fallback);
    };

    if (text.trimmed().isEmpty()) {
        result.pointerReset = isOutsideMaximum(field);
        return result;
    }

    const std::optional<double> number = numberIn(text);
    if (!number) {
        rejectField(Cargar_Texto(69));
        // The highest outside temperature keeps its page as it is.
        result.pageForward = field != TemperatureField::te_max;
        result.pointerReset = isOutsideMaximum(field);
        return result;
    }
    // Rounds down, not towards zero: 21.9 becomes 21 and -0.5 becomes -1. The limits are then
    // tested on the whole number.
    const double value = std::floor(*number);
    QString current = wholeText(value);
    result.text = current;

    if (value < inScale(field, rule.low) || value > inScale(field, rule.high)) {
        rejectField(messageText(field, rule.rangeMessage));
        return result;
    }

    if (!partner.trimmed().isEmpty()) {
        const double other = valueOf(partner);
        // Puts the pair in order whichever of the two is being left. Equal values pass.
        const double maximum = rule.isMaximum ? value : other;
        const double minimum = rule.isMaximum ? other : value;
        if (maximum < minimum) {
            rejectField(tableText(rule.orderMessage));
            return result;
        }
    }

    // The questions of the maxima; a No puts the rejection value in and the check goes on.
    auto question = [&](int warning) {
        // With nobody to ask, the answer counts as No.
        const QString box = messageText(field, warning) + QStringLiteral("\r\n") + tableText(1063);
        if (ask && ask(box))
            return;
        result.pageForward = true;
        current = fallback;
        result.text = current;
        result.focusBack = true;
    };
    auto currentValue = [&] { return valueOf(current); };
    if (isOutsideMaximum(field)) {
        if (value > inScale(field, 55))
            question(1068);
    } else if (field == TemperatureField::td_max || field == TemperatureField::td_max_Fahrenheit) {
        // In Celsius, whole values from 51 to 89 are asked about; in Fahrenheit, those from 123 to
        // 193.
        if (value > inScale(field, 50) && value < inScale(field, 90))
            question(1062);
        // Looks at current, not value, because a No above may have replaced it. In the Fahrenheit
        // field the replacement is empty, and there is then nothing to compare.
        if (!current.trimmed().isEmpty() && currentValue() < inScale(field, 20))
            question(4014);
    }

    // Taken from current, so that the twin follows a replaced value too.
    result.twin = twinText(field, current);
    result.pointerReset = isOutsideMaximum(field);
    return result;
}

// Checks number, range, inside against outside and, for the outside field, the site's maximum,
// stopping at the first failure. An empty other field or site maximum skips its comparison.
FieldCheck measuredTemperatureCheck(MeasuredField field, const QString &text, const QString &other,
                                    const QString &teMax)
{
    FieldCheck result;
    const QString trimmed = text.trimmed();
    result.text = trimmed;
    if (trimmed.isEmpty())
        return result;
    auto rejectField = [&](const QString &message) { reject(result, message, QString(), false); };
    const std::optional<double> number = numberIn(trimmed);
    if (!number) {
        rejectField(Cargar_Texto(69));
        return result;
    }
    const double value = std::floor(*number);
    result.text = wholeText(value);
    // The range that text 3000 states.
    if (value < -40 || value > 90) {
        rejectField(tableText(3000));
        return result;
    }
    const QString otherText = other.trimmed();
    if (!otherText.isEmpty()) {
        const double otherValue = valueOf(otherText);
        // Sorts the two values into inside and outside, so one comparison serves both fields.
        // Equal temperatures pass.
        const double inside = field == MeasuredField::Fld_ti ? value : otherValue;
        const double outside = field == MeasuredField::Fld_te ? value : otherValue;
        if (outside > inside) {
            rejectField(tableText(3408));
            return result;
        }
    }
    const QString site = teMax.trimmed();
    if (field == MeasuredField::Fld_te && !site.isEmpty()) {
        if (value > valueOf(site)) {
            // Built before rejectField is called, because it quotes the rounded value still held
            // in result.text.
            const QString warning = tableText(3454) + QStringLiteral("(") + *result.text + QStringLiteral(" ºC)")
                + QStringLiteral(" > ") + tableText(26) + QStringLiteral("(") + site + QStringLiteral(" ºC)");
            rejectField(warning);
            // Relies on the rejection just made having added its notice at the end of the list.
            result.notices.last().title = tableText(3452);
            return result;
        }
    }
    return result;
}

// The starting value is 20 °C, or 68 in Fahrenheit. Every scale other than 0 takes the Fahrenheit
// branch, which also converts the title.
WaterTemperature waterTemperatureReset(int scale)
{
    QString title = tableText(108);
    if (scale == 0)
        return {title + QStringLiteral(" ?"), QStringLiteral("20")};
    Convertir_Texto_Celsius_a_Fahrenheit(title);
    return {title + QStringLiteral(" ?"), wholeText(Celsius_a_Fahrenheit(20))};
}

} // namespace Inputs
