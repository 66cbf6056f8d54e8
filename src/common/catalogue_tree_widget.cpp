/*
 * Turns a catalogue table into the columns and rows of a TreeList and finds a row again by its ID.
 * Cargar_Treelist empties the widget, then Open_Treelist_MDB reads the table into a model, hands
 * it to showCatalogueTree and reports failures only after what could be read is in the tree. Each
 * item carries its row ID in a data role of column 0, which catalogueNodeId and Buscar_Nodo_ID
 * read back. Two things outlive a call: the last node found and the photo names already reported.
 */
#include "common/catalogue_tree_widget.h"

#include "common/program_fonts.h"
#include "common/catalogue.h"
#include "common/catalogue_tree.h"
#include "common/error_box.h"
#include "common/mouse_pointer_widget.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"

#include <QFont>
#include <QHeaderView>
#include <QSet>
#include <QTreeWidgetItem>

// Borrowed pointer: the item belongs to its tree. A search without a hit leaves the former value,
// so the result of Buscar_Nodo_ID decides whether it is current.
QTreeWidgetItem *Nodo_Encontrado = nullptr;

namespace {
// Roles above Qt::UserRole do not collide with the text, font and alignment roles Qt draws from.
constexpr int IdRole = Qt::UserRole + 1;
constexpr int ImageRole = Qt::UserRole + 2;
constexpr int SelectedImageRole = Qt::UserRole + 3;
constexpr int StateImageRole = Qt::UserRole + 4;

Qt::Alignment alignmentOf(int code)
{
    return code == 1 ? (Qt::AlignRight | Qt::AlignVCenter)
         : code == 2 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
}
} // namespace

void PonwerDiseñoTreelist(TreeList *tree)
{
    // The magnitude is the option number: +50 turns option 50 on, -10 turns option 10 off. -0 is
    // plain 0 and fails the test for above 0, so option 0 goes off.
    static const int changes[28] = {+50, +57, -10, -37, -23, -0, -32, -31, -66, -29, -28, -67, -39, -25,
                                    +6, +51, -53, -54, -65, -1, -73, +2, +5, +24, +1, +40, +52, +13};
    // A plus switches the option on, a minus (-0 included) off.
    for (const int change : changes)
        runStep(QStringLiteral("PonwerDiseñoTreelist"), [&] { tree->setOption(qAbs(change), change > 0); });
}

QVariant catalogueNodeId(const QTreeWidgetItem *node)
{
    return node ? node->data(0, IdRole) : QVariant();
}

void showCatalogueTree(TreeList *tree, const CatalogueTree &model)
{
    QStringList fields, captions;
    for (const CatalogueTreeColumn &column : model.columns) {
        fields << column.fieldName;
        captions << column.caption;
    }
    tree->setUpdatesEnabled(false);
    tree->setColumns(fields, captions);
    QList<int> weights;
    for (int p = 0; p < model.columns.size(); ++p) {
        const CatalogueTreeColumn &column = model.columns.at(p);
        tree->setColumnHidden(p, !column.visible);
        tree->headerItem()->setTextAlignment(p, Qt::AlignCenter);
        // At 15 twips to the pixel, 1500 becomes 150 pixels. A width not above 0 leaves the column
        // as it is.
        if (column.width > 0)
            tree->setColumnWidth(p, column.width / 15); // twips
        // Every column adds a weight, an unset -1 counting as 0, so that weights and columns keep
        // the same positions.
        weights << qMax(0, column.width);
        if (column.kind == 6 || column.kind == 7) {
            TreeList::ColumnEditor editor;
            editor.kind = column.kind == 6 ? TreeList::ColumnEditor::Kind::Spin : TreeList::ColumnEditor::Kind::PickList;
            editor.minimum = column.minimum;
            editor.maximum = column.maximum;
            editor.items = column.pickItems;
            tree->setColumnEditor(column.fieldName, editor);
        }
    }
    // Holds the items in the order of model.nodes, so that a parent or toExpand index leads
    // straight to its item.
    QList<QTreeWidgetItem *> items;
    items.reserve(model.nodes.size());
    QList<QTreeWidgetItem *> top;
    for (const CatalogueTreeNode &node : model.nodes) {
        auto *item = new QTreeWidgetItem();
        item->setData(0, IdRole, node.id);
        item->setData(0, ImageRole, node.imageIndex);
        item->setData(0, SelectedImageRole, node.imageIndex);
        item->setData(0, StateImageRole, -1);
        // The cell position also indexes model.columns, so a node may have fewer cells than there
        // are columns but not more.
        for (int p = 0; p < node.cells.size(); ++p) {
            if (!node.cells.at(p).isEmpty())
                item->setData(p, Qt::EditRole, node.cells.at(p));
            if (model.columns.at(p).alignment > 0)
                item->setTextAlignment(p, alignmentOf(model.columns.at(p).alignment));
            if (!model.columns.at(p).fontFace.isEmpty()) {
                QFont font = item->font(p);
                font.setFamily(ProgramFonts::family(model.columns.at(p).fontFace));
                item->setFont(p, font);
            }
        }
        // Qt keeps the editable flag per item, not per column, so it covers the whole row.
        if (!tree->editableField().isEmpty())
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        // Works only because parents come before their children: parents -1, 0, 1 give a chain of
        // three under one top-level item.
        if (node.parent >= 0)
            items.at(node.parent)->addChild(item);
        else
            top.append(item);
        items.append(item);
    }
    tree->addTopLevelItems(top);
    // Has to follow addTopLevelItems, since setExpanded does nothing on an item outside a tree.
    for (int index : model.toExpand)
        items.at(index)->setExpanded(true);
    tree->setColumnWeights(weights);
    tree->setUpdatesEnabled(true);
}

