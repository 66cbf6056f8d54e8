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

    if (wallsSuffice(in)) {
        for (SolutionFamily f : {FamilyFans, FamilyAirConditioners, FamilyAirToAir, FamilyAirToWater})
            set(f, false);
        if (in.teMin >= in.tdMin) {
            out.noEquipment = true;
            set(FamilyHeaters, false);
        }
    } else {
        out.showSelfConvectionPanel = true;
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
    if (in.teMax > 35 && !isOpen(FamilyFans)) {
        if (!line.isEmpty())
            line += QStringLiteral("\r\n");
        line += text(9019);
    }
    if (in.teMin < in.tdMin) {
        out.humidityLine = text(9009);
        const bool noneCools = !isOpen(FamilyFans) && !isOpen(FamilyAirConditioners) && !isOpen(FamilyAirToAir)
                               && !isOpen(FamilyAirToWater);
        set(FamilyHeaters, true);
        out.heaterTicked = noneCools;
    }
    if (in.voltage == 400 && in.fanBoxSet)
        set(FamilyFans, false);

    bool heaterUseful = false;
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
    if (!isOpen(FamilyHeaters) && heaterUseful)
        set(FamilyHeaters, true);

    if (in.language == 6) {
        out.coolingHidden = true;
        if (!isOpen(FamilyFans) && !isOpen(FamilyHeaters)) {
            line = text(9204);
            out.noSolutionMessage = true;
        }
    }
    if (in.fanBoxSet) {
        set(FamilyAirToWater, false);
        set(FamilyAirToAir, false);
        out.fanBoxRanges = true;
    }
    out.overTemperatureLine = line;
    return out;
}
