/*
 * Checks the layout of the main window's pages as pure arithmetic: page size, options and design
 * rectangles go in, and a list of placements with a few extra sizes comes out, with no widget
 * involved. A placement may leave a side unset, and the design rectangle then supplies it, which
 * is why the tests read positions through a helper that knows both. Expected values are either
 * fixed numbers for one page size or relations between neighbouring controls. Results are often
 * single-precision, so many comparisons allow a small tolerance.
 */
#include "inputs/continent_map.h"
#include "mainwindow/main_layout.h"

#include <gtest/gtest.h>

using namespace MainLayout;

namespace {
// Builds the inputs for a page PW wide and PH high. Options are left at their defaults; a test
// sets those it needs on the returned copy.
Inputs pageOf(float PW, float PH)
{
    Inputs in;
    in.PW = PW;
    in.PH = PH;
    // The outer width differs from PW, so a rule that used the wrong one of the two would show up.
    in.outerWidth = PW + 60;
    // A few design values the rules read but never set.
    in.design[QStringLiteral("fpSpread_Armarios")] = QRectF(50, 900, 0, 0);
    in.design[QStringLiteral("PropertiesListColors(0)")] = QRectF(100, 400, 0, 0);
    in.design[QStringLiteral("Pb_Internet")] = QRectF(0, 0, 0, 480);
    in.design[QStringLiteral("Lbl_Internet")] = QRectF(0, 0, 0, 1000);
    in.design[QStringLiteral("Image_USB(0)")] = QRectF(30, 640, 0, 0);
    in.design[QStringLiteral("MyFrame4_1")] = QRectF(0, 0, 0, 1750);
    in.design[QStringLiteral("dxTreeList4_1")] = QRectF(0, 1300, 0, 0);
    in.design[QStringLiteral("Pix4")] = QRectF(0, 0, 2200, 2200);
    in.design[QStringLiteral("MyFrame5_2")] = QRectF(0, 0, 11500, 2700);
    in.design[QStringLiteral("Shape1")] = QRectF(0, 0, 0, 600);
    for (int i = 0; i < 7; ++i) {
        // A tile is 540 wide and its option 300, so an option centred on its tile starts 120 to
        // the right of the tile's left edge.
        in.design[QStringLiteral("C1Elastic_Modo_Colocacion(%1)").arg(i)] = QRectF(0, 380, 540, 540);
        in.design[QStringLiteral("Chk_Modo_Colocacion(%1)").arg(i)] = QRectF(0, 960, 300, 300);
    }
    return in;
}

QRectF rectOf(const Result &out, const Inputs &in, const char *name)
{
    // The design fills in what the layout did not set, so a result may mix a computed width with a
    // designed top.
    return out.rect(QLatin1String(name), in.design);
}
} // namespace

TEST(MainLayout, workedExampleEnclosurePage)
{
    const Inputs in = pageOf(15225, 9000);
    const Result out = layout(in, 0);
    EXPECT_EQ(rectOf(out, in, "MyFrame6"), QRectF(5590, 100, 4360, 3400));
    const QRectF photo = rectOf(out, in, "Pix2");
    // The photo is square and centred across its frame: (4360 - 3040) / 2 = 660. From top 330 it
    // ends at 3370, within the frame's height of 3400.
    EXPECT_FLOAT_EQ(photo.width(), 3040);
    EXPECT_FLOAT_EQ(photo.height(), 3040);
    EXPECT_FLOAT_EQ(photo.left(), 660);
    EXPECT_FLOAT_EQ(photo.top(), 330);
    EXPECT_NEAR(out.basketColumns[0], 1733.93, 0.01);
    EXPECT_NEAR(out.basketColumns[1], 1511.20, 0.01);
    EXPECT_NEAR(out.basketColumns[2], 2402.11, 0.01);
    // Seven equal installation-position columns from 50, each option centred on its tile.
    const double column = (rectOf(out, in, "MyFrame2").width() - 200) / 7;
    for (int i = 0; i < 7; ++i) {
        const QRectF tile = out.rect(QStringLiteral("C1Elastic_Modo_Colocacion(%1)").arg(i), in.design);
        const QRectF option = out.rect(QStringLiteral("Chk_Modo_Colocacion(%1)").arg(i), in.design);
        const QRectF label = out.rect(QStringLiteral("Lbl_Modo_Colocacion(%1)").arg(i), in.design);
        EXPECT_NEAR(tile.left(), 50 + i * column, 0.05);
        EXPECT_NEAR(option.center().x(), tile.center().x(), 0.05);
        EXPECT_NEAR(label.left(), tile.right(), 0.05);
        EXPECT_NEAR(label.right(), 50 + (i + 1) * column, 0.05);
        EXPECT_EQ(tile.top(), 380); // tops are left as designed
    }
}

