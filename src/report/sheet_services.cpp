/*
 * Puts equipment diagrams and the disclaimer footer on a sheet and wraps texts too wide for their
 * columns. A diagram's kind and position word select a set of rows, and the placing works through
 * it in a fixed order: row counts, clearing, footer, then picture and span. Both ways of writing a
 * footer run the same steps and differ in whether a failure stops them. Nothing records where a
 * footer stands: it is found again by its text and font before its size is read or changed. Sheet
 * widths and heights are in twips, 15 to a pixel, while fonts are measured in pixels.
 */
#include "report/sheet_services.h"

#include "common/failure.h"
#include "common/prompts.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "common/text_cut.h"
#include "report/sheet_painter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>

qint16 Fila_Esquema = 0;

namespace {
constexpr int kLastColumn = 19;
// The footer's fine print, at a size that reads on paper.
constexpr int kFooterPoints = 6;

void showMessage(const QString &text) { Prompts::instance().message(text, QString()); }

// The footer is written and searched for through this one function, so that the cut text on the
// sheet equals the text footerLines() looks for.
QString footerText(int k) { return leftWholeCharacters(Cargar_Texto(9971 + k), 254); }

// A footer line that is too long for its columns at its size wraps in its row, over the
// footer's columns; the row is as tall as its lines.
void fitFooterLine(Sheet &sheet, int row, int firstCol, int lastCol)
{
    const QString text = sheet.cellOrDefault(row, firstCol).displayText();
    if (text.trimmed().isEmpty() || lastCol <= firstCol)
        return;
    // addSpan() and Block take the column before the row; cell() and editCell() take the row
    // first. Columns 1 to 18 make a span of 18.
    sheet.addSpan(firstCol, row, lastCol - firstCol + 1, 1);
    double width = 0;
    for (int c = firstCol; c <= lastCol; ++c)
        width += sheet.columnWidth(c);
    const QFontMetricsF metrics(cellQFont(sheet.effectiveFont(sheet.cellOrDefault(row, firstCol))));
    // Columns of 10800 twips together give 720 pixels, less 6 for the padding: a text up to 714
    // pixels wide stays on one line.
    if (metrics.horizontalAdvance(text) <= width / 15 - 6) {
        sheet.removeSpan(firstCol, row);  // it fits: it runs on as before
        return;
    }
    sheet.editCell(row, firstCol).wordWrap = true;
    // A pixel or two to spare for the metrics of the printer's font.
    sheet.setRowHeight(row, std::max(sheet.defaultRowHeight(), cellTextHeight(sheet, row, firstCol) + 45));
}

// The footer's steps; `step` runs each one (and decides what a failure does).
void footerSteps(Sheet &sheet, int row, int firstCol, int lastCol, const std::function<void(const std::function<void()> &)> &step)
{
    // The lines take rows row to row + 3, and the sheet is only made longer here: a footer at row
    // 60 needs 64 rows. `step` must run what it gets before it returns, as the later steps hold
    // the loop variables by reference.
    step([&] {
        if (sheet.rowCount() < row + 4)
            sheet.setRowCount(row + 4);
    });
    // The footer's rows are its own: no picture reaches into them, so each line runs on whole.
    step([&] {
        for (int k = 0; k < 4; ++k)
            for (int c = firstCol; c <= lastCol; ++c)
                if (const Cell *cell = sheet.cell(row + k, c); cell && cell->type == CellType::Picture) {
                    Cell &e = sheet.editCell(row + k, c);
                    e.type = CellType::StaticText;
                    e.picture = QImage();
                    e.pictureFile.clear();
                    e.pictureId = 0;
                }
    });
    for (int k = 0; k < 4; ++k)
        step([&] { sheet.setStaticText(row + k, firstCol, footerText(k)); });
    for (int k = 0; k < 4; ++k) {
        for (int c = firstCol; c <= lastCol; ++c) {
            step([&] { sheet.editCell(row + k, c).font.name = QStringLiteral("MS Sans Serif"); });
            step([&] { sheet.editCell(row + k, c).font.size = kFooterPoints; });
            step([&] { sheet.editCell(row + k, c).hAlign = hAlignFromCode(0); });
            step([&] { sheet.editCell(row + k, c).vAlign = vAlignFromCode(0); });
            step([&] { sheet.editCell(row + k, c).wordWrap = false; });
        }
    }
    // A line too long for the page's width at that size wraps within its row, over the
    // footer's columns.
    for (int k = 0; k < 4 && lastCol > firstCol; ++k)
        step([&] { fitFooterLine(sheet, row + k, firstCol, lastCol); });
}

QImage loadPicture(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        throw Failure(53, QStringLiteral("Vetrisol"), QStringLiteral("File not found"));
    QImage image(file);
    if (image.isNull())
        throw Failure(481, QStringLiteral("Vetrisol"), QStringLiteral("Invalid picture"));
    return image;
}
} // namespace

