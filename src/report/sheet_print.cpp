#include "report/sheet_print.h"

#include "common/program_fonts.h"
#include "common/failure.h"
#include "common/print_font.h"
#include "common/texts.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {
constexpr double kTitleHeight = 28;  // 96-dpi pixels above the sheet when a title prints

// Splits [first, last] into runs whose sizes fit `room` (each run holds at least one entry).
// A run ends only before an entry where `canBreakBefore` allows it, unless no such entry
// lies inside the run.
std::vector<std::pair<int, int>> bands(int first, int last, double room, const std::function<int(int)> &size,
                                       const std::function<bool(int)> &canBreakBefore)
{
    std::vector<std::pair<int, int>> out;
    int start = first;
    int lastAllowed = -1;
    double used = 0;
    for (int i = first; i <= last; ++i) {
        const double s = size(i);
        if (i > start && used + s > room + 1e-6) {
            int cut = canBreakBefore(i) ? i : lastAllowed;
            if (cut <= start)
                cut = i;
            out.emplace_back(start, cut - 1);
            start = cut;
            used = 0;
            lastAllowed = -1;
            i = cut - 1;  // measure again from the cut
            continue;
        }
        if (i > start && canBreakBefore(i))
            lastAllowed = i;
        used += s;
    }
    out.emplace_back(start, last);
    return out;
}

// Blocks a page break must not cut: the spans and the pictures, within the printed block.
std::vector<Block> unbreakableBlocks(const Sheet &sheet, const Block &printed)
{
    std::vector<Block> out;
    auto add = [&](const Block &b) {
        if (!b.intersects(printed))
            return;
        const Block clipped{std::max(b.col, printed.col), std::max(b.row, printed.row), std::min(b.col2, printed.col2),
                            std::min(b.row2, printed.row2)};
        if (clipped.row2 > clipped.row || clipped.col2 > clipped.col)
            out.push_back(clipped);
    };
    for (const Block &span : sheet.spans())
        add(span);
    for (const PictureRegion &picture : sheet.pictureRegions())
        add(picture.block);
    return out;
}

// What the rows of the printed block hold, for choosing where pages break.
class RowStructure
{
public:
    enum class Break { Forbidden, Free, InsideTable, AfterHeading };

    RowStructure(const Sheet &sheet, const SheetGeometry &g, const Block &block, const std::vector<Block> &unbreakable)
        : m_sheet(sheet), m_g(g), m_block(block), m_unbreakable(unbreakable)
    {
        const int n = block.row2 - block.row + 1;
        m_unit.assign(std::size_t(n), -1);
        std::vector<Block> pictures;
        for (const PictureRegion &p : sheet.pictureRegions())
            if (p.block.intersects(block))
                pictures.push_back(p.block);
        auto pictureAt = [&](int r) {
            return std::any_of(pictures.begin(), pictures.end(), [r](const Block &b) { return b.row <= r && r <= b.row2; });
        };
        int previous = 0;  // the last visible filled row
        for (int r = block.row; r <= block.row2; ++r) {
            if (g.rowHeight(r) <= 0)
                continue;
            const bool picture = pictureAt(r);
            if (!picture && !hasText(r))
                continue;
            // Rows join the unit of the row above when nothing but hidden rows lies between
            // and both are text or both belong to one picture block.
            const bool joins = previous > 0 && onlyHiddenBetween(previous, r) &&
                               m_units[std::size_t(unitOf(previous))].picture == picture &&
                               (!picture || std::any_of(pictures.begin(), pictures.end(), [&](const Block &b) {
                                   return b.row <= previous && previous <= b.row2 && b.row <= r && r <= b.row2;
                               }) || rowBreakForbidden(r));
            if (joins) {
                m_units.back().last = r;
            } else {
                m_units.push_back(Unit{r, r, picture, false});
            }
            m_unit[std::size_t(r - block.row)] = int(m_units.size()) - 1;
            previous = r;
        }
        // A short text block heads the block under it when its rows are headings, or when a
        // picture follows.
        for (std::size_t k = 0; k + 1 < m_units.size(); ++k) {
            Unit &u = m_units[k];
            if (u.picture || u.last - u.first + 1 > 2 + hiddenRows(u.first, u.last))
                continue;
            bool headings = true;
            for (int r = u.first; r <= u.last && headings; ++r)
                headings = g.rowHeight(r) <= 0 || headingRow(r);
            u.heads = headings || m_units[k + 1].picture;
        }
    }

