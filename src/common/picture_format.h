#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

// The picture format a file's first bytes show ("png", "jpeg", "gif", "bmp", "ico"), or an empty name
// when they show none of these.
QByteArray pictureFormatFromContent(QIODevice *device);

// Reads a picture by what the file holds, whatever its name ends in (a null image when it cannot).
// The common formats are told by their first bytes, which spares the reader from asking every
// image plugin what the file holds; other files are left to the plugins.
QImage readPictureByContent(const QString &file);

// Whether a file's first bytes show one of those formats.
bool startsLikeAPicture(const QString &file);
