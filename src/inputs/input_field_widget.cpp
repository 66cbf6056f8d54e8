/*
 * Filters and observes the events of a line edit, keeps pairs of fields in step and carries out
 * the result of a check. An InputField sees its field's events first and either swallows them or
 * lets them go on. Its onLeave handler is where a check can run, and apply then shows the notices
 * and writes the texts. The mirroring flag is shared by setMirror and linkTwins, so that a write
 * into one twin does not come back from the other. Help texts and status bar are reached through
 * the one host given to setHost.
 */
#include "inputs/input_field_widget.h"

#include "common/code_page_guard_widget.h"

#include "common/input_helpers.h"
#include "common/mouse_pointer_widget.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "inputs/input_field_host.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
// Not owned here: the host must outlive its use or be replaced through setHost. While it is null,
// help texts are empty and nothing is echoed.
InputFieldHost *fieldHost = nullptr;

// Set while a mirror is written, so that the mirrored field is not written back.
bool mirroring = false;

// Puts back the previous value instead of false, so a guard inside another does not end the outer
// one early. The member initialiser reads the flag before the constructor body sets it.
struct MirrorGuard
{
    bool previous = mirroring;
    MirrorGuard() { mirroring = true; }
    ~MirrorGuard() { mirroring = previous; }
};

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Delete: case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}
} // namespace

// The field is the parent, so this object is destroyed with it. The default help text is looked up
// at each call, which allows the host to be set after the fields are made.
InputField::InputField(QLineEdit *field, const QString &allowed)
    : QObject(field), m_field(field), m_allowed(allowed)
{
    helpText = [field] { return InputFields::registeredHelpText(field); };
    field->setMouseTracking(true);
    field->installEventFilter(this);
}

QLineEdit *InputField::field() const
{
    return m_field;
}

bool InputField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Coming back from another window (a message box, a menu) is not entering the field:
        // the next key would replace the whole text.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (selectOnEntry && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, m_field, [field = m_field] {
                // The focus may have moved on before the timer fires, so it is tested again.
                if (field && field->hasFocus())
                    field->selectAll();
            });
        }
        break;
    }
    case QEvent::FocusOut: {
        // Another window taking the focus (a message box, a menu) is not leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && onLeave)
            onLeave();
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys that yield no text, such as function keys or a lone modifier, skip the filter.
        // Return and Enter are excepted so that they reach the discard below.
        if (isNavigationKey(key->key()) || (key->text().isEmpty() && key->key() != Qt::Key_Return
                                            && key->key() != Qt::Key_Enter))
            return false;
        const qint16 code = qint16(keyAsciiCode(*key));
        // Tab must go through, or the keyboard could not move to the next field.
        if (code == KeyCode::Tab)
            return false;
        // A code of 0 with a character the code page refuses: the user is told and the key is
        // swallowed.
        if (code == 0 && isRefusedByCodePage(key->text())) {
            tellCharactersRefused(key->text());
            return true;
        }
        qint16 passed = code;
        // A keyRule takes precedence over the allowed characters. Only a result of 0 matters
        // below; any other lets the original event go on unchanged.
        if (keyRule)
            passed = keyRule(m_field->text(), code);
        else if (!m_allowed.isEmpty())
            passed = Filtrar_Tecla(code, m_allowed, -1);
        if (code == KeyCode::Enter)
            passed = 0;
        // Shortcuts (copy, cut, paste) come as control characters: the filter takes them too.
        if (passed == 0 || (!m_allowed.isEmpty() && (key->modifiers() & Qt::ControlModifier)))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        if (onKeyUp)
            onKeyUp(virtualKeyCode(*static_cast<QKeyEvent *>(event)));
        break;
    case QEvent::MouseMove:
        if (helpText)
            InputFields::echoToStatusBar(helpText());
        break;
    default:
        break;
    }
    return false;
}

namespace InputFields {

void setMirror(QLineEdit *twin, const QString &text)
{
    if (!twin)
        return;
    // setText emits textChanged before it returns, so the guard covers the linked handlers too.
    MirrorGuard guard;
    twin->setText(text);
}

void linkTwins(QLineEdit *a, QLineEdit *b, std::function<QString(const QString &)> aToB,
               std::function<QString(const QString &)> bToA)
{
    // The receiving field is the connection's context, so the link ends when either field is
    // destroyed. setText clears the modified mark and typing sets it, which is how code and user
    // are told apart. Without the guard, a's text converted for b would be converted back into a.
    auto follow = [](QLineEdit *from, QLineEdit *to, const std::function<QString(const QString &)> &convert) {
        QObject::connect(from, &QLineEdit::textChanged, to, [from, to, convert](const QString &text) {
            // What the user types waits for the check on leaving.
            if (mirroring || from->isModified())
                return;
            MirrorGuard guard;
            to->setText(convert(text));
        });
    };
    follow(a, b, std::move(aToB));
    follow(b, a, std::move(bToA));
}

void giveFocusBack(QLineEdit *field)
{
    if (!field)
        return;
    // With the field as context, the call is dropped if the field is destroyed first. A field
    // hidden or disabled by then is left alone.
    QTimer::singleShot(0, field, [field] {
        if (field->isVisible() && field->isEnabled())
            field->setFocus(Qt::OtherFocusReason);
    });
}

void setHost(InputFieldHost *host)
{
    fieldHost = host;
}

QString registeredHelpText(const QLineEdit *field)
{
    return fieldHost ? fieldHost->helpText(field) : QString();
}

void echoToStatusBar(const QString &text)
{
    if (!fieldHost || !fieldHost->hasStatusBar())
        return;
    if (fieldHost->statusText() != text)
        fieldHost->setStatusText(text);
}

// The order counts. The page comes forward before the focus is returned, because giveFocusBack
// skips an invisible field. The field is written before its twin, so an explicit twin text
// replaces whatever a link has just put there.
void apply(const Inputs::FieldCheck &check, QLineEdit *field, QLineEdit *twin,
           const std::function<void()> &pageForward)
{
    auto quiet = [](const Failure &) {};
    for (const Inputs::Notice &notice : check.notices)
        runGuarded([&notice] {
            Prompts::instance().message(notice.text, notice.title, notice.icon, Prompts::Buttons::Ok);
        }, quiet);
    if (check.pageForward && pageForward)
        runGuarded(pageForward, quiet);
    // Writing the same text again would still move the caret and clear the undo history.
    if (check.text && field && field->text() != *check.text)
        field->setText(*check.text);
    if (check.twin)
        setMirror(twin, *check.twin);
    if (check.focusBack)
        giveFocusBack(field);
    if (check.pointerReset)
        setNormalPointer();
}

bool askTemperatureQuestion(const QString &text)
{
    // Any answer other than Yes counts as No. If the table lacks text 1061, the title is passed
    // empty.
    return Prompts::instance().message(text, Texts::contains(1061) ? Texts::require(1061) : QString(),
                                       Prompts::Icon::None, Prompts::Buttons::YesNo,
                                       Prompts::DefaultButton::Second)
        == Prompts::Answer::Yes;
}

} // namespace InputFields
