#pragma once
// Message boxes of the windows. Every box goes through Prompt::show, so that tests can answer
// them through a script instead of a dialog.
#include "common/failure.h"

#include <QString>
#include <functional>

class QWidget;

namespace Prompt {
enum Button { Ok = 1, Yes = 2, No = 4, Cancel = 8 };
enum class Icon { None, Information, Question, Warning, Critical };

struct Box
{
    QString text;
    QString title;
    int buttons = Ok;           // Button flags
    Button defaultButton = Ok;
    Icon icon = Icon::None;
};

// Shows a box and returns the button chosen; closing the box without a button gives Cancel
// (or Ok for a box with only Ok).
Button show(QWidget *parent, const Box &box);

// A box with the text and an OK button.
void message(QWidget *parent, const QString &text, const QString &title, Icon icon = Icon::None);
// The standard error box: "Error en '<procedure>' # ...", title "Error", OK.
void standardError(QWidget *parent, const QString &procedure, const Failure &failure);

// Answers every box through this function instead of showing it (tests); empty to stop.
void setScript(std::function<Button(const Box &)> script);
} // namespace Prompt
