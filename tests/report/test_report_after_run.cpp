// The report a user gets from the main window after a run: the pages of the last run only,
// the figures of the heater page, the footers and diagrams as painted, the printed pages, and
// the United States units. Every case goes through the real windows: the pages, the ticks,
// the run, the report viewer, the print buttons on a computer without a printer.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"
#include "../support/sheet_image.h"
#include "../support/modal_answers.h"
#include "common/qt_prompts_dialog.h"
#include "../support/python_reader.h"
#include "export_fixtures.h"
#include "common/number_text.h"
#include "inputs/project_data_page.h"
#include "mainwindow/main_window.h"
#include "project/project_file_window.h"
#include "report/libreoffice_conversion.h"
#include "report/report_export.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "report/sheet_print.h"
#include "report/sheet_print_view.h"
#include "results/results_window.h"
#include "enclosure/enclosure_choice.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QToolButton>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool listed(const QString &page)
{
    const ReportPageList &list = frm_ver::instance()->pageList();
    return std::find(list.pagina.begin(), list.pagina.end(), page) != list.pagina.end();
}

// Decimals of every number in a text ("433.13 W" -> 2).
int mostDecimals(const QString &text)
{
    int most = 0;
    static const QRegularExpression number(QStringLiteral("\\d*\\.(\\d+)"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        most = std::max(most, int(it.next().captured(1).size()));
    return most;
}

class ReportAfterRun : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        ReportPrintJob::setIgnorePrinters(true);
    }
    void TearDown() override
    {
        ReportPrintJob::setIgnorePrinters(false);
        Numero_Armarios = 0;
        Idioma = 0;
        MainWindowTest::TearDown();
    }

    // The cooling project of the English edition on the solution page.
    Frm_Principal_NewDesign &toSolutionPage(int language = 1)
    {
        Frm_Principal_NewDesign &w = start(language);
        fillCoolingProject(w);
        Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
        for (int tab = 1; tab <= 4; ++tab)
            w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
        return w;
    }
    // 50 W in the steel enclosure, -3 °C and 80 % outside: heaters are ticked.
    Frm_Principal_NewDesign &coldProject(int language = 1)
    {
        Frm_Principal_NewDesign &w = start(language);
        fillHeaterProject(w);
        return w;
    }
    void toTab(Frm_Principal_NewDesign &w, int tab)
    {
        w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
    }
    QStringList pdfs() const
    {
        return QDir(ProgramPaths::dataFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    }
    QString newestPdf() const { return QDir(ProgramPaths::dataFolder()).filePath(pdfs().value(0)); }
    // Shows the report page of that number and prints it; the path of the PDF written.
    QString printPage(const QString &page)
    {
        frm_ver *viewer = frm_ver::instance();
        viewer->pb_first1_Click();
        for (int k = 0; k < 9 && viewer->pageList().pagina[leadingNumber(viewer->fld_numero1->text())] != page; ++k)
            viewer->pb_next1_Click();
        viewer->pb_imprimir_Click();
        return newestPdf();
    }
};


// Whether anything but white is painted in that part of a row.
bool inked(const QImage &image, const SheetGeometry &g, int row, int fromCol, int toCol)
{
    const QRect r = g.blockRect(Block{fromCol, row, toCol, row});
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

// The page on show saved from the report under a name typed without an ending: the kind picked
// in the save dialog gives the ending, and the Excel kind leaves one file only (the workbook it
// is converted from is not left beside it; without LibreOffice the user is told where it is).
TEST_F(ReportAfterRun, theKindPickedInTheSaveDialogGivesTheEndingOfANameTypedWithoutOne)
{
    Frm_Principal_NewDesign &w = toSolutionPage();
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    frm_ver *viewer = frm_ver::instance();
    ASSERT_TRUE(viewer->isVisible());
    const bool converts = !LibreOffice::program().isEmpty();
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    struct Case { int filter; QStringList files; };
    const Case cases[] = {
        {1, {QStringLiteral("page.HTM")}},
        {2, {QStringLiteral("page.TXT")}},
        {0, {converts ? QStringLiteral("page.XLS") : QStringLiteral("page.XLSx")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        QTemporaryDir out;
        user.file(out.filePath(QStringLiteral("page")), c.filter);
        if (c.filter == 0 && !converts)
            user.button(QMessageBox::Ok);
        viewer->pb_salvar1->click();
        ASSERT_TRUE(user.done());
        // An HTML page writes its pictures beside it; nothing else is there.
        QStringList files = QDir(out.path()).entryList(QDir::Files);
        files.removeIf([](const QString &f) { return f.startsWith(QLatin1String("page_")) && f.endsWith(QLatin1String(".png")); });
        EXPECT_EQ(files.join(u'|'), c.files.join(u'|'));
    }
    if (!converts)
        EXPECT_TRUE(user.texts.last().contains(QLatin1String("page.XLSx"))) << qPrintable(user.texts.last());
}

TEST_F(ReportAfterRun, aFamilyNoLongerTickedLeavesNoPageAfterTheNextRun)
{
    Frm_Principal_NewDesign &w = toSolutionPage();
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    ASSERT_TRUE(listed(QStringLiteral("4")));

    // Back to the solution page (not an input page), fans instead of air conditioners.
    toTab(w, 4);
    w.solutionPage()->chk_climatizacion->setChecked(false);
    w.solutionPage()->chk_ventilador->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    EXPECT_EQ(Informe_Climatizadores, 0);
    EXPECT_FALSE(listed(QStringLiteral("4")));
    EXPECT_TRUE(listed(QStringLiteral("3")));
    EXPECT_EQ(frm_ver::instance()->fld_total1->text(), QStringLiteral("2"));

    // And back: after the fans run, an air-conditioners run lists no fan page.
    toTab(w, 4);
    w.solutionPage()->chk_ventilador->setChecked(false);
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    EXPECT_EQ(Informe_Ventiladores, 0);
    EXPECT_FALSE(listed(QStringLiteral("3")));
    EXPECT_TRUE(listed(QStringLiteral("4")));
    EXPECT_EQ(frm_ver::instance()->fld_total1->text(), QStringLiteral("2"));
}

TEST_F(ReportAfterRun, theHeaterFiguresAgreeOnPageOnePageEightAndTheResultsAndTheDiagramIsPlaced)
{
    Frm_Principal_NewDesign &w = coldProject();
    for (int tab = 1; tab <= 4; ++tab)
        toTab(w, tab);
    ASSERT_TRUE(w.solutionPage()->chk_calefactoras->isChecked());
    toTab(w, 5);
    toTab(w, 6);
    ASSERT_TRUE(listed(QStringLiteral("8")));

    const Sheet &page1 = reportGrids().fpSpread1.sheet();
    const Sheet &page8 = reportGrids().fpSpread6.sheet();
    const QString required = page8.text(17, 9);
    EXPECT_EQ(page1.text(50, 14), required);
    EXPECT_NEAR(leadingNumber(required), Potencia_Calefaccion, 0.005) << qPrintable(required);
    EXPECT_NE(leadingNumber(required), leadingNumber(generalNumberText(Potencia_A_Evacuar)));
    const QString text3 = frm_resultados::instance()->Text3->toPlainText();
    EXPECT_TRUE(text3.contains(required.trimmed())) << qPrintable(text3);
    for (const QString &t : {required, page8.text(18, 9), page8.text(12, 5), text3})
        EXPECT_LE(mostDecimals(t), 2) << qPrintable(t);

    // The diagram of the range under its heading, above the footer, painted.
    EXPECT_FALSE(page8.text(44, 3).trimmed().isEmpty());
    const std::vector<PictureRegion> pictures = page8.pictureRegions();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].block.row, 45);
    EXPECT_LT(pictures[0].block.row2, page8.rowCount() - 4);
    const QImage image = paintedSheet(page8);
    EXPECT_TRUE(inked(image, SheetGeometry(page8), 50, 3, 19));
}

TEST_F(ReportAfterRun, theRoofSolutionsDiagramStaysInItsRowsAndTheFooterIsPaintedWhole)
{
    Frm_Principal_NewDesign &w = toSolutionPage();
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    ASSERT_TRUE(frm_resultados::instance()->text2->toPlainText().contains(QLatin1String("B- ")));

    const Sheet &sheet = reportGrids().fpSpread3.sheet();
    const int footer = sheet.rowCount() - 4;
    ASSERT_EQ(sheet.text(footer, 2), Cargar_Texto(9971));
    for (const PictureRegion &p : sheet.pictureRegions())
        EXPECT_LT(p.block.row2, footer) << p.block.row << ".." << p.block.row2;

    // Each footer line runs on over the columns after its own, on screen and on paper.
    const QImage image = paintedSheet(sheet);
    const SheetGeometry g(sheet);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(inked(image, g, footer + k, 4, 6)) << "footer line " << k + 1;
    const QString pdf = printPage(QStringLiteral("4"));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.simplified().contains(Cargar_Texto(9971).simplified())) << qPrintable(text);
}

TEST_F(ReportAfterRun, printedPagesBreakOutsidePicturesAndMergedCells)
{
    Frm_Principal_NewDesign &w = toSolutionPage();
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);

    // Each picture of the page is placed whole on one printed page.
    const QString pdf = printPage(QStringLiteral("4"));
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    const qsizetype pictures = reportGrids().fpSpread3.sheet().pictureRegions().size();
    ASSERT_GE(pictures, 2);
    EXPECT_EQ(rows.size() - 2, pictures) << qPrintable(rows.join(u'\n'));  // two heading lines

    // The layout: no page ends inside a span or a picture; a picture taller than a page is scaled.
    Sheet tall(120, 19);
    tall.setStaticText(1, 1, QStringLiteral("Tall"));
    QImage blue(40, 300, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    tall.setBlockPicture(Block{2, 30, 18, 110}, blue, QStringLiteral("blue.png"));
    tall.addSpan(2, 30, 17, 81);
    tall.addSpan(2, 10, 10, 15);
    PrintSettings byFactor;
    byFactor.scalingMode = 2;
    byFactor.scaleFactor = 1.0;
    const QSizeF page(700, 1000);
    const SheetPrintLayout layout = layoutSheetPrint(tall, SheetGeometry(tall), byFactor, page);
    EXPECT_LT(layout.scale, 1.0);
    for (std::size_t k = 0; k < layout.pages.size(); ++k) {
        const Block &b = layout.pages[k];
        for (const Block &kept : {Block{2, 30, 18, 110}, Block{2, 10, 11, 24}})
            EXPECT_FALSE(b.row > kept.row && b.row <= kept.row2) << b.row;
        int printed = 0;  // the rows the page prints
        for (const auto &[first, last] : layout.pageRows[k])
            printed += SheetGeometry(tall).blockRect(Block{b.col, first, b.col2, last}).height();
        EXPECT_LE(printed * layout.scale, page.height() + 1);
    }
}

// Printing to a PDF at 300 dpi made font engines that the screen then took for its own fonts
// of the same pixel size: every menu entry's text was drawn a few pixels high until restart.
TEST_F(ReportAfterRun, menusKeepTheirSizeAfterAllPagesArePrinted)
{
    Frm_Principal_NewDesign &w = start(1);
    // A design project of two enclosures, its power from the equipment list (page 2).
    QFile golden(QStringLiteral(VETRISOL_FIXTURES_DIR "/project/golden_full.cli"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QByteArray project = golden.readAll();
    project.replace("TIPO_PROYECTO=3", "TIPO_PROYECTO=1").replace("TIPO_PROYECTO2=3", "TIPO_PROYECTO2=1");
    const QString path = work.filePath(QStringLiteral("design.cli"));
    QFile design(path);
    ASSERT_TRUE(design.open(QIODevice::WriteOnly));
    design.write(project);
    design.close();
    openProjectFile(path);
    w.projectDataPage->fld_intensidad->setText(QStringLiteral("10"));
    toTab(w, 4);
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    frm_ver *viewer = frm_ver::instance();
    ASSERT_GE(leadingNumber(viewer->fld_total1->text()), 3);
    ASSERT_TRUE(listed(QStringLiteral("2")));

    QMenu *file = w.menuBar()->actions().value(0)->menu();
    ASSERT_TRUE(file);
    const auto opened = [&] {
        file->popup(w.mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        const QImage painted = file->grab().toImage();
        file->hide();
        return painted;
    };
    const QSize hint = file->sizeHint();
    const QImage before = opened();
    const double points = QFontInfo(file->font()).pointSizeF();
    ASSERT_GT(hint.height(), 40);

    // The boxes the user meets: the real ones, closed as a user pressing Enter would.
    MessageBoxCloser boxes;
    for (int attempt = 0; attempt < 3; ++attempt) {
        viewer->Command1->click();
        QApplication::processEvents();
        EXPECT_EQ(file->sizeHint(), hint) << attempt;
        EXPECT_EQ(QFontInfo(file->font()).pointSizeF(), points) << attempt;
        EXPECT_TRUE(opened() == before) << "the File menu is painted as before, attempt " << attempt;
    }
    EXPECT_FALSE(pdfs().isEmpty());
    EXPECT_EQ(boxes.texts().size(), 3) << qPrintable(boxes.texts().join(u'|'));
}

TEST_F(ReportAfterRun, theUnitedStatesEditionReportsInchesAndPrintsOnLetter)
{
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv"));  // over the English table
    Frm_Principal_NewDesign &w = coldProject(6);
    w.projectDataPage->Lst_metros_pulgadas->setCurrentIndex(1);
    for (int tab = 1; tab <= 4; ++tab)
        toTab(w, tab);
    ASSERT_TRUE(w.solutionPage()->chk_calefactoras->isChecked());
    toTab(w, 5);
    toTab(w, 6);

    const Sheet &page1 = reportGrids().fpSpread1.sheet();
    // 1000 x 600 x 400 mm, to the hundredth of an inch as the enclosure page and the results show them.
    const QString inches[3] = {QStringLiteral("39.37 in"), QStringLiteral("23.62 in"), QStringLiteral("15.75 in")};
    const QString results = frm_resultados::instance()->fld_armario2->toPlainText();
    for (int row = 25; row <= 27; ++row) {
        EXPECT_TRUE(page1.text(row, 3).endsWith(QLatin1String("(in)"))) << qPrintable(page1.text(row, 3));
        EXPECT_EQ(page1.text(row, 11), inches[row - 25]);
        EXPECT_TRUE(results.contains(inches[row - 25])) << qPrintable(results);
    }
    EXPECT_EQ(inches[2], inchText(400) + QStringLiteral(" in"));  // the enclosure page's figure

    const Sheet &page8 = reportGrids().fpSpread6.sheet();
    const QString size = page8.text(26, 9);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d)? x \\d+(\\.\\d)? x \\d+(\\.\\d)? in$")).match(size).hasMatch())
        << qPrintable(size);
    EXPECT_FALSE(size.contains(QLatin1String(" 0 in"))) << qPrintable(size);

    // Printed on US Letter, the inch captions on the painted page.
    const QString pdf = printPage(QStringLiteral("1"));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QLatin1String("612 x 792 pts (letter)"))) << qPrintable(info);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("(in)"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("(mm)"))) << qPrintable(text);

    // The severe-risk text of the heater page in this edition.
    EXPECT_TRUE(Cargar_Texto(9060).contains(QStringLiteral("-40°F")));
}

