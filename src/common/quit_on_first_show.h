#pragma once
// An event filter that ends the program as soon as the watched window is first shown
// (start-up measurements).
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitOnFirstShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                      Qt::QueuedConnection);
        }
        return false;
    }
};