    bool hasContent() const { return !m_units.empty(); }
    bool filled(int r) const { return unitOf(r) >= 0; }
    // The first filled row at or after r; 0 when none.
    int nextFilled(int r) const
    {
        for (; r <= m_block.row2; ++r)
            if (filled(r))
                return r;
        return 0;
    }
    int previousFilled(int r) const
    {
        for (; r >= m_block.row; --r)
            if (filled(r))
                return r;
        return 0;
    }

    // How a break before row r would cut.
    Break breakBefore(int r) const
    {
        if (rowBreakForbidden(r))
            return Break::Forbidden;
        const int a = previousFilled(r - 1);
        const int b = nextFilled(r);
        if (a == 0 || b == 0)
            return Break::Free;
        const int ua = unitOf(a), ub = unitOf(b);
        if (ua == ub)
            return Break::InsideTable;
        return m_units[std::size_t(ua)].heads && ub == ua + 1 ? Break::AfterHeading : Break::Free;
    }

    // The blocks that stay together from the filled row r on: its unit and the ones its
    // headings lead to, as first and last rows.
    std::vector<std::pair<int, int>> keptTogether(int r) const
    {
        std::vector<std::pair<int, int>> out;
        int u = unitOf(r);
        out.emplace_back(m_units[std::size_t(u)].first, m_units[std::size_t(u)].last);
        while (m_units[std::size_t(u)].heads && u + 1 < int(m_units.size())) {
            ++u;
            out.emplace_back(m_units[std::size_t(u)].first, m_units[std::size_t(u)].last);
        }
        return out;
    }

    // The heading rows (up to three bold or shaded rows on top) of the table that a break
    // before row r cuts; {0, -1} when it has none.
    std::pair<int, int> tableHeadingRows(int r) const
    {
        const int u = unitOf(previousFilled(r - 1));
        if (u < 0)
            return {0, -1};
        const Unit &unit = m_units[std::size_t(u)];
        int last = unit.first - 1;
        while (last + 1 < unit.last && last + 1 - unit.first < 3 &&
               (m_g.rowHeight(last + 1) <= 0 || headingRow(last + 1)))
            ++last;
        return last < unit.first ? std::pair{0, -1} : std::pair{unit.first, last};
    }
    // A break before r would leave a table's heading rows (or its first row) without a row
    // of the table under them.
    bool leavesHeadingAlone(int r) const
    {
        const int u = unitOf(previousFilled(r - 1));
        if (u < 0)
            return false;
        const auto heading = tableHeadingRows(r);
        const int top = heading.first > 0 ? heading.second : m_units[std::size_t(u)].first;
        return previousFilled(r - 1) <= top;
    }

    // The empty rows before the last blocks that stay together; {0, -1} when none.
    std::pair<int, int> gapBeforeLastBlock() const
    {
        if (m_units.empty())
            return {0, -1};
        std::size_t k = m_units.size() - 1;
        while (k > 0 && m_units[k - 1].heads)
            --k;
        if (k == 0)
            return {0, -1};
        const int first = m_units[k - 1].last + 1, last = m_units[k].first - 1;
        return first <= last ? std::pair{first, last} : std::pair{0, -1};
    }

private:
    struct Unit
    {
        int first, last;
        bool picture;
        bool heads;  // stays with the unit after it
    };

    int unitOf(int r) const
    {
        return r < m_block.row || r > m_block.row2 ? -1 : m_unit[std::size_t(r - m_block.row)];
    }
    bool rowBreakForbidden(int r) const
    {
        return std::any_of(m_unbreakable.begin(), m_unbreakable.end(), [r](const Block &b) { return b.row < r && r <= b.row2; });
    }
    bool onlyHiddenBetween(int a, int b) const
    {
        for (int r = a + 1; r < b; ++r)
            if (m_g.rowHeight(r) > 0)
                return false;
        return true;
    }
    int hiddenRows(int a, int b) const
    {
        int n = 0;
        for (int r = a; r <= b; ++r)
            n += m_g.rowHeight(r) <= 0;
        return n;
    }
    bool hasText(int r) const
    {
        for (int c = m_block.col; c <= m_block.col2; ++c)
            if (const Cell *cell = m_sheet.cell(r, c); cell && !cell->displayText().trimmed().isEmpty())
                return true;
        return false;
    }
    // Every cell that shows text is bold or shaded.
    bool headingRow(int r) const
    {
        bool any = false;
        for (int c = m_block.col; c <= m_block.col2; ++c) {
            const Cell *cell = m_sheet.cell(r, c);
            if (!cell || cell->displayText().trimmed().isEmpty())
                continue;
            if (!m_sheet.effectiveFont(*cell).bold && !cell->back.isValid())
                return false;
            any = true;
        }
        return any;
    }

