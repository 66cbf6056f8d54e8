// The report as a client reads it, after real runs of every family through the main window:
// the texts of the filled pages, page 1's map heading, and the results window's drawing as
// printed from its toolbar.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"
#include "../support/sheet_image.h"
#include "common/number_text.h"
#include "mainwindow/main_window.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet.h"
#include "report/sheet_print_view.h"
#include "thermal/solution_page.h"

#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_page.h"
#include "enclosure/enclosure_colours_panel.h"
#include "report/sheet_painter.h"
#include "results/results_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>

namespace {


// Pixels of that colour in the rows painted.
int pixelsOf(const QImage &image, const SheetGeometry &g, int fromRow, int toRow, QRgb colour)
{
    // The block covers columns 1 to 19 of the given rows. Intersecting it with the image keeps
    // pixel() inside the bounds when the painting is smaller than the block; a block wholly
    // outside gives an empty rectangle, no loop step and a count of 0.
    const QRect r = g.blockRect(Block{1, fromRow, 19, toRow}).intersected(image.rect());
    int n = 0;
    // bottom() and right() are the last row and column inside a QRect, not one past it, hence <=
    // in both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Failure traces print the value as a number, from 0 for Cooling to 6 for Heaters, so a new family
// belongs at the end if old traces are to keep their meaning.
enum class Family { Cooling, Fans, FanBox, WaterSide, WaterRoof, AirToAir, Heaters };

// Drives the real main window tab by tab and then reads the report from the global grids. The
// order is fixed: texts first, then the window, the project, the inputs, the tabs in rising order,
// and last the checks.
class ReportTexts : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // With printers ignored, a print job ends in a file whether or not the computer has a
        // printer; the drawing test looks for that file in the data folder.
        ReportPrintJob::setIgnorePrinters(true);
    }
    void TearDown() override
    {
        // The printer switch and the count of enclosures are shared by the whole process, so both
        // go back before the base fixture takes the window down; otherwise the next test would
        // inherit them.
        ReportPrintJob::setIgnorePrinters(false);
        Numero_Armarios = 0;
        MainWindowTest::TearDown();
    }
    // Language 3 takes the German table and other numbers the English one. Language 6 then loads
    // the United States table on top, without a clear between the two, so English texts remain for
    // what that table lacks.
    void loadEdition(int language)
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(language == 3 ? "DE" : "EN"));
        if (language == 6)
            Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv"));
    }
    void toTab(Frm_Principal_NewDesign &w, int tab)
    {
        // The tab's own handler is called in place of a mouse click. Handling the pending events
        // afterwards lets work queued by the page change finish before the next step reads or
        // fills a field.
        w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
    }
    // A run of that family in the edition of that language, up to the report viewer.
    void runFamily(Family family, int language)
    {
        // The texts must be in place before the window starts and before the material is set
        // below, because that name is looked up in the loaded table.
        loadEdition(language);
        Frm_Principal_NewDesign &w = start(language);
        if (family == Family::FanBox)
            fillFanBoxProject(w);
        else
            fillCoolingProject(w);
        // The material is given as the upper-case text of the loaded edition, so it changes with
        // the language. The fan box project keeps the material its own filler gave it.
        if (family != Family::FanBox)
            Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
        // These starting values serve Cooling, WaterSide and WaterRoof; the switch replaces them
        // with 25 and 300 for the fans, fan box and air-to-air runs, and with 20 and 50 for the
        // heaters.
        QString te = QStringLiteral("40"), power = QStringLiteral("1500");
        switch (family) {
        case Family::Fans:
        case Family::AirToAir: te = QStringLiteral("25"); power = QStringLiteral("300"); break;
        case Family::FanBox: te = QStringLiteral("25"); power = QStringLiteral("300"); break;
        // Both water families tick the same solution box further down. The tension of 400 is the
        // one input that sets WaterSide apart from WaterRoof, which falls to the default case.
        case Family::WaterSide: w.projectDataPage->fld_tension->setText(QStringLiteral("400")); break;
        case Family::Heaters:
            te = QStringLiteral("20");
            power = QStringLiteral("50");
            // Heaters are sized for the cold, so this family also fills the two minimum
            // temperatures and the humidity, which the others leave as the project has them.
            w.temperaturePage()->fld_te_min->setText(QStringLiteral("-3"));
            w.temperaturePage()->fld_td_min->setText(QStringLiteral("10"));
            w.temperaturePage()->fld_Humedad->setText(QStringLiteral("80"));
            break;
        default: break;
        }
        // Temperature and power go in after the switch has settled them and before the first tab
        // change, so the run through the tabs works on the final figures.
        w.temperaturePage()->fld_te_max->setText(te);
        w.powerPage()->fld_pd_conocida->setText(power);
        for (int tab = 1; tab <= 4; ++tab)
            toTab(w, tab);
        // All four boxes are set, not just the wanted one, so that a box ticked beforehand cannot
        // add a second solution. Fans and FanBox share a box and differ by their project. Heaters
        // leave the boxes as the program has them.
        if (family != Family::Heaters) {
            SolutionPage *s = w.solutionPage();
            s->chk_climatizacion->setChecked(family == Family::Cooling);
            s->chk_ventilador->setChecked(family == Family::Fans || family == Family::FanBox);
            s->chk_inter_agua->setChecked(family == Family::WaterSide || family == Family::WaterRoof);
            s->chk_inter_aire->setChecked(family == Family::AirToAir);
        }
        // Tab 5 has to come before tab 6: it brings the results, and tab 6 turns them into the
        // report pages.
        toTab(w, 5);
        toTab(w, 6);
    }
    // Every filled cell of every listed page: "page row,col: [text]".
    QStringList pageTexts()
    {
        QStringList out;
        const ReportPageList &list = frm_ver::instance()->pageList();
        for (const QString &page : list.pagina) {
            // The list holds page numbers as text. A page number is not a grid number: page 3, for
            // example, is drawn in grid 7. A page without a grid gives 0 or less and is passed
            // over.
            const int number = int(leadingNumber(page));
            const int grid = reportGridOfPage(number);
            if (grid <= 0)
                continue;
            const Sheet &sheet = reportGrids().grid(grid).sheet();
            // Sheet rows and columns count from 1, so both loops include the last index.
            for (int r = 1; r <= sheet.rowCount(); ++r)
                for (int c = 1; c <= sheet.columnCount(); ++c) {
                    // The trimmed text decides whether the cell counts as filled, but the text is
                    // listed untrimmed, because the blank checks need its leading spaces.
                    const QString t = sheet.text(r, c);
                    if (!t.trimmed().isEmpty())
                        out << QStringLiteral("%1 %2,%3: [%4]").arg(number).arg(r).arg(c).arg(t);
                }
        }
        return out;
    }
};

} // namespace


