/*
 * Keeps the content of one report grid in memory: cells, spans, sizes, hidden rows and columns,
 * fonts and pictures. Cells live in a hash whose key holds the row in the upper 32 bits and the
 * column in the lower 32, so a cell that was never written takes no entry and reads as a default
 * one. Writers check their rows and columns first, then change the store and pass through touch(),
 * which gives the sheet a new revision and tells the owning workbook. Rows and columns count from
 * 1, and spans never overlap, because adding one removes those it meets.
 */
#include "report/sheet.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "report/workbook.h"

#include <QMap>
#include <algorithm>
#include <atomic>

namespace {
// Revisions are drawn from one counter, so a sheet that takes the place of another (a reload)
// never shows a revision that the old one had.
quint64 nextRevision()
{
    // Atomic, so that sheets changed on different threads cannot draw the same number. The first
    // revision handed out is 1.
    static std::atomic<quint64> counter{0};
    return ++counter;
}

Failure invalidValue()
{
    return Failure(380, QStringLiteral("Vetrisol"), QStringLiteral("Invalid property value"));
}

// Rows of a block that a deletion of `count` rows from `row` keeps, moved up.
std::optional<std::pair<int, int>> rowsAfterDeletion(int first, int last, int row, int count)
{
    // Deleting rows 5 to 6 from a block on rows 3 to 8 overlaps by 2 and keeps 4, giving 3 to 6.
    // Deleting rows 4 to 6 from a block on rows 5 to 9 keeps 3, and they start where the deletion
    // began: 4 to 6.
    const int delFirst = row, delLast = row + count - 1;
    const int overlap = std::max(0, std::min(last, delLast) - std::max(first, delFirst) + 1);
    const int kept = last - first + 1 - overlap;
    // The block lay wholly inside the deleted rows, so nothing of it is left to place.
    if (kept <= 0)
        return std::nullopt;
    int newFirst = first;
    if (first > delLast)
        newFirst = first - count;
    else if (first >= delFirst)
        newFirst = delFirst;
    return std::make_pair(newFirst, newFirst + kept - 1);
}

// Builds a new map instead of renaming keys in place, where a moved row could overwrite one not
// yet visited. Entries of the deleted rows are left out.
template <typename T>
QHash<int, T> shiftRows(const QHash<int, T> &map, int row, int count)
{
    QHash<int, T> out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int r = it.key();
        if (r < row)
            out.insert(r, it.value());
        else if (r >= row + count)
            out.insert(r - count, it.value());
    }
    return out;
}

// erase() hands back the following entry, so the iterator moves on by itself only when nothing was
// removed.
template <typename T>
void dropBeyond(QHash<int, T> &map, int limit)
{
    for (auto it = map.begin(); it != map.end();) {
        if (it.key() > limit)
            it = map.erase(it);
        else
            ++it;
    }
}

// The sort key of a cell: numbers first (by value), then texts.
struct SortKey
{
    // As the defaults stand, a key is an empty text: a row without a key cell sorts after the
    // numbers and before other texts when ascending.
    bool isNumber = false;
    double number = 0;
    QString text;
    bool operator<(const SortKey &o) const
    {
        if (isNumber != o.isNumber)
            return isNumber;
        if (isNumber)
            return number < o.number;
        return QString::compare(text, o.text, Qt::CaseInsensitive) < 0;
    }
};
} // namespace

// Unknown codes fall back to General, which cellTypeCode writes as 1, so a code outside 5, 9 and
// 13 does not survive a round trip.
CellType cellTypeFromCode(int code)
{
    switch (code) {
    case 5: return CellType::StaticText;
    case 9: return CellType::Picture;
    case 13: return CellType::Number;
    default: return CellType::General;
    }
}

int cellTypeCode(CellType type)
{
    switch (type) {
    case CellType::StaticText: return 5;
    case CellType::Picture: return 9;
    case CellType::Number: return 13;
    case CellType::General: break;
    }
    return 1;
}

HAlign hAlignFromCode(int code)
{
    switch (code) {
    case 0: return HAlign::Left;
    case 1: return HAlign::Right;
    case 2: return HAlign::Center;
    default: return HAlign::General;
    }
}

VAlign vAlignFromCode(int code)
{
    switch (code) {
    case 0: return VAlign::Top;
    case 1: return VAlign::Bottom;
    default: return VAlign::Center;
    }
}

// A number cell without a value shows nothing rather than 0, and a picture cell has no text even
// if some is still stored in it.
QString Cell::displayText() const
{
    if (type == CellType::Number)
        return hasValue ? fixedDecimalsText(value, decimals) : QString();
    if (type == CellType::Picture)
        return QString();
    return text;
}

