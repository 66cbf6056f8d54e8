/*
 * Checks a tree widget whose columns are addressed by field name. Rows are built with addNode()
 * and read back through value() or allNodes(), and field names match whatever their case. The
 * other two tests listen to its signals: nodeChanged when the focus moves, and cellEdited when a
 * cell is written the way an editor writes it. These are real widgets, so a QApplication must
 * exist before the tests run.
 */
#include "common/tree_list_widget.h"

#include <QList>
#include <QVariant>
#include <gtest/gtest.h>

namespace {
// QAbstractItemView keeps the three-argument edit() protected; the using-declaration makes it
// public here, so a test can read from its result whether an editor opened.
class OpenTreeList : public TreeList
{
public:
    using TreeList::edit;
};
} // namespace

TEST(TreeList, addressesColumnsAndValuesByFieldName)
{
    TreeList tree;
    // Three fields but two captions: column 2 has no caption left and shows its field name, FOTO.
    tree.setColumns({QStringLiteral("DESCRIPCION"), QStringLiteral("CANTIDAD"), QStringLiteral("FOTO")},
                    {QStringLiteral("Description"), QStringLiteral("Quantity")});
    EXPECT_EQ(tree.columnOf(QStringLiteral("cantidad")), 1);
    EXPECT_EQ(tree.columnOf(QStringLiteral("missing")), -1);
    EXPECT_EQ(tree.headerItem()->text(2), QStringLiteral("FOTO"));

    QTreeWidgetItem *family = tree.addNode(nullptr, {{QStringLiteral("Descripcion"), QStringLiteral("Steel")}});
    QTreeWidgetItem *range = tree.addNode(family, {{QStringLiteral("FOTO"), QStringLiteral("foto02.jpg")}});
    tree.setValue(range, QStringLiteral("CANTIDAD"), 3);
    EXPECT_EQ(tree.value(family, QStringLiteral("DESCRIPCION")).toString(), QStringLiteral("Steel"));
    EXPECT_EQ(tree.value(range, QStringLiteral("cantidad")).toInt(), 3);
    // An unknown field gives an invalid QVariant, which a caller can tell apart from an empty
    // cell.
    EXPECT_FALSE(tree.value(range, QStringLiteral("missing")).isValid());
    EXPECT_EQ(TreeList::level(family), 0);
    EXPECT_EQ(TreeList::level(range), 1);
    // A parent comes before its children in this list.
    EXPECT_EQ(tree.allNodes(), (QList<QTreeWidgetItem *>{family, range}));

    tree.setCellTip(range, QStringLiteral("FOTO"), QStringLiteral("photo"));
    EXPECT_EQ(tree.cellTip(range, QStringLiteral("foto")), QStringLiteral("photo"));
}

TEST(TreeList, reportsTheFocusedNodeWithThePreviousOne)
{
    TreeList tree;
    tree.setColumns({QStringLiteral("DESCRIPCION")});
    QTreeWidgetItem *a = tree.addNode(nullptr);
    QTreeWidgetItem *b = tree.addNode(nullptr);
    QList<QPair<QTreeWidgetItem *, QTreeWidgetItem *>> changes;
    QObject::connect(&tree, &TreeList::nodeChanged,
                     [&changes](QTreeWidgetItem *node, QTreeWidgetItem *previous) { changes.append(qMakePair(node, previous)); });
    tree.setFocusedNode(a);
    tree.setFocusedNode(b);
    // An ASSERT, because at(1) on a shorter list would abort the whole run.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).first, b);
    EXPECT_EQ(changes.at(1).second, a);
    EXPECT_EQ(tree.focusedNode(), b);
}

TEST(TreeList, onlyTheEditableFieldOpensAnEditorAndReportsEdits)
{
    OpenTreeList tree;
    tree.setColumns({QStringLiteral("DESCRIPCION"), QStringLiteral("CANTIDAD")});
    QTreeWidgetItem *node = tree.addNode(nullptr, {{QStringLiteral("CANTIDAD"), 0}});
    tree.show();
    const QModelIndex description = tree.model()->index(0, 0);
    const QModelIndex quantity = tree.model()->index(0, 1);
    EXPECT_FALSE(tree.edit(quantity, QAbstractItemView::AllEditTriggers, nullptr)) << "no editable field yet";

    tree.setEditableField(QStringLiteral("CANTIDAD"));
    // Naming CANTIDAD opens column 1 alone; column 0 still refuses, even with all the triggers
    // allowed.
    EXPECT_FALSE(tree.edit(description, QAbstractItemView::AllEditTriggers, nullptr));
    EXPECT_TRUE(tree.edit(quantity, QAbstractItemView::AllEditTriggers, nullptr));

    QList<QPair<QString, QVariant>> edits;
    QObject::connect(&tree, &TreeList::cellEdited, [&edits](QTreeWidgetItem *, const QString &field, const QVariant &value) {
        edits.append(qMakePair(field, value));
    });
    tree.setValue(node, QStringLiteral("CANTIDAD"), 2); // from code: no edit
    EXPECT_TRUE(edits.isEmpty());
    // Writing through the item bypasses setValue(), so it must count as a user edit: column 1 is
    // reported as CANTIDAD with 5.
    node->setData(1, Qt::EditRole, 5); // as the editor writes it
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.at(0).first, QStringLiteral("CANTIDAD"));
    EXPECT_EQ(edits.at(0).second.toInt(), 5);
}
