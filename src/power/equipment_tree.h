#pragma once
// The equipment tree of the dissipated-power page as plain values: one node a catalogue row,
// every cell a text. Group nodes have children, lines have none; a line's kind is the first
// non-zero Texto_IdPanel above it.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Failure;

struct EquipmentNode
{
    int parent = -1;
    QList<int> children;
    qint64 key = 0;       // the catalogue ID the tree keeps with the node
    QStringList cells;    // one text per field of EquipmentTree::fields
};

// The named columns the power estimate reads.
enum class EquipmentField { Texto, Qty, Potencia, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo,
                            Descripcion_Tipo, Texto_IdPanel, Qty_Id };

// The field name of a named column.
QString equipmentFieldName(EquipmentField field);

class EquipmentTree
{
public:
    EquipmentTree() = default;
    explicit EquipmentTree(const QStringList &fields) { setFields(fields); }
    void setFields(const QStringList &fields);
    const QStringList &fields() const { return m_fields; }
    // The column of a field name, exact letter case first, then without regard to case; -1.
    int columnOf(const QString &fieldName) const;

    // Adds a node under `parent` (-1 for the top) and returns its index.
    int addNode(int parent, qint64 key, const QStringList &cells = {});
    int nodeCount() const { return int(m_nodes.size()); }
    const EquipmentNode &node(int index) const { return m_nodes.at(index); }
    const QList<int> &topLevel() const { return m_top; }
    bool isLine(int index) const { return m_nodes.at(index).children.isEmpty(); }

    QString text(int node, EquipmentField field) const;
    QString text(int node, int column) const;
    void setText(int node, EquipmentField field, const QString &text);

private:
    QStringList m_fields;
    QList<EquipmentNode> m_nodes;
    QList<int> m_top;
    int m_columns[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// Whole numbers of the tree: leading number, half-even, 16 bits (kinds, Qty_Id, simultaneity)
// or 32 bits (quantities and whole powers, which the editors take up to 100000).
qint16 treeWhole16(const QString &text);
qint32 treeWhole32(const QString &text);

// The number of a power text that may use a decimal comma: "12,5" 12.5, ",5" .5, "1.000,5" 1.5.
double Texto_a_Numero(const QString &text);

// The line kind: Texto_IdPanel of the nearest ancestor whose value is not 0, starting at the
// parent; 0 when no ancestor has one (then the line counts as an ordinary kind).
int lineKind(const EquipmentTree &tree, int line);

// The line's values as the total and the list read them.
struct EquipmentLineValues
{
    int kind = 0;
    qint32 quantity = 0;
    double power = 0;
    qint16 model = 0;           // Qty_Id
    QString voltage;            // the parent's Coeficiente_Tension
};
// A value that cannot be read throws its Failure.
EquipmentLineValues equipmentLineValues(const EquipmentTree &tree, int line);

// A line is listed (equipment list, grid, report page) when it has a quantity and a power;
// kind 14 needs the quantity only.
bool isListedLine(const EquipmentLineValues &values);

// The description of a line: the Texto of every node from the top down to the line, joined
// by "/", and the suffix of its kind (the voltage text, " <P> VA" or " <P> W").
QString equipmentLineDescription(const EquipmentTree &tree, int line, const EquipmentLineValues &values);
// The standard number form of page 2 and the grid: "." point, no blank, no zero before it.
QString equipmentNumberText(double value);

// Depth-first search of the subtree of `start` (itself first) for a node whose cell in
// `column` equals `value` exactly; the column "Data" compares the node's key as a whole
// number. -1 when none matches.
int findEquipmentNode(const EquipmentTree &tree, int start, const QString &value, const QString &column);

// What the edit check and the painting read of one node.
struct EquipmentCellFacts
{
    QString Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel;
    bool hasChildren = false;
    bool firstChildHasChildren = false;
};
// Whether a cell may be edited; an empty column never.
bool isEquipmentCellEditable(const QString &column, const EquipmentCellFacts &facts);

struct EquipmentCellLook
{
    bool bold = false;
    QColor background;
    QColor text;
};
EquipmentCellLook equipmentCellLook(const QString &column, const EquipmentCellFacts &facts);
