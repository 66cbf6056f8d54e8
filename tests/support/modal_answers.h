#pragma once
// Answers the real message boxes and file dialogs as a user would, one after the other: a box
// by one of its buttons, a file dialog by a file name (an empty name cancels it). What each
// box said and the folder each dialog opened in are kept.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>

class ModalAnswers : public QObject
{
public:
    ModalAnswers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    void button(QMessageBox::StandardButton b) { m_steps.push_back({false, b, QString()}); }
    // `filter`: the entry picked first in the dialog's list of file kinds (-1: the one offered).
    void file(const QString &path, int filter = -1) { m_steps.push_back({true, QMessageBox::NoButton, path, filter}); }
    bool done() const { return m_steps.empty(); }

    QStringList titles;   // of the boxes
    QStringList texts;
    QStringList folders;  // where the file dialogs opened

private:
    struct Step
    {
        bool file;
        QMessageBox::StandardButton button;
        QString path;
        int filter = -1;
    };
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || m_steps.empty())
            return;
        const Step step = m_steps.front();
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && !step.file) {
            m_steps.pop_front();
            m_last = modal;
            titles.append(box->windowTitle());
            texts.append(box->text());
            if (QAbstractButton *b = box->button(step.button))
                b->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && step.file) {
            m_steps.pop_front();
            m_last = modal;
            folders.append(dialog->directory().absolutePath());
            if (step.path.isEmpty()) {
                dialog->reject();
            } else {
                if (step.filter >= 0) {
                    // Picked from the list as a user picks it.
                    if (auto *kinds = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
                        kinds->setCurrentIndex(step.filter);
                        emit kinds->activated(step.filter);
                    } else {
                        dialog->selectNameFilter(dialog->nameFilters().value(step.filter));
                    }
                }
                dialog->selectFile(step.path);
                // As the Open or Save button, once this poll is over: a box the dialog opens
                // (replace the file?) is then answered by the next poll.
                QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
            }
        }
    }

    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};
