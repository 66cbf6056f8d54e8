/*
 * Turns a Drawing into graphics items and puts them on screen, on a printed page, into a PDF or
 * into a picture. A change to the drawing marks the scene dirty and queues one rebuild; zooming
 * and painting call refresh() first, so they work on current items. A local builder walks the
 * entities and adds their items, either to the view's own scene or to a temporary one in paper
 * colours. Both kinds of scene go through renderScene(), which fits the drawing's extents into a
 * target. The y axis is turned while items are built, so the view's transform only has to zoom.
 */
#include "enclosure/drawing_view.h"

#include "common/failure.h"
#include "common/print_font.h"
#include "common/save_file.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "enclosure/enclosure_drawing.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <optional>

namespace {
// Drawing coordinates (y up) to scene coordinates (y down).
QPointF toScene(const QPointF &p)
{
    // Lengths and x stay as they are: (100, 50) becomes (100, -50).
    return {p.x(), -p.y()};
}

QRectF toScene(const QRectF &r)
{
    // The greatest y becomes the smallest once the axis is turned: y from 10 to 40 becomes -40 to
    // -10, so the new top is -bottom(). A null rectangle stays null, which callers test for after
    // converting.
    return QRectF(QPointF(r.left(), -r.bottom()), QSizeF(r.width(), r.height())).normalized();
}

// A cosmetic pen keeps its width in device pixels whatever the scale; otherwise lines would
// thicken on zooming in and vanish on a drawing several metres wide.
QPen cosmeticPen(const QColor &colour, double width = 1)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    return pen;
}

Failure viewFailure(const QString &reason)
{
    return Failure(482, QStringLiteral("Vetrisol"), reason);
}

// How a scene is drawn: on screen on the drawing's own background, or on paper (the print and
// the saved picture) on white, the outlines dark, the enclosures filled in their colour and
// the lines as thick on the page as on screen.
struct SceneStyle
{
    bool paper = false;
    // Cosmetic pens ignore the painter's scale, so a finer device needs a larger factor:
    // paintPage() passes 12.5 for 1200 dpi.
    double penScale = 1;     // device pixels per screen pixel
    bool printFonts = false; // the texts in their print fonts
};

const QColor PaperInk(0, 0, 0);

// Builds the items of one scene. It holds references, so the drawing and the scene must outlive
// it; callers here use it as a temporary and call build() at once.
class SceneBuilder
{
public:
    SceneBuilder(const Drawing &drawing, QGraphicsScene &scene, SceneStyle style = {})
        : m_drawing(drawing), m_scene(scene), m_style(style)
    {
    }

    void build()
    {
        // Deletes the items of the last build; without it each rebuild would lay a second copy
        // over the first.
        m_scene.clear();
        for (const DrawingEntity &entity : m_drawing.entities())
            std::visit([this](const auto &e) {
                // A layer name the drawing doesn't know hides nothing: the entity is still drawn,
                // in the foreground colour.
                const DrawingLayer *layer = m_drawing.layer(e.layer);
                if (layer && !layer->visible)
                    return;
                // The overload is chosen by the entity's type, so a type added to DrawingEntity
                // needs its own add() and a layer member before this compiles.
                add(e);
            }, entity);
    }

private:
    // The colour a layer gives what is drawn on it by layer, or none when that is the
    // foreground (black on a light ground, white on a dark one).
    std::optional<QColor> layerColour(const QString &layer) const
    {
        const DrawingLayer *l = m_drawing.layer(layer);
        const DrawingColour c = l ? l->colour : DrawingColour::entry(ForegroundEntry);
        // A layer whose own colour is "by layer" has nothing further to refer to, so it counts as
        // foreground, as an unknown layer does.
        if (c.byLayer() || c.paletteEntry == ForegroundEntry)
            return std::nullopt;
        return m_drawing.resolve(c, layer);
    }
    // Direct colours and palette entries other than the foreground resolve alike on screen and on
    // paper.
    QColor colour(const DrawingColour &c, const QString &layer) const
    {
        if (m_style.paper) {
            // On paper the foreground, and everything drawn by layer, is dark ink.
            if (c.byLayer() || c.paletteEntry == ForegroundEntry)
                return PaperInk;
        }
        return m_drawing.resolve(c, layer);
    }
    QPen pen(const QColor &c, double width = 1) const { return cosmeticPen(c, width * m_style.penScale); }
    // The lines drawn over an enclosure filled in that colour: dark, or light on a dark fill.
    static QColor detailInk(const QColor &fill)
    {
        // A fill whose contrast with the ink is below 3 gets light grey lines, since dark ones
        // would be lost in it.
        return contrastRatio(fill, PaperInk) >= 3.0 ? PaperInk : QColor(225, 225, 225);
    }

