#pragma once
// A vector drawing in millimetres, x to the right and y upwards: layers with visibility and
// colour, a palette of numbered colours, dimension styles, blocks read from SVG files, and the
// entities placed in it (block references scaled in x and y, rectangles, linear dimensions and
// texts). Widget-free: DrawingView shows it on a QGraphicsScene.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// A colour given by palette entry or directly; neither means "by layer".
struct DrawingColour
{
    int paletteEntry = -1;
    QColor direct;

    static DrawingColour entry(int number) { return {number, QColor()}; }
    static DrawingColour of(const QColor &colour) { return {-1, colour}; }
    bool byLayer() const { return paletteEntry < 0 && !direct.isValid(); }
    bool operator==(const DrawingColour &) const = default;
};

// Palette entry 7 is the foreground: black on a light background, white on a dark one.
constexpr int ForegroundEntry = 7;

struct DrawingLayer
{
    QString name;
    bool visible = true;
    DrawingColour colour = DrawingColour::entry(ForegroundEntry);
};

struct DimensionStyle
{
    DrawingColour colour = DrawingColour::entry(ForegroundEntry);
    double textHeight = 50;
    double arrowSize = 30;
    int decimals = 0;
};

// One shape of a block, in the block's own coordinates (base point at the origin, y up).
struct BlockShape
{
    enum class Kind { Line, Rectangle, Polyline, Circle };
    Kind kind = Kind::Line;
    QList<QPointF> points;  // line: 2; rectangle: 2 opposite corners; polyline: n; circle: centre
    double radius = 0;      // circle
    bool filled = false;
    QString layer = QStringLiteral("0");
};

struct DrawingBlock
{
    QString name;
    std::vector<BlockShape> shapes;
    QRectF bounds() const;
};

struct BlockInsert
{
    QString block;
    QPointF base;
    double xScale = 1;
    double yScale = 1;
    QString layer = QStringLiteral("0");
};

// A rectangle from its corner; a negative width or height extends left or downwards.
struct DrawingRectangle
{
    QPointF corner;
    double width = 0;
    double height = 0;
    QString layer = QStringLiteral("0");
    int lineWidth = 1;          // pixels on screen
    DrawingColour lineColour;   // by layer when unset
    std::optional<DrawingColour> fill;
};

// Measures the segment from `from` to `to`; the dimension line runs parallel to it through
// `through`.
struct LinearDimension
{
    QPointF from;
    QPointF to;
    QPointF through;
    QString layer = QStringLiteral("0");
    QString style;
};

// A text with its insertion point at the left end of its base line.
struct DrawingText
{
    QString text;
    QPointF position;
    double height = 0;
    QString layer = QStringLiteral("0");
};

using DrawingEntity = std::variant<BlockInsert, DrawingRectangle, LinearDimension, DrawingText>;

// The font a text of the given height is drawn in (drawing units taken as pixels).
QFont drawingTextFont(double height);

// Where the parts of a dimension lie, in drawing coordinates.
struct DimensionGeometry
{
    QLineF line;            // the dimension line, from the first point's side
    QLineF extension1;      // from the measured point past the dimension line
    QLineF extension2;
    QPointF textCentre;     // middle of the text, beside the dimension line
    double textAngle = 0;   // degrees, counter-clockwise, kept readable (-90, 90]
    double length = 0;      // the measured length
};
DimensionGeometry dimensionGeometry(const LinearDimension &dimension, const DimensionStyle &style);

class Drawing : public QObject
{
    Q_OBJECT
public:
    explicit Drawing(QObject *parent = nullptr);
    ~Drawing() override;

    // An empty drawing with only the layer "0" and no styles or blocks; the palette and the
    // background stay as they are.
    void clear();

    // Layers. layer() gives none for an unknown name; names compare without regard to case.
    DrawingLayer *layer(const QString &name);
    const DrawingLayer *layer(const QString &name) const;
    DrawingLayer &addLayer(const QString &name); // the existing one when there is one
    const QList<DrawingLayer> &layers() const { return m_layers; }
    void setLayerVisible(DrawingLayer &layer, bool visible);
    bool setLayerColour(DrawingLayer &layer, const DrawingColour &colour);

    // Palette entries 0..255; false for another entry or a component outside 0..255.
    bool setPaletteEntry(int red, int green, int blue, int entry);
    std::optional<QColor> paletteEntry(int entry) const;
    bool setBackground(const DrawingColour &colour);
    const DrawingColour &background() const { return m_background; }
    QColor backgroundColour() const;
    // The colour a colour stands for; a by-layer colour takes the layer's.
    QColor resolve(const DrawingColour &colour, const QString &layer) const;

    DimensionStyle &dimensionStyle(const QString &name); // made on first use
    DimensionStyle styleOf(const LinearDimension &dimension) const;

    // Blocks by name (without regard to case).
    void addBlock(std::shared_ptr<const DrawingBlock> block);
    std::shared_ptr<const DrawingBlock> block(const QString &name) const;

    void add(DrawingEntity entity);
    const std::vector<DrawingEntity> &entities() const { return m_entities; }

    // The text of a dimension: the function set, else the length with the style's decimals.
    using DimensionTextFunction = std::function<QString(double length)>;
    void setDimensionTextFunction(DimensionTextFunction function);
    QString dimensionText(const LinearDimension &dimension) const;

    // The bounds of what the visible layers show (texts approximated), null when nothing.
    QRectF extents() const;

    // What the control shows: hidden or shown, fitted to the extents, drawn again.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    void zoomToExtents();
    void redraw();

signals:
    void changed();
    void shownChanged(bool shown);
    void zoomToExtentsRequested();
    void redrawRequested();

private:
    QList<DrawingLayer> m_layers;
    QHash<int, QColor> m_palette;
    DrawingColour m_background;
    QHash<QString, DimensionStyle> m_styles;
    QHash<QString, std::shared_ptr<const DrawingBlock>> m_blocks;
    std::vector<DrawingEntity> m_entities;
    DimensionTextFunction m_dimensionText;
    bool m_shown = true;
};

// Reads an SVG front view as a block: line, rect, polyline and circle elements (at any depth,
// without transforms) become shapes on layer "0"; the base point is the lower-left corner of
// the view box, y turned upwards. A shape is filled when its fill (inherited as in SVG) is not
// "none". None when the file is missing, not SVG, has no size or holds no shape.
std::shared_ptr<const DrawingBlock> readSvgBlock(const QString &path);
// The same, each file read once per run: later calls give the first result.
std::shared_ptr<const DrawingBlock> cachedSvgBlock(const QString &path);
