#include "report/sheet_print.h"

#include "common/program_fonts.h"
#include "common/failure.h"
#include "common/print_font.h"
#include "common/texts.h"
#include "report/sheet_services.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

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
        // The heading rows that close a longer text block stand over the picture that follows
        // (at once, or under a label of a row or two): they go with it, not with the rows above.
        for (std::size_t k = 0; k + 1 < m_units.size(); ++k) {
            Unit &u = m_units[k];
            const bool pictureNext = m_units[k + 1].picture ||
                                     (k + 2 < m_units.size() && m_units[k + 2].picture && shortUnit(m_units[k + 1]));
            if (u.picture || !pictureNext || shortUnit(u))
                continue;
            int h = u.last + 1, headingRows = 0;
            for (int r = u.last; r > u.first && headingRows < 2; --r) {
                if (g.rowHeight(r) <= 0)
                    continue;
                if (!headingRow(r))
                    break;
                h = r;
                ++headingRows;
            }
            if (h > u.last || rowBreakForbidden(h))
                continue;
            const Unit heading{h, u.last, false, false};
            u.last = h - 1;
            while (u.last > u.first && g.rowHeight(u.last) <= 0)
                --u.last;
            m_units.insert(m_units.begin() + std::ptrdiff_t(k) + 1, heading);
        }
        std::fill(m_unit.begin(), m_unit.end(), -1);
        for (std::size_t k = 0; k < m_units.size(); ++k)
            for (int r = m_units[k].first; r <= m_units[k].last; ++r)
                if (g.rowHeight(r) > 0)
                    m_unit[std::size_t(r - block.row)] = int(k);
        // A short text block heads the block under it when its rows are headings, or when a
        // picture follows.
        for (std::size_t k = 0; k + 1 < m_units.size(); ++k) {
            Unit &u = m_units[k];
            if (u.picture || !shortUnit(u))
                continue;
            bool headings = true;
            for (int r = u.first; r <= u.last && headings; ++r)
                headings = g.rowHeight(r) <= 0 || headingRow(r);
            u.heads = headings || m_units[k + 1].picture;
        }
        // Between a heading and what it heads, more than two empty rows print as one.
        m_collapsed.assign(std::size_t(n), false);
        for (std::size_t k = 0; k + 1 < m_units.size(); ++k) {
            if (!m_units[k].heads)
                continue;
            int shown = 0;
            for (int r = m_units[k].last + 1; r < m_units[k + 1].first; ++r)
                if (g.rowHeight(r) > 0 && ++shown > 1 && !rowBreakForbidden(r))
                    m_collapsed[std::size_t(r - block.row)] = true;
            if (shown <= 2)
                for (int r = m_units[k].last + 1; r < m_units[k + 1].first; ++r)
                    m_collapsed[std::size_t(r - block.row)] = false;
        }
        // The footer: a last text block of four rows at most, after others.
        if (m_units.size() > 1 && !m_units.back().picture &&
            m_units.back().last - m_units.back().first + 1 <= 4 + hiddenRows(m_units.back().first, m_units.back().last))
            m_footer = m_units.back().first;
        // Counts of the visible text rows and picture rows up to each row, for what a page holds.
        m_textRows.assign(std::size_t(n) + 1, 0);
        m_pictureRows.assign(std::size_t(n) + 1, 0);
        for (int r = block.row; r <= block.row2; ++r) {
            const int u = unitOf(r);
            const std::size_t i = std::size_t(r - block.row);
            m_textRows[i + 1] = m_textRows[i] + (u >= 0 && !m_units[std::size_t(u)].picture);
            m_pictureRows[i + 1] = m_pictureRows[i] + (u >= 0 && m_units[std::size_t(u)].picture);
        }
    }

    // The first row of the footer; 0 without one.
    int footerRow() const { return m_footer; }
    // An empty row left out between a heading and what it heads.
    bool collapsed(int r) const { return r >= m_block.row && r <= m_block.row2 && m_collapsed[std::size_t(r - m_block.row)]; }
    // Filled text rows and picture rows in [a, b].
    int textRows(int a, int b) const { return a > b ? 0 : m_textRows[std::size_t(b - m_block.row + 1)] - m_textRows[std::size_t(a - m_block.row)]; }
    int pictureRows(int a, int b) const
    {
        return a > b ? 0 : m_pictureRows[std::size_t(b - m_block.row + 1)] - m_pictureRows[std::size_t(a - m_block.row)];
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

    bool shortUnit(const Unit &u) const { return u.last - u.first + 1 <= 2 + hiddenRows(u.first, u.last); }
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
    int m_footer = 0;
    std::vector<int> m_textRows, m_pictureRows;
    std::vector<bool> m_collapsed;
};

