// The fixed captions of the heat-exchanger sheets: air-to-air (report page 7, fpSpread4) and
// air-to-water (report page 6, fpSpread5).
#include "report/report_captions.h"

#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "report/sheet_services.h"

#include <array>
#include <span>

namespace {
struct Caption
{
    int row;
    int col;
    int text;
};

// The size is part of the type: an entry removed without lowering it would leave a zero-filled
// one, which the loop would try to write to row 0, column 0 as text 0.
constexpr std::array<Caption, 28> airToAirCaptions{{
    {4, 3, 1103},  {7, 3, 357},   {17, 3, 2019}, {18, 3, 2020}, {19, 3, 2021}, {20, 3, 9018},
    {22, 9, 2008}, {23, 9, 303},  {23, 15, 303}, {25, 3, 2009}, {26, 3, 347},  {27, 3, 348},
    {28, 3, 265},  {29, 3, 103},  {29, 9, 183},  {30, 3, 266},  {31, 3, 273},  {32, 3, 2022},
    {33, 3, 2023}, {34, 3, 2024}, {34, 9, 2026}, {35, 3, 2025}, {36, 3, 351},  {37, 3, 2015},
    {38, 3, 2012}, {40, 3, 2027}, {42, 5, 2018}, {70, 5, 2017},
}};

// The row captions stand in column 2 here, not in column 3 as on the air-to-air sheet, so the two
// tables cannot share their positions even where the text numbers agree.
constexpr std::array<Caption, 22> airToWaterCaptions{{
    {4, 2, 1104},  {7, 2, 357},   {17, 2, 2028}, {18, 2, 2029}, {19, 2, 2030}, {20, 2, 9018},
    {22, 8, 2008}, {22, 14, 2008}, {25, 2, 2009}, {26, 2, 347},  {27, 2, 348},  {28, 2, 265},
    {29, 2, 2031}, {31, 2, 273},  {32, 2, 2024}, {33, 2, 2012}, {34, 2, 103},  {35, 2, 2015},
    {36, 2, 351},  {39, 2, 109},  {42, 2, 2027}, {67, 2, 2018},
}};

// Each caption a step of its own: a failure shows its description and the next one runs.
void writeCaptions(Workbook &grid, std::span<const Caption> captions)
{
    Sheet &sheet = grid.sheet();
    for (const Caption &c : captions)
        runGuarded(
            [&] {
                // The type is set before the lookup, so if that fails the cell is already static
                // text but does not get its caption.
                sheet.setCellType(c.row, c.col, CellType::StaticText);
                sheet.setStaticText(c.row, c.col, Texts::require(c.text));
            },
            [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
}
} // namespace

void writeAirToAirExchangerCaptions(Workbook &fpSpread4)
{
    writeCaptions(fpSpread4, airToAirCaptions);
    // Runs after the captions so that it meets their final texts, and is guarded separately: a
    // Failure in it is shown and does not reach the caller.
    runGuarded([&] { fitCaptionsBeforeValues(fpSpread4.sheet(), 25, 38, 3, 9); },
               [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
}

void writeAirToWaterExchangerCaptions(Workbook &fpSpread5) { writeCaptions(fpSpread5, airToWaterCaptions); }
