/*
 * Holds the values of controls by name, without any widget, together with a log of the changes in
 * the order they were made. The setters for text, index, check and items do both, so a reader sees
 * its own changes at once and replayChanges can repeat them later on a ControlSink. Actions and
 * messages are only logged, and visibility is only stored.
 */
#include "project/project_values.h"

#include "common/prompts.h"
#include "common/texts.h"

ControlSink::~ControlSink() = default;

QString ProjectValues::text(const QString &control) const
{
    return m_texts.value(control);
}

int ProjectValues::index(const QString &control) const
{
    // -1 covers both an unknown control and a list with nothing chosen.
    return m_indexes.value(control, -1);
}

bool ProjectValues::isChecked(const QString &control) const
{
    return m_checked.value(control, false);
}

QStringList ProjectValues::items(const QString &control) const
{
    return m_items.value(control);
}

QString ProjectValues::currentText(const QString &control) const
{
    const QStringList entries = items(control);
    const int i = index(control);
    // The index is checked here because setIndex stores any number: with three entries, index 3 or
    // -1 gives an empty text.
    return i >= 0 && i < entries.size() ? entries.at(i) : QString();
}

bool ProjectValues::isVisible(const QString &control) const
{
    // Visible unless recorded otherwise; projectControlsOf records it for the colour lists alone.
    return m_visible.value(control, true);
}

bool ProjectValues::has(const QString &control) const
{
    // A control known only by its visibility does not count.
    return m_texts.contains(control) || m_indexes.contains(control) || m_checked.contains(control)
        || m_items.contains(control);
}

void ProjectValues::setText(const QString &control, const QString &text)
{
    m_texts.insert(control, text);
    Change change;
    change.kind = Kind::Text;
    change.control = control;
    change.text = text;
    m_changes.append(change);
}

void ProjectValues::setIndex(const QString &control, int index)
{
    m_indexes.insert(control, index);
    Change change;
    change.kind = Kind::Index;
    change.control = control;
    change.index = index;
    m_changes.append(change);
}

void ProjectValues::setChecked(const QString &control, bool on)
{
    m_checked.insert(control, on);
    Change change;
    change.kind = Kind::Checked;
    change.control = control;
    change.on = on;
    m_changes.append(change);
}

void ProjectValues::setItems(const QString &control, const QStringList &items)
{
    m_items.insert(control, items);
    // New entries drop the old choice, so setIndex has to come after setItems. This reset is not
    // logged as a change of its own.
    m_indexes.insert(control, -1);
    Change change;
    change.kind = Kind::Items;
    change.control = control;
    change.items = items;
    m_changes.append(change);
}

void ProjectValues::runAction(const QString &action, int argument)
{
    Change change;
    change.kind = Kind::Action;
    // An action has no control: its name travels in the control field and its argument in the
    // index field.
    change.control = action;
    change.index = argument;
    m_changes.append(change);
}

void ProjectValues::setVisible(const QString &control, bool visible)
{
    m_visible.insert(control, visible);
}

void ProjectValues::showMessage(int number, const QString &argument)
{
    // Logged among the other changes, so the box appears at its place in the replay and not while
    // the file is being read.
    Change change;
    change.kind = Kind::Message;
    change.index = number;
    change.text = argument;
    m_changes.append(change);
}

void replayChanges(const QList<ProjectValues::Change> &changes, ControlSink &sink)
{
    using Kind = ProjectValues::Kind;
    // The order is kept, as a list must be filled before its index is set. An exception from the
    // sink ends the replay with the earlier changes already made.
    for (const ProjectValues::Change &change : changes) {
        switch (change.kind) {
        case Kind::Text: sink.setText(change.control, change.text); break;
        case Kind::Index: sink.setIndex(change.control, change.index); break;
        case Kind::Checked: sink.setChecked(change.control, change.on); break;
        case Kind::Items: sink.setItems(change.control, change.items); break;
        case Kind::Action: sink.runAction(change.control, change.index); break;
        case Kind::Message:
            // The argument replaces the text's place marker; an empty one skips arg(), which
            // expects a marker.
            Prompts::instance().message(change.text.isEmpty() ? Cargar_Texto(change.index)
                                                              : Cargar_Texto(change.index).arg(change.text),
                                        QString(), Prompts::Icon::Information, Prompts::Buttons::Ok);
            break;
        }
    }
}
