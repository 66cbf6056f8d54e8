/*
 * Lays a sheet out in pixels and paints it. SheetGeometry turns row and column sizes into running
 * pixel edges once, and the rectangles of cells, spans and pictures are then read from those
 * edges; build it again after sizes, hidden rows or columns, or counts change. paintSheet draws in
 * layers, each over the one before: backgrounds, grid lines, pictures, texts, borders, and last
 * the frame of the active cell. Text placement and measuring share their helpers with the
 * painting, so that callers get the same rectangles and margins that are used for drawing.
 */
#include "report/sheet_painter.h"

#include "common/program_fonts.h"
#include "common/print_font.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
// Item i lies between entries i - 1 and i, so the result has one entry more than there are items,
// and a hidden item repeats the edge before it. The running total is rounded, not each size, so
// that rounding errors do not add up: three items of 20 twips give the edges 0, 1, 3, 4, while
// rounding each alone would end at 3.
std::vector<int> edges(int count, const std::function<double(int)> &twips, const std::function<bool(int)> &hidden)
{
    std::vector<int> out;
    out.reserve(count + 1);
    out.push_back(0);
    double total = 0;
    for (int i = 1; i <= count; ++i) {
        if (!hidden(i))
            total += twips(i);
        out.push_back(twipsToPixels(total));
    }
    return out;
}

// Finds the 1-based item at a pixel, with 0 for a position outside. The index of the first edge
// beyond pos is already that number: with edges 0, 10, 10, 30 and pos 10 it is 3, which passes
// over the hidden item 2.
int indexAt(const std::vector<int> &e, int pos)
{
    if (pos < 0 || pos >= e.back())
        return 0;
    // The last edge not after pos; zero-size (hidden) entries are skipped that way.
    const auto it = std::upper_bound(e.begin(), e.end(), pos);
    return int(it - e.begin());
}

// Flat caps keep wide lines from running past their end points. A double border gets the 1 pixel
// pen of the default case, as drawEdge draws its second line.
QPen borderPen(const CellBorder &b)
{
    QPen pen(b.color.isValid() ? b.color : QColor(0, 0, 0));
    pen.setCapStyle(Qt::FlatCap);
    switch (b.line) {
    case BorderLine::Medium: pen.setWidth(2); break;
    case BorderLine::Thick: pen.setWidth(3); break;
    case BorderLine::Dashed: pen.setStyle(Qt::DashLine); break;
    case BorderLine::Dotted: pen.setStyle(Qt::DotLine); break;
    default: pen.setWidth(1); break;
    }
    return pen;
}

// inward is a one-pixel step towards the inside of the cell. The second line of a double border
// lies two steps in, which leaves a gap of one pixel.
void drawEdge(QPainter &p, const CellBorder &b, QPoint a, QPoint c, QPoint inward)
{
    if (b.line == BorderLine::None)
        return;
    p.setPen(borderPen(b));
    p.drawLine(a, c);
    if (b.line == BorderLine::Double)
        p.drawLine(a + inward * 2, c + inward * 2);
}

// Borders of a cell drawn on rect; `edgesOnly` limits them to the sides that lie on `outer`.
void drawBorders(QPainter &p, const Cell &cell, const QRect &r, const QRect *outer)
{
    if (r.isEmpty())
        return;
    // The left and top borders lie on the last pixel of the neighbour before, where that neighbour
    // draws its own right or bottom border, so the two share one line. A cell at x 40, 60 wide,
    // has its borders at x 39 and 99. At the sheet's edge the line is held at 0.
    const int x0 = std::max(0, r.left() - 1), y0 = std::max(0, r.top() - 1);
    const int x1 = r.right(), y1 = r.bottom();
    if (!outer || r.left() == outer->left())
        drawEdge(p, cell.left, {x0, y0}, {x0, y1}, {1, 0});
    if (!outer || r.top() == outer->top())
        drawEdge(p, cell.top, {x0, y0}, {x1, y0}, {0, 1});
    if (!outer || r.right() == outer->right())
        drawEdge(p, cell.right, {x1, y0}, {x1, y1}, {-1, 0});
    if (!outer || r.bottom() == outer->bottom())
        drawEdge(p, cell.bottom, {x0, y1}, {x1, y1}, {0, -1});
}

// textFlags and runOnRect both ask here, so a text runs on in the direction that matches its
// alignment.
HAlign resolvedAlign(const Cell &c)
{
    if (c.hAlign != HAlign::General)
        return c.hAlign;
    return c.type == CellType::Number ? HAlign::Right : HAlign::Left;
}

