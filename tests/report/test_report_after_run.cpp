// The report a user gets from the main window after a run: the pages of the last run only,
// the figures of the heater page, the footers and diagrams as painted, the printed pages, and
// the United States units. Every case goes through the real windows: the pages, the ticks,
// the run, the report viewer, the print buttons on a computer without a printer.
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"
#include "common/number_text.h"
#include "inputs/project_data_page.h"
#include "mainwindow/main_window.h"
#include "project/project_file_window.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "report/sheet_print.h"
#include "report/sheet_print_view.h"
#include "results/results_window.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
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
        fillCoolingProject(w);
        Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
        w.temperaturePage()->fld_te_max->setText(QStringLiteral("20"));
        w.temperaturePage()->fld_te_min->setText(QStringLiteral("-3"));
        w.temperaturePage()->fld_td_min->setText(QStringLiteral("10"));
        w.temperaturePage()->fld_Humedad->setText(QStringLiteral("80"));
        w.powerPage()->fld_pd_conocida->setText(QStringLiteral("50"));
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

// The sheet painted as on screen, at one pixel per sheet pixel.
QImage painted(const Sheet &sheet)
{
    const SheetGeometry g(sheet);
    const QRect area = g.blockRect(Block{1, 1, sheet.columnCount(), sheet.rowCount()});
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    SheetPaintOptions options;
    options.horizontalGridLines = options.verticalGridLines = options.activeCellFrame = false;
    paintSheet(p, sheet, g, area, options);
    p.end();
    return image;
}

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
    const QImage image = painted(page8);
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
    const QImage image = painted(sheet);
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
    for (const Block &b : layout.pages) {
        for (const Block &kept : {Block{2, 30, 18, 110}, Block{2, 10, 11, 24}})
            EXPECT_FALSE(b.row > kept.row && b.row <= kept.row2) << b.row;
        EXPECT_LE(SheetGeometry(tall).blockRect(b).height() * layout.scale, page.height() + 1);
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
    for (int row = 25; row <= 27; ++row) {
        EXPECT_TRUE(page1.text(row, 3).endsWith(QLatin1String("(in)"))) << qPrintable(page1.text(row, 3));
        EXPECT_EQ(mostDecimals(page1.text(row, 11)), 1) << qPrintable(page1.text(row, 11));
    }
    // 1000 x 600 x 400 mm.
    EXPECT_TRUE(page1.text(25, 11).contains(QLatin1String("39.4"))) << qPrintable(page1.text(25, 11));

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
