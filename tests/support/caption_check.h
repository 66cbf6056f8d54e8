#pragma once

// Why a control's caption does not show whole, for the layout tests of every window.

#include "common/page_parts_widget.h"
#include "mainwindow/wizard_tab_widget.h"
#include "report/report_captions.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "report/sheet_view.h"
#include "report/workbook.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace captioncheck {

inline QString widestWord(const QString &text)
{
    QString widest;
    // Lines break at blanks and after hyphens (a breaking label also after an elision's apostrophe).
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
    const auto inReportViewer = [](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qstrcmp(p->metaObject()->className(), "frm_ver") == 0)
                return true;
        return false;
    };
    if (w->objectName().startsWith(u"Pb_Boton2(") && inReportViewer(w)) {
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
        // A caption shortened to its place, whole only in its tooltip, is cut too.
        if (label->text().endsWith(QChar(0x2026)) && label->toolTip() != label->text()
            && label->toolTip().startsWith(label->text().chopped(1).trimmed()))
            return QStringLiteral("shortened to \"%1\"").arg(label->text());
        auto *breaking = qobject_cast<BreakingLabel *>(label);
        const QFontMetrics fm(breaking ? breaking->fittedFont(label->width()) : label->font());
        if (!label->wordWrap())
            return tooNarrow(label->sizeHint().width(), label->width());
        // No label breaks inside a word ("nell'affiancam / ento").
        QString shownText = label->text();
        if (breaking)
            shownText.replace(QRegularExpression(QStringLiteral("(?<=\\w['\u2019])(?=\\w)")), QStringLiteral(" "));
        QString reason = tooNarrow(fm.horizontalAdvance(widestWord(shownText)), label->contentsRect().width());
        if (reason.isEmpty())
            reason = tooNarrow(label->heightForWidth(label->width()), label->height());
        if (reason.isEmpty() && !breaking && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
            // A text that runs to its edge touches a button or picture that begins there (a
            // caption may stand against the field it names).
            const QRect room = label->contentsRect();
            const QRect text = fm.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
            if (text.right() >= room.right() - 2 && label->parentWidget()) {
                const QRect at = label->geometry();
                for (QWidget *next : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (next != label && next->isVisibleTo(label->window()) && !next->geometry().isEmpty()
                        && !qobject_cast<QLineEdit *>(next) && !qobject_cast<QComboBox *>(next)
                        && !qobject_cast<QAbstractSpinBox *>(next)
                        && next->x() >= at.right() - 2 && next->x() <= at.right() + 4
                        && next->y() < at.y() + text.bottom() && next->geometry().bottom() > at.y() + text.top())
                        return QStringLiteral("text touches %1").arg(next->objectName());
                // A caption as wide as a framed container runs into the container's border.
                if (const auto *frame = qobject_cast<const QFrame *>(label->parentWidget());
                    frame && frame->frameShape() != QFrame::NoFrame && at.x() + text.right() >= frame->width() - 4)
                    return QStringLiteral("text touches the border of %1").arg(frame->objectName());
            }
        }
        if (reason.isEmpty() && breaking) {
            // A line ends after an elision's apostrophe only when its word is too wide for a
            // line ("Extrémité d'" / "une juxtaposition" breaks badly).
            const QStringList lines = breaking->lines(label->width());
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                const QString &line = lines[i];
                if (!line.endsWith(u'\'') && !line.endsWith(QChar(0x2019)))
                    continue;
                const QString word = line.section(u' ', -1) + lines[i + 1].section(u' ', 0, 0);
                if (fm.horizontalAdvance(word) <= label->contentsRect().width())
                    return QStringLiteral("breaks after \"%1\"").arg(line);
            }
            // The text stays clear of its frame's lower edge.
            if (const QWidget *parent = label->parentWidget()) {
                const int bottom = label->y() + label->heightForWidth(label->width());
                if (bottom > parent->height() - 3)
                    return QStringLiteral("text reaches %1 in a container %2 high").arg(bottom).arg(parent->height());
            }
        }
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
        // An "&" marks the shortcut and is not drawn ("&&" draws one).
        QString shown = button->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
        return tooNarrow(button->fontMetrics().horizontalAdvance(shown) + 12, button->width());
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

// Why a combo box does not show its entries whole ("" when it does): the chosen entry in the
// closed box, and the widest entry in the open list (as wide as the box or its view's minimum).
inline QString cutComboBox(QComboBox *box)
{
    if (box->count() == 0 || box->isEditable())
        return QString();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics fm(box->font());
    if (fm.horizontalAdvance(box->currentText()) > field.width())
        return QStringLiteral("shows \"%1\" in %2 needing %3").arg(box->currentText()).arg(field.width())
            .arg(fm.horizontalAdvance(box->currentText()));
    QString widest;
    for (int i = 0; i < box->count(); ++i)
        if (fm.horizontalAdvance(box->itemText(i)) > fm.horizontalAdvance(widest))
            widest = box->itemText(i);
    const QFontMetrics listMetrics(box->view()->font());
    const int needed = listMetrics.horizontalAdvance(widest) + 12;
    const int room = std::max(box->width(), box->view()->minimumWidth());
    if (needed > room)
        return QStringLiteral("list entry \"%1\" needs %2 has %3").arg(widest).arg(needed).arg(room);
    return QString();
}

// Why a header of a tree or table does not show its sections whole ("" when it does).
inline QString cutHeader(QHeaderView *header)
{
    if (!header->isVisible() || !header->model())
        return QString();
    const QFontMetrics fm(header->font());
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (text.trimmed().isEmpty())
            continue;
        if (header->orientation() == Qt::Horizontal) {
            int widest = 0;
            for (const QString &line : text.split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            // The last section of a stretching header takes what is left of the width.
            const int room = header->sectionSize(section);
            if (widest + margin > room)
                return QStringLiteral("section \"%1\" needs %2 has %3").arg(text).arg(widest + margin).arg(room);
            const int lines = int(text.count(u'\n')) + 1;
            if (lines * fm.height() > header->height())
                return QStringLiteral("section \"%1\": %2 lines in %3 high").arg(text).arg(lines).arg(header->height());
        }
    }
    return QString();
}

// Why a list box does not show its entries whole ("" when it does, or when it scrolls sideways).
inline QString cutListBox(QListWidget *list)
{
    if (list->horizontalScrollBar()->isVisible())
        return QString();
    const QFontMetrics fm(list->font());
    const int room = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
        const int needed = fm.horizontalAdvance(list->item(i)->text()) + 8;
        if (needed > room)
            return QStringLiteral("entry \"%1\" needs %2 has %3").arg(list->item(i)->text()).arg(needed).arg(room);
    }
    return QString();
}