// What a client reads on every page of every family, in the English and the United States
// editions: the degree sign (not the ordinal one), one blank between a figure and its unit,
// labels and values that agree, and no lone placeholder under the tables.
TEST_F(ReportTexts, pagesReadCleanlyInEveryFamily)
{
    // Lives through all the runs, so that a message box raised in one of them does not leave the
    // test waiting for a user.
    MessageBoxCloser boxes;
    const QRegularExpression ordinal(QStringLiteral("\\d\\s*\u00BA[CF]"));
    // Finds two or more blanks before a figure, as in "Power:  12". One leading blank, as in " 1
    // unit", is allowed. The caller puts a bracket before the text so that blanks at its very
    // start have something to follow.
    const QRegularExpression doubleBlank(QStringLiteral("\\S\\s{2,}\\d|\\[\\s{2,}\\d"));
    // Finds "12W" but lets "12 W" pass. It also finds "Kg" with a capital, a figure stuck to a
    // colon as in "Power:5", a blank just after an opening bracket, and a degree sign before K.
    const QRegularExpression unitGlued(QStringLiteral("\\d(W|V|kg|Kg|dB)\\b|\\bKg\\b|\\w:\\d|\\w\\(\\s|W/\u00B0K"));
    // Takes apart the lines made by pageTexts: page, row, column, text. The last group is greedy
    // and runs to the final bracket, so a text may hold brackets itself. A text with a line break
    // does not match and stops the test.
    const QRegularExpression cellOf(QStringLiteral("^(\\d+) (\\d+),(\\d+): \\[(.*)\\]$"));
    struct Expect
    {
        Family family;
        int page, row, col;
        const char *pattern; // the cell's whole text; empty: the cell is empty
    };
    // One table serves both editions: where the unit depends on the edition the pattern takes
    // either, as in [CF] or (mm|in), and [\d.]+ leaves room for decimals. A blank after the ^ is
    // part of the expected text.
    const Expect expected[] = {
        {Family::Cooling, 4, 18, 13, "^ \\d+ W \\(\\d+ \u00B0[CF], \\d+ \u00B0[CF]\\)$"},
        {Family::Cooling, 4, 25, 9, "^[\\d.]+ x [\\d.]+ x [\\d.]+ (mm|in)$"},
        {Family::Fans, 3, 33, 3, "^Electrical power consumption \\(W\\)$"},
        {Family::FanBox, 3, 13, 4, "^ 1 Fanbox fan \\(FBX-\\d+\\)$"},
        {Family::FanBox, 3, 24, 6, "^223 x 223 x 90 mm$"},
        {Family::FanBox, 3, 24, 9, "^\\d+ x \\d+ x \\d+ mm$"},
        {Family::WaterSide, 6, 22, 14, ""},
        {Family::WaterRoof, 6, 22, 14, "^Characteristics$"},
        {Family::AirToAir, 7, 11, 5, "^ 1 unit AAL\\d+ \\(SIDE\\)$"},
        {Family::AirToAir, 7, 17, 3, "^Necessary power:$"},
        {Family::AirToAir, 7, 19, 3, "^Power of the side solution:$"},
        {Family::AirToAir, 7, 19, 11, "^ \\d+ W$"},
        {Family::AirToAir, 7, 26, 9, "^ \\d+ kg$"},
        {Family::AirToAir, 7, 35, 3, ""},
        {Family::Heaters, 8, 12, 5, "^ 1 RESISTANCE HEATER \\(HU-\\d+-230\\) provides \\d+ W$"},
        {Family::Heaters, 8, 26, 9, "^[\\d.]+ x [\\d.]+ x [\\d.]+ (mm|in)$"},
        {Family::Heaters, 8, 28, 9, "^\\d+-\\d+ V$"},
    };
    for (int language : {1, 6}) {
        for (Family family : {Family::Cooling, Family::Fans, Family::FanBox, Family::WaterSide, Family::WaterRoof,
                              Family::AirToAir, Family::Heaters}) {
            SCOPED_TRACE("language " + std::to_string(language) + " family " + std::to_string(int(family)));
            runFamily(family, language);
            const QStringList cells = pageTexts();
            // The checks below look for bad texts, so a report that came out empty would pass
            // them. More than 60 filled cells show that the run really wrote its pages.
            ASSERT_GT(cells.size(), 60);
            // Filled cells counted by page and row, under keys such as "7 19".
            QHash<QString, int> filledInRow;
            for (const QString &line : cells) {
                const auto m = cellOf.match(line);
                ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
                const QString text = m.captured(4);
                ++filledInRow[m.captured(1) + u' ' + m.captured(2)];
                EXPECT_FALSE(ordinal.match(text).hasMatch()) << qPrintable(line);
                EXPECT_FALSE(doubleBlank.match(u'[' + text).hasMatch()) << qPrintable(line);
                EXPECT_FALSE(unitGlued.match(text).hasMatch()) << qPrintable(line);
            }
            // A placeholder is a value in its table, never a row of its own.
            for (const QString &line : cells) {
                // A second pass, since the counts have to be complete first. A row holding a label
                // and "-" counts 2 and passes; a row holding just "-" counts 1 and fails.
                const auto m = cellOf.match(line);
                if (m.captured(4).trimmed() == QLatin1String("-"))
                    EXPECT_GT(filledInRow.value(m.captured(1) + u' ' + m.captured(2)), 1) << qPrintable(line);
            }
            for (const Expect &e : expected) {
                if (e.family != family)
                    continue;
                // Read from the sheet itself and not from the listed cells, which leave out the
                // empty ones that some entries expect.
                const Sheet &sheet = reportGrids().grid(reportGridOfPage(e.page)).sheet();
                const QString text = sheet.text(e.row, e.col);
                // An empty regular expression matches whatever it is given, so a cell that must be
                // empty needs its own check.
                if (*e.pattern == 0)
                    EXPECT_TRUE(text.trimmed().isEmpty()) << e.page << " " << e.row << "," << e.col << ": " << qPrintable(text);
                else
                    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(e.pattern)).match(text).hasMatch())
                        << e.page << " " << e.row << "," << e.col << ": " << qPrintable(text);
            }
            // The fan's diagram is captioned as its reference begins.
            if (family == Family::Fans) {
                // The reference is the last word of the cell. Its first five characters must stand
                // in the SVG as a whole text between tags: for a reference FV123X the search is
                // for ">FV123<".
                const QString fan = reportGrids().fpSpread7.sheet().text(11, 4).section(u' ', -1);
                ASSERT_TRUE(fan.startsWith(QLatin1String("FV"))) << qPrintable(fan);
                // Dibujo_Ventilador is a global that names the diagram of the fan from this run,
                // so the file has to be opened before the next family runs.
                QFile diagram(QStringLiteral(VETRISOL_RESOURCES_DIR "/esquemas/%1.jpg.svg").arg(Dibujo_Ventilador));
                ASSERT_TRUE(diagram.open(QIODevice::ReadOnly)) << qPrintable(diagram.fileName());
                EXPECT_TRUE(QString::fromUtf8(diagram.readAll()).contains(u'>' + fan.left(5) + u'<')) << qPrintable(fan);
            }
            // TearDown does not run between two turns of the loop, so the window and the enclosure
            // count are put back here and the next family starts from nothing.
            window.reset();
            Numero_Armarios = 0;
        }
    }
}

