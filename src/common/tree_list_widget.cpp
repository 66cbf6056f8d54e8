/*
 * A tree whose columns are addressed by field name instead of by index. setColumns has to come
 * first, since columnOf, and with it the calls that take a field name for a cell or column,
 * searches the names it stores. Edits pass through edit(), which decides whether a cell may open,
 * then through the delegate, which builds the editor and writes its text back, and come out as
 * cellEdited. Changes made by setValue raise m_settingFromCode, so they are not reported as edits.
 * Full captions are kept under CaptionRole, because the visible header text is rewrapped to the
 * column widths.
 */
#include "common/tree_list_widget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QDoubleSpinBox>
#include <QStyledItemDelegate>
#include <functional>

namespace {
// Opens the editor a column asks for: a spin box or a pick list.
class ColumnEditorDelegate : public QStyledItemDelegate
{
public:
    explicit ColumnEditorDelegate(TreeList *tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    // Goes from the column index to the field name and from there to the editor set for it. A
    // column past the named fields gets a default ColumnEditor, and kinds other than the two
    // handled here fall through to Qt's own editor.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStringList fields = m_tree->fieldNames();
        const TreeList::ColumnEditor editor = index.column() < fields.size()
            ? m_tree->columnEditor(fields.at(index.column())) : TreeList::ColumnEditor();
        if (editor.kind == TreeList::ColumnEditor::Kind::Spin) {
            auto *spin = new QDoubleSpinBox(parent);
            spin->setDecimals(0);
            spin->setRange(editor.minimum, editor.maximum);
            return spin;
        }
        if (editor.kind == TreeList::ColumnEditor::Kind::PickList) {
            auto *pick = new QComboBox(parent);
            pick->addItems(editor.items);
            return pick;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // A text that is not a number reads as 0, which the spin box then pulls into its range. A text
    // missing from the pick list makes findText return -1, which is raised to 0 so that the first
    // entry shows.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
            spin->setValue(text.toDouble());
        else if (auto *pick = qobject_cast<QComboBox *>(editor))
            pick->setCurrentIndex(qMax(0, pick->findText(text)));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // The spin value is stored as plain digits: format 'f' with no decimals writes 1500000, where
    // the default format would give 1.5e+06.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
            model->setData(index, QString::number(spin->value(), 'f', 0), Qt::EditRole);
        else if (auto *pick = qobject_cast<QComboBox *>(editor))
            model->setData(index, pick->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    // The base call fills the option from the item first; the changes below would be overwritten
    // if they came before it.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A selected node with a colour of its own shows that colour, not the selection's.
        if (m_tree->nodeColoursOverSelection && (option->state & QStyle::State_Selected)) {
            const QVariant background = index.data(Qt::BackgroundRole);
            const QVariant text = index.data(Qt::ForegroundRole);
            // White counts as no colour of its own, so such a node keeps the normal selection
            // look.
            if (background.isValid() && qvariant_cast<QBrush>(background).color() != QColor(Qt::white)) {
                option->palette.setBrush(QPalette::Highlight, qvariant_cast<QBrush>(background));
                if (text.isValid())
                    option->palette.setBrush(QPalette::HighlightedText, qvariant_cast<QBrush>(text));
            }
        }
        if (!m_tree->cellLook)
            return;
        const QStringList fields = m_tree->fieldNames();
        QFont font = option->font;
        // Without a brush the cell starts from white. The colour is written back below, so with
        // cellLook set the cell always carries a background brush.
        QColor background = option->backgroundBrush.style() == Qt::NoBrush ? QColor(Qt::white)
                                                                           : option->backgroundBrush.color();
        QColor text = option->palette.color(QPalette::Text);
        // cellLook changes the font and the two colours in place; a column without a field name is
        // passed as an empty text.
        m_tree->cellLook(m_tree->itemFromIndex(index), index.column() < fields.size() ? fields.at(index.column()) : QString(),
                         font, background, text);
        option->font = font;
        option->backgroundBrush = background;
        option->palette.setColor(QPalette::Text, text);
        // A text drawn in its background's colour stays unseen on a selected row too.
        if (text == background)
            option->palette.setColor(QPalette::HighlightedText, option->palette.color(QPalette::Highlight));
    }

private:
    TreeList *m_tree;
};
} // namespace

TreeList::TreeList(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    // The tree is the delegate's parent and deletes it; setItemDelegate does not take ownership.
    setItemDelegate(new ColumnEditorDelegate(this));
    setHeaderHidden(true); // shown once the columns are set
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::SelectedClicked);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *previous) { emit nodeChanged(current, previous); });
    // itemChanged also fires for changes made by code, so this filter picks out the user's edits:
    // the guard must be down and the column must have a field name.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (m_settingFromCode || column < 0 || column >= m_fields.size())
            return;
        // With editingAllowed set any named column may report, since edit() has already asked it
        // about the cell; otherwise only the editable field does.
        if (editingAllowed || m_fields.at(column).compare(m_editableField, Qt::CaseInsensitive) == 0)
            emit cellEdited(item, m_fields.at(column), item->data(column, Qt::EditRole));
    });
}

