/*
 * Writes the fixed texts of the report sheets, nearly all into column 3, looking them up by number
 * in the text table. poner_mensajes_excel picks the sheets to fill; the sheet lookups run inside
 * guarded steps, so a missing text is reported and the remaining captions still get written.
 * Fitting and wrapping come after the texts they measure, and clearing a cell comes before a
 * caption goes into it. The tab captions are shared state: one array for the whole run, filled by
 * two of the writers and handed out by reference.
 */
#include "report/report_captions.h"

#include "common/texts.h"
#include "common/units.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/main_state.h"
#include "report/air_conditioner_captions.h"
#include "report/sheet_painter.h"
#include "report/sheet_services.h"
#include "selection/heating/control_devices.h"
#include "selection/heating/heater_advice.h"
#include "selection/heating/heater_state.h"

#include <QFontMetrics>

namespace {
// Runs one step; a failure shows its description (OK, the program's title) and the next runs.
struct CaptionStep
{
    void operator()(const std::function<void()> &s) const
    {
        runGuarded(s, [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
    }
};
CaptionStep step() { return {}; }

// The text comes as a callable so that a failing lookup happens inside the guarded step. The cell
// type and a given font name are set before it, so they stay even when no text follows. An empty
// `font` leaves the cell's font alone.
void caption(Sheet &sheet, int row, int col, const std::function<QString()> &text, const QString &font = QString())
{
    step()([&] {
        sheet.setCellType(row, col, CellType::StaticText);
        if (!font.isEmpty())
            sheet.editCell(row, col).font.name = font;
        sheet.setStaticText(row, col, text());
    });
}

// Pairs are row and text number, for column 3. Each pair gets its own step, so one missing number
// costs one row.
void captions(Sheet &sheet, std::initializer_list<std::pair<int, int>> rowsAndTexts)
{
    // The lambda copies `number` because C++17 does not let it capture a structured binding by
    // name.
    for (const auto &[row, number] : rowsAndTexts)
        caption(sheet, row, 3, [number = number] { return Texts::require(number); });
}
} // namespace

// The array is built on the first call and lives until the program ends; its entries are empty
// until a writer fills them.
std::array<QString, 8> &reportTabCaptions()
{
    static std::array<QString, 8> captions;
    return captions;
}

void poner_mensajes_excel(ReportGrids &grids, double NumeroSheet, const CaptionInputs &inputs)
{
    // Both tests compare doubles exactly. A 7.1 that went through a float would no longer match
    // and would give the fan form.
    const bool heaterOnly = NumeroSheet == 6;
    const bool fanBox = NumeroSheet == 7.1;
    if (!heaterOnly) {
        writeGeneralDataCaptions(grids.fpSpread1, inputs);
        writeDissipatedPowerCaptions(grids.fpSpread2);
        writeAirConditionerCaptions(grids.fpSpread3);
        writeAirToAirExchangerCaptions(grids.fpSpread4);
        writeAirToWaterExchangerCaptions(grids.fpSpread5);
    }
    writeHeaterCaptions(grids.fpSpread6);
    // The heater-only pass ends here, so the tab captions keep what the last full pass gave them.
    if (heaterOnly)
        return;
    writeVentilationCaptions(grids.fpSpread7, fanBox);
    writePageTabCaptions(fanBox);
    writeDataloggerCaptions(grids.fpSpread9);
}

void writeGeneralDataCaptions(Workbook &fpSpread1, const CaptionInputs &inputs)
{
    Sheet &sheet = fpSpread1.sheet();
    const bool indoor = inputs.indoor.value_or(true);
    caption(sheet, 4, 3, [indoor] { return Texts::require(indoor ? 9926 : 9927); });
    captions(sheet, {{7, 13}, {8, 19}, {9, 20}, {10, 21}, {11, 22}, {12, 23}, {14, 9317}, {15, 9307},
                     {16, 9312}, {18, 25}, {19, 31}});
    // The rated current has no value on this page: its row stays hidden and empty, in the
    // exports too.
    step()([&] {
        sheet.setStaticText(20, 3, QString());
        sheet.setRowHidden(20, true);
    });
    // An unread control counts as 0 and so as metres; 1 gives inches and feet.
    const bool metres = inputs.Lst_metros_pulgadas.value_or(0) <= 0;
    captions(sheet, {{21, 32}, {23, 14}, {24, 86}});
    // The enclosure's sizes are written in the project's length unit, and so are their captions.
    for (const auto &[row, number] : {std::pair{25, 160}, std::pair{26, 161}, std::pair{27, 162}})
        caption(sheet, row, 3, [metres, number = number] {
            QString text = Texts::require(number);
            return metres ? text : Convertir_Texto_mm_a_Pulgadas(text);
        });
    captions(sheet, {{28, 2046}, {29, 2001}, {30, 9611}, {31, 381}, {33, 9904}, {34, 9905}, {35, 26}, {36, 27},
                     {37, 9111}, {38, 9610}, {39, 9906}, {40, 28}, {41, 29}, {42, 9907}});
    caption(sheet, 43, 3, [metres] {
        QString text = Texts::require(30);
        return metres ? text : Convertir_Texto_Metros_a_Pies(text);
    });
    // Row 24 takes its height from row 23, so a change to row 23 must come before this step.
    step()([&] { sheet.setRowHeight(24, sheet.rowHeight(23)); });
    captions(sheet, {{45, 142}, {46, 2047}, {47, 2002}, {48, 16}, {49, 1022}});
    caption(sheet, 50, 3, [] { return QString(); });
    caption(sheet, 51, 3, [] { return QString(); });
    captions(sheet, {{53, 9908}});
    // Each caption keeps clear of the values in column 11: a long one takes a smaller font.
    step()([&] {
        // Measured only now, with the captions in place. With column 3 starting at 40 and column
        // 11 at 400, the room is 400 - 40 - 10 = 350.
        const SheetGeometry geometry(sheet);
        const int room = geometry.columnLeft(11) - geometry.columnLeft(3) - 10;
        for (int row = 7; row <= 53; ++row) {
            const Cell *cell = sheet.cell(row, 3);
            if (!cell || cell->displayText().trimmed().isEmpty())
                continue;
            CellFont font = sheet.effectiveFont(*cell);
            if (font.size <= 0)
                continue;
            const QString text = cell->displayText().trimmed();
            CellFont fitted = font;
            // Half-point steps: a caption of size 8 that first fits at 7 goes 8, 7.5, 7. The loop
            // ends at 6 or just below, so a very long text may still be wider than the room.
            while (fitted.size > 6 && QFontMetrics(cellQFont(fitted)).horizontalAdvance(text) > room)
                fitted.size -= 0.5;
            // Only a changed font is stored; a caption that fits gets no font of its own here.
            if (!(fitted == font))
                sheet.editCell(row, 3).font = fitted;
        }
    });
}

void writeDissipatedPowerCaptions(Workbook &fpSpread2)
{
    Sheet &sheet = fpSpread2.sheet();
    const QString font = QStringLiteral("Ms Sans Serif");
    caption(sheet, 4, 3, [] { return Texts::require(16); }, font);
    caption(sheet, 7, 3, [] { return Texts::require(421); }, font);
    caption(sheet, 8, 5, [] { return QString(); }, font);
    caption(sheet, 10, 3, [] { return Texts::require(2003); }, font);
    // Needs the text of row 10 in its cell, so it follows that caption.
    step()([&] { wrapTextInItsRow(sheet, 10, 3); });
}

// The captions of the later sheets come with their selections' pages.
void writeAirConditionerCaptions(Workbook &fpSpread3) { writeAirConditionerSheetCaptions(fpSpread3, Marca_Propia); }
void writeVentilationCaptions(Workbook &fpSpread7, bool fanBox)
{
    Sheet &sheet = fpSpread7.sheet();
    // Wraps the number in a callable, so that the lookup waits for caption()'s guarded step.
    // Calling Texts::require directly in the argument would let its failure escape the step and
    // skip the rest of the sheet.
    auto text = [](int number) { return [number] { return Texts::require(number); }; };
    auto empty = [] { return QString(); };
    caption(sheet, 4, 3, text(fanBox ? 9867 : 2040));
    if (fanBox)
        caption(sheet, 6, 3, empty);
    if (fanBox)
        caption(sheet, 7, 3, empty);
    else
        caption(sheet, 7, 3, text(95));
    if (fanBox)
        caption(sheet, 8, 3, empty);
    // The fan-box form keeps the row layout of the fan form and swaps text numbers, as in row 22:
    // 9868 in place of 2041.
    captions(sheet, {{17, 94}, {18, 96}, {20, 2018}, {22, fanBox ? 9868 : 2041}});
    if (fanBox) {
        caption(sheet, 23, 6, text(9869));
        caption(sheet, 23, 9, text(9870));
        caption(sheet, 23, 12, text(9872));
        caption(sheet, 23, 15, text(9873));
    }
    captions(sheet, {{24, 2009}, {25, 347}, {26, 348}, {27, 265}, {28, 2012}, {29, 275}, {30, 270}, {31, 7008},
                     {32, fanBox ? 9913 : 2015}, {33, fanBox ? 9914 : 266}, {34, fanBox ? 9915 : 274}});
    // No placeholder row under the characteristics.
    caption(sheet, 35, 4, empty);
    captions(sheet, {{37, 351}, {39, 1030}, {40, 352}, {42, fanBox ? 9874 : 2042}});
    // Works on rows 24 to 34, so it has to follow the captions written there.
    step()([&] { fitCaptionsBeforeValues(sheet, 24, 34, 3, 7); });
}

// The index in `numbers` is the tab. Tab 2 alone depends on the form: 9875 for a fan box, 52
// otherwise. Tab 7 is left to writeDataloggerCaptions.
void writePageTabCaptions(bool fanBox)
{
    static constexpr int numbers[] = {13, 16, 52, 55, 54, 53, 251};
    std::array<QString, 8> &tabs = reportTabCaptions();
    for (int tab = 0; tab < 7; ++tab)
        tabs[tab] = Cargar_Texto(tab == 2 && fanBox ? 9875 : numbers[tab]);
}

QString dataloggerTabCaption()
{
    return QStringLiteral("Datalogger");
}

void writeDataloggerCaptions(Workbook &fpSpread9)
{
    // Set before the sheet's texts, so the tab has its caption whatever happens to them.
    reportTabCaptions()[7] = dataloggerTabCaption();
    Sheet &sheet = fpSpread9.sheet();
    captions(sheet, {{4, 10111},  {6, 10112},  {7, 10113},  {8, 10114},  {9, 10115},  {10, 10116},
                     {11, 10117}, {12, 10118}, {13, 10119}, {14, 10120}, {15, 23},    {17, 10122},
                     {18, 10222}, {19, 10223}, {20, 10224}, {21, 10225}, {23, 10123}, {28, 9942},
                     {29, 10048}, {30, 10049}, {31, 10053}, {33, 9941},  {34, 10051}, {35, 10052},
                     {36, 10053}, {38, 10058}, {39, 10059}, {40, 10060}, {42, 10054}});
}

void writeHeaterCaptions(Workbook &fpSpread6)
{
    Sheet &sheet = fpSpread6.sheet();
    // Block takes column, row, last column, last row: this clears columns 3 to 8 of row 4. It must
    // run before the caption of row 4 is written, or it would wipe it.
    step()([&] { sheet.clearBlock(Block{3, 4, 8, 4}, true); });
    captions(sheet, {{4, 251}, {7, 370}, {17, 353}, {18, 2033}, {23, 2034}, {26, 2009}, {27, 347},
                     {28, 348}, {29, 265}, {30, 282}, {31, 283}, {32, 2015}});
    // Clears column 4 of row 32 only; the caption just written in column 3 stays.
    step()([&] { sheet.clearBlock(Block{4, 32, 4, 32}, true); });
    // The heading before the model the run writes in column 11.
    step()([&] { fitCaptionsBeforeValues(sheet, 23, 23, 3, 11); });
    captions(sheet, {{37, 351}, {39, 1030}});
    const bool thin = Tipo_Calefactora == 4;
    // Type 4 gets an empty text rather than no call, so that a caption from an earlier type does
    // not remain.
    caption(sheet, 40, 3, [thin] { return thin ? QString() : Texts::require(2035).toUpper(); });
    // Stays without a value when the lookup or the split fails; rows 41 and 42 are then not
    // written.
    std::optional<HeaterAdviceRows> advice;
    step()([&] { advice = splitHeaterAdvice(Texts::require(1032) + Dispositivo_Control); });
    if (advice)
        caption(sheet, 41, 3, [&] { return advice->first; });
    // Row 42 is written only when the split left a remainder. The same condition tells
    // breakerNoteRow below whether that row is taken.
    if (advice && advice->second)
        caption(sheet, 42, 3, [&] { return *advice->second; });
    // The breaker note has a row of its own, so that a long advice keeps its remainder, right
    // under the advice.
    if (hasBreakerNote(Tipo_Calefactora, Idioma))
        caption(sheet, breakerNoteRow(advice && advice->second), 3, [] { return breakerNote(); });
    captions(sheet, {{44, 2036}});
}
