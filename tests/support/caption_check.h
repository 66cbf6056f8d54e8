#pragma once

// Why a control's caption does not show whole, for the layout tests of every window.

#include "mainwindow/page_parts_widget.h"
#include "mainwindow/wizard_tab_widget.h"
#include "report/report_captions.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace captioncheck {

inline QString widestWord(const QString &text)
{
    QString widest;
    // Lines break at blanks and after hyphens.
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+|(?<=-)")), Qt::SkipEmptyParts))
        if (word.size() > widest.size())
            widest = word;
    return widest;
}

// Why a report page tab does not show its caption whole ("" when it does): every line in the
// bold font beside the border and padding, the lines within the height, the text the caption's.
inline QString cutTabCaption(QPushButton *tab, const QString &caption)
{
    QFont bold = tab->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const QStringList lines = tab->text().split(u'\n');
    QString joined;
    for (const QString &line : lines) {
        if (fm.horizontalAdvance(line) + 10 > tab->width())
            return QStringLiteral("line \"%1\" needs %2 has %3").arg(line).arg(fm.horizontalAdvance(line) + 10).arg(tab->width());
        joined += joined.isEmpty() || joined.endsWith(u'-') ? line : u' ' + line;
    }
    if (int(lines.size()) * fm.lineSpacing() + 4 > tab->height())
        return QStringLiteral("%1 lines in %2 high").arg(lines.size()).arg(tab->height());
    if (joined != caption)
        return QStringLiteral("shows \"%1\"").arg(tab->text());
    return QString();
}

// Why a control's caption does not show whole ("" when it does).
inline QString cutCaption(QWidget *w)
{
    if (w->objectName().startsWith(u"Pb_Boton2(")) {
        const int index = w->objectName().mid(10, 1).toInt();
        return cutTabCaption(qobject_cast<QPushButton *>(w), reportTabCaptions()[index]);
    }
    const auto tooNarrow = [](int needed, int room) {
        return needed > room ? QStringLiteral("needs %1 has %2").arg(needed).arg(room) : QString();
    };
    if (auto *frame = qobject_cast<PageFrame *>(w)) {
        if (frame->caption().trimmed().isEmpty())
            return QString();
        return tooNarrow(QFontMetrics(frame->captionFont()).horizontalAdvance(frame->caption()), frame->width() - 16);
    }
    if (auto *tab = qobject_cast<WizardTab *>(w)) {
        QFont f = tab->font();
        f.setBold(true);
        const QRect room = tab->rect().adjusted(6, 3, -6, 0);
        const QRect needed = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, tab->text());
        return room.contains(needed) ? QString() : QStringLiteral("tab text %1x%2 in %3x%4")
            .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        // The caption stands 8 pixels in, with a little padding on both sides.
        if (box->title().trimmed().isEmpty())
            return QString();
        box->ensurePolished();
        return tooNarrow(QFontMetrics(box->font()).horizontalAdvance(box->title()) + 8 + 14, box->width());
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().trimmed().isEmpty())
            return QString();
        const QFontMetrics fm(label->font());
        if (!label->wordWrap())
            return tooNarrow(label->sizeHint().width(), label->width());
        // A breaking label breaks a word that is too long for a line.
        QString reason = qobject_cast<BreakingLabel *>(label)
            ? QString() : tooNarrow(fm.horizontalAdvance(widestWord(label->text())), label->contentsRect().width());
        if (reason.isEmpty())
            reason = tooNarrow(label->heightForWidth(label->width()), label->height());
        return reason;
    }
    if (auto *box = qobject_cast<WrappingCheckBox *>(w)) {
        QString reason = tooNarrow(box->fontMetrics().horizontalAdvance(widestWord(box->text())), box->captionWidth(box->width()));
        if (reason.isEmpty())
            reason = tooNarrow(box->heightForWidth(box->width()), box->height());
        return reason;
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        if (button->text().trimmed().isEmpty())
            return QString();
        return tooNarrow(button->fontMetrics().horizontalAdvance(button->text()) + 12, button->width());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().trimmed().isEmpty())
            return QString();
        const QSize hint = button->sizeHint();
        QString reason = tooNarrow(hint.width(), button->width());
        if (reason.isEmpty() && qobject_cast<QRadioButton *>(w) == nullptr)
            reason = tooNarrow(hint.height() - 8, button->height());
        return reason;
    }
    return QString();
}

} // namespace captioncheck