// Page 1's green heading of the map shows only over a weather station: without one (indoor,
// or outdoor with no station chosen) the page shows no empty bar above its footer.
TEST_F(ReportTexts, pageOneShowsTheMapHeadingOnlyWithItsStation)
{
    MessageBoxCloser boxes;
    const QRgb green = qRgb(0x00, 0x95, 0x30);
    struct Case { bool outdoor; const char *station; bool bar; };
    // A town alone, "Vigo", is not a station; "Vigo (Spain)" is. The first case comes again at the
    // end, after the one with a map, to show that the heading also goes away once it has been
    // shown.
    for (const Case c : {Case{false, "", false}, Case{true, "", false}, Case{true, "Vigo", false},
                         Case{true, "Vigo (Spain)", true}, Case{false, "", false}}) {
        SCOPED_TRACE(std::string(c.outdoor ? "outdoor " : "indoor ") + c.station);
        loadEdition(1);
        Frm_Principal_NewDesign &w = start(1);
        fillCoolingProject(w);
        Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
        if (c.outdoor)
            w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
        for (int tab = 1; tab <= 4; ++tab)
            toTab(w, tab);
        w.solutionPage()->chk_climatizacion->setChecked(true);
        // Set directly between the input tabs and the run, so that the report is built from
        // exactly this text and not from a choice made on a page.
        Texto_Ubicacion = QString::fromUtf8(c.station);
        toTab(w, 5);
        toTab(w, 6);
        const Sheet &page1 = reportGrids().fpSpread1.sheet();
        // A coloured bar leaves no trace in the cell texts, so the page is painted and its pixels
        // are counted.
        const QImage image = paintedSheet(page1);
        // Pictures are kept just when the variable names a folder. Cases with the same outcome
        // share a file name, so the latest one stays.
        if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
            image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/page1_%1.png").arg(c.bar ? "map" : "plain"));
        const SheetGeometry g(page1);
        // The footer moves with the map: it starts at row 80 below a map and at row 55 on the
        // shortened page.
        const int footer = c.bar ? 80 : 55;
        // The cell holds no more than the first 254 characters of the footer text, so the expected
        // text is cut to the same length.
        EXPECT_EQ(page1.text(footer, 1), Cargar_Texto(9971).left(254));
        EXPECT_EQ(page1.text(53, 3), c.bar ? Cargar_Texto(9908) : QString());
        // Looks from row 50 to the row above the footer, so to 79 or to 54. The margin of 1000
        // pixels lets stray green pass, and comparing with c.bar checks presence and absence in
        // one line.
        EXPECT_EQ(pixelsOf(image, g, 50, footer - 1, green) > 1000, c.bar);
        // The sections above keep their bars.
        EXPECT_GT(pixelsOf(image, g, 45, 45, green), 1000);
        window.reset();
        // Both the enclosure count and the location text are global and would otherwise leak into
        // the next case.
        Numero_Armarios = 0;
        Texto_Ubicacion.clear();
    }
}

