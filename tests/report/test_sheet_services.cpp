// Diagrams and footer placed on the report pages, and the temperature note.
#include "../support/print_qt.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "common/scripted_prompts.h"
#include "report/report_pages.h"
#include "report/sheet_services.h"
#include "report/temperature_note.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A program folder with one diagram picture, the English texts and captured message boxes.
class SheetServices : public ::testing::Test
{
protected:
    // The program folder and the texts are static, so they are set afresh for each test. The texts
    // are cleared first because some tests load a table of their own or empty it. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The folder has to exist before the picture is saved, since QImage::save creates none.
        QDir(m_dir.path()).mkpath(QStringLiteral("esquemas"));
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(m_dir.filePath(QStringLiteral("esquemas/fan_a.jpg"))));
        ProgramPaths::setProgramFolder(m_dir.path());
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    }
    // The temporary folder is deleted with the fixture right after this, so the static program
    // folder must not go on pointing to it.
    void TearDown() override
    {
        ProgramPaths::setProgramFolder(QString());
    }

    // A sheet with text in every row, as a filled page has.
    static void fill(Sheet &sheet, int rows)
    {
        // The texts go into column 5, which lies inside each diagram block used here, so a cleared
        // row shows up as a lost text.
        sheet.setRowCount(rows);
        for (int r = 1; r <= rows; ++r)
            sheet.setStaticText(r, 5, QStringLiteral("r%1").arg(r));
    }

    // The diagram call rewrites its name and word arguments, so it gets local copies and callers
    // can pass literals.
    void place(Workbook &grid, const QString &name, const QString &word, int kind)
    {
        QString n = name, w = word;
        cargar_esquema_fpSpread(n, w, grid, qint16(kind));
    }

    QTemporaryDir m_dir;
    QStringList alerts() const { return prompts.texts(); }
    // Must stay declared before scope, which refers to it: members are built in this order and
    // destroyed in reverse.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
};
} // namespace

TEST_F(SheetServices, layoutsFollowKindAndPositionWord)
{
    struct Case { int kind; QString word; std::optional<DiagramLayout> layout; };
    // The last two values are derived. For column 2 and rows 52-83 they are 19 - 2 = 17 columns
    // and 83 - 52 = 31 rows.
    auto L = [](int before, int c1, int c2, bool blank, int after, int footer, int first, int last, int col) {
        return DiagramLayout{before, c1, c2, blank, after, footer, first, last, col, 19 - col, last - first};
    };
    // An unknown word falls back to the TECHO layout in kind 1, but has no layout in kind 4. Kind
    // 5 has none even for LATERAL.
    const Case cases[] = {
        {1, QStringLiteral("LATERAL"), L(0, 51, 110, false, 0, 0, 52, 83, 2)},
        {1, QStringLiteral("TECHO"), L(0, 84, 110, false, 0, 0, 84, 109, 2)},  // above the footer at 110
        {1, QStringLiteral("ANY"), L(0, 84, 110, false, 0, 0, 84, 109, 2)},
        {2, QStringLiteral("TECHO"), L(0, 44, 110, false, 75, 0, 44, 75, 2)},
        {3, QStringLiteral("LATERAL"), L(0, 63, 100, false, 0, 0, 70, 100, 1)},
        {3, QStringLiteral(""), L(0, 100, 131, false, 0, 0, 101, 131, 1)},
        {4, QStringLiteral("LATERAL"), L(0, 43, 55, true, 64, 60, 43, 55, 4)},
        {4, QStringLiteral("TECHO"), L(74, 55, 70, true, 0, 70, 56, 70, 4)},
        {4, QStringLiteral("LATERAL_FANBOX"), L(103, 43, 110, false, 0, 0, 43, 73, 1)},
        {4, QStringLiteral("LATERAL_FANBOX2"), L(103, 0, 0, false, 0, 0, 74, 100, 1)},
        {4, QStringLiteral("SIDE"), std::nullopt},
        {5, QStringLiteral("LATERAL"), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.kind).arg(c.word).toStdString());
        EXPECT_EQ(diagramLayout(c.kind, c.word), c.layout);
    }
    // Spans one column and one row smaller than the block.
    EXPECT_EQ(diagramLayout(1, QStringLiteral("LATERAL"))->spanColumns, 17);
    EXPECT_EQ(diagramLayout(1, QStringLiteral("LATERAL"))->spanRows, 31);
    EXPECT_EQ(diagramLayout(4, QStringLiteral("TECHO"))->spanRows, 14);
}

