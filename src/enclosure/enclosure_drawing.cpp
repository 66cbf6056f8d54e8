/*
 * Builds the drawing of the enclosure set: front views side by side from x 0, on request dimension
 * lines with a roof view above and a side view to the right, and units placed below y 0.
 * CargarPlanoAutocad clears the drawing, so units and colours have to be added after it. It also
 * sets a white background, which Pintar_Color_Armario_Plano replaces through the same palette
 * entry. The colour helpers at the end pack and unpack colour values and pick the background by
 * contrast.
 */
#include "enclosure/enclosure_drawing.h"

#include "common/error_box.h"
#include "common/program_paths.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {
const QString Layer0 = QStringLiteral("0");
constexpr int EnclosureEntry = 249;
constexpr int BackgroundEntry = 250;
constexpr double BlockWidth = 800;
constexpr double BlockHeight = 1400;
// Room between the front view and the roof view above it, and between the suite and the side
// view: the dimension figures of one view stay clear of the next.
constexpr double RoofGap = 250;
constexpr double SideGap = 300;

// All three sizes must be above zero, even for the front view: 2000 x 800 x 0 is not drawn at all,
// though it has a front.
bool drawable(const Armario &a)
{
    return a.ALTO > 0 && a.ANCHO > 0 && a.PROFUNDO > 0;
}

DrawingRectangle rectangle(QPointF corner, double width, double height)
{
    DrawingRectangle r;
    r.corner = corner;
    r.width = width;
    r.height = height;
    return r;
}

// The third point fixes where the dimension line runs. The name is passed twice, once as the layer
// and once as the style set up under the same name.
void dimension(Drawing &d, QPointF from, QPointF to, QPointF through)
{
    d.add(LinearDimension{from, to, through, DimensionLayer, DimensionLayer});
}

// The background switches to the entry only if the entry could be set; otherwise it stays as it
// was.
void setBackgroundEntry(Drawing &d, const QColor &colour)
{
    if (d.setPaletteEntry(colour.red(), colour.green(), colour.blue(), BackgroundEntry))
        d.setBackground(DrawingColour::entry(BackgroundEntry));
}

// Dimension lines, roof view and side view of the results drawing.
void drawDimensionsAndViews(Drawing &d, std::span<const Armario> set, const std::vector<double> &x)
{
    const QString procedure = QStringLiteral("CargarPlanoAutocad");
    const Armario &last = set.back();
    // X of the side view: the summed widths plus the gap, so 800 and 600 wide give 1700. Widths
    // below zero count as 0, as they do for the front views.
    double s = SideGap;
    for (const Armario &a : set)
        s += std::max(a.ANCHO, 0.0);

    runStep(procedure, [&] {
        // The dimension lines go on the layer of their style.
        d.addLayer(DimensionLayer);
        // The layer stays hidden while the width and height dimensions are added, and is shown
        // again after that loop.
        Visibilidad_Capa_Plano(d, DimensionLayer, 0);
        DimensionStyle &style = d.dimensionStyle(DimensionLayer);
        style.colour = DrawingColour::entry(ForegroundEntry);
        style.textHeight = 50;
        style.arrowSize = 30;
        style.decimals = 0;
    });
    for (size_t i = 0; i < set.size(); ++i) {
        const Armario &a = set[i];
        if (!drawable(a))
            continue;
        runStep(procedure, [&] {
            dimension(d, {x[i], a.ALTO}, {x[i] + a.ANCHO, a.ALTO}, {x[i], a.ALTO + 50});
        });
        // One height dimension serves the set, at the left edge; it belongs to the first enclosure
        // and is left out if that one is not drawable.
        if (i == 0)
            runStep(procedure, [&] { dimension(d, {0, 0}, {0, a.ALTO}, {-50, 0}); });
    }
    runStep(procedure, [&] { Visibilidad_Capa_Plano(d, DimensionLayer, -1); });

    for (size_t i = 0; i < set.size(); ++i) {
        const Armario &a = set[i];
        if (!drawable(a))
            continue;
        runStep(procedure, [&] {
            // The roof view starts above its own enclosure: height 2000 and depth 600 put it from
            // y 2250 to 2850.
            d.add(rectangle({x[i], a.ALTO + RoofGap}, a.ANCHO, a.PROFUNDO));
        });
        if (i == 0)
            runStep(procedure, [&] {
                dimension(d, {0, a.ALTO + RoofGap}, {0, a.ALTO + a.PROFUNDO + RoofGap},
                          {-50, a.ALTO + RoofGap + a.PROFUNDO / 2});
            });
    }

    // The side view shows the last enclosure of the set, the one nearest to it.
    if (!drawable(last))
        return;
    const double h = last.ALTO, depth = last.PROFUNDO;
    runStep(procedure, [&] { d.add(rectangle({s, 0}, depth, h)); });
    runStep(procedure, [&] { dimension(d, {s, h}, {s + depth, h}, {s + depth / 2, h + 50}); });
    runStep(procedure, [&] { dimension(d, {s, 0}, {s, h}, {s - 50, h / 2}); });
}
} // namespace