    // Gathers the block's shapes into one path of filled areas and one of lines, so an insert
    // makes few items however many shapes it has. With base (100, 50) and both scales 2, block
    // point (10, 5) lands at scene (120, -60).
    void add(const BlockInsert &insert)
    {
        const std::shared_ptr<const DrawingBlock> block = m_drawing.block(insert.block);
        if (!block)
            return;
        // Block point (x, y) to scene: scaled, moved to the base point, y turned down.
        const QTransform t(insert.xScale, 0, 0, -insert.yScale, insert.base.x(), -insert.base.y());
        QPainterPath lines, areas;
        for (const BlockShape &shape : block->shapes) {
            QPainterPath path;
            switch (shape.kind) {
            case BlockShape::Kind::Line:
            case BlockShape::Kind::Polyline:
                // The polygon is added open: the last point isn't joined to the first by a line
                // unless the block repeats it.
                path.addPolygon(QPolygonF(shape.points));
                break;
            case BlockShape::Kind::Rectangle:
                // value() gives (0, 0) for a missing point where an index would run out of range,
                // and normalized() accepts the two corners in either order.
                path.addRect(QRectF(shape.points.value(0), shape.points.value(1)).normalized());
                break;
            case BlockShape::Kind::Circle:
                path.addEllipse(shape.points.value(0), shape.radius, shape.radius);
                break;
            }
            (shape.filled ? areas : lines).addPath(path);
        }
        if (m_style.paper) {
            // The enclosure's body in its colour, its details over it and its outline in ink.
            const std::optional<QColor> fill = layerColour(insert.layer);
            // A layer in the foreground colour gives no fill: the body stays as white as the page
            // and its details are drawn in ink.
            const QColor ink = fill ? detailInk(*fill) : PaperInk;
            QPainterPath body;
            body.addRect(block->bounds());
            // Items added later lie on top, so the order matters: body, filled details, lines,
            // then the outline. The body is the bounding rectangle of the shapes and has no pen
            // here, because its edge is drawn last.
            if (fill)
                m_scene.addPath(t.map(body), QPen(Qt::NoPen), QBrush(*fill));
            if (!areas.isEmpty())
                m_scene.addPath(t.map(areas), pen(ink, 1.5), QBrush(ink));
            if (!lines.isEmpty())
                m_scene.addPath(t.map(lines), pen(ink, 1.5));
            m_scene.addPath(t.map(body), pen(PaperInk, 1.5));
            return;
        }
        // A little heavier than the other lines, so that light shades still read on their ground.
        const QColor c = colour(DrawingColour(), insert.layer);
        if (!areas.isEmpty())
            m_scene.addPath(t.map(areas), pen(c, 1.5), QBrush(c));
        if (!lines.isEmpty())
            m_scene.addPath(t.map(lines), pen(c, 1.5));
    }

