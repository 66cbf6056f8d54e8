// Export of report pages: the page on show as Excel (with its twin), HTML and text, all pages
// as one workbook, the trace log, and the faults of saving (a failing folder, the overwrite
// question, one message with the reason).
#include "export_fixtures.h"

#include "../support/modal_answers.h"
#include "../support/python_reader.h"
#include "../support/small_disk.h"
#include "../support/unwritable_folder.h"
#include "report/report_export.h"
#include "report/sheet_file.h"
#include "report/sheet_services.h"
#include "report/trace_log.h"
#include "report/xlsx_writer.h"
#include "common/qt_prompts_dialog.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

using namespace exportfixtures;

namespace {
// Exports pages to real files and reads them back with independent readers, so a fault in a writer
// cannot hide behind the same fault in a reader. Small Python scripts turn workbooks and HTML into
// JSON, which the helpers below unpack for comparison; text files and the trace log are read
// directly. The PageExport tests call the export functions on sheets built in memory, while the
// ViewerExport tests press the viewer's buttons and answer its prompts. The LibreOffice program,
// the program folder and the language are global settings, so tests that change them also set them
// back.
const QByteArray kHtmlReader = R"PY(
import sys, json, re
from html.parser import HTMLParser
class Reader(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.cell, self.where, self.style, self.title = [], None, None, "", ""
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = {"text": "", "colspan": int(a.get("colspan", 1)), "rowspan": int(a.get("rowspan", 1)),
                         "class": a.get("class"), "img": None}
            self.rows[-1].append(self.cell)
        elif tag == "img" and self.cell is not None:
            self.cell["img"] = a.get("src")
        elif tag == "br" and self.cell is not None:
            self.cell["text"] += "\n"
        elif tag in ("style", "title"):
            self.where = tag
    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None
        if tag in ("style", "title"):
            self.where = None
    def handle_data(self, data):
        if self.cell is not None:
            self.cell["text"] += data
        elif self.where == "style":
            self.style += data
        elif self.where == "title":
            self.title += data
r = Reader()
r.feed(open(sys.argv[1], encoding="utf-8").read())
print(json.dumps({"rows": r.rows, "title": r.title, "classes": dict(re.findall(r"\.(c\d+)\{([^}]*)\}", r.style))}))
)PY";

// A file ending in a newline splits into one empty piece too many, and only that piece is dropped;
// further blank lines at the end stay visible to the caller. A file that cannot be opened gives an
// empty list.
QStringList textLines(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A file that cannot be opened gives the same empty result as an empty one, so compare with known
// bytes to prove that a file is still there.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper, which must therefore return void; the calling test goes on.
// The bytes are flushed when f is destroyed at the end.
void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file becomes the script's first argument and the cell names the rest. Only the cells named
// here appear under "looks"; values, spans and page set-up are read for every sheet regardless.
QJsonObject readWorkbook(const QString &file, const QStringList &cellsToDescribe = {})
{
    return runPythonReader(kXlsxReader, QStringList{file} + cellsToDescribe);
}

// A missing key or a value that is no array gives an empty list, and an element that is no number
// counts as 0, so a wrong structure shows up as a failed comparison rather than a crash.
QList<double> numbers(const QJsonValue &array)
{
    QList<double> out;
    for (const QJsonValue &v : array.toArray())
        out << v.toDouble();
    return out;
}

// Works like numbers: whatever is no array gives an empty list, and an element that is no string
// becomes an empty one.
QStringList strings(const QJsonValue &array)
{
    QStringList out;
    for (const QJsonValue &v : array.toArray())
        out << v.toString();
    return out;
}

// Sets an empty LibreOffice path, so that exports take the "not installed" way even on a machine
// that has it. TearDown lifts the override. A test that needs the real program calls
// hasLibreOffice, which lifts it earlier.
class PageExport : public ::testing::Test
{
protected:
    void SetUp() override { LibreOffice::setProgram(QString()); }
    void TearDown() override { LibreOffice::setProgram(std::nullopt); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};
} // namespace

TEST(PageFileKind, followsTheEndOfTheNameAndGivesTheExcelTwin)
{
    struct Case { const char *name; PageFileKind kind; const char *twin; };
    // The twin's name is the chosen name with a small x added, whatever the case of the ending:
    // "Report.XLS" gives "Report.XLSx". An empty twin means that the name already is the new
    // format; a null one marks names whose twin is not checked.
    const Case cases[] = {
        {"report.xls", PageFileKind::Excel, "report.xlsx"},
        {"Report.XLS", PageFileKind::Excel, "Report.XLSx"},
        {"report.csv", PageFileKind::Excel, "report.csvx"},
        {"report.xlsx", PageFileKind::Excel, ""},
        {"report.htm", PageFileKind::Html, nullptr},
        {"report.HTML", PageFileKind::Html, nullptr},
        {"report.html", PageFileKind::Html, nullptr},
        {"report.txt", PageFileKind::Text, nullptr},
        {"REPORT.TXT", PageFileKind::Text, nullptr},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(pageFileKind(name), c.kind) << c.name;
        if (c.twin) {
            EXPECT_EQ(excel2007TwinName(name), QString::fromLatin1(c.twin)) << c.name;
        }
    }
}

TEST_F(PageExport, excelWorkbookHoldsCellsLooksSpansPictureAndPageSetUp)
{
    // The chosen name ends in .xls, but without LibreOffice only the .xlsx twin is written. The
    // result says so through oldFormatSkipped and still counts as a success.
    const ExportResult result = exportReportPage(samplePage(), 7, path(QStringLiteral("report.xls")));
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    EXPECT_EQ(result.written, QStringList{path(QStringLiteral("report.xlsx"))});
    EXPECT_TRUE(result.oldFormatSkipped);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("report.xls"))));

    // A2 is among the cells to describe although it holds no value: its bottom border can be seen
    // only under "looks".
    const QJsonObject book = readWorkbook(path(QStringLiteral("report.xlsx")), {"A1", "A2", "B2", "C4", "A7"});
    ASSERT_EQ(strings(book["sheets"]), QStringList{"1"});
    const QJsonObject sheet = book["data"]["1"].toObject();
    const QJsonObject cells = sheet["cells"].toObject();
    EXPECT_EQ(cells["A1"].toString(), QStringLiteral("Vetrisol <report> & Co"));
    EXPECT_DOUBLE_EQ(cells["B2"].toDouble(), 1234.5);
    EXPECT_EQ(cells["C4"].toString(), QStringLiteral("Merged title"));
    EXPECT_EQ(cells["A8"].toString(), QStringLiteral("tab\there"));
    // The spans were added as column, row, width and height: 3, 4, 4, 2 starts at C4 and covers
    // four columns and two rows, hence C4:F5. The picture's span 7, 2, 2, 4 gives G2:H5.
    EXPECT_EQ(strings(sheet["merged"]), (QStringList{"C4:F5", "G2:H5"}));
    EXPECT_EQ(strings(sheet["hiddenRows"]), QStringList{"9"});

    const QJsonObject looks = sheet["looks"].toObject();
    EXPECT_TRUE(looks["A1"]["bold"].toBool());
    // The workbook stores colours with the opacity byte in front, so c00000 reads back as
    // FFC00000.
    EXPECT_EQ(looks["A1"]["color"].toString(), QStringLiteral("FFC00000"));
    EXPECT_EQ(looks["A1"]["font"].toString(), QStringLiteral("Arial"));
    // The two decimals travel as a number format, while B2 itself keeps the unrounded value
    // checked above.
    EXPECT_EQ(looks["B2"]["format"].toString(), QStringLiteral("0.00"));
    EXPECT_EQ(looks["C4"]["fill"].toString(), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(looks["A2"]["bottom"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(looks["A7"]["align"].toString(), QStringLiteral("center"));
    // 100 pixels are 13.57 characters of the default font, plus Excel's padding.
    EXPECT_NEAR(sheet["widths"]["A"].toDouble(), 14.28, 0.02);

    EXPECT_EQ(numbers(sheet["fit"]), (QList<double>{1, 2}));
    EXPECT_TRUE(sheet["fitToPage"].toBool());
    EXPECT_EQ(sheet["paper"].toString(), QStringLiteral("9"));
    EXPECT_EQ(sheet["orientation"].toString(), QStringLiteral("portrait"));
    EXPECT_EQ(numbers(sheet["margins"]), (QList<double>{0.25, 0.25, 0.5, 0.5, 0.25, 0.25}));
    EXPECT_FALSE(sheet["gridLines"].toBool());

    EXPECT_EQ(book["media"].toInt(), 1);
    ASSERT_EQ(book["anchors"].toArray().size(), 1);
    // Drawing anchors count columns and rows from zero, so column 6 and row 1 mean the seventh
    // column and the second row.
    EXPECT_EQ(numbers(book["anchors"][0]), (QList<double>{6, 1}));  // G2
}

TEST_F(PageExport, oldExcelFormatRoundTripsThroughLibreOffice)
{
    // Besides answering the question, this call removes the empty path set by SetUp; without it
    // the export below would skip the old format.
    if (!hasLibreOffice())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString xls = path(QStringLiteral("report.xls"));
    const ExportResult result = exportReportPage(samplePage(), 1, xls);
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    EXPECT_FALSE(result.oldFormatSkipped);
    // The workbook it was converted from is not left beside it.
    EXPECT_EQ(result.written, QStringList{xls});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.xls")});
    EXPECT_TRUE(contents(xls).startsWith("\xD0\xCF\x11\xE0"));  // the old compound-file format

    // openpyxl reads only the newer format, so the .xls is converted back before it can be
    // inspected. The result goes to a folder of its own, away from the file under test.
    QTemporaryDir back;
    const QString again = LibreOffice::convert(xls, QStringLiteral("xlsx"), back.path());
    const QJsonObject book = readWorkbook(again);
    ASSERT_EQ(strings(book["sheets"]), QStringList{"1"});
    const QJsonObject sheet = book["data"]["1"].toObject();
    const QJsonObject cells = sheet["cells"].toObject();
    EXPECT_EQ(cells["A1"].toString(), QStringLiteral("Vetrisol <report> & Co"));
    EXPECT_DOUBLE_EQ(cells["B2"].toDouble(), 1234.5);
    EXPECT_EQ(cells["C4"].toString(), QStringLiteral("Merged title"));
    // Only the title's span is looked for, since the conversion there and back need not give the
    // same list of spans.
    EXPECT_TRUE(strings(sheet["merged"]).contains(QStringLiteral("C4:F5")));
}

TEST_F(PageExport, htmlKeepsEscapedTextsSpansLooksAndPicturesBesideTheFile)
{
    const QString file = path(QStringLiteral("my report.htm"));
    const ExportResult result = exportReportPage(samplePage(), 1, file);
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();

    // The script collects the text inside each td, counts a br as a newline, and maps each class
    // name to its style rule. A cell's look is thus found in two steps: its class, then the rule
    // of that class.
    const QJsonObject doc = runPythonReader(kHtmlReader, {file});
    EXPECT_EQ(doc["title"].toString(), QStringLiteral("my report"));
    const QJsonArray rows = doc["rows"].toArray();
    ASSERT_EQ(rows.size(), 11);  // twelve rows, one hidden
    const QJsonObject classes = doc["classes"].toObject();
    // Gives the style rule of a cell by its class name; a cell without a class gives an empty
    // string, so the checks on it fail.
    auto cssOf = [&](const QJsonValue &cell) { return classes[cell["class"].toString()].toString(); };

    const QJsonValue a1 = rows[0].toArray()[0];
    // The parser turns character references back into characters. Had the text been written
    // unescaped, "<report>" would have been read as a tag and been lost from the cell.
    EXPECT_EQ(a1["text"].toString(), QStringLiteral("Vetrisol <report> & Co"));
    EXPECT_TRUE(cssOf(a1).contains(QLatin1String("font-weight:bold")));
    EXPECT_TRUE(cssOf(a1).contains(QLatin1String("color:#c00000")));

    // Cells covered by a span have no td of their own, so a cell's place in its row is not its
    // column number. These two are therefore found by their content; if one is missing, its value
    // stays null and the span checks fail.
    QJsonValue merged, picture;
    QString all;
    for (const QJsonValue &row : rows)
        for (const QJsonValue &cell : row.toArray()) {
            // The bar keeps neighbouring texts apart, so that two cells together cannot form a
            // text that is searched for below.
            all += cell["text"].toString() + u'|';
            if (cell["text"].toString() == QLatin1String("Merged title"))
                merged = cell;
            if (!cell["img"].isNull())
                picture = cell;
        }
    // HTML carries the text as shown, with both decimals, where the workbook above held the bare
    // number 1234.5.
    EXPECT_TRUE(all.contains(QLatin1String("1234.50")));
    EXPECT_FALSE(all.contains(QLatin1String("hidden text")));
    EXPECT_EQ(merged["colspan"].toInt(), 4);
    EXPECT_EQ(merged["rowspan"].toInt(), 2);
    EXPECT_TRUE(cssOf(merged).contains(QLatin1String("background-color:#ffff00")));
    EXPECT_EQ(picture["colspan"].toInt(), 2);
    EXPECT_EQ(picture["rowspan"].toInt(), 4);
    // The address inside the page has its space written as %20, whereas the file on disk keeps the
    // plain space.
    EXPECT_EQ(picture["img"].toString(), QStringLiteral("my%20report_1.png"));
    const QImage beside(path(QStringLiteral("my report_1.png")));
    EXPECT_EQ(beside.size(), QSize(40, 30));
    EXPECT_EQ(beside.pixelColor(5, 5), QColor(0, 0, 255));
}

TEST_F(PageExport, textHasOneTabSeparatedLinePerShownRow)
{
    const QString file = path(QStringLiteral("report.txt"));
    ASSERT_TRUE(exportReportPage(samplePage(), 1, file).ok());
    // Empty cells before a text leave their tabs, so C4 comes after two of them, and nothing
    // follows the last text of a row. The tab inside A8 becomes a space, as it would otherwise
    // look like a new column. Row 9 is hidden, and the empty rows 10 to 12 leave no lines at the
    // end.
    EXPECT_EQ(textLines(file), (QStringList{
                                   "Vetrisol <report> & Co",
                                   "\t1234.50",
                                   "",
                                   "\t\tMerged title",
                                   "",
                                   "",
                                   "Second line",
                                   "tab here",
                               }));
}

TEST_F(PageExport, aFailingTargetFolderLeavesTheOldFilesIntact)
{
    for (const char *name : {"report.txt", "report.htm", "report.xls"}) {
        const QString file = path(QString::fromLatin1(name));
        // For the .xls name this is the workbook the export would really write; for the other two
        // it is a bystander that must stay untouched.
        const QString twin = file + u'x';
        writeFile(file, "old");
        writeFile(twin, "old twin");
        ExportResult result;
        {
            // The guard lives only in this block, so the reading and removing below happen after
            // it is gone. The result is declared outside to outlive it.
            UnwritableFolder guard(dir.path());
            result = exportReportPage(samplePage(), 1, file);
        }
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_FALSE(result.failure.trimmed().isEmpty()) << name;
        EXPECT_EQ(contents(file), "old") << name;
        EXPECT_EQ(contents(twin), "old twin") << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << name;  // no scraps left
        // Both files go before the next name is tried, otherwise the count of two files would no
        // longer hold.
        QFile::remove(file);
        QFile::remove(twin);
    }
}

TEST(TraceLog, appendsOneDatedLinePerEntry)
{
    QTemporaryDir dir;
    ProgramPaths::setProgramFolder(dir.path());
    const QString log = dir.filePath(QStringLiteral("Log.txt"));
    ASSERT_FALSE(QFile::exists(log));
    // Even an empty entry makes a line: date, space, time and colon, 10 + 1 + 8 + 1 = 20
    // characters, which is the size checked below.
    Escribir_Log(QString());
    Escribir_Log(QStringLiteral("a:b"));
    // A line break inside an entry goes into the file as it is. Only the first part carries the
    // stamp, so the second line must be exactly "two".
    Escribir_Log(QStringLiteral("one\r\ntwo"));
    // The folder is reset before the checks, because a failed ASSERT leaves the test at once and
    // would keep the program pointing at a deleted folder.
    ProgramPaths::setProgramFolder(QString());

    const QStringList lines = QString::fromUtf8(contents(log)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);  // four lines and the end of the last
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:"));
    EXPECT_TRUE(stamp.match(lines[0]).hasMatch());
    EXPECT_EQ(lines[0].size(), 20);
    EXPECT_TRUE(lines[1].endsWith(QLatin1String(":a:b")) && stamp.match(lines[1]).hasMatch());
    EXPECT_TRUE(lines[2].endsWith(QLatin1String(":one")));
    EXPECT_EQ(lines[3], QStringLiteral("two"));
    EXPECT_EQ(lines[4], QString());
}

TEST(TraceLog, anEarlierLogIsKeptAndAFailureStaysSilent)
{
    QTemporaryDir dir;
    ProgramPaths::setProgramFolder(dir.path());
    const QString log = dir.filePath(QStringLiteral("Log.txt"));
    {
        // The inner block closes the file before the log is appended to, so the earlier bytes are
        // surely on disk.
        QFile earlier(log);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier\r\n");
    }
    Escribir_Log(QStringLiteral("later"));
    EXPECT_TRUE(contents(log).startsWith("earlier\r\n"));
    EXPECT_TRUE(contents(log).endsWith(":later\r\n"));

    // A log that cannot be opened loses the entry and says nothing.
    QFile::remove(log);
    // A folder that bears the log's name makes opening it as a file fail, whatever rights the user
    // running the test has.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Log.txt")));
    Escribir_Log(QStringLiteral("lost"));
    EXPECT_TRUE(QFileInfo(log).isDir());
    ProgramPaths::setProgramFolder(QString());
}

TEST_F(PageExport, everySheetOfTheBookOfAllPagesHasColumnsAToSOfWidthFive)
{
    Sheet narrow(10, 16);  // the air-to-water page has 16 columns, the data-logger page 17
    narrow.setStaticText(1, 1, QStringLiteral("narrow"));
    Sheet wide(10, 22);
    wide.setDefaultColumnWidth(1200);
    const QString file = path(QStringLiteral("all.xls"));
    // Empty hooks are allowed: an export without trace or progress must work just the same.
    ASSERT_TRUE(exportReportPages({narrow, wide, narrow}, file, {}).ok());

    const QJsonObject book = readWorkbook(path(QStringLiteral("all.xlsx")));
    ASSERT_EQ(strings(book["sheets"]), (QStringList{"1", "2", "3"}));
    for (const QString &name : {"1", "2", "3"}) {
        const QJsonObject widths = book["data"][name]["widths"].toObject();
        // The narrow pages have no columns Q and S of their own, yet their sheets must give them a
        // width. Five characters plus five pixels of padding at seven pixels a character are 5 +
        // 5/7 = 5.71.
        for (const char *column : {"A", "P", "Q", "S"})
            EXPECT_NEAR(widths[column].toDouble(), 5.71, 0.01) << name.toStdString() << column;
    }
    // 1200 is 80 pixels, in the proportion in which samplePage's 1500 is 100, and 80/7 gives
    // 11.43. Column T is the first one past S.
    EXPECT_NEAR(book["data"]["2"]["widths"]["T"].toDouble(), 11.43, 0.01);  // beyond S the page keeps its own
    EXPECT_EQ(book["data"]["1"]["cells"]["A1"].toString(), QStringLiteral("narrow"));
}

TEST_F(PageExport, everySheetOfTheBookOfAllPagesPrintsItsPageAndHoldsEveryTextOfIt)
{
    // Pages from their templates, filled; two with their diagrams and the roof caption that the
    // selections write inside a diagram's area.
    ProgramPaths::setProgramFolder(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("esquemas")));
    // The format is named because save would otherwise choose it by the .jpg ending; PNG keeps the
    // blue exact.
    for (const char *name : {"side", "roof"})
        ASSERT_TRUE(bluePicture().save(dir.filePath(QStringLiteral("esquemas/%1.jpg").arg(QLatin1String(name))), "PNG"));
    // Builds one filled page from a template. Every row gets a caption in C and a number in L,
    // then come the diagrams, and only then the roof caption, which has to survive on top of a
    // diagram's area. A row of 0 means no roof caption and leaves the template's row count alone.
    const auto page = [](const char *name, int kind, QStringList diagrams, int row, int col, int rows) {
        Workbook grid;
        EXPECT_TRUE(loadSheetFile(grid, QStringLiteral(VETRISOL_RESOURCES_DIR "/esquemas/%1.json").arg(QLatin1String(name))));
        Sheet &s = grid.sheet();
        for (int r = 1; r <= s.rowCount(); ++r) {
            s.setStaticText(r, 3, QStringLiteral("Caption of row %1").arg(r));
            s.setNumberCell(r, 12, 2, -1e9, 1e9);
            s.setValue(r, 12, r * 12.75);
        }
        for (QString &where : diagrams) {
            QString picture = where == QLatin1String("TECHO") ? QStringLiteral("roof") : QStringLiteral("side");
            cargar_esquema_fpSpread(picture, where, grid, qint16(kind));
        }
        if (row) {
            s.setStaticText(row, col, QStringLiteral("(SOLUCION DE TECHO)"));
            s.setRowCount(rows);
        }
        // The lambda returns a Sheet by value, so the page is copied out before grid, which owns
        // it, is destroyed.
        return s;
    };
    const std::vector<Sheet> pages{page("f1book1malverton", 0, {}, 0, 0, 0),
                                   page("f1book4malverton", 2, {"LATERAL"}, 70, 5, 75),
                                   page("f1book5malverton", 3, {"LATERAL", "TECHO"}, 98, 2, 130)};
    // The areas follow each page's own size: the second and third end at the row counts set above,
    // 75 and 130, and the third is only 16 columns wide, so it stops at P.
    const QStringList areas{"$A$1:$S$93", "$A$1:$S$75", "$A$1:$P$130"};
    ASSERT_TRUE(exportReportPages(pages, path(QStringLiteral("all.xls")), {}).ok());

    const QJsonObject book = readWorkbook(path(QStringLiteral("all.xlsx")));
    for (int i = 0; i < 3; ++i) {
        const QJsonObject sheet = book["data"][QString::number(i + 1)].toObject();
        EXPECT_EQ(sheet["printArea"].toString(), areas[i]);
        const QJsonObject cells = sheet["cells"].toObject();
        int texts = 0;
        for (const auto &[at, cell] : pages[size_t(i)].cellsInOrder()) {
            const QString text = cell->displayText();
            // Texts below the row count lie outside the page, so nothing is demanded of them.
            if (text.isEmpty() || at.first > pages[size_t(i)].rowCount())
                continue;
            // Builds the cell name from row and column: row 70, column 5 gives E70. A single
            // letter is enough up to column 26.
            const QString coord = QString(QChar(u'A' + at.second - 1)) + QString::number(at.first);
            if (cell->type == CellType::Number)
                EXPECT_DOUBLE_EQ(cells[coord].toDouble(), cell->value) << i << coord.toStdString();
            else
                EXPECT_EQ(cells[coord].toString(), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")))
                    << i << coord.toStdString();
            ++texts;
        }
        // Guards against a loop that compared nothing, which would otherwise pass with an empty
        // page.
        EXPECT_GT(texts, 10) << i;
    }
    EXPECT_EQ(book["data"]["2"]["cells"]["E70"].toString(), QStringLiteral("(SOLUCION DE TECHO)"));
    EXPECT_EQ(book["data"]["3"]["cells"]["B98"].toString(), QStringLiteral("(SOLUCION DE TECHO)"));
    ProgramPaths::setProgramFolder(QString());

    // A page set-up that names no area declares none.
    const QString plain = path(QStringLiteral("plain.xlsx"));
    // Uses the writer directly, because the exports above set a print area for their pages and
    // could not show the case without one.
    XlsxBookWriter writer(plain, dir.path());
    writer.addSheet(QStringLiteral("1"), samplePage());
    writer.setPageSetup(XlsxPageSetup{});
    writer.close();
    const QJsonObject plainBook = readWorkbook(plain);
    EXPECT_TRUE(plainBook["data"]["1"]["printArea"].isNull());
}

TEST_F(PageExport, theBookOfAllPagesTracesEachStepItTakesAndStepsTheProgress)
{
    QStringList lines;
    QList<int> progress;
    AllPagesHooks hooks;
    // The hooks keep references to the two lists, so clearing the lists is enough to use the same
    // hooks for a second export.
    hooks.trace = [&](const QString &line) { lines << line; };
    hooks.progress = [&](int percent) { progress << percent; };
    const QString file = path(QStringLiteral("all.xls"));
    const QString twin = path(QStringLiteral("all.xlsx"));
    ASSERT_TRUE(exportReportPages({samplePage(), samplePage()}, file, hooks).ok());

    const QString sheet = QStringLiteral("ExportarTodasPaginasConExcel.Sheet %1 added: 12 rows, 8 columns, pictures: 1, "
                                         "print area $A$1:$H$12, fit 1 page wide and %2 tall");
    // Each arg call fills the lowest marker left: first the sheet's number, then its height in
    // pages. The first sheet is fitted on one page and the second on two, although both hold the
    // same content.
    EXPECT_EQ(lines, (QStringList{sheet.arg(1).arg(1), sheet.arg(2).arg(2),
                                  QStringLiteral("ExportarTodasPaginasConExcel.Workbook written: %1 (2 sheets, %2 bytes)")
                                      .arg(twin)
                                      .arg(QFileInfo(twin).size()),
                                  QStringLiteral("ExportarTodasPaginasConExcel.Old format skipped: LibreOffice is not installed")}));

    // 2·N + 3 steps of 2·N + 6, then 95.
    EXPECT_EQ(progress, (QList<int>{10, 20, 30, 40, 50, 60, 70, 95}));
    progress.clear();
    lines.clear();
    ASSERT_TRUE(exportReportPages({samplePage()}, path(QStringLiteral("one.xlsx")), hooks).ok());
    // For one page there are 5 steps of 8, each worth 12.5 percent. Halves go to the even
    // neighbour: 12.5 gives 12, 37.5 gives 38 and 62.5 gives 62.
    EXPECT_EQ(progress, (QList<int>{12, 25, 38, 50, 62, 95}));
    ASSERT_EQ(lines.size(), 3);
    // The old format is left out for another reason here: the user chose an .xlsx name, so there
    // is nothing to convert to.
    EXPECT_EQ(lines[2], QStringLiteral("ExportarTodasPaginasConExcel.Old format skipped: the chosen file is an Excel 2007 workbook"));
}

TEST_F(PageExport, theBookOfAllPagesTracesTheLibreOfficeConversionWithItsCommandAndExitStatus)
{
    struct Case { QString program; bool ok; const char *outcome; };
    // /bin/false starts, does nothing and ends with status 1, which gives a failed conversion on
    // machines without LibreOffice too. The working case is added only where the program exists.
    std::vector<Case> cases{{QStringLiteral("/bin/false"), false, "exit status 1"}};
    if (hasLibreOffice())
        cases.push_back({LibreOffice::program(), true, "exit status 0"});
    for (const Case &c : cases) {
        LibreOffice::setProgram(c.program);
        QStringList lines;
        AllPagesHooks hooks;
        hooks.trace = [&](const QString &line) { lines << line; };
        const QString file = path(QStringLiteral("all.xls"));
        const ExportResult result = exportReportPages({samplePage()}, file, hooks);
        ASSERT_EQ(result.ok(), c.ok) << result.failure.toStdString();
        ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
        // The source of the conversion is called report.xlsx whatever target was chosen, and its
        // folder is left open. The program's path is escaped, since a dot in it would otherwise
        // match any character.
        const QRegularExpression conversion(
            QStringLiteral("^ExportarTodasPaginasConExcel\\.LibreOffice conversion: %1 .*--convert-to \"xls:MS Excel 97\" "
                           "--outdir \\S+ \\S+report\\.xlsx \\(%2\\)$")
                .arg(QRegularExpression::escape(c.program), QLatin1String(c.outcome)));
        EXPECT_TRUE(conversion.match(lines[2]).hasMatch()) << lines[2].toStdString();
        if (c.ok)
            EXPECT_EQ(lines[3], QStringLiteral("ExportarTodasPaginasConExcel.Old format written: %1 (%2 bytes)")
                                    .arg(file)
                                    .arg(QFileInfo(file).size()));
        else
            EXPECT_EQ(lines[3], QStringLiteral("ExportarTodasPaginasConExcel.Error: ") + result.failure);
    }
}

TEST_F(PageExport, aFailedBookOfAllPagesTracesTheFailureAsItsLastLine)
{
    struct Case { bool pages; bool unwritable; int lines; };
    const Case cases[] = {
        {false, false, 1},  // no page: nothing is written
        {true, true, 2},    // the target's folder refuses the file, after the sheet was added
    };
    for (const Case &c : cases) {
        QStringList lines;
        AllPagesHooks hooks;
        hooks.trace = [&](const QString &line) { lines << line; };
        std::vector<Sheet> pages;
        if (c.pages)
            pages.push_back(samplePage());
        ExportResult result;
        {
            // The optional lets one block serve both cases: the folder is closed to writing only
            // when the case asks for it, and opened again when the block ends.
            std::optional<UnwritableFolder> guard;
            if (c.unwritable)
                guard.emplace(dir.path());
            result = exportReportPages(pages, path(QStringLiteral("all.xls")), hooks);
        }
        ASSERT_FALSE(result.ok()) << c.lines;
        ASSERT_EQ(lines.size(), c.lines) << lines.join(u'\n').toStdString();
        // The trace repeats the very reason handed to the caller, so the log and the message to
        // the user cannot differ.
        EXPECT_EQ(lines.last(), QStringLiteral("ExportarTodasPaginasConExcel.Error: ") + result.failure);
    }
}

// ----- the viewer's export buttons

using ViewerExport = ReportViewer;

TEST_F(ViewerExport, savingThePageOnShowAsksBeforeReplacingAndCancelWritesNothing)
{
    // No reply was queued, which the scripted prompts treat as a cancelled dialog.
    viewer->pb_salvar1_Click();
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::SaveFile), 1);
    const Prompts::FileRequest request = prompts.shown(ScriptedPrompts::Kind::SaveFile)[0].file;
    EXPECT_EQ(request.title, QStringLiteral("Save as ..."));
    EXPECT_EQ(request.filter, QStringLiteral("Excel file(*.XLS)|*.XLS|Format HTML(*.HTM)|*.HTM|Text file (*.TXT)|*.TXT"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("XLS"));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(messages().isEmpty());
    // Only files directly in the folder are listed; the templates copied by SetUp lie one level
    // down and do not count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(ViewerExport, thePageOnShowIsSavedAndAMissingLibreOfficeIsToldOnce)
{
    viewer->pb_next1_Click();  // the ventilation page
    // The reply must be queued before the click, since the dialog is answered while the click is
    // still running.
    prompts.reply(path(QStringLiteral("page.xls")));
    viewer->pb_salvar1_Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(path(QStringLiteral("page.xlsx"))));
    const QJsonObject book = readWorkbook(path(QStringLiteral("page.xlsx")));
    EXPECT_EQ(book["data"]["1"]["cells"]["A1"].toString(), QStringLiteral("Ventilation text"));

    // Clearing drops the recorded prompts, so the next check sees only what the second save shows.
    prompts.clear();
    prompts.reply(path(QStringLiteral("again.xls")));
    viewer->pb_salvar1_Click();
    EXPECT_TRUE(messages().isEmpty());  // told once
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("again.xlsx"))));

    prompts.clear();
    prompts.reply(path(QStringLiteral("page.txt")));
    viewer->pb_salvar1_Click();
    EXPECT_TRUE(messages().isEmpty());  // success is silent
    // The page's text, then the captions of the ventilation page.
    const QStringList lines = textLines(path(QStringLiteral("page.txt")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Ventilation text"));
    // Two tabs in front place this caption in column C. It shows that the export holds the page's
    // captions as well as the planted A1.
    EXPECT_TRUE(lines.contains(QStringLiteral("\t\tAIRFLOW NECESSARY")));
}

TEST_F(ViewerExport, aFailedSaveIsReportedOnceWithItsReason)
{
    QTemporaryDir tableDir;
    const QString table = tableDir.filePath(QStringLiteral("texts.tsv"));
    // This small table fixes the wording of the message, with %1 for the file and %2 for the
    // reason, so the check does not depend on the program's own texts. It lies outside the folder
    // that is made unwritable.
    writeFile(table, "30103\tThe file %1 could not be saved: %2\n");
    ASSERT_TRUE(Texts::loadTable(table));
    const QString file = path(QStringLiteral("page.txt"));
    writeFile(file, "old");
    prompts.reply(file);
    {
        UnwritableFolder guard(folder.path());
        viewer->pb_salvar1_Click();
    }
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("The file ") + file + QStringLiteral(" could not be saved: ")))
        << messages()[0].toStdString();
    // The first letter is left out so that either a capital or a small one matches.
    EXPECT_TRUE(messages()[0].contains(QLatin1String("ermission"))) << messages()[0].toStdString();
    EXPECT_EQ(prompts.shown(ScriptedPrompts::Kind::Message)[0].icon, Prompts::Icon::Critical);
    EXPECT_EQ(contents(file), "old");
}

