// The drawing on screen: the enclosure page's VDPro1, the rendered colours, zoom and pan,
// printing and saving as a picture.
#include "../support/print_qt.h"
#include "../support/modal_answers.h"
#include "../support/small_disk.h"
#include "common/qt_prompts_dialog.h"
#include "enclosure_test_support.h"

#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_drawing.h"
#include "enclosure/enclosure_page.h"
#include "common/catalogue.h"
#include "project/enclosure_colours.h"

#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QFontInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QTimer>
#include <QKeyEvent>
#include <QAction>
#include <functional>
#include <gtest/gtest.h>

#include <vector>

using EnclosureTest::enclosure;

namespace {

// Where a drawing point lands in an image rendered by renderImage.
QPoint pixelOf(const DrawingView &view, const QSize &size, QPointF p)
{
    const QRectF area = view.extentsWithMargin();
    const double k = std::min(size.width() / area.width(), size.height() / area.height());
    const double left = (size.width() - area.width() * k) / 2;
    const double top = (size.height() - area.height() * k) / 2;
    return QPoint(int(left + (p.x() - area.left()) * k), int(top + (area.bottom() - p.y()) * k));
}

class DrawingViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    }
    void TearDown() override { ProgramPaths::setProgramFolder(QString()); }

    // A red enclosure 800 x 1400 and one 600 x 2000 beside it.
    void drawSuite(DrawingView &view, qint16 dimensions = 0)
    {
        CargarPlanoAutocad(2, suite, view.drawing(), dimensions);
        Pintar_Color_Armario_Plano(colourValue(red), QStringLiteral("RAL 3000"), view.drawing());
        view.refresh();
    }

    const QColor red{175, 27, 30};
    const std::vector<Armario> suite{enclosure(1400, 800, 400), enclosure(2000, 600, 400)};
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    QTemporaryDir work;
};

} // namespace

TEST_F(DrawingViewTest, enclosurePageShowsTheSuiteInItsColour)
{
    EnclosurePage page;
    auto *view = page.findChild<DrawingView *>(QStringLiteral("VDPro1"));
    ASSERT_EQ(view, page.VDPro1);
    page.resize(1020, 650);
    page.show();
    drawSuite(*view);
    QApplication::processEvents();
    EXPECT_TRUE(view->isVisible());
    page.grab().save(work.filePath(QStringLiteral("enclosure_page.png")));

    const QSize size(600, 400);
    const QImage image = view->renderImage(size);
    // The handles are filled in the enclosure colour; the doors are open ground.
    EXPECT_EQ(image.pixelColor(pixelOf(*view, size, {705, 700})), red);
    EXPECT_EQ(image.pixelColor(pixelOf(*view, size, {800 + 705 * 0.75, 700 * 2000 / 1400.0})), red);
    EXPECT_EQ(image.pixelColor(pixelOf(*view, size, {400, 1000})), QColor(246, 246, 246));
    // Above the lower enclosure and beside the suite: background.
    EXPECT_EQ(image.pixelColor(pixelOf(*view, size, {400, 1800})), QColor(246, 246, 246));
    int coloured = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            coloured += image.pixelColor(x, y) == red ? 1 : 0;
    EXPECT_GT(coloured, 200);

    // A light colour stands on the near-black ground.
    Pintar_Color_Armario_Plano(colourValue(QColor(241, 240, 234)), QStringLiteral("ral 9016"), view->drawing());
    view->refresh();
    EXPECT_EQ(view->renderImage(size).pixelColor(pixelOf(*view, size, {400, 1000})), QColor(18, 0, 0));
    EXPECT_EQ(view->backgroundBrush().color(), QColor(18, 0, 0));
}

TEST_F(DrawingViewTest, viewHidesWhileTheSetIsBuiltAndClearsWithTheDrawing)
{
    DrawingView view;
    view.resize(400, 300);
    view.show();
    QList<bool> shown;
    QObject::connect(&view.drawing(), &Drawing::shownChanged, [&](bool on) { shown << on << view.isVisible(); });
    drawSuite(view);
    EXPECT_EQ(shown, QList<bool>({false, false, true, true}));
    EXPECT_FALSE(view.scene()->items().isEmpty());
    view.drawing().clear();
    view.refresh();
    EXPECT_TRUE(view.scene()->items().isEmpty());
}