TEST(MainLayout, temperaturePageByInstallationType)
{
    struct Case { bool indoor, outdoor; TemperatureView view; float stepsWidth; bool map; };
    // Indoor, outdoor and neither. Without a choice the view stays as it was, the steps picture
    // has the narrower width and no map is laid out.
    const Case cases[] = {
        {true, false, TemperatureView::Indoor, 3930, false},
        {false, true, TemperatureView::Outdoor, 1965, true},
        {false, false, TemperatureView::Unchanged, 1965, false},
    };
    for (const Case &c : cases) {
        Inputs in = pageOf(15225, 9000);
        in.indoor = c.indoor;
        in.outdoor = c.outdoor;
        const Result out = layout(in, 0);
        const QRectF map = rectOf(out, in, "MyFrame3_3");
        const QRectF steps = rectOf(out, in, "MyFrame3_3b");
        EXPECT_EQ(out.temperatureView, c.view) << c.indoor << c.outdoor;
        EXPECT_FLOAT_EQ(rectOf(out, in, "Image_USB(0)").width(), c.stepsWidth);
        EXPECT_EQ(steps.left(), map.left());
        EXPECT_EQ(steps.width(), map.width());
        if (c.indoor) {
            EXPECT_EQ(steps.top(), map.top());
            // Indoors the steps frame covers both rows: two frame heights plus the gap of 50
            // between them. Its bottom edge is thus where the lower frame would end.
            EXPECT_FLOAT_EQ(steps.height(), 2 * map.height() + 50);
        } else {
            EXPECT_FLOAT_EQ(steps.top(), map.bottom() + 50);
            EXPECT_EQ(steps.height(), map.height());
        }
        EXPECT_EQ(out.continentMapWidth.has_value(), c.map);
        // The map width is an optional, set only outdoors, so it must not be read in the other
        // cases.
        if (c.map)
            EXPECT_LE(*out.continentMapWidth, rectOf(out, in, "Pb_Internet").width() - 600);
        // The step texts stand a quarter of the picture's height apart.
        const QRectF picture = rectOf(out, in, "Image_USB(0)");
        // Each text starts at the middle of its quarter. For a picture 800 high the offsets are
        // 100, 300, 500 and 700.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(out.rect(QStringLiteral("Lbl_USB(%1)").arg(k), in.design).top(),
                        picture.top() + picture.height() / 8 + k * picture.height() / 4, 0.05);
    }
}

