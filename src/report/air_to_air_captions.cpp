/*
 * Writes the captions of one exchanger sheet by walking a table and putting each text into its
 * cell as static text. Each caption has its own guarded step, so a failing one shows its
 * description and the loop goes on with the next.
 */
#include "report/report_captions.h"

#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

#include <array>

namespace {
// The entry {4, 3, 1103} puts text 1103 into row 4, column 3.
struct Caption
{
    int row;
    int col;
    int text;
};

// The air-to-air exchanger sheet, in writing order.
constexpr std::array<Caption, 29> sheetCaptions{{
    {4, 3, 1103},  {7, 3, 357},   {17, 3, 2019}, {18, 3, 2020}, {19, 3, 2021}, {20, 3, 9018},
    {22, 9, 2008}, {23, 9, 303},  {23, 15, 303}, {25, 3, 2009}, {26, 3, 347},  {27, 3, 348},
    {28, 3, 265},  {29, 3, 103},  {29, 9, 183},  {30, 3, 266},  {31, 3, 273},  {32, 3, 2022},
    {33, 3, 2023}, {34, 3, 2024}, {34, 9, 2026}, {35, 3, 2025}, {36, 3, 351},  {37, 3, 2015},
    {38, 3, 2012}, {39, 4, 345},  {40, 3, 2027}, {42, 5, 2018}, {70, 5, 2017},
}};
} // namespace

void writeAirToAirExchangerCaptions(Workbook &fpSpread4)
{
    Sheet &sheet = fpSpread4.sheet();
    for (const Caption &c : sheetCaptions)
        runGuarded(
            [&] {
                sheet.setCellType(c.row, c.col, CellType::StaticText);
                sheet.setStaticText(c.row, c.col, Texts::require(c.text));
            },
            [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
}
