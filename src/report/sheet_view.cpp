/*
 * Paints the shown sheet of a workbook into a scrolling viewport and turns mouse and key input
 * into signals. A change of the workbook passes through onChanged() to one queued refresh(), which
 * sets the frame, the scroll ranges and a repaint. Painting, hit testing and scrolling share the
 * geometry cached by sheetGeometry() and the same two header sizes, so a click finds the cell
 * drawn under it. A viewport position is a sheet position plus the header size minus the scroll
 * value.
 */
#include "report/sheet_view.h"

#include "report/sheet_file.h"
#include "report/sheet_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

SheetView::SheetView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent() fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(17);
}

// Defined here because the header only forward-declares SheetGeometry, and the unique_ptr needs
// the full type to delete it.
SheetView::~SheetView() = default;

void SheetView::setWorkbook(Workbook *workbook)
{
    // Without this the former workbook would go on triggering refreshes of a view that no longer
    // shows it.
    if (m_workbook)
        disconnect(m_workbook, nullptr, this, nullptr);
    m_workbook = workbook;
    if (m_workbook)
        connect(m_workbook, &Workbook::changed, this, &SheetView::onChanged);
    refresh();
}

void SheetView::onChanged()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    // Runs once control is back in the event loop, so a burst of writes costs one refresh. The
    // flag is cleared before refresh() so that a change arriving during it can queue the next one.
    // With `this` as context the call is dropped when the view is gone.
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

void SheetView::refresh()
{
    // The frame takes room from the viewport, so it is set before the scroll ranges are worked
    // out.
    if (m_workbook)
        setFrameShape(m_workbook->borderStyle() == 0 ? QFrame::NoFrame : QFrame::Box);
    updateScrollBars();
    viewport()->update();
}

const SheetGeometry &SheetView::sheetGeometry() const
{
    static const Sheet empty(0, 0);
    const Sheet &sheet = m_workbook ? m_workbook->sheet(m_workbook->shownSheet()) : empty;
    // Rebuilt when another sheet is shown or the sheet's revision has moved on; both are compared
    // because two sheets may have the same revision. The returned reference holds until the next
    // rebuild.
    if (!m_geometry || m_geometrySheet != &sheet || m_geometryRevision != sheet.revision()) {
        m_geometry = std::make_unique<SheetGeometry>(sheet);
        m_geometrySheet = &sheet;
        m_geometryRevision = sheet.revision();
    }
    return *m_geometry;
}

int SheetView::rowHeaderWidth() const
{
    return m_workbook && m_workbook->settingOn(GridSetting::RowHeaders) ? 36 : 0;
}

int SheetView::columnHeaderHeight() const
{
    return m_workbook && m_workbook->settingOn(GridSetting::ColumnHeaders) ? 20 : 0;
}

void SheetView::updateScrollBars()
{
    const SheetGeometry &g = sheetGeometry();
    // The room left for cells. With 36 pixels of row headers, a viewport 636 wide leaves 600; a
    // sheet 1000 wide then scrolls from 0 to 400, and one that fits gets the range 0 to 0.
    const QSize page = viewport()->size() - QSize(rowHeaderWidth(), columnHeaderHeight());
    horizontalScrollBar()->setPageStep(std::max(1, page.width()));
    verticalScrollBar()->setPageStep(std::max(1, page.height()));
    horizontalScrollBar()->setRange(0, std::max(0, g.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, g.height() - page.height()));
}

QSize SheetView::sizeHint() const
{
    const SheetGeometry &g = sheetGeometry();
    return QSize(std::min(g.width(), 800) + rowHeaderWidth() + 2 * frameWidth(),
                 std::min(g.height(), 600) + columnHeaderHeight() + 2 * frameWidth());
}

QPair<int, int> SheetView::cellAt(const QPoint &pos) const
{
    const SheetGeometry &g = sheetGeometry();
    const int x = pos.x() - rowHeaderWidth() + horizontalScrollBar()->value();
    const int y = pos.y() - columnHeaderHeight() + verticalScrollBar()->value();
    // Tested on the unscrolled position: at a scroll value of 100, a click at x = 10 on the row
    // headers gives sheet x = 74, which could pass for a column.
    if (pos.x() < rowHeaderWidth() || pos.y() < columnHeaderHeight())
        return {0, 0};
    const int row = g.rowAt(y), col = g.columnAt(x);
    if (row == 0 || col == 0)
        return {0, 0};
    return {row, col};
}

