/*
 * Fills report page 9 from the snapshot: header, limits, measured results, conclusion, tables,
 * footer and pictures. The balance runs first, since it rewrites captions and powers that later
 * steps replace. Rows keep fixed numbers and are hidden or shown by project kind, and texts that
 * do not apply are mostly emptied as well as hidden. Nearly all sheet writes go through small
 * guarded steps, so a failure is reported and the rest of the page is still built.
 */
#include "datalogger/report/logger_report.h"

#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "datalogger/report/report_text.h"
#include "report/sheet_painter.h"
#include "report/sheet_services.h"
#include "report/workbook.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QVector>

namespace {

constexpr int kNotAvailableText = 31702; // "n/a"

// One guarded step: a failure shows its text (OK, the program's title) and the next runs.
void step(const std::function<void()> &s)
{
    runGuarded(s, [](const Failure &f) { Prompts::instance().message(f.description(), QString()); });
}

void put(Sheet &sheet, int row, int col, const QString &text)
{
    // Type and text share one step, so a failure to set the type also skips the text.
    step([&] {
        sheet.setCellType(row, col, CellType::StaticText);
        sheet.setStaticText(row, col, text);
    });
}

void showRows(Sheet &sheet, int first, int last, bool shown)
{
    // Both ends are included. The loop is a single step: a failure at one row leaves the rows
    // after it unchanged.
    step([&] {
        for (int row = first; row <= last; ++row)
            sheet.setRowHidden(row, !shown);
    });
}

// A measured result as the page shows it: its text when it is a number, else empty.
QString resultText(const QString &text)
{
    // The number is read by C locale rules: "12.5" is kept, while "12,5" or "n/a" gives an empty
    // cell.
    bool ok = false;
    const QString trimmed = text.trimmed();
    trimmed.toDouble(&ok);
    return ok ? trimmed : QString();
}

// A daily hour as a clock shows it: "08:05".
QString clockText(const DateTime &t)
{
    return t.toQDateTime().time().toString(QStringLiteral("HH:mm"));
}

// The edition's short form with a four-digit year.
QString fullYearFormat(QString format)
{
    // The test is needed because replace acts on each pair: "dd/MM/yy" becomes "dd/MM/yyyy", but
    // "yyyy" would grow to eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shownDateTime(const DateTime &t)
{
    const QLocale locale;
    return locale.toString(t.toQDateTime(), fullYearFormat(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString shownDate(const QDate &d)
{
    const QLocale locale;
    return locale.toString(d, fullYearFormat(locale.dateFormat(QLocale::ShortFormat)));
}

// Wraps at 95 (or, with `lastColumn`, at the widest width up to 95 whose lines fit from
// column 3 to that column) and writes at most `count` lines from row first + 1 on.
void writeLines(Sheet &sheet, const QString &text, int firstRow, int count, int lastColumn = 0)
{
    // A line feed inside a text (the texts' "\n") breaks the line as a carriage return would.
    QString paragraphs = text;
    // The order matters. Pairs are reduced to a line feed first, otherwise CR LF would count as
    // two breaks; the last replacement restores the CR LF that the wrapping and splitting look
    // for.
    paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    paragraphs.replace(u'\r', u'\n');
    paragraphs.replace(u'\n', QStringLiteral("\r\n"));
    // Lines are stored from index 1, so 21 entries hold 20 lines before the list has to grow.
    QVector<QString> lines(21);
    qint16 counter = 0;
    const auto split = [&](int width) {
        // Each attempt starts from an empty list and a zero counter, because DividirEnLineas
        // continues from the counter it is given.
        lines = QVector<QString>(21);
        counter = 0;
        step([&] { DividirEnLineas(AjustarTextoAncho(paragraphs, width), lines, counter); });
    };
    split(95);
    // The default of 0 skips the measuring and keeps the wrap at 95 characters.
    if (lastColumn > 3) {
        const SheetGeometry geometry(sheet);
        // Pixels from the left edge of column 3 to the right edge of lastColumn, less 4.
        const int room = geometry.columnLeft(lastColumn + 1) - geometry.columnLeft(3) - 4;
        // The font of the first target cell stands for all the lines, so the rows written should
        // share one font.
        const QFontMetrics metrics(cellQFont(sheet.effectiveFont(sheet.cellOrDefault(firstRow + 1, 3))));
        const auto fits = [&] {
            for (int i = 1; i <= counter && i < lines.size(); ++i)
                if (metrics.horizontalAdvance(lines[i].trimmed()) > room)
                    return false;
            return true;
        };
        // Tries 90, 85 and so on down to 40 and stops at the first width that fits. If even 40 is
        // too wide, the lines wrapped at 40 are used.
        for (int width = 90; !fits() && width >= 40; width -= 5)
            split(width);
    }
    // Lines beyond count are dropped, and rows past the last line are not touched, so callers
    // empty the block beforehand.
    for (int i = 1; i <= std::min<int>(counter, count); ++i)
        put(sheet, firstRow + i, 3, lines[i]);
}

void placePicture(Sheet &sheet, const Block &block, const QString &name, const Block &span)
{
    step([&] {
        for (int row = block.row; row <= block.row2; ++row)
            for (int col = block.col; col <= block.col2; ++col)
                sheet.setCellType(row, col, CellType::Picture);
        // An empty name removes a picture left by an earlier fill.
        if (name.isEmpty()) {
            sheet.setBlockPicture(block, QImage(), QString());
            return;
        }
        const QString path = ProgramPaths::resolve(QStringLiteral("\\bmp\\") + name);
        QImageReader reader(path);
        const QImage image = reader.read();
        // Thrown inside the step, so the user sees the path in a message, the block's picture is
        // not replaced and the report goes on.
        if (image.isNull())
            throw Failure(53, QStringLiteral("Vetrisol"), QStringLiteral("File not found: ") + path);
        sheet.setBlockPicture(block, image, path);
    });
    // A step of its own, so the cells are joined even when the picture could not be loaded.
    step([&] { sheet.addSpan(span.col, span.row, span.columns(), span.rows()); });
}

// A result cell's number: its value, or the number its text starts with.
double resultValue(const Sheet &sheet, int row, int col)
{
    // A missing cell counts as 0, and a stored value takes precedence over the text.
    const Cell *cell = sheet.cell(row, col);
    if (!cell)
        return 0;
    if (cell->hasValue)
        return cell->value;
    return leadingNumber(cell->text);
}

// Two adjacent columns to copy from one result sheet. Grid row r goes to page row pageRow + r - 3
// and column c to c + shift: {3, 3, 10, 2, 65, 2} takes rows 3 to 10 of columns 2 and 3 to page
// rows 65 to 72, columns 4 and 5.
struct Transfer
{
    int sheet, firstRow, lastRow, firstCol, pageRow, shift;
};

// Writes captions and values of all the tables whatever the kind, and only then hides the rows the
// kind does not use. The inside tables fill rows 61 to 102, the outside ones rows 104 to 129.
void copyTables(const LoggerReportSnapshot &s, Sheet &page, Workbook &indoor, Workbook &outdoor)
{
    struct Caption { int row, col, number; };
    static const Caption texts[] = {
        {61, 3, 9308},   {63, 3, 10131},  {64, 3, 10132},  {64, 4, 10133},  {64, 5, 10134},  {63, 9, 10135},
        {64, 9, 10136},  {64, 10, 10133}, {64, 11, 10134}, {74, 3, 10137},  {75, 3, 10138},  {75, 4, 10133},
        {75, 5, 10134},  {88, 3, 10140},  {89, 3, 10141},  {89, 4, 10133},  {89, 5, 10134},  {88, 9, 10142},
        {89, 9, 10141},  {89, 10, 10133}, {89, 11, 10134}, {104, 3, 9310},  {106, 3, 10131}, {107, 3, 10132},
        {107, 4, 10133}, {107, 5, 10134}, {106, 9, 10135}, {107, 9, 10136}, {107, 10, 10133}, {107, 11, 10134},
        {117, 3, 10137}, {118, 3, 10138}, {118, 4, 10133}, {118, 5, 10134}};
    for (const Caption &c : texts)
        put(page, c.row, c.col, Cargar_Texto(c.number));

    const QString notAvailable = Cargar_Texto(kNotAvailableText);
    const auto copy = [&](Workbook &grid, const Transfer &t, bool read) {
        for (int row = t.firstRow; row <= t.lastRow; ++row)
            for (int col = t.firstCol; col <= t.firstCol + 1; ++col) {
                // The first column of each pair gets the "n/a" text and the second is emptied,
                // which also clears numbers from an earlier fill.
                if (!s.tablesAvailable) {
                    // Hours that were never stored are not shown as zeros.
                    put(page, t.pageRow + row - 3, col + t.shift, col == t.firstCol ? notAvailable : QString());
                    continue;
                }
                double value = 0;
                // Reading has its own step: if it fails, or the grid has too few sheets, value
                // stays 0 and is still written below.
                if (read)
                    step([&] { value = grid.sheetCount() >= t.sheet ? resultValue(grid.sheet(t.sheet), row, col) : 0; });
                step([&] {
                    page.setNumberCell(t.pageRow + row - 3, col + t.shift, 2, 0, 10000000);
                    page.setValue(t.pageRow + row - 3, col + t.shift, value);
                });
            }
    };
    const bool power = s.tipoProyecto == 2;
    for (const Transfer &t : {Transfer{3, 3, 10, 2, 65, 2}, Transfer{3, 3, 10, 6, 65, 4}, Transfer{3, 3, 13, 10, 76, -6}})
        copy(indoor, t, true);
    // Sheet 4 is read for kind 2 only; for the other kinds these cells are set to 0.
    for (const Transfer &t : {Transfer{4, 3, 15, 2, 90, 2}, Transfer{4, 3, 15, 6, 90, 4}})
        copy(indoor, t, power);
    for (const Transfer &t : {Transfer{3, 3, 10, 2, 108, 2}, Transfer{3, 3, 10, 6, 108, 4}, Transfer{3, 3, 13, 10, 119, -6}})
        copy(outdoor, t, true);

    // All rows are shown first, so that rows hidden for a previous kind come back.
    showRows(page, 61, 129, true);
    const QList<int> hidden = hiddenTableRows(s.tipoProyecto);
    step([&] {
        for (int row : hidden)
            page.setRowHidden(row, true);
    });
}

} // namespace

// An alarm outranks a warning. Kind 5 joins its two criteria before ranking: a humidity warning
// together with a dew point alarm gives red.
QString trafficLightPicture(const LoggerReportSnapshot &s)
{
    int code = 0;
    if (s.tipoProyecto == 3 || s.tipoProyecto == 4)
        code = s.hayAlarma ? 7 : s.hayAviso ? 8 : 9;
    else if (s.tipoProyecto == 5)
        code = (s.hayAlarma || s.hayAlarmaRocio) ? 7 : (s.hayAviso || s.hayAvisoRocio) ? 8 : 9;
    switch (code) {
    case 7: return QStringLiteral("semaforo_rojo.gif");
    case 8: return QStringLiteral("semaforo_amarillo.gif");
    case 9: return QStringLiteral("semaforo_verde.gif");
    default: return QString();
    }
}

// The language is an index into the suffixes. One outside 0 to 5 takes the plain ending, so kind 2
// with language 7 gives "02_OFF.GIF".
QString testKindPicture(qint32 tipoProyecto, int idioma)
{
    static const char *const suffixes[] = {"_ES.GIF", ".GIF", "_FR.GIF", "_DE.GIF", "_IT.GIF", "_RU.GIF"};
    const QString suffix = QLatin1String(idioma >= 0 && idioma <= 5 ? suffixes[idioma] : ".GIF");
    return QStringLiteral("0%1_OFF").arg(tipoProyecto) + suffix;
}

// Both ends of a range are hidden. Kind 1 keeps only the outside tables, and kind 3 keeps rows 61
// to 73 and row 87. An unknown kind hides nothing.
QList<int> hiddenTableRows(qint32 tipoProyecto)
{
    QList<int> rows;
    const auto range = [&rows](int first, int last) {
        for (int row = first; row <= last; ++row)
            rows << row;
    };
    switch (tipoProyecto) {
    case 1: range(61, 102); break;
    case 2: range(74, 86); range(117, 129); break;
    case 3: range(74, 86); range(88, 129); break;
    case 4: range(74, 102); range(117, 129); break;
    case 5: range(88, 102); break;
    default: break;
    }
    return rows;
}

void Rellenar_Informe_F1book9(const LoggerReportSnapshot &s, Workbook &fpSpread9, Workbook &fpSpread1,
                              Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor, LoggerReportBalance &balance)
{
    const qint32 kind = s.tipoProyecto;
    const bool balanced = kind >= 2 && kind <= 5;
    // The balance first: its caption pass rewrites this page's captions and page 1's powers,
    // which the steps below then write or empty for good.
    if (balanced) {
        balance.calculoSuperficie();
        balance.calculosIniciales();
    }
    Sheet &page = fpSpread9.sheet();

    put(page, 7, 11, s.usbInterno);
    put(page, 8, 11, s.usbInternoTag);
    // The outside logger only where the test uses one: neither shown nor carried into a workbook.
    const bool outsideLogger = !s.usbExterno.isEmpty() && s.usbExternoVisible;
    put(page, 9, 11, outsideLogger ? s.usbExterno : QString());
    put(page, 10, 11, outsideLogger ? s.usbExternoTag : QString());
    showRows(page, 9, 10, outsideLogger);

    // The inside logger's interval comes first; with 0 there and 60 outside, the cell reads "60
    // s".
    put(page, 11, 11, QString::number(s.pasoSegundosInterno > 0 ? s.pasoSegundosInterno : s.pasoSegundosExterno)
                          + QStringLiteral(" s"));
    put(page, 12, 11, shownDateTime(s.fechaInicio));
    put(page, 13, 11, shownDateTime(s.fechaFinal));
    put(page, 14, 11, clockText(s.horaInicio) + QStringLiteral(" - ") + clockText(s.horaFinal));
    put(page, 15, 11, shownDate(QDate::currentDate()));

    // Counts the visible limits, because the heading in row 17 is shown only if at least one
    // stands below it.
    int shownInputs = 0;
    // The limits with their units: temperatures in °C, the overheating time in seconds.
    const struct { int row; const LoggerReportSnapshot::Input *input; const char *unit; } inputs[] = {
        {18, &s.tid, " °C"}, {19, &s.tmax, " °C"}, {20, &s.tp, " s"}, {21, &s.tc, " °C"}};
    for (const auto &[row, input, unit] : inputs) {
        const bool shown = input->visible && s.inputsFrameVisible;
        const QString value = input->text.trimmed();
        // A visible limit without text keeps its row but shows no lone unit.
        put(page, row, 11, shown && !value.isEmpty() ? value + QString::fromUtf8(unit) : QString());
        showRows(page, row, row, shown);
        shownInputs += shown ? 1 : 0;
    }
    showRows(page, 17, 17, shownInputs > 0);

    if (kind == 4) {
        // Comes after the count above, so kind 4 keeps the heading for its row 22 even with no
        // limit visible.
        showRows(page, 17, 17, true);
        put(page, 22, 3, Cargar_Texto(10245));
        put(page, 22, 11, s.solutionCaptions[s.firstSolutionChosen ? 0 : 1]);
    } else {
        // Clears what a kind 4 report may have left in the row.
        put(page, 22, 3, QString());
        put(page, 22, 11, QString());
    }

    static const int kindTexts[] = {10068, 10070, 10072, 10074, 10076};
    if (kind >= 1 && kind <= 5)
        put(page, 24, 3, Cargar_Texto(kindTexts[kind - 1]));
    // The set-up text takes up to three lines, rows 25 to 27; a shorter one would otherwise leave
    // old lines beneath it.
    for (int row = 25; row <= 27; ++row)
        put(page, row, 3, QString());
    writeLines(page, s.setUpText, 24, 3);

    // Values of a hidden block are emptied too, so they do not remain in the sheet behind the
    // hidden rows.
    put(page, 29, 11, s.insideVisible ? resultText(s.tdMax) : QString());
    put(page, 30, 11, s.insideVisible ? resultText(s.tdMin) : QString());
    showRows(page, 28, 30, s.insideVisible);

    // Text is required as well as visibility. A text that is not a number still shows the row,
    // with its caption and no value.
    const bool insideHumidity = s.humedad2.visible && !s.humedad2.text.isEmpty();
    put(page, 31, 3, insideHumidity ? Cargar_Texto(10053) : QString());
    put(page, 31, 11, insideHumidity ? resultText(s.humedad2.text) : QString());
    showRows(page, 31, 31, insideHumidity);

    put(page, 34, 11, s.outsideVisible ? resultText(s.teMax) : QString());
    put(page, 35, 11, s.outsideVisible ? resultText(s.teMin) : QString());
    put(page, 36, 11, s.outsideVisible ? resultText(s.humedad) : QString());
    showRows(page, 33, 36, s.outsideVisible);
    // This later call decides row 36: kinds 2, 3 and 4 hide the humidity even when the outside
    // results are shown.
    showRows(page, 36, 36, kind == 1 || kind == 5);

    put(page, 39, 11, s.powerVisible ? resultText(s.powerMax) : QString());
    put(page, 40, 11, s.powerVisible ? resultText(s.powerMin) : QString());
    showRows(page, 38, 40, s.powerVisible);

    // The conclusion block shows only with a conclusion under its heading.
    if (kind == 1 || kind == 2) {
        put(page, 43, 3, QString());
        put(page, 44, 3, QString());
    } else if (kind >= 3 && kind <= 5) {
        // Nine rows are emptied to match the nine lines allowed below.
        for (int row = 43; row <= 51; ++row)
            put(page, row, 3, QString());
        // The verdict ends with a break so the recommendations start on a new line. The text must
        // end at column 13, as the light occupies columns 14 to 17.
        writeLines(page, s.verdict + QStringLiteral("\r\n") + QuitarEtiquetasHTML(s.recommendationsHtml), 42, 9, 13);
    }
    showRows(page, 42, 51, kind >= 3 && kind <= 5);

    copyTables(s, page, fpSpread_Indoor, fpSpread_Outdoor);

    // The footer ends the page, below the tables.
    CrearFooter_fpSpread(fpSpread9, 1, kLoggerPageFooterRow, 1, 18);
    step([&] {
        fpSpread9.setSetting(GridSetting::PageFilled, 1);
        // Row 131 plus 3 makes 134, the last of the four footer rows.
        page.setRowCount(kLoggerPageFooterRow + 3);
        page.setColumnCount(17);
    });

    // With a design project behind the dialog, page 1 belongs to that design and keeps its cells.
    if (balanced && !s.dialogOverDesign) {
        Sheet &page1 = fpSpread1.sheet();
        const auto empty = [&](std::initializer_list<int> rows, int col) {
            for (int row : rows)
                put(page1, row, col, QString());
        };
        // Kind 3 is left out and keeps these cells.
        if (kind == 2 || kind == 4 || kind == 5)
            empty({35, 36, 37, 40, 41, 43}, 14);
        // The enclosing test has already limited the kind to 2 to 5, so this means 3, 4 and 5.
        if (kind >= 3) {
            empty({24, 25, 26, 27, 28, 29, 31}, 11);
            empty({46, 47, 48, 49}, 14);
        }
        put(page1, 53, 3, QString());
    }
    // Outside the block above so that kind 1 gets here too and shows the rows another kind had
    // hidden.
    if (!s.dialogOverDesign)
        showRows(fpSpread1.sheet(), 33, 43, kind == 1);

    // Block takes column before row. An unknown kind passes an empty name, which clears the
    // picture.
    placePicture(page, Block{10, 2, 17, 3}, kind >= 1 && kind <= 5 ? testKindPicture(kind, s.idioma) : QString(),
                 Block::ofSpan(10, 2, 8, 3));
    // The light beside the conclusion lines, under the heading band.
    placePicture(page, Block{14, 43, 17, 51}, trafficLightPicture(s), Block::ofSpan(14, 43, 4, 9));
}
