/*
 * Holds the heater page's decisions as functions without state. Temperature and humidity give the
 * risks; risks and voltage give the valid ranges, from which the first tile is picked; the risks
 * also tell which power cases to compute. The page combines these steps in that order, while the
 * calculation run can ask for a proposal from the stored results alone.
 */
#include "selection/heating/heater_page_rules.h"

#include "common/number_text.h"

#include <algorithm>

HeaterRisks heaterRisks(double teMin, double humidity)
{
    // Rounding moves the limits: -39.5 becomes -40 and counts as severe, -5.5 becomes -6 and
    // counts as extreme, while a humidity of 60.5 becomes 60 and gives no condensation risk.
    const double te = roundHalfEven(teMin);
    const double rh = roundHalfEven(humidity);
    HeaterRisks risks;
    risks.Riesgo[1] = rh > 60;
    if (te < 10) {
        if (te >= -5)
            risks.Riesgo[2] = true;
        else if (te > -40)
            risks.Riesgo[3] = true;
        else
            risks.Riesgo[4] = true;
    }
    return risks;
}

HeaterRanges validHeaterRanges(double voltage, const HeaterRisks &risks)
{
    HeaterRanges valid{};
    const double v = voltage;
    const bool lowOrThreePhase = v == 12 || v == 24 || v == 36 || v == 48 || v == 400;
    const bool mains = v == 115 || v == 230;
    // At 400 V tiles 1 and 2 are valid, at 230 V all four. An extreme risk then removes 1 and 2,
    // so at -20 °C 400 V has no range left and 230 V keeps 3 and 4.
    valid[1] = valid[2] = lowOrThreePhase || mains;
    valid[3] = valid[4] = mains;
    if (risks.Riesgo[3])
        valid[1] = valid[2] = false;
    if (risks.Riesgo[4])
        valid.fill(false);
    valid[0] = false;
    return valid;
}

int preselectedHeaterTile(const HeaterRanges &valid)
{
    for (int tile : {4, 1, 2, 3})
        if (valid[tile])
            return tile;
    return 0;
}

int heaterTypeOfTile(int tile)
{
    // Type 0 is both tile 2 and the answer for an unknown tile, so it cannot serve as a sign that
    // nothing was chosen.
    switch (tile) {
    case 1: return 2;
    case 2: return 0;
    case 3: return 1;
    case 4: return 4;
    default: return 0;
    }
}

bool needsNormalCase(const HeaterRisks &risks)
{
    return risks.Riesgo[1] || risks.Riesgo[2] || risks.Riesgo[3] || risks.Riesgo[4];
}

bool needsHumidCase(const HeaterRisks &risks)
{
    return risks.Riesgo[1];
}

HeaterPower heaterPower(double N, double H)
{
    HeaterPower power;
    if (N == 0 && H == 0) {
        power.Potencia_Nula = true;
        return power;
    }
    // The larger case wins, and a case not computed comes in as 0: N = -30 with H = 0 gives P = 0,
    // which still counts as no heating.
    power.P = N > H ? N : H;
    power.Potencia_Nula = power.P <= 0;
    return power;
}

QString heaterPowerLabel(double P, QChar separator)
{
    // Rounded as the results and the report round it (two decimals at most), written with the
    // user's decimal separator.
    return powerNumberText(P).trimmed().replace(u'.', separator) + QStringLiteral(" W");
}

HeaterPageMessages heaterPageMessages(const HeaterRisks &risks, const HeaterRanges &valid,
                                      const HeaterPower &power)
{
    HeaterPageMessages messages;
    messages.noValidRange = preselectedHeaterTile(valid) == 0;
    messages.noHeatingNeeded = !risks.Riesgo[4] && (risks.Sin_Riesgo() || power.Potencia_Nula);
    return messages;
}

HeaterProposal heaterProposal(bool Ninguna_Gama_Valida, double Potencia_Calefaccion)
{
    if (Ninguna_Gama_Valida)
        return HeaterProposal::NoValidRange;
    // Written as a negation so that a NaN power also proposes nothing.
    if (!(Potencia_Calefaccion > 0))
        return HeaterProposal::NoHeatingNeeded;
    return HeaterProposal::Propose;
}

int heaterProposalMessage(HeaterProposal proposal)
{
    switch (proposal) {
    case HeaterProposal::NoValidRange: return 9112;
    case HeaterProposal::NoHeatingNeeded: return 9102;
    case HeaterProposal::Propose: return 0;
    }
    return 0;
}

QSize heaterFrameSize(int tilesWidth, int heaterTileWidth, int pictureHeight, QSize panel)
{
    const int margin = qRound(50 / 15.0);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. Tile
    // frames of 600 and 200 pixels ask for 803, but a panel 700 wide gives 700.
    return QSize(std::clamp(tilesWidth + heaterTileWidth + margin, 0, std::max(panel.width(), 0)),
                 std::clamp(pictureHeight - margin, 0, std::max(panel.height(), 0)));
}