TEST_F(DrawingViewTest, zoomsToExtentsZoomsAndPans)
{
    DrawingView view;
    view.resize(400, 300);
    view.show();
    drawSuite(view, -1);
    CargarPlanoAutocadClimatizador(view.drawing(), QStringLiteral("Cooling units (SIDE)"), 1000, 400,
                                   QStringLiteral("LATERAL"), 0);
    QApplication::processEvents();
    const QRectF extents = view.extentsWithMargin();
    const QRect shownArea = view.mapFromScene(QRectF(extents.left(), -extents.bottom(), extents.width(), extents.height()))
                                .boundingRect();
    // Fitted: the extents fill the view along one side (Qt keeps a few pixels free).
    EXPECT_TRUE(std::abs(shownArea.width() - view.viewport()->width()) <= 5 ||
                std::abs(shownArea.height() - view.viewport()->height()) <= 5);
    EXPECT_TRUE(view.viewport()->rect().adjusted(-1, -1, 1, 1).contains(shownArea));

    const double fitted = view.transform().m11();
    view.zoomIn();
    EXPECT_NEAR(view.transform().m11(), fitted * 1.25, 1e-9);
    view.zoomOut();
    EXPECT_NEAR(view.transform().m11(), fitted, 1e-9);
    QWheelEvent wheel(QPointF(200, 150), view.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_NEAR(view.transform().m11(), fitted * 1.2, 1e-9);

    // Dragging moves the drawing with the mouse.
    const QPointF before = view.mapToScene(view.viewport()->rect().center());
    auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {150, 120}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {100, 100}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {100, 100}, Qt::NoButton);
    const QPointF after = view.mapToScene(view.viewport()->rect().center());
    EXPECT_GT(after.x(), before.x());
    EXPECT_GT(after.y(), before.y());

    view.zoomToExtents();
    EXPECT_NEAR(view.transform().m11(), fitted, 1e-9);
    view.grab().save(work.filePath(QStringLiteral("results_drawing.png")));
}

TEST_F(DrawingViewTest, printsAndSavesThePicture)
{
    DrawingView view;
    drawSuite(view, -1);

    // As the results window prints without a printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = work.filePath(QStringLiteral("drawing.pdf"));
    printer.setOutputFileName(pdf);
    view.print(printer);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // The texts keep their fonts, and those fonts keep their size on screen: the printer's
    // font engines are not taken for the screen's.
    int texts = 0;
    for (QGraphicsItem *item : view.scene()->items())
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item)) {
            ++texts;
            EXPECT_EQ(text->font().hintingPreference(), QFont::PreferDefaultHinting);
            const QFont &font = text->font();
            EXPECT_NEAR(QFontInfo(font).pointSizeF(), font.pixelSize() * 72.0 / 96.0, 0.5) << qPrintable(text->text());
        }
    EXPECT_GT(texts, 0);

    const QString png = work.filePath(QStringLiteral("drawing.png"));
    prompts.reply(png);
    view.saveImageWithDialog();
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::SaveFile), 1);
    EXPECT_EQ(prompts.last().file.filter, Cargar_Texto(30707));
    const QImage saved(png);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(std::max(saved.width(), saved.height()), 1600);
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);

    // A folder that does not exist: one box, nothing written.
    const QString nowhere = work.filePath(QStringLiteral("no/such/folder/drawing.jpg"));
    prompts.reply(nowhere);
    view.saveImageWithDialog();
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("The file ") + nowhere));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// The picture saved over an older one on a disk with 64 KB left, through the real dialogs:
// the save is cut short, the user is told with the file and the reason, and the older picture
// keeps its bytes.
TEST_F(DrawingViewTest, aPictureCutShortByANearlyFullDiskKeepsTheOlderOneAndSaysSo)
{
    if (SmallDisk::runsElsewhere(1024))
        return;
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    DrawingView view;
    view.resize(640, 480);
    view.show();
    drawSuite(view);
    // The drawing as a bitmap takes megabytes; the older picture 100 KB.
    const QString file = SmallDisk::folder() + QStringLiteral("/plano.bmp");
    const QByteArray older(100 * 1024, 'o');
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    ASSERT_EQ(saved.write(older), older.size());
    saved.close();

    SmallDisk::fill(64 * 1024);
    ModalAnswers user;
    user.file(file);
    user.button(QMessageBox::Yes); // replace the file?
    user.button(QMessageBox::Ok);  // it could not be saved
    view.saveImageWithDialog();
    ASSERT_TRUE(user.done()) << "no message after the failed save";
    EXPECT_TRUE(user.texts.last().contains(file)) << qPrintable(user.texts.last());
    EXPECT_TRUE(user.texts.last().contains(QLatin1String("No space left"))) << qPrintable(user.texts.last());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), older);
    EXPECT_EQ(QDir(SmallDisk::folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("filler"), QStringLiteral("plano.bmp")}));
}

