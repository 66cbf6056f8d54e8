/*
 * Lays out report page 2 from lines and a total handed in by the caller. The old block is cleared
 * first, then come the introduction, the equipment lines and the total, and last the row count and
 * footer. The writes run as separate steps under one procedure name, and the rows below the list
 * are computed from numeroEquipos.
 */
#include "power/power_report_sheet.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "report/sheet_services.h"
#include "report/workbook.h"


namespace {
const QString Procedure = QStringLiteral("dxTreelistPotencia_Guardar_Datos");
const QString Font = QStringLiteral("Ms Sans Serif");

void staticText(Sheet &sheet, int row, int col, const QString &text, double size = 0, QColor fore = QColor())
{
    sheet.setStaticText(row, col, text);
    Cell &cell = sheet.editCell(row, col);
    cell.font.name = Font;
    // A size of 0 or an invalid colour leaves what the cell already has.
    if (size > 0)
        cell.font.size = size;
    if (fore.isValid())
        cell.fore = fore;
}
} // namespace

QString powerReportTotalText(double potenciaDisipada)
{
    return powerNumberText(potenciaDisipada) + QStringLiteral(" W");
}

void fillPowerReportSheet(Workbook &grid, const QStringList &lineTexts, int firstRow, qint16 numeroEquipos, double potenciaDisipada)
{
    Sheet &sheet = grid.sheet();
    runStep(Procedure, [&] {
        // The block cleared next reaches row 300, so the sheet needs that many rows first.
        if (sheet.rowCount() < 300)
            sheet.setRowCount(300);
        sheet.clearBlock(Block{1, 13, qMin(22, sheet.columnCount()), 300}, true);
    });
    runStep(Procedure, [&] {
        staticText(sheet, 10, 3, Cargar_Texto(2003));
        wrapTextInItsRow(sheet, 10, 3);
    });
    int row = firstRow;
    for (const QString &text : lineTexts) {
        runStep(Procedure, [&] { staticText(sheet, row, 3, text, 9); });
        // Advancing outside the step keeps a failed line from shifting those after it.
        ++row;
    }
    const int n = numeroEquipos;
    // Placed by numeroEquipos, not by the lines written, so the two must agree. With 5 from row
    // 13, the lines end at row 17, the total is on row 20, the footer call gets row 23 and the
    // sheet ends at row 28.
    runStep(Procedure, [&] { staticText(sheet, n + 15, 10, powerReportTotalText(potenciaDisipada), 0, QColor(128, 0, 0)); });
    runStep(Procedure, [&] { staticText(sheet, n + 15, 3, Cargar_Texto(16).toUpper()); });
    runStep(Procedure, [&] { sheet.setRowCount(n + 23); });
    CrearFooter_fpSpread(grid, 1, qint16(n + 18), 1, 21);
    runStep(Procedure, [&] { sheet.printSettings().rangeMode = 0; });
}
