/*
 * Holds a drawing as layers, palette, dimension styles, blocks and entities, works out colours,
 * dimension geometry and extents from them, and reads blocks from SVG files. Entities refer to
 * layers, styles and blocks by name, and the names are looked up when a result is asked for, so a
 * later change to a layer or style counts for entities already added. Changes to layers, palette
 * and entities emit changed(), while addBlock and dimensionStyle emit nothing themselves. The y
 * axis points up, so SVG shapes are turned over as they are read.
 */
#include "enclosure/drawing.h"

#include "common/program_fonts.h"
#include "common/number_text.h"

#include <QFontMetricsF>

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {
const QString Layer0 = QStringLiteral("0");

// Styles and blocks are stored under upper-case keys so that their names match in either case;
// layers get the same effect by comparing without case.
QString keyOf(const QString &name)
{
    return name.toUpper();
}

// The colours the drawing starts with; the program sets what it needs on top.
QHash<int, QColor> defaultPalette()
{
    return {
        {0, QColor(0, 0, 0)},        {1, QColor(230, 30, 30)},   {2, QColor(240, 210, 0)},
        {3, QColor(20, 160, 60)},    {4, QColor(0, 170, 200)},   {5, QColor(30, 60, 200)},
        {6, QColor(190, 40, 170)},   {7, QColor(0, 0, 0)},       {8, QColor(110, 110, 110)},
        {9, QColor(190, 190, 190)},  {140, QColor(170, 205, 240)}, {144, QColor(20, 80, 170)},
        {249, QColor(0, 0, 0)},      {250, QColor(255, 255, 255)},
    };
}

bool isComponent(int value)
{
    return value >= 0 && value <= 255;
}

// Smallest rectangle around points, lines of no width included (QRectF drops those).
class Bounds
{
public:
    void add(const QPointF &p)
    {
        // The first point sets both corners. Starting from (0, 0) instead would pull the origin
        // into every result.
        if (!m_any) {
            m_min = m_max = p;
            m_any = true;
            return;
        }
        m_min = QPointF(std::min(m_min.x(), p.x()), std::min(m_min.y(), p.y()));
        m_max = QPointF(std::max(m_max.x(), p.x()), std::max(m_max.y(), p.y()));
    }
    void add(const QRectF &r)
    {
        add(r.topLeft());
        add(r.bottomRight());
    }
    QRectF rect() const { return m_any ? QRectF(m_min, m_max) : QRectF(); }

private:
    QPointF m_min, m_max;
    bool m_any = false;
};

double sizeOf(const QString &text)
{
    // "800", "800mm", "800.5px": the leading number.
    return leadingNumber(text.trimmed());
}
} // namespace

QRectF DrawingBlock::bounds() const
{
    Bounds r;
    for (const BlockShape &s : shapes) {
        // A circle stores only its centre in points, so its box comes from the radius: centre (5,
        // 5) with radius 2 gives (3, 3) to (7, 7).
        if (s.kind == BlockShape::Kind::Circle && !s.points.isEmpty()) {
            r.add(s.points[0] - QPointF(s.radius, s.radius));
            r.add(s.points[0] + QPointF(s.radius, s.radius));
        } else {
            for (const QPointF &p : s.points)
                r.add(p);
        }
    }
    return r.rect();
}

// Moves the measured segment sideways until it passes through `through`. From (0, 0) to (100, 0)
// through (50, 20), the normal is (0, 1) and the offset 20, so the line runs from (0, 20) to (100,
// 20). With arrow size 10 the extension lines end at y = 25, and with text height 10 the text
// centre is (50, 28).
DimensionGeometry dimensionGeometry(const LinearDimension &d, const DimensionStyle &style)
{
    DimensionGeometry g;
    const QPointF along = d.to - d.from;
    g.length = std::hypot(along.x(), along.y());
    // Two equal points have no direction; taking the x axis avoids a division by zero and gives a
    // dimension of length 0.
    const QPointF u = g.length > 0 ? along / g.length : QPointF(1, 0);
    const QPointF n(-u.y(), u.x());
    const QPointF toThrough = d.through - d.from;
    // The dot product with the unit normal keeps only the sideways distance, so `through` may lie
    // beyond either end of the segment.
    const double offset = toThrough.x() * n.x() + toThrough.y() * n.y();
    const QPointF shift = n * offset;
    g.line = QLineF(d.from + shift, d.to + shift);
    // Extension lines run from the measured points a little past the dimension line.
    const double side = offset < 0 ? -1.0 : 1.0;
    const QPointF past = n * (side * style.arrowSize * 0.5);
    g.extension1 = QLineF(d.from, g.line.p1() + past);
    g.extension2 = QLineF(d.to, g.line.p2() + past);
    // The text stands beside the line on the side away from the measured segment.
    const QPointF middle = (g.line.p1() + g.line.p2()) / 2;
    g.textCentre = middle + n * (side * style.textHeight * 0.8);
    // Brings the angle into the range above -90 up to 90 degrees so that the text is not upside
    // down: 180 becomes 0, 135 becomes -45 and -90 becomes 90. The small tolerance keeps rounding
    // errors from turning vertical text the other way.
    double angle = std::atan2(u.y(), u.x()) * 180.0 / M_PI;
    if (angle > 90.0 + 1e-9)
        angle -= 180.0;
    else if (angle <= -90.0 + 1e-9)
        angle += 180.0;
    g.textAngle = angle;
    return g;
}