// A picture cell counts as filled only while it has an image; formats, fonts and formulas do not
// make a cell filled.
bool Cell::isEmpty() const
{
    return displayText().isEmpty() && (type != CellType::Picture || picture.isNull());
}

Sheet::Sheet(int rows, int columns) : m_rowCount(rows), m_columnCount(columns) {}

Sheet::Sheet(const Sheet &other) { *this = other; }

// Copies content but not identity: the target stays with its own workbook and draws a new revision
// instead of taking over the other's. Assigning a sheet to itself changes nothing, not even the
// revision.
Sheet &Sheet::operator=(const Sheet &other)
{
    if (this == &other)
        return *this;
    Workbook *owner = m_owner;
    m_name = other.m_name;
    m_rowCount = other.m_rowCount;
    m_columnCount = other.m_columnCount;
    m_defaultRowHeight = other.m_defaultRowHeight;
    m_defaultColumnWidth = other.m_defaultColumnWidth;
    m_rowHeights = other.m_rowHeights;
    m_columnWidths = other.m_columnWidths;
    m_hiddenRows = other.m_hiddenRows;
    m_hiddenColumns = other.m_hiddenColumns;
    m_defaultFont = other.m_defaultFont;
    m_cells = other.m_cells;
    m_spans = other.m_spans;
    m_activeRow = other.m_activeRow;
    m_activeCol = other.m_activeCol;
    m_selection = other.m_selection;
    m_print = other.m_print;
    // Copied cells keep their picture ids, so the counter must come along; otherwise a new picture
    // could get an id already in use and be merged with an old one in pictureRegions().
    m_nextPictureId = other.m_nextPictureId;
    m_owner = owner;
    touch();
    return *this;
}

// Tests against the fixed limit, not the current row count, so cells may be written below the last
// counted row without the count growing.
void Sheet::checkRow(int row)
{
    if (row < 1 || row > kMaxRows)
        throw invalidValue();
}

void Sheet::checkColumn(int col)
{
    if (col < 1 || col > kMaxColumns)
        throw invalidValue();
}

// Every change has to end up here, since the revision and the notice to the workbook are raised
// nowhere else in this code.
void Sheet::touch()
{
    m_revision = nextRevision();
    if (m_owner)
        m_owner->sheetChanged();
}

void Sheet::setName(const QString &name)
{
    m_name = name;
    touch();
}

// Growing only raises the count. Shrinking throws away what lies below the new end, so raising the
// count again later does not bring it back.
void Sheet::setRowCount(int rows)
{
    if (rows < 0 || rows > kMaxRows)
        throw invalidValue();
    if (rows < m_rowCount) {
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (int(it.key() >> 32) > rows)
                it = m_cells.erase(it);
            else
                ++it;
        }
        dropBeyond(m_rowHeights, rows);
        dropBeyond(m_hiddenRows, rows);
        std::vector<Block> kept;
        for (Block span : m_spans) {
            if (span.row > rows)
                continue;
            // A span across the new edge is cut, not dropped. One on rows 4 to 6 of a single
            // column, cut at row 4, becomes a single cell and is then no longer kept as a span.
            span.row2 = std::min(span.row2, rows);
            if (span.columns() > 1 || span.rows() > 1)
                kept.push_back(span);
        }
        m_spans = kept;
    }
    m_rowCount = rows;
    touch();
}

void Sheet::setColumnCount(int columns)
{
    if (columns < 0 || columns > kMaxColumns)
        throw invalidValue();
    if (columns < m_columnCount) {
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (int(it.key() & 0xffffffffu) > columns)
                it = m_cells.erase(it);
            else
                ++it;
        }
        dropBeyond(m_columnWidths, columns);
        dropBeyond(m_hiddenColumns, columns);
        std::vector<Block> kept;
        for (Block span : m_spans) {
            if (span.col > columns)
                continue;
            span.col2 = std::min(span.col2, columns);
            if (span.columns() > 1 || span.rows() > 1)
                kept.push_back(span);
        }
        m_spans = kept;
    }
    m_columnCount = columns;
    touch();
}

void Sheet::setDefaultRowHeight(double twips)
{
    // A negative default is raised to 0 here, while a negative height for a single row is refused
    // with a failure.
    m_defaultRowHeight = std::max(0.0, twips);
    touch();
}

void Sheet::setDefaultColumnWidth(double twips)
{
    m_defaultColumnWidth = std::max(0.0, twips);
    touch();
}

