#include "common/picture_format.h"

#include <QFile>
#include <QImageReader>

QByteArray pictureFormatFromContent(QIODevice *device)
{
    const QByteArray head = device->peek(8);
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (head.startsWith(QByteArray("\x00\x00\x01\x00", 4)))
        return QByteArrayLiteral("ico");
    return QByteArray();
}

QImage readPictureByContent(const QString &file)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray format = pictureFormatFromContent(&device);
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    // A known format goes to its own reader alone; otherwise every plugin is loaded to be asked.
    reader.setAutoDetectImageFormat(format.isEmpty());
    QImage image = reader.read();
    if (image.isNull() && !format.isEmpty()) {
        // A file that only starts like one format: let the plugins have their say.
        device.seek(0);
        QImageReader any(&device);
        any.setDecideFormatFromContent(true);
        image = any.read();
    }
    return image;
}

bool startsLikeAPicture(const QString &file)
{
    QFile device(file);
    return device.open(QIODevice::ReadOnly) && !pictureFormatFromContent(&device).isEmpty();
}
