// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows a
// 1024 x 768 window and quits as soon as it is first shown.
#include "common/quit_on_first_show.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    QuitOnFirstShow quitOnShow;
    window.installEventFilter(&quitOnShow);
    window.show();
    return app.exec();
}
