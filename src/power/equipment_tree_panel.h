#pragma once
// The equipment tree of the dissipated-power page on its TreeList, the equipment grid beside
// it and the totals the page shows. The page's fields are found by their names among the
// tree's ancestors: Fld_simultaneidad, fld_pd_desconocida, fpSpread_MaterialDisipaPotencia.
#include "power/equipment_tree.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QColor;
class QFont;
class QTableWidget;
class QTreeWidgetItem;
class TreeList;

// The tree as plain values; `items` receives the node of each index.
EquipmentTree equipmentTreeSnapshot(const TreeList *tree, QList<QTreeWidgetItem *> *items = nullptr);

// First load, or, once loaded (more than 10 top-level nodes), emptying of the user's entries.
void Cargar_Arbol_Potencia_Disipada(TreeList *tree);
// Empties the quantities, user powers and free texts below `node` (all the tree without one).
void TreeviewPotenciaDisipada_VaciarCantidad(TreeList *tree, QTreeWidgetItem *node);

bool IsNodoEditable(QTreeWidgetItem *node, const QString &column, TreeList *tree);
void dxtreelist1_OnEditing(QTreeWidgetItem *node, qint16 &allow, TreeList *tree, const QString &column);
void dxtreelist1_OnCustomDrawCell(QTreeWidgetItem *node, const QString &column, QFont &font, QColor &background,
                                  QColor &fontColor, TreeList *tree);

// The dissipated power below `start` (the whole tree without one), with the page's simultaneity.
double dxTreelistPotencia_Recalcular_PD(TreeList *tree, QTreeWidgetItem *start);
// Refuses the edit of `field` (the user's quantity or power) that made `node` a line past the 80
// the equipment list keeps: the cell goes back to 0, without the tree's edit reaction, and true
// is returned (the caller tells the user). Any other edit is left alone.
bool refuseLineBeyondTheList(TreeList *tree, QTreeWidgetItem *node, const QString &field);
// The reaction to a change in the tree: the new total and the grid rebuilt from the tree.
void dxTreelistPotencia_Recalcular_Total(QTreeWidgetItem *node, TreeList *tree, const QString &column, double &total);

// The first node of the subtree of `node` (the whole tree without one) whose cell in `column`
// equals `value`; "Data" compares the catalogue ID.
QTreeWidgetItem *Treelist_BuscarNodo_Tabla(TreeList *tree, QTreeWidgetItem *node, const QString &value,
                                           const QString &column);

// The equipment list from the tree; with `report` also report page 2, its lines from `row`.
void dxTreelistPotencia_Guardar_Datos(TreeList *tree, QTreeWidgetItem *node, qint16 &row, bool report);
// The equipment list back into the tree (the total and the grid are left to the caller).
void dxTreelistPotencia_Abrir_Datos(TreeList *tree, QTreeWidgetItem *node);

// The grid rebuilt from the whole tree (the node and `add` are kept for the callers' form).
void dxTreelistPotencia_AnadirNodo_Cesta(TreeList *tree, QTreeWidgetItem *node, QTableWidget *grid, bool add);
// Empties a grid: cells and their look, its font, its tag. Returns 1.
int Vaciar_Hoja(QTableWidget *grid);
