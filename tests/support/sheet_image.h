#pragma once
// A report sheet painted as on screen, at one pixel per sheet pixel, without grid lines.
#include "report/sheet.h"
#include "report/sheet_painter.h"

#include <QImage>
#include <QPainter>

inline QImage paintedSheet(const Sheet &sheet)
{
    const SheetGeometry g(sheet);
    const QRect area = g.blockRect(Block{1, 1, sheet.columnCount(), sheet.rowCount()});
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    SheetPaintOptions options;
    options.horizontalGridLines = options.verticalGridLines = options.activeCellFrame = false;
    paintSheet(p, sheet, g, area, options);
    p.end();
    return image;
}