Drawing::Drawing(QObject *parent) : QObject(parent)
{
    m_layers.append(DrawingLayer{Layer0});
    m_palette = defaultPalette();
    m_background = DrawingColour::of(Qt::white);
}

Drawing::~Drawing() = default;

void Drawing::clear()
{
    // Only the contents go, and layer "0" is put back as after construction. The palette,
    // background and dimension text function stay. Layer pointers and references taken earlier
    // must not be used after this.
    m_layers.clear();
    m_layers.append(DrawingLayer{Layer0});
    m_styles.clear();
    m_blocks.clear();
    m_entities.clear();
    emit changed();
}

DrawingLayer *Drawing::layer(const QString &name)
{
    for (DrawingLayer &l : m_layers)
        if (l.name.compare(name, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

const DrawingLayer *Drawing::layer(const QString &name) const
{
    // The cast only reuses the search above, which changes nothing, and the result becomes const
    // again.
    return const_cast<Drawing *>(this)->layer(name);
}

DrawingLayer &Drawing::addLayer(const QString &name)
{
    // A name that differs only in case returns the existing layer under its old spelling, with no
    // signal.
    if (DrawingLayer *existing = layer(name))
        return *existing;
    m_layers.append(DrawingLayer{name});
    emit changed();
    // Adding more layers may move the stored ones, so look a layer up again by name instead of
    // keeping this reference.
    return m_layers.last();
}

void Drawing::setLayerVisible(DrawingLayer &l, bool visible)
{
    if (l.visible == visible)
        return;
    l.visible = visible;
    emit changed();
}

bool Drawing::setLayerColour(DrawingLayer &l, const DrawingColour &colour)
{
    // A layer's own colour cannot be "by layer", as there would be nothing further to refer to. A
    // palette entry must already be set, so palette entries come before the layers that use them.
    if (colour.byLayer() || (colour.paletteEntry >= 0 && !m_palette.contains(colour.paletteEntry)))
        return false;
    l.colour = colour;
    emit changed();
    return true;
}

bool Drawing::setPaletteEntry(int red, int green, int blue, int entry)
{
    // The entry number has the same range as the components, 0 to 255. One value out of range
    // refuses the whole call and leaves the palette as it was.
    if (!isComponent(entry) || !isComponent(red) || !isComponent(green) || !isComponent(blue))
        return false;
    m_palette.insert(entry, QColor(red, green, blue));
    emit changed();
    return true;
}

std::optional<QColor> Drawing::paletteEntry(int entry) const
{
    const auto it = m_palette.constFind(entry);
    if (it == m_palette.constEnd())
        return std::nullopt;
    return *it;
}

bool Drawing::setBackground(const DrawingColour &colour)
{
    if (colour.byLayer() || (colour.paletteEntry >= 0 && !m_palette.contains(colour.paletteEntry)))
        return false;
    m_background = colour;
    emit changed();
    return true;
}

QColor Drawing::backgroundColour() const
{
    if (m_background.paletteEntry >= 0)
        return m_palette.value(m_background.paletteEntry, Qt::white);
    return m_background.direct.isValid() ? m_background.direct : QColor(Qt::white);
}

QColor Drawing::resolve(const DrawingColour &colour, const QString &layerName) const
{
    DrawingColour c = colour;
    // A by-layer colour is replaced by that of the named layer, or by the foreground entry when no
    // such layer exists. The steps below then work on a colour of its own.
    if (c.byLayer()) {
        const DrawingLayer *l = layer(layerName);
        c = l ? l->colour : DrawingColour::entry(ForegroundEntry);
    }
    // The foreground entry is not read from the palette but contrasts with the background: white
    // on a lightness of 0.2, black on 0.9. This test must come before the palette lookup.
    if (c.paletteEntry == ForegroundEntry)
        return backgroundColour().lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    if (c.paletteEntry >= 0)
        return m_palette.value(c.paletteEntry, Qt::black);
    return c.direct.isValid() ? c.direct : QColor(Qt::black);
}

DimensionStyle &Drawing::dimensionStyle(const QString &name)
{
    // The first use of a name creates its style with default values, and the caller sets it
    // through the reference. styleOf gives the same defaults for an unknown name but stores
    // nothing.
    return m_styles[keyOf(name)];
}

DimensionStyle Drawing::styleOf(const LinearDimension &dimension) const
{
    return m_styles.value(keyOf(dimension.style));
}

void Drawing::addBlock(std::shared_ptr<const DrawingBlock> b)
{
    if (!b)
        return;
    // A block whose name differs only in case replaces the earlier one. Whoever still holds the
    // earlier block through its shared pointer keeps it alive.
    m_blocks.insert(keyOf(b->name), std::move(b));
}

std::shared_ptr<const DrawingBlock> Drawing::block(const QString &name) const
{
    return m_blocks.value(keyOf(name));
}

void Drawing::add(DrawingEntity entity)
{
    m_entities.push_back(std::move(entity));
    emit changed();
}

void Drawing::setDimensionTextFunction(DimensionTextFunction function)
{
    m_dimensionText = std::move(function);
    emit changed();
}

QString Drawing::dimensionText(const LinearDimension &dimension) const
{
    const DimensionStyle style = styleOf(dimension);
    const double length = dimensionGeometry(dimension, style).length;
    // A text function, when set, gets the measured length and replaces the style's decimals
    // altogether.
    if (m_dimensionText)
        return m_dimensionText(length);
    return fixedDecimalsText(length, style.decimals);
}

QRectF Drawing::extents() const
{
    Bounds r;
    for (const DrawingEntity &entity : m_entities) {
        std::visit(
            [&](const auto &e) {
                const DrawingLayer *l = layer(e.layer);
                // Hidden layers do not count, but an entity whose layer name is unknown is still
                // measured.
                if (l && !l->visible)
                    return;
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, BlockInsert>) {
                    const auto b = block(e.block);
                    if (!b)
                        return;
                    const QRectF bb = b->bounds();
                    // The two opposite corners are scaled separately, and a negative scale mirrors
                    // the block. For a block from x = 0 to 10 at base 100 with xScale -2 they land
                    // on 100 and 80, which Bounds puts in order.
                    r.add(e.base + QPointF(bb.left() * e.xScale, bb.top() * e.yScale));
                    r.add(e.base + QPointF(bb.right() * e.xScale, bb.bottom() * e.yScale));
                } else if constexpr (std::is_same_v<T, DrawingRectangle>) {
                    r.add(e.corner);
                    r.add(e.corner + QPointF(e.width, e.height));
                } else if constexpr (std::is_same_v<T, LinearDimension>) {
                    const DimensionStyle style = styleOf(e);
                    const DimensionGeometry g = dimensionGeometry(e, style);
                    for (const QLineF &line : {g.extension1, g.extension2}) {
                        r.add(line.p1());
                        r.add(line.p2());
                    }
                    // An estimate that takes each character as 0.8 of the text height wide. Half
                    // the width plus half the height covers that text at whatever angle it stands:
                    // four characters of height 10 give 16 + 5 = 21, a square of side 42.
                    const double half = style.textHeight * 0.5 + dimensionText(e).size() * style.textHeight * 0.4;
                    r.add(g.textCentre - QPointF(half, half));
                    r.add(g.textCentre + QPointF(half, half));
                } else if (!e.text.isEmpty() && e.height > 0) {
                    // The text as drawn: from its descent below the base line to its ascent above.
                    const QFontMetricsF metrics(drawingTextFont(e.height));
                    r.add(e.position - QPointF(0, metrics.descent()));
                    r.add(e.position + QPointF(metrics.horizontalAdvance(e.text), metrics.ascent()));
                }
            },
            entity);
    }
    return r.rect();
}

void Drawing::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}

void Drawing::zoomToExtents()
{
    // Nothing is computed here; whoever is connected to the signal does the zooming.
    emit zoomToExtentsRequested();
}

void Drawing::redraw()
{
    emit redrawRequested();
}

namespace {
bool fillOf(const QXmlStreamAttributes &attributes, bool inherited)
{
    QString fill;
    if (attributes.hasAttribute(QLatin1String("fill")))
        fill = attributes.value(QLatin1String("fill")).toString();
    // The style text is read after the attribute so that it wins, as in CSS. An empty value or
    // "inherit" takes the parent's fill, "none" means unfilled, and another value counts as
    // filled, whatever its colour.
    const QString style = attributes.value(QLatin1String("style")).toString();
    // The property name must begin the text or follow a semicolon, and a colon must come after it,
    // so "fill-opacity:0.5" does not match.
    static const QRegularExpression styleFill(QStringLiteral("(?:^|;)\\s*fill\\s*:\\s*([^;]+)"));
    const auto match = styleFill.match(style);
    if (match.hasMatch())
        fill = match.captured(1);
    fill = fill.trimmed();
    if (fill.isEmpty() || fill == QLatin1String("inherit"))
        return inherited;
    return fill.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
}

double number(const QXmlStreamAttributes &a, const char *name)
{
    return sizeOf(a.value(QLatin1String(name)).toString());
}

QList<QPointF> pointsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    QList<QPointF> points;
    // Numbers are taken in pairs and an odd last one is dropped: "0,0 10,5 7" gives (0, 0) and
    // (10, 5). A viewBox read this way gives its origin as the first point and its size as the
    // second.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        points.append(QPointF(parts[i].toDouble(), parts[i + 1].toDouble()));
    return points;
}
} // namespace

