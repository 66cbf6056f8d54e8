// The data-logger results after an analysis: report text helpers, the stored record and its
// round trip through the project file, the hand-over to the design inputs, and the export.
#include "../project/project_test_support.h"
#include "../support/python_reader.h"
#include "../support/small_disk.h"
#include "common/catalogue.h"
#include "common/failure.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "datalogger/import/analysis_command.h"
#include "datalogger/import/result_tables.h"
#include "datalogger/report/hand_over.h"
#include "datalogger/report/report_text.h"
#include "datalogger/report/result_export.h"
#include "datalogger/report/stored_analysis.h"
#include "report/report_state.h"
#include "report/workbook.h"
#include "report/sheet.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QImageReader>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A line that fits comes back unchanged with a line break added. A longer one is rebuilt word by
// word, each word followed by a blank that counts towards the width: at width 6, "aa " and "bb "
// fill the line exactly and "cc " starts the next. Words are not split, so "abcdef" overruns width
// 4, and as the first word it leaves an empty line before it.
TEST(ReportText, wrapsAtTheWidthAsTheRulesGive)
{
    struct Case { QString text; int width; QString wrapped; };
    const Case cases[] = {
        {QStringLiteral("ab cd"), 3, QStringLiteral("ab \r\ncd \r\n")},
        {QStringLiteral("ab cd"), 10, QStringLiteral("ab cd\r\n")},
        {QStringLiteral("abcdef xy"), 4, QStringLiteral("\r\nabcdef \r\nxy \r\n")},
        {QString(), 5, QString()},
        {QStringLiteral("x\r\n"), 5, QStringLiteral("x\r\n\r\n")},
        // the second long line starts its count afresh
        {QStringLiteral("aa bb cc\r\ndd ee ff"), 6, QStringLiteral("aa bb \r\ncc \r\ndd ee \r\nff \r\n")},
        // two blanks give an empty word
        {QStringLiteral("aa  bb"), 4, QStringLiteral("aa  \r\nbb \r\n")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AjustarTextoAncho(c.text, c.width), c.wrapped) << c.text.toStdString() << " / " << c.width;
}

TEST(ReportText, cutsIntoLinesFromTheCounterOnAndDropsTheTail)
{
    // The list starts with two places and the counter at 0, so the function has to enlarge the
    // list itself as lines arrive.
    QVector<QString> lines(2);
    qint16 counter = 0;
    DividirEnLineas(QStringLiteral("a\r\n\r\nb\r\nc"), lines, counter);
    // The counter is raised before a line is stored, so the first line lands at index 1 and the
    // counter ends on the last one used. The empty line between "a" and "b" takes a place, but "c"
    // has no line break after it and is lost.
    EXPECT_EQ(counter, 3);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("a"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("b"));
    DividirEnLineas(QStringLiteral("d\r\n"), lines, counter);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(lines[4], QStringLiteral("d"));
}

// The order of the replacements shows in "&amp;lt;": it first becomes "&lt;" and then "<", so it
// is decoded twice. A quote entity turns into an apostrophe, and an unknown entity loses just its
// "&". In the fifth case a ">" stands before the first "<", and the text keeps its tags.
TEST(ReportText, stripsTagsAndEntities)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("<p>5 &lt; 6 &amp; 7</p>"), QStringLiteral("5 < 6 & 7")},
        {QStringLiteral("&amp;lt;"), QStringLiteral("<")},
        {QStringLiteral("&quot;A&quot;"), QStringLiteral("'A'")},
        {QStringLiteral("&#176;"), QStringLiteral("#176;")},
        {QStringLiteral("a > b <i>c</i>"), QStringLiteral("a > b <i>c</i>")},
        {QStringLiteral("<br>\r\n  word"), QStringLiteral("  word")},
        {QStringLiteral(" x%20y&nbsp;z "), QStringLiteral("x y z")},
    };
    for (const auto &[html, plain] : cases)
        EXPECT_EQ(QuitarEtiquetasHTML(html), plain) << html.toStdString();
}

