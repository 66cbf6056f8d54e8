/*
 * Connects the tree widget of the page with the plain equipment model. Most operations take a
 * fresh equipmentTreeSnapshot, let the model code compute on it, and use the parallel item list to
 * get from a node index back to the widget item. Results go to the total, the grid, the report
 * sheet or the global list Lista_Equipos with its count Numero_Equipos. Code that writes cells
 * blocks the tree's signals first, because an edit would otherwise set off a recalculation in the
 * middle of the work.
 */
#include "power/equipment_tree_panel.h"

#include "common/catalogue.h"
#include "common/catalogue_tree.h"
#include "common/catalogue_tree_widget.h"
#include "common/error_box.h"
#include "common/failure.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "power/equipment_grid.h"
#include "power/equipment_list.h"
#include "power/equipment_total.h"
#include "power/power_report_sheet.h"
#include "report/report_pages.h"
#include "thermal/calculation_results.h"

#include <QFont>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <functional>

namespace {
// A field of the page that holds the tree, found by its name.
template <class T>
T *pageField(const TreeList *tree, const char *name)
{
    // Climbs from the tree's parent and searches everything below each ancestor, so the field
    // nearest to the tree wins when a name occurs more than once. A null tree gives null.
    for (QWidget *w = tree ? tree->parentWidget() : nullptr; w; w = w->parentWidget())
        if (T *field = w->findChild<T *>(QLatin1String(name)))
            return field;
    return nullptr;
}

QString simultaneityText(const TreeList *tree)
{
    const QLineEdit *field = pageField<QLineEdit>(tree, "Fld_simultaneidad");
    return field ? field->text() : QString();
}

QString cellText(const TreeList *tree, const QTreeWidgetItem *node, const char *field)
{
    return tree->value(node, QLatin1String(field)).toString();
}

EquipmentCellFacts cellFacts(const TreeList *tree, const QTreeWidgetItem *node)
{
    EquipmentCellFacts facts;
    facts.Qty_Tipo = cellText(tree, node, "Qty_Tipo");
    facts.Potencia_Tipo = cellText(tree, node, "Potencia_Tipo");
    facts.Descripcion_Tipo = cellText(tree, node, "Descripcion_Tipo");
    facts.Texto_IdPanel = cellText(tree, node, "Texto_IdPanel");
    facts.hasChildren = node->childCount() > 0;
    // The child count is tested first, since a line has no child(0) to ask.
    facts.firstChildHasChildren = facts.hasChildren && node->child(0)->childCount() > 0;
    return facts;
}

std::function<void(const Failure &)> boxFor(const QString &procedure)
{
    // The name is captured by value, so the returned function can outlive the argument.
    return [procedure](const Failure &failure) { showErrorBox(procedure, failure); };
}

void emptyEntries(TreeList *tree, QTreeWidgetItem *node)
{
    // Groups only pass the reset on to their children; cells are emptied on lines alone.
    if (node->childCount() > 0) {
        for (int i = 0; i < node->childCount(); ++i)
            emptyEntries(tree, node->child(i));
        return;
    }
    const QString procedure = QStringLiteral("TreeviewPotenciaDisipada_VaciarCantidad");
    const QString integer = QStringLiteral("INTEGER");
    // Only cells marked as entries by their type column are reset. A power that is not marked
    // INTEGER keeps its value.
    runStep(procedure, [&] {
        if (cellText(tree, node, "Qty_Tipo") == integer)
            tree->setValue(node, QStringLiteral("Qty"), QStringLiteral("0"));
    });
    runStep(procedure, [&] {
        if (cellText(tree, node, "Potencia_Tipo") == integer)
            tree->setValue(node, QStringLiteral("Potencia"), QStringLiteral("0"));
    });
    runStep(procedure, [&] {
        if (cellText(tree, node, "Descripcion_Tipo") == QLatin1String("TEXT"))
            tree->setValue(node, QStringLiteral("Texto"), QString());
    });
}
} // namespace

