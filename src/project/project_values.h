#pragma once
// The values of the main window's input controls as a plain record keyed by control name
// ("fld_cliente", "Chk_TipoProyecto(1)", "PropertiesListColors(0)"): texts of text boxes,
// selected entries of lists (-1 none), the on state of options and check boxes, the entries
// of lists and their visibility. The project file is read into and written from this record;
// the window layer moves it to and from the controls.
//
// Every change is also logged in order, so that the window can replay a read on its controls
// exactly in the order of the file's keys (the controls' change handlers then run in step),
// with the actions and messages that stand between them.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Receives control changes in order (the window's controls, or a record).
class ControlSink
{
public:
    virtual ~ControlSink();
    virtual void setText(const QString &control, const QString &text) = 0;
    virtual void setIndex(const QString &control, int index) = 0;
    virtual void setChecked(const QString &control, bool on) = 0;
    virtual void setItems(const QString &control, const QStringList &items) = 0;
    // A named step of the window (a redraw, a refresh) with an optional argument.
    virtual void runAction(const QString &action, int argument) = 0;
};

class ProjectValues : public ControlSink
{
public:
    enum class Kind { Text, Index, Checked, Items, Action, Message };
    struct Change
    {
        Kind kind = Kind::Text;
        QString control; // control or action name
        QString text;
        int index = -1;  // entry, action argument or message number
        bool on = false;
        QStringList items;
    };

    QString text(const QString &control) const;
    int index(const QString &control) const;            // -1 when none is selected
    bool isChecked(const QString &control) const;
    QStringList items(const QString &control) const;
    QString currentText(const QString &control) const;  // the selected entry's text, or ""
    bool isVisible(const QString &control) const;       // true unless set hidden
    bool has(const QString &control) const;

    void setText(const QString &control, const QString &text) override;
    void setIndex(const QString &control, int index) override;
    void setChecked(const QString &control, bool on) override;
    void setItems(const QString &control, const QStringList &items) override;
    void runAction(const QString &action, int argument = -1) override;
    // Visibility is part of the snapshot only (the reader looks at it, never changes it).
    void setVisible(const QString &control, bool visible);
    // A message box (text number, with "%1" replaced by `argument` when one is given) that the
    // replay shows at this point.
    void showMessage(int number, const QString &argument = QString());

    const QList<Change> &changes() const { return m_changes; }
    void clearChanges() { m_changes.clear(); }

private:
    QHash<QString, QString> m_texts;
    QHash<QString, int> m_indexes;
    QHash<QString, bool> m_checked;
    QHash<QString, QStringList> m_items;
    QHash<QString, bool> m_visible;
    QList<Change> m_changes;
};

// Replays the logged changes on a sink in order; messages are shown through the prompts
// (information icon, OK, the program's title).
void replayChanges(const QList<ProjectValues::Change> &changes, ControlSink &sink);
