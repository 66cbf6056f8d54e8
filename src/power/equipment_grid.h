#pragma once
// The rows of the equipment grid beside the tree: one row a listed line, in tree order.
#include "power/equipment_list.h"

#include <QList>
#include <QString>
#include <array>

// Columns: 1 quantity, 2 description, 3 key, 4 kind, 5 Qty_Id, 6 simultaneity, 7 the kind's
// value (the voltage number, the rating, or the free text of kind 19). 3 to 7 are hidden.
constexpr int EquipmentGridColumns = 7;
using EquipmentGridRow = std::array<QString, EquipmentGridColumns>;

QList<EquipmentGridRow> equipmentGridRows(const EquipmentTree &tree, const QList<EquipmentListLine> &lines);

// The look of listed row k (from 1): grey on odd rows, white on even ones.
QColor equipmentGridRowBackground(int row);
