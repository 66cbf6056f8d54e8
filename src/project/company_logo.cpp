/*
 * Accepts a picture by its extension, scales it to the logo frame and stores it under the
 * program's data. The fitted size is computed apart from the scaling, and saving takes whatever
 * image it is given, so the caller fits the picture first. Reading goes through the program's path
 * resolution, while writing names the data folder directly.
 */
#include "project/company_logo.h"

#include "common/program_paths.h"
#include "common/save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

bool isLogoPictureFile(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : path.mid(dot).toLower();
    return extension == QLatin1String(".bmp") || extension == QLatin1String(".gif")
        || extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg");
}

QSize fittedLogoSize(const QSize &picture)
{
    if (picture.isEmpty())
        return QSize();
    const double horizontal = double(picture.width()) / LogoWidth;
    const double vertical = double(picture.height()) / LogoHeight;
    // The larger ratio wins so that both sides fit: 284 x 52 gives 2 and 1, hence 142 x 26. A very
    // flat picture would round to 0 high, so each side is at least 1.
    const double ratio = horizontal > vertical ? horizontal : vertical;
    return QSize(qMax(1, qRound(picture.width() / ratio)), qMax(1, qRound(picture.height() / ratio)));
}

QImage fittedLogo(const QImage &picture)
{
    return picture.scaled(fittedLogoSize(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString logoFileToWrite()
{
    return QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("bmp/logo_empresa.jpg"));
}

QString logoFileToRead()
{
    return ProgramPaths::resolve(QStringLiteral("\\bmp\\logo_empresa.jpg"));
}

bool saveLogoFile(const QImage &logo, const QString &path)
{
    // Encoding in memory first means a picture that cannot be encoded, such as a null one, leaves
    // the existing file untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!logo.save(&buffer, "BMP"))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return saveFileReplacing(path, bytes) == ProjectWriteResult::Written;
}
