// The page templates and the sheet files they are written in.
#include "../support/print_qt.h"
#include "common/failure.h"
#include "common/program_paths.h"
#include "report/report_pages.h"
#include "report/sheet_file.h"
#include "report/sheet_painter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Loads page templates and JSON sheet files into workbooks, and checks what arrives in the sheet
// and what a refused file leaves untouched. The fixture points the static program folder at the
// real one before each test and resets it afterwards; tests that need their own files redirect it
// to a temporary folder. Templates are asked for by their .ss8 name and read from a lower-case
// .json file in esquemas, whereas loadSheetFile takes the path itself. A missing or unreadable
// template returns false, but one whose content does not fit its sheet throws a Failure.
class Templates : public ::testing::Test
{
protected:
    void SetUp() override { ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR)); }
    void TearDown() override { ProgramPaths::setProgramFolder(QString()); }
};

// The file is closed, and so written out, when f goes out of scope, before the caller loads it. A
// failed assertion leaves only this function; the calling test goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The folder as the program folder, a picture of that name in its template folder.
void pictureInTemplateFolder(const QTemporaryDir &dir, const QString &name, const QImage &picture)
{
    // Stays in force for the rest of the test, until TearDown resets it. Real templates can no
    // longer be loaded after this call.
    ProgramPaths::setProgramFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("esquemas"));
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("esquemas/") + name)));
}
} // namespace

TEST_F(Templates, everyTemplateLoadsWithItsCountsAndFitsTheGridWidth)
{
    struct Case { QString path; int rows, columns; };
    const Case cases[] = {
        {QStringLiteral("\\esquemas\\F1book1malverton.ss8"), 93, 19},
        {QStringLiteral("\\esquemas\\F1book2malverton.ss8"), 51, 22},
        {QStringLiteral("\\esquemas\\F1book3malverton.ss8"), 100, 19},
        {QStringLiteral("\\esquemas\\F1book4malverton.ss8"), 100, 19},
        {QStringLiteral("\\esquemas\\F1book5malverton.ss8"), 100, 16},
        {QStringLiteral("\\esquemas\\F1book6malverton.ss8"), 60, 19},
        {QStringLiteral("\\esquemas\\F1book6malverton_ultrathin.ss8"), 92, 19},
        {QStringLiteral("\\esquemas\\F1book7malverton.ss8"), 55, 19},
        {QStringLiteral("\\esquemas\\f1book7malverton_fanbox.ss8"), 103, 19},
        {QStringLiteral("\\esquemas\\F1book9malverton_usb2.ss8"), 131, 17},
        {QStringLiteral("\\esquemas\\vacio.ss8"), 100, 26},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Workbook grid;
        ASSERT_TRUE(loadReportTemplate(grid, c.path));
        ASSERT_EQ(grid.sheetCount(), 1);
        const Sheet &sheet = grid.sheet();
        EXPECT_EQ(sheet.rowCount(), c.rows);
        EXPECT_EQ(sheet.columnCount(), c.columns);
        // The empty sheet is checked for its counts only; it has no title cell to look at.
        if (c.path.contains(QLatin1String("vacio")))
            continue;
        // Each page fits the 10300-twip grid (less its scroll bar) and carries its title style.
        double width = 0;
        for (int col = 1; col <= sheet.columnCount(); ++col)
            width += sheet.columnWidth(col);
        EXPECT_LE(width, 10000);
        // The title sits in row 4, in column C, except on the book5 page, where it is in column B.
        const int titleColumn = c.path.contains(QLatin1String("book5")) ? 2 : 3;
        ASSERT_NE(sheet.cell(4, titleColumn), nullptr);
        EXPECT_TRUE(sheet.cell(4, titleColumn)->font.bold);
        EXPECT_TRUE(sheet.cell(4, titleColumn)->text.isEmpty());  // captions come at run time
    }
}

