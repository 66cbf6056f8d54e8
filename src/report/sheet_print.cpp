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
        return layout;
    }
    layout.block = block;

    const double roomWidth = std::max(1.0, pageSize.width());
    const double roomHeight = std::max(1.0, pageSize.height() - layout.titleHeight);
    const QRect whole = g.blockRect(block);
    const std::vector<Block> unbreakable = unbreakableBlocks(sheet, block);
    auto rowBreakAllowed = [&](int r) {
        return std::none_of(unbreakable.begin(), unbreakable.end(), [r](const Block &b) { return b.row < r && r <= b.row2; });
    };
    auto columnBreakAllowed = [&](int c) {
        return std::none_of(unbreakable.begin(), unbreakable.end(), [c](const Block &b) { return b.col < c && c <= b.col2; });
    };
    auto columnBands = [&](double scale) {
        return bands(block.col, block.col2, roomWidth / scale, [&](int c) { return g.columnWidth(c); }, columnBreakAllowed);
    };
    auto rowBands = [&](double scale) {
        return bands(block.row, block.row2, roomHeight / scale, [&](int r) { return g.rowHeight(r); }, rowBreakAllowed);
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
    // A picture or merged block taller or wider than a page is made to fit one.
    for (const Block &b : unbreakable) {
        const QRect r = g.blockRect(b);
        if (r.height() > 0)
            scale = std::min(scale, roomHeight / r.height());
        if (r.width() > 0)
            scale = std::min(scale, roomWidth / r.width());
    }
    layout.scale = scale;

    for (const auto &[c0, c1] : columnBands(scale))
        for (const auto &[r0, r1] : rowBands(scale))
            layout.pages.push_back(Block{c0, r0, c1, r1});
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
            const QRect area = g.blockRect(pageBlock);
            painter.translate(0, layout.titleHeight * toDevice);
            painter.scale(toDevice * layout.scale, toDevice * layout.scale);
            painter.translate(-area.topLeft());
            painter.setClipRect(area);
            paintSheet(painter, sheet, g, area, options);
        }
        painter.restore();
        ++painted;
    }
    return painted;
}
