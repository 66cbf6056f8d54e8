#pragma once
// A tree with named columns: columns found by field name, node values by field, the focused
// node, node colours, tips per cell, one editable column, and a signal when the focused node
// changes.
#include <QColor>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>
#include <functional>

class TreeList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TreeList(QWidget *parent = nullptr);

    // Columns, in order, by field name (captions default to the field names).
    void setColumns(const QStringList &fieldNames, const QStringList &captions = {});
    QStringList fieldNames() const { return m_fields; }
    // The column of a field, without regard to letter case; -1 when there is none.
    int columnOf(const QString &fieldName) const;
    void setColumnCaption(const QString &fieldName, const QString &caption);
    void setColumnVisible(const QString &fieldName, bool visible);

    // Nodes. A node without parent is a top-level node.
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QVariantMap &values = {});
    QVariant value(const QTreeWidgetItem *node, const QString &fieldName) const;
    void setValue(QTreeWidgetItem *node, const QString &fieldName, const QVariant &value);
    // 0 for a top-level node, 1 for its children, and so on.
    static int level(const QTreeWidgetItem *node);
    // All nodes, depth first.
    QList<QTreeWidgetItem *> allNodes() const;

    QTreeWidgetItem *focusedNode() const { return currentItem(); }
    void setFocusedNode(QTreeWidgetItem *node);

    void setNodeColor(QTreeWidgetItem *node, const QColor &background, const QColor &text = QColor());
    void setCellTip(QTreeWidgetItem *node, const QString &fieldName, const QString &tip);
    QString cellTip(const QTreeWidgetItem *node, const QString &fieldName) const;

    // The component's option set: numbered switches the trees receive before a load.
    void setOption(int option, bool on);
    bool hasOption(int option) const { return m_options.contains(option); }

    // The editor of a column: a spin box between minimum and maximum, or a pick list.
    struct ColumnEditor
    {
        enum class Kind { None, Spin, PickList } kind = Kind::None;
        double minimum = 0;
        double maximum = 0;
        QStringList items;
    };
    void setColumnEditor(const QString &fieldName, const ColumnEditor &editor);
    ColumnEditor columnEditor(const QString &fieldName) const;
    // Alignment of the cells of a column (the nodes there are now).
    void setColumnAlignment(const QString &fieldName, Qt::Alignment alignment);
    // Relative widths: the visible columns with a weight above 0 share the width the other
    // visible columns leave, in proportion to their weights, whenever the tree is resized.
    void setColumnWeights(const QList<int> &weights);

    // The one column whose cells the user may edit (none by default).
    void setEditableField(const QString &fieldName);
    QString editableField() const { return m_editableField; }
    // When set, decides cell by cell (node and field name) which cells may be edited, in
    // place of the one editable field.
    std::function<bool(QTreeWidgetItem *node, const QString &fieldName)> editingAllowed;
    // When true, a selected node whose background is not white is drawn in its own colours.
    bool nodeColoursOverSelection = false;
    // When set, adjusts each cell's font, background and text colour before it is drawn.
    std::function<void(QTreeWidgetItem *node, const QString &fieldName, QFont &font, QColor &background,
                       QColor &text)> cellLook;

signals:
    // The focused node changed (also when set from code); previous may be null.
    void nodeChanged(QTreeWidgetItem *node, QTreeWidgetItem *previous);
    // The user changed the value of an editable cell.
    void cellEdited(QTreeWidgetItem *node, const QString &fieldName, const QVariant &value);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The header's captions broken at blanks where a column is narrower than its caption.
    void wrapHeaderCaptions();
    static constexpr int CaptionRole = Qt::UserRole + 7;
    QStringList m_fields;
    QSet<int> m_options;
    QHash<QString, ColumnEditor> m_editors; // lower-case field name
    QString m_editableField;
    QList<int> m_weights;
    bool m_settingFromCode = false;
    void applyColumnWeights();
};
