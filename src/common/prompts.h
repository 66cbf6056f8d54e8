#pragma once
// What the program asks or tells the user: message boxes, questions, the input box and the
// file dialogs. Windows and core routines call Prompts::instance(); the program installs the
// Qt dialogs, tests install scripted answers.
#include <QString>
#include <QStringList>

class Prompts
{
public:
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    // The answers keep the numbers the message boxes have always returned (OK 1 .. No 7).
    enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
    // Which of the box's buttons is the default one (first, second or third from the left).
    enum class DefaultButton { First, Second, Third };

    // A file dialog: title, start folder, proposed file name, filter in the pipe form
    // "VetRisol files (*.CLI)|*.CLI|All the files (*.*)|*.*", and the extension added to a
    // name typed without one (without the point; empty for none).
    struct FileRequest
    {
        QString title;
        QString folder;
        QString fileName;
        QString filter;
        QString defaultExtension;
        bool confirmOverwrite = false; // save dialogs only
    };

    virtual ~Prompts();

    // Shows a message box and returns the button pressed. An empty title shows the
    // program's title. Closing a box without choosing answers Cancel where the box has one,
    // otherwise its only or last button.
    virtual Answer message(const QString &text, const QString &title, Icon icon = Icon::None,
                           Buttons buttons = Buttons::Ok,
                           DefaultButton defaultButton = DefaultButton::First) = 0;

    // Asks for one text; the proposed answer is shown trimmed. Returns what was typed,
    // untrimmed, or an empty text when the user cancels.
    virtual QString inputBox(const QString &message, const QString &title,
                             const QString &defaultAnswer = QString()) = 0;

    // The chosen file's full path, or an empty text when the dialog is cancelled.
    virtual QString openFileName(const FileRequest &request) = 0;
    virtual QString saveFileName(const FileRequest &request) = 0;

    // A question box: question icon, Yes/No/Cancel unless other buttons are given.
    Answer question(const QString &text, const QString &title,
                    Buttons buttons = Buttons::YesNoCancel,
                    DefaultButton defaultButton = DefaultButton::First);

    // The filter of a FileRequest as the name filters of a Qt file dialog: each
    // "description|patterns" pair becomes "description (patterns)", and every pattern is
    // offered in lower case too, since file names on disk may be in either case.
    static QStringList nameFilters(const QString &pipeFilter);

    // The answers of a box's buttons, left to right.
    static QList<Answer> answersOf(Buttons buttons);
    // The answer of the box's default button (the last one when fewer buttons exist).
    static Answer defaultAnswer(Buttons buttons, DefaultButton defaultButton);
    // The answer given when a box is closed without a button.
    static Answer escapeAnswer(Buttons buttons);

    // The process-wide prompts. Until one is installed, a silent stand-in answers every box
    // with its default button and every dialog with an empty text, and logs a warning.
    static Prompts &instance();
    // Installs prompts (not owned; nullptr goes back to the stand-in).
    static void setInstance(Prompts *prompts);
};

// Installs prompts for the lifetime of the guard and restores the previous ones after.
class ScopedPrompts
{
public:
    explicit ScopedPrompts(Prompts &prompts);
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts &) = delete;
    ScopedPrompts &operator=(const ScopedPrompts &) = delete;

private:
    Prompts *m_previous;
};