void CargarPlanoAutocad(qint16 numero, std::span<const Armario> armarios, Drawing &VDPro1, qint16 cotas)
{
    const QString procedure = QStringLiteral("CargarPlanoAutocad");
    // The sign is tested before the conversion, because a negative count would wrap to a huge
    // size_t. A count of 12 for a span of 10 gives 10.
    const size_t n = numero > 0 ? std::min(size_t(numero), armarios.size()) : 0;
    if (n == 0) {
        runStep(procedure, [&] { VDPro1.clear(); });
        return;
    }
    const std::span<const Armario> set = armarios.first(n);

    // X of each enclosure: they touch, in the order of the set.
    std::vector<double> x(n, 0.0);
    // Widths 800, 0 and 600 give x 0, 800 and 800: an enclosure without width takes no room.
    for (size_t i = 1; i < n; ++i)
        x[i] = x[i - 1] + std::max(set[i - 1].ANCHO, 0.0);

    for (size_t i = 0; i < n; ++i) {
        const Armario &a = set[i];
        runStep(procedure, [&] { VDPro1.setShown(false); });
        // Comes before the size test, so the old drawing goes even when the first enclosure draws
        // nothing.
        if (i == 0)
            runStep(procedure, [&] { VDPro1.clear(); });
        if (!drawable(a))
            continue;
        runStep(procedure, [&] {
            // The block is stretched to the real size: 600 wide and 2100 high give the scales 0.75
            // and 1.5.
            if (!CargarPlanoDibujo(VDPro1, EnclosureBlockFile, x[i], 0, a.ANCHO / BlockWidth, a.ALTO / BlockHeight))
                VDPro1.add(rectangle({x[i], 0}, a.ANCHO, a.ALTO));
        });
    }
    if (cotas != 0)
        drawDimensionsAndViews(VDPro1, set, x);
    runStep(procedure, [&] { VDPro1.zoomToExtents(); });
    runStep(procedure, [&] { setBackgroundEntry(VDPro1, Qt::white); });
    runStep(procedure, [&] {
        VDPro1.setShown(true);
        VDPro1.redraw();
    });
}