TEST_F(ViewerExport, allPagesGoIntoOneWorkbookInPageListOrderWithTheirTrace)
{
    const QString log = path(QStringLiteral("Log.txt"));
    writeFile(log, "earlier entry\r\n");
    QTemporaryDir temp;  // the export's scratch folder goes below it, and must be gone after
    // An unset variable and an empty one look alike to qgetenv, so this flag decides whether to
    // restore the value or to remove the variable again.
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toUtf8());
    // Moves off the first page on purpose: the export must still begin with page one, and the page
    // number checked below must read 1 afterwards.
    viewer->pb_next1_Click();
    prompts.reply(path(QStringLiteral("all.xls")));
    viewer->Pb_Salvar2_Click();
    if (hadTemp)
        qputenv("TMPDIR", savedTemp);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});

    EXPECT_EQ(prompts.shown(ScriptedPrompts::Kind::SaveFile)[0].file.filter, QStringLiteral("Excel (*.XLS)|*.XLS"));
    EXPECT_TRUE(prompts.shown(ScriptedPrompts::Kind::SaveFile)[0].file.confirmOverwrite);
    ASSERT_EQ(messages().size(), 1);  // the old format needs LibreOffice
    const QJsonObject book = readWorkbook(path(QStringLiteral("all.xlsx")));
    ASSERT_EQ(strings(book["sheets"]), (QStringList{"1", "2", "3"}));
    // The order is that of the viewer's page list, where fpSpread7 comes before fpSpread6, not
    // that of the grid numbers.
    const QStringList expected{"General data text", "Ventilation text", "Heater text"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject sheet = book["data"][QString::number(i + 1)].toObject();
        EXPECT_EQ(sheet["cells"]["A1"].toString(), expected[i]);
        // The first page is fitted on a single sheet of paper, each of the other two on one page
        // wide and two tall.
        EXPECT_EQ(numbers(sheet["fit"]), (QList<double>{1, i == 0 ? 1.0 : 2.0})) << i;
        EXPECT_EQ(sheet["paper"].toString(), QStringLiteral("9"));
        EXPECT_EQ(sheet["printArea"].toString(), QStringLiteral("$A$1:$S$20"));
        EXPECT_EQ(numbers(sheet["margins"]), (QList<double>{0.25, 0.25, 0.5, 0.5, 0.25, 0.25}));
        for (const char *column : {"A", "B", "S"})
            EXPECT_NEAR(sheet["widths"][column].toDouble(), 5.71, 0.01) << i << column;
    }

    EXPECT_EQ(viewer->fld_numero1->text(), QStringLiteral("1"));
    EXPECT_TRUE(viewer->Label2[1]->toolTip().endsWith(QLatin1String("(Export with Excel)")));
    EXPECT_TRUE(viewer->Text1->isHidden());

    const QStringList lines = QString::fromUtf8(contents(log)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_FALSE(lines.contains(QStringLiteral("earlier entry")));  // the export starts the log afresh
    QStringList all;
    // The stamp takes 20 characters and changes with the clock, so it is cut off before the lines
    // are compared.
    for (qsizetype i = 0; i < lines.size(); ++i)
        all << lines[i].mid(20);  // after "yyyy-MM-dd HH:mm:ss:"
    const QString at = QStringLiteral("ExportarTodasPaginasConExcel.");
    const QString sheet = at + QStringLiteral("Sheet %1 added: 20 rows, 19 columns, pictures: 0, print area $A$1:$S$20, "
                                              "fit 1 page wide and %2 tall");
    const QString workbook = path(QStringLiteral("all.xlsx"));
    // All three pages are taken from their grids before the first sheet is added. The file sizes
    // are read from disk, so the trace must state the real ones.
    EXPECT_EQ(all, (QStringList{QString(95, u'*'), QStringLiteral("INICIANDO EXPORTACION"), at + QStringLiteral("Iniciando funcion"),
                                at + QStringLiteral("Page 1 of 3 taken from fpSpread1"),
                                at + QStringLiteral("Page 2 of 3 taken from fpSpread7"),
                                at + QStringLiteral("Page 3 of 3 taken from fpSpread6"), sheet.arg(1).arg(1),
                                sheet.arg(2).arg(2), sheet.arg(3).arg(2),
                                at + QStringLiteral("Workbook written: %1 (3 sheets, %2 bytes)")
                                         .arg(workbook)
                                         .arg(QFileInfo(workbook).size()),
                                at + QStringLiteral("Old format skipped: LibreOffice is not installed"),
                                QStringLiteral("EXPORTACION FINALIZADA"), QString(95, u'*')}));
}

