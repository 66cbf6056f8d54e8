#pragma once
// One sheet of a grid: cells addressed by row and column (both from 1), row and column
// sizes in twips, hidden rows and columns, spans, picture cells, the active cell and the
// selection, and the print settings. Every write names its cell; nothing writes "the
// active cell".
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Workbook;

enum class CellType { General, StaticText, Number, Picture };
// The codes the grids use: 5 static text, 9 picture, 13 number; anything else is general.
CellType cellTypeFromCode(int code);
int cellTypeCode(CellType type);

enum class HAlign { General, Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
// Alignment codes of the grids: horizontal 0 left, 1 right, 2 center, 3 general;
// vertical 0 top, 1 bottom, 2 center.
HAlign hAlignFromCode(int code);
VAlign vAlignFromCode(int code);

enum class BorderLine { None, Thin, Medium, Thick, Dashed, Dotted, Double };

struct CellBorder
{
    BorderLine line = BorderLine::None;
    QColor color = QColor(0, 0, 0);
    bool operator==(const CellBorder &) const = default;
};

// Font of a cell; an empty name or a size of 0 takes the sheet's default.
struct CellFont
{
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const CellFont &) const = default;
};

struct Cell
{
    CellType type = CellType::General;
    QString text;          // text of general and static cells
    double value = 0;      // value of number cells
    bool hasValue = false;
    QString formula;       // kept as written; not evaluated
    int decimals = 2;      // number cells
    double minimum = -99999999.0;
    double maximum = 99999999.0;
    CellFont font;
    QColor fore;           // invalid: the default (black)
    QColor back;           // invalid: the grid's background
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = false;
    CellBorder left, top, right, bottom;
    QImage picture;        // picture cells
    QString pictureFile;   // where the picture came from (kept when the sheet is saved)
    int pictureId = 0;     // cells that got one picture together share an id (0: none)
    bool pictureStretch = false;
    bool pictureKeepAspect = false;

    // The text the cell shows: number cells with their decimals, others their text.
    QString displayText() const;
    bool isEmpty() const;  // nothing to show: no text, no value, no picture
};

// A rectangle of cells from (col, row) to (col2, row2), inclusive.
struct Block
{
    int col = 1, row = 1, col2 = 1, row2 = 1;
    static Block ofSpan(int col, int row, int cols, int rows) { return {col, row, col + cols - 1, row + rows - 1}; }
    int columns() const { return col2 - col + 1; }
    int rows() const { return row2 - row + 1; }
    bool contains(int r, int c) const { return r >= row && r <= row2 && c >= col && c <= col2; }
    bool intersects(const Block &o) const { return o.col <= col2 && o.col2 >= col && o.row <= row2 && o.row2 >= row; }
    bool isValid() const { return col >= 1 && row >= 1 && col2 >= col && row2 >= row; }
    bool operator==(const Block &) const = default;
};

// One picture drawn over the spans anchored by the cells that got it together or, when they
// anchor none, over those cells.
struct PictureRegion
{
    Block block;
    QImage image;
    bool stretch = false;
    bool keepAspect = false;
};

// Print settings the printing of a page sets (scaling 2: by factor; 3: fit on page count).
struct PrintSettings
{
    int scalingMode = 0;
    double scaleFactor = 1.0;
    int pageCount = 1;
    QString title;
    bool useTitle = false;       // the grid's Boolean print option
    int rangeMode = 0;           // 1: print the block below
    Block block;
};

class Sheet
{
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    static constexpr double kDefaultRowHeight = 255;     // twips
    static constexpr double kDefaultColumnWidth = 1200;  // twips

    Sheet(int rows = 100, int columns = 26);
    Sheet(const Sheet &other);
    Sheet &operator=(const Sheet &other);

    QString name() const { return m_name; }
    void setName(const QString &name);