TEST_F(ReportAfterRun, otherEditionsPrintOnA4)
{
    Frm_Principal_NewDesign &w = toSolutionPage();
    w.solutionPage()->chk_climatizacion->setChecked(true);
    toTab(w, 5);
    toTab(w, 6);
    const QString info = run(QStringLiteral("pdfinfo"), {printPage(QStringLiteral("1"))});
    EXPECT_TRUE(info.contains(QLatin1String("(A4)"))) << qPrintable(info);
}

namespace {
// The text of each sheet of a PDF, ligatures spelt out, blanks simplified.
QStringList sheetTexts(const QString &pdf)
{
    QStringList sheets = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!sheets.isEmpty() && sheets.last().trimmed().isEmpty())
        sheets.removeLast();
    for (QString &text : sheets)
        text = text.normalized(QString::NormalizationForm_KC).simplified();
    return sheets;
}
// The sheets (from 0) that hold a picture.
QSet<int> sheetsWithPictures(const QString &pdf)
{
    QSet<int> out;
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype k = 2; k < rows.size(); ++k)
        out.insert(rows[k].simplified().section(u' ', 0, 0).toInt() - 1);
    return out;
}
QString leading(const QString &text, int words)
{
    return text.normalized(QString::NormalizationForm_KC).simplified().section(u' ', 0, words - 1);
}
// The sheet (from 0) of each picture of a PDF, in the order they are painted.
QList<int> pictureSheets(const QString &pdf)
{
    QList<int> out;
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype k = 2; k < rows.size(); ++k)
        out << rows[k].simplified().section(u' ', 0, 0).toInt() - 1;
    return out;
}
// The printed lines of each sheet, blanks simplified, empty lines left out.
QList<QStringList> sheetLines(const QString &pdf)
{
    QList<QStringList> out;
    for (const QString &sheet : run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f')) {
        QStringList lines;
        for (const QString &line : sheet.split(u'\n'))
            if (const QString l = line.normalized(QString::NormalizationForm_KC).simplified(); !l.isEmpty())
                lines << l;
        out << lines;
    }
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}
// The height in points of each printed word (as pdftotext boxes it: the font's ascent to its
// descent), per sheet.
QList<QMultiHash<QString, double>> wordHeights(const QString &pdf)
{
    QList<QMultiHash<QString, double>> out;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList pages = html.split(page);
    for (qsizetype k = 1; k < pages.size(); ++k) {
        QMultiHash<QString, double> heights;
        for (auto it = word.globalMatch(pages[k]); it.hasNext();) {
            const auto m = it.next();
            heights.insert(m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble());
        }
        out << heights;
    }
    return out;
}
// The blank before and after the green bars of each sheet (the width of the page's blocks),
// rendered at 36 dpi, in points; {-1, -1} on a sheet without one.
QList<std::pair<double, double>> sideMargins(const QString &pdf, const QString &folder)
{
    QList<std::pair<double, double>> out;
    const QString stem = QDir(folder).filePath(QStringLiteral("sheet"));
    for (const QString &old : QDir(folder).entryList({QStringLiteral("sheet-*.png")}))
        QFile::remove(QDir(folder).filePath(old));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), pdf, stem});
    QStringList files = QDir(folder).entryList({QStringLiteral("sheet-*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QImage image(QDir(folder).filePath(file));
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y) {
            int l = image.width(), r = -1;
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.green() > 110 && c.red() < 60 && c.blue() < 90) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                }
            if (r - l > image.width() / 3) {  // a bar, not a green caption
                left = std::min(left, l);
                right = std::max(right, r);
            }
        }
        const double points = 72.0 / 36;
        out << (right < 0 ? std::pair{-1.0, -1.0} : std::pair{left * points, (image.width() - 1 - right) * points});
    }
    return out;
}
} // namespace