TEST_F(ViewerExport, cancellingTheExportOfAllPagesLeavesItsThreeTraceLines)
{
    // Each export starts the log afresh: after two, only the second one's lines are left.
    viewer->Pb_Salvar2_Click();
    viewer->Pb_Salvar2_Click();
    const QStringList lines =
        QString::fromUtf8(contents(path(QStringLiteral("Log.txt")))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QString(95, u'*')));
    EXPECT_TRUE(lines[1].endsWith(QLatin1String(":INICIANDO EXPORTACION")));
    EXPECT_TRUE(lines[2].endsWith(QLatin1String(":ExportarTodasPaginasConExcel.Iniciando funcion")));
    EXPECT_TRUE(messages().isEmpty());
    // A cancelled export still writes its log, and nothing else.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Log.txt"});
}

TEST_F(PageExport, picturesReadBackFromTheBookOfAllPagesHaveTheSheetsPixels)
{
    // A drawing of few colours, a gradient of more than 256 colours, and one with see-through
    // pixels: each comes back pixel for pixel, whichever way it was stored.
    QImage drawing(120, 90, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    for (int y = 10; y < 80; ++y)
        for (int x = 10; x < 110; ++x)
            drawing.setPixel(x, y, (x + y) % 7 == 0 ? qRgb(60, 60, 60) : qRgb(220, 225, 230 - (x % 3)));
    QImage gradient(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    // Two colours, one of them fully transparent: the indexed form has to carry transparency as
    // well.
    QImage seeThrough(30, 20, QImage::Format_ARGB32);
    seeThrough.fill(Qt::transparent);
    for (int x = 0; x < 30; ++x)
        seeThrough.setPixel(x, 10, qRgba(255, 0, 0, 255));
    // Exactly 256 colours, and one more: at most 256 are stored indexed.
    QImage full(256, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 256; ++x)
            full.setPixel(x, y, qRgb(x, 128, 255 - x));
    QImage oneMore = full;
    // The colour replaced here still stands in the three rows above, so the picture has 256 + 1 =
    // 257 colours, one too many for an index.
    oneMore.setPixel(255, 3, qRgb(1, 2, 3));
    const std::vector<QImage> images{drawing, gradient, seeThrough, full, oneMore};
    // The colour type of the PNG header: 3 indexed, 2 true colour.
    const int colourTypes[] = {3, 2, 3, 3, 2};
    std::vector<Sheet> pages;
    for (const QImage &image : images) {
        Sheet s(12, 8);
        s.setBlockPicture(Block{2, 2, 6, 10}, image, QString());
        pages.push_back(s);
    }
    const QString file = path(QStringLiteral("pictures.xlsx"));
    ASSERT_TRUE(exportReportPages(pages, file, {}).ok());

    // The pictures pass through JSON, which cannot hold raw bytes, so they travel as base64.
    const QByteArray reader = R"PY(
import sys, json, zipfile, base64
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({"media": [base64.b64encode(z.read(n)).decode() for n in sorted(z.namelist())
                                if n.startswith("xl/media/")]}))
)PY";
    const QJsonArray media = runPythonReader(reader, {file})["media"].toArray();
    ASSERT_EQ(media.size(), qsizetype(images.size()));
    std::vector<QImage> back;
    std::vector<int> types;
    for (const QJsonValue &png : media) {
        const QByteArray bytes = QByteArray::fromBase64(png.toString().toLatin1());
        // Both sides are brought to one pixel format, because images of different formats do not
        // compare as equal.
        back.push_back(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32));
        // The byte at 25 follows 8 bytes of signature, 8 of chunk length and name, 4 each of width
        // and height, and 1 of bit depth.
        types.push_back(bytes.size() > 25 ? int(uchar(bytes.at(25))) : -1);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const QImage want = images[i].convertToFormat(QImage::Format_ARGB32);
        // Pictures are matched by content, since the order of the names in the package need not be
        // the order of the sheets. The place found then gives the matching colour type.
        const auto found = std::find(back.begin(), back.end(), want);
        ASSERT_NE(found, back.end()) << i;
        EXPECT_EQ(types[found - back.begin()], colourTypes[i]) << i;
    }
}