// Gives the stored or default height even for a hidden row. Hiding is kept apart, so a row shown
// again has its former height.
double Sheet::rowHeight(int row) const { return m_rowHeights.value(row, m_defaultRowHeight); }
double Sheet::columnWidth(int col) const { return m_columnWidths.value(col, m_defaultColumnWidth); }

void Sheet::setRowHeight(int row, double twips)
{
    checkRow(row);
    if (twips < 0)
        throw invalidValue();
    m_rowHeights.insert(row, twips);
    touch();
}

void Sheet::setColumnWidth(int col, double twips)
{
    checkColumn(col);
    if (twips < 0)
        throw invalidValue();
    m_columnWidths.insert(col, twips);
    touch();
}

bool Sheet::isRowHidden(int row) const { return m_hiddenRows.value(row, false); }
bool Sheet::isColumnHidden(int col) const { return m_hiddenColumns.value(col, false); }

void Sheet::setRowHidden(int row, bool hidden)
{
    checkRow(row);
    if (hidden)
        m_hiddenRows.insert(row, true);
    else
        m_hiddenRows.remove(row);
    touch();
}

void Sheet::setColumnHidden(int col, bool hidden)
{
    checkColumn(col);
    if (hidden)
        m_hiddenColumns.insert(col, true);
    else
        m_hiddenColumns.remove(col);
    touch();
}

void Sheet::setDefaultFont(const CellFont &font)
{
    m_defaultFont = font;
    touch();
}

// Only the name and the size fall back to the sheet's default font; the other attributes are taken
// from the cell as they are.
CellFont Sheet::effectiveFont(const Cell &cell) const
{
    CellFont font = cell.font;
    if (font.name.isEmpty())
        font.name = m_defaultFont.name;
    if (font.size <= 0)
        font.size = m_defaultFont.size;
    return font;
}

// Returns null for a cell that was never stored. The pointer leads into the hash, so it must not
// be kept across a change to the sheet.
const Cell *Sheet::cell(int row, int col) const
{
    const auto it = m_cells.constFind(key(row, col));
    return it == m_cells.constEnd() ? nullptr : &*it;
}

Cell Sheet::cellOrDefault(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c ? *c : Cell();
}

QString Sheet::text(int row, int col) const
{
    const Cell *c = cell(row, col);
    return c ? c->displayText() : QString();
}

// Creates the cell if it is missing. The revision rises before the caller writes through the
// reference, and adding another cell may move the storage, so use the reference at once and fetch
// it again after other edits.
Cell &Sheet::editCell(int row, int col)
{
    checkRow(row);
    checkColumn(col);
    touch();
    return m_cells[key(row, col)];
}

// All four corners are checked before the first cell is touched, so a bad block changes nothing.
// Each cell of the block gets stored, even if the edit leaves it as it was, and the revision rises
// once for the whole block.
void Sheet::editBlock(const Block &block, const std::function<void(Cell &)> &edit)
{
    checkRow(block.row);
    checkRow(block.row2);
    checkColumn(block.col);
    checkColumn(block.col2);
    for (int r = block.row; r <= block.row2; ++r)
        for (int c = block.col; c <= block.col2; ++c)
            edit(m_cells[key(r, c)]);
    touch();
}

void Sheet::setText(int row, int col, const QString &text)
{
    Cell &c = editCell(row, col);
    // A number cell keeps the number and not the typed text; blank input leaves it without a
    // value, which differs from holding 0.
    if (c.type == CellType::Number) {
        c.hasValue = !text.trimmed().isEmpty();
        c.value = c.hasValue ? leadingNumber(text) : 0;
    } else {
        c.text = text;
    }
}

void Sheet::setStaticText(int row, int col, const QString &text)
{
    Cell &c = editCell(row, col);
    c.type = CellType::StaticText;
    c.text = text;
}

void Sheet::setValue(int row, int col, double value)
{
    Cell &c = editCell(row, col);
    if (c.type == CellType::Number) {
        c.value = value;
        c.hasValue = true;
    } else {
        c.text = plainNumberText(value);
    }
}

void Sheet::setFormula(int row, int col, const QString &formula)
{
    editCell(row, col).formula = formula;
}

// Carries the content over to the new type: text is read as a number on the way in, and on the way
// out the number becomes the text the cell was showing, limited to its decimals.
void Sheet::setCellType(int row, int col, CellType type)
{
    Cell &c = editCell(row, col);
    if (c.type == type)
        return;
    if (type == CellType::Number) {
        c.hasValue = !c.text.trimmed().isEmpty();
        c.value = c.hasValue ? leadingNumber(c.text) : 0;
        c.text.clear();
    } else if (c.type == CellType::Number) {
        // displayText() depends on the type still being Number, which is why the new type is
        // assigned last.
        c.text = c.hasValue ? c.displayText() : QString();
        c.hasValue = false;
    }
    c.type = type;
}