void Open_Treelist_MDB(TreeList *tree, const QString &cataloguePath, const QString &table, const QString &clauses,
                       const QVariantList &values, const QString &formKey)
{
    const CatalogueTree model = readCatalogueTree(cataloguePath, table, clauses, values, formKey);
    showCatalogueTree(tree, model);
    // When tellFaultOf returns true the failure counts as told and nothing more is shown.
    // Otherwise a failed open gets the critical box, and a lesser failure gets a plain one unless
    // isToldElsewhere claims it.
    if (model.openFailed() && Catalogue::tellFaultOf(Failure(Catalogue::OpenFailed, QString(), model.openFailure)))
        return;
    if (model.openFailed())
        Prompts::instance().message(model.failure, Cargar_Texto(62), Prompts::Icon::Critical,
                                    Prompts::Buttons::Ok);
    else if (!model.failure.isEmpty()
             && !isToldElsewhere(Failure(model.failureNumber, QStringLiteral("Vetrisol"), model.openFailure)))
        Prompts::instance().message(model.failure, QString(), Prompts::Icon::None, Prompts::Buttons::Ok);
    // The photo names the load refused, in one message; a name told once is not told again.
    static QSet<QString> told;
    // If B was told before and this load refuses B and C, only C is listed.
    QStringList refused;
    for (const QString &name : model.refusedPhotos)
        if (!told.contains(name))
            refused.append(name);
    if (refused.isEmpty())
        return;
    told.unite(QSet<QString>(refused.begin(), refused.end()));
    Prompts::instance().message(Cargar_Texto(31475).arg(refused.join(QStringLiteral("\n"))), QString(),
                                Prompts::Icon::Exclamation, Prompts::Buttons::Ok);
}

void Cargar_Treelist(TreeList *tree, const QString &cataloguePath, const QString &table, const QString &clauses,
                     const QVariantList &values, const QString &formKey)
{
    // showCatalogueTree adds to what the tree holds, so old rows left here would stay beside the
    // new ones.
    tree->clear();
    tree->setColumns({});
    Open_Treelist_MDB(tree, cataloguePath, table, clauses, values, formKey);
    tree->setVisible(true);
    setNormalPointer();
}

void Cargar_Arbol_Armarios(TreeList *tree)
{
    PonwerDiseñoTreelist(tree);
    // AND binds tighter than OR: a row is taken when HAYARMARIOS is null and MARCA differs from
    // BORRADO, or when MARCA is null and CANTIDAD is above 0. A null MARCA never satisfies <>,
    // hence the second half.
    Cargar_Treelist(tree, Ruta_Base_Datos(), QStringLiteral("TREEVIEW_ARMARIOS"),
                    QStringLiteral("WHERE HAYARMARIOS IS NULL AND MARCA <> ? OR MARCA IS NULL AND CANTIDAD > ? ORDER BY ID"),
                    {QStringLiteral("BORRADO"), 0}, EnclosureTreeFormKey);
}

bool Buscar_Nodo_ID(TreeList *tree, QTreeWidgetItem *node, const QVariant &value)
{
    // The recursion passes no tree, which switches it from top-level items to children. The
    // starting node itself is not compared, and with duplicate IDs the first one met wins.
    const int count = tree ? tree->topLevelItemCount() : (node ? node->childCount() : 0);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *candidate = tree ? tree->topLevelItem(i) : node->child(i);
        if (candidate->data(0, IdRole) == value) {
            Nodo_Encontrado = candidate;
            return true;
        }
        if (candidate->childCount() > 0 && Buscar_Nodo_ID(nullptr, candidate, value))
            return true;
    }
    return false;
}
