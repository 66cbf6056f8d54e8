#pragma once
// The progress of reading logger files. The box exists only while files are read: it opens
// with the first report of files and closes when the last file is done. A message that comes
// while it is open waits until it closes, so no message ever opens under it.
#include "common/prompts.h"
#include "datalogger/import/logger_files.h"

#include <QPointer>
#include <QProgressDialog>

#include <memory>
#include <vector>

class ReadingProgress final : public Prompts
{
public:
    // Installs itself as the prompts until it is destroyed; `maximum` and `reached` follow the
    // reports (for the window's own record of the last reading).
    ReadingProgress(QWidget *owner, int &maximum, int &reached);
    ~ReadingProgress() override;
    ReadingProgress(const ReadingProgress &) = delete;
    ReadingProgress &operator=(const ReadingProgress &) = delete;

    // The reports of the reading.
    FileProgress reporter();
    // The box as long as it is open (nullptr before and after).
    QProgressDialog *box() const { return m_box.get(); }
    // Closes the box and shows the messages that waited.
    void finish();

    Answer message(const QString &text, const QString &title, Icon icon, Buttons buttons,
                   DefaultButton defaultButton) override;
    QString inputBox(const QString &message, const QString &title, const QString &defaultAnswer) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;

private:
    struct Waiting
    {
        QString text, title;
        Icon icon;
    };
    void report(int done, int total);

    QPointer<QWidget> m_owner;
    int &m_maximum;
    int &m_reached;
    Prompts *m_previous;
    std::unique_ptr<QProgressDialog> m_box;
    std::vector<Waiting> m_waiting;
};