// Every page of the report of each family (the cooling units of three and of two enclosures,
// fans, air-to-water and air-to-air exchangers, heaters), printed with all pages on A4 (EN,
// DE) and US Letter (USA), every sheet read back: the four footer lines share a sheet, at a
// size that reads on paper; what stands over a diagram in its block (heading, label, the rows
// between) is on its picture's sheet; no sheet holds only the footer or a title; each sheet's
// print is centred. The workbook of all pages, printed by LibreOffice, keeps the same rules on
// the edition's paper.
TEST_F(ReportAfterRun, printedSheetsKeepTheFooterAndEachHeadingWithItsBlock)
{
    MessageBoxCloser boxes;
    struct Edition { int language; const char *table; const char *over; };
    enum Family { Cooling, CoolingTwo, Fans, Water, AirToAir, Heaters };
    for (const Edition edition : {Edition{1, "EN", nullptr}, Edition{6, "EN", "USA"}, Edition{3, "DE", nullptr}}) {
        for (const Family family : {Cooling, CoolingTwo, Fans, Water, AirToAir, Heaters}) {
            const bool fans = family == Fans;
            const bool letter = edition.language == 6;
            SCOPED_TRACE(std::string(edition.over ? edition.over : edition.table) + " family " + std::to_string(int(family)));
            Texts::clear();
            Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(edition.table)));
            if (edition.over)
                Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(edition.over)));
            Frm_Principal_NewDesign &w = family == Heaters ? coldProject(edition.language) : start(edition.language);
            if (family != Heaters) {
                fillCoolingProject(w);
                Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
            }
            if (family == Cooling || family == CoolingTwo) {
                // Enclosures side by side, 1500 W, 40 °C outside: a side and a roof solution.
                for (int k = 1; k < (family == Cooling ? 3 : 2); ++k)
                    Armarios[k] = Armarios[0];
                Numero_Armarios = family == Cooling ? 3 : 2;
            }
            const bool cool = family == Fans || family == AirToAir;
            if (family != Heaters) {
                w.temperaturePage()->fld_te_max->setText(cool ? QStringLiteral("25") : QStringLiteral("40"));
                w.powerPage()->fld_pd_conocida->setText(cool ? QStringLiteral("300") : QStringLiteral("1500"));
            }
            for (int tab = 1; tab <= 4; ++tab)
                toTab(w, tab);
            if (family != Heaters) {
                w.solutionPage()->chk_climatizacion->setChecked(family == Cooling || family == CoolingTwo);
                w.solutionPage()->chk_ventilador->setChecked(family == Fans);
                w.solutionPage()->chk_inter_agua->setChecked(family == Water);
                w.solutionPage()->chk_inter_aire->setChecked(family == AirToAir);
            }
            toTab(w, 5);
            toTab(w, 6);
            const Workbook &grid = fans ? reportGrids().fpSpread7 : reportGrids().fpSpread3;
            if (family == Cooling || family == Fans)
                ASSERT_TRUE(listed(fans ? QStringLiteral("3") : QStringLiteral("4")));
            if (family == Cooling)
                ASSERT_EQ(grid.sheet().pictureRegions().size(), 2u);
            const int before = int(pdfs().size());
            frm_ver::instance()->Command1->click();
            ASSERT_EQ(int(pdfs().size()), before + 1);
            const QString pdf = newestPdf();
            const QStringList sheets = sheetTexts(pdf);
            const QList<QStringList> lines = sheetLines(pdf);
            const QList<int> pictures = pictureSheets(pdf);
            ASSERT_EQ(lines.size(), sheets.size());

            // Every page's footer whole on one sheet, the last of its page.
            QList<int> footerSheets;
            const auto footerLine = [](const QString &line) {
                for (int t = 9971; t <= 9974; ++t)
                    if (line.contains(leading(Cargar_Texto(t), 4)))
                        return true;
                return false;
            };
            for (int k = 0; k < sheets.size(); ++k) {
                int found = 0;
                for (int t = 9971; t <= 9974; ++t)
                    found += sheets[k].contains(leading(Cargar_Texto(t), 4));
                EXPECT_TRUE(found == 0 || found == 4) << "sheet " << k + 1 << ": " << found << " footer lines";
                if (found == 4)
                    footerSheets << k;
            }
            const int pages = int(leadingNumber(frm_ver::instance()->fld_total1->text()));
            EXPECT_GE(pages, 2);
            ASSERT_EQ(footerSheets.size(), pages);

            // The footer prints at 6 points or more on paper, after its page's scale (a word's
            // box is the font's ascent to descent, 1.17 times its size).
            const QList<QMultiHash<QString, double>> heights = wordHeights(pdf);
            for (int position = 1; position <= pages; ++position) {
                const int k = footerSheets[position - 1];
                for (int t = 9971; t <= 9974; ++t) {
                    QString longest;
                    for (const QString &word : Cargar_Texto(t).split(u' '))
                        if (word.size() > longest.size() && !word.contains(u'f'))  // no ligature
                            longest = word;
                    const QList<double> seen = heights.value(k).values(longest);
                    ASSERT_FALSE(seen.isEmpty()) << qPrintable(longest) << " on sheet " << k + 1;
                    EXPECT_GE(*std::min_element(seen.begin(), seen.end()) / 1.17, 5.95) << qPrintable(longest) << " on sheet " << k + 1;
                }
            }

            // On every page, each picture's heading, label and the rows between on its sheet.
            int placed = 0;
            for (int position = 1; position <= pages; ++position) {
                const int gridNumber = reportGridOfPage(int(leadingNumber(frm_ver::instance()->pageList().pagina[position])));
                ASSERT_GT(gridNumber, 0) << position;
                const Sheet &page = reportGrids().grid(gridNumber).sheet();
                const int firstSheet = position == 1 ? 0 : footerSheets[position - 2] + 1, lastSheet = footerSheets[position - 1];
                QList<int> onPage;
                for (const int k : pictures)
                    if (firstSheet <= k && k <= lastSheet)
                        onPage << k;
                // Two enclosures' cooling units and both their diagrams on two sheets of A4, as they
                // fit at a little more than a tenth less than the page's scale (the German
                // footer's lines wrap).
                if (family == CoolingTwo && !letter && gridNumber == 3)
                    EXPECT_EQ(lastSheet - firstSheet + 1, 2);
                std::vector<PictureRegion> regions = page.pictureRegions();
                std::sort(regions.begin(), regions.end(), [](const PictureRegion &a, const PictureRegion &b) { return a.block.row < b.block.row; });
                ASSERT_EQ(qsizetype(regions.size()), onPage.size()) << "page " << position;
                for (std::size_t i = 0; i < regions.size(); ++i) {
                    const Block &picture = regions[i].block;
                    for (int r = picture.row - 1; r >= std::max(1, picture.row - 30); --r) {
                        if (std::any_of(regions.begin(), regions.end(), [r](const PictureRegion &o) { return o.block.row <= r && r <= o.block.row2; }))
                            break;
                        QString text;
                        bool section = false;
                        for (int c = 1; c <= 19 && text.isEmpty(); ++c) {
                            text = page.text(r, c).trimmed();
                            section = !text.isEmpty() && page.cellOrDefault(r, c).back.isValid();
                        }
                        if (text.isEmpty())
                            continue;
                        QList<int> on;
                        for (int k = firstSheet; k <= lastSheet; ++k)
                            if (sheets[k].contains(leading(text, 3)))
                                on << k;
                        EXPECT_FALSE(on.isEmpty()) << qPrintable(text);
                        if (on.size() == 1) {
                            ++placed;
                            EXPECT_EQ(on[0], onPage[qsizetype(i)]) << qPrintable(text) << " (row " << r << ") on sheet " << on[0] + 1
                                                                 << ", its picture (row " << picture.row << ") on sheet " << onPage[qsizetype(i)] + 1;
                        }
                        if (section)
                            break;
                    }
                }
                // No sheet of the page holds only its footer, or only a title and a line or two.
                const PrintSettings &print = reportGrids().grid(gridNumber).sheet().printSettings();
                for (int k = firstSheet; k <= lastSheet; ++k) {
                    int rest = 0;
                    for (const QString &line : lines[k])
                        rest += !footerLine(line) && line != print.title.simplified();
                    EXPECT_TRUE(pictures.contains(k) || rest >= 4) << "sheet " << k + 1 << " of page " << position << ": "
                                                                   << qPrintable(lines[k].join(u'|'));
                }
            }
            EXPECT_GE(placed, family == Cooling ? 2 : 1);

            // Each sheet's print centred across the paper (to a point or two of the rendering).
            const QList<std::pair<double, double>> margins = sideMargins(pdf, work.path());
            ASSERT_EQ(margins.size(), sheets.size());
            for (int k = 0; k < margins.size(); ++k)
                if (margins[k].first >= 0)
                    EXPECT_NEAR(margins[k].first, margins[k].second, 5.0) << "sheet " << k + 1;

            // The fans page, with its footer, on a single sheet.
            if (fans) {
                const QString title = leading(grid.sheet().text(4, 3), 3);
                int onSheets = 0;
                for (const QString &text : sheets)
                    if (text.contains(title)) {
                        ++onSheets;
                        EXPECT_TRUE(text.contains(leading(Cargar_Texto(9974), 4)));
                    }
                EXPECT_EQ(onSheets, 1) << qPrintable(title);
            }

            // The workbook of all pages on the edition's paper, with the print's breaks; printed
            // by LibreOffice, each footer whole and with the block above it.
            if (family == Water || family == Heaters) {
                const QString book = work.filePath(QStringLiteral("all.xlsx"));
                QFile::remove(book);
                std::vector<Sheet> inOrder;
                for (int position = 1; position <= pages; ++position)
                    inOrder.push_back(reportGrids().grid(reportGridOfPage(int(leadingNumber(frm_ver::instance()->pageList().pagina[position])))).sheet());
                ASSERT_TRUE(exportReportPages(inOrder, book, AllPagesHooks{}).ok());
                ASSERT_TRUE(QFile::exists(book));
                const QJsonObject read = runPythonReader(exportfixtures::kXlsxReader, {book});
                const QJsonArray names = read["sheets"].toArray();
                ASSERT_EQ(names.size(), pages);
                for (const QJsonValue name : names)
                    EXPECT_EQ(read["data"][name.toString()]["paper"].toString(), letter ? QStringLiteral("1") : QStringLiteral("9"));
                if (exportfixtures::hasLibreOffice()) {
                    const QString converted = LibreOffice::convert(book, QStringLiteral("pdf"), work.path());
                    const QString info = run(QStringLiteral("pdfinfo"), {converted});
                    EXPECT_TRUE(info.contains(letter ? QLatin1String("612 x 792") : QLatin1String("595 x 842")) ||
                                info.contains(letter ? QLatin1String("612.0") : QLatin1String("595."))) << qPrintable(info);
                    const QList<QStringList> printed = sheetLines(converted);
                    const QSet<int> convertedPictures = sheetsWithPictures(converted);
                    int wholeFooters = 0;
                    for (int k = 0; k < printed.size(); ++k) {
                        const QString text = printed[k].join(u' ');
                        int found = 0;
                        for (int t = 9971; t <= 9974; ++t)
                            found += text.contains(leading(Cargar_Texto(t), 4));
                        EXPECT_TRUE(found == 0 || found == 4) << "workbook sheet " << k + 1 << ": " << found << " footer lines";
                        wholeFooters += found == 4;
                        int rest = 0;
                        for (const QString &line : printed[k])
                            rest += !footerLine(line);
                        EXPECT_TRUE(convertedPictures.contains(k) || rest >= 4)
                            << "workbook sheet " << k + 1 << ": " << qPrintable(printed[k].join(u'|'));
                    }
                    EXPECT_EQ(wholeFooters, pages);
                    // A page printed on more than one sheet has its breaks in the workbook.
                    int sheetOfPage = 0, page = 0;
                    for (int k = 0; k < printed.size() && page < pages; ++k) {
                        ++sheetOfPage;
                        const QString text = printed[k].join(u' ');
                        if (!text.contains(leading(Cargar_Texto(9974), 4)))
                            continue;
                        if (sheetOfPage > 1)
                            EXPECT_EQ(read["data"][names[page].toString()]["rowBreaks"].toArray().size(), sheetOfPage - 1) << "workbook page " << page + 1;
                        ++page;
                        sheetOfPage = 0;
                    }
                }
            }
            window.reset();
            Numero_Armarios = 0;
        }
    }
}