TEST_F(SheetServices, aDiagramClearsItsRowsAndFillsItsBlockWithOneSpannedPicture)
{
    Workbook grid;
    // Fills up to row 110, the last row this layout clears, so both ends of the cleared range can
    // be checked.
    fill(grid.sheet(), 110);
    grid.sheet().setActiveCell(5, 40);
    QString name = QStringLiteral("FAN_A"), word = QStringLiteral("lateral");
    cargar_esquema_fpSpread(name, word, grid, 1);
    // Both arguments come back normalised, the name in lower case and the word in upper case. The
    // lower-case name matches fan_a.jpg even where file names are case-sensitive.
    EXPECT_EQ(name, QStringLiteral("fan_a"));
    EXPECT_EQ(word, QStringLiteral("LATERAL"));
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u'|').toStdString();

    const Sheet &s = grid.sheet();
    // Fila_Esquema is left holding the first row of the diagram block.
    EXPECT_EQ(Fila_Esquema, 52);
    EXPECT_EQ(s.text(50, 5), QStringLiteral("r50"));
    EXPECT_EQ(s.text(51, 5), QString());
    EXPECT_EQ(s.text(110, 5), QString());
    // The picture cells reach column 19 and row 83, one column and one row further than the span,
    // which ends at column 18 and row 82.
    EXPECT_EQ(s.cell(83, 19)->type, CellType::Picture);
    EXPECT_EQ(s.spans(), std::vector<Block>{Block::ofSpan(2, 52, 17, 31)});
    ASSERT_EQ(s.pictureRegions().size(), 1u);
    EXPECT_EQ(s.pictureRegions().front().block, Block::ofSpan(2, 52, 17, 31));  // drawn over the span
    EXPECT_TRUE(s.pictureRegions().front().stretch && s.pictureRegions().front().keepAspect);
    EXPECT_EQ(s.activeRow(), 1);
    EXPECT_EQ(s.activeColumn(), 1);
}

TEST_F(SheetServices, fanDiagramsSideThenRoofEndWithTheRoofFooter)
{
    Workbook grid;
    // The page starts with 55 rows. The side diagram extends it to 64 with the footer at row 60,
    // and the roof diagram then extends it to 74 with the footer at row 70.
    fill(grid.sheet(), 55);
    place(grid, QStringLiteral("fan_a"), QStringLiteral("LATERAL"), 4);
    EXPECT_EQ(grid.sheet().rowCount(), 64);
    EXPECT_EQ(grid.sheet().text(60, 1), Cargar_Texto(9971));
    place(grid, QStringLiteral("fan_a"), QStringLiteral("Techo"), 4);
    const Sheet &s = grid.sheet();
    EXPECT_EQ(s.rowCount(), 74);
    // The roof layout clears rows 55-70, which takes away the footer that the side diagram had put
    // at row 60.
    EXPECT_EQ(s.text(60, 1), QString());
    EXPECT_EQ(s.text(70, 1), Cargar_Texto(9971));
    EXPECT_EQ(s.text(73, 1), Cargar_Texto(9974).left(254));
    EXPECT_EQ(s.cell(72, 2)->type, CellType::StaticText);
    EXPECT_EQ(s.pictureRegions().size(), 2u);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SheetServices, aMissingPictureStopsWithMessage1120AndKeepsWhatWasDone)
{
    Workbook grid;
    fill(grid.sheet(), 55);
    grid.sheet().setActiveCell(3, 30);
    place(grid, QStringLiteral("no_such_fan"), QStringLiteral("LATERAL"), 4);
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts().first().startsWith(Cargar_Texto(1120) + QStringLiteral("\r\n")));
    const Sheet &s = grid.sheet();
    // The picture is looked for late: by then the sheet has grown, the footer is written and the
    // block's cells have the picture type. The span and the selection reset come after it and are
    // not reached.
    EXPECT_EQ(s.rowCount(), 64);
    EXPECT_EQ(s.text(60, 1), Cargar_Texto(9971));
    EXPECT_EQ(s.cell(50, 10)->type, CellType::Picture);
    EXPECT_TRUE(s.pictureRegions().empty());
    EXPECT_TRUE(s.spans().empty());
    EXPECT_EQ(s.activeRow(), 30);  // not reset
}