// Serves both drawing and cellTextHeight; a flag added here changes the measured height along with
// the picture on the page.
int textFlags(const Cell &c)
{
    int flags = 0;
    switch (resolvedAlign(c)) {
    case HAlign::Center: flags |= Qt::AlignHCenter; break;
    case HAlign::Right: flags |= Qt::AlignRight; break;
    default: flags |= Qt::AlignLeft; break;
    }
    switch (c.vAlign) {
    case VAlign::Top: flags |= Qt::AlignTop; break;
    case VAlign::Bottom: flags |= Qt::AlignBottom; break;
    case VAlign::Center: flags |= Qt::AlignVCenter; break;
    }
    if (c.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void drawText(QPainter &p, const Sheet &sheet, const Cell &c, const QRect &rect, const QString &text)
{
    p.save();
    // The clip is the whole rectangle, while the text is laid out in the narrower room inside it.
    // Intersecting keeps the clip already set by paintSheet in force.
    p.setClipRect(rect, Qt::IntersectClip);
    p.setFont(fontForDevice(cellQFont(sheet.effectiveFont(c)), p.device()));
    p.setPen(c.fore.isValid() ? c.fore : QColor(0, 0, 0));
    p.drawText(cellTextRoom(c, rect), textFlags(c), text);
    p.restore();
}

void drawPicture(QPainter &p, const PictureRegion &region, const QRect &target)
{
    if (target.isEmpty() || region.image.isNull())
        return;
    p.save();
    p.setClipRect(target, Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize natural = region.image.size();
    QRect where;
    if (region.stretch && !region.keepAspect) {
        where = target;
    } else {
        // Without stretch the picture keeps its own size and the clip cuts what sticks out. With
        // stretch and keepAspect it is fitted: 200 x 100 in a 100 x 100 target becomes 100 x 50.
        const QSize size = region.stretch ? natural.scaled(target.size(), Qt::KeepAspectRatio) : natural;
        where = QRect(QPoint(0, 0), size);
        where.moveCenter(target.center());
        where.moveTop(target.top());  // under the heading above its block
    }
    p.drawImage(where, region.image);
    p.restore();
}

bool isPictureSpan(const Sheet &sheet, const Block &span)
{
    const Cell *anchor = sheet.cell(span.row, span.col);
    return anchor && anchor->type == CellType::Picture;
}

// Whether a text running on may cross this cell: not over texts, over spans other than
// picture spans, or over pictures drawn in their own cells.
bool blocksOverflow(const Sheet &sheet, const std::vector<Block> &cellPictures, int row, int col)
{
    const Cell *c = sheet.cell(row, col);
    if (c && !c->displayText().isEmpty())
        return true;
    if (const auto span = sheet.spanAt(row, col); span && !isPictureSpan(sheet, *span))
        return true;
    // A picture cell stops the text only if it lies in one of the listed blocks; under a picture
    // span the text may pass.
    if (c && c->type == CellType::Picture)
        for (const Block &b : cellPictures)
            if (b.contains(row, col))
                return true;
    return false;
}
// Pictures drawn over blocks of their own, not over a span.
std::vector<Block> cellPictureBlocks(const Sheet &sheet)
{
    std::vector<Block> blocks;
    for (const PictureRegion &region : sheet.pictureRegions()) {
        // A picture belongs to a span only if its block equals the span found at its first cell.
        // Any difference in size or position puts the block in the list, where it stops texts from
        // running on.
        const auto span = sheet.spanAt(region.block.row, region.block.col);
        if (!span || !(*span == region.block))
            blocks.push_back(region.block);
    }
    return blocks;
}

// The cell's own block, widened over the empty cells a text that does not wrap runs on.
QRect runOnRect(const Sheet &sheet, const SheetGeometry &g, const std::vector<Block> &cellPictures, const Cell &cell,
                int r, int c)
{
    // The block grows cell by cell up to the first blocking cell or the sheet's edge: a
    // left-aligned text in B with C and D empty and E filled gets B to D. Centered and wrapped
    // texts keep their own cell.
    int first = c, last = c;
    if (!cell.wordWrap) {
        const HAlign align = resolvedAlign(cell);
        if (align == HAlign::Left)
            while (last < g.columnCount() && !blocksOverflow(sheet, cellPictures, r, last + 1))
                ++last;
        else if (align == HAlign::Right)
            while (first > 1 && !blocksOverflow(sheet, cellPictures, r, first - 1))
                --first;
    }
    // Block takes the column before the row, the reverse of the (row, col) order used in the calls
    // here.
    return g.blockRect(Block{first, r, last, r});
}
} // namespace

SheetGeometry::SheetGeometry(const Sheet &sheet)
    : m_rowEdges(edges(sheet.rowCount(), [&](int r) { return sheet.rowHeight(r); },
                       [&](int r) { return sheet.isRowHidden(r); })),
      m_colEdges(edges(sheet.columnCount(), [&](int c) { return sheet.columnWidth(c); },
                       [&](int c) { return sheet.isColumnHidden(c); }))
{
}

int SheetGeometry::rowAt(int y) const { return indexAt(m_rowEdges, y); }
int SheetGeometry::columnAt(int x) const { return indexAt(m_colEdges, x); }

QRect cellTextRect(const Sheet &sheet, const SheetGeometry &geometry, int row, int col)
{
    // A text under a picture span (a footer over a diagram) is drawn as in a cell of its own.
    if (const auto span = sheet.spanAt(row, col); span && (!isPictureSpan(sheet, *span) || (span->row == row && span->col == col)))
        return geometry.blockRect(*span);
    // Collects the picture blocks on each call; paintSheet collects them once and passes them to
    // runOnRect for the whole run.
    return runOnRect(sheet, geometry, cellPictureBlocks(sheet), sheet.cellOrDefault(row, col), row, col);
}

// drawText and cellTextHeight both take their width from here, so lines break at the same width
// when measured and when drawn. A rectangle 100 wide leaves 96, or 94 for a wrapped text.
QRect cellTextRoom(const Cell &cell, const QRect &rect)
{
    return rect.adjusted(2, 0, cell.wordWrap ? -4 : -2, 0);
}

// The cell alone, even inside a span; use blockRect for the whole span. Hidden rows or columns
// give a zero height or width.
QRect SheetGeometry::cellRect(int row, int col) const
{
    return QRect(columnLeft(col), rowTop(row), columnWidth(col), rowHeight(row));
}

// The far sides are the near edges of the column and row after the block. columnLeft and rowTop
// clamp their argument, so a block that reaches past the sheet ends at the sheet's edge.
QRect SheetGeometry::blockRect(const Block &b) const
{
    const int left = columnLeft(b.col), top = rowTop(b.row);
    return QRect(left, top, columnLeft(b.col2 + 1) - left, rowTop(b.row2 + 1) - top);
}

QFont cellQFont(const CellFont &font)
{
    QFont f(ProgramFonts::family(font.name));
    // A pixel size keeps the font independent of the screen's own resolution. 8 points give 10.67,
    // rounded to 11; the lower bound is there because Qt does not accept a pixel size of 0.
    f.setPixelSize(std::max(1, int(font.size * 96.0 / 72.0 + 0.5)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

double cellTextHeight(const Sheet &sheet, int row, int col)
{
    const Cell *cell = sheet.cell(row, col);
    if (!cell || cell->displayText().isEmpty())
        return 0;
    const auto span = sheet.spanAt(row, col);
    double twips = 0;
    for (int c = span ? span->col : col; c <= (span ? span->col2 : col); ++c)
        twips += sheet.columnWidth(c);
    // At least 1, so that a very narrow column still leaves a valid width to lay the text out in.
    const int width = std::max(1, cellTextRoom(*cell, QRect(0, 0, twipsToPixels(twips), 1)).width());
    const QFontMetrics metrics(cellQFont(sheet.effectiveFont(*cell)));
    // The box is made far taller than needed so that only the width shapes the text.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20), textFlags(*cell), cell->displayText());
    // Adds 2 pixels of room and goes back to twips: a text 13 pixels high gives 225.
    return (bounds.height() + 2) * 15.0;
}

void paintSheet(QPainter &painter, const Sheet &sheet, const SheetGeometry &g, const QRect &area,
                const SheetPaintOptions &options)
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    // Fills the whole area, so the part beyond the last row or column gets the background too.
    painter.fillRect(area, options.background);
    if (g.rowCount() == 0 || g.columnCount() == 0) {
        painter.restore();
        return;
    }
    const QRect sheetRect(0, 0, g.width(), g.height());
    const QRect visible = area.intersected(sheetRect);
    if (visible.isEmpty()) {
        painter.restore();
        return;
    }
    // First and last visible row and column. Since visible lies within the sheet, the lookups find
    // an item; the lower bounds keep the loops below from starting at 0.
    const int r0 = std::max(1, g.rowAt(visible.top()));
    const int r1 = std::max(r0, g.rowAt(visible.bottom()));
    const int c0 = std::max(1, g.columnAt(visible.left()));
    const int c1 = std::max(c0, g.columnAt(visible.right()));

    // Only spans that touch the visible part are kept, as spanOf searches this list for each cell.
    // It returns pointers into the vector, which must therefore not change from here on.
    std::vector<Block> spans;
    for (const Block &s : sheet.spans())
        if (g.blockRect(s).intersects(visible))
            spans.push_back(s);
    auto spanOf = [&](int r, int c) -> const Block * {
        for (const Block &s : spans)
            if (s.contains(r, c))
                return &s;
        return nullptr;
    };

    // Backgrounds.
    for (int r = r0; r <= r1; ++r) {
        if (sheet.isRowHidden(r))
            continue;
        for (int c = c0; c <= c1; ++c) {
            if (spanOf(r, c))
                continue;
            const Cell *cell = sheet.cell(r, c);
            if (cell && cell->back.isValid())
                painter.fillRect(g.cellRect(r, c), cell->back);
        }
    }
    // A span is filled as one block with the color of its top left cell; colors set on its other
    // cells do not show.
    for (const Block &s : spans) {
        const Cell *anchor = sheet.cell(s.row, s.col);
        if (anchor && anchor->back.isValid())
            painter.fillRect(g.blockRect(s), anchor->back);
    }

    // Grid lines, not across spans.
    if (options.horizontalGridLines || options.verticalGridLines) {
        painter.setPen(QPen(options.gridColor, 1));
        for (int r = r0; r <= r1; ++r) {
            if (g.rowHeight(r) == 0)
                continue;
            for (int c = c0; c <= c1; ++c) {
                if (g.columnWidth(c) == 0 || spanOf(r, c))
                    continue;
                // Grid lines run along the last pixel row and column of a cell. Right and bottom
                // borders fall on the same pixels and, being drawn later, cover them.
                const QRect rect = g.cellRect(r, c);
                if (options.horizontalGridLines)
                    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
                if (options.verticalGridLines)
                    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
            }
        }
        for (const Block &s : spans) {
            const QRect rect = g.blockRect(s);
            if (options.horizontalGridLines)
                painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
            if (options.verticalGridLines)
                painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        }
    }

    // Pictures, each once over its block.
    const std::vector<Block> cellPictures = cellPictureBlocks(sheet);
    for (const PictureRegion &region : sheet.pictureRegions()) {
        const QRect target = g.blockRect(region.block);
        if (target.intersects(visible))
            drawPicture(painter, region, target);
    }

    // Texts. A left-aligned text that does not wrap runs on over empty cells to its right,
    // a right-aligned one over empty cells to its left. Texts under a picture span (a footer
    // written over a diagram) stay readable over the picture.
    for (int r = r0; r <= r1; ++r) {
        if (g.rowHeight(r) == 0)
            continue;
        // Starts at column 1, not c0, and goes to the last column, because a text whose cell is
        // out of view may run on into it. The rectangle test below drops those that do not reach
        // it.
        for (int c = 1; c <= g.columnCount(); ++c) {
            const Cell *cell = sheet.cell(r, c);
            if (!cell || cell->type == CellType::Picture)
                continue;
            // Asks the sheet and not spanOf, whose list lacks spans out of view. Cells of ordinary
            // spans are left to the loop below, which draws the text of the top left cell alone.
            if (const auto span = sheet.spanAt(r, c); span && (!isPictureSpan(sheet, *span) || (span->row == r && span->col == c)))
                continue;
            const QString text = cell->displayText();
            if (text.isEmpty())
                continue;
            const QRect rect = runOnRect(sheet, g, cellPictures, *cell, r, c);
            if (rect.intersects(visible))
                drawText(painter, sheet, *cell, rect, text);
        }
    }
    for (const Block &s : spans) {
        const Cell *anchor = sheet.cell(s.row, s.col);
        if (anchor && anchor->type != CellType::Picture && !anchor->displayText().isEmpty())
            drawText(painter, sheet, *anchor, g.blockRect(s), anchor->displayText());
    }

    // Borders.
    for (int r = r0; r <= r1; ++r) {
        if (g.rowHeight(r) == 0)
            continue;
        // Where two cells share a line, the one drawn later wins: the left border of C2 covers the
        // right border of B2.
        for (int c = c0; c <= c1; ++c) {
            const Cell *cell = sheet.cell(r, c);
            if (!cell || g.columnWidth(c) == 0)
                continue;
            if (const Block *s = spanOf(r, c)) {
                // With the span's outline given, each cell draws only the sides that lie on it, so
                // the lines inside a span stay hidden.
                const QRect outer = g.blockRect(*s);
                drawBorders(painter, *cell, g.cellRect(r, c), &outer);
            } else {
                drawBorders(painter, *cell, g.cellRect(r, c), nullptr);
            }
        }
    }

    if (options.activeCellFrame) {
        const int ar = sheet.activeRow(), ac = sheet.activeColumn();
        // An active cell beyond the sheet gets no frame; blockRect and cellRect would otherwise
        // clamp it to the edge.
        if (ar <= g.rowCount() && ac <= g.columnCount()) {
            const auto span = sheet.spanAt(ar, ac);
            const QRect rect = span ? g.blockRect(*span) : g.cellRect(ar, ac);
            painter.setPen(QPen(QColor(0, 0, 0), 2));
            painter.setBrush(Qt::NoBrush);
            // Moved in by one pixel so that the 2 pixel pen stays within the cell or span.
            painter.drawRect(rect.adjusted(1, 1, -1, -1));
        }
    }
    painter.restore();
}
