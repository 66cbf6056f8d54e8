// Pictures and icons that are read when first needed, so that they do not hold up the start.
#include "common/deferred_icon_style_widget.h"
#include "common/deferred_picture_widget.h"
#include "common/picture_format.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// First in the file: no picture has been read yet in this process.
TEST(DeferredPictures, aPictureOfAKnownFormatIsReadWithoutLoadingEveryImagePlugin)
{
    // A 3 x 2 PNG, written as bytes: saving one would load the plugins already.
    static const char png[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00"
        "\x00\x02\x08\x02\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63"
        "\x60\x60\xf8\x0f\x43\x30\x16\x00\x35\xde\x05\xfb\xe2\x96\x60\x9e\x00\x00\x00\x00\x49\x45"
        "\x4e\x44\xae\x42\x60\x82";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png, sizeof png - 1);
    file.close();
    const auto pluginsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    ASSERT_FALSE(pluginsLoaded());
    EXPECT_EQ(readPictureByContent(path).size(), QSize(3, 2));
    EXPECT_FALSE(pluginsLoaded()) << "image plugins were loaded to read a PNG";
}

TEST(DeferredPictures, aHiddenLabelReadsItsPictureWhenFirstShownAndOnlyOnce)
{
    QWidget page;
    auto *label = new QLabel(&page);
    int reads = 0;
    setPictureWhenShown(label, [&reads] {
        ++reads;
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        return picture;
    }, true);
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(label->pixmap().isNull());

    page.show();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(label->pixmap().size(), QSize(8, 8));
    EXPECT_TRUE(label->hasScaledContents());
    page.hide();
    page.show();
    EXPECT_EQ(reads, 1);

    // A label on show gets its picture at once; an unreadable one leaves it empty.
    auto *shown = new QLabel(&page);
    shown->show();
    setPictureWhenShown(shown, [] { return QPixmap(); });
    EXPECT_TRUE(shown->pixmap().isNull());
}

TEST(DeferredPictures, standardIconsOfTheStyleAreWholeWhenDrawn)
{
    QStyle *previous = QApplication::style();
    DeferredIconStyle style;
    const QIcon icon = style.standardIcon(QStyle::SP_MessageBoxWarning);
    EXPECT_FALSE(icon.isNull());
    const QImage drawn = icon.pixmap(32, 32).toImage();
    ASSERT_FALSE(drawn.isNull());
    const QImage direct = style.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), direct.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QApplication::style(), previous);
}

TEST(DeferredPictures, picturesAreReadByWhatTheFileHoldsWhateverItsName)
{
    QTemporaryDir dir;
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    struct Case { const char *name; const char *format; bool readable; };
    const Case cases[] = {
        {"photo.jpg", "PNG", true},   // a PNG named .jpg
        {"photo.png", "JPEG", true},  // and the reverse
        {"photo.bmp", "BMP", true},
        {"logo.ico", "ICO", true},    // no first bytes of ours: the plugins tell
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(red.save(path, c.format)) << c.name;
        const QImage read = readPictureByContent(path);
        EXPECT_EQ(!read.isNull(), c.readable) << c.name;
        EXPECT_EQ(read.size(), QSize(4, 3)) << c.name;
    }
    QFile broken(dir.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xff\xd8\xff not a picture");
    broken.close();
    EXPECT_TRUE(readPictureByContent(broken.fileName()).isNull());
    EXPECT_TRUE(readPictureByContent(dir.filePath(QStringLiteral("missing.png"))).isNull());
}
