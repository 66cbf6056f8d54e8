// Printing of report pages: the print settings of each page grid, the layout of a sheet on
// pages, and the viewer's two print buttons, printed to PDF on a computer without a printer.
#include "export_fixtures.h"
#include "../support/unwritable_folder.h"
#include "../support/user_data_home.h"
#include "../support/edition_texts.h"

#include "common/failure.h"
#include "report/sheet_print.h"
#include "report/sheet_print_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

using namespace exportfixtures;

namespace {
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QSizeF a4PrintableAt96Dpi() { return QSizeF((210 - 12.7) / 25.4 * 96, (297 - 25.4) / 25.4 * 96); }

class ViewerPrint : public ReportViewer
{
protected:
    void SetUp() override
    {
        ReportViewer::SetUp();
        ReportPrintJob::setIgnorePrinters(true);
    }
    void TearDown() override
    {
        ReportPrintJob::setIgnorePrinters(false);
        ReportViewer::TearDown();
    }
    QStringList pdfs() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
};
} // namespace

TEST(PagePrintSettings, eachPageGridPrintsWithItsScalingTitleAndBlock)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    struct Case { int grid; int mode; double factor; int pages; const char *title; int lastColumn; };
    const Case cases[] = {
        {1, 3, 1.0, 1, "Kept", 19},  // the general page keeps the title it had
        {2, 2, 0.85, 1, "Power page", 22},
        {3, 2, 0.95, 1, "Cooling units", 19},
        {4, 3, 1.0, 2, "Air-air exchangers", 19},
        {5, 2, 0.95, 1, "Air-water exchangers", 16},
        {6, 3, 1.0, 2, "Resistance heaters", 19},
        {7, 3, 1.0, 2, "Fans", 19},
        {9, 3, 1.0, 2, "", 17},  // the data-logger page prints with an empty title
    };
    for (const Case &c : cases) {
        Workbook grid;
        grid.reset(64, 22);
        grid.setSheetCount(2);
        grid.setActiveSheet(2);
        grid.sheet(1).printSettings().title = QStringLiteral("Kept");
        applyPagePrintSettings(grid, c.grid);
        EXPECT_EQ(grid.activeSheet(), 1) << c.grid;
        const PrintSettings &p = grid.sheet(1).printSettings();
        EXPECT_EQ(p.scalingMode, c.mode) << c.grid;
        if (c.mode == 2)
            EXPECT_DOUBLE_EQ(p.scaleFactor, c.factor) << c.grid;
        else
            EXPECT_EQ(p.pageCount, c.pages) << c.grid;
        EXPECT_EQ(p.title, QString::fromLatin1(c.title)) << c.grid;
        EXPECT_TRUE(p.useTitle);
        EXPECT_EQ(p.rangeMode, 1);
        EXPECT_EQ(p.block, (Block{1, 1, c.lastColumn, 64})) << c.grid;

        // A sheet grown by a footer prints down to its new last row.
        grid.sheet(1).setRowCount(70);
        applyPagePrintSettings(grid, c.grid);
        EXPECT_EQ(grid.sheet(1).printSettings().block.row2, 70) << c.grid;
    }
    Workbook scratch;
    EXPECT_THROW(applyPagePrintSettings(scratch, 8), Failure);
}

