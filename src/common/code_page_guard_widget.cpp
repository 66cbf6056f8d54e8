/*
 * Filters what the user enters into a QLineEdit, so that printable characters IniFile::encodeAnsi
 * cannot encode stay out. guardCodePage installs one CodePageGuard per box as its event filter.
 * Each way in asks isRefusedByCodePage first: fitting text goes on to Qt as usual, otherwise the
 * guard consumes the event, inserts what withoutRefused keeps of a paste, drop or input method
 * text, and tellCharactersRefused names the rest. Text set from code raises none of these events
 * and is not checked.
 */
#include "common/code_page_guard_widget.h"

#include "common/ini_file.h"
#include "common/prompts.h"
#include "common/texts.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace {
// Marks a box that already has its filter, so that guarding it again adds no second one.
const char guardedProperty[] = "vetrisolCodePageGuard";

bool representable(QChar c)
{
    bool ok = true;
    IniFile::encodeAnsi(QString(c), &ok);
    return ok;
}

bool refused(QChar c)
{
    // Control characters pass, so that keys such as Backspace, whose events can carry text, still
    // reach the box.
    return c.isPrint() && !representable(c);
}

QString withoutRefused(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!refused(c))
            kept.append(c);
    return kept;
}

// The Paste entry of a box's standard menu: by its name where Qt gives one, else by the
// shortcut shown after its text.
QAction *pasteActionOf(const QMenu *menu)
{
    if (auto *named = menu->findChild<QAction *>(QStringLiteral("edit-paste")))
        return named;
    // Qt shows the shortcut after a tab, so the compared ending is a tab and, for example, Ctrl+V,
    // whatever the language of the entry.
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->text().endsWith(shortcut))
            return action;
    return nullptr;
}

// Watches what comes into the box (keys, paste, drop, input method) before the box takes it:
// the text already in the box is never touched, and the box's undo history stays whole.
class CodePageGuard : public QObject
{
public:
    // The box is also the parent, so the guard is deleted with it.
    explicit CodePageGuard(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // False lets the box handle the event as usual, true ends it here. A read-only box takes
        // no input, so nothing is filtered.
        if (watched != m_box || m_box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Has to come before the test of the key's own text, which is not the text to be
            // pasted.
            if (key->matches(QKeySequence::Paste))
                return pasted(QGuiApplication::clipboard()->text(QClipboard::Clipboard), false);
            if (!isRefusedByCodePage(key->text()))
                return false;
            tellCharactersRefused(key->text());
            return true;
        }
        case QEvent::InputMethod: {
            auto *input = static_cast<QInputMethodEvent *>(event);
            if (!isRefusedByCodePage(input->commitString()))
                return false;
            const QString commit = input->commitString();
            QInputMethodEvent kept(input->preeditString(), input->attributes());
            kept.setCommitString(withoutRefused(commit), input->replacementStart(), input->replacementLength());
            // The cleaned event passes this filter again, but its commit text now holds nothing
            // refused, so it reaches the box without looping. Preedit text and replacement range
            // are carried over so that composing goes on.
            QCoreApplication::sendEvent(m_box, &kept);
            tellCharactersRefused(commit);
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // Text moved within the box is the box's own.
            if (drop->source() == m_box || !drop->mimeData()->hasText()
                || !isRefusedByCodePage(drop->mimeData()->text()))
                return false;
            const QString text = drop->mimeData()->text();
            const QString kept = withoutRefused(text);
            if (!kept.isEmpty()) {
                // insert works at the cursor, so the cursor is first moved to the drop point.
                m_box->setCursorPosition(m_box->cursorPositionAt(drop->position().toPoint()));
                m_box->insert(kept);
            }
            drop->acceptProposedAction();
            tellCharactersRefused(text);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The X11 selection, pasted by the middle button.
            auto *mouse = static_cast<QMouseEvent *>(event);
            QClipboard *clipboard = QGuiApplication::clipboard();
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection())
                return false;
            return pasted(clipboard->text(QClipboard::Selection), true);
        }
        case QEvent::ContextMenu: {
            // A box with a menu policy of its own keeps its own menu.
            if (m_box->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            QMenu *menu = m_box->createStandardContextMenu();
            QAction *paste = pasteActionOf(menu);
            if (!paste) {
                delete menu;
                return false;
            }
            // Cuts the link to the box's own paste, which would otherwise insert the unfiltered
            // text as well.
            QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
            QPointer<CodePageGuard> self(this);
            QObject::connect(paste, &QAction::triggered, this, [self] {
                if (!self)
                    return;
                // Read when the entry is chosen, not when the menu opens, as the clipboard may
                // change in between.
                const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
                // False means that nothing was refused or inserted, so the ordinary paste takes
                // over.
                if (!self->pasted(text, false))
                    self->m_box->paste();
            });
            // The caller owns the standard menu, and popup returns while it is still open, so the
            // menu has to delete itself on closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }

private:
    // True when the text held characters that were refused: the rest is inserted as the
    // box's paste would insert it (in place of the selection).
    bool pasted(const QString &text, bool selection)
    {
        if (!isRefusedByCodePage(text))
            return false;
        const QString kept = withoutRefused(text);
        // insert deletes the selected text even when given nothing, so with nothing kept it is not
        // called and the selection survives.
        if (!kept.isEmpty()) {
            // A middle-button paste goes in beside the selected text instead of replacing it.
            if (selection)
                m_box->deselect();
            m_box->insert(kept);
        }
        tellCharactersRefused(text);
        return true;
    }

    QLineEdit *m_box;
};
} // namespace

void guardCodePage(QLineEdit *box)
{
    if (!box || box->property(guardedProperty).toBool())
        return;
    box->setProperty(guardedProperty, true);
    box->installEventFilter(new CodePageGuard(box));
}

bool isRefusedByCodePage(const QString &text)
{
    for (const QChar c : text)
        if (refused(c))
            return true;
    return false;
}

void tellCharactersRefused(const QString &characters)
{
    QString shown;
    // A character refused several times is shown once, in the order of first appearance.
    for (const QChar c : characters)
        if (refused(c) && !shown.contains(c))
            shown.append(c);
    Prompts::instance().message(Cargar_Texto(31600).arg(shown), QString(), Prompts::Icon::Exclamation,
                                Prompts::Buttons::Ok);
}

void guardCodePageOfBoxes(QWidget *widget)
{
    if (!widget)
        return;
    // Finds boxes at any depth, but only those that exist now: one created later needs its own
    // guardCodePage call.
    for (QLineEdit *box : widget->findChildren<QLineEdit *>())
        guardCodePage(box);
}
