#pragma once
// The catalogue-tree loader on a TreeList: the fixed option set of the main window's trees,
// the load of a TREEVIEW_* table, and the search of a node by its row ID.
#include <QString>
#include <QVariant>
#include <QVariantList>

class QTreeWidgetItem;
class TreeList;
struct CatalogueTree;

// The node found by the last successful Buscar_Nodo_ID.
extern QTreeWidgetItem *Nodo_Encontrado;

// The option set every tree of the main window gets before a load.
void PonwerDiseñoTreelist(TreeList *tree);
// The enclosure catalogue (TREEVIEW_ARMARIOS) into the enclosure page's tree.
void Cargar_Arbol_Armarios(TreeList *tree);
// Empties the tree, loads it and shows it. `clauses` is written in code with ? for `values`.
void Cargar_Treelist(TreeList *tree, const QString &cataloguePath, const QString &table,
                     const QString &clauses, const QVariantList &values, const QString &formKey);
// Builds the columns and nodes; the first failure of the load is shown in one box.
void Open_Treelist_MDB(TreeList *tree, const QString &cataloguePath, const QString &table,
                       const QString &clauses, const QVariantList &values, const QString &formKey);
// Shows a model read by readCatalogueTree (the tree is not emptied first).
void showCatalogueTree(TreeList *tree, const CatalogueTree &model);
// Searches the top-level nodes of `tree` (or, without a tree, the children of `node`) depth
// first for the node whose row ID is `value`; sets Nodo_Encontrado when found.
bool Buscar_Nodo_ID(TreeList *tree, QTreeWidgetItem *node, const QVariant &value);
// The row ID a node was loaded from.
QVariant catalogueNodeId(const QTreeWidgetItem *node);