void TreeList::setColumns(const QStringList &fieldNames, const QStringList &captions)
{
    m_fields = fieldNames;
    // Editors belong to the former columns, so setColumnEditor has to be called after setColumns.
    m_editors.clear();
    // Keeps one column even for an empty field list.
    setColumnCount(int(qMax<qsizetype>(1, fieldNames.size())));
    QStringList headers;
    // A field without a caption shows its own name.
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        headers << (i < captions.size() ? captions.at(i) : fieldNames.at(i));
    setHeaderLabels(headers);
    // The full caption is kept apart from the header text, into which wrapHeaderCaptions puts line
    // breaks; wrapping and least widths both start from this copy.
    for (int c = 0; c < int(headers.size()); ++c)
        headerItem()->setData(c, CaptionRole, headers.at(c));
    setHeaderHidden(false);
    wrapHeaderCaptions();
}

// Field names match without regard to case, and the first match wins; -1 means no such column,
// which the callers treat as nothing to do.
int TreeList::columnOf(const QString &fieldName) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TreeList::setColumnCaption(const QString &fieldName, const QString &caption)
{
    const int column = columnOf(fieldName);
    if (column < 0)
        return;
    headerItem()->setData(column, CaptionRole, caption);
    headerItem()->setText(column, caption);
    wrapHeaderCaptions();
}

// Fills lines greedily: a word joins the last line while it fits, else it starts a new one. If
// "Unit price" fits but "Unit price net" does not, the header shows "Unit price" over "net". A
// single word wider than the column keeps a line of its own and is not split.
void TreeList::wrapHeaderCaptions()
{
    const QFontMetrics fm(header()->font());
    const int room = [&] { return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()); }();
    for (int c = 0; c < columnCount(); ++c) {
        const QString caption = headerItem()->data(c, CaptionRole).toString();
        if (caption.isEmpty())
            continue;
        // The style's header margin on both sides is not available to the text.
        const int width = columnWidth(c) - room;
        // Words that do not fit share the lines of a taller header.
        QStringList lines;
        for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts)) {
            if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + u' ' + word) <= width)
                lines.last() += u' ' + word;
            else
                lines << word;
        }
        // The whole caption is tried first, so one that fits keeps its spacing exactly; the split
        // drops repeated blanks.
        const QString shown = fm.horizontalAdvance(caption) <= width ? caption : lines.join(u'\n');
        // Leaves an unchanged header alone, as this runs on every resize that shares out widths.
        if (headerItem()->text(c) != shown)
            headerItem()->setText(c, shown);
    }
}

void TreeList::setColumnVisible(const QString &fieldName, bool visible)
{
    const int column = columnOf(fieldName);
    if (column >= 0)
        setColumnHidden(column, !visible);
}

// A null parent makes a top-level node. Keys in values that match no column are skipped by
// setValue, so a map may hold more than the tree shows.
QTreeWidgetItem *TreeList::addNode(QTreeWidgetItem *parent, const QVariantMap &values)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    // Qt keeps editability per node, not per cell; edit() narrows it to the right column.
    if (!m_editableField.isEmpty())
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        setValue(node, it.key(), it.value());
    return node;
}

