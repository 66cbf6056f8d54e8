// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows a
// 1024 x 768 main window and waits (the benchmark ends it).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
