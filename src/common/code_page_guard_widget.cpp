#include "common/code_page_guard_widget.h"

#include "common/ini_file.h"
#include "common/prompts.h"
#include "common/texts.h"

#include <QLineEdit>

namespace {
const char guardedProperty[] = "vetrisolCodePageGuard";

bool representable(QChar c)
{
    bool ok = true;
    IniFile::encodeAnsi(QString(c), &ok);
    return ok;
}
} // namespace

void guardCodePage(QLineEdit *box)
{
    if (!box || box->property(guardedProperty).toBool())
        return;
    box->setProperty(guardedProperty, true);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        QString kept;
        QString refused;
        int cursor = box->cursorPosition();
        const int typedCursor = cursor;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (representable(c)) {
                kept.append(c);
            } else {
                if (!refused.contains(c))
                    refused.append(c);
                if (i < typedCursor)
                    --cursor;
            }
        }
        if (refused.isEmpty())
            return;
        box->setText(kept);
        box->setCursorPosition(qMax(0, cursor));
        tellCharactersRefused(refused);
    });
}

bool isRefusedByCodePage(const QString &text)
{
    for (const QChar c : text)
        if (c.isPrint() && !representable(c))
            return true;
    return false;
}

void tellCharactersRefused(const QString &characters)
{
    QString shown;
    for (const QChar c : characters)
        if (c.isPrint() && !representable(c) && !shown.contains(c))
            shown.append(c);
    Prompts::instance().message(Cargar_Texto(31205).arg(shown), QString(), Prompts::Icon::Exclamation,
                                Prompts::Buttons::Ok);
}

void guardCodePageOfBoxes(QWidget *widget)
{
    if (!widget)
        return;
    for (QLineEdit *box : widget->findChildren<QLineEdit *>())
        guardCodePage(box);
}
