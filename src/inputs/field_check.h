#pragma once
// What the check of a field on leaving asks its window to do. Checks are plain functions over
// the field's text (and the few other values they read); the window carries the result out.
#include "common/prompts.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Inputs {

// One message box: its text and title (empty: the program's title) with an OK button.
struct Notice
{
    QString text;
    QString title;
    Prompts::Icon icon = Prompts::Icon::None;
};

struct FieldCheck
{
    QList<Notice> notices;          // shown first, in order
    bool pageForward = false;       // bring the field's page forward
    std::optional<QString> text;    // the field's new text (none: leave it as it is)
    bool focusBack = false;         // give the field the focus back
    std::optional<QString> twin;    // the twin's new text (none: leave the twin as it is)
    bool pointerReset = false;      // set the default mouse pointer
};

// A rejection: the message titled text 62 "ERROR", the fallback written, and by default the
// page brought forward and the focus given back.
void reject(FieldCheck &result, const QString &message, const QString &fallback, bool pageForward = true,
            bool focusBack = true);

// Asks a Yes/No question; true for Yes.
using Ask = std::function<bool(const QString &text)>;

// A text read from the table, or "" when the table lacks it (so a box shows less text).
QString tableText(int number);

// True when a trimmed text counts as a number: a number in the user's regional format, or
// one written with "." as the decimal point (pasted values). Blank text is no number.
bool countsAsNumber(const QString &text);

// The value of a text that counts as a number (read with "." as the only decimal point,
// stopping at the first character that cannot continue it); none for any other text.
std::optional<double> numberIn(const QString &text);
// The value of a text, 0 for one that is no number (a partner's text).
double valueOf(const QString &text);

// A whole number as plain digits, "-" before a negative value ("-0" never appears).
QString wholeText(double value);

} // namespace Inputs