TEST(MainLayout, theWorldMapIsLaidOutNoTallerThanItsFrame)
{
    // The tall page leaves room for the full width, while the two lower ones force a narrower map.
    // The map is laid out from its width alone, so narrowing it is what makes it fit in height.
    for (const float PH : {20000.f, 9000.f, 7000.f}) {
        Inputs in = pageOf(15225, PH);
        in.outdoor = true;
        const Result out = layout(in, 0);
        const float given = rectOf(out, in, "Pb_Internet").width() - 600;
        const float room = rectOf(out, in, "MyFrame_3_3_1").height();
        const ContinentMap::Layout map = ContinentMap::Colocar_Mapa_Continentes(*out.continentMapWidth);
        EXPECT_LE(*out.continentMapWidth, given);
        // Whichever of the world and its caption reaches lower decides; the extra 1 absorbs
        // rounding.
        EXPECT_LE(std::max(map.world.bottom(), map.caption.bottom()), room + 1) << PH;
        if (PH == 20000.f)
            EXPECT_FLOAT_EQ(*out.continentMapWidth, given); // room enough: the width as given
        else
            EXPECT_LT(*out.continentMapWidth, given);
    }
}

TEST(MainLayout, indoorPictureKeepsItsHeightWithoutRoom)
{
    Inputs in = pageOf(15225, 5000);
    in.design[QStringLiteral("Image_Temperature")] = QRectF(0, 0, 0, 777);
    const Result out = layout(in, 0);
    // An unset height means "leave as designed", which differs from a height of 0: the picture
    // keeps its 777 and does not vanish.
    EXPECT_EQ(out.find(QStringLiteral("Image_Temperature"))->height, std::nullopt);
    EXPECT_EQ(rectOf(out, in, "Image_Temperature").height(), 777);
    const Result roomy = layout(pageOf(15225, 12000), 0);
    EXPECT_TRUE(roomy.find(QStringLiteral("Image_Temperature"))->height.has_value());
}

TEST(MainLayout, smallWindowClampsSizesAtZero)
{
    // Fixed margins exceed such small pages: at width 0 the tree's formula (0 - 300 - 150) × 0.65
    // would give -292.5 without the clamp.
    for (const QSizeF page : {QSizeF(0, 0), QSizeF(900, 600), QSizeF(3000, 2000)}) {
        Inputs in = pageOf(float(page.width()), float(page.height()));
        in.outdoor = true;
        const Result out = layout(in, 0);
        for (const Placement &p : out.placements) {
            // Only sides the layout sets are tested; an unset one has no value to read.
            if (p.width)
                EXPECT_GE(*p.width, 0) << p.name.toStdString() << " at " << page.width();
            if (p.height)
                EXPECT_GE(*p.height, 0) << p.name.toStdString() << " at " << page.width();
        }
        EXPECT_GE(out.resultsWindow.width(), 0);
        EXPECT_GE(out.reportViewer.height(), 0);
        // The frame's width is clamped at 0 before 600 is taken off, so -600 is the lowest this
        // value can get.
        EXPECT_GE(*out.continentMapWidth, -600); // the map lays itself out for what it gets
    }
}

TEST(MainLayout, powerPagePassPlacesOnlyThePowerPage)
{
    const Inputs in = pageOf(15225, 9000);
    // The second argument picks the pass: -1 places the power page alone, 0 places everything.
    const Result power = layout(in, -1);
    const Result full = layout(in, 0);
    EXPECT_FALSE(power.fullPass);
    // find returns null for a control the pass did not place.
    EXPECT_EQ(power.find(QStringLiteral("C1Elastic_TabPrincipal")), nullptr);
    EXPECT_EQ(power.find(QStringLiteral("Picture_Informes")), nullptr);
    EXPECT_TRUE(power.reportViewer.isEmpty());
    EXPECT_FALSE(power.resizeHeaterPanel);
    QStringList names;
    for (const Placement &p : power.placements)
        names << p.name;
    EXPECT_TRUE(names.contains(QStringLiteral("fpSpread_MaterialDisipaPotencia")));
    // Both passes must agree on these controls, or they would jump when one pass follows the
    // other.
    for (const QString &name : names)
        EXPECT_EQ(power.rect(name, in.design), full.rect(name, in.design)) << name.toStdString();
    // The equipment grid: tree 65, grid 35; Pix4 bottom-aligned beside the tree.
    const QRectF tree = rectOf(power, in, "dxTreeList4_1");
    const QRectF pix = rectOf(power, in, "Pix4");
    const QRectF grid = rectOf(power, in, "fpSpread_MaterialDisipaPotencia");
    // 15225 less 450 of margins is 14775, and 65 percent of that is 9603.75.
    EXPECT_FLOAT_EQ(tree.width(), (15225 - 300 - 150) * 0.65f);
    EXPECT_FLOAT_EQ(pix.bottom(), tree.bottom());
    EXPECT_FLOAT_EQ(pix.left(), tree.right() + 50);
    EXPECT_FLOAT_EQ(grid.bottom(), pix.top() - 50);
    // The column scales with its grid, 4500 for a width of 5742; a grid 2871 wide would get 2250.
    EXPECT_NEAR(power.equipmentColumn2, 4500 * grid.width() / 5742, 0.01);
}

