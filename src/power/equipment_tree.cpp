/*
 * Holds the tree as plain text cells and gives the rules for reading them as numbers, kinds,
 * descriptions and edit rights. setFields resolves the named columns once, and access by
 * EquipmentField then goes through those stored indexes. Nodes refer to each other by index,
 * upwards through parent and downwards through children. The kind and the description of a line
 * are found by climbing the parents, while findEquipmentNode searches downwards.
 */
#include "power/equipment_tree.h"

#include "common/number_text.h"

namespace {
// The order must match EquipmentField, because its values index this array and m_columns alike.
const char *const NamedFields[] = {"Texto", "Qty", "Potencia", "Coeficiente_Tension", "Qty_Tipo",
                                   "Potencia_Tipo", "Descripcion_Tipo", "Texto_IdPanel", "Qty_Id"};
} // namespace

QString equipmentFieldName(EquipmentField field)
{
    return QLatin1String(NamedFields[int(field)]);
}

void EquipmentTree::setFields(const QStringList &fields)
{
    // Call this before adding nodes: cells already stored are neither padded nor moved to fit new
    // fields.
    m_fields = fields;
    for (int i = 0; i < 9; ++i)
        m_columns[i] = columnOf(QLatin1String(NamedFields[i]));
}

int EquipmentTree::columnOf(const QString &fieldName) const
{
    // The exact pass comes first so that, of two fields differing only in case, the one spelled as
    // asked is found.
    const int exact = int(m_fields.indexOf(fieldName));
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int EquipmentTree::addNode(int parent, qint64 key, const QStringList &cells)
{
    EquipmentNode node;
    node.parent = parent;
    node.key = key;
    node.cells = cells;
    // Padding gives each known column a cell, which setText relies on when it writes by index.
    while (node.cells.size() < m_fields.size())
        node.cells.append(QString());
    // Indexes count up from 0 in the order of adding, and no node is removed, so they stay valid
    // as the tree grows.
    const int index = int(m_nodes.size());
    m_nodes.append(node);
    if (parent < 0)
        m_top.append(index);
    else
        m_nodes[parent].children.append(index);
    return index;
}

QString EquipmentTree::text(int node, int column) const
{
    const QStringList &cells = m_nodes.at(node).cells;
    // A column the tree does not have (-1) reads as an empty text, just as a write to it through
    // setText is dropped.
    return column >= 0 && column < cells.size() ? cells.at(column) : QString();
}

QString EquipmentTree::text(int node, EquipmentField field) const
{
    return text(node, m_columns[int(field)]);
}

void EquipmentTree::setText(int node, EquipmentField field, const QString &text)
{
    const int column = m_columns[int(field)];
    if (column >= 0)
        m_nodes[node].cells[column] = text;
}

qint16 treeWhole16(const QString &text)
{
    return toInt16(leadingNumber(text));
}

qint32 treeWhole32(const QString &text)
{
    return toInt32(leadingNumber(text));
}

double Texto_a_Numero(const QString &text)
{
    // The part after the first comma is read as a fraction of its own: "3,07" becomes 3 + 0.07.
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return leadingNumber(text);
    return leadingNumber(text.left(comma)) + leadingNumber(QStringLiteral("0.") + text.mid(comma + 1));
}

int lineKind(const EquipmentTree &tree, int line)
{
    // The nearest group wins: a line in a group of kind 12 that lies within a group of kind 4 has
    // kind 12.
    for (int node = tree.node(line).parent; node >= 0; node = tree.node(node).parent) {
        const qint16 kind = treeWhole16(tree.text(node, EquipmentField::Texto_IdPanel));
        if (kind != 0)
            return kind;
    }
    return 0;
}

EquipmentLineValues equipmentLineValues(const EquipmentTree &tree, int line)
{
    EquipmentLineValues values;
    values.kind = lineKind(tree, line);
    values.quantity = treeWhole32(tree.text(line, EquipmentField::Qty));
    values.power = Texto_a_Numero(tree.text(line, EquipmentField::Potencia));
    values.model = treeWhole16(tree.text(line, EquipmentField::Qty_Id));
    // The voltage comes from the direct parent only, unlike the kind, which is searched further
    // up.
    const int parent = tree.node(line).parent;
    if (parent >= 0)
        values.voltage = tree.text(parent, EquipmentField::Coeficiente_Tension);
    return values;
}

bool isListedLine(const EquipmentLineValues &values)
{
    return values.quantity != 0 && (values.power != 0 || values.kind == 14);
}

QString equipmentNumberText(double value)
{
    return plainNumberText(value);
}

QString equipmentLineDescription(const EquipmentTree &tree, int line, const EquipmentLineValues &values)
{
    QStringList path;
    // Climbing from the line and prepending gives the order from the top down. Texts A, B and C
    // with kind 12 and power 100 give "A/B/C 100 VA".
    for (int node = line; node >= 0; node = tree.node(node).parent)
        path.prepend(tree.text(node, EquipmentField::Texto));
    QString description = path.join(u'/');
    switch (values.kind) {
    case 4:
    case 5:
        if (!values.voltage.isEmpty())
            description += u' ' + values.voltage;
        break;
    case 12:
    case 13:
        description += u' ' + equipmentNumberText(values.power) + QStringLiteral(" VA");
        break;
    case 19:
        description += u' ' + equipmentNumberText(values.power) + QStringLiteral(" W");
        break;
    default:
        break;
    }
    return description;
}

int findEquipmentNode(const EquipmentTree &tree, int start, const QString &value, const QString &column)
{
    const bool byKey = column == QLatin1String("Data");
    const int field = byKey ? -1 : tree.columnOf(column);
    if (!byKey && field < 0)
        return -1;
    // Only the key comparison uses the trimmed value. Cell texts must match with their blanks and
    // letter case.
    const QString key = value.trimmed();
    // Depth first, a node before its children.
    QList<int> pending{start};
    // The list works as a stack. Children are pushed last to first so that the first child is
    // taken next, which makes the result the topmost match in tree order.
    while (!pending.isEmpty()) {
        const int node = pending.takeLast();
        const bool match = byKey ? QString::number(tree.node(node).key) == key : tree.text(node, field) == value;
        if (match)
            return node;
        const QList<int> &children = tree.node(node).children;
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            pending.append(children.at(i));
    }
    return -1;
}

bool isEquipmentCellEditable(const QString &column, const EquipmentCellFacts &facts)
{
    const QString integer = QStringLiteral("INTEGER");
    if (column.isEmpty())
        return false;
    if (column == QLatin1String("Qty") && facts.Qty_Tipo == integer)
        return true;
    if (column == QLatin1String("Potencia") && facts.Potencia_Tipo == integer)
        return true;
    if (column == QLatin1String("Texto") && facts.Descripcion_Tipo == QLatin1String("TEXT"))
        return true;
    // Meant for a group standing directly above lines, judged by its first child alone.
    if (column == QLatin1String("Coeficiente_Simultaneidad") && facts.hasChildren && !facts.firstChildHasChildren)
        return true;
    // The node's own Texto_IdPanel is tested here, not an inherited one, so the voltage is edited
    // on the group that carries the kind.
    if (column == QLatin1String("Coeficiente_Tension")
        && (facts.Texto_IdPanel == QLatin1String("4") || facts.Texto_IdPanel == QLatin1String("5")))
        return true;
    return false;
}

EquipmentCellLook equipmentCellLook(const QString &column, const EquipmentCellFacts &facts)
{
    EquipmentCellLook look;
    look.bold = facts.hasChildren;
    look.text = QColor(98, 100, 105);
    look.background = isEquipmentCellEditable(column, facts) ? QColor(224, 224, 224) : QColor(255, 255, 255);
    // A power that is not an entry is drawn in its background colour and so cannot be seen. The
    // background must therefore be set first.
    if (column == QLatin1String("Potencia") && facts.Potencia_Tipo != QLatin1String("INTEGER"))
        look.text = look.background;
    return look;
}