    const Sheet &m_sheet;
    const SheetGeometry &m_g;
    Block m_block;
    const std::vector<Block> &m_unbreakable;
    std::vector<Unit> m_units;
    std::vector<int> m_unit;  // per row of the block: its unit, -1 for an empty row
};

using RowRuns = std::vector<std::pair<int, int>>;

// The row runs of each page, for rows first..last, `room` high.
struct RowPage
{
    int first = 0, last = 0;  // the page's own rows, without heading rows printed again
    RowRuns runs;
};

std::vector<RowPage> rowPages(const RowStructure &rows, int first, int last, double room, const std::function<int(int)> &height)
{
    using Break = RowStructure::Break;
    auto runHeight = [&](int a, int b) {
        double h = 0;
        for (int r = a; r <= b; ++r)
            h += height(r);
        return h;
    };
    std::vector<RowPage> out;
    if (!rows.hasContent()) {
        // Nothing to keep together: plain bands.
        for (const auto &[a, b] : bands(first, last, room, height, [](int) { return true; }))
            out.push_back(RowPage{a, b, RowRuns{{a, b}}});
        return out;
    }
    // The height of blocks kept together, without the empty rows between a heading and what
    // it heads (left out when they would not fit).
    auto keptHeight = [&](const std::vector<std::pair<int, int>> &kept) {
        double h = 0;
        for (const auto &[a, b] : kept)
            h += runHeight(a, b);
        return h;
    };
    int start = first;
    std::pair<int, int> repeat{0, -1};
    while (start <= last) {
        RowRuns page;
        double used = 0;
        const int pageFirst = start;
        if (repeat.first > 0) {
            page.emplace_back(repeat);
            used = runHeight(repeat.first, repeat.second);
        }
        // A heading that would not reach what it heads across its empty rows stands right
        // above it.
        if (rows.filled(start)) {
            const auto kept = rows.keptTogether(start);
            if (kept.size() > 1 && used + runHeight(start, kept.back().second) > room + 1e-6 &&
                used + keptHeight(kept) <= room + 1e-6) {
                for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
                    page.emplace_back(kept[k]);
                    used += runHeight(kept[k].first, kept[k].second);
                }
                start = kept.back().first;
            }
        }
        int i = start;
        while (i <= last && (i == start || used + height(i) <= room + 1e-6))
            used += height(i++);
        if (i > last) {
            page.emplace_back(start, last);
            out.push_back(RowPage{pageFirst, last, page});
            break;
        }
        // The rest fits when the empty rows before the last block are left out.
        if (const auto gap = rows.gapBeforeLastBlock(); gap.first > start && gap.second < last &&
            used - runHeight(start, i - 1) + runHeight(start, last) - runHeight(gap.first, gap.second) <= room + 1e-6) {
            page.emplace_back(start, gap.first - 1);
            page.emplace_back(gap.second + 1, last);
            out.push_back(RowPage{pageFirst, last, page});
            break;
        }
        auto latest = [&](const std::function<bool(int)> &ok) {
            for (int c = i; c > start; --c)
                if (ok(c))
                    return c;
            return 0;
        };
        // Between blocks, where what follows fits a page of its own (else it breaks anyway).
        int cut = latest([&](int c) {
            if (rows.breakBefore(c) != Break::Free)
                return false;
            const int b = rows.nextFilled(c);
            return b == 0 || keptHeight(rows.keptTogether(b)) <= room + 1e-6;
        });
        bool insideTable = false;
        if (cut == 0) {
            cut = latest([&](int c) { return rows.breakBefore(c) == Break::InsideTable && !rows.leavesHeadingAlone(c); });
            insideTable = cut != 0;
        }
        if (cut == 0)
            cut = latest([&](int c) { return rows.breakBefore(c) == Break::AfterHeading; });
        if (cut == 0)
            cut = latest([&](int c) { return rows.breakBefore(c) != Break::Forbidden; });
        if (cut == 0)
            cut = i;
        page.emplace_back(start, cut - 1);
        out.push_back(RowPage{pageFirst, cut - 1, page});
        repeat = insideTable ? rows.tableHeadingRows(cut) : std::pair{0, -1};
        // A later page starts at its first filled row; nothing but empty rows is not printed.
        const int next = rows.nextFilled(cut);
        if (next == 0)
            break;
        start = next;
    }
    return out;
}
} // namespace