using RowRuns = std::vector<std::pair<int, int>>;

// The row runs of each page, for rows first..last, `room` high.
struct RowPage
{
    int first = 0, last = 0;  // the page's own rows, without heading rows printed again
    RowRuns runs;
};

// What a way of breaking costs, compared in this order: the breaks that part what belongs
// together (a heading from what it heads, the footer from the block above it, a table's
// heading from its rows) and the sheets that hold next to nothing; the sheets; the tables cut.
struct BreakCost
{
    int faults = 0;
    int sheets = 0;
    int cuts = 0;
    BreakCost operator+(const BreakCost &o) const { return {faults + o.faults, sheets + o.sheets, cuts + o.cuts}; }
    bool operator<(const BreakCost &o) const
    {
        return std::tie(faults, sheets, cuts) < std::tie(o.faults, o.sheets, o.cuts);
    }
};

// Lays rows first..last out on pages `room` high. Among the ways to break that keep every
// picture and span whole, the one of least cost; of those, the one with the fuller pages first.
class RowPager
{
public:
    RowPager(const RowStructure &rows, int first, int last, double room, const std::function<int(int)> &height)
        : m_rows(rows), m_last(last), m_room(room + 1e-6), m_top(first)
    {
        m_heights.assign(std::size_t(last - first + 2), 0);
        for (int r = first; r <= last; ++r)
            m_heights[std::size_t(r - first + 1)] = m_heights[std::size_t(r - first)] + height(r);
    }

    std::vector<RowPage> pages()
    {
        std::vector<RowPage> out;
        int start = m_top;
        std::pair<int, int> repeat{0, -1};
        solve(start, repeat);
        while (start > 0) {
            const Plan &plan = m_plans.at(key(start, repeat));
            out.push_back(plan.page);
            start = plan.next;
            repeat = plan.nextRepeat;
        }
        return out;
    }

private:
    struct Plan
    {
        BreakCost cost;
        RowPage page;
        int next = 0;  // the first row of the next page; 0: the last page
        std::pair<int, int> nextRepeat{0, -1};
    };

    static long long key(int start, const std::pair<int, int> &repeat)
    {
        return (static_cast<long long>(start) << 32) | (static_cast<long long>(repeat.first) << 16) | (repeat.second & 0xffff);
    }
    double runHeight(int a, int b) const
    {
        return a > b ? 0 : m_heights[std::size_t(b - m_top + 1)] - m_heights[std::size_t(a - m_top)];
    }
    // A sheet that holds next to nothing: a title, a note, no picture, with other sheets.
    bool nearlyEmpty(const RowRuns &own) const
    {
        int text = 0, pictures = 0;
        for (const auto &[a, b] : own) {
            text += m_rows.textRows(a, b);
            pictures += m_rows.pictureRows(a, b);
        }
        return pictures == 0 && text < 4;
    }