TEST(MainLayout, dockedWindowsFollowTheOptions)
{
    struct Case { bool heaters, workspace, maximised; };
    // The second case has a maximised chart but no open workspace, so nothing may be restored;
    // both conditions are needed.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, false},
                         Case{true, true, true}}) {
        Inputs in = pageOf(15225, 9000);
        in.heatersTicked = c.heaters;
        in.workspaceOpen = c.workspace;
        in.chartMaximised = c.maximised;
        const Result out = layout(in, 0);
        EXPECT_EQ(out.resizeHeaterPanel, c.heaters);
        EXPECT_EQ(out.resizeWorkspace, c.workspace);
        EXPECT_EQ(out.raiseWorkspace, c.workspace);
        EXPECT_EQ(out.restoreWorkspaceChart, c.workspace && c.maximised);
        // The page less 100 on each axis: 15225 - 100 and 9000 - 100.
        EXPECT_EQ(out.resultsWindow, QSizeF(15125, 8900));
        EXPECT_EQ(out.reportViewer, QSizeF(15125, 8900));
        // These panels share one place, so a change to the one must also reach the other.
        EXPECT_EQ(rectOf(out, in, "Picture_USB"), rectOf(out, in, "Picture_Resultados"));
        EXPECT_EQ(rectOf(out, in, "Picture_Fanbox"), rectOf(out, in, "Picture_Resistencias_Calefactoras"));
    }
}

TEST(MainLayout, projectDataPageSplitsAtSixTenths)
{
    Inputs in = pageOf(15000, 9000);
    in.design[QStringLiteral("C1Elastic_1_1(0)")] = QRectF(40, 400, 0, 0);
    in.design[QStringLiteral("fld_cliente")] = QRectF(2800, 100, 0, 330);
    const Result out = layout(in, 0);
    const QRectF installation = rectOf(out, in, "MyFrame_1_1(1)");
    const QRectF header = rectOf(out, in, "MyFrame_1_1(0)");
    const QRectF electrical = rectOf(out, in, "MyFrame_1_1(2)");
    EXPECT_EQ(installation, QRectF(50, 50, 14700, 2000));
    // The top is 50 + 2000 + 50, below the installation frame. The width is six tenths of 14750,
    // the right edge of that frame.
    EXPECT_EQ(header, QRectF(50, 2100, 8850, 9000 - 150 - 2100));
    EXPECT_EQ(electrical.left(), 9050);
    EXPECT_EQ(electrical.right(), installation.right());
    // The field fills its row up to a margin of 200: 8850 - 165 - 2800 - 200 = 5685, where 2800 is
    // its designed left edge.
    EXPECT_EQ(rectOf(out, in, "fld_cliente").width(), 8850 - 165 - 2800 - 200);
    EXPECT_EQ(rectOf(out, in, "fld_fecha").width(), rectOf(out, in, "fld_cliente").width());
    // The tab control follows the outer width, 15000 + 60, and not the page width.
    EXPECT_EQ(rectOf(out, in, "C1Elastic_TabPrincipal").width(), 15060);
}
