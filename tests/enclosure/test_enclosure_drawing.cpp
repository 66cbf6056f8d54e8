// The drawing of the enclosure set and the units as entity lists, the colours, the block file
// and its fallback, and the dimension texts.
#include "../support/print_qt.h"
#include "enclosure_test_support.h"

#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "enclosure/drawing.h"
#include "enclosure/enclosure_drawing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using EnclosureTest::enclosure;

namespace {

// Six significant digits without trailing zeros, so 800.0 reads "800" and 2000 / 1400 reads
// "1.42857". Expected scales go through this function too, which keeps rounding out of the
// comparison.
QString n(double v)
{
    return QString::number(v, 'g', 6);
}

// Built on n(), so coordinates follow the same rounding as sizes and scales.
QString pt(const QPointF &p)
{
    return QStringLiteral("(%1,%2)").arg(n(p.x()), n(p.y()));
}

// One line per entity, in drawing order.
QStringList describe(const Drawing &d)
{
    // Signs are kept, so a rectangle drawn downwards shows a negative height. Fill, line width and
    // line colour are left out of the text; tests that care about them read the entity itself.
    QStringList lines;
    for (const DrawingEntity &entity : d.entities()) {
        std::visit(
            [&](const auto &e) {
                using T = std::decay_t<decltype(e)>;
                // The last branch takes whatever is not a block, rectangle or dimension, and so
                // relies on text, position and height. A new kind of entity without these members
                // stops the build here until it gets a branch.
                if constexpr (std::is_same_v<T, BlockInsert>)
                    lines << QStringLiteral("insert %1 %2 x%3 y%4").arg(e.block, pt(e.base), n(e.xScale), n(e.yScale));
                else if constexpr (std::is_same_v<T, DrawingRectangle>)
                    lines << QStringLiteral("rect %1 %2x%3 %4").arg(pt(e.corner), n(e.width), n(e.height), e.layer);
                else if constexpr (std::is_same_v<T, LinearDimension>)
                    lines << QStringLiteral("dim %1-%2 @%3 %4").arg(pt(e.from), pt(e.to), pt(e.through), e.layer);
                else
                    lines << QStringLiteral("text \"%1\" %2 h%3").arg(e.text, pt(e.position), n(e.height));
            },
            entity);
    }
    return lines;
}

// The block is 800 wide and 1400 high, so an insert's scales are width / 800 and height / 1400.
const QString BlockName = QStringLiteral("enclosure_h1400_w800");

// Gives each test an empty drawing, scripted prompts and the program folder that holds the real
// block file. Tests call the drawing functions and compare the resulting entities, layers and
// palette, without a view.
class EnclosureDrawing : public ::testing::Test
{
protected:
    void SetUp() override { ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR)); }
    // The folder is program-wide state, and some tests point it at a temporary folder that is gone
    // afterwards, so it is reset here.
    void TearDown() override { ProgramPaths::setProgramFolder(QString()); }

    ScriptedPrompts prompts;
    // Declared after the prompts it refers to: members are built in order and destroyed in
    // reverse, so the scope ends before the prompts do.
    ScopedPrompts scope{prompts};
    Drawing drawing;
};

} // namespace

struct SetCase
{
    const char *name;
    std::vector<Armario> set;
    // Held apart from the set, because the two may disagree: the drawing stops at whichever is
    // smaller.
    qint16 count;
    // 0 asks for the bare front view; -1 adds the dimension lines and the top and side views.
    qint16 dimensions;
    QStringList expected;
};