TEST(SheetPrintLayout, fitsOnePageWideOntoThePageCountOrScalesByTheFactor)
{
    Sheet tall(200, 19);
    tall.setDefaultColumnWidth(560);
    PrintSettings fit;
    fit.scalingMode = 3;
    fit.pageCount = 2;
    fit.rangeMode = 1;
    fit.block = Block{1, 1, 19, 200};
    fit.useTitle = true;
    fit.title = QStringLiteral("Fans");
    const SheetPrintLayout fitted = layoutSheetPrint(tall, SheetGeometry(tall), fit, a4PrintableAt96Dpi());
    EXPECT_LT(fitted.scale, 1.0);
    EXPECT_GT(fitted.titleHeight, 0);
    ASSERT_EQ(fitted.pages.size(), 2u);
    EXPECT_EQ(fitted.pages[0], (Block{1, 1, 19, fitted.pages[0].row2}));
    EXPECT_EQ(fitted.pages[1], (Block{1, fitted.pages[0].row2 + 1, 19, 200}));

    // A small sheet is never enlarged to fill its page.
    Sheet small(20, 19);
    small.setDefaultColumnWidth(560);
    const SheetPrintLayout kept = layoutSheetPrint(small, SheetGeometry(small), fit, a4PrintableAt96Dpi());
    EXPECT_DOUBLE_EQ(kept.scale, 1.0);
    EXPECT_EQ(kept.pages.size(), 1u);

    // By factor, a sheet too large for one page runs down, then over.
    Sheet wide(200, 19);
    wide.setDefaultColumnWidth(3000);
    PrintSettings factor;
    factor.scalingMode = 2;
    factor.scaleFactor = 0.5;
    const SheetPrintLayout scaled = layoutSheetPrint(wide, SheetGeometry(wide), factor, a4PrintableAt96Dpi());
    EXPECT_DOUBLE_EQ(scaled.scale, 0.5);
    EXPECT_DOUBLE_EQ(scaled.titleHeight, 0);
    ASSERT_EQ(scaled.pages.size(), 6u);  // three bands of columns, two of rows
    EXPECT_EQ(scaled.pages[0].col, 1);
    EXPECT_EQ(scaled.pages[1].col, 1);
    EXPECT_EQ(scaled.pages[1].row, scaled.pages[0].row2 + 1);
    EXPECT_EQ(scaled.pages[2].col, scaled.pages[0].col2 + 1);
    EXPECT_EQ(scaled.pages[5].col2, 19);
    EXPECT_EQ(scaled.pages[5].row2, 200);
}

TEST_F(ViewerPrint, thePageOnShowPrintsToAPdfInTheDataFolderAndTheUserIsToldWhere)
{
    viewer->pb_next1_Click();  // the ventilation page
    viewer->pb_imprimir_Click();
    ASSERT_EQ(pdfs().size(), 1);
    const QString pdf = path(pdfs()[0]);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(pdf)) << messages()[0].toStdString();
    EXPECT_EQ(prompts.shown(ScriptedPrompts::Kind::Message)[0].icon, Prompts::Icon::Information);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("Ventilation text"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Fans")));
    EXPECT_FALSE(text.contains(QLatin1String("General data text")));
    EXPECT_EQ(viewer->fld_numero1->text(), QStringLiteral("2"));
}

TEST_F(ViewerPrint, allPagesPrintInPageListOrderIntoOnePdfAndEndOnPageOne)
{
    viewer->pb_next1_Click();
    viewer->Command1_Click();
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_EQ(messages().size(), 1);
    const QString text = pdfText(path(pdfs()[0]));
    const qsizetype general = text.indexOf(QLatin1String("General data text"));
    const qsizetype fans = text.indexOf(QLatin1String("Ventilation text"));
    const qsizetype heaters = text.indexOf(QLatin1String("Heater text"));
    EXPECT_GE(general, 0);
    EXPECT_GT(fans, general);
    EXPECT_GT(heaters, fans);
    EXPECT_TRUE(text.contains(QLatin1String("Resistance heaters")));
    EXPECT_EQ(text.count(u'\f'), 3);  // one page each
    EXPECT_EQ(viewer->fld_numero1->text(), QStringLiteral("1"));
}

TEST_F(ViewerPrint, aReportWithoutPagesPrintsNothing)
{
    frm_ver unlisted;  // its page list was never built: the page count reads 0
    unlisted.Command1_Click();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(unlisted.fld_numero1->text(), QStringLiteral("1"));
}