    const BreakCost &solve(int start, const std::pair<int, int> &repeat)
    {
        using Break = RowStructure::Break;
        const long long k = key(start, repeat);
        if (const auto it = m_plans.find(k); it != m_plans.end())
            return it->second.cost;

        RowRuns head;  // the page's rows before `from`
        double used = 0;
        if (repeat.first > 0) {
            head.emplace_back(repeat);
            used = runHeight(repeat.first, repeat.second);
        }
        int from = start;
        // A heading that would not reach what it heads across its empty rows stands right
        // above it.
        if (m_rows.filled(start)) {
            const auto kept = m_rows.keptTogether(start);
            double keptHeight = 0;
            for (const auto &[a, b] : kept)
                keptHeight += runHeight(a, b);
            if (kept.size() > 1 && used + runHeight(start, kept.back().second) > m_room && used + keptHeight <= m_room) {
                for (std::size_t j = 0; j + 1 < kept.size(); ++j) {
                    head.emplace_back(kept[j]);
                    used += runHeight(kept[j].first, kept[j].second);
                }
                from = kept.back().first;
            }
        }
        int reach = from;  // the first row that does not fit
        while (reach <= m_last && (reach == from || used + runHeight(from, reach) <= m_room))
            ++reach;

        Plan best;
        bool found = false;
        auto consider = [&](Plan plan, const RowRuns &own) {
            plan.cost.sheets += 1;
            if ((plan.next > 0 || start != m_top) && nearlyEmpty(own))
                plan.cost.faults += 1;
            if (!found || plan.cost < best.cost) {
                best = std::move(plan);
                found = true;
            }
        };
        auto withHead = [&](const RowRuns &own) {
            RowRuns runs = head;
            runs.insert(runs.end(), own.begin(), own.end());
            return runs;
        };
        // The own rows of the page (without heading rows printed again).
        auto ownRuns = [&](const RowRuns &runs) {
            return repeat.first > 0 ? RowRuns(runs.begin() + 1, runs.end()) : runs;
        };

        if (reach > m_last) {
            const RowRuns runs = withHead({{from, m_last}});
            consider(Plan{{}, RowPage{start, m_last, runs}}, ownRuns(runs));
        } else if (const auto gap = m_rows.gapBeforeLastBlock();
                   gap.first > from && gap.second < m_last &&
                   used + runHeight(from, m_last) - runHeight(gap.first, gap.second) <= m_room) {
            // The rest fits when the empty rows before the last block are left out.
            const RowRuns runs = withHead({{from, gap.first - 1}, {gap.second + 1, m_last}});
            consider(Plan{{}, RowPage{start, m_last, runs}}, ownRuns(runs));
        } else {
            bool anyAllowed = false;
            for (int c = reach; c > from; --c) {
                const Break kind = m_rows.breakBefore(c);
                if (kind == Break::Forbidden)
                    continue;
                anyAllowed = true;
                // Cuts inside a run of empty rows are all the same cut: take the last one.
                if (c < reach && !m_rows.filled(c) && !m_rows.filled(c - 1) && m_rows.breakBefore(c + 1) != Break::Forbidden)
                    continue;
                considerCut(c, kind, start, from, consider, withHead, ownRuns);
            }
            if (!anyAllowed)
                considerCut(reach, Break::Forbidden, start, from, consider, withHead, ownRuns);
        }
        auto [it, inserted] = m_plans.emplace(k, std::move(best));
        return it->second.cost;
    }

    template <typename Consider, typename WithHead, typename OwnRuns>
    void considerCut(int c, RowStructure::Break kind, int start, int from, Consider &consider, WithHead &withHead,
                     OwnRuns &ownRuns)
    {
        using Break = RowStructure::Break;
        Plan plan;
        const RowRuns runs = withHead({{from, c - 1}});
        plan.page = RowPage{start, c - 1, runs};
        BreakCost cost;
        std::pair<int, int> repeat{0, -1};
        switch (kind) {
        case Break::Free:
            break;
        case Break::InsideTable:
            cost.cuts = 1;
            if (m_rows.leavesHeadingAlone(c))
                cost.faults = 1;
            else
                repeat = m_rows.tableHeadingRows(c);
            break;
        case Break::AfterHeading:
        case Break::Forbidden:
            cost.faults = 1;
            break;
        }
        const int next = m_rows.nextFilled(c);
        if (next > 0 && next == m_rows.footerRow() && kind != Break::InsideTable)
            cost.faults += 1;  // the footer goes with the block above it
        plan.next = next;
        plan.nextRepeat = next > 0 ? repeat : std::pair{0, -1};
        if (next > 0)
            cost = cost + solve(next, plan.nextRepeat);
        plan.cost = cost;
        consider(std::move(plan), ownRuns(runs));
    }