// Workspace fields as a user may leave them: halves such as 23.5 and -3.5, a number with a letter
// after it, an empty field and one with no digits. The tests below rely on how these exact texts
// convert, so changing one changes their expected figures.
WorkspaceFields analysedFields()
{
    WorkspaceFields f;
    f.celsius = false;
    f.usbInterno = QStringLiteral("NO");
    f.usbExterno = QStringLiteral("Exterior 2");
    f.usbExternoSerial = QStringLiteral("S-77");
    f.fechaInicio = DateTime::fromDate(QDate(2024, 3, 1));
    f.fechaFinal = DateTime::fromDate(QDate(2024, 3, 31));
    f.average = true;
    f.tid = QStringLiteral("23.5");
    f.tmax = QStringLiteral("22.5");
    f.tp = QStringLiteral("-3.5");
    f.tc = QStringLiteral("35x");
    f.teMax = QStringLiteral("38");
    f.teMin = QString();
    f.humedad = QStringLiteral("abc");
    f.humedad2 = QStringLiteral("78.4");
    f.powerMax = QStringLiteral("640");
    f.powerMin = QStringLiteral("412.5");
    f.light = 2;
    f.timeAtRisk = 5400;
    f.days = 30;
    f.step = 300;
    return f;
}

TEST(StoredAnalysis, readsEveryFieldAsANumberHalvesToEven)
{
    // The time is passed in rather than read from the clock, so the saved date can be compared
    // exactly.
    const DateTime now = DateTime::fromDate(QDate(2024, 4, 2), QTime(10, 0));
    const ProyectoUSB_Datos r = storedAnalysisFromFields(analysedFields(), 3, now);
    EXPECT_EQ(r.FECHAGUARDADO, now);
    EXPECT_EQ(r.TIPO_PROYECTO2, 3);
    // Flags are stored as numbers, 0 for false and -1 for true.
    EXPECT_EQ(r.ESGRADOSCENTIGRADOS, 0);
    EXPECT_EQ(r.ESCALCULOMEDIO, -1);
    EXPECT_EQ(r.USB_EXTERNO_SERIAL, QStringLiteral("S-77"));
    EXPECT_EQ(r.FECHAFINAL, DateTime::fromDate(QDate(2024, 3, 31)));
    // Halves go to the even neighbour: 23.5 gives 24, 22.5 gives 22 and -3.5 gives -4. "35x" is
    // read up to the letter and gives 35.
    EXPECT_EQ(std::tie(r.TID, r.TMAX, r.TP, r.TC), std::make_tuple(24, 22, -4, 35));
    // The empty minimum and the "abc" humidity both read as 0 and do not fail; 412.5 goes down to
    // the even 412.
    EXPECT_EQ(std::tie(r.TE_MAX, r.TE_MIN, r.HUMEDAD, r.POWER_MAX, r.POWER_MIN),
              std::make_tuple(38, 0, 0, 640, 412));
}

TEST(StoredAnalysis, aFailingFieldKeepsThePreviousRecordWhole)
{
    // The record and the report flag are globals, so the test sets both to known values before it
    // starts.
    ProyectoUSB = newProyectoUSB(1);
    ProyectoUSB.TID = 30;
    Informe_Datalogger = 0;
    WorkspaceFields f = analysedFields();
    // 1E12 reads as a number but does not fit a 32-bit integer, so this field fails where "abc"
    // would pass as 0.
    f.powerMin = QStringLiteral("1E12");
    const std::optional<Failure> failure = storeAnalysis(f, 2);
    ASSERT_TRUE(failure.has_value());
    // TID converts well to 24, yet the old 30 must remain. The new record may replace the global
    // one only after all its fields have converted.
    EXPECT_EQ(ProyectoUSB.TID, 30);
    EXPECT_EQ(ProyectoUSB.TIPO_PROYECTO2, 1);
    EXPECT_EQ(Informe_Datalogger, 0);

    EXPECT_FALSE(storeAnalysis(analysedFields(), 2).has_value());
    EXPECT_EQ(ProyectoUSB.TID, 24);
    // The flag goes up only with a stored record; after the failure above it was still 0.
    EXPECT_EQ(Informe_Datalogger, 1);
}