void CargarPlanoAutocadClimatizador(Drawing &VDPro1, const QString &etiqueta, double d1, double d2,
                                    const QString &montaje, qint16 flag)
{
    const QString procedure = QStringLiteral("CargarPlanoAutocadClimatizador");
    const double x0 = montaje == QLatin1String("LATERAL") ? 0 : 900;
    runStep(procedure, [&] {
        // The negative height makes the outline grow downwards: d1 = 500 spans y -200 to -700, and
        // the label then stands at y -800, 100 below it.
        DrawingRectangle outline = rectangle({x0, -200}, d2, -d1);
        outline.lineWidth = 2;
        outline.lineColour = DrawingColour::entry(144);
        outline.fill = DrawingColour::entry(flag != 0 ? 1 : 140);
        VDPro1.add(outline);
    });
    runStep(procedure, [&] {
        VDPro1.addLayer(DimensionLayer);
        dimension(VDPro1, {x0, -200}, {x0 + d2, -200}, {x0, -150});
    });
    runStep(procedure, [&] { dimension(VDPro1, {x0, -200}, {x0, -200 - d1}, {x0 - 50, 0}); });
    runStep(procedure, [&] { VDPro1.add(DrawingText{etiqueta, {x0, -d1 - 300}, 60, Layer0}); });
    runStep(procedure, [&] { VDPro1.zoomToExtents(); });
    runStep(procedure, [&] { VDPro1.redraw(); });
}

void Pintar_Color_Armario_Plano(qint32 color, [[maybe_unused]] const QString &textoColor, Drawing &VDPro1)
{
    // Without layer "0" the lines keep their colour, but the background below still follows the
    // value.
    if (DrawingLayer *layer = VDPro1.layer(Layer0)) {
        const QColor c = Color_A_OLE(color);
        if (VDPro1.setPaletteEntry(c.red(), c.green(), c.blue(), EnclosureEntry))
            VDPro1.setLayerColour(*layer, DrawingColour::entry(EnclosureEntry));
    }
    setBackgroundEntry(VDPro1, enclosureBackground(Color_A_OLE(color)));
    VDPro1.setShown(true);
    VDPro1.redraw();
}

bool CargarPlanoDibujo(Drawing &VDPro1, const QString &fichero, double x, double y, double escalaX, double escalaY)
{
    // Stays false unless the step reaches the assignment, which tells the caller to draw an
    // outline instead.
    bool inserted = false;
    runStep(QStringLiteral("CargarPlanoDibujo"), [&] {
        const QString path = ProgramPaths::resolve(QStringLiteral("\\dwg\\") + fichero);
        inserted = Insertar_Bloque_Plano(VDPro1, path, x, y, escalaX, escalaY);
    });
    return inserted;
}

bool Insertar_Bloque_Plano(Drawing &VDPro1, const QString &ruta, double x, double y, double escalaX, double escalaY)
{
    try {
        const std::shared_ptr<const DrawingBlock> block = cachedSvgBlock(QFileInfo(ruta).absoluteFilePath());
        if (!block)
            return false;
        VDPro1.addBlock(block);
        VDPro1.add(BlockInsert{block->name, {x, y}, escalaX, escalaY, Layer0});
        return true;
    } catch (...) {
        return false;
    }
}

void Visibilidad_Capa_Plano(Drawing &VDPro1, const QString &capa, qint16 visible)
{
    if (DrawingLayer *layer = VDPro1.layer(capa))
        VDPro1.setLayerVisible(*layer, visible != 0);
}

QColor Color_A_OLE(qint32 color)
{
    // Taken as unsigned so that the shifts bring in no sign bits; the top byte is ignored.
    // 0x309500 gives red 0, green 149 and blue 48.
    const quint32 v = quint32(color);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 colourValue(const QColor &colour)
{
    // The inverse of Color_A_OLE. Alpha is dropped and the top byte stays 0, so the result is
    // never negative.
    return qint32(quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16));
}

double relativeLuminance(const QColor &colour)
{
    // Undoes the sRGB gamma, which is a straight line near black and a power curve above it, since
    // the weights below hold for linear light.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor enclosureBackground(const QColor &colour)
{
    const QColor nearBlack(18, 0, 0), lightGrey(246, 246, 246);
    // A white enclosure goes on near black and a black one on light grey; a tie goes to light
    // grey.
    return contrastRatio(colour, nearBlack) > contrastRatio(colour, lightGrey) ? nearBlack : lightGrey;
}