// Reads lines, rectangles, polylines and circles in one pass, with coordinates taken as written.
// The result is null if the file cannot be opened, is not well formed, has no size or yields no
// shape.
std::shared_ptr<const DrawingBlock> readSvgBlock(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QXmlStreamReader xml(&file);
    auto block = std::make_shared<DrawingBlock>();
    block->name = QFileInfo(path).completeBaseName();
    double left = 0, bottom = 0;
    bool sized = false;
    std::vector<bool> fills;
    // SVG's y grows downwards and the drawing's upwards. With the viewBox "10 20 100 200", left is
    // 10 and bottom 220, so (10, 220) becomes (0, 0) and (10, 20) becomes (0, 200).
    auto flip = [&](double x, double y) { return QPointF(x - left, bottom - y); };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!fills.empty())
                fills.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView name = xml.name();
        // SVG fills shapes unless told otherwise.
        const bool filled = fillOf(a, fills.empty() ? true : fills.back());
        // Pushed before the first `continue` below, so that each end element removes the entry of
        // its own start and the last entry is the parent's fill.
        fills.push_back(filled);
        if (name == QLatin1String("svg") && fills.size() == 1) {
            const QList<QPointF> box = pointsOf(a.value(QLatin1String("viewBox")).toString());
            // The viewBox goes first because the shapes' coordinates are in its units. Width and
            // height serve only without a usable one, with the origin at 0.
            if (box.size() == 2 && box[1].x() > 0 && box[1].y() > 0) {
                left = box[0].x();
                bottom = box[0].y() + box[1].y();
                sized = true;
            } else if (number(a, "width") > 0 && number(a, "height") > 0) {
                bottom = number(a, "height");
                sized = true;
            }
            continue;
        }
        if (!sized)
            return nullptr; // not an SVG drawing with a size
        BlockShape shape;
        shape.filled = filled;
        if (name == QLatin1String("line")) {
            shape.kind = BlockShape::Kind::Line;
            // A line encloses no area, so an inherited fill is dropped.
            shape.filled = false;
            shape.points = {flip(number(a, "x1"), number(a, "y1")), flip(number(a, "x2"), number(a, "y2"))};
        } else if (name == QLatin1String("rect")) {
            const double x = number(a, "x"), y = number(a, "y");
            shape.kind = BlockShape::Kind::Rectangle;
            shape.points = {flip(x, y), flip(x + number(a, "width"), y + number(a, "height"))};
        } else if (name == QLatin1String("polyline")) {
            shape.kind = BlockShape::Kind::Polyline;
            for (const QPointF &p : pointsOf(a.value(QLatin1String("points")).toString()))
                shape.points.append(flip(p.x(), p.y()));
            if (shape.points.size() < 2)
                continue;
        } else if (name == QLatin1String("circle")) {
            shape.kind = BlockShape::Kind::Circle;
            shape.points = {flip(number(a, "cx"), number(a, "cy"))};
            shape.radius = number(a, "r");
            if (shape.radius <= 0)
                continue;
        } else {
            // Groups and other elements give no shape themselves, but their children are still
            // read and inherit their fill.
            continue;
        }
        block->shapes.push_back(std::move(shape));
    }
    // An XML error may turn up after shapes have been collected, so a half-read drawing is dropped
    // here.
    if (xml.hasError() || !sized || block->shapes.empty())
        return nullptr;
    return block;
}

std::shared_ptr<const DrawingBlock> cachedSvgBlock(const QString &path)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const DrawingBlock>> cache;
    // The lock is held while the file is read, so two threads asking for the same path cause one
    // read, and other callers wait meanwhile.
    const QMutexLocker lock(&mutex);
    const auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    auto block = readSvgBlock(path);
    // A null result is stored too, so a file that failed is not tried again, and later changes to
    // a file are not seen while the program runs.
    cache.insert(path, block);
    return block;
}

QFont drawingTextFont(double height)
{
    QFont font(ProgramFonts::family(QStringLiteral("Sans Serif")));
    // The pixel size is 1.4 times the text height, rounded: 10 gives 14. Qt refuses a pixel size
    // of 0 or less, so a height of 0.2, which rounds to 0, is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(height * 1.4))));
    return font;
}