void SheetView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QColor back = m_workbook && m_workbook->backColor().isValid() ? m_workbook->backColor() : QColor(Qt::white);
    painter.fillRect(viewport()->rect(), back);
    if (!m_workbook)
        return;
    const Sheet &sheet = m_workbook->sheet(m_workbook->shownSheet());
    const SheetGeometry &g = sheetGeometry();
    const int hx = rowHeaderWidth(), hy = columnHeaderHeight();
    const int sx = horizontalScrollBar()->value(), sy = verticalScrollBar()->value();

    SheetPaintOptions options;
    options.background = back;
    options.horizontalGridLines = m_workbook->settingOn(GridSetting::HorizontalGridLines);
    options.verticalGridLines = m_workbook->settingOn(GridSetting::VerticalGridLines);
    // The frame also depends on the keyboard focus, not on the setting alone.
    options.activeCellFrame = m_workbook->settingOn(GridSetting::ActiveCellFrame) && hasFocus();

    painter.save();
    painter.setClipRect(QRect(hx, hy, viewport()->width() - hx, viewport()->height() - hy));
    // Moves sheet coordinates to the viewport: with hx = 36 and sx = 100 the shift is -64, so
    // sheet x = 100 lands at 36, just right of the row headers. The clip, set before the shift,
    // keeps partly scrolled cells off the headers.
    painter.translate(hx - sx, hy - sy);
    paintSheet(painter, sheet, g, QRect(sx, sy, viewport()->width() - hx, viewport()->height() - hy), options);
    painter.restore();
    paintHeaders(painter, g);
}

void SheetView::paintHeaders(QPainter &painter, const SheetGeometry &g)
{
    const int hx = rowHeaderWidth(), hy = columnHeaderHeight();
    if (hx == 0 && hy == 0)
        return;
    const int sx = horizontalScrollBar()->value(), sy = verticalScrollBar()->value();
    const QColor face(240, 240, 240), line(160, 160, 160);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    if (hy > 0) {
        painter.fillRect(QRect(0, 0, viewport()->width(), hy), face);
        // columnAt() can give 0, while columns count from 1.
        const int c0 = std::max(1, g.columnAt(sx));
        for (int c = c0; c >= 1 && c <= g.columnCount(); ++c) {
            const int x = g.columnLeft(c) - sx + hx;
            if (x > viewport()->width())
                break;
            const QRect r(x, 0, g.columnWidth(c), hy);
            // A column without width, such as a hidden one, gets neither a line nor a name.
            if (r.width() == 0)
                continue;
            painter.setPen(line);
            painter.drawLine(r.right(), 0, r.right(), hy - 1);
            painter.setPen(Qt::black);
            painter.drawText(r, Qt::AlignCenter, columnName(c));
        }
        painter.setPen(line);
        painter.drawLine(0, hy - 1, viewport()->width(), hy - 1);
    }
    if (hx > 0) {
        painter.fillRect(QRect(0, hy, hx, viewport()->height() - hy), face);
        const int r0 = std::max(1, g.rowAt(sy));
        for (int r = r0; r >= 1 && r <= g.rowCount(); ++r) {
            const int y = g.rowTop(r) - sy + hy;
            if (y > viewport()->height())
                break;
            const QRect rect(0, y, hx, g.rowHeight(r));
            // A row partly scrolled under the column headers gets no number, which would otherwise
            // be drawn over them.
            if (rect.height() == 0 || y < hy)
                continue;
            painter.setPen(line);
            painter.drawLine(0, rect.bottom(), hx - 1, rect.bottom());
            painter.setPen(Qt::black);
            painter.drawText(rect, Qt::AlignCenter, QString::number(r));
        }
        painter.setPen(line);
        painter.drawLine(hx - 1, hy, hx - 1, viewport()->height());
        // The corner is filled last, covering what a partly scrolled first column drew left of the
        // cells.
        if (hy > 0)
            painter.fillRect(QRect(0, 0, hx, hy), face);
    }
}

void SheetView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void SheetView::mousePressEvent(QMouseEvent *event)
{
    const auto [row, col] = cellAt(event->position().toPoint());
    if (row > 0 && m_workbook) {
        // cellAt() gives (row, col), while setActiveCell() and the signals take the column first.
        // The active cell is set before the signal, so a receiver already finds it moved.
        m_workbook->sheet(m_workbook->shownSheet()).setActiveCell(col, row);
        emit cellClicked(col, row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void SheetView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const auto [row, col] = cellAt(event->position().toPoint());
    if (row > 0)
        emit cellDoubleClicked(col, row);
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    QAbstractScrollArea::keyPressEvent(event);
}
