/*
 * Moves the focus on from text boxes and centres top-level windows on their screen. An event
 * filter on the application sees each window's first show and calls Centrar_Formulario, which gets
 * its target from placedOnArea and centredTopLeft. Dynamic properties on the window record that it
 * was placed and which frame size was assumed, so that it can be placed once more when the real
 * frame arrives.
 */
#include "common/window_helpers_widget.h"

#include "common/input_helpers.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

bool isTextBox(const QWidget *widget)
{
    if (!widget)
        return false;
    if (!qobject_cast<const QLineEdit *>(widget) && !qobject_cast<const QTextEdit *>(widget)
        && !qobject_cast<const QPlainTextEdit *>(widget))
        return false;
    // The editor of a combo box, a spin box or a grid cell belongs to that control.
    for (const QWidget *owner = widget->parentWidget(); owner; owner = owner->parentWidget()) {
        if (qobject_cast<const QComboBox *>(owner) || qobject_cast<const QAbstractSpinBox *>(owner)
            || qobject_cast<const QAbstractItemView *>(owner))
            return false;
        // The search ends at the enclosing window, so a grid or combo box that is merely the
        // parent of a dialog does not count as the owner of its fields.
        if (owner->isWindow())
            break;
    }
    return true;
}

void Tecla_Siguiente_Campo(QWidget *window, int keyCode)
{
    if (keyCode == KeyCode::Enter || keyCode == KeyCode::Up || keyCode == KeyCode::Down) {
        // A window remembers its focus widget even while inactive; the application's focus is the
        // fallback.
        QWidget *focus = window ? window->focusWidget() : nullptr;
        if (!focus)
            focus = QApplication::focusWidget();
        if (isTextBox(focus)) {
            // Tab moves on; a multi-line box must not take it as a character meanwhile.
            auto *edit = qobject_cast<QTextEdit *>(focus);
            auto *plain = qobject_cast<QPlainTextEdit *>(focus);
            // Records whether the box took Tab as text, so that only a setting changed here is put
            // back afterwards.
            const bool editTabs = edit && !edit->tabChangesFocus();
            const bool plainTabs = plain && !plain->tabChangesFocus();
            if (editTabs)
                edit->setTabChangesFocus(true);
            if (plainTabs)
                plain->setTabChangesFocus(true);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // sendEvent delivers before it returns, so the event may live on the stack and the Tab
            // setting can be restored right after.
            QCoreApplication::sendEvent(focus, &tab);
            if (editTabs)
                edit->setTabChangesFocus(false);
            if (plainTabs)
                plain->setTabChangesFocus(false);
        }
    }
    QCoreApplication::processEvents();
}

QPoint centredTopLeft(const QRect &screen, const QSize &window)
{
    const int top = (screen.height() - window.height()) / 2;
    const int left = (screen.width() - window.width()) / 2;
    // The area's own origin is added because it need not be 0,0: an 800 wide window on a 1920 wide
    // area starting at x 1920 gets left 560 and so x 2480.
    return QPoint(screen.x() + left, screen.y() + top);
}

QRect placedOnArea(const QRect &area, const QSize &window)
{
    // Bounding the size first keeps the centring offsets from going negative, so the corner stays
    // inside the area.
    const QSize size = window.boundedTo(area.size());
    return QRect(centredTopLeft(area, size), size);
}

void Centrar_Formulario(QWidget *window)
{
    if (!window || !window->isWindow() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    // The space taken by title bar and borders. Placement works with outer sizes but resize takes
    // the inner one, so this is subtracted later: an outer height held to 1000 with 40 of frame
    // gives an inner height of 960.
    const QSize margins = frame.size() - window->size();
    const QRect placed = placedOnArea(screen->availableGeometry(), frame.size());
    if (placed.size() != frame.size()) {
        // Held to the area, also against the window's own later resizes to its design size.
        const QSize inner = placed.size() - margins;
        // The minimum has to yield before the resize, which would otherwise be held at the old
        // minimum.
        window->setMinimumSize(window->minimumSize().boundedTo(inner));
        window->setMaximumSize(window->maximumSize().boundedTo(inner));
        window->resize(inner);
    }
    // For a top-level window, move positions the frame's corner, which matches the outer rectangle
    // computed above.
    window->move(placed.topLeft());
}

namespace {
// Places each window when it is first shown; a window the user moved later keeps its place.
class WindowPlacement : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            const Qt::WindowType type = window->windowType();
            // Popups, tool tips and splash screens have other window types and stay where they
            // were put.
            if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
                && !window->property(placedProperty).toBool()) {
                // Marked before placing, so hiding and showing the window again does not centre it
                // a second time.
                window->setProperty(placedProperty, true);
                Centrar_Formulario(window);
                // A window manager frames the window after it is shown: until then its frame
                // is the window itself or a guess.
                if (!(window->windowFlags() & Qt::FramelessWindowHint))
                    window->setProperty(framePendingProperty, window->frameGeometry().size() - window->size());
            }
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            const QVariant pending = window->isWindow() ? window->property(framePendingProperty) : QVariant();
            // A difference from the stored size means the real frame has arrived, for example 0 x
            // 0 stored and 2 x 30 now.
            if (pending.isValid() && window->frameGeometry().size() - window->size() != pending.toSize()) {
                // Cleared first so that the moves of the second placing do not trigger another.
                // The timer lets the current event finish, and is dropped if the window is
                // destroyed before then.
                window->setProperty(framePendingProperty, QVariant());
                // Placed again once, now with its frame.
                QTimer::singleShot(0, window, [window] { Centrar_Formulario(window); });
            }
        }
        // The filter only observes; returning false lets the event go on to its receiver.
        return false;
    }

private:
    static constexpr const char *placedProperty = "vetrisolPlaced";
    static constexpr const char *framePendingProperty = "vetrisolFramePending";
};
} // namespace

void installWindowPlacement()
{
    static WindowPlacement *placement = nullptr;
    // A repeated call does nothing, since a second filter would be redundant. Without an
    // application nothing is stored, so a later call can still install it.
    if (placement || !qApp)
        return;
    placement = new WindowPlacement;
    placement->setParent(qApp);
    qApp->installEventFilter(placement);
}