TEST_F(SheetServices, anEmptyNameDoesNothingAndAnUnknownLayoutOnlyResetsTheSelection)
{
    Workbook grid;
    fill(grid.sheet(), 55);
    grid.sheet().setActiveCell(3, 30);
    // An unchanged revision shows that the call made no edit at all, which comparing a few cells
    // could not.
    const quint64 before = grid.sheet().revision();
    place(grid, QString(), QStringLiteral("LATERAL"), 4);
    EXPECT_EQ(grid.sheet().revision(), before);

    for (const auto &[word, kind] : {std::pair{QStringLiteral("SIDE"), 4}, {QStringLiteral("LATERAL"), 5}}) {
        // Set again for each case, because the call before has moved the selection to row 1.
        grid.sheet().setActiveCell(3, 30);
        place(grid, QStringLiteral("fan_a"), word, kind);
        EXPECT_EQ(grid.sheet().activeRow(), 1);
        EXPECT_EQ(grid.sheet().rowCount(), 55);
        // Row 45 lies in the range that kind 4 LATERAL would clear, so its text proves that
        // nothing was cleared.
        EXPECT_EQ(grid.sheet().text(45, 5), QStringLiteral("r45"));
    }
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SheetServices, aDiagramNameNeverLeavesTheDiagramFolder)
{
    const QString folder = QFileInfo(m_dir.filePath(QStringLiteral("esquemas"))).absoluteFilePath();
    // Folder parts are dropped whether written with slashes, backslashes or a drive letter; only
    // the last part is looked up, directly in esquemas.
    for (const QString &name : {QStringLiteral("../bmp/fan_a"), QStringLiteral("..\\..\\fan_a"), QStringLiteral("c:\\x\\fan_a")})
        EXPECT_EQ(QFileInfo(diagramPictureFile(name)).absolutePath(), folder) << name.toStdString();
    // Here the last part is ".." or nothing, so there is no file name left and the path comes back
    // empty.
    for (const QString &name : {QStringLiteral(".."), QStringLiteral("a/.."), QStringLiteral("esquemas\\")})
        EXPECT_EQ(diagramPictureFile(name), QString()) << name.toStdString();

    Workbook grid;
    fill(grid.sheet(), 100);
    // Unlike an empty diagram name, which is silently ignored, this one is reported as a missing
    // picture.
    place(grid, QStringLiteral(".."), QStringLiteral("LATERAL"), 1);
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_TRUE(grid.sheet().pictureRegions().empty());
}