TEST(StoredAnalysis, roundTripThroughTheProjectFileGivesTheWholeAnalysisBack)
{
    using namespace ProjectTest;
    loadSpanishTexts();
    ProjectValues controls = newControls();
    ProjectModel model = newModel();
    model.Tipo_Proyecto = 4;
    model.ProyectoUSB = storedAnalysisFromFields(analysedFields(), 4, DateTime::now());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logger.CLI"));
    ASSERT_EQ(saveProjectFile(path, controls, model), ProjectWriteResult::Written);

    IniFile file;
    ASSERT_TRUE(file.load(path));
    ProjectValues readControls = newControls();
    // A fresh model, so that the values checked below can come only from the file.
    ProjectModel read = newModel();
    ASSERT_TRUE(readProjectFile(file, readControls, read, sampleCatalogue()));
    Catalogue::releaseConnections();
    EXPECT_EQ(read.Tipo_Proyecto, 4);
    EXPECT_EQ(read.ProyectoUSB.TIPO_PROYECTO2, 4);
    EXPECT_EQ(std::tie(read.ProyectoUSB.TID, read.ProyectoUSB.TMAX, read.ProyectoUSB.TC),
              std::make_tuple(24, 22, 35));
    // The rest of the analysis comes back too: loggers, period, options, figures and verdict.
    const ProyectoUSB_Datos &r = read.ProyectoUSB;
    EXPECT_EQ(r.USB_INTERNO, QStringLiteral("NO"));
    EXPECT_EQ(std::tie(r.USB_EXTERNO, r.USB_EXTERNO_SERIAL), std::make_tuple(QStringLiteral("Exterior 2"), QStringLiteral("S-77")));
    EXPECT_TRUE(hasStoredAnalysis(r));
    EXPECT_TRUE(r.pendiente) << "for the workspace to show";
    EXPECT_EQ(r.FECHAINICIO, DateTime::fromDate(QDate(2024, 3, 1)));
    EXPECT_EQ(r.FECHAFINAL, DateTime::fromDate(QDate(2024, 3, 31)));
    EXPECT_EQ(std::tie(r.ESGRADOSCENTIGRADOS, r.ESCALCULOMEDIO), std::make_tuple(qint16(0), qint16(-1)));
    // The figures come back as they were converted on storing, so the 412 here was 412.5 in the
    // workspace and the half is not recovered.
    EXPECT_EQ(std::tie(r.TE_MAX, r.TE_MIN, r.HUMEDAD, r.POWER_MAX, r.POWER_MIN), std::make_tuple(38, 0, 0, 640, 412));
    EXPECT_EQ(std::tie(r.VEREDICTO, r.TIEMPO_RIESGO, r.DIAS, r.PASO), std::make_tuple(2, 5400, 30, 300));
    // humedad2, "78.4", ends here as 78, while humedad, "abc", is the 0 in HUMEDAD. With one
    // shared key, one of them would overwrite the other.
    EXPECT_EQ(r.HUMEDAD_INTERIOR, 78) << "the inside humidity, in a key of its own";
    EXPECT_EQ(file.value(QStringLiteral("USB"), QStringLiteral("HUMEDAD_INTERIOR")), QStringLiteral("78"));
    EXPECT_EQ(file.value(QStringLiteral("USB"), QStringLiteral("HUMEDAD")), QStringLiteral("0")) << "the outside one as before";
    // The picture is worked out again from the stored light and time at risk: light 2 gives the
    // yellow one.
    EXPECT_EQ(veredictoGuardado(4, r.VEREDICTO, r.TIEMPO_RIESGO).imagen, QStringLiteral("\\bmp\\semaforo_amarillo.gif"));
    EXPECT_FALSE(veredictoGuardado(4, 0, 0).fijado) << "no light stored, no verdict";

    // A limit of 0 or less keeps the field's designed text.
    const LimitTexts shown = limitsFromRecord(read.ProyectoUSB, {QStringLiteral("35"), QStringLiteral("40"),
                                                                 QStringLiteral("60"), QStringLiteral("35")});
    EXPECT_EQ(shown.tid, QStringLiteral("24"));
    EXPECT_EQ(shown.tmax, QStringLiteral("22"));
    EXPECT_EQ(shown.tp, QStringLiteral("60"));
    EXPECT_EQ(shown.tc, QStringLiteral("35"));
}

