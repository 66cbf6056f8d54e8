// The sheet model: spans, clearing and deleting rows, row counts, hidden rows, pictures.
#include "../support/print_qt.h"
#include "common/failure.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "report/workbook.h"

#include <gtest/gtest.h>

namespace {
// Builds sheets and workbooks in memory, changes them through their public calls and reads back
// texts, spans, row data, geometry and picture regions. Each test makes its own objects, so the
// tests share no state and run in any order. Cell calls take the row first, whereas Block, addSpan
// and setBlockPicture take the column first, which makes B2:D3 the Block {2, 2, 4, 3}. The helper
// supplies a small plain picture for the picture test.
QImage redImage()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}
} // namespace

TEST(Sheet, newSpanReplacesTheSpansItOverlapsAndOneCellRemovesThem)
{
    Sheet sheet(20, 10);
    sheet.addSpan(2, 2, 3, 2);  // B2:D3
    ASSERT_EQ(sheet.spanAt(3, 4), (Block{2, 2, 4, 3}));
    EXPECT_FALSE(sheet.spanAt(4, 2));

    // The two spans share just D3, yet the older one is dropped whole rather than trimmed.
    sheet.addSpan(4, 3, 2, 2);  // D3:E4 overlaps B2:D3
    ASSERT_EQ(sheet.spans().size(), 1u);
    EXPECT_EQ(sheet.spans().front(), (Block{4, 3, 5, 4}));

    // E4 is the last corner of D3:E4. A span of one cell removes the span it touches and is not
    // stored itself.
    sheet.addSpan(5, 4, 1, 1);
    EXPECT_TRUE(sheet.spans().empty());
}

TEST(Sheet, clearingDataKeepsTheFormatAndClearingAllResetsTheCells)
{
    Sheet sheet(20, 10);
    for (int r = 1; r <= 3; ++r) {
        sheet.setStaticText(r, 2, QStringLiteral("row %1").arg(r));
        sheet.editCell(r, 2).font.bold = true;
        sheet.editCell(r, 2).back = QColor(0, 149, 48);
    }
    sheet.addSpan(2, 2, 2, 1);

    // With true only the data goes: the cell object stays, with its bold font and its type.
    sheet.clearBlock(Block{1, 1, 6, 1}, true);
    ASSERT_NE(sheet.cell(1, 2), nullptr);
    EXPECT_EQ(sheet.text(1, 2), QString());
    EXPECT_TRUE(sheet.cell(1, 2)->font.bold);
    EXPECT_EQ(sheet.cell(1, 2)->type, CellType::StaticText);

    // With false the cell itself is removed, so cell() returns null afterwards.
    sheet.clearBlock(Block{1, 2, 6, 2}, false);
    EXPECT_EQ(sheet.cell(2, 2), nullptr);
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("row 3"));  // outside the block
    EXPECT_TRUE(sheet.spanAt(2, 3));                        // spans stay
}

TEST(Sheet, deletingRowsMovesEverythingBelowUpAndKeepsTheRowCount)
{
    struct Case { int row, count; std::optional<Block> span; };
    // A span over rows 5-7, columns 1-2, after deleting rows.
    const Case cases[] = {
        {2, 2, Block{1, 3, 2, 5}},   // above it: moves up
        {6, 1, Block{1, 5, 2, 6}},   // inside: shrinks
        {4, 2, Block{1, 4, 2, 5}},   // across its top
        {5, 3, std::nullopt},        // all its rows: gone
        {9, 3, Block{1, 5, 2, 7}},   // below: untouched
    };
    for (const Case &c : cases) {
        Sheet sheet(20, 4);
        sheet.addSpan(1, 5, 2, 3);
        sheet.setStaticText(10, 1, QStringLiteral("ten"));
        sheet.setRowHeight(10, 600);
        sheet.setRowHidden(11, true);
        // Rows 5-7 carry the span, row 10 a text and a height, row 11 the hidden flag. The row
        // count must stay at 20 whatever is deleted.
        sheet.deleteRows(c.row, c.count);
        SCOPED_TRACE(c.row);
        EXPECT_EQ(sheet.rowCount(), 20);
        if (c.span)
            EXPECT_EQ(sheet.spans(), std::vector<Block>{*c.span});
        else
            EXPECT_TRUE(sheet.spans().empty());
        // Where row 10 ends up, or 0 if it was deleted. Deleting 2 rows from row 2 ends above it,
        // so it moves to 8; deleting 3 from row 9 takes it away, and there is nothing to look for.
        const int moved = c.row + c.count <= 10 ? 10 - c.count : (c.row <= 10 ? 0 : 10);
        if (moved) {
            EXPECT_EQ(sheet.text(moved, 1), QStringLiteral("ten"));
            EXPECT_EQ(sheet.rowHeight(moved), 600);
            EXPECT_TRUE(sheet.isRowHidden(moved + 1));
        }
    }
}

TEST(Sheet, cuttingTheRowCountDropsWhatLiesBeyond)
{
    Sheet sheet(100, 19);
    sheet.setStaticText(70, 1, QStringLiteral("footer"));
    sheet.setRowHeight(80, 900);
    sheet.addSpan(2, 60, 5, 20);  // rows 60-79
    // The span over rows 60-79 is cut to 60-64, not removed.
    sheet.setRowCount(64);
    EXPECT_EQ(sheet.spans(), std::vector<Block>{(Block{2, 60, 6, 64})});
    // Growing back to 100 shows that the text and the height were really dropped, not just out of
    // reach.
    sheet.setRowCount(100);
    EXPECT_EQ(sheet.text(70, 1), QString());
    EXPECT_EQ(sheet.rowHeight(80), Sheet::kDefaultRowHeight);
}