TEST(SheetPrintLayout, aTableTallerThanAPagePrintsItsHeadingRowsAgainAndAFooterStaysWhole)
{
    Sheet sheet(130, 19);
    for (int c : {3, 9}) {
        sheet.setStaticText(2, c, QStringLiteral("Hours"));
        sheet.editCell(2, c).font.bold = true;
    }
    for (int r = 3; r <= 110; ++r)
        sheet.setStaticText(r, 3, QStringLiteral("%1 - %2").arg(r).arg(r + 5));
    for (int r = 120; r <= 123; ++r)  // a footer of four lines, after empty rows
        sheet.setStaticText(r, 2, QStringLiteral("Footer line %1").arg(r - 119));
    PrintSettings byFactor;
    byFactor.scalingMode = 2;
    byFactor.scaleFactor = 1.0;
    const SheetGeometry g(sheet);
    const QSizeF page(g.width(), 60 * g.rowHeight(3));
    const SheetPrintLayout layout = layoutSheetPrint(sheet, g, byFactor, page);
    ASSERT_EQ(layout.pages.size(), layout.pageRows.size());
    ASSERT_GE(layout.pages.size(), 2u);
    // The table runs on: each later page holding table rows starts with the heading row.
    for (std::size_t k = 1; k < layout.pages.size(); ++k) {
        const auto &runs = layout.pageRows[k];
        ASSERT_FALSE(runs.empty());
        if (layout.pages[k].row <= 110) {
            EXPECT_EQ(runs.front(), std::make_pair(2, 2)) << k;
            EXPECT_EQ(runs[1].first, layout.pages[k].row) << k;
        }
        EXPECT_GT(layout.pages[k].row, layout.pages[k - 1].row2);  // nothing printed twice but the heading
    }
    // The heading is never the last row of a page, and the footer shares one page.
    int footerPages = 0;
    for (std::size_t k = 0; k < layout.pages.size(); ++k) {
        EXPECT_NE(layout.pages[k].row2, 2) << k;
        const auto &runs = layout.pageRows[k];
        const bool hasFooter = std::any_of(runs.begin(), runs.end(), [](auto run) { return run.first <= 120 && 120 <= run.second; });
        if (hasFooter) {
            ++footerPages;
            EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](auto run) { return run.first <= 123 && 123 <= run.second; }));
        }
    }
    EXPECT_EQ(footerPages, 1);
}