// A label wider than its unit ("GRUPOS DE CLIMATIZACIÓN (LATERAL)" over a narrow unit, or
// "TECHO" with its tall capitals): fitted, every painted text lies whole inside the view.
TEST_F(DrawingViewTest, fittedLabelsAreWholeInTheView)
{
    for (const auto &[label, mounting] : {std::pair{"GRUPOS DE CLIMATIZACIÓN (LATERAL)", "LATERAL"},
                                          std::pair{"TECHO", "TECHO"}}) {
        SCOPED_TRACE(label);
        DrawingView view;
        view.resize(300, 400);
        view.show();
        view.drawing().clear();
        CargarPlanoAutocadClimatizador(view.drawing(), QString::fromUtf8(label), 1600, 300, QString::fromLatin1(mounting), 0);
        QApplication::processEvents();
        int texts = 0;
        for (QGraphicsItem *item : view.scene()->items()) {
            auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
            if (!text)
                continue;
            ++texts;
            const QRect painted = view.mapFromScene(text->sceneBoundingRect()).boundingRect();
            EXPECT_TRUE(view.viewport()->rect().contains(painted))
                << text->text().toStdString() << " at " << painted.x() << "," << painted.y() << " " << painted.width()
                << "x" << painted.height() << " in " << view.viewport()->width() << "x" << view.viewport()->height();
        }
        EXPECT_GT(texts, 0);
    }
}

// Every colour of the catalogue, the unpainted finish too, stands out from its background on
// the enclosure page; the saved picture is drawn as on paper: white, the enclosures filled in
// their colour, dark outlines.
TEST_F(DrawingViewTest, everyCatalogueColourContrastsWithItsBackground)
{
    EnclosurePage page;
    DrawingView *view = page.VDPro1;
    page.resize(1020, 650);
    page.show();
    QList<ColourItem> colours = colourItemsFor(Cargar_Texto(63).toUpper(), Ruta_Base_Datos());
    const QList<ColourItem> polyester = colourItemsFor(Cargar_Texto(65).toUpper(), Ruta_Base_Datos());
    ASSERT_GE(colours.size(), 5);
    ASSERT_FALSE(polyester.isEmpty());
    colours += polyester;
    ASSERT_TRUE(std::any_of(colours.begin(), colours.end(), [](const ColourItem &c) { return c.unpainted; }));
    for (const ColourItem &colour : colours) {
        SCOPED_TRACE(colour.key.toStdString());
        CargarPlanoAutocad(2, suite, view->drawing(), -1);
        Pintar_Color_Armario_Plano(colourValue(colour.value), colour.key, view->drawing());
        view->refresh();
        QApplication::processEvents();
        const QColor ground = view->drawing().backgroundColour();
        EXPECT_GE(contrastRatio(colour.value, ground), 3.0) << ground.name().toStdString();
        EXPECT_EQ(view->backgroundBrush().color(), ground);  // on screen

        const QString file = work.filePath(QStringLiteral("drawing.png"));
        view->saveImage(file);
        const QImage saved(file);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.pixelColor(2, 2), QColor(Qt::white));
        int filled = 0, dark = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x) {
                filled += saved.pixelColor(x, y) == colour.value ? 1 : 0;
                dark += saved.pixelColor(x, y).lightness() < 60 ? 1 : 0;
            }
        EXPECT_GT(filled, saved.width() * saved.height() / 10);
        EXPECT_GT(dark, 2000);
        // The dimension lines and their figures take the colour that suits the background.
        const QColor figures = view->drawing().resolve(DrawingColour::entry(ForegroundEntry), QString());
        EXPECT_GE(contrastRatio(figures, ground), 3.0);
    }
}