TEST_F(Templates, aMissingTemplateLeavesTheGridAsItWas)
{
    QTemporaryDir dir;
    ProgramPaths::setProgramFolder(dir.path());
    Workbook grid;
    grid.sheet().setStaticText(2, 2, QStringLiteral("kept"));
    EXPECT_FALSE(loadReportTemplate(grid, QStringLiteral("\\esquemas\\F1book1malverton.ss8")));
    EXPECT_EQ(grid.sheet().text(2, 2), QStringLiteral("kept"));
    // 100 is the row count of a new workbook's sheet, not the 93 of the template asked for.
    EXPECT_EQ(grid.sheet().rowCount(), 100);

    // A file that is there but cannot be read as a template is not loaded either, and changes nothing.
    QDir(dir.path()).mkpath(QStringLiteral("esquemas"));
    // Broken JSON, binary bytes and valid JSON without a sheet are all turned down alike. The
    // binary sample states its length of 10 because it contains a zero byte, where a plain C
    // string would end.
    for (const QByteArray &content : {QByteArray("{ not json"), QByteArray("\x01\xff\x00garbage", 10),
                                      QByteArray("{\"sheets\": []}")}) {
        writeFile(dir.filePath(QStringLiteral("esquemas/f1book1malverton.json")), content);
        EXPECT_FALSE(loadReportTemplate(grid, QStringLiteral("\\esquemas\\F1book1malverton.ss8")));
        EXPECT_EQ(grid.sheet().text(2, 2), QStringLiteral("kept"));
    }
}

TEST_F(Templates, styledRangesSpansAndPicturesOfATemplateAreApplied)
{
    QTemporaryDir dir;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString pictureFile = QStringLiteral("logo.png");
    pictureInTemplateFolder(dir, pictureFile, picture);
    const QString file = dir.filePath(QStringLiteral("t.json"));
    // One sheet that uses each kind of entry: sizes, hidden rows, a named style with additions of
    // its own, a span, typed and plain cells, and a picture whose file name replaces %1.
    writeFile(file, QStringLiteral(R"({"sheets": [{"rows": 30, "columns": 8, "columnWidths": {"A:B": 150},
        "rowHeights": {"4": 480}, "hiddenRows": ["6:7"],
        "styles": {"band": {"back": "#009530", "font": {"bold": true}}},
        "format": [{"range": "C4:H4", "style": "band", "font": {"size": 14}, "border": {"outline": "thin #808080"}}],
        "spans": ["C4:E4"], "cells": {"F9": {"type": "number", "value": 2.5, "decimals": 1}, "C10": "fixed"},
        "pictures": [{"range": "C12:E15", "file": "%1"}]}]})")
                        .arg(pictureFile)
                        .toUtf8());
    Workbook grid;
    ASSERT_TRUE(loadSheetFile(grid, file));
    const Sheet &s = grid.sheet();
    EXPECT_EQ(s.columnWidth(2), 150);
    EXPECT_EQ(s.rowHeight(4), 480);
    EXPECT_TRUE(s.isRowHidden(7));
    const Cell &d4 = *s.cell(4, 4);
    // #009530 is 0, 149, 48 in decimal.
    EXPECT_EQ(d4.back, QColor(0, 149, 48));
    EXPECT_TRUE(d4.font.bold);
    // The entry's own font adds to the font of its style: bold comes from "band", the size from
    // the entry.
    EXPECT_EQ(d4.font.size, 14);
    // The outline runs around C4:H4 as a whole. D4 lies inside this single row, so it gets the top
    // and bottom lines but no left one; that belongs to C4.
    EXPECT_EQ(d4.top.line, BorderLine::Thin);
    EXPECT_EQ(d4.bottom.line, BorderLine::Thin);
    EXPECT_EQ(d4.left.line, BorderLine::None);
    EXPECT_EQ(s.cell(4, 3)->left.line, BorderLine::Thin);
    EXPECT_EQ(s.spanAt(4, 5), (Block{3, 4, 5, 4}));
    EXPECT_EQ(s.text(9, 6), QStringLiteral("2.5"));
    EXPECT_EQ(s.text(10, 3), QStringLiteral("fixed"));
    ASSERT_EQ(s.pictureRegions().size(), 1u);
    EXPECT_EQ(s.pictureRegions().front().block, (Block{3, 12, 5, 15}));
}