void Sheet::setNumberCell(int row, int col, int decimals, double minimum, double maximum)
{
    // The type changes first so that existing text is converted. The limits are only stored; the
    // current value is not held to them here.
    setCellType(row, col, CellType::Number);
    Cell &c = editCell(row, col);
    c.decimals = decimals;
    c.minimum = minimum;
    c.maximum = maximum;
}

void Sheet::setBlockPicture(const Block &block, const QImage &image, const QString &file)
{
    // One id for the whole block is what lets pictureRegions() join its cells into a single
    // picture again.
    const int id = m_nextPictureId++;
    editBlock(block, [&](Cell &c) {
        c.type = CellType::Picture;
        c.picture = image;
        c.pictureFile = file;
        c.pictureId = id;
    });
}

std::vector<PictureRegion> Sheet::pictureRegions() const
{
    // A picture is drawn over the spans its cells anchor; without one, over its cells.
    struct Found { PictureRegion region; std::optional<Block> cells; std::optional<Block> spans; };
    auto grow = [](std::optional<Block> &into, const Block &b) {
        into = into ? Block{std::min(into->col, b.col), std::min(into->row, b.row), std::max(into->col2, b.col2),
                            std::max(into->row2, b.row2)}
                    : b;
    };
    // The hash yields cells in no fixed order; the map sorted by id makes the regions come out in
    // the order in which the ids were given.
    QMap<int, Found> byId;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const Cell &c = *it;
        if (c.type != CellType::Picture || c.picture.isNull() || c.pictureId == 0)
            continue;
        const int row = int(it.key() >> 32), col = int(it.key() & 0xffffffffu);
        if (row > m_rowCount || col > m_columnCount)
            continue;
        Found &f = byId[c.pictureId];
        if (f.region.image.isNull())
            f.region = PictureRegion{Block{}, c.picture, c.pictureStretch, c.pictureKeepAspect};
        grow(f.cells, Block{col, row, col, row});
        // Only the cell at the top left of a span counts for it. A picture in columns 2 to 3 whose
        // first cell anchors a span over columns 2 to 5 is therefore drawn over 2 to 5.
        if (const auto span = spanAt(row, col); span && span->row == row && span->col == col)
            grow(f.spans, *span);
    }
    std::vector<PictureRegion> out;
    for (Found &f : byId) {
        // The cells' block is set for every entry, because each one is created together with its
        // first cell.
        f.region.block = f.spans ? *f.spans : *f.cells;
        out.push_back(f.region);
    }
    return out;
}

// Walks the stored cells rather than the block, so a huge block costs no more than a small one.
// With dataOnly the type, font and picture remain; otherwise the cells go entirely. Spans stay in
// both cases.
void Sheet::clearBlock(const Block &block, bool dataOnly)
{
    checkRow(block.row);
    checkColumn(block.col);
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        const int row = int(it.key() >> 32), col = int(it.key() & 0xffffffffu);
        if (!block.contains(row, col)) {
            ++it;
            continue;
        }
        if (dataOnly) {
            it->text.clear();
            it->value = 0;
            it->hasValue = false;
            it->formula.clear();
            ++it;
        } else {
            it = m_cells.erase(it);
        }
    }
    touch();
}

// Moves cells, heights, hidden marks and spans up together so that they stay aligned. The row
// count is unchanged, so the sheet ends in default rows. Deleting 2 rows from row 5 brings row 7
// to row 5.
void Sheet::deleteRows(int row, int count)
{
    checkRow(row);
    if (count <= 0)
        return;
    QHash<quint64, Cell> moved;
    moved.reserve(m_cells.size());
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const int r = int(it.key() >> 32), c = int(it.key() & 0xffffffffu);
        if (r < row)
            moved.insert(it.key(), *it);
        else if (r >= row + count)
            moved.insert(key(r - count, c), *it);
    }
    m_cells = moved;
    m_rowHeights = shiftRows(m_rowHeights, row, count);
    m_hiddenRows = shiftRows(m_hiddenRows, row, count);
    std::vector<Block> kept;
    for (Block span : m_spans) {
        const auto rows = rowsAfterDeletion(span.row, span.row2, row, count);
        if (!rows)
            continue;
        span.row = rows->first;
        span.row2 = rows->second;
        if (span.columns() > 1 || span.rows() > 1)
            kept.push_back(span);
    }
    m_spans = kept;
    touch();
}