// The data-logger page's tables of hours per range, each printed whole on one sheet, on A4
// and US Letter, whatever the text of the conclusion above them takes.
TEST_F(ReportAfterRun, printedDataLoggerTablesStayWholeOnTheirSheet)
{
    for (const int language : {1, 6}) {
        SCOPED_TRACE(language);
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        if (language == 6)
            Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv"));
        Frm_Principal_NewDesign &w = toSolutionPage(language);
        w.solutionPage()->chk_climatizacion->setChecked(true);
        toTab(w, 5);
        toTab(w, 6);
        Informe_Datalogger = 1;
        frm_ver::instance()->inicio();
        ASSERT_TRUE(listed(QStringLiteral("9")));
        Sheet &page9 = reportGrids().fpSpread9.sheet();
        for (int r = 43; r <= 58; ++r)
            page9.setStaticText(r, 3, QStringLiteral("Conclusion line %1").arg(r));

        // The tables: the runs of filled rows of column 3 from row 64 on.
        std::vector<std::pair<QString, QString>> tables;
        for (int r = 64; r <= page9.rowCount(); ++r) {
            if (page9.text(r, 3).trimmed().isEmpty())
                continue;
            const int first = r;
            while (r < page9.rowCount() && !page9.text(r + 1, 3).trimmed().isEmpty())
                ++r;
            if (r > first)
                tables.emplace_back(page9.text(first, 3).simplified(), page9.text(r, 3).simplified());
        }
        ASSERT_GE(tables.size(), 4u);

        const QStringList sheets = sheetTexts(printPage(QStringLiteral("9")));
        ASSERT_GE(sheets.size(), 2);
        const auto tight = [](QString text) { return text.remove(u' '); };  // "< 0" prints as "<0"
        for (int k = 0; k < sheets.size(); ++k)
            for (const auto &[first, last] : tables)
                EXPECT_EQ(tight(sheets[k]).count(tight(first)), tight(sheets[k]).count(tight(last)))
                    << "sheet " << k + 1 << ": " << qPrintable(first) << " .. " << qPrintable(last);
        EXPECT_TRUE(sheets.last().contains(leading(Cargar_Texto(9974), 4)) ||
                    !sheets.join(u' ').contains(leading(Cargar_Texto(9974), 4)));
        Informe_Datalogger = 0;
        window.reset();
    }
}

