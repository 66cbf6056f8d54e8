#pragma once
// The program's own message boxes during a window test: each box that opens is read and closed
// by a timer with its default button, as a user pressing Enter would.
#include "common/prompts.h"
#include "common/qt_prompts_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MessageBoxCloser
{
public:
    MessageBoxCloser()
    {
        m_timer.setInterval(30);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeOpenBoxes(); });
        m_timer.start();
    }
    // The texts of the boxes closed so far, in order.
    const QStringList &texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    void closeOpenBoxes()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible() || box->property("closedByTest").toBool())
                continue;
            box->setProperty("closedByTest", true);
            m_texts << box->text();
            QAbstractButton *button = box->defaultButton();
            if (!button)
                button = box->buttons().value(0);
            if (button)
                button->click();
            else
                box->done(0);
        }
    }

    QtPrompts m_prompts;
    ScopedPrompts m_scope{m_prompts};
    QTimer m_timer;
    QStringList m_texts;
};
