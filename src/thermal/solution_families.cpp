/*
 * Decides in one pass which of the five families may be ticked and which texts explain it. The
 * order matters, since later rules overrule earlier ones: walls and temperatures set the boxes,
 * then come the cold side, the 400 V rule, humidity, language 6 and last the fan box. The reasons
 * gather in a local line that reaches overTemperatureLine only at the end.
 */
#include "thermal/solution_families.h"

#include "common/number_text.h"

bool wallsSuffice(const SolutionFamilyInputs &in)
{
    return in.outdoor ? in.required <= 0 : in.walls >= in.dissipated;
}

SolutionFamilyOutcome decideSolutionFamilies(const SolutionFamilyInputs &in,
                                             const std::function<QString(int)> &text)
{
    SolutionFamilyOutcome out;
    auto &open = out.possible;
    auto set = [&open](SolutionFamily f, bool enabled) { open[f - 1] = enabled; };
    auto isOpen = [&open](SolutionFamily f) { return open[f - 1]; };
    const qint16 h = toInt16(in.humidity);
    const qint16 t = toInt16(in.teMin);
    QString line;
    // Every refused family has its reason on its panel's line; a reason is added once.
    const auto addReason = [&line](const QString &reason) {
        if (line.contains(reason))
            return;
        if (!line.isEmpty())
            line += QStringLiteral("\r\n");
        line += reason;
    };

    const bool walls = wallsSuffice(in);
    if (walls) {
        line = text(9010);
        for (SolutionFamily f : {FamilyFans, FamilyAirConditioners, FamilyAirToAir, FamilyAirToWater})
            set(f, false);
        if (in.teMin >= in.tdMin) {
            out.noEquipment = true;
            set(FamilyHeaters, false);
        }
    } else {
        out.showSelfConvectionPanel = true;
        // Fans and air-to-air need more than one degree between the hottest outside and the inside
        // limit: 33 against 35 passes, 34 against 35 does not, because 35 < 35 is false.
        const bool margin = in.teMax + 1 < in.tdMax;
        if (!margin && in.teMax < in.tdMax)
            line = text(9010);
        set(FamilyFans, margin);
        set(FamilyAirToAir, margin);
        set(FamilyAirConditioners, true);
        set(FamilyAirToWater, true);
        set(FamilyHeaters, false);
        out.humidityLine = text(9010);
        if (in.tdMax < 20 || in.tdMax > 55 || in.teMax < 20 || in.teMax > 55) {
            line += text(9008);
            set(FamilyAirConditioners, false);
        }
    }
    // Too hot outside to cool with its air: above 35 °C, or at least as warm as wanted inside.
    if ((in.teMax > 35 || (!walls && in.teMax >= in.tdMax)) && !isOpen(FamilyFans))
        addReason(text(9019));
    if (in.teMin < in.tdMin) {
        out.humidityLine = text(9009);
        // Taken before the 400 V and fan box rules close anything, so a cooling family closed
        // later does not tick the heaters.
        const bool noneCools = !isOpen(FamilyFans) && !isOpen(FamilyAirConditioners) && !isOpen(FamilyAirToAir)
                               && !isOpen(FamilyAirToWater);
        set(FamilyHeaters, true);
        out.heaterTicked = noneCools;
    }
    if (in.voltage == 400 && in.fanBoxSet && isOpen(FamilyFans)) {
        set(FamilyFans, false);
        addReason(text(9021));
    }

    bool heaterUseful = false;
    // Dry and mild closes the heaters, for example 50 % at 15 °C. At exactly 60 % or 10 °C this
    // rule does not apply.
    if (h < 60 && t > 10) {
        set(FamilyHeaters, false);
        out.heaterUntickedAgain = out.heaterTicked;
    }
    if (h > 60) {
        heaterUseful = true;
        if (out.humidityLine == text(9010))
            out.humidityLine = text(9054) + QStringLiteral(" : ") + text(9055);
    }
    if (t < 10)
        heaterUseful = true;
    // Damp above 60 % or cold below 10 °C is enough to open them: 70 % at 15 °C does, 60 % at 10
    // °C does not.
    if (!isOpen(FamilyHeaters) && heaterUseful)
        set(FamilyHeaters, true);

    if (in.language == 6) {
        out.coolingHidden = true;
        if (!isOpen(FamilyFans) && !isOpen(FamilyHeaters)) {
            // The dead end's own text where no reason stands on the line yet.
            if (line.isEmpty())
                line = text(9204);
            out.noSolutionMessage = true;
        }
    }
    // Runs after the language rule, so reason 9020 is left out where the cooling boxes are hidden;
    // it also needs an exchanger that was still open.
    if (in.fanBoxSet) {
        if (!out.coolingHidden && (isOpen(FamilyAirToWater) || isOpen(FamilyAirToAir)))
            addReason(text(9020));
        set(FamilyAirToWater, false);
        set(FamilyAirToAir, false);
        out.fanBoxRanges = true;
    }
    if (!isOpen(FamilyHeaters) && out.humidityLine.isEmpty())
        out.humidityLine = text(9010);
    out.overTemperatureLine = line;
    return out;
}