namespace {
// A sheet of 19 columns 40 pixels wide, its rows of the default height.
Sheet sheetOfRows(int rows)
{
    Sheet sheet(rows, 19);
    sheet.setDefaultColumnWidth(600);
    return sheet;
}
void textRows(Sheet &sheet, int first, int last, const QString &stem)
{
    for (int r = first; r <= last; ++r)
        sheet.setStaticText(r, 3, QStringLiteral("%1 %2").arg(stem).arg(r));
}
void headingRow(Sheet &sheet, int row, const QString &text)
{
    sheet.setStaticText(row, 3, text);
    sheet.editCell(row, 3).font.bold = true;
}
void pictureRows(Sheet &sheet, int first, int last)
{
    QImage blue(40, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    sheet.setBlockPicture(Block{2, first, 19, last}, blue, QStringLiteral("blue.png"));
    sheet.addSpan(2, first, 17, last - first);
}
PrintSettings byFactor(double factor)
{
    PrintSettings p;
    p.scalingMode = 2;
    p.scaleFactor = factor;
    return p;
}
// The page (from 0) that prints row r among its own rows.
int pageOf(const SheetPrintLayout &layout, int r)
{
    for (std::size_t k = 0; k < layout.pages.size(); ++k)
        for (const auto &[a, b] : layout.pageRows[k])
            if (a <= r && r <= b && layout.pages[k].row <= r)
                return int(k);
    return -1;
}
// Filled rows (text or picture) each page prints of its own.
int filledRows(const Sheet &sheet, const SheetPrintLayout &layout, std::size_t k)
{
    int n = 0;
    for (const auto &[a, b] : layout.pageRows[k])
        for (int r = std::max(a, layout.pages[k].row); r <= b; ++r)
            n += !sheet.text(r, 3).isEmpty() || sheet.cellOrDefault(r, 2).type == CellType::Picture;
    return n;
}
} // namespace

// Where the pages of a report sheet break: what stands over a picture goes with it, the footer
// with the block above it, no page holds next to nothing, and kept blocks take no more pages
// than they need.
TEST(SheetPrintLayout, aHeadingClosingATextBlockGoesWithThePictureUnderIt)
{
    // A table of 30 lines whose last row is the diagram's heading, a label, then the picture.
    Sheet sheet = sheetOfRows(100);
    textRows(sheet, 2, 31, QStringLiteral("Line"));
    headingRow(sheet, 32, QStringLiteral("Exchangers diagram"));
    sheet.setStaticText(34, 5, QStringLiteral("(SIDE MOUNTING)"));
    pictureRows(sheet, 36, 70);
    for (int r = 96; r <= 99; ++r)
        sheet.setStaticText(r, 3, QStringLiteral("Footer %1").arg(r));
    const SheetGeometry g(sheet);
    const SheetPrintLayout layout = layoutSheetPrint(sheet, g, byFactor(1.0), QSizeF(g.width(), 50 * g.rowHeight(2)));
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(pageOf(layout, 31), 0);
    for (int r : {32, 34, 36})
        EXPECT_EQ(pageOf(layout, r), 1) << r;
    EXPECT_EQ(pageOf(layout, 99), 1);
}

TEST(SheetPrintLayout, theFooterGoesWithTheBlockAboveItAndNoPageHoldsATitleAlone)
{
    struct Case
    {
        const char *name;
        int tableRows;  // from row 10
        int pageRows;   // the page's height in rows
        std::size_t pages;
    };
    // 76 equipment lines: two pages, not the title, the list and the total on three.
    for (const Case c : {Case{"76 lines", 76, 80, 2}, Case{"40 lines", 40, 50, 2}, Case{"short", 20, 52, 1}}) {
        SCOPED_TRACE(c.name);
        Sheet sheet = sheetOfRows(10 + c.tableRows + 10);
        headingRow(sheet, 4, QStringLiteral("Dissipated power"));
        sheet.setStaticText(6, 3, QStringLiteral("A note"));
        headingRow(sheet, 9, QStringLiteral("Equipment"));
        textRows(sheet, 10, 9 + c.tableRows, QStringLiteral("Equipment line"));
        const int total = 12 + c.tableRows, footer = total + 2;
        headingRow(sheet, total, QStringLiteral("DISSIPATED POWER 3000 W"));
        for (int r = footer; r < footer + 4; ++r)
            sheet.setStaticText(r, 3, QStringLiteral("Footer %1").arg(r));
        const SheetGeometry g(sheet);
        const SheetPrintLayout layout = layoutSheetPrint(sheet, g, byFactor(1.0), QSizeF(g.width(), c.pageRows * g.rowHeight(2)));
        EXPECT_EQ(layout.pages.size(), c.pages);
        EXPECT_EQ(pageOf(layout, footer), pageOf(layout, total));
        EXPECT_EQ(pageOf(layout, footer + 3), pageOf(layout, footer));
        for (std::size_t k = 0; k < layout.pages.size(); ++k)
            EXPECT_GE(filledRows(sheet, layout, k), 4) << "page " << k + 1;
    }

    // Without shrinking (no scaling set), a table whose second page ends with its last line:
    // its last lines go on with the footer.
    const PrintSettings asItIs;
    Sheet table = sheetOfRows(104);
    headingRow(table, 1, QStringLiteral("Equipment"));
    textRows(table, 2, 99, QStringLiteral("Line"));
    for (int r = 101; r <= 104; ++r)
        table.setStaticText(r, 3, QStringLiteral("Footer %1").arg(r));
    const SheetGeometry g(table);
    const SheetPrintLayout layout = layoutSheetPrint(table, g, asItIs, QSizeF(g.width(), 50 * g.rowHeight(2)));
    ASSERT_EQ(layout.pages.size(), 3u);
    EXPECT_EQ(pageOf(layout, 101), pageOf(layout, 99));
    EXPECT_EQ(layout.pageRows[2].front(), std::make_pair(1, 1));

    // A title and a note over a table that fits a page of its own: not alone on the first page.
    Sheet titled = sheetOfRows(60);
    headingRow(titled, 4, QStringLiteral("Dissipated power"));
    titled.setStaticText(6, 3, QStringLiteral("A note"));
    headingRow(titled, 9, QStringLiteral("Equipment"));
    textRows(titled, 10, 52, QStringLiteral("Equipment line"));
    for (int r = 54; r <= 57; ++r)
        titled.setStaticText(r, 3, QStringLiteral("Footer %1").arg(r));
    const SheetGeometry tg(titled);
    const SheetPrintLayout split = layoutSheetPrint(titled, tg, asItIs, QSizeF(tg.width(), 50 * tg.rowHeight(2)));
    ASSERT_EQ(split.pages.size(), 2u);
    EXPECT_GE(filledRows(titled, split, 0), 4);
}

TEST(SheetPrintLayout, eachLabelGoesWithTheDiagramItNames)
{
    // A page of characteristics, then two diagrams each under its label: two pages hold it.
    Sheet sheet = sheetOfRows(114);
    headingRow(sheet, 4, QStringLiteral("Cooling units"));
    textRows(sheet, 6, 45, QStringLiteral("Characteristic"));
    headingRow(sheet, 47, QStringLiteral("Diagram"));
    sheet.setStaticText(49, 3, QStringLiteral("(SIDE MOUNTING)"));
    pictureRows(sheet, 52, 83);
    sheet.setCellType(83, 5, CellType::StaticText);  // the block's last row, under its span
    sheet.setStaticText(83, 5, QStringLiteral("(TOP MOUNTING)"));
    pictureRows(sheet, 84, 109);
    for (int r = 110; r <= 113; ++r)
        sheet.setStaticText(r, 3, QStringLiteral("Footer %1").arg(r));
    const SheetGeometry g(sheet);
    const SheetPrintLayout layout = layoutSheetPrint(sheet, g, byFactor(1.0), QSizeF(g.width(), 68 * g.rowHeight(2)));
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(pageOf(layout, 49), pageOf(layout, 52));
    EXPECT_EQ(pageOf(layout, 83), pageOf(layout, 84));
    EXPECT_EQ(pageOf(layout, 110), pageOf(layout, 109));
}

// Fitted onto a page count, a page is shrunk by a tenth at most to save a sheet; a page after
// a break starts at its first filled row; a table's heading rows, three of them, print again
// on top of the next page.
TEST(SheetPrintLayout, shrinksByATenthAtMostToSaveASheetAndRepeatsThreeHeadingRows)
{
    PrintSettings fit;
    fit.scalingMode = 3;
    fit.pageCount = 2;
    for (const auto &[extra, pages] : {std::pair{5, 1u}, std::pair{20, 2u}}) {
        // A text block of 60 rows on a page of 60: `extra` rows more need shrinking by
        // 60 / (60 + extra).
        Sheet sheet = sheetOfRows(60 + extra);
        textRows(sheet, 1, 60 + extra, QStringLiteral("Row"));
        const SheetGeometry g(sheet);
        const SheetPrintLayout layout = layoutSheetPrint(sheet, g, fit, QSizeF(g.width(), 60 * g.rowHeight(2)));
        EXPECT_EQ(layout.pages.size(), pages) << extra;
        if (pages == 2u)
            EXPECT_DOUBLE_EQ(layout.scale, 1.0) << "printed at its scale on the extra sheet";
        else
            EXPECT_GE(layout.scale, 0.9);
    }

    Sheet gapped = sheetOfRows(90);
    textRows(gapped, 1, 40, QStringLiteral("Row"));
    textRows(gapped, 56, 90, QStringLiteral("Later row"));
    const SheetGeometry gg(gapped);
    const SheetPrintLayout afterGap = layoutSheetPrint(gapped, gg, byFactor(1.0), QSizeF(gg.width(), 50 * gg.rowHeight(2)));
    ASSERT_EQ(afterGap.pages.size(), 2u);
    EXPECT_EQ(afterGap.pages[1].row, 56) << "the empty rows at the break are not printed";

    Sheet sheet = sheetOfRows(100);
    for (int r = 10; r <= 12; ++r)
        headingRow(sheet, r, QStringLiteral("Heading %1").arg(r));
    textRows(sheet, 13, 100, QStringLiteral("Hours"));
    const SheetGeometry g(sheet);
    const SheetPrintLayout layout = layoutSheetPrint(sheet, g, byFactor(1.0), QSizeF(g.width(), 50 * g.rowHeight(2)));
    ASSERT_GE(layout.pages.size(), 2u);
    for (std::size_t k = 1; k < layout.pages.size(); ++k) {
        EXPECT_EQ(layout.pageRows[k].front(), std::make_pair(10, 12)) << k;
        EXPECT_EQ(layout.pageRows[k][1].first, layout.pages[k].row) << k;
    }
}

// A diagram stands at the top of its block, right under its heading, not centred in it.
TEST(SheetPrint, aPictureStandsAtTheTopOfItsBlock)
{
    Sheet sheet = sheetOfRows(40);
    QImage wide(200, 50, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    sheet.setBlockPicture(Block{2, 5, 19, 35}, wide, QStringLiteral("wide.png"));
    sheet.editBlock(Block{2, 5, 19, 35}, [](Cell &c) { c.pictureStretch = c.pictureKeepAspect = true; });
    sheet.addSpan(2, 5, 17, 30);
    const SheetGeometry g(sheet);
    QImage image(g.width(), g.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    SheetPaintOptions options;
    options.horizontalGridLines = options.verticalGridLines = options.activeCellFrame = false;
    paintSheet(painter, sheet, g, image.rect(), options);
    painter.end();
    const int x = g.blockRect(Block{2, 5, 18, 34}).center().x();
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        if (image.pixel(x, y) == qRgb(0, 0, 255))
            top = y;
    EXPECT_NEAR(top, g.cellRect(5, 2).top(), 1);
}

// Neither the program folder nor the user's data folder can be written: the print names the
// folder it could not make and why, and that folder names the program once.
TEST_F(ViewerPrint, aPrintWithNoFolderToWriteNamesTheFolderAndWhy)
{
    QTemporaryDir data;
    QTemporaryDir programs;
    QTemporaryDir program(programs.filePath(QStringLiteral("XXXXXX")));
    {
        const ScopedUserDataHome dataHome(data.path());
        ProgramPaths::setProgramFolder(program.path());
        UnwritableFolder readOnlyProgram(program.path());
        UnwritableFolder readOnlyData(data.path());
        viewer->pb_imprimir_Click();
    }
    ProgramPaths::setProgramFolder(folder.path());

    ASSERT_EQ(messages().size(), 1);
    const QString told = messages()[0];
    EXPECT_TRUE(told.contains(QStringLiteral("the folder %1 cannot be made (Permission denied)")
                                  .arg(QDir(data.path()).filePath(QStringLiteral("Vetrisol")))))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Vetrisol/Vetrisol"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("No such file"))) << told.toStdString();
}

// The PDF of a print is named by the edition's word for a report, then the day and the time.
TEST_F(ViewerPrint, thePdfIsNamedInTheEditionsLanguage)
{
    struct Case { int idioma; const char *word; };
    const Case cases[] = {{0, "Informe"}, {1, "Report"}, {2, "Rapport"}, {3, "Bericht"},
                          {4, "Rapporto"}, {5, "Отчёт"}, {6, "Report"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        for (const QString &old : pdfs())
            QFile::remove(path(old));
        ASSERT_TRUE(loadEditionTexts(c.idioma));
        viewer->pb_imprimir_Click();
        ASSERT_EQ(pdfs().size(), 1);
        const QRegularExpression name(QStringLiteral("^%1 \\d{4}-\\d\\d-\\d\\d \\d{6}( \\(\\d+\\))?\\.pdf$")
                                          .arg(QString::fromUtf8(c.word)));
        EXPECT_TRUE(name.match(pdfs()[0]).hasMatch()) << pdfs()[0].toStdString();
    }
}