// Copies the widget's cells into an EquipmentTree. Later edits do not reach the copy, so take a
// new one after each change. Pass `items` empty: its entries are appended, and entry i is the
// widget item of node i.
EquipmentTree equipmentTreeSnapshot(const TreeList *tree, QList<QTreeWidgetItem *> *items)
{
    EquipmentTree model(tree->fieldNames());
    const int columns = int(model.fields().size());
    const std::function<void(QTreeWidgetItem *, int)> add = [&](QTreeWidgetItem *item, int parent) {
        QStringList cells;
        cells.reserve(columns);
        // Widget column c is taken as field c, so the columns must stand in the order of
        // fieldNames().
        for (int c = 0; c < columns; ++c)
            cells.append(item->data(c, Qt::EditRole).toString());
        // The item is appended right after its node and before its children. Changing that order
        // would break the match between index and item.
        const int index = model.addNode(parent, catalogueNodeId(item).toLongLong(), cells);
        if (items)
            items->append(item);
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), index);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        add(tree->topLevelItem(i), -1);
    return model;
}

void Cargar_Arbol_Potencia_Disipada(TreeList *tree)
{
    // More than ten top nodes are taken to mean that the catalogue is already loaded, so only the
    // entries are reset and the nodes stay.
    if (tree->topLevelItemCount() > 10) {
        TreeviewPotenciaDisipada_VaciarCantidad(tree, nullptr);
        return;
    }
    PonwerDiseñoTreelist(tree);
    tree->setOption(2, false);
    tree->setOption(57, false);
    // Blocked until the function returns, so filling the tree does not run its edit reaction.
    const QSignalBlocker blocker(tree);
    Cargar_Treelist(tree, Ruta_Base_Datos(), QStringLiteral("TREEVIEW_DISSIPATED_POWER"),
                    QStringLiteral("WHERE ID > ? ORDER BY ID"), {0}, EquipmentTreeFormKey);
}

void TreeviewPotenciaDisipada_VaciarCantidad(TreeList *tree, QTreeWidgetItem *node)
{
    // The reset writes cells: the tree's edit reaction must not run.
    const QSignalBlocker blocker(tree);
    if (node) {
        emptyEntries(tree, node);
        return;
    }
    // Repainting is held back for the whole tree and must be turned on again below. The reset of a
    // single node returns before this point.
    tree->setUpdatesEnabled(false);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        emptyEntries(tree, tree->topLevelItem(i));
    tree->setUpdatesEnabled(true);
}

bool IsNodoEditable(QTreeWidgetItem *node, const QString &column, TreeList *tree)
{
    if (column.isEmpty() || !node || !tree)
        return false;
    // Stays false unless the check runs to its end, so a node whose facts cannot be read is not
    // editable.
    bool editable = false;
    runStep(QStringLiteral("IsNodoEditable"), [&] { editable = isEquipmentCellEditable(column, cellFacts(tree, node)); });
    return editable;
}

void dxtreelist1_OnEditing(QTreeWidgetItem *node, qint16 &allow, TreeList *tree, const QString &column)
{
    // The flag uses -1 for yes and 0 for no.
    allow = IsNodoEditable(node, column, tree) ? -1 : 0;
}

void dxtreelist1_OnCustomDrawCell(QTreeWidgetItem *node, const QString &column, QFont &font, QColor &background,
                                  QColor &fontColor, TreeList *tree)
{
    // Without a node or tree the font and colours stay as the caller passed them.
    if (!node || !tree)
        return;
    const EquipmentCellLook look = equipmentCellLook(column, cellFacts(tree, node));
    font.setBold(look.bold);
    background = look.background;
    fontColor = look.text;
}

double dxTreelistPotencia_Recalcular_PD(TreeList *tree, QTreeWidgetItem *start)
{
    QList<QTreeWidgetItem *> items;
    const EquipmentTree model = equipmentTreeSnapshot(tree, &items);
    const int first = start ? int(items.indexOf(start)) : -1;
    // A start item that is not in the tree must return here, because equipmentTotal takes a
    // negative start as the whole tree.
    if (start && first < 0)
        return 0;
    return equipmentTotal(model, first, simultaneityText(tree), [&](const Failure &failure, int kind, int node) {
        QString text = errorBoxText(QStringLiteral("dxTreelistPotencia_Recalcular_PD"), failure)
            + QStringLiteral("\r\nTexto_IdPanel: ") + QString::number(kind);
        // Node -1 stands for a failure in the simultaneity, which has no line whose cells could be
        // shown.
        if (node >= 0)
            text += QStringLiteral(" Qty: ") + model.text(node, EquipmentField::Qty) + QStringLiteral(" Potencia: ")
                + model.text(node, EquipmentField::Potencia);
        Prompts::instance().message(text, QStringLiteral("Error"), Prompts::Icon::None, Prompts::Buttons::Ok);
    });
}