// Design inputs with the outside pair's order rule and a power range, logging every call.
class FakeDesign : public HandOverTarget
{
public:
    bool celsius = true;
    std::map<Field, QString> text;
    QStringList calls;
    QStringList notices;
    bool frameHidden = false;

    bool showsCelsius() const override { return celsius; }
    void setText(Field field, const QString &value) override
    {
        // The text is stored before the call is logged, and no check runs here; checks wait for
        // leave(), so a caller can write several fields first.
        text[field] = value;
        calls << QStringLiteral("set %1 %2").arg(int(field)).arg(value);
    }
    void leave(Field field) override
    {
        calls << QStringLiteral("leave %1").arg(int(field));
        const bool max = field == Field::OutsideMax || field == Field::OutsideMaxF;
        const bool min = field == Field::OutsideMin || field == Field::OutsideMinF;
        if (max || min) {
            // The partner is the other end of the pair in the same scale, so a Celsius maximum is
            // not compared with a Fahrenheit minimum.
            const Field other = field == Field::OutsideMax ? Field::OutsideMin
                                : field == Field::OutsideMin ? Field::OutsideMax
                                : field == Field::OutsideMaxF ? Field::OutsideMinF : Field::OutsideMaxF;
            const double mine = text[field].toDouble(), theirs = text[other].toDouble();
            // An empty partner means nothing to compare with, and equal values pass. Otherwise the
            // field being left is the one that is cleared: a maximum of 38 against a minimum of 40
            // gives the notice and loses the 38.
            if (!text[other].isEmpty() && (max ? mine < theirs : mine > theirs)) {
                notices << QStringLiteral("order");
                text[field].clear();
            }
        }
        // A power of exactly 20000 is accepted; anything above it gives a notice and is cut to
        // 20000.
        if (field == Field::Power && text[field].toDouble() > 20000) {
            notices << QStringLiteral("power range");
            text[field] = QStringLiteral("20000");
        }
    }
    void hideStabilisedTemperatures() override { frameHidden = true; }
};

// Results with an outside logger chosen. The blanks around 38 are there to check that the value is
// trimmed before it reaches the design field.
HandOverSource outsideResults()
{
    HandOverSource s;
    s.tipoProyecto = 1;
    s.outsideLoggerVisible = true;
    s.outsideLoggerIndex = 1;
    s.teMax = QStringLiteral(" 38 ");
    s.teMin = QStringLiteral("-7");
    s.humedad = QStringLiteral("85");
    return s;
}