TEST_F(EnclosureDrawing, enclosureSetEntities)
{
    const QString h = n(2000.0 / 1400);
    // In the first case the widths add up to 2000, so the side view starts at 2000 + 300 = 2300.
    // The top views start 250 above the fronts, at 2250, and dimension lines keep 50 away. In the
    // case with bad sizes, the enclosure of height 0 still takes its 500, but the width of -300
    // takes no room: the last one stands at 800 + 500 = 1300.
    const std::vector<SetCase> cases = {
        {"two enclosures 800 and 1200 wide with dimensions and views",
         {enclosure(2000, 800, 600), enclosure(2000, 1200, 600)}, 2, -1,
         {"insert " + BlockName + " (0,0) x1 y" + h, "insert " + BlockName + " (800,0) x1.5 y" + h,
          "dim (0,2000)-(800,2000) @(0,2050) COTA", "dim (0,0)-(0,2000) @(-50,0) COTA",
          "dim (800,2000)-(2000,2000) @(800,2050) COTA", "rect (0,2250) 800x600 0",
          "dim (0,2250)-(0,2850) @(-50,2550) COTA", "rect (800,2250) 1200x600 0", "rect (2300,0) 600x2000 0",
          "dim (2300,2000)-(2900,2000) @(2600,2050) COTA", "dim (2300,0)-(2300,2000) @(2250,1000) COTA"}},
        {"one enclosure 2000 x 600 x 500 with dimensions", {enclosure(2000, 600, 500)}, 1, -1,
         {"insert " + BlockName + " (0,0) x0.75 y" + h, "dim (0,2000)-(600,2000) @(0,2050) COTA",
          "dim (0,0)-(0,2000) @(-50,0) COTA", "rect (0,2250) 600x500 0", "dim (0,2250)-(0,2750) @(-50,2500) COTA",
          "rect (900,0) 500x2000 0", "dim (900,2000)-(1400,2000) @(1150,2050) COTA",
          "dim (900,0)-(900,2000) @(850,1000) COTA"}},
        {"plain front view for the enclosure page", {enclosure(1400, 800, 400), enclosure(1800, 600, 400)}, 2, 0,
         {"insert " + BlockName + " (0,0) x1 y1", "insert " + BlockName + " (800,0) x0.75 y" + n(1800.0 / 1400)}},
        {"a count above the set's size draws what the set holds",
         {enclosure(1400, 800, 400), enclosure(1400, 800, 400)}, 5, 0,
         {"insert " + BlockName + " (0,0) x1 y1", "insert " + BlockName + " (800,0) x1 y1"}},
        {"a count below the set's size draws that many", {enclosure(1400, 800, 400), enclosure(1400, 800, 400)}, 1, 0,
         {"insert " + BlockName + " (0,0) x1 y1"}},
        {"zero or negative sizes draw nothing but keep the others' places",
         {enclosure(1400, 800, 400), enclosure(0, 500, 400), enclosure(1400, -300, 400), enclosure(1400, 600, 400)},
         4, 0,
         {"insert " + BlockName + " (0,0) x1 y1", "insert " + BlockName + " (1300,0) x0.75 y1"}},
        {"each front view and width line its own height; height line of the first, side view of the last",
         {enclosure(1400, 800, 400), enclosure(2000, 600, 500)}, 2, -1,
         {"insert " + BlockName + " (0,0) x1 y1", "insert " + BlockName + " (800,0) x0.75 y" + h,
          "dim (0,1400)-(800,1400) @(0,1450) COTA", "dim (0,0)-(0,1400) @(-50,0) COTA",
          "dim (800,2000)-(1400,2000) @(800,2050) COTA", "rect (0,1650) 800x400 0",
          "dim (0,1650)-(0,2050) @(-50,1850) COTA", "rect (800,2250) 600x500 0", "rect (1700,0) 500x2000 0",
          "dim (1700,2000)-(2200,2000) @(1950,2050) COTA", "dim (1700,0)-(1700,2000) @(1650,1000) COTA"}},
    };
    for (const SetCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one drawing, so each call also has to remove what the previous case left
        // behind.
        CargarPlanoAutocad(c.count, c.set, drawing, c.dimensions);
        EXPECT_EQ(describe(drawing), c.expected);
        EXPECT_TRUE(drawing.isShown());
        ASSERT_NE(drawing.layer(QStringLiteral("0")), nullptr);
        // The dimension layer is looked for only where dimensions were requested. It must end up
        // visible, although it is hidden during part of the build.
        if (c.dimensions) {
            ASSERT_NE(drawing.layer(DimensionLayer), nullptr);
            EXPECT_TRUE(drawing.layer(DimensionLayer)->visible);
        }
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(EnclosureDrawing, threeEnclosuresStandSideBySideWithTheSideViewAt2900)
{
    const std::vector<Armario> set = {enclosure(2000, 800, 500), enclosure(2000, 600, 500), enclosure(2000, 1200, 500)};
    CargarPlanoAutocad(3, set, drawing, -1);
    const QStringList lines = describe(drawing);
    // Each enclosure starts where the widths before it end: 0, 800, then 800 + 600 = 1400. The x
    // scales are 600 / 800 = 0.75 and 1200 / 800 = 1.5.
    EXPECT_EQ(lines.filter(QStringLiteral("insert")),
              QStringList({"insert " + BlockName + " (0,0) x1 y" + n(2000.0 / 1400),
                           "insert " + BlockName + " (800,0) x0.75 y" + n(2000.0 / 1400),
                           "insert " + BlockName + " (1400,0) x1.5 y" + n(2000.0 / 1400)}));
    // The widths add up to 2600, and the gap of 300 before the side view gives 2900.
    EXPECT_TRUE(lines.contains(QStringLiteral("rect (2900,0) 500x2000 0")));
}

TEST_F(EnclosureDrawing, dimensionLayerIsHiddenWhileTheSetsLinesAreBuilt)
{
    QList<bool> visibleAtEachDimension;
    // The signal also reports changes that add no entity, so the last size seen tells the two
    // apart.
    size_t seen = 0;
    QObject::connect(&drawing, &Drawing::changed, [&] {
        if (drawing.entities().size() == seen)
            return;
        seen = drawing.entities().size();
        // back() needs a list that is not empty. That holds here because the drawing starts empty,
        // and a size equal to the initial 0 has already returned above.
        if (std::holds_alternative<LinearDimension>(drawing.entities().back()))
            visibleAtEachDimension << drawing.layer(DimensionLayer)->visible;
    });
    // The slot samples the layer's visibility at the moment a dimension line arrives; looking
    // after the call would show just the final state.
    CargarPlanoAutocad(1, std::vector<Armario>{enclosure(2000, 600, 500)}, drawing, -1);
    // Lines 1 and 2 while hidden; lines 3, 4 and 5 of the views after it is shown.
    EXPECT_EQ(visibleAtEachDimension, QList<bool>({false, false, true, true, true}));
}

TEST_F(EnclosureDrawing, emptySetClearsAndChangesNothingElse)
{
    CargarPlanoAutocad(1, std::vector<Armario>{enclosure(1400, 800, 400)}, drawing, 0);
    // Sets a colour and a background first, so that there is something the empty calls could
    // wrongly reset.
    Pintar_Color_Armario_Plano(colourValue(QColor(200, 100, 50)), QStringLiteral("RAL 7035"), drawing);
    // Hidden by hand, since a call that draws nothing must not show the drawing again.
    drawing.setShown(false);
    int zooms = 0;
    // Connected after the first drawing, so that its own zoom request is not counted.
    QObject::connect(&drawing, &Drawing::zoomToExtentsRequested, [&] { ++zooms; });
    // The set passed in does hold an enclosure: the count alone, zero or negative, makes the call
    // an empty one.
    for (qint16 count : {qint16(0), qint16(-1)}) {
        CargarPlanoAutocad(count, std::vector<Armario>{enclosure(1400, 800, 400)}, drawing, -1);
        EXPECT_TRUE(drawing.entities().empty());
        EXPECT_FALSE(drawing.isShown());
        EXPECT_EQ(zooms, 0);
        // Dimensions are requested with -1, yet the dimension layer is not added; layer "0"
        // remains the single one.
        EXPECT_EQ(drawing.layers().size(), 1);
        EXPECT_EQ(drawing.backgroundColour(), QColor(18, 0, 0));
        EXPECT_EQ(drawing.paletteEntry(249), QColor(200, 100, 50));
    }
}

TEST_F(EnclosureDrawing, unitsBelowTheSet)
{
    CargarPlanoAutocad(1, std::vector<Armario>{enclosure(2000, 600, 500)}, drawing, -1);
    // Index of the first entity that belongs to a unit; what lies before it is the set and is not
    // compared again.
    const size_t before = drawing.entities().size();
    int zooms = 0;
    QObject::connect(&drawing, &Drawing::zoomToExtentsRequested, [&] { ++zooms; });
    // Height comes before width in the arguments: 1000, 400 becomes a rectangle 400 wide that runs
    // 1000 down from y = -200.
    CargarPlanoAutocadClimatizador(drawing, QStringLiteral("Air-air exchangers (SIDE)"), 1000, 400,
                                   QStringLiteral("LATERAL"), 0);
    CargarPlanoAutocadClimatizador(drawing, QStringLiteral("Cooling units (ROOF)"), 400, 600,
                                   QStringLiteral("TECHO"), 0);
    // The mounting is compared with its letter case, so "lateral" is not taken for a side unit and
    // lands at x = 900 with the roof unit.
    CargarPlanoAutocadClimatizador(drawing, QStringLiteral("lower case"), 300, 500, QStringLiteral("lateral"), 0);
    // A second side unit lands on the first one, drawn after it.
    CargarPlanoAutocadClimatizador(drawing, QStringLiteral("Second (SIDE)"), 800, 300, QStringLiteral("LATERAL"), 0);
    const QStringList units = describe(drawing).mid(int(before));
    // Side units start at x = 0, the others at 600 + 300 = 900, the same x as the set's side view.
    // The label stands 100 below the unit: -200 - 1000 - 100 = -1300. Width lines run 50 above the
    // top edge, at -150.
    EXPECT_EQ(units, QStringList({
                         "rect (0,-200) 400x-1000 0", "dim (0,-200)-(400,-200) @(0,-150) COTA",
                         "dim (0,-200)-(0,-1200) @(-50,0) COTA", "text \"Air-air exchangers (SIDE)\" (0,-1300) h60",
                         "rect (900,-200) 600x-400 0", "dim (900,-200)-(1500,-200) @(900,-150) COTA",
                         "dim (900,-200)-(900,-600) @(850,0) COTA", "text \"Cooling units (ROOF)\" (900,-700) h60",
                         "rect (900,-200) 500x-300 0", "dim (900,-200)-(1400,-200) @(900,-150) COTA",
                         "dim (900,-200)-(900,-500) @(850,0) COTA", "text \"lower case\" (900,-600) h60",
                         "rect (0,-200) 300x-800 0", "dim (0,-200)-(300,-200) @(0,-150) COTA",
                         "dim (0,-200)-(0,-1000) @(-50,0) COTA", "text \"Second (SIDE)\" (0,-1100) h60",
                     }));
    // Four units, four requests: each call asks for the zoom itself, so the view follows without
    // help from the caller.
    EXPECT_EQ(zooms, 4);
    const auto &rect = std::get<DrawingRectangle>(drawing.entities()[before]);
    EXPECT_EQ(rect.lineWidth, 2);
    EXPECT_EQ(rect.lineColour, DrawingColour::entry(144));
    EXPECT_EQ(rect.fill, DrawingColour::entry(140));
    CargarPlanoAutocadClimatizador(drawing, QString(), 100, 100, QStringLiteral("LATERAL"), 1);
    // A unit adds four entities, rectangle, two dimensions and text, so the fourth from the end is
    // the last unit's rectangle. The empty label still counts as one. The final argument 1 selects
    // fill entry 1, where 0 gave entry 140.
    EXPECT_EQ(std::get<DrawingRectangle>(drawing.entities()[drawing.entities().size() - 4]).fill,
              DrawingColour::entry(1));
}

TEST_F(EnclosureDrawing, enclosureColourAndBackground)
{
    // The background follows the colour's own lightness, whatever its text says.
    struct Case
    {
        QColor colour;
        const char *text;
        QColor background;
    };
    const QColor nearBlack(18, 0, 0), lightGrey(246, 246, 246);
    // The texts are chosen to mislead: "NO COLOR" goes once with light grey and once with black,
    // and "RAL 9016" with an orange brown. A choice made by text would fail on these pairs.
    for (const Case &c : {Case{QColor(203, 208, 204), "RAL 7035", nearBlack}, Case{QColor(181, 176, 161), "RAL 7032", nearBlack},
                          Case{QColor(241, 240, 234), "ral 9016", nearBlack}, Case{QColor(192, 192, 192), "NO COLOR", nearBlack},
                          Case{QColor(200, 100, 50), "RAL 9016", nearBlack}, Case{QColor(17, 66, 50), "RAL 6005", lightGrey},
                          Case{QColor(0, 79, 124), "RAL 5010", lightGrey}, Case{QColor(175, 27, 30), "", lightGrey},
                          Case{QColor(0, 0, 0), "NO COLOR", lightGrey}, Case{QColor(10, 10, 10), "RAL 9005", lightGrey},
                          Case{QColor(255, 255, 255), "", nearBlack}}) {
        SCOPED_TRACE(c.colour.name().toStdString() + " " + c.text);
        CargarPlanoAutocad(1, std::vector<Armario>{enclosure(1400, 800, 400)}, drawing, 0);
        // Drawing a set puts the background back to white, so the colour has to be applied after
        // the set, not before it.
        EXPECT_EQ(drawing.backgroundColour(), QColor(Qt::white));
        // Hidden so that the last check of the loop proves that applying the colour shows the
        // drawing.
        drawing.setShown(false);
        Pintar_Color_Armario_Plano(colourValue(c.colour), QString::fromLatin1(c.text), drawing);
        EXPECT_EQ(drawing.paletteEntry(249), c.colour);
        // The layer points to palette entry 249 instead of holding the colour, so a new colour
        // reaches what is drawn on it through one change of the palette.
        EXPECT_EQ(drawing.layer(QStringLiteral("0"))->colour, DrawingColour::entry(249));
        EXPECT_EQ(drawing.paletteEntry(250), c.background);
        EXPECT_EQ(drawing.background(), DrawingColour::entry(250));
        // A default DrawingColour takes the colour of its layer: layer "0" leads to entry 249, and
        // that to the enclosure colour.
        EXPECT_EQ(drawing.resolve(DrawingColour(), QStringLiteral("0")), c.colour);
        EXPECT_GE(contrastRatio(c.colour, c.background), 3.0);
        EXPECT_TRUE(drawing.isShown());
    }
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so white on black
    // gives 1.05 / 0.05 = 21, the highest value possible.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
    // Red is the lowest byte: 200 + 100 x 256 + 50 x 65536 = 3302600. The next check goes the
    // other way.
    EXPECT_EQ(Color_A_OLE(3302600), QColor(200, 100, 50));
    EXPECT_EQ(colourValue(QColor(200, 100, 50)), 3302600);
}

TEST_F(EnclosureDrawing, missingOrUnreadableBlockDrawsTheOutlines)
{
    QTemporaryDir folder;
    // An empty folder stands for a program without its block file. The set is then drawn as plain
    // rectangles in the same places.
    ProgramPaths::setProgramFolder(folder.path());
    const std::vector<Armario> set = {enclosure(2000, 800, 500), enclosure(1800, 600, 500)};
    const QStringList outlines = {"rect (0,0) 800x2000 0", "rect (800,0) 600x1800 0"};

    CargarPlanoAutocad(2, set, drawing, 0);
    EXPECT_EQ(describe(drawing), outlines);

    QDir(folder.path()).mkpath(QStringLiteral("dwg"));
    // Three ways to fail: XML that breaks off, valid SVG whose single element is a path, which
    // yields no shape, and text that is not XML.
    for (const QByteArray &content : {QByteArray("<svg viewBox='0 0 800 1400'><rect x='0'"),
                                      QByteArray("<svg viewBox='0 0 800 1400'><path d='M0 0 L800 0'/></svg>"),
                                      QByteArray("not a drawing")}) {
        SCOPED_TRACE(content.constData());
        // A new folder gives each content its own path, so a block remembered for an earlier path
        // cannot answer for this one.
        QTemporaryDir other;
        ProgramPaths::setProgramFolder(other.path());
        QDir(other.path()).mkpath(QStringLiteral("dwg"));
        QFile file(other.filePath(QStringLiteral("dwg/enclosure_h1400_w800.svg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed before drawing, so that the bytes are on disk when the block is read.
        file.close();
        CargarPlanoAutocad(2, set, drawing, -1);
        const QStringList lines = describe(drawing);
        EXPECT_EQ(lines.mid(0, 2), outlines);
        // The fallback replaces the front views alone; the side view still follows at 800 + 600 +
        // 300 = 1700, with the last enclosure's height of 1800.
        EXPECT_TRUE(lines.contains(QStringLiteral("rect (1700,0) 500x1800 0")));
    }
    // A missing or broken block is handled quietly, without a message to the user.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(EnclosureDrawing, blockFileIsAFrontViewOnLayerZeroReadOncePerRun)
{
    const QString path = QStringLiteral(VETRISOL_PROGRAM_DIR "/dwg/enclosure_h1400_w800.svg");
    const auto block = readSvgBlock(path);
    ASSERT_TRUE(block);
    // The name is the file name without folder and extension, and inserts refer to the block by
    // it.
    EXPECT_EQ(block->name, BlockName);
    EXPECT_EQ(block->bounds(), QRectF(0, 0, 800, 1400));
    int filled = 0;
    for (const BlockShape &shape : block->shapes) {
        EXPECT_EQ(shape.layer, QStringLiteral("0"));
        filled += shape.filled ? 1 : 0;
    }
    EXPECT_GT(filled, 0);
    // Some shapes are filled and some are not: filled ones show the enclosure colour as areas,
    // while the others remain outlines.
    EXPECT_LT(filled, int(block->shapes.size()));
    // The base point is the lower-left corner: the handle (SVG y 610..790) stands at y 610..790 up.
    const auto handle = std::find_if(block->shapes.begin(), block->shapes.end(), [](const BlockShape &s) {
        return s.kind == BlockShape::Kind::Rectangle && s.filled && s.points[0].x() == 690;
    });
    // Has to stop the test when nothing is found, because the next line reads through the
    // iterator.
    ASSERT_NE(handle, block->shapes.end());
    // The two points are opposite corners in no fixed order, hence normalized(). The handle is
    // centred on 700, half of 1400, so turning the y axis leaves its range at 610 to 790.
    EXPECT_EQ(QRectF(handle->points[0], handle->points[1]).normalized(), QRectF(690, 610, 30, 180));

    EXPECT_EQ(cachedSvgBlock(path), cachedSvgBlock(path));
    CargarPlanoAutocad(2, std::vector<Armario>{enclosure(1400, 800, 400), enclosure(1400, 800, 400)}, drawing, 0);
    // Two inserts share one block, and the drawing refers to the cached one instead of reading the
    // file again.
    EXPECT_EQ(drawing.block(BlockName), cachedSvgBlock(path));
}

TEST_F(EnclosureDrawing, svgShapesAndInheritedFill)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shapes.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The group's fill='none' passes to the line and the polyline, while the circle overrides it.
    // The rectangle outside the group states no fill.
    file.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 200'>"
               "<g fill='none'><line x1='0' y1='0' x2='100' y2='200'/>"
               "<polyline points='0,200 50,100 100,200'/><circle cx='50' cy='50' r='10' fill='red'/></g>"
               "<rect x='10' y='20' width='30' height='40'/><path d='M0 0'/></svg>");
    file.close();
    const auto block = readSvgBlock(path);
    ASSERT_TRUE(block);
    // Five elements give four shapes because the path is skipped. The size must be right before
    // the indexed checks below.
    ASSERT_EQ(block->shapes.size(), 4u);
    // SVG counts y downwards and the block upwards, so y becomes 200 - y: (0,0) turns into
    // (0,200), and (100,200) into (100,0).
    EXPECT_EQ(block->shapes[0].points, QList<QPointF>({QPointF(0, 200), QPointF(100, 0)}));
    EXPECT_FALSE(block->shapes[1].filled);
    EXPECT_EQ(block->shapes[1].points.size(), 3);
    EXPECT_TRUE(block->shapes[2].filled);
    EXPECT_EQ(block->shapes[2].points[0], QPointF(50, 150));
    EXPECT_EQ(block->shapes[2].radius, 10);
    EXPECT_TRUE(block->shapes[3].filled); // SVG fills by default
    // The rectangle spans y 20 to 60 in the file, which becomes 140 to 180, so its lower edge is
    // at 140.
    EXPECT_EQ(QRectF(block->shapes[3].points[0], block->shapes[3].points[1]).normalized(), QRectF(10, 140, 30, 40));
    EXPECT_FALSE(readSvgBlock(folder.filePath(QStringLiteral("missing.svg"))));
}

TEST_F(EnclosureDrawing, dimensionTextsAndGeometry)
{
    CargarPlanoAutocad(1, std::vector<Armario>{enclosure(2000, 600, 500)}, drawing, -1);
    QStringList texts;
    for (const DrawingEntity &e : drawing.entities())
        if (const auto *d = std::get_if<LinearDimension>(&e))
            texts << drawing.dimensionText(*d);
    // In drawing order: width and height of the front, depth in the top view, then depth and
    // height in the side view.
    EXPECT_EQ(texts, QStringList({"600", "2000", "500", "500", "2000"}));

    // The function receives millimetres whatever unit it writes: 600 / 25.4 = 23.622 reads
    // "23.62".
    drawing.setDimensionTextFunction([](double mm) { return QString::number(mm / 25.4, 'f', 2); });
    const LinearDimension width{{0, 2000}, {600, 2000}, {0, 2050}, DimensionLayer, DimensionLayer};
    EXPECT_EQ(drawing.dimensionText(width), QStringLiteral("23.62"));
    // An empty function brings back the default text in whole millimetres; 800.5 then reads "800",
    // so the half is not rounded up.
    drawing.setDimensionTextFunction({});
    EXPECT_EQ(drawing.dimensionText(LinearDimension{{0, 0}, {800.5, 0}, {0, 50}, DimensionLayer, DimensionLayer}),
              QStringLiteral("800"));

    const DimensionStyle style = drawing.styleOf(width);
    EXPECT_EQ(style.textHeight, 50);
    EXPECT_EQ(style.arrowSize, 30);
    // For a horizontal dimension the third point supplies just the height of the line: y = 2050,
    // while x still runs from 0 to 600. The text sits above the line.
    const DimensionGeometry g = dimensionGeometry(width, style);
    EXPECT_EQ(g.line, QLineF(0, 2050, 600, 2050));
    EXPECT_EQ(g.length, 600);
    EXPECT_EQ(g.textAngle, 0);
    EXPECT_GT(g.textCentre.y(), 2050);
    const DimensionGeometry height =
        dimensionGeometry(LinearDimension{{0, 0}, {0, 2000}, {-50, 0}, DimensionLayer, DimensionLayer}, style);
    // For a vertical one the third point supplies x = -50 instead. The text is turned by 90
    // degrees and stands to the left, away from the enclosure.
    EXPECT_EQ(height.line, QLineF(-50, 0, -50, 2000));
    EXPECT_EQ(height.textAngle, 90);
    EXPECT_LT(height.textCentre.x(), -50);
}