// Takes back an edit that made the list too long, and returns true if it did. The edited value
// must already be in the tree, since the snapshot is what gets counted, and the recalculation
// should follow so that it sees the cell set back to 0.
bool refuseLineBeyondTheList(TreeList *tree, QTreeWidgetItem *node, const QString &field)
{
    QList<QTreeWidgetItem *> items;
    const EquipmentTree model = equipmentTreeSnapshot(tree, &items);
    // Unreadable lines are reported by the recalculation that follows.
    const QList<EquipmentListLine> lines = listedEquipmentLines(model, simultaneityText(tree));
    // An item that is not in the tree gives index -1, which no listed line has, so nothing is
    // refused.
    if (!isLineBeyondTheList(lines, int(items.indexOf(node))))
        return false;
    // The 0 goes into the edited cell. An edit of any field other than Potencia sets the quantity
    // to 0.
    const bool power = field.compare(QLatin1String("Potencia"), Qt::CaseInsensitive) == 0;
    const QSignalBlocker blocker(tree);
    tree->setValue(node, power ? QStringLiteral("Potencia") : QStringLiteral("Qty"), QStringLiteral("0"));
    return true;
}

void dxTreelistPotencia_Recalcular_Total(QTreeWidgetItem *node, TreeList *tree, const QString &, double &total)
{
    // Every change, also one before any column had the focus, rebuilds the total and the grid.
    total = dxTreelistPotencia_Recalcular_PD(tree, nullptr);
    if (QTableWidget *grid = pageField<QTableWidget>(tree, "fpSpread_MaterialDisipaPotencia"))
        dxTreelistPotencia_AnadirNodo_Cesta(tree, node, grid, true);
}

// Searches below `node`, itself included, or the whole tree when it is null, and gives back the
// widget item of the first match or null.
QTreeWidgetItem *Treelist_BuscarNodo_Tabla(TreeList *tree, QTreeWidgetItem *node, const QString &value,
                                           const QString &column)
{
    QTreeWidgetItem *found = nullptr;
    runStep(QStringLiteral("Treelist_BuscarNodo_Tabla"), [&] {
        QList<QTreeWidgetItem *> items;
        const EquipmentTree model = equipmentTreeSnapshot(tree, &items);
        const QList<int> starts = node ? QList<int>{int(items.indexOf(node))} : model.topLevel();
        for (int start : starts) {
            // A given node that is not in the tree has start -1 and finds nothing, rather than
            // widening the search to the whole tree.
            const int index = start >= 0 ? findEquipmentNode(model, start, value, column) : -1;
            if (index >= 0) {
                found = items.at(index);
                return;
            }
        }
    });
    return found;
}

void dxTreelistPotencia_Guardar_Datos(TreeList *tree, QTreeWidgetItem *, qint16 &row, bool report)
{
    const QString procedure = QStringLiteral("dxTreelistPotencia_Guardar_Datos");
    const EquipmentTree model = equipmentTreeSnapshot(tree);
    const QList<EquipmentListLine> lines = listedEquipmentLines(model, simultaneityText(tree), boxFor(procedure));
    // Overwrites the global list and its count, which the report below and
    // dxTreelistPotencia_Abrir_Datos read.
    const int left = storeEquipmentList(lines, Lista_Equipos, Numero_Equipos);
    if (left > 0)
        Prompts::instance().message(Cargar_Texto(30150), QString(), Prompts::Icon::Exclamation, Prompts::Buttons::Ok);
    if (!report)
        return;
    QStringList texts;
    // The count is one more than the stored lines, so the report shows just those. With 83 listed
    // lines it prints 80, and lines.at(i) is the record in slot i + 1.
    for (int i = 0; i < Numero_Equipos - 1; ++i)
        texts.append(equipmentReportLineText(lines.at(i)));
    fillPowerReportSheet(reportGrids().fpSpread2, texts, row, Numero_Equipos, Potencia_Disipada);
    // Moved on after the fill, so the caller can continue below the block: row 5 with three lines
    // becomes 8.
    row = qint16(row + texts.size());
}

