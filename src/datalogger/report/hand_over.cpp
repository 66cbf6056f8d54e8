/*
 * Picks the results to hand over by project kind and writes them to the target, each text followed
 * by its leave check. Texts are trimmed and empty ones skipped, so the design keeps its own value
 * there. A Failure during conversion drops only the value concerned.
 */
#include "datalogger/report/hand_over.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/units.h"

#include <vector>

namespace {

using Field = HandOverTarget::Field;

// Whole degrees only: "35" gives "95". A value outside 32 bits throws and is caught by the caller.
QString fahrenheitText(const QString &celsius)
{
    return QString::number(toInt32(Celsius_a_Fahrenheit(leadingNumber(celsius))));
}

void handOverTemperatures(const HandOverSource &source, HandOverTarget &design)
{
    const bool celsius = design.showsCelsius();
    std::vector<Field> written;
    const std::pair<QString, Field> values[] = {
        {source.teMax.trimmed(), celsius ? Field::OutsideMax : Field::OutsideMaxF},
        {source.teMin.trimmed(), celsius ? Field::OutsideMin : Field::OutsideMinF}};
    for (const auto &[text, field] : values) {
        if (text.isEmpty())
            continue;
        try {
            design.setText(field, celsius ? text : fahrenheitText(text));
            written.push_back(field);
        } catch (const Failure &) {
            // a value beyond any temperature is not handed over
        }
    }
    // Only fields that received a text are checked; one skipped or failed keeps its old text
    // unchecked.
    for (Field field : written)
        design.leave(field);
    const QString humidity = source.humedad.trimmed();
    if (!humidity.isEmpty()) {
        design.setText(Field::Humidity, humidity);
        design.leave(Field::Humidity);
    }
}

void handOverPower(const HandOverSource &source, HandOverTarget &design)
{
    const QString text = (source.average ? source.powerMin : source.powerMax).trimmed();
    if (!text.isEmpty()) {
        try {
            design.setText(Field::Power, QString::number(toInt32(leadingNumber(text))));
            design.leave(Field::Power);
        } catch (const Failure &) {
            // beyond 32 bits: nothing a power field could hold
        }
    }
    // Runs even when the power was empty or could not be converted.
    design.hideStabilisedTemperatures();
}

} // namespace

void handOverResults(const HandOverSource &source, HandOverTarget &design)
{
    // Index 0 is the "NO" entry, so a visible list with no logger chosen hands nothing over.
    if (source.tipoProyecto == 1 && source.outsideLoggerVisible && source.outsideLoggerIndex >= 1)
        handOverTemperatures(source, design);
    else if (source.tipoProyecto == 2)
        handOverPower(source, design);
}