    void add(const DrawingRectangle &r)
    {
        // Normalised before the axis is turned, because width and height may be negative: corner
        // (0, 0) with -100 by -50 covers x -100 to 0 and y -50 to 0, which is scene y 0 to 50.
        const QRectF rect = toScene(QRectF(r.corner, QSizeF(r.width, r.height)).normalized());
        QBrush brush = r.fill ? QBrush(colour(*r.fill, r.layer)) : QBrush(Qt::NoBrush);
        // On paper an outline drawn by layer is an enclosure view: filled in the layer's colour.
        if (m_style.paper && !r.fill && r.lineColour.byLayer())
            if (const std::optional<QColor> fill = layerColour(r.layer))
                brush = QBrush(*fill);
        m_scene.addRect(rect, pen(colour(r.lineColour, r.layer), r.lineWidth), brush);
    }

    // The geometry and the arrow heads are worked out in drawing coordinates and each point is
    // converted last, so directions and angles here count with y upwards.
    void add(const LinearDimension &d)
    {
        const DimensionStyle style = m_drawing.styleOf(d);
        const DimensionGeometry g = dimensionGeometry(d, style);
        const QColor c = colour(style.colour, d.layer);
        const QPen linePen = pen(c);
        m_scene.addLine(QLineF(toScene(g.line.p1()), toScene(g.line.p2())), linePen);
        m_scene.addLine(QLineF(toScene(g.extension1.p1()), toScene(g.extension1.p2())), linePen);
        m_scene.addLine(QLineF(toScene(g.extension2.p1()), toScene(g.extension2.p2())), linePen);
        // A dimension of no length has no direction; dividing by it would give arrow points that
        // are not numbers.
        if (g.length > 0) {
            // A unit vector along the dimension line, which relies on that line being as long as
            // the measured length; n is the same vector turned a quarter counter-clockwise.
            const QPointF u = (g.line.p2() - g.line.p1()) / g.length;
            const QPointF n(-u.y(), u.x());
            // Each head takes at most half the line, so the two can meet but not overlap: with
            // size 30 and a length of 40 each is 20 long and, at a quarter to either side, 10
            // wide.
            const double a = std::min(style.arrowSize, g.length / 2);
            auto arrow = [&](const QPointF &tip, const QPointF &inward) {
                const QPolygonF head({toScene(tip), toScene(tip + inward * a + n * (a / 4)),
                                      toScene(tip + inward * a - n * (a / 4))});
                m_scene.addPolygon(head, linePen, QBrush(c));
            };
            arrow(g.line.p1(), u);
            arrow(g.line.p2(), -u);
        }
        addText(m_drawing.dimensionText(d), style.textHeight, c, [&](QGraphicsSimpleTextItem *item) {
            const QRectF box = item->boundingRect();
            // Turning about the middle of the box keeps that middle on textCentre; the default
            // origin, the item's corner, would swing the text away from its line.
            item->setTransformOriginPoint(box.center());
            item->setPos(toScene(g.textCentre) - box.center());
            // The sign changes because an item's rotation runs clockwise while textAngle is
            // counter-clockwise.
            item->setRotation(-g.textAngle);
        });
    }

    void add(const DrawingText &t)
    {
        addText(t.text, t.height, colour(DrawingColour(), t.layer), [&](QGraphicsSimpleTextItem *item) {
            // Measured with the item's own font, as a print font may have another ascent than the
            // screen font. The item is placed by its top, so it moves up by the ascent to bring
            // the base line onto the insertion point.
            const QFontMetricsF metrics(item->font());
            item->setPos(toScene(t.position) - QPointF(0, metrics.ascent()));
        });
    }

    // Calls place once the item has its final font, since the position depends on the size of the
    // text in that font. Empty text or a height of zero or less makes no item, and place isn't
    // called.
    template <typename Place>
    void addText(const QString &text, double height, const QColor &c, Place place)
    {
        if (text.isEmpty() || height <= 0)
            return;
        const QFont font = drawingTextFont(height);
        auto *item = m_scene.addSimpleText(text, m_style.printFonts ? printFont(font) : font);
        item->setBrush(c);
        place(item);
    }

    const Drawing &m_drawing;
    QGraphicsScene &m_scene;
    SceneStyle m_style;
};
} // namespace