std::optional<DiagramLayout> diagramLayout(int kind, const QString &word)
{
    DiagramLayout l;
    // Kinds 1 and 3 take each word other than LATERAL as their second diagram and kind 2 ignores
    // the word, while kinds 4 and 6 have no layout for a word they do not know. The comparison is
    // exact, so the word must come in upper case.
    switch (kind) {
    case 1:
        if (word == QLatin1String("LATERAL")) {
            // The clearing reaches over the roof diagram's rows 84 to 109, so the side diagram
            // must be placed first.
            l.clearFirst = 51; l.clearLast = 110;
            l.firstRow = 52; l.lastRow = 83; l.firstColumn = 2;
        } else {
            // Row 110 is the footer's first row: the roof diagram ends above it.
            l.clearFirst = 84; l.clearLast = 110;
            l.firstRow = 84; l.lastRow = 109; l.firstColumn = 2;
        }
        break;
    case 2:
        l.clearFirst = 44; l.clearLast = 110; l.rowsAfter = 75;
        l.firstRow = 44; l.lastRow = 75; l.firstColumn = 2;
        break;
    case 3:
        if (word == QLatin1String("LATERAL")) {
            l.clearFirst = 63; l.clearLast = 100;
            l.firstRow = 70; l.lastRow = 100; l.firstColumn = 1;
        } else {
            // A row under the side diagram's block for the label of this one.
            l.clearFirst = 100; l.clearLast = 131;
            l.firstRow = 101; l.lastRow = 131; l.firstColumn = 1;
        }
        break;
    case 4:
        if (word == QLatin1String("LATERAL")) {
            l.clearFirst = 43; l.clearLast = 55; l.blankFooterCells = true; l.rowsAfter = 64; l.footerRow = 60;
            l.firstRow = 43; l.lastRow = 55; l.firstColumn = 4;
        } else if (word == QLatin1String("TECHO")) {
            l.rowsBefore = 74; l.clearFirst = 55; l.clearLast = 70; l.blankFooterCells = true; l.footerRow = 70;
            l.firstRow = 56; l.lastRow = 70; l.firstColumn = 4;
        } else if (word == QLatin1String("LATERAL_FANBOX")) {
            l.rowsBefore = 103; l.clearFirst = 43; l.clearLast = 110;
            l.firstRow = 43; l.lastRow = 73; l.firstColumn = 1;
        } else if (word == QLatin1String("LATERAL_FANBOX2")) {
            // Clears nothing, as the LATERAL_FANBOX picture ends in row 73, right above this one.
            // That one clears down to row 110, so it must be placed before this one.
            l.rowsBefore = 103;
            l.firstRow = 74; l.lastRow = 100; l.firstColumn = 1;
        } else {
            return std::nullopt;
        }
        break;
    case 6:
        // The heater sheet: under the heading of row 44, above the footer.
        if (word == QLatin1String("CALEFACTORA")) {
            l.firstRow = 45; l.lastRow = 55; l.firstColumn = 3;
        } else if (word == QLatin1String("CALEFACTORA_ULTRAFINA")) {
            l.firstRow = 45; l.lastRow = 75; l.firstColumn = 3;
        } else {
            return std::nullopt;
        }
        break;
    default:
        return std::nullopt;
    }
    // The span counts leave out the block's last column and row: columns 2 to 19 give 17, so the
    // span ends at column 18, and rows 44 to 75 give 31, so it ends at row 74.
    l.spanColumns = kLastColumn - l.firstColumn;
    l.spanRows = l.lastRow - l.firstRow;
    return l;
}