std::optional<PagePrintSetup> pagePrintSetup(int gridNumber)
{
    static const PagePrintSetup table[] = {
        {1, 3, 1.0, 1, -1, 19},   {2, 2, 0.85, 1, 1101, 22}, {3, 2, 0.95, 1, 1102, 19}, {4, 3, 1.0, 2, 1103, 19},
        {5, 2, 0.95, 1, 1104, 16}, {6, 3, 1.0, 2, 1105, 19}, {7, 3, 1.0, 2, 1106, 19},  {9, 3, 1.0, 2, 0, 17},
    };
    for (const PagePrintSetup &s : table)
        if (s.grid == gridNumber)
            return s;
    return std::nullopt;
}

void applyPagePrintSettings(Workbook &grid, int gridNumber)
{
    const auto setup = pagePrintSetup(gridNumber);
    if (!setup)
        throw Failure(380, QStringLiteral("Vetrisol"), QStringLiteral("Invalid property value"));
    const auto titleText = [&] { return setup->titleText > 0 ? Cargar_Texto(setup->titleText) : QString(); };
    grid.setActiveSheet(1);
    Sheet &sheet = grid.sheet();
    PrintSettings &print = sheet.printSettings();
    print.scalingMode = setup->scalingMode;
    if (setup->scalingMode == 2)
        print.scaleFactor = setup->scaleFactor;
    else if (setup->scalingMode == 3)
        print.pageCount = setup->pageCount;
    if (gridNumber != 1 && gridNumber != 7)
        print.title = titleText();
    print.useTitle = true;
    print.rangeMode = 1;
    print.block = Block{1, 1, setup->lastColumn, sheet.rowCount()};
    if (gridNumber == 7)
        print.title = titleText();
}

SheetPrintLayout layoutSheetPrint(const Sheet &sheet, const SheetGeometry &g, const PrintSettings &settings,
                                  const QSizeF &pageSize)
{
    SheetPrintLayout layout;
    layout.title = settings.useTitle ? settings.title : QString();
    layout.titleHeight = layout.title.isEmpty() ? 0 : kTitleHeight;

    Block block = settings.rangeMode == 1 ? settings.block : Block{1, 1, sheet.columnCount(), sheet.rowCount()};
    block.col = std::max(1, block.col);
    block.row = std::max(1, block.row);
    block.col2 = std::min(block.col2, g.columnCount());
    block.row2 = std::min(block.row2, g.rowCount());
    if (!block.isValid()) {
        layout.block = Block{0, 0, 0, 0};
        layout.pages.push_back(layout.block);
        layout.pageRows.push_back({});
        return layout;
    }
    layout.block = block;

    const double roomWidth = std::max(1.0, pageSize.width());
    const double roomHeight = std::max(1.0, pageSize.height() - layout.titleHeight);
    const QRect whole = g.blockRect(block);
    const std::vector<Block> unbreakable = unbreakableBlocks(sheet, block);
    auto columnBreakAllowed = [&](int c) {
        return std::none_of(unbreakable.begin(), unbreakable.end(), [c](const Block &b) { return b.col < c && c <= b.col2; });
    };
    auto columnBands = [&](double scale) {
        return bands(block.col, block.col2, roomWidth / scale, [&](int c) { return g.columnWidth(c); }, columnBreakAllowed);
    };
    const RowStructure rows(sheet, g, block, unbreakable);
    auto rowBands = [&](double scale) {
        return rowPages(rows, block.row, block.row2, roomHeight / scale, [&](int r) { return g.rowHeight(r); });
    };

    double scale = 1.0;
    if (settings.scalingMode == 2) {
        scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1.0;
    } else if (settings.scalingMode == 3) {
        // One page wide, at most pageCount pages tall; never enlarged.
        const int tall = std::max(1, settings.pageCount);
        if (whole.width() > 0)
            scale = std::min(scale, roomWidth / whole.width());
        if (whole.height() > 0)
            scale = std::min(scale, tall * roomHeight / whole.height());
        // Pages break between rows, which can need a little more room than the plain ratio.
        for (int i = 0; i < 60 && (columnBands(scale).size() > 1 || int(rowBands(scale).size()) > tall); ++i)
            scale *= 0.97;
        // One sheet fewer when it takes shrinking by a tenth at most (no sheet for a footer alone).
        const std::size_t pages = rowBands(scale).size();
        for (double fewer = scale * 0.98; pages > 1 && fewer >= scale * 0.9 - 1e-9; fewer *= 0.98)
            if (rowBands(fewer).size() < pages && columnBands(fewer).size() == 1) {
                scale = fewer;
                break;
            }
    }
    // A picture or merged block taller or wider than a page is made to fit one.
    for (const Block &b : unbreakable) {
        const QRect r = g.blockRect(b);
        if (r.height() > 0)
            scale = std::min(scale, roomHeight / r.height());
        if (r.width() > 0)
            scale = std::min(scale, roomWidth / r.width());
    }
    layout.scale = scale;

    const std::vector<RowPage> pageRows = rowBands(scale);
    for (const auto &[c0, c1] : columnBands(scale))
        for (const RowPage &rowPage : pageRows) {
            layout.pages.push_back(Block{c0, rowPage.first, c1, rowPage.last});
            layout.pageRows.push_back(rowPage.runs);
        }
    return layout;
}

