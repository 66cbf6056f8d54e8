/*
 * Computes where the controls of the main window's pages go, as plain numbers, without touching a
 * widget. layout() starts one Pass from the design rectangles and hands it to the page functions
 * in turn. Each rule overwrites cells in the Pass and records them as a Placement in the Result.
 * Later rules read what earlier ones wrote, or the design value where nothing was written, so
 * moving a row can change the rows after it. The Result also carries a few sizes and flags that
 * the pages derive on the way.
 */
#include "mainwindow/main_layout.h"

#include "inputs/continent_map.h"

#include <algorithm>
#include <cmath>

namespace MainLayout {
namespace {

// Builds the key of a control in an array: "MyFrame_1_1" and 1 give "MyFrame_1_1(1)". Keys have to
// match the design table exactly, since an unknown one reads as a rectangle of zeros.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The controls as the rules see them while the pass runs: design geometry, overwritten
// cell by cell in the order of the rules.
class Pass
{
public:
    // Works on its own copy of the design rectangles, so the caller's Inputs stay as they were.
    // The Result is held by reference and must outlive the Pass.
    explicit Pass(const Inputs &in, Result &out) : m_rects(in.design), m_out(out) {}

    // One rule for one control. Setters chain and take effect at once, so a temporary Row is
    // enough; a rule that needs its own cells, such as a height that depends on the top just set,
    // keeps the Row in a variable and reads them back.
    class Row
    {
    public:
        Row(Pass &pass, const QString &name) : m_pass(pass), m_name(name)
        {
            // The placement starts with no cell set, and a cell the rule leaves out stays unset.
            // It is found again by index because the list may reallocate when later rows are
            // appended.
            m_pass.m_out.placements.append(Placement{name, {}, {}, {}, {}});
            m_index = m_pass.m_out.placements.size() - 1;
        }
        Row &L(double v) { return set(0, v); }
        Row &T(double v) { return set(1, v); }
        // Widths and heights stop at 0, so a window too small for the fixed margins gives an empty
        // control, not a negative size. Left and top are not limited.
        Row &W(double v) { return set(2, std::max(0.0, v)); }
        Row &H(double v) { return set(3, std::max(0.0, v)); }
        float l() const { return m_pass.l(m_name); }
        float t() const { return m_pass.t(m_name); }
        float w() const { return m_pass.w(m_name); }
        float h() const { return m_pass.h(m_name); }

    private:
        // Writes the value to both the working rectangle and the placement, rounded to float so
        // that later rules compute with the number that is reported. moveLeft and moveTop keep the
        // size; setLeft and setTop would stretch the rectangle. A name absent from the design gets
        // a new empty rectangle here.
        Row &set(int cell, double value)
        {
            const float v = float(value);
            QRectF &r = m_pass.m_rects[m_name];
            Placement &p = m_pass.m_out.placements[m_index];
            switch (cell) {
            case 0: r.moveLeft(v); p.left = v; break;
            case 1: r.moveTop(v); p.top = v; break;
            case 2: r.setWidth(v); p.width = v; break;
            default: r.setHeight(v); p.height = v; break;
            }
            return *this;
        }
        Pass &m_pass;
        QString m_name;
        qsizetype m_index = 0;
    };