TEST(HandOver, measuredPairIsKeptAgainstAnOldMinimumInBothScales)
{
    using Field = HandOverTarget::Field;
    {
        FakeDesign design;
        // The old minimum of 40 is above the new maximum of 38. If the maximum were checked before
        // -7 had been written, FakeDesign would give the order notice and clear it.
        design.text[Field::OutsideMin] = QStringLiteral("40");
        handOverResults(outsideResults(), design);
        EXPECT_EQ(design.text[Field::OutsideMax], QStringLiteral("38"));
        EXPECT_EQ(design.text[Field::OutsideMin], QStringLiteral("-7"));
        EXPECT_EQ(design.text[Field::Humidity], QStringLiteral("85"));
        EXPECT_TRUE(design.notices.isEmpty()) << design.notices.join(u',').toStdString();
        // Position 2 means that exactly two calls came before the first check.
        EXPECT_EQ(design.calls.indexOf(QStringLiteral("leave 0")), 2) << "both written before either check";
        EXPECT_TRUE(design.calls.contains(QStringLiteral("leave 4")));
    }
    {
        FakeDesign design;
        design.celsius = false;
        // 104 °F is 40 °C, the same conflict as above in the other scale. The measured 33 °C
        // becomes 91.4, so 91, and -7 °C becomes 19.4, so 19.
        design.text[Field::OutsideMinF] = QStringLiteral("104");
        HandOverSource s = outsideResults();
        s.teMax = QStringLiteral("33");
        handOverResults(s, design);
        EXPECT_EQ(design.text[Field::OutsideMaxF], QStringLiteral("91"));
        EXPECT_EQ(design.text[Field::OutsideMinF], QStringLiteral("19"));
        EXPECT_TRUE(design.notices.isEmpty());
        // In Fahrenheit mode the Celsius field must not even be touched; reading it through the
        // map's [] would already have created an entry.
        EXPECT_FALSE(design.text.count(Field::OutsideMax));
    }
}

TEST(HandOver, noOutsideLoggerOrEmptyResultsCopyNothing)
{
    FakeDesign design;
    HandOverSource s = outsideResults();
    // Index 0 stands for no logger chosen, and the filled results are then not copied.
    s.outsideLoggerIndex = 0;
    handOverResults(s, design);
    EXPECT_TRUE(design.calls.isEmpty());

    // A new source has empty result texts. Project type 2 still hides the stabilised temperatures,
    // although there is nothing to hand over.
    s = HandOverSource{};
    s.tipoProyecto = 2;
    handOverResults(s, design);
    EXPECT_TRUE(design.calls.isEmpty());
    EXPECT_TRUE(design.frameHidden);
}

TEST(HandOver, powerPassesThroughTheFieldsOwnCheckAsA32BitValue)
{
    using Field = HandOverTarget::Field;
    FakeDesign design;
    HandOverSource s;
    s.tipoProyecto = 2;
    // With average set, powerMin is handed over and powerMax ignored: 412.5 goes to the even 412.
    // Without it, powerMax is used.
    s.average = true;
    s.powerMin = QStringLiteral("412.5");
    s.powerMax = QStringLiteral("900");
    handOverResults(s, design);
    EXPECT_EQ(design.text[Field::Power], QStringLiteral("412"));
    EXPECT_TRUE(design.frameHidden);

    s.average = false;
    // 40000 is above 32767, the limit of a 16-bit integer, so it must arrive whole for the field's
    // own check to see it and cut it to 20000.
    s.powerMax = QStringLiteral("40000");
    handOverResults(s, design);
    EXPECT_EQ(design.notices, QStringList{QStringLiteral("power range")});
    EXPECT_EQ(design.text[Field::Power], QStringLiteral("20000"));
}

// Fills a small results workbook. Sheets count from 1 and cells are given as row, column, so (2,
// 3) is C2. The label in A1 shows which run a saved file came from, and the 365 numbered rows show
// whether the second sheet was written to its end.
void fillResults(Workbook &book, const QString &label, double hours)
{
    book.setSheetCount(2);
    book.sheet(1).setName(QStringLiteral("Temperatures"));
    book.sheet(2).setName(QStringLiteral("Days"));
    book.sheet(1).setText(1, 1, label);
    book.sheet(1).setNumberCell(2, 3, 2, 0, 10000000);
    book.sheet(1).setValue(2, 3, hours);
    book.sheet(2).setRowCount(365);
    for (int row = 1; row <= 365; ++row)
        book.sheet(2).setValue(row, 1, row);
}

