#pragma once
// The company logo: a picture fitted into 142 x 52 pixels, kept as "\bmp\logo_empresa.jpg"
// (a Windows bitmap whatever the name says).
#include <QImage>
#include <QSize>
#include <QString>

constexpr int LogoWidth = 142;
constexpr int LogoHeight = 52;

// ".bmp", ".gif", ".jpg" and ".jpeg", compared in lower case.
bool isLogoPictureFile(const QString &path);
// The size that fits a picture into the logo frame keeping its proportions; it touches the
// frame on one side, so a small picture is enlarged.
QSize fittedLogoSize(const QSize &picture);
QImage fittedLogo(const QImage &picture);
// Where the logo is written (the program's data folder) and read.
QString logoFileToWrite();
QString logoFileToRead();
// Writes the logo as a bitmap over the file; false when it cannot be written.
bool saveLogoFile(const QImage &logo, const QString &path);
