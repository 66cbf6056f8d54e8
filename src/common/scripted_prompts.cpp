/*
 * Stands in for real prompts: each call takes its result from a queue, records what was asked
 * together with that result, and returns at once. Message boxes draw on the answers; input boxes
 * and file dialogs share the replies. A script must therefore queue replies in the order those
 * prompts will appear, whatever their kind.
 */
#include "common/scripted_prompts.h"

void ScriptedPrompts::answer(Answer next)
{
    m_answers.enqueue(next);
}

void ScriptedPrompts::reply(const QString &next)
{
    m_replies.enqueue(next);
}

QList<ScriptedPrompts::Shown> ScriptedPrompts::shown(Kind kind) const
{
    QList<Shown> out;
    for (const Shown &s : m_shown)
        if (s.kind == kind)
            out.append(s);
    return out;
}

int ScriptedPrompts::count(Kind kind) const
{
    int n = 0;
    for (const Shown &s : m_shown)
        if (s.kind == kind)
            ++n;
    return n;
}

void ScriptedPrompts::clear()
{
    m_answers.clear();
    m_replies.clear();
    m_shown.clear();
}

QString ScriptedPrompts::nextReply()
{
    // An empty queue gives a null string, which reads as cancelled just like a queued "".
    return m_replies.isEmpty() ? QString() : m_replies.dequeue();
}

Prompts::Answer ScriptedPrompts::message(const QString &text, const QString &title, Icon icon,
                                         Buttons buttons, DefaultButton defaultButton)
{
    Shown s;
    s.kind = Kind::Message;
    s.text = text;
    s.title = title;
    s.icon = icon;
    s.buttons = buttons;
    s.defaultButton = defaultButton;
    // A queued answer is returned as it is, without a check that the box has such a button.
    s.answer = m_answers.isEmpty() ? defaultAnswer(buttons, defaultButton) : m_answers.dequeue();
    m_shown.append(s);
    return s.answer;
}

QString ScriptedPrompts::inputBox(const QString &message, const QString &title,
                                  const QString &defaultAnswer)
{
    Shown s;
    s.kind = Kind::Input;
    s.text = message;
    s.title = title;
    s.defaultAnswer = defaultAnswer;
    // The given default is only recorded: with no reply queued the result is empty, not the
    // default text.
    s.reply = nextReply();
    m_shown.append(s);
    return s.reply;
}

QString ScriptedPrompts::openFileName(const FileRequest &request)
{
    return fileDialog(Kind::OpenFile, request);
}

QString ScriptedPrompts::saveFileName(const FileRequest &request)
{
    return fileDialog(Kind::SaveFile, request);
}

// File dialogs record a title but no text, so for their kinds the list holds one empty string per
// dialog.
QStringList ScriptedPrompts::texts(Kind kind) const
{
    QStringList out;
    for (const Shown &box : m_shown)
        if (box.kind == kind)
            out << box.text;
    return out;
}

// The whole request is kept in the record, so a test can look at what the caller asked for.
QString ScriptedPrompts::fileDialog(Kind kind, const FileRequest &request)
{
    Shown s;
    s.kind = kind;
    s.title = request.title;
    s.file = request;
    s.reply = nextReply();
    m_shown.append(s);
    return s.reply;
}