TEST_F(SheetServices, theFooterGrowsTheSheetCutsLongTextsAndFormatsItsColumns)
{
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    const QString longText(300, u'x');
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("t.tsv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("9972\t" + longText.toUtf8() + "\n");
        // Closing writes the buffered line to disk; without it the table could be read while still
        // empty. The folder vanishes at the end of this block, so the text has to be kept in
        // memory from then on.
        f.close();
        Texts::loadTable(f.fileName());
    }
    struct Case { int rows, first, expectedRows; };
    // The footer takes four rows, and the sheet is grown to at least first + 4: 55 + 4 = 59 for
    // the first case. A sheet that is already longer, such as 93 rows for a footer at 80, is not
    // cut.
    for (const Case c : {Case{40, 55, 59}, Case{59, 55, 59}, Case{93, 80, 93}}) {
        Workbook grid;
        grid.sheet().setRowCount(c.rows);
        CrearFooter_fpSpread(grid, 1, qint16(c.first), 1, 18);
        const Sheet &s = grid.sheet();
        EXPECT_EQ(s.rowCount(), c.expectedRows);
        EXPECT_EQ(s.text(c.first, 1), Cargar_Texto(9971));
        EXPECT_EQ(s.text(c.first + 1, 1), longText.left(254));
        // The last footer row and last column, to show that the format reaches the whole block.
        // Column 19, just past it, must get no cell.
        const Cell &corner = *s.cell(c.first + 3, 18);
        EXPECT_EQ(corner.font.name, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(corner.font.size, 6);
        EXPECT_EQ(corner.hAlign, HAlign::Left);
        EXPECT_EQ(corner.vAlign, VAlign::Top);
        EXPECT_FALSE(corner.wordWrap);
        EXPECT_EQ(s.cell(c.first, 19), nullptr);
    }

    Texts::clear();  // every text missing: one blank each
    Workbook grid;
    CrearFooter_fpSpread(grid, 3, 20, 5, 2);  // last column before the first: texts only
    EXPECT_EQ(grid.sheet().text(20, 5), QStringLiteral(" "));
    // The footer format sets size 6, so 0 shows that the reversed column range formatted nothing.
    EXPECT_EQ(grid.sheet().cell(20, 5)->font.size, 0);
    EXPECT_EQ(grid.sheet().cell(21, 4), nullptr);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SheetServices, aFailingFooterStepIsShownAndTheOthersStillRun)
{
    Workbook grid;
    CrearFooter_fpSpread(grid, 1, 0, 1, 2);  // row 0 cannot be written; rows 1-3 can
    EXPECT_FALSE(alerts().isEmpty());
    // Only the text meant for row 0 is lost. The second text still lands in row 1, and the format
    // reaches row 3.
    EXPECT_EQ(grid.sheet().text(1, 1), Cargar_Texto(9972));
    EXPECT_EQ(grid.sheet().cell(3, 2)->font.size, 6);
}

TEST_F(SheetServices, theTemperatureNoteGoesToTheFourCoolingAndVentilationPagesInTheScaleShown)
{
    ReportGrids grids;
    writeTemperatureNote(grids, false);
    for (Workbook *g : {&grids.fpSpread3, &grids.fpSpread4, &grids.fpSpread5, &grids.fpSpread7}) {
        EXPECT_EQ(g->sheet().text(21, 5), Cargar_Texto(2007));
        EXPECT_EQ(g->sheet().cell(21, 5)->type, CellType::StaticText);
    }
    // Pages 1 and 6 must not even get an empty cell there.
    EXPECT_EQ(grids.fpSpread1.sheet().cell(21, 5), nullptr);
    EXPECT_EQ(grids.fpSpread6.sheet().cell(21, 5), nullptr);

    // Writes to the same cell again, so changing the scale replaces the note instead of adding a
    // second one.
    writeTemperatureNote(grids, true);
    const QString fahrenheit = grids.fpSpread7.sheet().text(21, 5);
    EXPECT_TRUE(fahrenheit.contains(QStringLiteral("158"))) << fahrenheit.toStdString();
    EXPECT_EQ(grids.fpSpread3.sheet().text(21, 5), fahrenheit);
}

// A heading longer than its green band wraps over the band's empty cells in a taller row; a
// heading that fits stays as it is.
TEST(SheetText, aLongHeadingWrapsOverItsBandInATallerRow)
{
    Sheet sheet;
    sheet.setRowCount(12);
    sheet.setColumnCount(8);
    for (int c = 1; c <= 8; ++c)
        sheet.setColumnWidth(c, 1200);
    const double rowHeight = sheet.rowHeight(10);
    const QColor green(0, 150, 50);
    // The colour marks the band as columns 3-7. Column 8 stays uncoloured and is there to show
    // that the span stops at the band's edge.
    for (int c = 3; c <= 7; ++c)
        sheet.editCell(10, c).back = green;
    sheet.setStaticText(10, 3, QStringLiteral("A continuación se detalla una lista de los componentes eléctricos y/o "
                                              "electrónicos que disipan potencia:"));
    // Comes after the text and the colours, since the result depends on both. The five columns of
    // 1200 twips give 6000 in all, too little for this heading on one line.
    wrapTextInItsRow(sheet, 10, 3);
    ASSERT_TRUE(sheet.spanAt(10, 3).has_value());
    EXPECT_EQ(*sheet.spanAt(10, 3), Block::ofSpan(3, 10, 5, 1)) << "the band, not the cell beyond it";
    EXPECT_TRUE(sheet.cellOrDefault(10, 3).wordWrap);
    EXPECT_GE(sheet.rowHeight(10), 2 * rowHeight);

    // Row 5 has no band and the text fits its column, so neither wrapping, span nor height may
    // change.
    sheet.setStaticText(5, 3, QStringLiteral("Short"));
    wrapTextInItsRow(sheet, 5, 3);
    EXPECT_FALSE(sheet.cellOrDefault(5, 3).wordWrap);
    EXPECT_FALSE(sheet.spanAt(5, 3).has_value());
    EXPECT_EQ(sheet.rowHeight(5), rowHeight);
}