// Reorders only the cells in the block's columns; heights, hidden marks and spans stay with their
// row numbers. The key column may lie outside the block, in which case its own cells do not move.
void Sheet::sortRows(const Block &block, int keyColumn, bool ascending)
{
    checkRow(block.row);
    checkColumn(block.col);
    struct Line { SortKey key; std::vector<std::optional<Cell>> cells; };
    std::vector<Line> lines;
    for (int r = block.row; r <= block.row2; ++r) {
        Line line;
        const Cell *k = cell(r, keyColumn);
        if (k) {
            if (k->type == CellType::Number && k->hasValue) {
                line.key = {true, k->value, {}};
            } else {
                bool ok = false;
                // Text that reads as a number sorts by value, so "9" comes before "10".
                const double v = k->text.trimmed().toDouble(&ok);
                line.key = ok ? SortKey{true, v, {}} : SortKey{false, 0, k->text};
            }
        } else {
            line.key = {false, 0, {}};
        }
        for (int c = block.col; c <= block.col2; ++c) {
            const Cell *x = cell(r, c);
            line.cells.push_back(x ? std::optional<Cell>(*x) : std::nullopt);
        }
        lines.push_back(std::move(line));
    }
    // Descending swaps the operands instead of negating the result, which keeps the ordering
    // strict as the sort demands and leaves rows with equal keys in their former order.
    std::stable_sort(lines.begin(), lines.end(), [ascending](const Line &a, const Line &b) {
        return ascending ? a.key < b.key : b.key < a.key;
    });
    for (int i = 0; i < int(lines.size()); ++i) {
        const int r = block.row + i;
        for (int c = block.col; c <= block.col2; ++c) {
            const auto &x = lines[i].cells[c - block.col];
            // All rows were copied before the first write, so none is overwritten unread. A gap in
            // the source row must remove the target cell, or the old content would show through.
            if (x)
                m_cells.insert(key(r, c), *x);
            else
                m_cells.remove(key(r, c));
        }
    }
    touch();
}

// A new span replaces every span it meets, even one it only partly covers. Sizes below 1 count as
// 1, and a span of a single cell is not stored, so adding one merely clears what was there.
void Sheet::addSpan(int col, int row, int cols, int rows)
{
    checkRow(row);
    checkColumn(col);
    const Block block = Block::ofSpan(col, row, std::max(1, cols), std::max(1, rows));
    std::erase_if(m_spans, [&](const Block &s) { return s.intersects(block); });
    if (block.columns() > 1 || block.rows() > 1)
        m_spans.push_back(block);
    touch();
}

// Any cell inside the span will do, not just its top left one.
void Sheet::removeSpan(int col, int row)
{
    std::erase_if(m_spans, [&](const Block &s) { return s.contains(row, col); });
    touch();
}

std::optional<Block> Sheet::spanAt(int row, int col) const
{
    for (const Block &s : m_spans)
        if (s.contains(row, col))
            return s;
    return std::nullopt;
}

void Sheet::setActiveCell(int col, int row)
{
    checkRow(row);
    checkColumn(col);
    m_activeRow = row;
    m_activeCol = col;
    m_selection = {Block{col, row, col, row}};
    touch();
}

// The corners may come in any order: from column 5, row 8 to column 2, row 3 the selection is
// stored as columns 2 to 5, rows 3 to 8, while the active cell stays at column 5, row 8.
void Sheet::selectBlock(int col, int row, int col2, int row2)
{
    checkRow(row);
    checkColumn(col);
    checkRow(row2);
    checkColumn(col2);
    m_activeRow = row;
    m_activeCol = col;
    m_selection = {Block{std::min(col, col2), std::min(row, row2), std::max(col, col2), std::max(row, row2)}};
    touch();
}

QList<QPair<QPair<int, int>, const Cell *>> Sheet::cellsInOrder() const
{
    QList<quint64> keys = m_cells.keys();
    // With the row in the upper half of the key, plain numeric order runs row by row and left to
    // right: row 3 column 10 comes before row 4 column 1. The pointers returned hold only until
    // the sheet changes.
    std::sort(keys.begin(), keys.end());
    QList<QPair<QPair<int, int>, const Cell *>> out;
    out.reserve(keys.size());
    for (quint64 k : keys)
        out.append({{int(k >> 32), int(k & 0xffffffffu)}, &m_cells.find(k).value()});
    return out;
}