QImage picture(QColor colour)
{
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The sheet names, A1 of the first sheet and the number of rows of the second, read back.
QJsonObject readBack(const QString &path)
{
    // The file is opened by openpyxl, a reader independent of the code that wrote it. Its
    // worksheets count from 0, so worksheets[1] is sheet(2). The path goes in as an argument and
    // needs no quoting inside the script.
    return runPythonReader(R"(import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({"sheets": book.sheetnames, "a1": book.worksheets[0]["A1"].value,
                  "c2": book.worksheets[0]["C2"].value, "rows": book.worksheets[1].max_row}))
)", {path});
}

// The order matters: the failed list is compared with this one as a whole, and the first two
// entries are the indoor workbook and its log.
const QStringList resultFiles = {QStringLiteral("Indoor.xlsx"), QStringLiteral("Indoor_log.txt"),
                                 QStringLiteral("Outdoor.xlsx"), QStringLiteral("Outdoor_log.txt"),
                                 QStringLiteral("Indoor.jpg"), QStringLiteral("Outdoor.jpg"),
                                 QStringLiteral("PowerLosses.jpg")};

TEST(ResultExport, twoRunsLeaveOnlyTheSecondAndGridsBackInTheirDisplayState)
{
    QTemporaryDir dir;
    Workbook indoor, outdoor;
    for (const QString label : {QStringLiteral("first run"), QStringLiteral("second run")}) {
        fillResults(indoor, label + QStringLiteral(" inside"), 12.5);
        fillResults(outdoor, label + QStringLiteral(" outside"), 3);
        // The third picture is null, which is not a failure: PowerLosses.jpg must still be there
        // at the end. Both runs use the same folder and grids, so the second has to replace the
        // files of the first.
        const QStringList failed = ExportarResultadosTemp(dir.path(), indoor, outdoor,
                                                          {picture(Qt::red), picture(Qt::blue), QImage()});
        EXPECT_TRUE(failed.isEmpty()) << failed.join(u',').toStdString();
    }
    for (const QString &name : resultFiles)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    // Hidden entries are counted as well, so a leftover temporary file would show even if its name
    // starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).size(),
              resultFiles.size()) << "no scratch left behind";
    const QJsonObject book = readBack(dir.filePath(QStringLiteral("Outdoor.xlsx")));
    EXPECT_EQ(book["sheets"].toArray().size(), 2);
    EXPECT_EQ(book["sheets"][1].toString(), QStringLiteral("Days"));
    EXPECT_EQ(book["a1"].toString(), QStringLiteral("second run outside"));
    EXPECT_DOUBLE_EQ(book["c2"].toDouble(), 3);
    EXPECT_EQ(book["rows"].toInt(), 365);
    QImageReader reader(dir.filePath(QStringLiteral("Indoor.jpg")));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(200, 120));
    // These are the grids the export has just worked on, so any setting it changes for writing
    // must be put back before it returns.
    EXPECT_EQ(indoor.setting(GridSetting::Appearance), 2);
    EXPECT_EQ(outdoor.setting(GridSetting::ScrollMode), 1);
}

