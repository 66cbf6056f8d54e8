#pragma once
// Paints a sheet with a QPainter, in sheet pixels (twips / 15; hidden rows and columns take
// no room). The sheet view, printing and picture exports share it.
#include "report/sheet.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <algorithm>
#include <functional>

#include <vector>

class QPainter;

class SheetGeometry
{
public:
    explicit SheetGeometry(const Sheet &sheet);

    int rowCount() const { return int(m_rowEdges.size()) - 1; }
    int columnCount() const { return int(m_colEdges.size()) - 1; }
    int rowTop(int row) const { return m_rowEdges[std::clamp(row, 1, rowCount() + 1) - 1]; }
    int rowHeight(int row) const { return rowTop(row + 1) - rowTop(row); }
    int columnLeft(int col) const { return m_colEdges[std::clamp(col, 1, columnCount() + 1) - 1]; }
    int columnWidth(int col) const { return columnLeft(col + 1) - columnLeft(col); }
    int width() const { return m_colEdges.back(); }
    int height() const { return m_rowEdges.back(); }
    // The row or column at a pixel position; 0 beyond the sheet.
    int rowAt(int y) const;
    int columnAt(int x) const;
    QRect cellRect(int row, int col) const;
    QRect blockRect(const Block &block) const;

private:
    std::vector<int> m_rowEdges;  // top of each row, then the bottom of the last
    std::vector<int> m_colEdges;
};

struct SheetPaintOptions
{
    QColor background = QColor(255, 255, 255);
    bool horizontalGridLines = true;
    bool verticalGridLines = true;
    QColor gridColor = QColor(208, 208, 208);
    bool activeCellFrame = false;
};

// Twips to sheet pixels.
inline int twipsToPixels(double twips) { return int(twips / 15.0 + 0.5); }
// The screen font of a cell font (sizes in points at 96 dpi).
QFont cellQFont(const CellFont &font);

// The height, in twips, that the text of a cell takes in its column (or span) as it wraps.
double cellTextHeight(const Sheet &sheet, int row, int col);

// The rectangle (sheet pixels) the text of a cell is drawn in: its span (but a picture's); or its cell, widened
// over the empty cells a left-aligned text that does not wrap runs on to the right (a
// right-aligned one to the left).
QRect cellTextRect(const Sheet &sheet, const SheetGeometry &geometry, int row, int col);
// The room a cell's text is laid out in within that rectangle: 2 pixels in on each side, and a
// wrapped text 4 in on the right, so that its longest line keeps clear of the border.
QRect cellTextRoom(const Cell &cell, const QRect &rect);

// Paints the part `area` (sheet pixels) of the sheet; the painter's origin is the sheet's.
void paintSheet(QPainter &painter, const Sheet &sheet, const SheetGeometry &geometry, const QRect &area,
                const SheetPaintOptions &options);
