#pragma once
// Prompts that answer from a script and record every box and dialog shown (tests).
#include "common/prompts.h"

#include <QList>
#include <QQueue>

class ScriptedPrompts : public Prompts
{
public:
    enum class Kind { Message, Input, OpenFile, SaveFile };

    // One box or dialog as it was shown.
    struct Shown
    {
        Kind kind = Kind::Message;
        QString text;  // message text, or the input box's message
        QString title; // box title, or the dialog title
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        DefaultButton defaultButton = DefaultButton::First;
        QString defaultAnswer; // input box
        FileRequest file;      // file dialogs
        QString reply;         // the text the script gave (input box, file dialogs)
        Answer answer = Answer::Ok; // the button the script pressed (message boxes)
    };

    // Queues the button pressed on the next message box. With none queued a box is
    // answered with its default button.
    void answer(Answer next);
    // Queues the text given to the next input box or file dialog ("" cancels). With none
    // queued they are cancelled.
    void reply(const QString &next);

    const QList<Shown> &shown() const { return m_shown; }
    // The boxes of one kind, in the order shown.
    QList<Shown> shown(Kind kind) const;
    int count(Kind kind) const;
    // The texts of the boxes of one kind, in the order shown.
    QStringList texts(Kind kind = Kind::Message) const;
    const Shown &last() const { return m_shown.last(); }
    // Answers and replies queued but not used yet.
    int pendingAnswers() const { return int(m_answers.size()); }
    int pendingReplies() const { return int(m_replies.size()); }
    // Forgets what was shown and what is queued.
    void clear();

    Answer message(const QString &text, const QString &title, Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok,
                   DefaultButton defaultButton = DefaultButton::First) override;
    QString inputBox(const QString &message, const QString &title,
                     const QString &defaultAnswer = QString()) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;

private:
    QString nextReply();
    QString fileDialog(Kind kind, const FileRequest &request);

    QQueue<Answer> m_answers;
    QQueue<QString> m_replies;
    QList<Shown> m_shown;
};
