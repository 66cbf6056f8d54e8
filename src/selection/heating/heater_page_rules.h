#pragma once
// Decisions of the heater page: installation risks, heater ranges, heating power and the
// messages the page shows. Plain functions over numbers, tested without a window.
#include <QSize>
#include <QString>
#include <array>

// Risk rows 1..4 of the risk list (index 0 unused).
struct HeaterRisks
{
    std::array<bool, 5> Riesgo{}; // 1 condensation, 2 low, 3 extreme, 4 severe (<= -40)
    bool Sin_Riesgo() const { return !Riesgo[1] && !Riesgo[2] && !Riesgo[3] && !Riesgo[4]; }
};

// Te and RH are rounded to whole numbers, ties to even, before the comparisons.
HeaterRisks heaterRisks(double teMin, double humidity);

// Range tiles 1..4 (index 0 unused): valid for the supply voltage and the risks.
using HeaterRanges = std::array<bool, 5>;
HeaterRanges validHeaterRanges(double voltage, const HeaterRisks &risks);
// The tile chosen first: the first valid one of 4, 1, 2, 3; 0 when none is valid.
int preselectedHeaterTile(const HeaterRanges &valid);
// The catalogue heater type of a tile 1..4 (2, 0, 1, 4); 0 for any other tile.
int heaterTypeOfTile(int tile);

// Heating power of the page from the normal case N and the high-humidity case H.
struct HeaterPower
{
    double P = 0;           // W, Potencia_Calefaccion
    bool Potencia_Nula = false; // no heating needed: P of 0 or less
};
HeaterPower heaterPower(double N, double H);
// Which cases the page computes for its risks: the normal case for any row present (row 4
// included, for the label), the high-humidity case for row 1.
bool needsNormalCase(const HeaterRisks &risks);
bool needsHumidCase(const HeaterRisks &risks);

// The power label: P with the pattern "##.#" and the given decimal separator, then " W".
QString heaterPowerLabel(double P, QChar separator);

// The messages of a load: 9112 when no range is valid; 9102 when no risk or no power, but never
// at -40 or colder (row 4), where 9112 alone tells the user to ask.
struct HeaterPageMessages
{
    bool noValidRange = false;   // 9112
    bool noHeatingNeeded = false; // 9102
    bool hideFrames() const { return noValidRange || noHeatingNeeded; }
};
HeaterPageMessages heaterPageMessages(const HeaterRisks &risks, const HeaterRanges &valid,
                                      const HeaterPower &power);

// What the run does with the heater family: propose heaters, or show the page's message.
enum class HeaterProposal { Propose, NoValidRange, NoHeatingNeeded };
HeaterProposal heaterProposal(bool Ninguna_Gama_Valida, double Potencia_Calefaccion);
// The text number of the message for a proposal that proposes nothing (9112 or 9102), else 0.
int heaterProposalMessage(HeaterProposal proposal);

// Everything a load of the heater page decides. The two heating-power cases are computed
// only when the risks ask for them (normalCase, humidCase return the power in W).
struct HeaterPageDecisions
{
    HeaterRisks risks;
    HeaterRanges valid{};
    int tile = 0; // preselected tile, 0 when none
    HeaterPower power;
    QString label; // Lbl_PotenciaTotal
    HeaterPageMessages messages;
};
template <typename Normal, typename Humid>
HeaterPageDecisions heaterPageDecisions(double teMin, double humidity, double voltage, Normal &&normalCase,
                                        Humid &&humidCase, QChar separator)
{
    HeaterPageDecisions d;
    d.risks = heaterRisks(teMin, humidity);
    d.valid = validHeaterRanges(voltage, d.risks);
    d.tile = preselectedHeaterTile(d.valid);
    const double N = needsNormalCase(d.risks) ? normalCase() : 0;
    const double H = needsHumidCase(d.risks) ? humidCase() : 0;
    d.power = heaterPower(N, H);
    d.label = heaterPowerLabel(d.power.P, separator);
    d.messages = heaterPageMessages(d.risks, d.valid, d.power);
    return d;
}

// The heater panel's outer frame, in pixels: as wide as the solution page's two tile frames and
// 50 twips, as high as Picture_Resistencias_Calefactoras less 50 twips; never larger than the
// panel it sits in, nor negative.
QSize heaterFrameSize(int tilesWidth, int heaterTileWidth, int pictureHeight, QSize panel);
