// The fixed captions of the air-to-water exchanger sheet (report page 6, fpSpread5).
#include "report/report_captions.h"

#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

#include <array>

namespace {
struct Caption
{
    int row;
    int col;
    int text;
};

// Each entry is row, column and text number: {22, 8, 2008} and {22, 14, 2008} put the same text
// into columns 8 and 14 of row 22.
constexpr std::array<Caption, 23> airToWaterCaptions{{
    {4, 2, 1104},  {7, 2, 357},   {17, 2, 2028}, {18, 2, 2029}, {19, 2, 2030}, {20, 2, 9018},
    {22, 8, 2008}, {22, 14, 2008}, {25, 2, 2009}, {26, 2, 347},  {27, 2, 348},  {28, 2, 265},
    {29, 2, 2031}, {31, 2, 273},  {32, 2, 2024}, {33, 2, 2012}, {34, 2, 103},  {35, 2, 2015},
    {36, 2, 351},  {37, 2, 345},  {39, 2, 109},  {42, 2, 2027}, {67, 2, 2018},
}};
} // namespace

void writeAirToWaterExchangerCaptions(Workbook &fpSpread5)
{
    Sheet &sheet = fpSpread5.sheet();
    // Type and text of one caption share a guarded step: if the lookup fails, the message shows
    // the reason, this cell stays without its caption and the loop goes on.
    for (const Caption &c : airToWaterCaptions)
        runGuarded(
            [&] {
                sheet.setCellType(c.row, c.col, CellType::StaticText);
                sheet.setStaticText(c.row, c.col, Texts::require(c.text));
            },
            [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
}