// A template's picture is a file of esquemas/ itself, its folder prefix in any letter case: any
// other name places no picture, even where that file exists.
TEST_F(Templates, templatePicturesAreReadFromTheTemplateFolderOnly)
{
    QTemporaryDir dir;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    pictureInTemplateFolder(dir, QStringLiteral("inside.png"), picture);
    // Saved beside esquemas, so the names that lead out of the folder point to a real file and are
    // not turned down merely because it is missing.
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("outside.png"))));
    const QString file = dir.filePath(QStringLiteral("esquemas/t.json"));
    // The names are pasted into JSON text, so the backslashes are escaped twice: four here become
    // two in the file and one in the name that is read.
    const QString names[] = {QStringLiteral("inside.png"), QStringLiteral("\\\\esquemas\\\\INSIDE.png"),
                             QStringLiteral("\\\\ESQUEMAS\\\\inside.png"), QStringLiteral("\\\\Esquemas\\\\Inside.PNG"),
                             QStringLiteral("../outside.png"), dir.filePath(QStringLiteral("outside.png")),
                             QStringLiteral("\\\\outside.png"), QStringLiteral("\\\\esquemas\\\\..\\\\outside.png")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        writeFile(file, QStringLiteral(R"({"sheets": [{"rows": 20, "columns": 8,
            "pictures": [{"range": "B2:D5", "file": "%1"}]}]})").arg(name).toUtf8());
        Workbook grid;
        // A picture name that is not accepted does not fail the load; the sheet just has no
        // picture.
        ASSERT_TRUE(loadSheetFile(grid, file));
        // The expected count follows from the name: one picture for the variants of inside.png,
        // none for the others.
        EXPECT_EQ(grid.sheet().pictureRegions().size(), name.contains(QLatin1String("inside"), Qt::CaseInsensitive) ? 1u : 0u);
    }
}

TEST_F(Templates, aSavedSheetLoadsBackWithItsDataAndFormatting)
{
    Workbook grid;
    ASSERT_TRUE(loadReportTemplate(grid, QStringLiteral("\\esquemas\\F1book3malverton.ss8")));
    Sheet &s = grid.sheet();
    s.setStaticText(23, 9, QStringLiteral("Model Ä-1"));
    s.editCell(23, 9).fore = QColor(128, 0, 0);
    s.setNumberCell(17, 13, 2, 0, 100000);
    s.setValue(17, 13, 1234.5);
    s.addSpan(2, 52, 17, 31);
    s.setRowHidden(20, true);
    // Ten rows more than the template has, so the count read back can only come from the saved
    // file.
    s.setRowCount(110);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Its picture is a file of the template folder, named as templates name theirs.
    QTemporaryDir dir;
    // Has to come after the template was loaded, because it redirects the program folder. It also
    // has to come before the saved file is read, which looks for diagram.png there.
    pictureInTemplateFolder(dir, QStringLiteral("diagram.png"), picture);
    // The block is one column and one row larger than the span set above. The region read back is
    // the span, columns 2-18 and rows 52-82.
    s.setBlockPicture(Block{2, 52, 19, 83}, picture, QStringLiteral("diagram.png"));

    const QString file = dir.filePath(QStringLiteral("saved.json"));
    ASSERT_TRUE(saveSheetFile(grid, file));
    // A fresh workbook, so nothing can match merely because it was left over from the original.
    Workbook back;
    ASSERT_TRUE(loadSheetFile(back, file));
    const Sheet &b = back.sheet();
    EXPECT_EQ(b.rowCount(), 110);
    EXPECT_EQ(b.text(23, 9), QStringLiteral("Model Ä-1"));
    EXPECT_EQ(b.cell(23, 9)->fore, QColor(128, 0, 0));
    EXPECT_EQ(b.cell(23, 9)->type, CellType::StaticText);
    // The number format survives as well: 1234.5 is shown with the two decimals of its cell.
    EXPECT_EQ(b.text(17, 13), QStringLiteral("1234.50"));
    EXPECT_TRUE(b.isRowHidden(20));
    EXPECT_EQ(b.spans(), s.spans());
    EXPECT_EQ(b.cell(4, 3)->font, s.cell(4, 3)->font);
    EXPECT_EQ(b.cell(4, 3)->bottom, s.cell(4, 3)->bottom);
    ASSERT_EQ(b.pictureRegions().size(), 1u);
    EXPECT_EQ(b.pictureRegions().front().block, Block::ofSpan(2, 52, 17, 31));
    EXPECT_EQ(SheetGeometry(b).width(), SheetGeometry(s).width());
}

