#pragma once
// Services the page builders call after writing their cells: the equipment diagram placed
// over a block of a page, and the disclaimer footer. Their message boxes go through the
// prompts.
#include "report/workbook.h"

#include <QString>

#include <optional>
#include <vector>

// First row of the diagram block placed last.
extern qint16 Fila_Esquema;

// How a diagram is placed, by kind (1..4) and position word (upper case). Steps in order:
// set the row count (rowsBefore), empty rows clearFirst..clearLast of columns 1-19 with their
// formatting, blank (column 2, rows 60-63 and 70-73), set the row count (rowsAfter), write the
// footer at footerRow (columns 1-18), then the picture block from (firstColumn, firstRow) to
// (19, lastRow) and its span. 0 means "not done".
struct DiagramLayout
{
    int rowsBefore = 0;
    int clearFirst = 0;
    int clearLast = 0;
    bool blankFooterCells = false;
    int rowsAfter = 0;
    int footerRow = 0;
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int spanColumns = 0;
    int spanRows = 0;
    bool operator==(const DiagramLayout &) const = default;
};
std::optional<DiagramLayout> diagramLayout(int kind, const QString &positionWord);

// The picture of a diagram: esquemas/<name>.jpg in the program folder. Only the last part
// of a name that holds a folder is used; "", "." and ".." give no file (empty path).
QString diagramPictureFile(const QString &name);

// Places a diagram. The name is lower-cased and the word upper-cased in the caller's
// variables; an empty name does nothing. A failure stops it with message 1120 and the
// error's text; what was done before stays.
void cargar_esquema_fpSpread(QString &nombre, QString &posicion, Workbook &grid, qint16 tipo);

// The four footer lines (texts 9971-9974, cut at 254 characters) from row `fila` in column
// `columnaInicial`, in small print over columns columnaInicial..columnaFinal; grows the
// sheet to fila + 4 rows when shorter. A failing step shows its error and the next runs.
void CrearFooter_fpSpread(Workbook &grid, qint16 pagina, qint16 fila, qint16 columnaInicial, qint16 columnaFinal);

// The footer's lines on a sheet: each row with the column of its text and the last column of
// the footer's print. Empty when the sheet has no footer.
struct FooterLine
{
    int row = 0, firstColumn = 0, lastColumn = 0;
};
std::vector<FooterLine> footerLines(const Sheet &sheet);
// The footer's print at its size now, in points (0 without a footer).
double footerPoints(const Sheet &sheet);
// Sets the footer's print to `points`; a line too long for its columns at that size wraps in
// its row, which grows to hold it.
void setFooterPoints(Sheet &sheet, double points);

// The reports' hook for a new company logo: nothing to do.
// A text wider than its cell (or the span it heads) wraps onto the lines of a taller row.
void wrapTextInItsRow(Sheet &sheet, int row, int col);
// The captions of rows first..last in column col, each before its value in valueCol: a caption
// wider than its columns takes them as its span and wraps in its row (a longer edition's words).
void fitCaptionsBeforeValues(Sheet &sheet, int first, int last, int col, int valueCol);

void CargarNuevoLogoEnInformes(const QString &logo, Workbook &grid);