    // Each call adds a new placement, even for a name that already has one.
    Row row(const QString &name) { return Row(*this, name); }
    // Gives zeros for an unknown name, without adding it to the table.
    QRectF get(const QString &name) const { return m_rects.value(name); }
    float l(const QString &n) const { return float(get(n).left()); }
    float t(const QString &n) const { return float(get(n).top()); }
    float w(const QString &n) const { return float(get(n).width()); }
    float h(const QString &n) const { return float(get(n).height()); }
    float r(const QString &n) const { return l(n) + w(n); }
    float b(const QString &n) const { return t(n) + h(n); }

private:
    QHash<QString, QRectF> m_rects;
    Result &m_out;
};

// The installation frame spans the top; below it the header takes about 60% of the width and the
// electrical frame the rest. With PW = 10000, S is 6000: the header runs from 50 to 5900, and the
// electrical frame from 6050 to 9750, where the installation frame ends too.
void projectDataPage(Pass &p, const Inputs &in)
{
    const double PW = in.PW, PH = in.PH;
    const double S = 0.6 * PW;
    const QString installation = indexed("MyFrame_1_1", 1);
    const QString header = indexed("MyFrame_1_1", 0);
    const QString electrical = indexed("MyFrame_1_1", 2);
    p.row(installation).L(50).T(50).W(PW - 300).H(2000);
    p.row(indexed("C1Elastic_1_1", 1)).L(40).T(40).W(p.w(installation) - 165).H(p.h(installation) - 300);
    p.row(QStringLiteral("MyFrame_1_1_1")).L(0).T(0);
    p.row(QStringLiteral("MyFrame_1_1_2")).L(S + 50).T(0);
    {
        auto r = p.row(header);
        r.L(50).T(p.b(installation) + 50).W(S - 150);
        // Needs the top set just before, so that the frame ends 150 above PH: with PH = 8000 the
        // top is 2100, the height 5750 and the bottom 7850.
        r.H(PH - 150 - r.t());
    }
    // Only the size follows the frame; left and top stay as designed.
    p.row(indexed("C1Elastic_1_1", 0)).W(p.w(header) - 165).H(p.h(header) - 610);
    {
        // The field keeps its designed left and stops 200 short of its panel's right edge. The
        // four fields below copy the resulting width, so this row must come first.
        auto r = p.row(QStringLiteral("fld_cliente"));
        r.W(p.w(indexed("C1Elastic_1_1", 0)) - r.l() - 200);
    }
    for (const char *name : {"fld_responsable", "fld_proyecto", "fld_lugar", "fld_fecha"})
        p.row(QLatin1String(name)).W(p.w(QStringLiteral("fld_cliente")));
    {
        auto r = p.row(electrical);
        r.L(S + 50).T(p.t(header));
        r.W(p.r(installation) - r.l()).H(p.h(header));
    }
    p.row(indexed("C1Elastic_1_1", 2)).W(p.w(electrical) - 165).H(p.h(electrical) - 610);
    {
        auto r = p.row(QStringLiteral("Lst_Tension"));
        r.W(p.w(indexed("C1Elastic_1_1", 2)) - r.l() - 100);
    }
    for (const char *name : {"Lst_Frecuencia", "fld_intensidad"})
        p.row(QLatin1String(name)).W(p.w(QStringLiteral("Lst_Tension")));
}

// A third of the width goes to the tree frame, the rest to the position tiles with the data frame
// below them. The data frame's contents are placed relative to that frame, so their coordinates
// start again from small values.
void enclosurePage(Pass &p, const Inputs &in, Result &out)
{
    const double PW = in.PW, PH = in.PH;
    const QString tree = QStringLiteral("MyFrame_Armarios");
    const QString position = QStringLiteral("MyFrame2");
    p.row(tree).L(50).T(50).W(PW / 3 - 150).H(PH - 150);
    // The tree above the list of positions.
    const double positionList = 3000;
    // The tree takes what the fixed list leaves. With PH = 8000 the frame is 7850 high: the tree
    // runs from 330 to 4700 and the list from 4750 to 7750. In a low window the tree shrinks to 0
    // first, while the list keeps its height.
    p.row(QStringLiteral("dxTreeList2")).L(25).T(330).W(p.w(tree) - 50).H(p.h(tree) - 100 - 330 - positionList - 50);
    p.row(QStringLiteral("prpMenu")).L(25).T(p.h(tree) - 100 - positionList).W(p.w(tree) - 50).H(positionList);
    p.row(position).L(p.r(tree) + 50).T(p.t(tree)).W(PW - p.w(tree) - 300).H(1700);

    // Seven equal columns, the first at 50. A frame 7200 wide gives columns of 1000, starting at
    // 50, 1050 and so on up to 6050.
    const double column = (double(p.w(position)) - 200) / 7;
    double x = 50;
    for (int i = 0; i < 7; ++i) {
        const QString tile = indexed("C1Elastic_Modo_Colocacion", i);
        p.row(tile).L(x);
        {
            // Centres the option on its tile, using both designed widths: a tile 400 wide at 50
            // and an option 200 wide give a left of 150.
            auto option = p.row(indexed("Chk_Modo_Colocacion", i));
            option.L(x + p.w(tile) / 2.0 - option.w() / 2.0);
        }
        // The label fills the rest of its column, 600 for a tile of 400 in a column of 1000, and
        // gets width 0 when the tile is wider than the column.
        p.row(indexed("Lbl_Modo_Colocacion", i)).L(p.r(tile)).W(column - p.w(tile));
        x += column;
    }

    const QString data = QStringLiteral("MyFrame_Armarios2");
    p.row(data).L(p.l(position)).T(p.b(position) + 50).W(p.w(position)).H(p.h(tree) - p.h(position) - 50);
    p.row(QStringLiteral("MyFrame1")).L(50).T(100).W(5490).H(1800);
    const QString special = QStringLiteral("MyFrame5");
    const QString reference = QStringLiteral("MyFrame1");
    // Same rectangle as MyFrame1, so either can stand in this place without moving the frames
    // below.
    p.row(special).L(p.l(reference)).T(p.t(reference)).W(p.w(reference)).H(p.h(reference));
    const QString colour = QStringLiteral("MyFrame1_b");
    // The left stack has fixed heights and does not follow PH: these frames end at 1900, this one
    // runs from 1950 to 3750, and the basket from 3850 to 6150.
    p.row(colour).L(p.l(special)).T(p.b(special) + 50).W(p.w(special)).H(1800);
    const QString colours0 = indexed("PropertiesListColors", 0);
    {
        auto r = p.row(colours0);
        r.W(p.w(colour) - 2 * r.l());
        r.H(p.h(colour) - r.t() - 100);
    }
    p.row(indexed("PropertiesListColors", 1)).L(p.l(colours0)).T(p.t(colours0)).W(p.w(colours0)).H(p.h(colours0));
    const QString basket = QStringLiteral("MyFrame3");
    p.row(basket).L(p.l(colour)).T(p.b(colour) + 100).W(p.w(colour)).H(p.h(special) + 500);
    const QString grid = QStringLiteral("fpSpread_Armarios");
    {
        auto r = p.row(grid);
        r.W(p.w(basket) - 100);
        r.H(p.h(basket) - r.t() - 50);
    }
    // Column widths in proportion to the grid. As the basket is always 5490 wide, the grid is 5390
    // and b is about 1.114.
    const double b = double(p.w(grid)) / 4840;
    out.basketColumns = {float(1557 * b), float(1357 * b), float(2157 * b)};
    // Two equal buttons with a gap of 50 across the grid's width: (5390 - 50) / 2 = 2670 each.
    p.row(QStringLiteral("Pb_Anadir")).W((double(p.w(grid)) - 50) / 2);
    p.row(QStringLiteral("Pb_Eliminar")).L(p.r(QStringLiteral("Pb_Anadir")) + 50).W(p.w(QStringLiteral("Pb_Anadir")));
    const QString photo = QStringLiteral("MyFrame6");
    {
        // The photo ends 50 above the middle of the data frame and the drawing starts 50 below
        // that end. A data frame 5000 high gives the photo 100 to 2450 and the drawing 2500 to
        // 4800.
        auto r = p.row(photo);
        r.L(p.r(reference) + 50).T(p.t(reference));
        r.W(p.w(data) - r.l() - 50);
        r.H(p.h(data) / 2.0 - 50 - r.t());
    }
    // The largest square that fits under the top strip of 330, centred across the frame. In a
    // frame 3000 wide and 2350 high the side is min(1990, 2970) = 1990 and the left 505.
    const double side = std::max(0.0, std::min(double(p.h(photo)) - 330 - 30, double(p.w(photo)) - 30));
    p.row(QStringLiteral("Pix2")).L((p.w(photo) - side) / 2).T(330).W(side).H(side);
    const QString drawing = QStringLiteral("MyFrame6b");
    p.row(drawing).L(p.l(photo)).T(p.b(photo) + 50).W(p.w(photo)).H(p.h(photo) - 50);
    p.row(QStringLiteral("VDPro1")).L(25).T(330).W(p.w(drawing) - 75).H(p.h(drawing) - 330 - 75);
}

// The width the world map is laid out for: the width it is given, or less where the map
// laid out for that width would be taller than its frame (it grows with its width).
float continentMapWidth(double width, double frameHeight)
{
    // A trial layout at the full width, used just to measure how tall the map would become.
    const ContinentMap::Layout probe = ContinentMap::Colocar_Mapa_Continentes(width);
    if (!probe.visible)
        return float(width);
    // The lowest edge of anything drawn, since a continent or the caption may reach below the
    // world picture.
    double needed = std::max(probe.world.bottom(), probe.caption.bottom());
    for (const QRectF &continent : probe.continents)
        needed = std::max(needed, continent.bottom());
    // The second test also keeps the division below from meeting a zero height.
    if (needed <= frameHeight || needed <= 0)
        return float(width);
    // Scales the width by the ratio of available to needed height, rounded down so that rounding
    // cannot make it too tall: width 6000 needing 4000 in a frame of 3000 gives 4500. A negative
    // frame height counts as 0.
    return float(std::floor(width * std::max(0.0, frameHeight) / needed));
}

// Two columns of about half the width: scale, outside and inside frames stacked on the left, map
// and steps frames on the right. The left stack is placed first because the map's height is
// derived from it.
void temperaturePage(Pass &p, const Inputs &in, Result &out)
{
    const double PW = in.PW, PH = in.PH;
    const QString scale = QStringLiteral("MyFrame3_0");
    const QString outside = QStringLiteral("MyFrame3_1");
    const QString inside = QStringLiteral("MyFrame3_2");
    const QString map = QStringLiteral("MyFrame3_3");
    p.row(scale).L(50).T(50).W((PW - 250) / 2).H(1155);
    {
        auto r = p.row(outside);
        r.L(p.l(scale)).T(p.b(scale) + 50).W(p.w(scale));
        // Outside and inside share the height left under the scale frame two to one. With PH =
        // 9000 the outside top is 1255 and 7645 remains: about 5097 and 2548, with the inside
        // frame ending at 8950. The inside row therefore measures from the outside frame's top,
        // not its own.
        r.H((PH - r.t() - 100) * 2 / 3);
    }
    p.row(QStringLiteral("C1Elastic3_1")).W(p.w(outside) - 165).H(p.h(outside) - 610);
    p.row(inside).L(p.l(outside)).T(p.b(outside) + 50).W(p.w(outside)).H((PH - p.t(outside) - 100) / 3);
    p.row(QStringLiteral("C1Elastic3_2")).W(p.w(inside) - 165).H(p.h(inside) - 610);
    // Half the height of the left stack, whose two gaps of 50 make up the 100.
    p.row(map).L(p.r(outside) + 50).T(p.t(scale)).W((PW - 250) / 2 - 100)
        .H((double(p.h(scale)) + p.h(outside) + p.h(inside) + 100) / 2);
    const QString mapPanel = QStringLiteral("C1Elastic1_b");
    p.row(mapPanel).L(25).T(330).W(p.w(map) - 50).H(p.h(map) - 330 - 50);
    const QString button = QStringLiteral("Pb_Internet");
    p.row(button).L(30).T(30).W(p.w(mapPanel) - 60);
    p.row(QStringLiteral("Lbl_Internet")).L(p.l(button)).T(p.b(button) + 50).W(p.w(button));

    const QString steps = QStringLiteral("MyFrame3_3b");
    const bool indoorArrangement = in.indoor;
    // Indoors the steps frame covers the map's place and the place below it, hence twice the
    // height plus the gap; otherwise it sits under the map at the same size.
    if (indoorArrangement)
        p.row(steps).L(p.l(map)).T(p.t(map)).W(p.w(map)).H(2.0 * p.h(map) + 50);
    else
        p.row(steps).L(p.l(map)).T(p.b(map) + 50).W(p.w(map)).H(p.h(map));
    const QString stepsPanel = QStringLiteral("C1Elastic1_c");
    p.row(stepsPanel).L(25).T(330).W(p.w(steps) - 50).H(p.h(steps) - 330 - 50);
    const QString picture = indexed("Image_USB", 0);
    {
        auto r = p.row(picture);
        r.W(indoorArrangement ? 3930 : 1965);
        r.H(p.h(stepsPanel) - r.t() - 100);
    }
    const QString first = indexed("Lbl_USB", 0);
    {
        auto r = p.row(first);
        r.L(p.r(picture) + 100).T(p.t(picture) + p.h(picture) / 8.0);
        r.W(p.w(steps) - r.l() - 100);
    }
    // The four labels sit at 1/8, 3/8, 5/8 and 7/8 of the picture's height: for a height of 4000,
    // at 500, 1500, 2500 and 3500 below its top.
    for (int k = 1; k <= 3; ++k)
        p.row(indexed("Lbl_USB", k)).L(p.l(first)).T(p.t(first) + k * double(p.h(picture)) / 4).W(p.w(first));

    const QString description = QStringLiteral("DescriptionBox1");
    {
        // Its height leaves out its own top, as the rows beside it do, so that it ends inside
        // its panel.
        auto r = p.row(description);
        r.L(30).T(1500).W(p.w(button));
        r.H(p.h(mapPanel) - r.t() - 200);
    }
    {
        // The height is what remains under the top just set. With 100 or less left no height is
        // recorded and the designed one stays in force.
        auto r = p.row(QStringLiteral("Image_Temperature"));
        r.L(30).T(p.t(description) + 1500).W(p.w(description));
        const double room = double(p.h(mapPanel)) - r.t() - 200;
        if (room > 100)
            r.H(room);
    }
    {
        auto r = p.row(QStringLiteral("MyFrame_3_3_1"));
        r.L(50).T(p.b(QStringLiteral("Lbl_Internet")) + 50).W(p.w(button));
        r.H(p.h(mapPanel) - r.t() - 200);
    }
    // Indoor wins if both flags are set, and with neither the view keeps its default. The map
    // width is worked out for the outdoor view alone, from the height of MyFrame_3_3_1 placed just
    // above.
    if (in.indoor) {
        out.temperatureView = TemperatureView::Indoor;
    } else if (in.outdoor) {
        out.temperatureView = TemperatureView::Outdoor;
        out.continentMapWidth = continentMapWidth(p.w(button) - 600, p.h(QStringLiteral("MyFrame_3_3_1")));
    }
}

// Also runs on its own from layout(), so it may depend on nothing but the inputs, the design and
// its own rows. A rule here that read a cell placed by another page would give different results
// in the two passes.
void powerPage(Pass &p, const Inputs &in, Result &out)
{
    const double PW = in.PW, PH = in.PH;
    const QString method = QStringLiteral("MyFrame4_1");
    p.row(method).L(50).T(50).W(PW - 300);
    for (const char *name : {"chk_desconocida2", "Lbl_PotenciaDesconocida"}) {
        auto r = p.row(QLatin1String(name));
        r.W(p.w(method) - r.l() - 200);
    }
    const QString known = QStringLiteral("MyFrame4_2");
    p.row(known).L(p.l(method)).T(p.b(method) + 50).W(p.w(method)).H(PH - 100 - p.h(method));
    const QString list = QStringLiteral("MyFrame4_3");
    // Shares the rectangle of MyFrame4_2, as MyFrame4_4 does further down, so the three can take
    // each other's place.
    p.row(list).L(p.l(known)).T(p.t(known)).W(p.w(known)).H(p.h(known));
    const QString tree = QStringLiteral("dxTreeList4_1");
    {
        // Tree and grid split the width 65 to 35 after margins. A frame 7150 wide gives the tree
        // 50 to 4600 and the grid 4650 to 7100.
        auto r = p.row(tree);
        r.L(50).W((double(p.w(list)) - 150) * 0.65);
        r.H(p.h(list) - r.t() - 50);
    }
    const QString pix = QStringLiteral("Pix4");
    {
        // Lines the picture's bottom up with the tree's, using its designed height. The grid then
        // fills the space from the tree's top to 50 above the picture, so tree, picture and grid
        // must stay in this order.
        auto r = p.row(pix);
        r.L(p.r(tree) + 50).T(p.b(tree) - r.h());
    }
    const QString grid = QStringLiteral("fpSpread_MaterialDisipaPotencia");
    p.row(grid).L(p.l(pix)).T(p.t(tree)).W((double(p.w(list)) - 150) * 0.35).H(p.t(pix) - p.t(tree) - 50);
    // Keeps the column's share of the grid: 4500 at a width of 5742, 2250 at half that.
    out.equipmentColumn2 = float(4500.0 * p.w(grid) / 5742);
    p.row(QStringLiteral("MyFrame4_3_1")).L(p.l(grid)).W(p.w(grid) - 50);
    {
        // The field ends at the tree's right edge; its label is then placed leftwards from it.
        auto r = p.row(QStringLiteral("Fld_simultaneidad"));
        r.L(p.r(tree) - r.w());
    }
    {
        auto r = p.row(QStringLiteral("Lbl_simultaneidad"));
        // A gap between the caption's end and its field.
        r.L(p.l(QStringLiteral("Fld_simultaneidad")) - r.w() - 100);
    }
    const QString measured = QStringLiteral("MyFrame4_4");
    p.row(measured).L(p.l(known)).T(p.t(known)).W(p.w(known)).H(p.h(known));
    {
        auto r = p.row(QStringLiteral("MyFrame4_4_1"));
        r.W(p.w(measured) - 2 * r.l());
    }
}

// The tile frame keeps its designed size and the others are fitted around it. The heater frame
// takes the width left beside it, so that its right edge meets the heading's.
void solutionPage(Pass &p, const Inputs &in, Result &out)
{
    const double PW = in.PW, PH = in.PH;
    const QString heading = QStringLiteral("Shape1");
    p.row(heading).L(50).T(50).W(PW - 250);
    {
        auto r = p.row(QStringLiteral("Label15"));
        r.W(p.w(heading) - r.l() - 100);
    }
    const QString tiles = QStringLiteral("MyFrame5_2");
    p.row(tiles).L(50).T(p.b(heading) + 50);
    const QString heater = QStringLiteral("MyFrame5_3");
    p.row(heater).L(p.r(tiles) + 50).T(p.t(tiles)).W(p.w(heading) - p.w(tiles) - 50);
    p.row(indexed("Lbl_Titulo", 1)).W(p.w(heater) - 200);
    const QString cooling = QStringLiteral("SSFrame_Climatizadores");
    // Fills the page down to 50 above PH. The fan and exchanger frames take the same rectangle,
    // while the two pictures after them use the heading's full width.
    p.row(cooling).L(50).T(p.b(tiles) + 50).W(p.w(tiles)).H(PH - p.b(tiles) - 100);
    for (const char *name : {"SSFrame_Ventiladores", "SSFrame_Intercambiadores_Aire_Agua"})
        p.row(QLatin1String(name)).L(p.l(cooling)).T(p.t(cooling)).W(p.w(cooling)).H(p.h(cooling));
    p.row(QStringLiteral("Picture_Resistencias_Calefactoras")).L(p.l(cooling)).T(p.t(cooling)).W(p.w(heading)).H(p.h(cooling));
    out.resizeHeaterPanel = in.heatersTicked;
    p.row(QStringLiteral("Picture_Fanbox")).L(p.l(cooling)).T(p.t(cooling)).W(p.w(heading)).H(p.h(cooling));
}

// Results, USB and report panels fill the page with a margin of 50. The window sizes are read back
// from the Pass, so they have the same rounding and lower limit of 0 as the placements.
void dockedPages(Pass &p, const Inputs &in, Result &out)
{
    const double PW = in.PW, PH = in.PH;
    const QString results = QStringLiteral("Picture_Resultados");
    p.row(results).L(50).T(50).W(PW - 100).H(PH - 100);
    out.resultsWindow = QSizeF(p.w(results), p.h(results));
    p.row(QStringLiteral("Picture_USB")).L(p.l(results)).T(p.t(results)).W(p.w(results)).H(p.h(results));
    // With no workspace open these flags keep their defaults, even if chartMaximised is set.
    if (in.workspaceOpen) {
        out.raiseWorkspace = true;
        out.restoreWorkspaceChart = in.chartMaximised;
        out.resizeWorkspace = true;
    }
    const QString reports = QStringLiteral("Picture_Informes");
    p.row(reports).L(50).T(50).W(PW - 100).H(PH - 100);
    out.reportViewer = QSizeF(p.w(reports), p.h(reports));
}

} // namespace

// Returns the first placement of that name, or null. A name placed by several rules shows just its
// earliest cells here; rect() combines them. The pointer is valid while the list is unchanged.
const Placement *Result::find(const QString &name) const
{
    for (const Placement &placement : placements)
        if (placement.name == name)
            return &placement;
    return nullptr;
}

// Replays every placement of the name over its design rectangle, so a later rule wins cell by cell
// and a cell no rule set keeps its design value. A name found in neither gives an empty rectangle.
QRectF Result::rect(const QString &name, const QHash<QString, QRectF> &design) const
{
    QRectF r = design.value(name);
    for (const Placement &placement : placements) {
        if (placement.name != name)
            continue;
        if (placement.left)
            r.moveLeft(*placement.left);
        if (placement.top)
            r.moveTop(*placement.top);
        if (placement.width)
            r.setWidth(*placement.width);
        if (placement.height)
            r.setHeight(*placement.height);
    }
    return r;
}

// Entry point. Solo_Potencia = -1 lays out the power page alone and clears fullPass, so the caller
// can tell that the other pages have no placements; any other value runs all the pages on one
// shared Pass.
Result layout(const Inputs &in, int Solo_Potencia)
{
    Result out;
    Pass pass(in, out);
    if (Solo_Potencia == -1) {
        out.fullPass = false;
        powerPage(pass, in, out);
        return out;
    }
    pass.row(QStringLiteral("C1Elastic_TabPrincipal")).W(in.outerWidth);
    projectDataPage(pass, in);
    enclosurePage(pass, in, out);
    temperaturePage(pass, in, out);
    powerPage(pass, in, out);
    solutionPage(pass, in, out);
    dockedPages(pass, in, out);
    return out;
}

} // namespace MainLayout