    // Size. Cutting the count drops the cells, sizes and spans beyond it.
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // Row heights and column widths in twips; hidden rows and columns.
    double defaultRowHeight() const { return m_defaultRowHeight; }
    double defaultColumnWidth() const { return m_defaultColumnWidth; }
    void setDefaultRowHeight(double twips);
    void setDefaultColumnWidth(double twips);
    double rowHeight(int row) const;
    double columnWidth(int col) const;
    void setRowHeight(int row, double twips);
    void setColumnWidth(int col, double twips);
    bool isRowHidden(int row) const;
    bool isColumnHidden(int col) const;
    void setRowHidden(int row, bool hidden);
    void setColumnHidden(int col, bool hidden);

    // Default font of cells that name none.
    CellFont defaultFont() const { return m_defaultFont; }
    void setDefaultFont(const CellFont &font);
    CellFont effectiveFont(const Cell &cell) const;

    // Cells. Reading a cell that was never written gives nullptr (or the empty text).
    // Addresses below 1 or beyond the limits fail with "Invalid property value".
    const Cell *cell(int row, int col) const;
    Cell cellOrDefault(int row, int col) const;
    QString text(int row, int col) const;
    Cell &editCell(int row, int col);
    void editBlock(const Block &block, const std::function<void(Cell &)> &edit);

    // The common writes.
    void setText(int row, int col, const QString &text);     // a number cell takes the number
    void setStaticText(int row, int col, const QString &text);
    void setValue(int row, int col, double value);
    void setFormula(int row, int col, const QString &formula);
    void setCellType(int row, int col, CellType type);
    void setNumberCell(int row, int col, int decimals, double minimum, double maximum);

    // Places one picture over a block: its cells become picture cells sharing it.
    void setBlockPicture(const Block &block, const QImage &image, const QString &file);
    std::vector<PictureRegion> pictureRegions() const;

    // Emptying a block: dataOnly keeps the formatting (type, font, colours, pictures);
    // otherwise the cells go back to their default state. Spans stay.
    void clearBlock(const Block &block, bool dataOnly);
    // Deletes rows; the rows below move up and the row count stays.
    void deleteRows(int row, int count);
    // Sorts the rows of a block by one of its columns (numbers before texts).
    void sortRows(const Block &block, int keyColumn, bool ascending = true);

    // Spans: one cell from (col, row) over cols x rows. A new span replaces any it overlaps;
    // a span of one cell removes the spans there.
    void addSpan(int col, int row, int cols, int rows);
    void removeSpan(int col, int row);
    std::optional<Block> spanAt(int row, int col) const;
    const std::vector<Block> &spans() const { return m_spans; }

    // Active cell and selection (the grid's own state, not a write address).
    int activeRow() const { return m_activeRow; }
    int activeColumn() const { return m_activeCol; }
    void setActiveCell(int col, int row);
    void selectBlock(int col, int row, int col2, int row2);
    const QList<Block> &selectedBlocks() const { return m_selection; }

    PrintSettings &printSettings() { return m_print; }
    const PrintSettings &printSettings() const { return m_print; }

    // Cells in row-major order (for painting, saving, exporting).
    QList<QPair<QPair<int, int>, const Cell *>> cellsInOrder() const;
    // Changes on every change; never the same for two states of any sheets.
    quint64 revision() const { return m_revision; }

private:
    friend class Workbook;
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    static void checkRow(int row);
    static void checkColumn(int col);
    void touch();

    QString m_name;
    int m_rowCount;
    int m_columnCount;
    double m_defaultRowHeight = kDefaultRowHeight;
    double m_defaultColumnWidth = kDefaultColumnWidth;
    QHash<int, double> m_rowHeights;
    QHash<int, double> m_columnWidths;
    QHash<int, bool> m_hiddenRows;
    QHash<int, bool> m_hiddenColumns;
    CellFont m_defaultFont{QStringLiteral("Arial"), 8.25};
    QHash<quint64, Cell> m_cells;
    std::vector<Block> m_spans;
    int m_activeRow = 1;
    int m_activeCol = 1;
    QList<Block> m_selection{Block{}};
    PrintSettings m_print;
    int m_nextPictureId = 1;
    quint64 m_revision = 0;
    Workbook *m_owner = nullptr;
};