QString diagramPictureFile(const QString &name)
{
    QString base = name;
    // The later of the two separators counts: in a/b\fan the cut is at 3 and leaves fan. A name
    // that ends in a separator leaves nothing and gives no file.
    const qsizetype cut = std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\'));
    if (cut >= 0)
        base = base.mid(cut + 1);
    if (base.trimmed().isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return ProgramPaths::resolve(QStringLiteral("\\esquemas\\") + base + QStringLiteral(".jpg"));
}

void cargar_esquema_fpSpread(QString &nombre, QString &posicion, Workbook &grid, qint16 tipo)
{
    nombre = nombre.toLower();
    posicion = posicion.toUpper();
    if (nombre.isEmpty())
        return;
    const QString file = diagramPictureFile(nombre);
    Sheet &sheet = grid.sheet();
    try {
        const auto layout = diagramLayout(tipo, posicion);
        if (layout) {
            const DiagramLayout &l = *layout;
            // Set before the steps run, so it holds the new row even when the placing fails;
            // without a layout it keeps its old value.
            Fila_Esquema = qint16(l.firstRow);
            if (l.rowsBefore)
                sheet.setRowCount(l.rowsBefore);
            if (l.clearFirst)
                sheet.clearBlock(Block{1, l.clearFirst, kLastColumn, l.clearLast}, false);
            if (l.blankFooterCells) {
                for (int r : {60, 61, 62, 63, 70, 71, 72, 73})
                    sheet.setStaticText(r, 2, QString());
            }
            // Comes after the clearing, which may reach past the new end: kind 2 clears to row 110
            // and then ends the sheet at row 75.
            if (l.rowsAfter)
                sheet.setRowCount(l.rowsAfter);
            if (l.footerRow)
                footerSteps(sheet, l.footerRow, 1, 18, [](const std::function<void()> &s) { s(); });

            const Block block{l.firstColumn, Fila_Esquema, kLastColumn, l.lastRow};
            sheet.editBlock(block, [](Cell &c) { c.type = CellType::Picture; });
            // Loaded once the block holds picture cells: a missing file leaves them so, without
            // this picture and without the span.
            const QImage picture = loadPicture(file);
            sheet.setBlockPicture(block, picture, file);
            sheet.editBlock(block, [](Cell &c) { c.pictureStretch = true; });
            sheet.editBlock(block, [](Cell &c) { c.pictureKeepAspect = true; });
            sheet.addSpan(l.firstColumn, Fila_Esquema, kLastColumn - l.firstColumn, l.lastRow - Fila_Esquema);
        }
        sheet.selectBlock(1, 1, 1, 1);
    } catch (const std::exception &e) {
        showMessage(Cargar_Texto(1120) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    }
}

void CrearFooter_fpSpread(Workbook &grid, qint16 pagina, qint16 fila, qint16 columnaInicial, qint16 columnaFinal)
{
    Q_UNUSED(pagina);
    Sheet &sheet = grid.sheet();
    footerSteps(sheet, fila, columnaInicial, columnaFinal, [](const std::function<void()> &s) {
        try {
            s();
        } catch (const std::exception &e) {
            showMessage(QString::fromUtf8(e.what()));
        }
    });
}

std::vector<FooterLine> footerLines(const Sheet &sheet)
{
    std::vector<FooterLine> out;
    const QString first = footerText(0);
    // A blank text would match cells that hold no footer.
    if (first.trimmed().isEmpty())
        return out;
    for (int r = 1; r <= sheet.rowCount() && out.empty(); ++r)
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            const Cell *cell = sheet.cell(r, c);
            if (!cell || cell->text != first)
                continue;
            const CellFont font = cell->font;
            for (int k = 0; k < 4 && r + k <= sheet.rowCount(); ++k) {
                if (sheet.cellOrDefault(r + k, c).text != footerText(k))
                    continue;
                FooterLine line{r + k, c, c};
                if (const auto span = sheet.spanAt(r + k, c); span && span->col == c)
                    line.lastColumn = span->col2;
                // The footer's columns share one font, so equal fonts to the right mark its width.
                // A footer in columns 1 to 18 is followed to 18 as long as column 19 has another
                // font.
                while (line.lastColumn < sheet.columnCount() && sheet.cellOrDefault(r + k, line.lastColumn + 1).font == font)
                    ++line.lastColumn;
                out.push_back(line);
            }
            break;
        }
    return out;
}

double footerPoints(const Sheet &sheet)
{
    const std::vector<FooterLine> lines = footerLines(sheet);
    return lines.empty() ? 0.0 : sheet.cellOrDefault(lines.front().row, lines.front().firstColumn).font.size;
}

void setFooterPoints(Sheet &sheet, double points)
{
    for (const FooterLine &line : footerLines(sheet)) {
        const int row = line.row, col = line.firstColumn;
        if (const auto span = sheet.spanAt(row, col); span && span->col == col && span->row == row)
            sheet.removeSpan(col, row);
        // Each column gets the size, not just the one with the text: footerLines() finds the width
        // by equal fonts at the next call.
        for (int c = col; c <= line.lastColumn; ++c) {
            sheet.editCell(row, c).font.size = points;
            sheet.editCell(row, c).wordWrap = false;
        }
        const QFontMetricsF metrics(cellQFont(sheet.effectiveFont(sheet.cellOrDefault(row, col))));
        // Room for one line: a spacing of 10 pixels needs 10 x 15 + 60 = 210 twips. A taller row
        // keeps its height unless the text wraps, where fitFooterLine() sets it anew.
        sheet.setRowHeight(row, std::max(sheet.rowHeight(row), metrics.lineSpacing() * 15 + 60));
        fitFooterLine(sheet, row, col, line.lastColumn);
    }
}

void CargarNuevoLogoEnInformes(const QString &logo, Workbook &grid)
{
    Q_UNUSED(logo);
    Q_UNUSED(grid);
}

void fitCaptionsBeforeValues(Sheet &sheet, int first, int last, int col, int valueCol)
{
    double width = 0;
    for (int c = col; c < valueCol; ++c)
        width += sheet.columnWidth(c);
    for (int row = first; row <= last; ++row) {
        const Cell shown = sheet.cellOrDefault(row, col);
        // A caption that already has a span is left alone, so a second call changes nothing for
        // it.
        if (shown.displayText().isEmpty() || sheet.spanAt(row, col))
            continue;
        const QFontMetricsF metrics(cellQFont(sheet.effectiveFont(shown)));
        if (metrics.horizontalAdvance(shown.displayText()) <= width / 15 - 6)
            continue;
        // The span comes first, or wrapTextInItsRow() would start from one column alone and could
        // run on over an empty value cell.
        sheet.addSpan(col, row, valueCol - col, 1);
        wrapTextInItsRow(sheet, row, col);
    }
}

void wrapTextInItsRow(Sheet &sheet, int row, int col)
{
    const Cell shown = sheet.cellOrDefault(row, col);
    const QFontMetricsF metrics(cellQFont(sheet.effectiveFont(shown)));
    const double needed = metrics.horizontalAdvance(shown.displayText());
    const auto room = [&](const std::optional<Block> &span) {
        double width = 0;
        for (int c = span ? span->col : col; c <= (span ? span->col2 : col); ++c)
            width += sheet.columnWidth(c);
        return width / 15 - 6; // twips to pixels, less the padding
    };
    std::optional<Block> span = sheet.spanAt(row, col);
    if (needed <= room(span))
        return;
    if (!span) {
        // A text without a span runs on over the empty cells of its band: they become its span.
        int last = col;
        while (last + 1 <= sheet.columnCount() && sheet.cellOrDefault(row, last + 1).isEmpty()
               && sheet.cellOrDefault(row, last + 1).back == shown.back)
            ++last;
        if (last > col) {
            sheet.addSpan(col, row, last - col + 1, 1);
            span = sheet.spanAt(row, col);
        }
    }
    const double width = room(span);
    // Columns no wider than the padding leave no room to divide by.
    if (width <= 0)
        return;
    sheet.editCell(row, col).wordWrap = true;
    // A text of 250 pixels in a width of 94 gives 3 lines, plus 1: 4. At a line spacing of 13
    // pixels the row then needs 4 x 13 x 15 + 60 = 840 twips; a row already taller stays as it is.
    const int lines = int(std::ceil(needed / width)) + 1; // a word that does not fit moves down whole
    sheet.setRowHeight(row, std::max(sheet.rowHeight(row), lines * metrics.lineSpacing() * 15 + 60));
}