// The page on show saved as text over an earlier export on a disk that filled behind the
// program: the user is told, with the reason, and the earlier file keeps its bytes (it used
// to be left empty, without a word).
TEST_F(ViewerExport, thePageSavedAsTextOnAFullDiskKeepsTheEarlierFileAndSaysSo)
{
    if (SmallDisk::runsElsewhere())
        return;
    QtPrompts realBoxes;
    // Puts the real dialogs in place of the fixture's scripted prompts until the test ends.
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    const QString file = SmallDisk::folder() + QStringLiteral("/page.txt");
    viewer->pb_next1_Click(); // the ventilation page
    // The answer is prepared first, because the click opens a modal dialog and returns only once
    // it has been answered.
    user.file(file);
    viewer->pb_salvar1->click();
    ASSERT_TRUE(user.done());
    const QByteArray before = contents(file);
    ASSERT_TRUE(before.startsWith("Ventilation text"));

    SmallDisk::fill();
    // A different page is saved the second time, so a replaced file could not pass for the earlier
    // one.
    viewer->pb_previous1_Click(); // the first page
    user.file(file);
    user.button(QMessageBox::Yes); // replace the file?
    user.button(QMessageBox::Ok);  // it could not be saved
    viewer->pb_salvar1->click();
    ASSERT_TRUE(user.done()) << "no message after the failed export";
    EXPECT_TRUE(user.texts.last().contains(QDir::toNativeSeparators(file))) << qPrintable(user.texts.last());
    EXPECT_TRUE(user.texts.last().contains(QLatin1String("No space left"))) << qPrintable(user.texts.last());
    EXPECT_EQ(contents(file), before);
    // Hidden files are listed too, so a temporary file left by the failed save would be noticed.
    EXPECT_EQ(QDir(SmallDisk::folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("filler"), QStringLiteral("page.txt")}));
}