void dxTreelistPotencia_Abrir_Datos(TreeList *tree, QTreeWidgetItem *)
{
    QList<QTreeWidgetItem *> items;
    const EquipmentTree model = equipmentTreeSnapshot(tree, &items);
    // Keeps the count within 1 to 81, so the span starts at slot 1 and holds 0 to 80 records. A
    // count of 0 would otherwise give a length of -1.
    const int count = qBound(1, int(Numero_Equipos), MaxEquipos + 1);
    const EquipmentWriteBack back =
        equipmentWriteBack(model, std::span<const Equipo_Potencia>(Lista_Equipos.data() + 1, count - 1));
    {
        // The reader's writes never run the edit reaction: the file's total stays.
        const QSignalBlocker blocker(tree);
        // The order matters: when two writes go to one cell, such as the voltage of a shared
        // group, the later one stands.
        for (const EquipmentCellWrite &write : back.writes)
            runStep(QStringLiteral("dxTreelistPotencia_Abrir_Datos"),
                    [&] { tree->setValue(items.at(write.node), equipmentFieldName(write.field), write.text); });
    }
    // The blocker covered only the tree and has ended, so setting this field still sends the
    // field's own signals.
    if (!back.simultaneity.isEmpty())
        if (QLineEdit *field = pageField<QLineEdit>(tree, "Fld_simultaneidad"))
            field->setText(back.simultaneity);
    if (back.repeated > 0)
        Prompts::instance().message(Cargar_Texto(31479).arg(back.repeated), QString(), Prompts::Icon::Exclamation);
}

// Rebuilds the grid from the current tree. The node and the flag have no influence on the result.
void dxTreelistPotencia_AnadirNodo_Cesta(TreeList *tree, QTreeWidgetItem *, QTableWidget *grid, bool)
{
    const QString procedure = QStringLiteral("dxTreelistPotencia_AnadirNodo_Cesta");
    // Stays empty if the step below fails, and the grid is then cleared to no rows instead of
    // showing old ones.
    QList<EquipmentGridRow> rows;
    runStep(procedure, [&] {
        const EquipmentTree model = equipmentTreeSnapshot(tree);
        rows = equipmentGridRows(model, listedEquipmentLines(model, simultaneityText(tree), boxFor(procedure)));
    });
    const QSignalBlocker blocker(grid);
    grid->setUpdatesEnabled(false);
    if (grid->columnCount() < EquipmentGridColumns)
        grid->setColumnCount(EquipmentGridColumns);
    for (int c = 2; c < EquipmentGridColumns; ++c)
        grid->setColumnHidden(c, true);
    grid->setWordWrap(true);
    grid->setFrameShape(QFrame::NoFrame);
    // Shrinking the grid deletes the items of the dropped rows, while the remaining ones are
    // reused below.
    grid->setRowCount(int(rows.size()));
    QFont font(QStringLiteral("MS Sans Serif"), 10);
    font.setBold(false);
    const QColor textColour(98, 100, 105);
    for (int k = 0; k < rows.size(); ++k) {
        const QColor background = equipmentGridRowBackground(k + 1);
        for (int c = 0; c < EquipmentGridColumns; ++c) {
            QTableWidgetItem *item = grid->item(k, c);
            // New cells can be selected but not edited, because their flags leave out
            // ItemIsEditable. The grid owns the item once it is set.
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                grid->setItem(k, c, item);
            }
            item->setText(rows.at(k)[c]);
            // Only the two visible columns need a look; the hidden ones carry text for other code
            // to read.
            if (c < 2) {
                item->setFont(font);
                item->setForeground(textColour);
                item->setBackground(background);
                item->setTextAlignment(c == 0 ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
            }
        }
    }
    // Has to follow the texts and fonts, since the height of a wrapped row depends on both.
    grid->resizeRowsToContents();
    // The tag is one more than the number of rows, in the manner of Numero_Equipos: three rows
    // give "4" and an empty grid "1".
    grid->setProperty("tag", QString::number(rows.size() + 1));
    grid->setUpdatesEnabled(true);
}

// Removes all rows and empties the tag, which differs from the "1" that a rebuild without lines
// leaves. The column headers and hidden columns stay, and the result is 1 in every case.
int Vaciar_Hoja(QTableWidget *grid)
{
    grid->clearContents();
    grid->setRowCount(0);
    grid->setFont(QFont(QStringLiteral("MS Sans Serif")));
    grid->setProperty("tag", QString());
    return 1;
}