namespace {
// Share of the image's pixels that are white, that are dark (outlines) and that are the colour.
struct Ink
{
    double white = 0, dark = 0, colour = 0;
};
Ink inkOf(const QImage &image, const QColor &colour)
{
    Ink ink;
    const double all = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink.white += c == Qt::white ? 1 : 0;
            ink.dark += c.lightness() < 80 ? 1 : 0;
            ink.colour += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                                  + std::abs(c.blue() - colour.blue()) < 12 ? 1 : 0;
        }
    ink.white /= all;
    ink.dark /= all;
    ink.colour /= all;
    return ink;
}

// Runs the entry of the view's context menu that has that text, as a user right-clicking
// the drawing and choosing it; `whileOpen` answers what the entry opens.
void chooseFromContextMenu(DrawingView &view, const QString &entry, const std::function<void()> &whileOpen = {})
{
    QTimer::singleShot(50, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                if (whileOpen)
                    QTimer::singleShot(100, whileOpen);
                menu->setActiveAction(action);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &enter);
                return;
            }
        menu->close();
        FAIL() << "no entry " << entry.toStdString();
    });
    const QPoint at = view.viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    QApplication::processEvents();
}
} // namespace

// The enclosure page's drawing in the light colours that stand on a dark ground on screen:
// printed from its context menu (to a PDF through the print dialog) and saved as a picture,
// it is a white page with dark outlines and the enclosures filled in their colour.
TEST_F(DrawingViewTest, lightColoursPrintAndSaveOnWhiteFromTheContextMenu)
{
    EnclosurePage page;
    DrawingView *view = page.VDPro1;
    page.resize(1020, 650);
    page.show();
    QApplication::processEvents();
    QList<ColourItem> colours = colourItemsFor(Cargar_Texto(63).toUpper(), Ruta_Base_Datos());
    colours += colourItemsFor(Cargar_Texto(65).toUpper(), Ruta_Base_Datos());
    int light = 0;
    for (const ColourItem &colour : colours) {
        const bool named = colour.unpainted || colour.key.contains(QLatin1String("7035"))
                           || colour.key.contains(QLatin1String("7032")) || colour.key.contains(QLatin1String("9016"));
        if (!named)
            continue;
        ++light;
        SCOPED_TRACE(colour.key.toStdString());
        CargarPlanoAutocad(2, suite, view->drawing(), 0);
        Pintar_Color_Armario_Plano(colourValue(colour.value), colour.key, view->drawing());
        view->refresh();
        QApplication::processEvents();
        // On screen the light colour keeps its contrasting dark ground.
        EXPECT_LT(view->backgroundBrush().color().lightness(), 60);

        const QString png = work.filePath(QStringLiteral("suite.png"));
        QFile::remove(png);
        prompts.reply(png);
        chooseFromContextMenu(*view, Cargar_Texto(30705));
        const QImage saved(png);
        ASSERT_FALSE(saved.isNull());
        const Ink picture = inkOf(saved, colour.value);
        if (colour.key.contains(QLatin1String("7035")))
            saved.save(QStringLiteral("/tmp/h57b/enclosure_saved.png"));
        EXPECT_GT(picture.white, 0.3);
        EXPECT_GT(picture.colour, 0.3);
        EXPECT_GT(picture.dark, 0.005);

        const QString pdf = work.filePath(QStringLiteral("suite.pdf"));
        QFile::remove(pdf);
        chooseFromContextMenu(*view, Cargar_Texto(30704), [pdf] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted);
        });
        ASSERT_TRUE(QFileInfo::exists(pdf));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  QStringLiteral("-singlefile"), pdf, work.filePath(QStringLiteral("sheet"))});
        ASSERT_TRUE(render.waitForFinished(30000));
        const QImage sheet(work.filePath(QStringLiteral("sheet.png")));
        ASSERT_FALSE(sheet.isNull());
        const Ink paper = inkOf(sheet, colour.value);
        EXPECT_GT(paper.white, 0.3);
        if (colour.key.contains(QLatin1String("7035")))
            sheet.save(QStringLiteral("/tmp/h57b/enclosure_print.png"));
        EXPECT_GT(paper.colour, 0.05);
        EXPECT_GT(paper.dark, 0.002);
    }
    EXPECT_GE(light, 4);
}
