// When and where a window is placed as it shows: centred in the screen's available area (the
// screen without the desktop's panels), a maximised window left as it is, and only the first
// time it shows. The available-area case runs on an X server whose work area leaves out a
// panel (tests/CMakeLists.txt); elsewhere it is skipped.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
std::string text(const QRect &r)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}
} // namespace

// A screen whose work area leaves out a 60-pixel panel along its top: a window opens centred
// in what is left, and one taller than that is held to it.
TEST(WindowFirstPlacement, centredInTheAvailableAreaLeavingOutPanels)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    if (area == screen->geometry() && qEnvironmentVariableIsSet("VETRISOL_SCREEN_PANEL"))
        FAIL() << "the work area set on the X server did not reach the screen: " << text(area);
    if (area == screen->geometry())
        GTEST_SKIP() << "the screen has no panel: its available area is " << text(area);
    ASSERT_TRUE(screen->geometry().contains(area));

    QDialog small;
    small.resize(600, 400);
    small.show();
    settle();
    const QRect frame = small.frameGeometry();
    EXPECT_EQ(frame.size(), QSize(600, 400));
    EXPECT_TRUE(area.contains(frame)) << text(frame) << " on " << text(area);
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << text(frame) << " on " << text(area);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << text(frame) << " on " << text(area);

    QWidget tall;
    tall.resize(500, screen->geometry().height());
    tall.show();
    settle();
    const QRect held = tall.frameGeometry();
    EXPECT_TRUE(area.contains(held)) << text(held) << " on " << text(area);
    EXPECT_EQ(held.height(), area.height()) << text(held) << " on " << text(area);
}

// A maximised or full-screen window is the desktop's to place: neither moved nor held to the
// area, even with a minimum size larger than the screen.
TEST(WindowFirstPlacement, aMaximisedOrFullScreenWindowIsNeitherMovedNorCapped)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(int(state));
        QWidget window;
        window.setMinimumSize(screen + QSize(200, 100));
        window.setWindowState(state);
        window.show();
        settle();
        EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        EXPECT_EQ(window.minimumSize(), screen + QSize(200, 100));
    }
}

// Moved by the user, hidden and shown again, a window stays where he put it; so does one
// shown again after a resize.
TEST(WindowFirstPlacement, placedOnlyTheFirstTimeItShows)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    settle();
    ASSERT_LE(std::abs(dialog.frameGeometry().center().x() - area.center().x()), 1);

    const QPoint put = area.topLeft() + QPoint(30, 40);
    dialog.move(put);
    settle();
    ASSERT_EQ(dialog.pos(), put);
    dialog.hide();
    settle();
    dialog.show();
    settle();
    EXPECT_EQ(dialog.pos(), put);

    dialog.hide();
    dialog.resize(300, 200);
    dialog.show();
    settle();
    EXPECT_EQ(dialog.pos(), put);
}