// Gives an invalid QVariant for a null node or an unknown field.
QVariant TreeList::value(const QTreeWidgetItem *node, const QString &fieldName) const
{
    const int column = columnOf(fieldName);
    if (!node || column < 0)
        return {};
    return node->data(column, Qt::EditRole);
}

void TreeList::setValue(QTreeWidgetItem *node, const QString &fieldName, const QVariant &value)
{
    const int column = columnOf(fieldName);
    if (!node || column < 0)
        return;
    // setData fires itemChanged at once, inside the call, so the guard has to surround it; without
    // it each value set by code would come out as cellEdited.
    m_settingFromCode = true;
    node->setData(column, Qt::EditRole, value);
    m_settingFromCode = false;
}

// Counts the steps up to the root: a top-level node gives 0, its child 1, a null node -1.
int TreeList::level(const QTreeWidgetItem *node)
{
    int depth = -1;
    for (; node; node = node->parent())
        ++depth;
    return depth;
}

// Lists each parent before its children, in display order, and includes nodes under collapsed
// ones. The lambda is held in a std::function so that it can call itself.
QList<QTreeWidgetItem *> TreeList::allNodes() const
{
    QList<QTreeWidgetItem *> nodes;
    std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *node) {
        nodes.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
    return nodes;
}

// Goes through the current item, so a real change comes back as nodeChanged.
void TreeList::setFocusedNode(QTreeWidgetItem *node)
{
    setCurrentItem(node);
}

// An invalid colour leaves that side as it was, so background and text can be set separately.
void TreeList::setNodeColor(QTreeWidgetItem *node, const QColor &background, const QColor &text)
{
    if (!node)
        return;
    for (int column = 0; column < columnCount(); ++column) {
        if (background.isValid())
            node->setBackground(column, background);
        if (text.isValid())
            node->setForeground(column, text);
    }
}

void TreeList::setCellTip(QTreeWidgetItem *node, const QString &fieldName, const QString &tip)
{
    const int column = columnOf(fieldName);
    if (node && column >= 0)
        node->setToolTip(column, tip);
}

QString TreeList::cellTip(const QTreeWidgetItem *node, const QString &fieldName) const
{
    const int column = columnOf(fieldName);
    return (node && column >= 0) ? node->toolTip(column) : QString();
}

// An empty name takes the edit flag off every node. The guard is up meanwhile, so that changing
// flags is not reported as an edit.
void TreeList::setEditableField(const QString &fieldName)
{
    m_editableField = fieldName;
    m_settingFromCode = true;
    for (QTreeWidgetItem *node : allNodes()) {
        if (fieldName.isEmpty())
            node->setFlags(node->flags() & ~Qt::ItemIsEditable);
        else
            node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    m_settingFromCode = false;
}

// Works in one of two ways. With editingAllowed set, that callback decides cell by cell and the
// editable field is not consulted; without it, only the editable field's column opens. An invalid
// index goes straight to Qt.
bool TreeList::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (index.isValid() && editingAllowed) {
        QTreeWidgetItem *node = itemFromIndex(index);
        const QString field = index.column() < m_fields.size() ? m_fields.at(index.column()) : QString();
        if (!node || !editingAllowed(node, field))
            return false;
        // The callback may allow a node that never got the edit flag, and Qt refuses to open an
        // editor without it, so the flag is added on demand.
        if (!(node->flags() & Qt::ItemIsEditable)) {
            m_settingFromCode = true;
            node->setFlags(node->flags() | Qt::ItemIsEditable);
            m_settingFromCode = false;
        }
        return QTreeWidget::edit(index, trigger, event);
    }
    // Only the cells of the editable field open an editor.
    if (index.isValid() && (m_editableField.isEmpty() || index.column() != columnOf(m_editableField)))
        return false;
    return QTreeWidget::edit(index, trigger, event);
}

void TreeList::setOption(int option, bool on)
{
    if (on)
        m_options.insert(option);
    else
        m_options.remove(option);
}