    const RowStructure &m_rows;
    int m_last;
    double m_room;
    int m_top;
    std::vector<double> m_heights;
    std::map<long long, Plan> m_plans;
};

std::vector<RowPage> rowPages(const RowStructure &rows, int first, int last, double room, const std::function<int(int)> &height)
{
    if (!rows.hasContent()) {
        // Nothing to keep together: plain bands.
        std::vector<RowPage> out;
        for (const auto &[a, b] : bands(first, last, room, height, [](int) { return true; }))
            out.push_back(RowPage{a, b, RowRuns{{a, b}}});
        return out;
    }
    const auto shown = [&](int r) { return rows.collapsed(r) ? 0 : height(r); };
    std::vector<RowPage> pages = RowPager(rows, first, last, room, shown).pages();
    // The rows left out are not printed.
    for (RowPage &page : pages) {
        RowRuns runs;
        for (const auto &[a, b] : page.runs) {
            int start = a;
            for (int r = a; r <= b + 1; ++r)
                if (r > b || rows.collapsed(r)) {
                    if (r > start)
                        runs.emplace_back(start, r - 1);
                    start = r + 1;
                }
        }
        page.runs = runs;
    }
    return pages;
}
// The left and right edges (sheet pixels) of what a block prints: its shaded bars, or without
// them its texts' cells, framed cells and pictures; the whole block when it prints nothing.
std::pair<int, int> inkedColumns(const Sheet &sheet, const SheetGeometry &g, const Block &block)
{
    int firstShaded = 0, lastShaded = 0;
    for (int r = block.row; r <= block.row2; ++r)
        for (int c = block.col; c <= block.col2; ++c)
            if (const Cell *cell = sheet.cell(r, c); cell && cell->back.isValid() && g.rowHeight(r) > 0 && g.columnWidth(c) > 0) {
                firstShaded = firstShaded == 0 ? c : std::min(firstShaded, c);
                lastShaded = std::max(lastShaded, c);
            }
    if (firstShaded > 0)
        return {g.columnLeft(firstShaded), g.columnLeft(lastShaded + 1)};
    int first = 0, last = 0;
    for (int r = block.row; r <= block.row2; ++r) {
        if (g.rowHeight(r) <= 0)
            continue;
        for (int c = block.col; c <= block.col2; ++c) {
            const Cell *cell = sheet.cell(r, c);
            if (!cell || g.columnWidth(c) <= 0)
                continue;
            const bool inked = !cell->displayText().trimmed().isEmpty() ||
                               (cell->type == CellType::Picture && !cell->picture.isNull()) ||
                               cell->left.line != BorderLine::None || cell->right.line != BorderLine::None ||
                               cell->top.line != BorderLine::None || cell->bottom.line != BorderLine::None;
            if (!inked)
                continue;
            first = first == 0 ? c : std::min(first, c);
            last = std::max(last, c);
        }
    }
    if (first == 0)
        return {g.columnLeft(block.col), g.columnLeft(block.col2 + 1)};
    return {g.columnLeft(first), g.columnLeft(last + 1)};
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
    // The row pages of the last scale asked for, kept: the scale is tried, then taken.
    double keptScale = -1;
    std::vector<RowPage> kept;
    auto rowBands = [&](double scale) -> const std::vector<RowPage> & {
        if (scale != keptScale) {
            kept = rowPages(rows, block.row, block.row2, roomHeight / scale, [&](int r) { return g.rowHeight(r); });
            keptScale = scale;
        }
        return kept;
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
    }
    // By factor or fitted, one sheet fewer when it takes shrinking by a tenth at most (no sheet
    // for a footer or a diagram that nearly fits the sheet before).
    if (settings.scalingMode == 2 || settings.scalingMode == 3) {
        const std::size_t pages = rowBands(scale).size();
        const std::size_t across = columnBands(scale).size();
        for (double fewer = scale * 0.98; pages > 1 && fewer >= scale * 0.9 - 1e-9; fewer *= 0.98)
            if (rowBands(fewer).size() < pages && columnBands(fewer).size() <= across) {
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

    const std::vector<RowPage> &pageRows = rowBands(scale);
    for (const auto &[c0, c1] : columnBands(scale))
        for (const RowPage &rowPage : pageRows) {
            layout.pages.push_back(Block{c0, rowPage.first, c1, rowPage.last});
            layout.pageRows.push_back(rowPage.runs);
        }
    return layout;
}

SheetPrintLayout layoutWithReadableFooter(Sheet &sheet, const QSizeF &pageSize)
{
    // Cells print at whole pixels of 96 per inch: 6 points are 8 of them at full scale. A larger
    // footer can take a sheet's scale down a little, so it is laid out again from the layout
    // given until it holds.
    const auto readable = [&pageSize](Sheet &on, const PrintSettings &settings, SheetPrintLayout layout) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const double points = footerPoints(on);
            const double pixels = std::ceil(8.0 / layout.scale - 1e-6);
            if (points <= 0 || int(points * 96.0 / 72.0 + 0.5) >= pixels)
                break;
            setFooterPoints(on, pixels * 72.0 / 96.0);
            layout = layoutSheetPrint(on, SheetGeometry(on), settings, pageSize);
        }
        return layout;
    };
    const SheetPrintLayout before = layoutSheetPrint(sheet, SheetGeometry(sheet), sheet.printSettings(), pageSize);
    const Sheet original = sheet;
    SheetPrintLayout layout = readable(sheet, sheet.printSettings(), before);
    // The page printed at a given factor, its footer readable; taken when `better` says so.
    const auto tryScale = [&](double scale, const auto &better) {
        Sheet trial = original;
        PrintSettings &smaller = trial.printSettings();
        smaller.scalingMode = 2;
        smaller.scaleFactor = scale;
        const SheetPrintLayout tried = readable(trial, smaller, layoutSheetPrint(trial, SheetGeometry(trial), smaller, pageSize));
        if (better(tried)) {
            sheet = std::move(trial);
            layout = tried;
        }
    };
    // Where the larger footer takes a sheet more, the print shrinks a little further instead.
    for (double scale = before.scale * 0.99; layout.pages.size() > before.pages.size() && scale >= before.scale * 0.88;
         scale *= 0.99)
        tryScale(scale, [&](const SheetPrintLayout &tried) { return tried.pages.size() <= before.pages.size(); });
    // A sheet fewer where the blocks kept whole fit one at a little more than a tenth less, the
    // footer still readable (longer editions' lines wrap the footer's rows).
    const std::size_t sheets = layout.pages.size();
    const PrintSettings &set = original.printSettings();
    const double least = (set.scalingMode == 2 && set.scaleFactor > 0 ? set.scaleFactor : before.scale) * 0.88;
    for (double scale = layout.scale * 0.99; sheets > 1 && layout.pages.size() == sheets && scale >= least; scale *= 0.99)
        tryScale(scale, [&](const SheetPrintLayout &tried) {
            return tried.pages.size() < sheets && tried.scale >= least - 1e-9;
        });
    return layout;
}

bool reportPaperIsLetter() { return Idioma == 6; }

QSizeF reportPrintableArea()
{
    const QSizeF inches = reportPaperIsLetter() ? QSizeF(8.5, 11) : QSizeF(210 / 25.4, 297 / 25.4);
    return QSizeF((inches.width() - 2 * reportSideMargin) * 96, (inches.height() - 2 * reportTopMargin) * 96);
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
    Sheet sheet = grid.sheet();
    const double toDevice = device.logicalDpiX() / 96.0;
    const QSizeF page(device.width() / toDevice, device.height() / toDevice);
    const SheetPrintLayout layout = layoutWithReadableFooter(sheet, page);
    const SheetGeometry g(sheet);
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
            // What the page prints centred across the sheet.
            const auto [left, right] = inkedColumns(sheet, g, Block{pageBlock.col, layout.block.row, pageBlock.col2, layout.block.row2});
            const double offset = (device.width() - (right - left) * layout.scale * toDevice) / 2 -
                                  (left - g.columnLeft(pageBlock.col)) * layout.scale * toDevice;
            painter.translate(std::max(0.0, offset), layout.titleHeight * toDevice);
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
