#include "common/prompts.h"

#include <QDebug>
#include <QList>

namespace {
// Answers without asking anyone; stands in until the program installs its dialogs.
class SilentPrompts final : public Prompts
{
public:
    Answer message(const QString &text, const QString &title, Icon, Buttons buttons,
                   DefaultButton defaultButton) override
    {
        qWarning().noquote() << "Unanswered message box:" << title << text;
        return defaultAnswer(buttons, defaultButton);
    }
    QString inputBox(const QString &message, const QString &title, const QString &) override
    {
        qWarning().noquote() << "Unanswered input box:" << title << message;
        return QString();
    }
    QString openFileName(const FileRequest &request) override
    {
        qWarning().noquote() << "Unanswered open dialog:" << request.title;
        return QString();
    }
    QString saveFileName(const FileRequest &request) override
    {
        qWarning().noquote() << "Unanswered save dialog:" << request.title;
        return QString();
    }
};

SilentPrompts &silent()
{
    static SilentPrompts s;
    return s;
}

// Returning a reference to the pointer lets setInstance() and the guard share one slot. It does
// not own the object, which must outlive its installation.
Prompts *&current()
{
    static Prompts *p = nullptr;
    return p;
}
} // namespace

Prompts::~Prompts() = default;

Prompts::Answer Prompts::question(const QString &text, const QString &title, Buttons buttons,
                                  DefaultButton defaultButton)
{
    return message(text, title, Icon::Question, buttons, defaultButton);
}

QStringList Prompts::nameFilters(const QString &pipeFilter)
{
    QStringList out;
    const QStringList parts = pipeFilter.split(u'|');
    // Parts are taken in pairs, so a description left without patterns at the end is dropped.
    // "Files (*.CLI)|*.CLI|All (*.*)|*.*" gives "Files (*.CLI *.cli)" and "All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (pattern.isEmpty())
                continue;
            if (!patterns.contains(pattern))
                patterns.append(pattern);
            // A pattern already in lower case, or one without letters such as "*.*", is not listed
            // twice.
            if (!patterns.contains(pattern.toLower()))
                patterns.append(pattern.toLower());
        }
        if (patterns.isEmpty())
            continue;
        // A description that already names its patterns in brackets keeps only its words.
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        // The outer trim removes the leading space when the description is empty, leaving only the
        // bracketed patterns.
        out.append((description + QStringLiteral(" (") + patterns.join(u' ') + u')').trimmed());
    }
    return out;
}

QList<Prompts::Answer> Prompts::answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

Prompts::Answer Prompts::defaultAnswer(Buttons buttons, DefaultButton defaultButton)
{
    const QList<Answer> answers = answersOf(buttons);
    // DefaultButton counts from zero, so Third on a Yes/No box gives min(2, 1) = 1, which is No.
    const qsizetype index = qMin<qsizetype>(qsizetype(defaultButton), answers.size() - 1);
    return answers.at(index);
}

Prompts::Answer Prompts::escapeAnswer(Buttons buttons)
{
    const QList<Answer> answers = answersOf(buttons);
    // Without a Cancel button the last one answers: No for Yes/No, Ignore for Abort/Retry/Ignore,
    // Ok for a lone Ok.
    return answers.contains(Answer::Cancel) ? Answer::Cancel : answers.last();
}

Prompts &Prompts::instance()
{
    Prompts *p = current();
    return p ? *p : silent();
}

void Prompts::setInstance(Prompts *prompts)
{
    current() = prompts;
}

ScopedPrompts::ScopedPrompts(Prompts &prompts) : m_previous(current())
{
    Prompts::setInstance(&prompts);
}

ScopedPrompts::~ScopedPrompts()
{
    Prompts::setInstance(m_previous);
}