// Keys are lower-cased here and in columnEditor, so that names match without regard to case, as in
// columnOf.
void TreeList::setColumnEditor(const QString &fieldName, const ColumnEditor &editor)
{
    m_editors.insert(fieldName.toLower(), editor);
}

TreeList::ColumnEditor TreeList::columnEditor(const QString &fieldName) const
{
    return m_editors.value(fieldName.toLower());
}

// Weights go by column position. A column with no weight, or one of 0 or less, keeps its present
// width.
void TreeList::setColumnWeights(const QList<int> &weights)
{
    m_weights = weights;
    applyColumnWeights();
}

void TreeList::resizeEvent(QResizeEvent *event)
{
    // The base class handles the new size before the widths are shared out from the viewport.
    QTreeWidget::resizeEvent(event);
    applyColumnWeights();
}

// Shares the viewport's width among the visible weighted columns, none below its least width. With
// 300 pixels, weights 1, 1, 2 and least widths 20, 100, 20, the first pass offers 75, 75, 150; the
// second column needs 100 and is set aside. The next pass shares 200 by weights 1 and 2, giving
// 66, 100 and 133; integer division leaves a pixel over.
void TreeList::applyColumnWeights()
{
    int total = 0;
    int fixed = 0;
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int weight = c < m_weights.size() ? m_weights.at(c) : 0;
        if (weight > 0)
            total += weight;
        else
            fixed += columnWidth(c);
    }
    // With no visible weighted column there is nothing to share, and shares would have no divisor.
    if (total <= 0)
        return;
    int room = qMax(0, viewport()->width() - fixed);
    // Each weighted column keeps at least the widest word of its caption; the columns that
    // need that take it first, and the others share what is left by their weights.
    const QFontMetrics fm(header()->font());
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) + 2;
    // 20 pixels is the floor for a column with a short or empty caption.
    QList<int> least(columnCount(), 20);
    for (int c = 0; c < columnCount(); ++c)
        for (const QString &word : headerItem()->data(c, CaptionRole).toString().split(u' ', Qt::SkipEmptyParts))
            least[c] = qMax(least.at(c), fm.horizontalAdvance(word) + margin);
    QList<bool> atLeast(columnCount(), false);
    // Setting a column aside shrinks what the others share, which may push another below its least
    // width, so the test is repeated. Each repeat marks at least one more column, so the loop
    // ends. Widths are set only in the last pass, once nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        int shared = 0;
        int left = room;
        for (int c = 0; c < columnCount(); ++c) {
            const int weight = c < m_weights.size() ? m_weights.at(c) : 0;
            if (isColumnHidden(c) || weight <= 0)
                continue;
            if (atLeast.at(c))
                left -= least.at(c);
            else
                shared += weight;
        }
        // If every weighted column is at its least width, shared is 0 and this loop is skipped,
        // which avoids dividing by zero; the columns may then be wider than the viewport together.
        for (int c = 0; c < columnCount() && shared > 0; ++c) {
            const int weight = c < m_weights.size() ? m_weights.at(c) : 0;
            if (!isColumnHidden(c) && weight > 0 && !atLeast.at(c) && qMax(0, left) * weight / shared < least.at(c)) {
                atLeast[c] = true;
                changed = true;
            }
        }
        if (!changed) {
            for (int c = 0; c < columnCount(); ++c) {
                const int weight = c < m_weights.size() ? m_weights.at(c) : 0;
                if (!isColumnHidden(c) && weight > 0)
                    setColumnWidth(c, atLeast.at(c) ? least.at(c) : qMax(20, qMax(0, left) * weight / qMax(1, shared)));
            }
        }
    }
    // The line breaks depend on the widths just set, so the captions are wrapped last.
    wrapHeaderCaptions();
}

// Alignment is stored in each node, so this reaches the nodes present now; nodes added later need
// another call.
void TreeList::setColumnAlignment(const QString &fieldName, Qt::Alignment alignment)
{
    const int column = columnOf(fieldName);
    if (column < 0)
        return;
    for (QTreeWidgetItem *node : allNodes())
        node->setTextAlignment(column, alignment);
}
