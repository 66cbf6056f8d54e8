/*
 * Shows a progress bar during a reading and stands in for the program's prompts while it lives.
 * Reports drive the bar and the caller's two counters; plain messages wait until the bar goes,
 * while questions and file requests take it down first. The prompts found at construction do the
 * real asking and are put back at destruction, so nested instances must end in reverse order.
 */
#include "datalogger/workspace/reading_progress_dialog.h"

#include "common/step_errors.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// A modal bar without Cancel that the user cannot close: it goes when the reading ends.
class ProgressBox : public QProgressDialog
{
public:
    explicit ProgressBox(QWidget *parent) : QProgressDialog(parent)
    {
        setWindowModality(Qt::WindowModal);
        setCancelButton(nullptr);
        setMinimumDuration(0);
        // Left on, these two would let Qt reset and hide the bar by itself at its maximum;
        // finish() decides that here.
        setAutoClose(false);
        setAutoReset(false);
        setWindowTitle(programTitle);
    }

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // QDialog would take Escape as a reject and hide the bar in mid-reading.
        if (event->key() != Qt::Key_Escape)
            QProgressDialog::keyPressEvent(event);
    }
};
} // namespace

ReadingProgress::ReadingProgress(QWidget *owner, int &maximum, int &reached)
    : m_owner(owner), m_maximum(maximum), m_reached(reached), m_previous(&Prompts::instance())
{
    m_maximum = 0;
    m_reached = 0;
    Prompts::setInstance(this);
}

ReadingProgress::~ReadingProgress()
{
    // Messages still held are shown even when the reading stopped before its total.
    finish();
    Prompts::setInstance(m_previous);
}

FileProgress ReadingProgress::reporter()
{
    // The callback captures this object, so it must not be called after the object is gone.
    return [this](int done, int total) { report(done, total); };
}

void ReadingProgress::report(int done, int total)
{
    m_maximum = total;
    m_reached = done;
    // A total of 0 never opens a bar, and 10 of 10 closes it; 3 of 10 opens one if none is up.
    if (total <= 0 || done >= total) {
        finish();
        return;
    }
    if (!m_box) {
        m_box = std::make_unique<ProgressBox>(m_owner);
        m_box->setRange(0, total);
        m_box->setValue(0);
        m_box->show();
    }
    if (m_box->maximum() != total)
        m_box->setMaximum(total);
    // For a modal dialog setValue also processes pending events, so the bar repaints during the
    // reading.
    m_box->setValue(done);
}

void ReadingProgress::finish()
{
    if (m_box) {
        m_box->hide();
        m_box.reset();
    }
    // The waiting messages in their order; one that comes meanwhile goes straight through.
    std::vector<Waiting> waiting;
    // Emptied before the loop, so a nested call can neither show a message twice nor change the
    // list being walked.
    waiting.swap(m_waiting);
    for (const Waiting &w : waiting)
        m_previous->message(w.text, w.title, w.icon, Buttons::Ok, DefaultButton::First);
}

Prompts::Answer ReadingProgress::message(const QString &text, const QString &title, Icon icon, Buttons buttons,
                                         DefaultButton defaultButton)
{
    // The caller gets Ok at once, before the user has seen the text.
    if (m_box && buttons == Buttons::Ok) {
        m_waiting.push_back({text, title, icon});
        return Answer::Ok;
    }
    finish(); // a question is answered now, with nothing over it
    return m_previous->message(text, title, icon, buttons, defaultButton);
}

QString ReadingProgress::inputBox(const QString &message, const QString &title, const QString &defaultAnswer)
{
    finish();
    return m_previous->inputBox(message, title, defaultAnswer);
}

QString ReadingProgress::openFileName(const FileRequest &request)
{
    finish();
    return m_previous->openFileName(request);
}

QString ReadingProgress::saveFileName(const FileRequest &request)
{
    finish();
    return m_previous->saveFileName(request);
}
