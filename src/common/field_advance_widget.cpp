/*
 * Turns Enter, Up and Down in a line edit into a Tab key press, then processes pending events
 * whatever the key was.
 */
#include "common/field_advance_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

void Tecla_Siguiente_Campo(int key, const QString &)
{
    const bool advances = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down;
    QWidget *focus = QApplication::focusWidget();
    // The cast gives null when nothing has the focus, so no Tab is sent then.
    if (advances && qobject_cast<QLineEdit *>(focus)) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus, &tab);
    }
    QApplication::processEvents();
}
