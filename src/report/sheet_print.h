#pragma once
// Printing of report sheets: the print settings of each page grid, and a renderer that lays a
// sheet's print block out on pages (scaled by a factor, or fitted one page wide onto a page
// count) and paints them, with the page title on top, onto any paged paint device.
#include "report/sheet_painter.h"
#include "report/workbook.h"

#include <QSizeF>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// How one page grid prints (scaling 2: by factor; 3: fit on pageCount pages).
struct PagePrintSetup
{
    int grid = 0;
    int scalingMode = 0;
    double scaleFactor = 1.0;
    int pageCount = 1;
    int titleText = -1;   // text number of the title; 0 an empty title; -1 none set
    int lastColumn = 0;
};
// The setup of a page grid (1..7, 9); nullopt for the scratch grid and anything else.
std::optional<PagePrintSetup> pagePrintSetup(int gridNumber);

// Sets the print settings of a page grid right before it prints: sheet 1 selected, the
// scaling, the title (not on grid 1, which keeps what it had), the title switched on, and
// the block from row 1, column 1 to the row count at this moment and the table's last column.
void applyPagePrintSettings(Workbook &grid, int gridNumber);

// The pages of one sheet's print. Page blocks run down, then over.
struct SheetPrintLayout
{
    double scale = 1.0;          // of the sheet's pixels (96 per inch)
    double titleHeight = 0;      // in 96-dpi pixels; 0 without a title
    QString title;
    Block block;                 // what is printed; invalid: nothing
    std::vector<Block> pages;    // at least one: the first to the last row of each page
    // The row runs each page prints, top to bottom (the same count as pages): the rows of its
    // block, less the empty rows left out at a break, after the heading rows of a table that
    // goes on from the page before.
    std::vector<std::vector<std::pair<int, int>>> pageRows;
};

// Lays the print out on pages whose printable area is `pageSize` (in 96-dpi pixels).
// A page breaks, in this order of choice: between the blocks of a page (a run of filled rows,
// or a picture) where what follows fits a page, inside a table (its heading rows printed again
// on top of the next page), between a heading and what it heads; never inside a span or a
// picture. A heading (one or two rows of bold or shaded cells, or one or two rows right over a
// picture) stays with what it heads. Empty rows at the top of a later page are left out, and
// so are the empty rows before the last block when that brings it onto the page.
SheetPrintLayout layoutSheetPrint(const Sheet &sheet, const SheetGeometry &geometry, const PrintSettings &settings,
                                  const QSizeF &pageSize);

// The layout of a sheet's print with its disclaimer footer large enough to read on paper: at
// the scale the print takes, its glyphs are 6 points or more. The footer of `sheet` (a copy
// of the shown one) is enlarged to that, its lines wrapping in their rows where they must.
// Where that would take a sheet more, the print shrinks a little instead; and where the blocks
// kept whole fit a sheet fewer at up to 12 % below the set scale, they print on one fewer.
SheetPrintLayout layoutWithReadableFooter(Sheet &sheet, const QSizeF &pageSize);

// The report's paper, portrait: US Letter in the United States edition, A4 in the others.
bool reportPaperIsLetter();
// The report's margins, in inches: a quarter inch left and right, half an inch top and bottom.
constexpr double reportSideMargin = 0.25;
constexpr double reportTopMargin = 0.5;
// Its printable area in 96-dpi pixels, inside those margins.
QSizeF reportPrintableArea();

// The look of a grid on paper: its background, no grid lines, no active-cell frame.
SheetPaintOptions printPaintOptions(const Workbook &grid);

// Prints the shown sheet of a grid with its print settings on the device the painter is
// active on; `newPageFirst` starts it on a new page (a sheet after others in one document).
// Returns the number of pages painted.
int printSheet(QPainter &painter, QPagedPaintDevice &device, const Workbook &grid, bool newPageFirst);