// The drawing and the scene are children of the view and go with it. The scroll bars are hidden
// but still work underneath: dragging with the hand moves them.
DrawingView::DrawingView(QWidget *parent) : QGraphicsView(parent), m_drawing(new Drawing(this))
{
    setScene(new QGraphicsScene(this));
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundBrush(m_drawing->backgroundColour());
    connect(m_drawing, &Drawing::changed, this, &DrawingView::scheduleRefresh);
    connect(m_drawing, &Drawing::shownChanged, this, &QWidget::setVisible);
    connect(m_drawing, &Drawing::zoomToExtentsRequested, this, &DrawingView::zoomToExtents);
    // refresh() returns at once when nothing has changed, so the explicit update is what makes a
    // requested redraw repaint.
    connect(m_drawing, &Drawing::redrawRequested, this, [this] {
        refresh();
        viewport()->update();
    });
}

DrawingView::~DrawingView() = default;

// Joins a burst of changes into one rebuild: fifty changed() signals before control returns to the
// event loop queue a single timer.
void DrawingView::scheduleRefresh()
{
    m_dirty = true;
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    // With the view as context the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change arriving from then on can queue another.
        m_refreshQueued = false;
        refresh();
    });
}

void DrawingView::refresh()
{
    // A queued call often ends here, because zooming or painting has already rebuilt the scene.
    if (!m_dirty)
        return;
    m_dirty = false;
    SceneBuilder(*m_drawing, *scene()).build();
    setBackgroundBrush(m_drawing->backgroundColour());
    // Room around the drawing to pan into.
    const QRectF area = toScene(extentsWithMargin());
    // An empty drawing still gets a scene of fixed size around the origin.
    if (area.isNull())
        scene()->setSceneRect(QRectF(-500, -500, 1000, 1000));
    else {
        // Twice the longer side on each edge: an area of 600 by 2000 can be panned 4000 beyond its
        // borders.
        const double room = std::max(area.width(), area.height()) * 2;
        scene()->setSceneRect(area.adjusted(-room, -room, room, room));
    }
}

QRectF DrawingView::extentsWithMargin() const
{
    const QRectF e = m_drawing->extents();
    if (e.isNull())
        return e;
    // Five per cent of the longer side, but at least 10: extents of 600 by 2000 get 100. The
    // minimum also gives a flat drawing, such as a single horizontal line, some height, by which
    // renderScene() divides.
    const double margin = std::max(std::max(e.width(), e.height()) * 0.05, 10.0);
    return e.adjusted(-margin, -margin, margin, margin);
}

// Rebuilds first so that the scene rectangle is current, then stays in fitted mode: resizing or
// showing the view fits again until the user zooms or presses the left button.
void DrawingView::zoomToExtents()
{
    refresh();
    m_fitted = true;
    const QRectF area = toScene(extentsWithMargin());
    if (!area.isNull())
        fitInView(area, Qt::KeepAspectRatio);
}

void DrawingView::zoomBy(double factor)
{
    refresh();
    // A scale chosen by the user must survive the next resize.
    m_fitted = false;
    scale(factor, factor);
}

void DrawingView::zoomIn()
{
    zoomBy(1.25);
}

// 0.8 is the inverse of 1.25, so one step out undoes one step in.
void DrawingView::zoomOut()
{
    zoomBy(0.8);
}

void DrawingView::wheelEvent(QWheelEvent *event)
{
    // A wheel notch reports 120. Finer devices send fractions, and the power makes them add up:
    // two events of 60 zoom by 1.2 together, as one notch does.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomBy(std::pow(1.2, steps));
    // Accepted even without a vertical step, so that sideways wheel movement doesn't pass on to a
    // parent widget.
    event->accept();
}

void DrawingView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomIn();
        return;
    case Qt::Key_Minus:
        zoomOut();
        return;
    case Qt::Key_Home:
        zoomToExtents();
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent *event)
{
    zoomToExtents();
    event->accept();
}

