/*
 * Fills the measurements table with unit counts per face and, when the units don't fit, lists
 * alternative solutions beside it. The arguments first become a plain content table, which is then
 * written into the grid; the shortfalls are judged from the grid's own texts after that, and the
 * column widths are fitted last. The panel function at the end runs these stages in order and then
 * shows or hides the solutions frame. Counts are held to the 16-bit range throughout instead of
 * wrapping round.
 */
#include "results/measurements.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "results/possible_solutions.h"
#include "results/solutions_panels.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

namespace {

const QString procedureName = QStringLiteral("CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados");
const QColor green(0, 149, 48);
const QColor grey(98, 100, 105);
const QColor lightGrey(0xE0, 0xE0, 0xE0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);

// Rounds and clamps while the value is still a double, so the cast is always given a number in
// range: 35000 gives 32767 and 2.5 gives 2.
qint16 saturated(double value)
{
    return qint16(std::clamp<double>(roundHalfEven(value), std::numeric_limits<qint16>::min(),
                                     std::numeric_limits<qint16>::max()));
}

// A cell text as a 16-bit count: its leading number, rounded half to even, held at the limits.
qint16 cellCount(const QString &text)
{
    return saturated(leadingNumber(text));
}

QString count(qint16 value)
{
    return QString::number(value);
}

// Sets type, font and colours but leaves the texts alone, so it can be called again on a filled
// row to recolour it. Column 3 is styled too, although it is hidden later.
void applyLook(Sheet &grid, int row, MeasurementLook look)
{
    const MeasurementCellLook l = measurementCellLook(look);
    for (int col = 1; col <= 3; ++col) {
        Cell &cell = grid.editCell(row, col);
        cell.type = CellType::StaticText;
        cell.font.name = QStringLiteral("MS Sans Serif");
        cell.font.bold = l.bold;
        cell.font.size = l.size;
        cell.fore = l.text;
        cell.back = l.background;
    }
}

// The two shown columns keep their design width together (the grid's frame holds no more):
// the first as wide as its widest text, the second the rest; a heading of the second that is
// still too wide takes the lines it needs.
void fitMeasurementColumns(Sheet &grid)
{
    // Widths are in twips at 15 to the pixel, with 6 pixels of padding per text. A text of 180
    // pixels needs (180 + 6) * 15 = 2790, which leaves 5500 - 2790 = 2710 for the second column.
    constexpr double together = 2450 + 3050, twipsPerPixel = 15, padding = 6;
    const auto needed = [&](int row, int col) {
        const Cell *cell = grid.cell(row, col);
        if (!cell || cell->displayText().isEmpty())
            return 0.0;
        return (QFontMetrics(cellQFont(grid.effectiveFont(*cell))).horizontalAdvance(cell->displayText()) + padding)
            * twipsPerPixel;
    };
    double first = 2450, second = 0;
    for (int r = 1; r <= MeasurementsContent::Rows; ++r) {
        first = std::max(first, needed(r, 1));
        // The headings in rows 2 and 10 can wrap, so they don't claim width here. Hidden rows are
        // measured like the others.
        if (r != 2 && r != 10)
            second = std::max(second, needed(r, 2));
    }
    // The second column's values come before the first column's texts: if they need 2900, the
    // first gets at most 2600, even when its widest text needs more.
    first = std::min(first, together - second);
    grid.setColumnWidth(1, first);
    grid.setColumnWidth(2, together - first);
    for (int r : {2, 10}) {
        Cell &heading = grid.editCell(r, 2);
        heading.wordWrap = needed(r, 2) > together - first;
        const QFontMetrics fm(cellQFont(grid.effectiveFont(heading)));
        // The room is 10000 pixels high so that only the width limits the wrapped text. A wrapped
        // height of 32 pixels gives (32 + 4) * 15 = 540 twips; no heading row goes below 300.
        const QRect room = cellTextRoom(heading, QRect(0, 0, int((together - first) / twipsPerPixel), 10000));
        const int high = fm.boundingRect(room, Qt::TextWordWrap, heading.displayText()).height();
        grid.setRowHeight(r, std::max(300.0, heading.wordWrap ? (high + 4) * twipsPerPixel : 300.0));
    }
}

} // namespace

