#pragma once
// Shows a Drawing on a QGraphicsScene: zoom to extents, wheel and key zoom, panning by
// dragging, printing and saving as a picture (from its context menu). The view follows its
// drawing: it rebuilds the scene when the drawing changes, hides and shows itself with it, and
// fits the drawing in when asked.
#include "enclosure/drawing.h"

#include <QGraphicsView>
#include <QImage>

class QPageLayout;
class QPrinter;

class DrawingView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawingView(QWidget *parent = nullptr);
    ~DrawingView() override;

    Drawing &drawing() { return *m_drawing; }
    const Drawing &drawing() const { return *m_drawing; }

    // The scene rebuilt now when the drawing changed since the last build.
    void refresh();
    // The area the extents fill, in drawing coordinates with a small margin; null when empty.
    QRectF extentsWithMargin() const;
    // The whole drawing fitted into an image of that size, on the drawing's background.
    QImage renderImage(const QSize &size);
    // The same as on paper: white ground, dark outlines, the enclosures filled in their colour.
    QImage renderPaperImage(const QSize &size);
    // Prints the whole drawing fitted on one page. Fails (Failure) with the reason.
    void print(QPrinter &printer);
    // Prints it the same way into a PDF file of that page layout, written whole (a failure
    // leaves no file). Fails (Failure) with the reason.
    void printToPdf(const QString &path, const QPageLayout &layout);
    // Printed and saved pictures are drawn as on paper (renderPaperImage); a printed page is
    // titled as the drawing (text 31670).
    // Saves the whole drawing as a picture; the format follows the suffix (png, jpg, bmp).
    // Fails (Failure) with the reason; an existing file is replaced only by a complete one.
    void saveImage(const QString &path);

public slots:
    void zoomToExtents();
    void zoomIn();
    void zoomOut();
    // The print dialog, then the print; a failure is shown in a box.
    void printWithDialog();
    // The save dialog, then the picture; a failure is shown in a box.
    void saveImageWithDialog();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void scheduleRefresh();
    void zoomBy(double factor);
    void render(QPainter &painter, const QRectF &target);
    // The extents of a scene of this drawing fitted and centred in the target.
    void renderScene(QPainter &painter, const QRectF &target, QGraphicsScene &source) const;
    // The drawing built as on paper, on white, with pens that many device pixels wide.
    void renderPaper(QPainter &painter, const QRectF &target, double penScale, bool printFonts);
    // The whole drawing fitted on the painter's page, its texts in their print fonts.
    void paintPage(QPainter &painter, const QSizeF &page);

    Drawing *m_drawing;
    bool m_dirty = true;
    bool m_refreshQueued = false;
    bool m_fitted = true; // showing the extents: a resize fits again
};