void DrawingView::mousePressEvent(QMouseEvent *event)
{
    // Cleared on the press, before any movement, so a plain click also ends the fitted mode.
    if (event->button() == Qt::LeftButton)
        m_fitted = false; // panning leaves the extents
    QGraphicsView::mousePressEvent(event);
}

void DrawingView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_fitted)
        zoomToExtents();
}

// Before the view is shown its viewport may not have its final size, so a fit made earlier is
// repeated here.
void DrawingView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (m_fitted)
        zoomToExtents();
}

void DrawingView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(Cargar_Texto(30701), this, &DrawingView::zoomToExtents);
    menu.addAction(Cargar_Texto(30702), this, &DrawingView::zoomIn);
    menu.addAction(Cargar_Texto(30703), this, &DrawingView::zoomOut);
    menu.addSeparator();
    menu.addAction(Cargar_Texto(30704), this, &DrawingView::printWithDialog);
    menu.addAction(Cargar_Texto(30705), this, &DrawingView::saveImageWithDialog);
    menu.exec(event->globalPos());
}

// The whole target is filled first because renderScene() leaves the strips beside the drawing
// untouched, and paints nothing for an empty drawing.
void DrawingView::render(QPainter &painter, const QRectF &target)
{
    refresh();
    painter.fillRect(target, m_drawing->backgroundColour());
    renderScene(painter, target, *scene());
}

void DrawingView::renderScene(QPainter &painter, const QRectF &target, QGraphicsScene &source) const
{
    // The area comes from the drawing and not from the scene's items, so the screen scene and a
    // paper scene are placed alike.
    const QRectF area = toScene(extentsWithMargin());
    if (area.isNull())
        return;
    // Fitted and centred in the target.
    const double k = std::min(target.width() / area.width(), target.height() / area.height());
    // An area of 2200 by 700 in a target of 1100 by 700 gives k = 0.5, so it takes 1100 by 350 and
    // starts 175 below the top.
    const QSizeF fitted = area.size() * k;
    const QRectF placed(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.setRenderHint(QPainter::Antialiasing);
    // The placed rectangle already has the area's proportions, so Qt need not keep them itself.
    source.render(&painter, placed, area, Qt::IgnoreAspectRatio);
}

void DrawingView::renderPaper(QPainter &painter, const QRectF &target, double penScale, bool printFonts)
{
    refresh();
    painter.fillRect(target, Qt::white);
    // A scene of its own, so that the view's items keep their screen colours; it lasts until the
    // rendering below is done.
    QGraphicsScene paper;
    SceneBuilder(*m_drawing, paper, SceneStyle{true, penScale, printFonts}).build();
    renderScene(painter, target, paper);
}

QImage DrawingView::renderImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(m_drawing->backgroundColour());
    QPainter painter(&image);
    render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QImage DrawingView::renderPaperImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Lines as heavy against the picture as on a screen-sized view.
    renderPaper(painter, QRectF(QPointF(0, 0), QSizeF(size)), std::max(1.0, std::max(size.width(), size.height()) / 800.0),
                false);
    painter.end();
    return image;
}

