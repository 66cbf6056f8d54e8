#pragma once
// The prompts of the running program: Qt message boxes, input box and file dialogs.
#include "common/prompts.h"

class QWidget;

class QtPrompts : public Prompts
{
public:
    // Boxes open over the given window, or over the active window when none is given.
    explicit QtPrompts(QWidget *parent = nullptr);

    Answer message(const QString &text, const QString &title, Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok,
                   DefaultButton defaultButton = DefaultButton::First) override;
    QString inputBox(const QString &message, const QString &title,
                     const QString &defaultAnswer = QString()) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;

private:
    QWidget *owner() const;
    QString fileDialog(const FileRequest &request, bool save);

    QWidget *m_parent;
};