// The fan's maximum current: its caption names amperes, the unit of the value beside it
// (the catalogue's figure, 1.3 times the power over the voltage).
TEST_F(ReportAfterRun, theFanCurrentIsShownInTheUnitItsCaptionNames)
{
    for (const char *table : {"EN", "DE"}) {
        SCOPED_TRACE(table);
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(table)));
        Frm_Principal_NewDesign &w = toSolutionPage(QLatin1String(table) == QLatin1String("EN") ? 1 : 3);
        w.temperaturePage()->fld_te_max->setText(QStringLiteral("25"));
        w.powerPage()->fld_pd_conocida->setText(QStringLiteral("300"));
        for (int tab = 1; tab <= 4; ++tab)
            toTab(w, tab);
        w.solutionPage()->chk_ventilador->setChecked(true);
        toTab(w, 5);
        toTab(w, 6);
        ASSERT_TRUE(listed(QStringLiteral("3")));
        const Sheet &page = reportGrids().fpSpread7.sheet();
        EXPECT_TRUE(page.text(34, 3).endsWith(QLatin1String("(A)"))) << qPrintable(page.text(34, 3));
        const double watts = leadingNumber(page.text(33, 7));
        const double volts = leadingNumber(page.text(26, 7));
        ASSERT_GT(watts, 0);
        ASSERT_GT(volts, 0);
        EXPECT_NEAR(leadingNumber(page.text(34, 7)), 1.3 * watts / volts, 0.001) << qPrintable(page.text(34, 7));
        // One fan is counted in the singular.
        EXPECT_TRUE(page.text(11, 4).startsWith(QStringLiteral("1 ") + Texts::require(31502) + u' ')) << qPrintable(page.text(11, 4));
        EXPECT_TRUE(page.text(18, 10).endsWith(QStringLiteral(" (1 ") + Texts::require(31502) + u')')) << qPrintable(page.text(18, 10));
        window.reset();
    }
}
