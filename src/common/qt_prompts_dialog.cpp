#include "common/qt_prompts_dialog.h"

#include "common/step_errors.h"
#include "common/texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QScreen>
#include <QTreeView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::StandardButton standardButton(Prompts::Answer answer)
{
    switch (answer) {
    case Prompts::Answer::Ok: return QMessageBox::Ok;
    case Prompts::Answer::Cancel: return QMessageBox::Cancel;
    case Prompts::Answer::Abort: return QMessageBox::Abort;
    case Prompts::Answer::Retry: return QMessageBox::Retry;
    case Prompts::Answer::Ignore: return QMessageBox::Ignore;
    case Prompts::Answer::Yes: return QMessageBox::Yes;
    case Prompts::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::None: return QMessageBox::NoIcon;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Exclamation: return QMessageBox::Warning;
    case Prompts::Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Box texts break lines with CR LF or a lone CR; a label needs LF.
QString displayText(QString text)
{
    // Pairs go first: replacing lone CRs first would leave two LFs for every CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString boxTitle(const QString &title)
{
    return title.isEmpty() ? programTitle : title;
}

// A box waits for the user with the normal pointer, whatever the caller had set.
class ArrowWhileOpen
{
public:
    // Qt keeps override cursors on a stack, so the destructor's restore uncovers the caller's
    // cursor, such as a wait cursor, instead of clearing it.
    ArrowWhileOpen() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileOpen() { QGuiApplication::restoreOverrideCursor(); }
};

// The ending a name filter gives a name typed without one: that of its first pattern
// ("Format HTML (*.HTM *.htm)" gives "HTM"), else the fallback ("*.*" names none).
QString filterExtension(const QString &nameFilter, const QString &fallback)
{
    // The last brackets are used because a description may contain brackets of its own.
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    if (open < 0 || close <= open)
        return fallback;
    // Empty brackets give an empty first pattern, which fails the next test and so returns the
    // fallback.
    const QString first = nameFilter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QLatin1String("*.")))
        return fallback;
    const QString extension = first.mid(2);
    // An ending with a wildcard cannot be added to a typed name: "*.*" leaves "*" and "*.ht?"
    // leaves "ht?", so both take the fallback.
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?'))
        return fallback;
    return extension;
}

// A file dialog whose default ending follows the filter chosen, whether the user picked it
// or it was picked for him, up to the moment the name is taken.
class FilterEndingDialog : public QFileDialog
{
public:
    FilterEndingDialog(QWidget *parent, const QString &title, const QString &folder, const QString &fallback)
        : QFileDialog(parent, title, folder), m_fallback(fallback)
    {
        // This signal covers filters the user picks in the dialog; accept() and fileDialog() cover
        // a filter selected by code.
        connect(this, &QFileDialog::filterSelected, this, [this](const QString &filter) { follow(filter); });
    }
    void follow(const QString &filter)
    {
        const QString extension = filterExtension(filter, m_fallback);
        // When neither the filter nor the fallback gives an ending, the suffix set earlier stays.
        if (!extension.isEmpty())
            setDefaultSuffix(extension);
    }
    void accept() override
    {
        // The suffix must be current before the base accept() runs, since that is where the typed
        // name is completed and checked. With an empty fallback this last update is skipped.
        if (!m_fallback.isEmpty())
            follow(selectedNameFilter());
        QFileDialog::accept();
    }

private:
    QString m_fallback;
};

// Text numbers for the type column; data() keeps Qt's own wording when the text table lacks them.
constexpr int kTextFolder = 31760;
constexpr int kTextDrive = 31761;

// The file list's type and date columns in the edition's language: Qt's model writes its
// dates in the system's locale and names folders in English.
class EditionFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The cast yields null while no file system model is attached, and the proxy then passes
        // data through unchanged. In QFileSystemModel, column 2 is the type and column 3 the
        // modification date.
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != 2 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        // The file model knows only its own indexes, so the proxy index must be mapped before
        // asking it about the file.
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        if (index.column() == 3) {
            const QDateTime modified = files->lastModified(source);
            return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
        }
        // Roots are tested before directories because a root is a directory too and would
        // otherwise be called a folder.
        if (info.isRoot() && Texts::contains(kTextDrive))
            return Cargar_Texto(kTextDrive);
        if (info.isDir() && Texts::contains(kTextFolder))
            return Cargar_Texto(kTextFolder);
        return QIdentityProxyModel::data(index, role);
    }
};

