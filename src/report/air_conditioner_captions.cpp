/*
 * Fills one report sheet with fixed texts from tables of row, column and text number, then adjusts
 * its layout. Each cell and each layout change runs as its own guarded step, so a failure is shown
 * as a message and the remaining steps still run.
 */
#include "report/air_conditioner_captions.h"

#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "report/sheet_services.h"

#include <array>

namespace {
struct Caption
{
    int row;
    int col;
    int text;
};

constexpr std::array<Caption, 27> sheetCaptions{{
    {4, 3, 1102},  {7, 3, 363},   {17, 3, 1022}, {18, 3, 2004}, {19, 3, 2005}, {20, 3, 9018}, {22, 9, 2008},
    {22, 15, 2008}, {23, 9, 303}, {23, 15, 303}, {24, 9, 183},  {24, 15, 182}, {25, 3, 2009}, {26, 3, 347},
    {27, 3, 348},  {28, 3, 265},  {29, 3, 2010}, {30, 3, 289},  {31, 3, 2011}, {32, 3, 290},  {33, 3, 2012},
    {34, 3, 2013}, {35, 3, 2014}, {36, 3, 351},  {37, 3, 2015}, {47, 3, 2016}, {49, 3, 2018},
}};
constexpr std::array<Caption, 3> brandNotes{{{39, 3, 4101}, {40, 3, 4102}, {41, 3, 4103}}};

void step(const std::function<void()> &s)
{
    runGuarded(s, [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
}

// The type is set first, so a failed text lookup leaves a static cell without its caption.
void write(Sheet &sheet, const Caption &c)
{
    step([&] {
        sheet.setCellType(c.row, c.col, CellType::StaticText);
        sheet.setStaticText(c.row, c.col, Texts::require(c.text));
    });
}
} // namespace

void writeAirConditionerSheetCaptions(Workbook &fpSpread3, qint16 marcaPropia)
{
    Sheet &sheet = fpSpread3.sheet();
    for (const Caption &c : sheetCaptions)
        write(sheet, c);
    // The mounting of each solution stands centred over the solution's columns, not in the
    // first one alone ("LATÉRAL" was cut to "ATÉRA").
    step([&] {
        // The column comes first here, unlike in Caption: row 24 is merged over columns 9 to 14
        // and 15 to 19, the second span starting right after the first.
        sheet.addSpan(9, 24, 6, 1);
        sheet.addSpan(15, 24, 5, 1);
    });
    step([&] { fitCaptionsBeforeValues(sheet, 25, 38, 3, 9); });
    step([&] { sheet.clearBlock(Block{1, 74, 6, 74}, true); });
    if (marcaPropia == 0)
        for (const Caption &c : brandNotes)
            write(sheet, c);
}
