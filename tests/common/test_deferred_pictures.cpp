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