SheetPaintOptions printPaintOptions(const Workbook &grid)
{
    SheetPaintOptions options;
    options.background = grid.backColor().isValid() ? grid.backColor() : QColor(255, 255, 255);
    options.horizontalGridLines = false;
    options.verticalGridLines = false;
    options.activeCellFrame = false;
    return options;
}

int printSheet(QPainter &painter, QPagedPaintDevice &device, const Workbook &grid, bool newPageFirst)
{
    if (!painter.isActive())
        throw Failure(482, QStringLiteral("Vetrisol"), QStringLiteral("Printer error"));
    const Sheet &sheet = grid.sheet();
    const SheetGeometry g(sheet);
    const double toDevice = device.logicalDpiX() / 96.0;
    const QSizeF page(device.width() / toDevice, device.height() / toDevice);
    const SheetPrintLayout layout = layoutSheetPrint(sheet, g, sheet.printSettings(), page);
    const SheetPaintOptions options = printPaintOptions(grid);

    int painted = 0;
    for (const Block &pageBlock : layout.pages) {
        if ((painted > 0 || newPageFirst) && !device.newPage())
            throw Failure(482, QStringLiteral("Vetrisol"), QStringLiteral("Printer error"));
        painter.save();
        if (!layout.title.isEmpty()) {
            QFont font(ProgramFonts::family(sheet.defaultFont().name.isEmpty() ? QStringLiteral("Arial") : sheet.defaultFont().name));
            font.setPixelSize(std::max(1, int(13 * toDevice + 0.5)));
            font.setBold(true);
            painter.setFont(printFont(font));
            painter.setPen(QColor(0, 0, 0));
            painter.drawText(QRectF(0, 0, device.width(), layout.titleHeight * toDevice), Qt::AlignHCenter | Qt::AlignTop,
                             layout.title);
        }
        if (pageBlock.isValid()) {
            painter.translate(0, layout.titleHeight * toDevice);
            painter.scale(toDevice * layout.scale, toDevice * layout.scale);
            int top = 0;
            for (const auto &[r0, r1] : layout.pageRows[std::size_t(painted)]) {
                const QRect area = g.blockRect(Block{pageBlock.col, r0, pageBlock.col2, r1});
                painter.save();
                painter.translate(-area.left(), top - area.top());
                painter.setClipRect(area);
                paintSheet(painter, sheet, g, area, options);
                painter.restore();
                top += area.height();
            }
        }
        painter.restore();
        ++painted;
    }
    return painted;
}
