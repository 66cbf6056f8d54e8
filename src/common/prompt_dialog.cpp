/*
 * Shows a modal message box described by a Box and translates Qt's result back into a Prompt
 * button. message() and standardError() only fill in a Box and pass it to show(), so a script set
 * through setScript() answers their boxes too. The script is process-wide and stays until replaced
 * by an empty function.
 */
#include "common/prompt_dialog.h"

#include "common/step_errors.h"

#include <QMessageBox>

namespace {
std::function<Prompt::Button(const Prompt::Box &)> &script()
{
    static std::function<Prompt::Button(const Prompt::Box &)> s;
    return s;
}
} // namespace

namespace Prompt {
Button show(QWidget *parent, const Box &box)
{
    // Checked before a widget is created, so a scripted answer opens no dialog.
    if (script())
        return script()(box);

    QMessageBox dialog(parent);
    // CR LF must be replaced first; otherwise the lone CR step would turn each pair into two line
    // breaks.
    dialog.setText(QString(box.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n'));
    dialog.setWindowTitle(box.title);
    switch (box.icon) {
    case Icon::None: dialog.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: dialog.setIcon(QMessageBox::Information); break;
    case Icon::Question: dialog.setIcon(QMessageBox::Question); break;
    case Icon::Warning: dialog.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: dialog.setIcon(QMessageBox::Critical); break;
    }
    struct Pair { Button ours; QMessageBox::StandardButton qt; };
    static const Pair pairs[] = {{Yes, QMessageBox::Yes}, {No, QMessageBox::No}, {Ok, QMessageBox::Ok},
                                 {Cancel, QMessageBox::Cancel}};
    QMessageBox::StandardButtons buttons;
    // The flags are tested bit by bit: buttons of 6 picks Yes (2) and No (4).
    for (const Pair &p : pairs)
        if (box.buttons & p.ours)
            buttons |= p.qt;
    dialog.setStandardButtons(buttons);
    for (const Pair &p : pairs)
        if (p.ours == box.defaultButton)
            dialog.setDefaultButton(p.qt);
    const int chosen = dialog.exec();
    for (const Pair &p : pairs)
        if (chosen == p.qt)
            return p.ours;
    // Reached when Qt's result matches none of the four buttons.
    return box.buttons == Ok ? Ok : Cancel;
}

void message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    show(parent, Box{text, title, Ok, Ok, icon});
}

void standardError(QWidget *parent, const QString &procedure, const Failure &failure)
{
    show(parent, Box{standardErrorText(procedure, failure), QStringLiteral("Error"), Ok, Ok, Icon::None});
}

void setScript(std::function<Button(const Box &)> s) { script() = std::move(s); }
} // namespace Prompt