TEST(ResultExport, perDayValuesAreNumbersAndAFailedExportKeepsTheLastWorkbook)
{
    QTemporaryDir dir;
    Workbook indoor, outdoor;
    fillResults(indoor, QStringLiteral("first"), 1);
    fillResults(outdoor, QStringLiteral("out"), 1);
    // The per-day rows as the evaluation writes them.
    Sheet &days = indoor.sheet(2);
    // The cells are filled as text, and the export decides which are numbers: the date and "20-25"
    // stay text, "-3" becomes a whole number, and the exponent form becomes a decimal one.
    days.setStaticText(2, 1, QStringLiteral("01/03/2020"));
    days.setStaticText(2, 2, QStringLiteral("21.5"));
    days.setStaticText(2, 3, QStringLiteral("-3"));
    days.setStaticText(2, 4, QStringLiteral("4.44089209850063e-16"));
    days.setStaticText(2, 5, QStringLiteral("20-25"));
    ASSERT_TRUE(ExportarResultadosTemp(dir.path(), indoor, outdoor, {}).isEmpty());
    const QString path = dir.filePath(QStringLiteral("Indoor.xlsx"));
    // Row 2 of the second sheet. The names of the Python types show whether a cell was saved as a
    // number or as text that looks like one.
    const QJsonObject cells = runPythonReader(R"(import json, sys, openpyxl
row = openpyxl.load_workbook(sys.argv[1]).worksheets[1][2]
print(json.dumps({"types": [type(c.value).__name__ for c in row[:5]], "b2": row[1].value, "c2": row[2].value}))
)", {path});
    EXPECT_EQ(cells["types"].toArray(), (QJsonArray{"str", "float", "int", "float", "str"}));
    EXPECT_DOUBLE_EQ(cells["b2"].toDouble(), 21.5);
    EXPECT_DOUBLE_EQ(cells["c2"].toDouble(), -3);

    // A workbook that cannot be written leaves the one before in place.
    indoor.sheet(1).setText(1, 1, QStringLiteral("second"));
    // Square brackets are not allowed in an Excel sheet name, so this workbook cannot be written,
    // while the other files can.
    indoor.sheet(1).setName(QStringLiteral("bad[name]"));
    EXPECT_EQ(ExportarResultadosTemp(dir.path(), indoor, outdoor, {}), QStringList{QStringLiteral("Indoor.xlsx")});
    // A1 still says "first" although the grid now says "second": the old file may be replaced only
    // once the new one is complete.
    EXPECT_EQ(readBack(path)["a1"].toString(), QStringLiteral("first"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 7);
}

TEST(ResultExport, whatCannotBeWrittenIsNamedInOneMessageAndTheRestIsWritten)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    ScriptedPrompts prompts;
    // Declared after prompts, so it is destroyed first and does not outlive the object it refers
    // to.
    ScopedPrompts scope{prompts};
    Workbook indoor, outdoor;
    fillResults(indoor, QStringLiteral("in"), 1);
    fillResults(outdoor, QStringLiteral("out"), 1);

    // A "temp" that is a file: nothing can be written there (whatever the user's rights).
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("temp"));
    {
        // The inner block closes the file before the export tries to use its path as a folder.
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // All seven files fail, and they share one message instead of giving seven.
    EXPECT_EQ(exportResultsToTemp(indoor, outdoor, {}, blocked), resultFiles);
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.texts().front().contains(QStringLiteral("Indoor.xlsx, Indoor_log.txt")));

    // One name taken by a folder: that file fails, the others are written, no part is left.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("Indoor.xlsx")));
    EXPECT_EQ(exportResultsToTemp(indoor, outdoor, {}, other.path()), QStringList{QStringLiteral("Indoor.xlsx")});
    // The count runs on from the first export, so 2 means one more message.
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 2);
    for (const QString &name : resultFiles.mid(2))
        EXPECT_TRUE(QFileInfo(other.filePath(name)).isFile()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(other.filePath(QStringLiteral("Indoor_log.txt"))).isFile()) << "the log says why";
    // Seven entries are the folder named Indoor.xlsx and the six files that could be written; a
    // partial workbook would make eight.
    EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 7);
}

} // namespace