// Why a tree's rows do not show their texts whole ("" when they do): a tree that neither wraps
// nor scrolls sideways has each text within its column.
inline QString cutTreeRows(QTreeWidget *tree)
{
    if (tree->wordWrap() || tree->horizontalScrollBar()->isVisible())
        return QString();
    const QFontMetrics fm(tree->font());
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        for (int c = 0; c < tree->columnCount(); ++c) {
            if (tree->isColumnHidden(c) || item->text(c).isEmpty())
                continue;
            const int icon = item->icon(c).isNull() ? 0 : tree->iconSize().width() + 4;
            const int check = item->data(c, Qt::CheckStateRole).isValid() ? 20 : 0;
            int widest = 0;
            for (const QString &line : item->text(c).split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            const int needed = widest + icon + check + 8;
            if (needed > tree->columnWidth(c))
                return QStringLiteral("row \"%1\" needs %2 has %3").arg(item->text(c)).arg(needed).arg(tree->columnWidth(c));
            const int lines = int(item->text(c).count(u'\n')) + 1;
            const int high = tree->visualItemRect(item).height();
            if (high > 0 && lines * fm.lineSpacing() > high + 2)
                return QStringLiteral("row \"%1\": %2 lines in %3 high").arg(item->text(c)).arg(lines).arg(high);
        }
    }
    // Rows below the foot of a tree that does not scroll are not seen.
    if (!tree->verticalScrollBar()->isVisible() && tree->topLevelItemCount() > 0) {
        const QRect last = tree->visualItemRect(tree->topLevelItem(tree->topLevelItemCount() - 1));
        if (last.bottom() > tree->viewport()->height())
            return QStringLiteral("rows end at %1 in %2 high").arg(last.bottom()).arg(tree->viewport()->height());
    }
    return QString();
}