// The results window's drawing printed from its toolbar on a computer without a printer: a
// file named and titled as the drawing, white paper with dark lines (the door frames too) and the
// enclosure in its colour, and every dimension figure clear of the views.
TEST_F(ReportTexts, resultsDrawingPrintsOnWhiteInTheEnclosureColour)
{
    MessageBoxCloser boxes;
    loadEdition(1);
    Frm_Principal_NewDesign &w = start(1);
    fillCoolingProject(w);
    Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
    w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
    // The second enclosure is a copy that differs in height alone. Its slot is filled before the
    // count goes to 2, so the program does not meet an unfilled enclosure.
    Armarios[1] = Armarios[0];
    Armarios[1].ALTO = 1800;
    Numero_Armarios = 2;
    for (int tab = 1; tab <= 4; ++tab)
        toTab(w, tab);
    // The light grey of the steel colours, chosen on the enclosure page.
    QTreeWidget *colours = w.enclosurePage()->PropertiesListColors[0];
    ASSERT_FALSE(colours->isHidden());
    QTreeWidgetItem *light = nullptr;
    // Stops at the first row whose second column holds "7035". Without one the pointer stays null
    // and the assertion below ends the test before it is used.
    for (int i = 0; i < colours->topLevelItemCount() && !light; ++i)
        if (colours->topLevelItem(i)->text(1).contains(QLatin1String("7035")))
            light = colours->topLevelItem(i);
    ASSERT_TRUE(light);
    colours->setCurrentItem(light);
    // Taken from the chosen row, so the checks on screen and on paper follow the colour table and
    // not a value written here.
    const QColor colour = colourItemOf(light).value;
    w.solutionPage()->chk_climatizacion->setChecked(true);
    // The run stops at tab 5: the results window is under test here, not the report.
    toTab(w, 5);
    frm_resultados *results = frm_resultados::instance();
    results->Pb_Boton2_Click(3);
    QApplication::processEvents();

    // On screen: in its colour, every figure clear of the views.
    DrawingView *view = results->VDPro1;
    view->refresh();
    // A shape with no colour of its own, on layer "0", must come out in the chosen enclosure
    // colour.
    EXPECT_EQ(view->drawing().resolve(DrawingColour(), QStringLiteral("0")), colour);
    QList<QRectF> views;
    // Outlines are rectangle or path items, figures are text items. Each outline shrinks by 5 on
    // every side, so 0 to 100 becomes 5 to 95 and a figure that just touches a border does not
    // count as overlapping.
    for (QGraphicsItem *item : view->scene()->items())
        if (item->type() == QGraphicsRectItem::Type || item->type() == QGraphicsPathItem::Type)
            views << item->sceneBoundingRect().adjusted(5, 5, -5, -5);
    int figures = 0;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item)) {
            ++figures;
            for (const QRectF &v : views)
                EXPECT_FALSE(text->sceneBoundingRect().intersects(v)) << qPrintable(text->text());
        }
    // With no figures found the overlap loop would pass without checking a thing; at least five
    // must be there.
    EXPECT_GE(figures, 5);

    // The toolbar's print.
    const QDir data(ProgramPaths::dataFolder());
    QAction *print = results->ActiveBar21->findChild<QAction *>(QStringLiteral("miPrint"));
    ASSERT_TRUE(print);
    // The print runs to its end within this call, so the file can be looked for straight away.
    print->trigger();
    const QStringList pdfs = data.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    // Exactly one PDF: none was there before, and the print wrote a single file.
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs[0].startsWith(Cargar_Texto(31670) + u' ')) << qPrintable(pdfs[0]);
    ASSERT_FALSE(boxes.texts().isEmpty());
    // The message must name the file with the separators of the platform, as it is shown to a
    // user.
    EXPECT_TRUE(boxes.texts().last().contains(QDir::toNativeSeparators(data.filePath(pdfs[0]))));

    // Titled as the drawing it is.
    QProcess words;
    // The "-" sends the text to standard output. pdftotext has to be on the search path; if it
    // cannot start, the wait returns false and the test stops there.
    words.start(QStringLiteral("pdftotext"), {data.filePath(pdfs[0]), QStringLiteral("-")});
    ASSERT_TRUE(words.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(words.readAllStandardOutput()).contains(Cargar_Texto(31670)));

    QTemporaryDir pngs;
    QProcess render;
    // At 300 dots per inch the thickness of a line shows in the number of dark pixels. The tool
    // adds the page number to the given name, so the result is found by listing the folder; one
    // picture means one page.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                              data.filePath(pdfs[0]), pngs.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QStringList pages = QDir(pngs.path()).entryList({QStringLiteral("*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage sheet(pngs.filePath(pages[0]));
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        sheet.save(QString::fromLocal8Bit(dir) + QStringLiteral("/results_drawing_print.png"));
    int white = 0, dark = 0, filled = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            // Each comparison adds 1 when true. The fill allows a small drift over the three
            // channels together: differences of 4, 4 and 3 make 11 and count, 4, 4 and 4 make 12
            // and do not.
            const QColor c = sheet.pixelColor(x, y);
            white += c == Qt::white;
            dark += c.lightness() < 80;
            filled += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                          + std::abs(c.blue() - colour.blue()) < 12;
        }
    // The limits are shares of the page: over half white, over a twentieth in the enclosure
    // colour. On 2480 by 3508 pixels that is 4,349,920 and 434,992, with 43,499 for the dark
    // lines. A picture that failed to load gives 0 and fails, since 0 is not greater than 0.
    const int all = sheet.width() * sheet.height();
    EXPECT_GT(white, all / 2);
    EXPECT_GT(filled, all / 20);
    // Lines as heavy on paper as on screen (hairlines give half as many dark pixels).
    EXPECT_GT(dark, all / 200) << dark << " of " << all;
}