// The page's workbook prints as the program does: on the edition's paper, broken where the
// program breaks, the table's heading row repeated on top; its HTML keeps the footer at 6 pt.
TEST_F(PageExport, thePagesWorkbookCarriesThePrintsPaperBreaksAndHeadingRowsAndTheFooterReads)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    Workbook grid;
    grid.reset(130, 19);
    Sheet &sheet = grid.sheet();
    sheet.setDefaultColumnWidth(600);
    sheet.setStaticText(2, 3, QStringLiteral("Hours"));
    sheet.editCell(2, 3).font.bold = true;
    for (int r = 3; r <= 110; ++r)
        sheet.setStaticText(r, 3, QStringLiteral("Line %1").arg(r));
    CrearFooter_fpSpread(grid, 6, 126, 1, 18);
    for (const int edition : {1, 6}) {
        SCOPED_TRACE(edition);
        // The export reads the edition from this global, which is why it is set before each export
        // and put back to 0 after the loop.
        Idioma = edition;
        const QString book = path(QStringLiteral("page%1.xlsx").arg(edition));
        ASSERT_TRUE(exportReportPage(sheet, 6, book).ok());
        const QJsonObject read = runPythonReader(kXlsxReader, {book});
        const QJsonObject page = read["data"]["1"].toObject();
        EXPECT_EQ(page["paper"].toString(), edition == 6 ? QStringLiteral("1") : QStringLiteral("9"));
        const QJsonArray breaks = page["rowBreaks"].toArray();
        ASSERT_EQ(breaks.size(), 1);
        // A break's number is the row above it. It must fall after the heading in row 2 and no
        // later than the last line, row 110.
        EXPECT_GT(breaks[0].toInt(), 2);
        EXPECT_LE(breaks[0].toInt(), 110);
        // The dollar signs are removed so that "$2:$2" and "2:2" both pass.
        EXPECT_EQ(page["titleRows"].toString().remove(u'$'), QStringLiteral("2:2"));
        EXPECT_LT(page["scale"].toInt(), 100);
    }
    Idioma = 0;

    const QString html = path(QStringLiteral("page.htm"));
    ASSERT_TRUE(exportReportPage(sheet, 6, html).ok());
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("font-size:6pt"))) << qPrintable(text.left(2000));
    EXPECT_FALSE(text.contains(QLatin1String("font-size:4pt")));
}
