#pragma once
// The red ink of the caption painted on a picture tile (window tests).
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>

// Pixels of strong red in the caption label as the tile paints it.
inline int redInkOfCaption(QWidget *tile)
{
    QLabel *caption = tile->findChild<QLabel *>();
    if (!caption)
        return 0;
    const QImage painted = tile->grab(caption->geometry()).toImage();
    int red = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}
