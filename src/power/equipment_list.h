#pragma once
// The equipment list of the dissipated-power page: the lines of the equipment tree that have
// a quantity, as the project file keeps them.
#include "power/equipment_tree.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <span>

// One line of the equipment list.
struct Equipo_Potencia
{
    qint16 TIPO = 0;          // type code 1..19
    qint16 MODELO = 0;        // model index within the type
    qint32 CANTIDAD = 0;      // the tree takes quantities up to 100000
    qint32 CANTIDAD2 = 0;     // whole power (types 12, 13, 19)
    qint16 VOLTAJE = 0;       // voltage in V (types 4, 5)
    qint16 SIMULTANEIDAD = 0; // %
    QString DESCRIPCION;      // type 19
};

// MODELO of a type 14 line read from a file that did not store it: the first line of the group.
constexpr qint16 ModeloNoGuardado = -1;

// Lines 1..80 (slot 0 unused).
constexpr int MaxEquipos = 80;
extern std::array<Equipo_Potencia, MaxEquipos + 1> Lista_Equipos;
// Number of lines + 1; 1 for an empty list.
extern qint16 Numero_Equipos;

// A listed line of the tree with its record, its description and its node.
struct EquipmentListLine
{
    int node = -1;
    Equipo_Potencia record;
    EquipmentLineValues values;
    QString description;
};

// The listed lines in the depth-first order of the tree. The simultaneity is read once; a line
// whose values cannot be read is reported and left out.
QList<EquipmentListLine> listedEquipmentLines(const EquipmentTree &tree, const QString &simultaneityText,
                                              const std::function<void(const Failure &)> &report = {});

// True when the lines are more than the list keeps and the given node is one of them: the
// edit of that node made it the line past the last one, and it is refused.
bool isLineBeyondTheList(const QList<EquipmentListLine> &lines, int node);

// Stores the first 80 lines in the list and sets the count; returns how many were left out.
int storeEquipmentList(const QList<EquipmentListLine> &lines, std::array<Equipo_Potencia, MaxEquipos + 1> &list,
                       qint16 &count);

// The line of report page 2: the quantity, a blank, the description.
QString equipmentReportLineText(const EquipmentListLine &line);

// The cell writes that put a read list back into the tree, and the simultaneity it sets
// (empty: the field stays as it is). Records that match no line are skipped.
struct EquipmentCellWrite
{
    int node = -1;
    EquipmentField field = EquipmentField::Qty;
    QString text;
    bool operator==(const EquipmentCellWrite &) const = default;
};
struct EquipmentWriteBack
{
    QList<EquipmentCellWrite> writes;
    QString simultaneity;
    int skipped = 0;
    // Records of a line already given (a file written elsewhere) whose power or text differ:
    // the last one is kept. Repeats that agree are added into one quantity.
    int repeated = 0;
};
EquipmentWriteBack equipmentWriteBack(const EquipmentTree &tree, std::span<const Equipo_Potencia> records);

// The line a record stands for, -1 when the tree has none.
int equipmentLineOfRecord(const EquipmentTree &tree, const Equipo_Potencia &record);
