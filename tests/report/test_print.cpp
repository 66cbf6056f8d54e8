// Printing of report pages: the print settings of each page grid, the layout of a sheet on
// pages, and the viewer's two print buttons, printed to PDF on a computer without a printer.
#include "export_fixtures.h"
#include "../support/edition_texts.h"

#include "common/failure.h"
#include "report/sheet_print.h"
#include "report/sheet_print_view.h"

#include <QLabel>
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