// Why the texts of a grid (a results grid, a report page) do not show whole: each text within
// the rectangle the grid draws it in (cellTextRect), in the cell's font, its lines within the
// height; a wrapping text breaks only between words.
inline QStringList cutSheetCells(const Sheet &sheet)
{
    QStringList found;
    const SheetGeometry g(sheet);
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        if (sheet.isRowHidden(r) || g.rowHeight(r) == 0)
            continue;
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            const Cell *cell = sheet.cell(r, c);
            if (!cell || cell->type == CellType::Picture || sheet.isColumnHidden(c))
                continue;
            const QString text = cell->displayText();
            if (text.trimmed().isEmpty())
                continue;
            const auto span = sheet.spanAt(r, c);
            const Cell *anchor = span ? sheet.cell(span->row, span->col) : nullptr;
            if (span && (span->row != r || span->col != c) && !(anchor && anchor->type == CellType::Picture))
                continue; // inside another text's span
            const QRect rect = cellTextRect(sheet, g, r, c);
            const QRect room = rect.adjusted(2, 0, -2, 0);
            if (room.width() <= 0)
                continue;
            const QFontMetrics fm(cellQFont(sheet.effectiveFont(*cell)));
            const QString where = QStringLiteral("cell %1,%2 \"%3\"").arg(r).arg(c).arg(text);
            QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
            if (cell->wordWrap) {
                for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    if (fm.horizontalAdvance(word) > room.width()) {
                        found << where + QStringLiteral(": \"%1\" needs %2 has %3").arg(word).arg(fm.horizontalAdvance(word)).arg(room.width());
                        break;
                    }
                // Laid out as drawn: the widest line keeps 4 pixels clear of the cell's right border.
                const QRect needed = fm.boundingRect(cellTextRoom(*cell, rect), Qt::TextWordWrap, text);
                if (needed.height() > rect.height() + 2)
                    found << where + QStringLiteral(": %1 high in %2").arg(needed.height()).arg(rect.height());
                else if (needed.right() > rect.right() - 4)
                    found << where + QStringLiteral(": wrapped lines end at %1 by the border at %2").arg(needed.right()).arg(rect.right());
                continue;
            }
            for (const QString &line : lines)
                if (fm.horizontalAdvance(line.trimmed()) > room.width()) {
                    found << where + QStringLiteral(": needs %1 has %2").arg(fm.horizontalAdvance(line.trimmed())).arg(room.width());
                    break;
                }
            // A text that ends where the next text begins runs into it ("...термооборудования230 V").
            if (const int next = g.columnAt(rect.right() + 1); next > c && !sheet.isColumnHidden(next)) {
                const Cell *after = sheet.cell(r, next);
                const bool leftAligned = cell->hAlign == HAlign::Left || cell->hAlign == HAlign::General;
                // The next text begins at its cell's left edge: left aligned, or a general text
                // that is no number.
                bool number = false;
                if (after)
                    after->displayText().trimmed().toDouble(&number);
                const bool nextAtLeft = after && (after->hAlign == HAlign::Left || (after->hAlign == HAlign::General && !number));
                if (leftAligned && nextAtLeft && !after->displayText().trimmed().isEmpty())
                    for (const QString &line : lines)
                        if (fm.horizontalAdvance(line.trimmed()) > room.width() - 6) {
                            found << where + QStringLiteral(": runs into \"%1\"").arg(after->displayText());
                            break;
                        }
            }
            // One line needs its letters' height, more lines their whole spacing.
            if (lines.size() > 1 ? int(lines.size()) * fm.height() > rect.height() + 2 : fm.ascent() > rect.height())
                found << where + QStringLiteral(": %1 lines in %2 high").arg(lines.size()).arg(rect.height());
        }
    }
    return found;
}

// Every cut caption, entry list and header among the visible controls of a window ("name: why"),
// the window's own controls outside the window too.
inline QStringList cutInWindow(QWidget *window)
{
    QStringList found;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *w : controls) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        if (w->objectName().startsWith(u"qt_"))
            continue;
        QString name = w->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(w->metaObject()->className());
        QString cut;
        if (auto *box = qobject_cast<QComboBox *>(w))
            cut = cutComboBox(box);
        else if (auto *header = qobject_cast<QHeaderView *>(w))
            cut = cutHeader(header);
        else if (auto *list = qobject_cast<QListWidget *>(w))
            cut = cutListBox(list);
        else if (auto *tree = qobject_cast<QTreeWidget *>(w); tree && !cutTreeRows(tree).isEmpty())
            cut = cutTreeRows(tree);
        else if (auto *grid = qobject_cast<SheetView *>(w); grid && grid->workbook())
            cut = cutSheetCells(grid->workbook()->sheet(grid->workbook()->shownSheet())).join(QStringLiteral("; "));
        else
            cut = cutCaption(w);
        if (!cut.isEmpty())
            found << QStringLiteral("%1 (%2)").arg(name, cut);
    }
    return found;
}

// Every pair of visible controls side by side in a window that cover each other ("a / b"): the
// children of one parent, not the parts inside a list, field or view.
inline QStringList overlapsInWindow(QWidget *window)
{
    QStringList found;
    QList<QWidget *> parents = window->findChildren<QWidget *>();
    parents.prepend(window);
    const auto nameOf = [](const QWidget *w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    for (QWidget *parent : parents) {
        if ((parent != window && !parent->isVisibleTo(window)) || qobject_cast<QAbstractScrollArea *>(parent)
            || qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)
            || qobject_cast<QLineEdit *>(parent) || QByteArray(parent->metaObject()->className()).startsWith("QWebEngine"))
            continue;
        QList<QWidget *> shown;
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisibleTo(window) && !child->objectName().startsWith(u"qt_")
                && !child->geometry().isEmpty())
                shown << child;
        for (int a = 0; a < shown.size(); ++a)
            for (int b = a + 1; b < shown.size(); ++b)
                if (shown[a]->geometry().intersects(shown[b]->geometry()))
                    found << QStringLiteral("%1 / %2").arg(nameOf(shown[a]), nameOf(shown[b]));
    }
    return found;
}

} // namespace captioncheck