// Wide enough for the detail columns (name, size, type, date) on the screen it opens on.
void fitDetailColumns(QFileDialog &dialog)
{
    // Qt's own dialog gives its detail view this object name. A native dialog has no such child,
    // and its size is left alone.
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return;
    const QFontMetrics metrics(list->font());
    // Two-digit day, month and hour make this a wide sample for the date column.
    const QDateTime sample(QDate(2026, 12, 28), QTime(23, 58));
    const int margin = metrics.horizontalAdvance(u'M') * 2;
    auto atLeast = [&](int column, const QStringList &texts) {
        // Starting from the header's own hint keeps the column title readable even when the
        // samples are narrower.
        int width = list->header()->sectionSizeHint(column);
        for (const QString &t : texts)
            width = qMax(width, metrics.horizontalAdvance(t) + margin);
        list->header()->resizeSection(column, width);
        return width;
    };
    int columns = atLeast(0, {QString(28, u'n')});
    columns += atLeast(1, {QLocale().formattedDataSize(999999) + u' ', QStringLiteral("999 bytes ")});
    columns += atLeast(2, {Cargar_Texto(kTextFolder), QStringLiteral("OpenDocument Spreadsheet")});
    columns += atLeast(3, {QLocale().toString(sample, QLocale::ShortFormat)});
    // The places list beside the file list and the dialog's own margins.
    const int wanted = columns + 260;
    const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    // Forty pixels of the screen's width are left free. With no screen known, the wanted width is
    // used as it is.
    const int available = screen ? screen->availableGeometry().width() - 40 : wanted;
    // The screen limit is applied last so that it wins: columns of 640 make 900 wanted, but a
    // screen 800 wide allows 760, so the dialog opens at 760.
    const int width = qMin(qMax(dialog.sizeHint().width(), wanted), available);
    dialog.resize(width, qMax(dialog.height(), dialog.sizeHint().height()));
}
} // namespace

QtPrompts::QtPrompts(QWidget *parent) : m_parent(parent) {}

QWidget *QtPrompts::owner() const
{
    // The active window is looked up at each call, so a box belongs to whichever window is in
    // front at that moment. It may be null, which makes the dialog a top-level one.
    return m_parent ? m_parent : QApplication::activeWindow();
}

Prompts::Answer QtPrompts::message(const QString &text, const QString &title, Icon icon,
                                   Buttons buttons, DefaultButton defaultButton)
{
    QMessageBox box(owner());
    box.setIcon(messageIcon(icon));
    box.setWindowTitle(boxTitle(title));
    // Plain text stops Qt from reading a message that contains angle brackets as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    const QList<Answer> answers = answersOf(buttons);
    for (Answer a : answers)
        box.addButton(standardButton(a));
    box.setDefaultButton(standardButton(defaultAnswer(buttons, defaultButton)));
    // Set explicitly so that Escape and the close button follow escapeAnswer() rather than Qt's
    // own choice of button. It must come after the buttons are added, because button() finds only
    // those present.
    box.setEscapeButton(box.button(standardButton(escapeAnswer(buttons))));
    ArrowWhileOpen arrow;
    box.exec();
    // The clicked button is compared by pointer with each one added, which turns it back into an
    // Answer without relying on Qt's numeric values. A null pointer falls through to the escape
    // answer.
    QAbstractButton *clicked = box.clickedButton();
    for (Answer a : answers)
        if (clicked && clicked == box.button(standardButton(a)))
            return a;
    return escapeAnswer(buttons);
}

QString QtPrompts::inputBox(const QString &message, const QString &title,
                            const QString &defaultAnswer)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(boxTitle(title));
    dialog.setLabelText(displayText(message));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(defaultAnswer.trimmed());
    // The labels are replaced only when the table has the text; otherwise Qt's own words stay.
    if (Texts::contains(1005))
        dialog.setOkButtonText(Cargar_Texto(1005));
    if (Texts::contains(198))
        dialog.setCancelButtonText(Cargar_Texto(198));
    ArrowWhileOpen arrow;
    // Cancelling and accepting an empty field both give an empty string, so the caller cannot tell
    // them apart.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString QtPrompts::fileDialog(const FileRequest &request, bool save)
{
    FilterEndingDialog dialog(owner(), boxTitle(request.title), request.folder, request.defaultExtension);
    // Qt's own dialog (the file list is a view of the dialog's): its columns in the edition's words.
    if (dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        dialog.setProxyModel(new EditionFileColumns(&dialog));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(request.filter);
    // With no usable filter, Qt's default of showing all files stays.
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // Setting the filters does not count as a user's choice, so the first filter's ending is
    // applied by hand.
    if (!request.defaultExtension.isEmpty())
        dialog.follow(dialog.selectedNameFilter());
    // Qt asks before overwriting by default; a caller that leaves confirmOverwrite false gets the
    // name without that question.
    if (save && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    fitDetailColumns(dialog);
    ArrowWhileOpen arrow;
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Both file modes allow a single file, so the first entry is the whole answer; value(0) gives
    // an empty string if the list is empty.
    return dialog.selectedFiles().value(0);
}

QString QtPrompts::openFileName(const FileRequest &request)
{
    return fileDialog(request, false);
}

QString QtPrompts::saveFileName(const FileRequest &request)
{
    return fileDialog(request, true);
}
