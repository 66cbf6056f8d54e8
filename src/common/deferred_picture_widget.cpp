/*
 * Holds back a widget's work until its Show event. Each widget gets at most one child object that
 * filters its events and keeps the waiting work; the label function is built on this and reads its
 * pixmap inside that work.
 */
#include "common/deferred_picture_widget.h"

#include <QEvent>
#include <QLabel>

namespace {
// The work a widget waits to run on its next showing.
class WorkOnShow : public QObject
{
public:
    explicit WorkOnShow(QWidget *widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QStringLiteral("workOnShow"));
        widget->installEventFilter(this);
    }
    void setWork(std::function<void()> work) { m_work = std::move(work); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show && m_work) {
            // Taken out and cleared before the call, so it runs once and may itself hand over new
            // work for the next showing.
            const std::function<void()> work = std::move(m_work);
            m_work = nullptr;
            work();
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_work;
};
} // namespace

void runWhenShown(QWidget *widget, std::function<void()> work)
{
    // WorkOnShow has no Q_OBJECT, so its type alone does not tell it from other children; the
    // object name does.
    auto *waiting = widget->findChild<WorkOnShow *>(QStringLiteral("workOnShow"), Qt::FindDirectChildrenOnly);
    if (!work || widget->isVisible()) {
        if (waiting)
            waiting->setWork(nullptr);
        if (work)
            work();
        return;
    }
    if (!waiting)
        waiting = new WorkOnShow(widget);
    waiting->setWork(std::move(work));
}

void setPictureWhenShown(QLabel *label, std::function<QPixmap()> read, bool scaled)
{
    runWhenShown(label, [label, read = std::move(read), scaled] {
        const QPixmap picture = read();
        // A picture that could not be read leaves the label as it was.
        if (!picture.isNull()) {
            label->setPixmap(picture);
            label->setScaledContents(scaled);
        }
    });
}
