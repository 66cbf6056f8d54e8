// The sheet view draws what the sheet holds: colours, spans with pictures, hidden rows and
// texts running on over empty cells.
#include "report/report_pages.h"
#include "report/sheet_painter.h"
#include "report/sheet_view.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
bool hasDarkPixel(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
} // namespace

TEST(SheetView, drawsColoursPicturesInSpansHiddenRowsAndRunningTexts)
{
    Workbook book;
    inicializar_fpSpread(book);  // no headers, grid lines or frame
    Sheet &s = book.sheet();
    s.setRowCount(8);
    s.setColumnCount(4);
    s.setDefaultRowHeight(300);    // 20 px
    s.setDefaultColumnWidth(600);  // 40 px
    s.editCell(2, 2).back = QColor(0, 0, 255);
    s.editCell(3, 1).back = QColor(0, 255, 0);
    s.setRowHidden(3, true);
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    s.setBlockPicture(Block{1, 4, 2, 5}, red, QString());
    s.editBlock(Block{1, 4, 2, 5}, [](Cell &c) { c.pictureStretch = c.pictureKeepAspect = true; });
    s.addSpan(1, 4, 2, 2);
    s.setStaticText(1, 1, QStringLiteral("WWWWWWWWWWWWWWWW"));
    s.setStaticText(7, 1, QStringLiteral("WWWWWWWWWWWWWWWW"));
    s.setStaticText(7, 2, QStringLiteral("x"));

    SheetView view;
    view.setWorkbook(&book);
    view.resize(200, 200);
    const QImage image = view.grab().toImage();

    EXPECT_EQ(image.pixelColor(60, 30), QColor(0, 0, 255));   // B2
    EXPECT_EQ(image.pixelColor(20, 30), QColor(255, 255, 255));
    // Row 3 is hidden: the picture of A4:B5 starts right under row 2 and fills the span.
    EXPECT_EQ(image.pixelColor(10, 45), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(70, 75), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 85), QColor(255, 255, 255));
    // A1 runs on into C1; A7 stops at B7, which holds text of its own.
    EXPECT_TRUE(hasDarkPixel(image, QRect(82, 2, 36, 16)));
    EXPECT_FALSE(hasDarkPixel(image, QRect(82, 102, 36, 16)));
    EXPECT_TRUE(hasDarkPixel(image, QRect(2, 102, 36, 16)));
}

TEST(SheetView, aWrappedTextNeedsMoreHeightInANarrowerColumn)
{
    Sheet sheet;
    sheet.setStaticText(1, 1, QStringLiteral("Electrical components and/or electronics dissipating power"));
    sheet.editCell(1, 1).wordWrap = true;
    sheet.setColumnWidth(1, 6000);
    const double wide = cellTextHeight(sheet, 1, 1);
    sheet.setColumnWidth(1, 1500);
    const double narrow = cellTextHeight(sheet, 1, 1);
    EXPECT_GT(wide, 0);
    EXPECT_GT(narrow, 2 * wide - 100);
    EXPECT_EQ(cellTextHeight(sheet, 2, 1), 0);
}

TEST(SheetView, aReloadedSheetIsLaidOutAnew)
{
    // Two loads in a row: the new sheet may take the old one's place in memory.
    auto loaded = [](double columnWidth) {
        Sheet s(4, 4);
        s.setDefaultRowHeight(300);
        s.setDefaultColumnWidth(columnWidth);
        s.editCell(2, 3).back = QColor(0, 0, 255);
        return s;
    };
    Workbook book;
    inicializar_fpSpread(book);
    std::vector<Sheet> first;
    first.push_back(loaded(600));  // column C at 80-120 px
    book.replaceSheets(std::move(first));
    SheetView view;
    view.setWorkbook(&book);
    view.resize(400, 200);
    EXPECT_EQ(view.grab().toImage().pixelColor(100, 30), QColor(0, 0, 255));

    std::vector<Sheet> second;
    second.push_back(loaded(1500));  // column C at 200-300 px
    book.replaceSheets(std::move(second));
    const QImage image = view.grab().toImage();
    EXPECT_EQ(image.pixelColor(250, 30), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(100, 30), QColor(255, 255, 255));
}