void DrawingView::print(QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw viewFailure(QStringLiteral("The printer %1 could not be started").arg(printer.printerName()));
    // The painter's origin is the corner of the printable area, so just its size is passed on.
    paintPage(painter, printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // Output may fail as late as the end of the job, so both the painter and the printer's state
    // are asked after painting.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw viewFailure(QStringLiteral("The printer %1 reported an error").arg(printer.printerName()));
}

void DrawingView::printToPdf(const QString &path, const QPageLayout &layout)
{
    WholeFileWriter file(path);
    if (!file.open())
        throw viewFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    {
        // The inner block destroys the painter and then the PDF writer before the commit, so the
        // device has received the complete document by then.
        QPdfWriter pdf(&file.device());
        pdf.setPageLayout(layout);
        // Set before the page is measured and painting begins, since the page's size in pixels
        // follows from it.
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Vetrisol"));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw viewFailure(QStringLiteral("%1: the PDF could not be started").arg(QDir::toNativeSeparators(path)));
        paintPage(painter, pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
        // Not thrown here: the writer is told, and the result of commit() decides whether a
        // Failure goes out.
        if (!painter.end())
            file.fail(QStringLiteral("the PDF could not be finished"));
    }
    if (!file.commit())
        throw viewFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void DrawingView::paintPage(QPainter &painter, const QSizeF &page)
{
    // The title at the head of the page, the drawing under it: lines as thick on the page as
    // on a screen, the texts in their print fonts.
    const QPaintDevice *device = painter.device();
    const double dpi = device ? device->logicalDpiX() : 96;
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    QFont font = printFont(QFont(QStringLiteral("Arial")));
    font.setPointSizeF(14);
    font.setBold(true);
    painter.setFont(font);
    // Two line heights, measured for this device: 14 points are about 233 pixels at 1200 dpi but
    // 19 at 96. The drawing's part below keeps a height of at least 1 even when the band fills the
    // page.
    const double band = QFontMetricsF(font, device).height() * 2;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, page.width(), band), Qt::AlignLeft | Qt::AlignVCenter, Cargar_Texto(31670).trimmed());
    renderPaper(painter, QRectF(0, band, page.width(), std::max(1.0, page.height() - band)), std::max(1.0, dpi / 96.0),
                true);
}

void DrawingView::saveImage(const QString &path)
{
    // The picture keeps the drawing's proportions, 1600 pixels on its longer side.
    const QRectF area = extentsWithMargin();
    // Kept when the drawing is empty, which saves a blank white picture.
    QSize size(1600, 1200);
    if (!area.isNull() && area.width() > 0 && area.height() > 0) {
        // An area of 2200 by 700 becomes 1600 by 509 pixels; the lower bound of 1 keeps a very
        // thin drawing from giving an image without pixels.
        const double k = 1600.0 / std::max(area.width(), area.height());
        size = QSize(std::max(1, int(std::lround(area.width() * k))), std::max(1, int(std::lround(area.height() * k))));
    }
    const QImage image = renderPaperImage(size);
    QString format = QFileInfo(path).suffix().toLower();
    if (format == QLatin1String("jpeg"))
        format = QStringLiteral("jpg");
    // A suffix that Qt can't write, or none, gives PNG data under the path as it was given.
    if (!QImageWriter::supportedImageFormats().contains(format.toLatin1()))
        format = QStringLiteral("png");
    WholeFileWriter file(path);
    if (!file.open())
        throw viewFailure(file.errorString());
    if (!image.save(&file.device(), format.toLatin1().constData()))
        file.fail(QStringLiteral("the picture could not be written"));
    if (!file.commit())
        throw viewFailure(file.errorString());
}

void DrawingView::printWithDialog()
{
    QPrinter printer;
    printer.setDocName(QStringLiteral("Vetrisol"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Caught here because the slot is called from Qt's event handling, through which an exception
    // must not travel.
    try {
        print(printer);
    } catch (const Failure &failure) {
        Prompts::instance().message(Cargar_Texto(30706).arg(failure.description()), QString(),
                                    Prompts::Icon::Exclamation);
    }
}

void DrawingView::saveImageWithDialog()
{
    Prompts::FileRequest request;
    // Reuses the menu entry's text as the title, without the dots that announce a dialog.
    request.title = Cargar_Texto(30705).remove(QStringLiteral("...")).trimmed();
    request.fileName = QStringLiteral("Vetrisol.png");
    request.filter = Cargar_Texto(30707);
    request.defaultExtension = QStringLiteral("png");
    request.confirmOverwrite = true;
    const QString path = Prompts::instance().saveFileName(request);
    if (path.isEmpty())
        return;
    try {
        saveImage(path);
    } catch (const Failure &failure) {
        Prompts::instance().message(Cargar_Texto(30103).arg(path, failure.description()), QString(),
                                    Prompts::Icon::Exclamation);
    }
}
