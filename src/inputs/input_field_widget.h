#pragma once
// The behaviour shared by the typed input fields of the main window: the text selected on
// entry, the keystroke filter (Enter discarded), the help text echoed to the status bar, and
// the check on leaving; plus the twin fields kept in step and the way a check's result is
// carried out on a field.
#include "inputs/field_check.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class InputFieldHost;
class QLineEdit;

class InputField : public QObject
{
    Q_OBJECT
public:
    // Attaches to a field. allowed: the characters the filter lets through (Backspace too);
    // an empty text filters nothing.
    InputField(QLineEdit *field, const QString &allowed);

    QLineEdit *field() const;

    // Runs when the focus leaves the field for another control of the program.
    std::function<void()> onLeave;
    // Replaces the filter: the key code for the field's whole text, 0 to swallow it.
    std::function<qint16(const QString &text, qint16 key)> keyRule;
    // The text echoed to the status bar (default: the field's registered help text; an
    // empty function echoes nothing).
    std::function<QString()> helpText;
    bool selectOnEntry = true;
    // A key released in the field (its key code).
    std::function<void(int key)> onKeyUp;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLineEdit> m_field;
    QString m_allowed;
};

namespace InputFields {

// Writes a twin as the mirror of a check: the field it mirrors is not written back.
void setMirror(QLineEdit *twin, const QString &text);

// Keeps two fields in step: whatever code writes into one (not what the user types) goes,
// converted, into the other.
void linkTwins(QLineEdit *a, QLineEdit *b, std::function<QString(const QString &)> aToB,
               std::function<QString(const QString &)> bToA);

// Gives a field the focus once the events in hand are done (a rejection hands it back).
void giveFocusBack(QLineEdit *field);

// The window the fields sit in (their help texts, the status bar); set once by the window.
void setHost(InputFieldHost *host);
// The help text of a field as the window's tooltips hold it.
QString registeredHelpText(const QLineEdit *field);
// Puts a text into the status bar's "status" tool when it differs from what is there.
void echoToStatusBar(const QString &text);

// Carries a check out: its boxes in order, the page brought forward, the field's and the
// twin's texts, the focus back, the default pointer. A step that fails is skipped.
void apply(const Inputs::FieldCheck &check, QLineEdit *field, QLineEdit *twin,
           const std::function<void()> &pageForward);

// Shows a question with Yes and No (No preselected), titled text 1061, no icon.
bool askTemperatureQuestion(const QString &text);

} // namespace InputFields
