// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows a
// 1024 x 768 window and quits as soon as it is first shown.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
class QuitOnFirstShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};
} // namespace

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