TEST(Sheet, hiddenRowsAndColumnsTakeNoRoom)
{
    Sheet sheet(5, 3);
    sheet.setDefaultRowHeight(300);    // 20 px
    sheet.setDefaultColumnWidth(600);  // 40 px
    sheet.setRowHidden(2, true);
    sheet.setColumnHidden(1, true);
    const SheetGeometry g(sheet);
    // Only row 1 lies above row 3, because hidden row 2 adds 0 px. Four visible rows of 20 px give
    // the height 80, and y = 25 falls in row 3.
    EXPECT_EQ(g.rowTop(3), 20);
    EXPECT_EQ(g.rowHeight(2), 0);
    EXPECT_EQ(g.height(), 80);
    EXPECT_EQ(g.rowAt(25), 3);
    // Column 1 is hidden, so x = 0 already belongs to column 2.
    EXPECT_EQ(g.columnAt(0), 2);
    EXPECT_EQ(g.width(), 80);
}

TEST(Sheet, aPictureCoversItsBlockAndShrinksWithTheRowsCleared)
{
    Sheet sheet(130, 19);
    sheet.setBlockPicture(Block{1, 70, 19, 100}, redImage(), QStringLiteral("side.jpg"));
    ASSERT_EQ(sheet.pictureRegions().size(), 1u);
    EXPECT_EQ(sheet.pictureRegions().front().block, (Block{1, 70, 19, 100}));
    EXPECT_EQ(sheet.cell(85, 10)->type, CellType::Picture);

    // Row 100 belongs to both blocks. Clearing it takes its cells out of the first picture, which
    // then ends at row 99.
    sheet.clearBlock(Block{1, 100, 19, 130}, false);
    sheet.setBlockPicture(Block{1, 100, 19, 130}, QImage(), QStringLiteral("missing.jpg"));
    ASSERT_EQ(sheet.pictureRegions().size(), 1u);  // a block without picture shows nothing
    EXPECT_EQ(sheet.pictureRegions().front().block, (Block{1, 70, 19, 99}));
}

TEST(Sheet, numberCellsTakeTheLeadingNumberAndShowTheirDecimals)
{
    Sheet sheet;
    sheet.setNumberCell(2, 2, 2, 0, 10000000);
    // The cell keeps the leading 7.5, drops the unit and shows the two decimals set above.
    sheet.setText(2, 2, QStringLiteral("7.5 h"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("7.50"));
    sheet.setValue(2, 2, 12.346);
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("12.35"));
    // The new text cell takes over the text as shown, 12.35, not the stored 12.346.
    sheet.setCellType(2, 2, CellType::StaticText);
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("12.35"));
    sheet.setValue(3, 3, 40);  // a text cell gets the number as text
    EXPECT_EQ(sheet.text(3, 3), QStringLiteral("40"));
}

TEST(Sheet, addressesOutsideTheSheetFail)
{
    Sheet sheet;
    // The first element is spelled as a pair because the list's type is deduced from it; the bare
    // braces after it give none.
    for (const auto &[row, col] : {std::pair{0, 1}, {1, 0}, {-3, 2}, {Sheet::kMaxRows + 1, 1}}) {
        try {
            sheet.setStaticText(row, col, QStringLiteral("x"));
            // Reached only when the call does not throw, so an accepted address cannot pass
            // unnoticed.
            ADD_FAILURE() << row << "," << col;
        } catch (const Failure &f) {
            EXPECT_EQ(f.number(), 380);
        }
    }
    EXPECT_THROW(sheet.setRowCount(-1), Failure);
    // A refused write must not leave an empty cell behind.
    EXPECT_TRUE(sheet.cellsInOrder().isEmpty());
}

TEST(Sheet, sortingRowsOrdersABlockByOneColumn)
{
    Sheet sheet(10, 3);
    const double keys[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        sheet.setNumberCell(i + 2, 1, 0, 0, 100);
        sheet.setValue(i + 2, 1, keys[i]);
        sheet.setStaticText(i + 2, 2, QStringLiteral("line %1").arg(keys[i]));
    }
    sheet.setStaticText(1, 2, QStringLiteral("header"));
    // Sorts rows 2-4 by column 1, ascending. The texts in column 2 move with their keys, and the
    // header in row 1 lies outside the block.
    sheet.sortRows(Block{1, 2, 3, 4}, 1);
    EXPECT_EQ(sheet.text(1, 2), QStringLiteral("header"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("line 1"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("line 3"));
}

TEST(Workbook, changesAreAnnouncedUnlessRedrawIsOff)
{
    Workbook book;
    int announced = 0;
    QObject::connect(&book, &Workbook::changed, [&] { ++announced; });
    book.sheet().setStaticText(1, 1, QStringLiteral("a"));
    EXPECT_GE(announced, 1);
    announced = 0;
    book.setRedraw(false);
    for (int r = 1; r <= 50; ++r)
        book.sheet().setStaticText(r, 2, QStringLiteral("b"));
    EXPECT_EQ(announced, 0);
    // The 50 changes made while redraw was off are announced together, once, when it is turned on
    // again.
    book.setRedraw(true);
    EXPECT_EQ(announced, 1);

    book.setSheetCount(3);
    book.setActiveSheet(2);
    book.sheet().setStaticText(1, 1, QStringLiteral("second"));
    EXPECT_EQ(book.sheet(2).text(1, 1), QStringLiteral("second"));
    EXPECT_EQ(book.sheet(3).name(), QStringLiteral("3"));
    // This removes the active sheet 2, so sheet 1 becomes active again with its text intact.
    book.setSheetCount(1);
    EXPECT_EQ(book.activeSheet(), 1);
    EXPECT_EQ(book.sheet().text(1, 1), QStringLiteral("a"));
}