TEST_F(Templates, sheetFilesAreBoundedToTheirSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plantilla.json"));
    // Wraps the given entries in a sheet of 10 rows and 5 columns, so E10 is the last cell.
    const auto sheetOf = [](const char *body) {
        return QByteArray(R"({"sheets":[{"rows":10,"columns":5,)") + body + "}]}";
    };
    struct Case
    {
        const char *what;
        QByteArray file;
        int cells;     // cells the loaded sheet holds; -1: refused
    };
    // Ranges that start inside the sheet are clipped: C3:Z99 becomes C3:E10, 3 x 8 cells. Whole
    // columns D-E give 2 x 10 cells, and rows 9-10 add only the 3 x 2 in A-C that are new. A
    // picture without a file still makes its cell, while spans and size lists make none. Ranges
    // wholly outside, sheet sizes out of bounds and files over the size limit are refused.
    const Case cases[] = {
        {"a range beyond the sheet", sheetOf(R"("cells":{"C3:Z99":"x"})"), 3 * 8},
        {"the full-sheet range", sheetOf(R"("cells":{"A1:XFD1048576":"x"})"), 50},
        {"whole columns and rows", sheetOf(R"("format":[{"range":"D:XFD","wrap":true},{"range":"9:1048576","wrap":true}])"), 2 * 10 + 3 * 2},
        {"a border around a clipped block", sheetOf(R"("format":[{"range":"D9:H20","border":{"outline":"thin"}}])"), 4},
        {"a span and a picture beyond the sheet", sheetOf(R"("spans":["D9:H20"],"pictures":[{"range":"E10:Z99","file":"none.png"}])"), 1},
        {"row and column lists beyond the sheet",
         sheetOf(R"("columnWidths":{"A:XFD":300},"rowHeights":{"1:1048576":400},"hiddenRows":["9:99999999999"],"hiddenColumns":["E:ZZ"])"), 0},
        {"a range wholly outside", sheetOf(R"("cells":{"F1":"x"})"), -1},
        {"a row beyond the last", sheetOf(R"("cells":{"A11:B12":"x"})"), -1},
        {"a column beyond the grid's last", sheetOf(R"("cells":{"AAAAA1":"x"})"), -1},
        {"a format wholly outside", sheetOf(R"("format":[{"range":"A20:B30","wrap":true}])"), -1},
        {"a span wholly outside", sheetOf(R"("spans":["G1:H2"])"), -1},
        {"a row list wholly outside", sheetOf(R"("hiddenRows":[11])"), -1},
        {"a column list wholly outside", sheetOf(R"("columnWidths":{"F:G":100})"), -1},
        {"a sheet of 1048576 rows", R"({"sheets":[{"rows":1048576,"columns":5,"cells":{"A1:XFD1048576":"x"}}]})", -1},
        {"a sheet of 257 columns", R"({"sheets":[{"rows":10,"columns":257}]})", -1},
        {"a sheet of no rows", R"({"sheets":[{"rows":0,"columns":5}]})", -1},
        {"a file over 4 MB", sheetOf(R"("cells":{"A1":")" + QByteArray(MaxSheetFileSize, 'x') + R"("})"), -1},
    };
    for (const Case &c : cases) {
        writeFile(path, c.file);
        Workbook grid;
        // Shows what happens to the old content: it must survive a refusal, while after a load it
        // would spoil the cell count.
        grid.sheet().setStaticText(2, 2, QStringLiteral("kept"));
        QString refusal;
        const bool loaded = loadSheetFile(grid, path, &refusal);
        if (c.cells < 0) {
            EXPECT_FALSE(loaded) << c.what;
            // The message has to name the file, so that the user can tell which one was refused.
            EXPECT_TRUE(refusal.contains(QStringLiteral("plantilla.json"))) << c.what << ": " << refusal.toStdString();
            EXPECT_EQ(grid.sheet().text(2, 2), QStringLiteral("kept")) << c.what;
            continue;
        }
        ASSERT_TRUE(loaded) << c.what << ": " << refusal.toStdString();
        const Sheet &sheet = grid.sheet();
        EXPECT_EQ(sheet.cellsInOrder().size(), c.cells) << c.what;
        // The right count alone would not show that the cells lie inside the sheet.
        for (const auto &[at, cell] : sheet.cellsInOrder())
            EXPECT_TRUE(at.first <= 10 && at.second <= 5) << c.what << ": a cell at " << at.first << "," << at.second;
        for (const Block &span : sheet.spans())
            EXPECT_TRUE(span.row2 <= 10 && span.col2 <= 5) << c.what;
    }

    // The clipped lists and the border of the clipped block.
    writeFile(path, sheetOf(R"("columnWidths":{"D:XFD":300},"hiddenRows":["9:99999999999"],"format":[{"range":"D9:H20","border":{"outline":"thin"}}])"));
    Workbook grid;
    ASSERT_TRUE(loadSheetFile(grid, path));
    const Sheet &sheet = grid.sheet();
    EXPECT_EQ(sheet.columnWidth(5), 300);
    EXPECT_TRUE(sheet.isRowHidden(10));
    // Row 8 is just above the list and must stay visible.
    EXPECT_FALSE(sheet.isRowHidden(8));
    ASSERT_NE(sheet.cell(10, 5), nullptr);
    // The block's corner H20 is clipped to E10, and the outline follows the clipped block, so E10
    // carries its right and bottom lines.
    EXPECT_EQ(sheet.cell(10, 5)->right.line, BorderLine::Thin);
    EXPECT_EQ(sheet.cell(10, 5)->bottom.line, BorderLine::Thin);
}

TEST_F(Templates, aTemplateThatDoesNotFitFailsThePageNamingIt)
{
    QTemporaryDir dir;
    ProgramPaths::setProgramFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("esquemas"));
    // The sheet has 5 columns and K is the 11th, so the cell lies wholly outside.
    writeFile(dir.filePath(QStringLiteral("esquemas/f1book1malverton.json")),
              R"({"sheets":[{"rows":10,"columns":5,"cells":{"K1":"x"}}]})");
    Workbook grid;
    grid.sheet().setStaticText(2, 2, QStringLiteral("kept"));
    try {
        loadReportTemplate(grid, QStringLiteral("\\esquemas\\F1book1malverton.ss8"));
        // Reached whenever nothing is thrown, even if the load returned false: a template that
        // does not fit must not look like a missing one.
        ADD_FAILURE() << "the template was taken";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.description().contains(QStringLiteral("f1book1malverton.json")))
            << failure.description().toStdString();
        // The message names the offending range besides the file, so the template's author can
        // find the entry.
        EXPECT_TRUE(failure.description().contains(QStringLiteral("K1")));
    }
    EXPECT_EQ(grid.sheet().text(2, 2), QStringLiteral("kept"));
}
