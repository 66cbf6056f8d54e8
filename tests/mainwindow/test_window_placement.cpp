// Every window opens inside the available area of its screen, centred, no larger than it. Run on
// small screens (1024 x 768 and 800 x 600, see tests/CMakeLists.txt).
#include "common/about_dialog.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/window_helpers_widget.h"
#include "datalogger/workspace/frm_usb_info_dialog.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "launcher/launcher_window.h"
#include "../support/main_window_fixture.h"
#include "project/new_project_dialog.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "selection/heating/control_device_dialog.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "project/project_state.h"

#include <QElapsedTimer>
#include <QScreen>

namespace {

std::string text(const QRect &r)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// The window's frame lies inside the available area and is centred in it.
void expectPlaced(const QWidget *window, const char *name)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(window->isVisible());
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << text(frame) << " on " << text(area);
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << text(frame) << " on " << text(area);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << text(frame) << " on " << text(area);
}

class WindowPlacement : public MainWindowTest
{
protected:
    void TearDown() override
    {
        Frm_USB::unload();
        USB_ModoDialogo = 0;
        Tipo_Proyecto = 1;
        MainWindowTest::TearDown();
    }
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowPlacement, mainWindowOfTheFirstAndOfALaterRun)
{
    ASSERT_LT(area().width(), 1280) << "run on a small screen";
    start();
    expectPlaced(window.get(), "first run");
    window.reset();

    // A later run, not maximised: the window's natural size is held to the screen.
    Settings::SaveSetting(programTitle, QStringLiteral("Configuracion"), QStringLiteral("PrimeraVez"), QStringLiteral("1"));
    Settings::saveWindowPlacement({0, 0, 100, 100, 0});
    start();
    expectPlaced(window.get(), "later run");
    // Made smaller, it is raised to the design's minimum or to the screen when that is smaller.
    window->resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().size(), QSize(1024, 768).boundedTo(area().size())) << text(window->frameGeometry());
}

TEST_F(WindowPlacement, windowsOfTheEditionAndTheLauncher)
{
    Frm_Principal_NewDesign &w = start();

    Frm_Nuevo chooser(&w);
    chooser.show();
    QApplication::processEvents();
    expectPlaced(&chooser, "new project chooser");

    Frm_DipositivoControl device(false, &w);
    device.show();
    QApplication::processEvents();
    expectPlaced(&device, "control device chooser");

    frm_acercade about(&w);
    about.show();
    QApplication::processEvents();
    expectPlaced(&about, "about box");

    // The logger workspace as the dialog of the design pages.
    Tipo_Proyecto = 2;
    USB_ModoDialogo = -1;
    Frm_USB *usb = Frm_USB::load();
    ASSERT_TRUE(usb);
    usb->show();
    QApplication::processEvents();
    expectPlaced(usb, "logger workspace");
    auto *info = new Frm_USB_Info(usb); // goes with the workspace
    info->show();
    QApplication::processEvents();
    expectPlaced(info, "logger information dialog");
    info->hide();
    Frm_USB::unload();

    // The results window and the report viewer open inside the main window's pages.
    frm_resultados::instance()->Form_Resize();
    frm_ver::instance()->Form_Resize();
    for (QWidget *inside : std::initializer_list<QWidget *>{frm_resultados::instance(), frm_ver::instance()}) {
        EXPECT_FALSE(inside->isWindow()) << inside->objectName().toStdString();
        EXPECT_EQ(inside->window(), &w) << inside->objectName().toStdString();
    }

    Frm_Inicio_NewDesign launcher;
    launcher.show();
    QApplication::processEvents();
    expectPlaced(&launcher, "launcher");
}

// Under a window manager the frame comes after the window is shown (run under Xvfb with a
// window manager, see tests/CMakeLists.txt; skipped elsewhere): the framed window, title bar
// and border with it, lies inside the area, and so do the file dialog and the device chooser.
TEST_F(WindowPlacement, framedWindowsFitUnderAWindowManager)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a window manager on X";
    const auto waitForFrame = [](QWidget *window) {
        QElapsedTimer waited;
        waited.start();
        while (window->frameGeometry().size() == window->size() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The placement after the frame, then the window manager's answer.
        for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 700;) {
            if (!settle.isValid())
                settle.start();
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return window->frameGeometry().size() != window->size();
    };
    Frm_Principal_NewDesign &w = start();
    ASSERT_TRUE(waitForFrame(&w)) << "no frame: no window manager";
    expectPlaced(&w, "main window");
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        w.screen()->grabWindow(0).save(QStringLiteral("%1/framed_main_window.png").arg(QString::fromLocal8Bit(dir)));

    // A dialog: the window manager may place it over its owner; its frame stays on the screen.
    Frm_DipositivoControl device(false, &w);
    device.show();
    waitForFrame(&device);
    EXPECT_TRUE(device.screen()->availableGeometry().contains(device.frameGeometry())) << text(device.frameGeometry());
}

TEST(WindowPlacementRule, aWindowLargerThanTheAreaShrinksToIt)
{
    EXPECT_EQ(placedOnArea(QRect(0, 0, 1024, 768), QSize(800, 600)), QRect(112, 84, 800, 600));
    EXPECT_EQ(placedOnArea(QRect(0, 0, 1024, 738), QSize(1123, 841)), QRect(0, 0, 1024, 738));
    EXPECT_EQ(placedOnArea(QRect(1920, 30, 1024, 738), QSize(1123, 500)), QRect(1920, 149, 1024, 500));

    // A minimum size larger than the screen yields to it.
    QWidget big;
    big.setMinimumSize(3000, 2000);
    big.show();
    QApplication::processEvents();
    expectPlaced(&big, "large minimum");
}

} // namespace