namespace {
// The results workbook of an analysis with many incidents: every incident is in Indoor.xlsx,
// and the template's empty first sheet is left out.
TEST(ResultExport, theWorkbookHoldsEveryIncidentAndNoEmptySheet)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    // Must come before cargarTablasResultados(), which takes the template of the tables from the
    // program folder.
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    Workbook indoor, outdoor;
    cargarTablasResultados(indoor, outdoor);
    // 275 incidents do not fit in the template's 110 rows, so filling the table has to add rows.
    ASSERT_EQ(indoor.sheet(3).rowCount(), 110) << "the template's rows";
    AnalisisUSB state;
    const IncidentLimits limits{QStringLiteral("40"), QStringLiteral("35")};
    const DateTime first = DateTime::fromDate(QDate(2025, 1, 1));
    // Half an hour lies between incidents, since k / 48 is a part of a day. The temperature rises
    // by 0.01 each time, so each incident can be recognised: the last one, k = 274, is 41 + 2.74 =
    // 43.74.
    for (int k = 0; k < 275; ++k)
        RegistrarIncidencia(state, QStringLiteral("TEMPERATURA"), 41 + k / 100.0, 0, 0,
                            DateTime(first.days() + k / 48.0), 120, limits);
    RellenarTablaIncidencias(state, indoor);
    QTemporaryDir dir;
    ASSERT_TRUE(ExportarResultadosTemp(dir.path(), indoor, outdoor, {}).isEmpty());
    // The empty first sheet is not saved, so sheetnames[1] is "3", the grid's sheet(3). Two rows
    // stand above the incidents, which puts the 275th in row 277.
    const QJsonObject book = runPythonReader(R"(import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book[book.sheetnames[1]]
print(json.dumps({"sheets": book.sheetnames, "rows": sheet.max_row, "last": sheet["S277"].value,
                  "minutes": sheet["R277"].value, "after": sheet["S278"].value}))
)", {dir.filePath(QStringLiteral("Indoor.xlsx"))});
    EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"2", "3", "4"})) << "no empty first sheet";
    EXPECT_GE(book["rows"].toInt(), 277);
    EXPECT_EQ(book["last"].toString(), QStringLiteral("Temperature (43.74°C) >40")) << "the 275th incident";
    // The duration was given as 120 seconds and the table shows minutes.
    EXPECT_DOUBLE_EQ(book["minutes"].toDouble(), 2);
    EXPECT_TRUE(book["after"].isNull());
}
} // namespace

namespace {
// The results of an analysis on a disk that filled: one message, in the plural for several
// files, with the folder and the system's reason; one file alone in the singular.
TEST(ResultExport, aFullDiskNamesTheFilesInThePluralWithTheSystemsReason)
{
    if (SmallDisk::runsElsewhere())
        return;
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    Workbook indoor, outdoor;
    fillResults(indoor, QStringLiteral("in"), 1);
    fillResults(outdoor, QStringLiteral("out"), 1);
    const QString folder = SmallDisk::folder() + QStringLiteral("/temp");
    // The folder is made before the disk is filled, because creating it needs space too.
    ASSERT_TRUE(QDir().mkpath(folder));
    SmallDisk::fill();
    const QStringList failed = exportResultsToTemp(indoor, outdoor, {picture(Qt::red), picture(Qt::blue), picture(Qt::green)},
                                                   folder);
    // At least two, not all seven: how many fail depends on the space left, and the plural wording
    // needs two.
    ASSERT_GE(failed.size(), 2);
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    const QString text = prompts.texts().front();
    // The names in the message must be the ones returned, in the same order.
    EXPECT_TRUE(text.startsWith(QStringLiteral("The files ") + failed.join(QStringLiteral(", ")) + QStringLiteral(" could not be saved in ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder) + QStringLiteral(": "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("No space left"))) << text.toStdString();
}

TEST(ResultExport, oneFileNotWrittenIsNamedInTheSingularWithItsReason)
{
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    Workbook indoor, outdoor;
    fillResults(indoor, QStringLiteral("in"), 1);
    fillResults(outdoor, QStringLiteral("out"), 1);
    QTemporaryDir dir;
    // A folder with the name of the picture blocks that one file, so the other six are written and
    // the message takes the singular.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PowerLosses.jpg")));
    EXPECT_EQ(exportResultsToTemp(indoor, outdoor, {}, dir.path()), QStringList{QStringLiteral("PowerLosses.jpg")});
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    const QString text = prompts.texts().front();
    const QString start = QStringLiteral("The file PowerLosses.jpg could not be saved in %1: ").arg(QDir::toNativeSeparators(dir.path()));
    EXPECT_TRUE(text.startsWith(start)) << text.toStdString();
    // The wording of the reason belongs to the system and can differ, so the test only asks for
    // more than three characters after the colon.
    EXPECT_GT(text.size(), start.size() + 3) << "the system's reason";
}
} // namespace