MeasurementCellLook measurementCellLook(MeasurementLook look)
{
    switch (look) {
    case MeasurementLook::Title: return {true, 11, green, white};
    case MeasurementLook::Heading: return {false, 10, grey, lightGrey};
    case MeasurementLook::Face: return {false, 10, grey, white};
    case MeasurementLook::Total: return {false, 10, green, lightGrey};
    case MeasurementLook::TitleShort: return {true, 11, red, white};
    case MeasurementLook::TotalShort: return {true, 10, red, lightGrey};
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new look isn't handled.
    return {};
}

MeasurementsContent measurementsContent(const MeasurementsPanelArgs &args)
{
    MeasurementsContent c;
    // Rows are indexed by their grid number, from 1. A row that never passes through here, such as
    // the blank row 8, stays unwritten and the grid keeps what it had there.
    const auto row = [&](int r, MeasurementLook look, int text) -> MeasurementsContent::Row & {
        MeasurementsContent::Row &x = c.rows[std::size_t(r)];
        x.look = look;
        x.written = true;
        x.column1 = Cargar_Texto(text);
        return x;
    };
    // The separate flag tells an empty value, which is written and clears the cell, from no value
    // at all, which leaves the cell's text as it was.
    const auto value = [](MeasurementsContent::Row &x, const QString &v) {
        x.writeValue = true;
        x.value = v;
    };
    const bool roof = args.Solucion_Techo != 0;
    c.roofShown = roof;

    value(row(1, MeasurementLook::Title, 9751), args.Modelo_Lateral);
    MeasurementsContent::Row &heading = row(2, MeasurementLook::Heading, 9752);
    value(heading, Cargar_Texto(9753));
    heading.column3 = Cargar_Texto(9754);
    value(row(3, MeasurementLook::Face, 9755), count(args.Unidades_Lateral_Total));
    value(row(4, MeasurementLook::Face, 9756), count(args.Unidades_Puerta_Total));
    value(row(5, MeasurementLook::Face, 9757), count(args.Unidades_Detras_Total));
    // The sum is kept wide so that the overflow can be seen before it is cut: 20000 + 10000 + 5000
    // = 35000 sets the flag, and the cell gets 32767.
    const double sum = double(args.Unidades_Lateral_Total) + args.Unidades_Puerta_Total + args.Unidades_Detras_Total;
    c.row6Overflow = sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min();
    value(row(6, MeasurementLook::Total, 9758), count(saturated(sum)));
    value(row(7, MeasurementLook::Total, 9759), count(args.Unidades_Necesarias));

    MeasurementsContent::Row &title = row(9, MeasurementLook::Title, 9760);
    MeasurementsContent::Row &roofHeading = row(10, MeasurementLook::Heading, 9752);
    value(roofHeading, Cargar_Texto(9753));
    roofHeading.column3 = Cargar_Texto(9754);
    MeasurementsContent::Row &roofFace = row(11, MeasurementLook::Face, 9761);
    MeasurementsContent::Row &roofFit = row(12, MeasurementLook::Total, 9758);
    MeasurementsContent::Row &roofNeeded = row(13, MeasurementLook::Total, 9759);
    // Without a roof solution these rows still get their look and first column, but no values;
    // they are hidden when the content is applied.
    if (roof) {
        value(title, args.Modelo_Techo);
        value(roofFace, count(args.Unidades_Techo_Total_Techo));
        value(roofFit, count(args.Unidades_Total_Techo));
        value(roofNeeded, count(args.Unidades_Necesarias_Techo));
    }

    // Either place is enough on its own. The side test uses Unidades_Total, not the sum shown in
    // row 6, and the roof counts here only when Solucion_Techo is exactly -1, while its rows are
    // shown for any nonzero value.
    c.fits = args.Unidades_Total >= args.Unidades_Necesarias
        || (args.Solucion_Techo == -1 && args.Unidades_Total_Techo >= args.Unidades_Necesarias_Techo);
    return c;
}

// Works from cell texts and adds up the three faces itself, without reading the total in row 6.
// Texts "4", "2" and "1" against "8" needed give 7 < 8, a side shortfall; equal counts are none.
// Each addition is held at the 16-bit limits.
MeasurementShortfalls measurementShortfalls(const QString &row3, const QString &row4, const QString &row5,
                                            const QString &row7, const QString &row12, const QString &row13)
{
    MeasurementShortfalls s;
    qint16 fit = cellCount(row3);
    fit = saturated(double(fit) + cellCount(row4));
    fit = saturated(double(fit) + cellCount(row5));
    s.side = fit < cellCount(row7);
    s.roof = cellCount(row12) < cellCount(row13);
    return s;
}

void applyMeasurementsContent(Sheet &grid, const MeasurementsContent &content)
{
    // The grid only grows, so extra rows or columns it already has are kept.
    if (grid.rowCount() < MeasurementsContent::Rows)
        grid.setRowCount(MeasurementsContent::Rows);
    if (grid.columnCount() < 3)
        grid.setColumnCount(3);
    for (int r = 1; r <= MeasurementsContent::Rows; ++r) {
        const MeasurementsContent::Row &row = content.rows[std::size_t(r)];
        if (!row.written)
            continue;
        // The normal look goes on first each time, which also removes the red that an earlier
        // shortfall left on the row.
        applyLook(grid, r, row.look);
        grid.setStaticText(r, 1, row.column1);
        if (row.writeValue)
            grid.setStaticText(r, 2, row.value);
        if (!row.column3.isEmpty())
            grid.setStaticText(r, 3, row.column3);
    }
    grid.setColumnHidden(3, true);
    for (int r = 9; r <= 13; ++r)
        grid.setRowHidden(r, !content.roofShown);

    // Must follow the loop above, because it reads back the texts just written.
    const MeasurementShortfalls shortfalls = measurementShortfalls(grid.text(3, 2), grid.text(4, 2), grid.text(5, 2),
                                                                   grid.text(7, 2), grid.text(12, 2), grid.text(13, 2));
    if (shortfalls.side) {
        applyLook(grid, 1, MeasurementLook::TitleShort);
        applyLook(grid, 6, MeasurementLook::TotalShort);
        applyLook(grid, 7, MeasurementLook::TotalShort);
    }
    if (shortfalls.roof) {
        applyLook(grid, 9, MeasurementLook::TitleShort);
        applyLook(grid, 12, MeasurementLook::TotalShort);
        applyLook(grid, 13, MeasurementLook::TotalShort);
    }
    // Has to come after the looks are final: bold text and larger sizes are wider, and the short
    // total look is bold where the normal one is not.
    fitMeasurementColumns(grid);
}

void CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(const MeasurementsPanelArgs &args)
{
    SolutionsPanels *panels = solutionsPanels();
    if (!panels)
        return;
    MeasurementsContent content;
    // The content is assigned before the overflow is thrown, so the later steps have the complete
    // table with the capped total.
    runStep(procedureName, [&] {
        content = measurementsContent(args);
        if (content.row6Overflow)
            throw Failure::overflow(); // shown; the cell stops at 32767
    });
    runStep(procedureName, [&] {
        panels->setPanelCaption(QStringLiteral("SSFrame_Medidas"), Cargar_Texto(9750));
        // Preparation of the possible solutions.
        panels->setPanelCaption(QStringLiteral("SSFrame_Soluciones"), Cargar_Texto(9800));
        const int captions[3] = {9801, 9804, 9805};
        // Clears the labels and the stored alternatives of the previous calculation before new
        // ones are searched for.
        for (int i = 0; i < 3; ++i) {
            panels->setPanelCaption(QStringLiteral("Lbl_Solucion(%1)").arg(i), Cargar_Texto(captions[i]));
            panels->setPanelCaption(QStringLiteral("Lbl_Lateral(%1)").arg(i), QString());
            panels->setPanelCaption(QStringLiteral("Lbl_Techo(%1)").arg(i), QString());
        }
        clearAlternatives();
    });
    runStep(procedureName, [&] {
        applyMeasurementsContent(panels->measurementsGrid(), content);
        panels->measurementsGridChanged();
    });
    panels->setPanelShown(QStringLiteral("SSFrame_Medidas"), true);
    // When the units fit, no alternatives are searched for and the solutions frame stays hidden.
    if (content.fits) {
        panels->setPanelShown(QStringLiteral("SSFrame_Soluciones"), false);
        return;
    }
    panels->setPanelShown(QStringLiteral("SSFrame_Soluciones"), true);
    Proposals found;
    found = possibleSolutions(args, *selectionRerun(), projectRequiredPower());
    // The order sets the panel index: voltage is 0, unit counts 1 and enclosures 2, matching the
    // captions given above.
    const QStringList *lists[3] = {&found.voltage, &found.unitCounts, &found.enclosures};
    // Proposals go into the side lists only, so the roof list and label of each index are hidden.
    // A list without entries is hidden together with its caption.
    for (int i = 0; i < 3; ++i) {
        const bool shown = !lists[i]->isEmpty();
        panels->setPanelShown(QStringLiteral("Lst_Solucion_Techo(%1)").arg(i), false);
        panels->setPanelShown(QStringLiteral("Lbl_Techo(%1)").arg(i), false);
        panels->setSolutionEntries(i, *lists[i]);
        panels->setPanelShown(QStringLiteral("Lst_Solucion_Lateral(%1)").arg(i), shown);
        panels->setPanelShown(QStringLiteral("Lbl_Solucion(%1)").arg(i), shown);
    }
    if (!found.voltageTag.isEmpty())
        panels->setSolutionTag(0, found.voltageTag);
    // Depends on whether counts were tried, not on whether any were found, so it can be shown
    // while the list of counts is empty.
    if (found.countsTried)
        panels->setPanelShown(QStringLiteral("Pb_NumeroClimatizadores"), true);
    // Decides the frame's final state: it was shown before the search and is hidden again if there
    // is nothing to offer.
    panels->setPanelShown(QStringLiteral("SSFrame_Soluciones"), found.anyShown());
}
