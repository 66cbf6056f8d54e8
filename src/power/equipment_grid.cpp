/*
 * Turns equipment list lines into rows of grid text, one per line in the same order, and gives the
 * rows alternating backgrounds.
 */
#include "power/equipment_grid.h"

#include "common/number_text.h"

#include <QColor>

QList<EquipmentGridRow> equipmentGridRows(const EquipmentTree &tree, const QList<EquipmentListLine> &lines)
{
    QList<EquipmentGridRow> rows;
    rows.reserve(lines.size());
    for (const EquipmentListLine &line : lines) {
        const EquipmentLineValues &v = line.values;
        EquipmentGridRow row;
        row[0] = QString::number(v.quantity);
        row[1] = line.description;
        row[2] = QString::number(tree.node(line.node).key);
        row[3] = QString::number(v.kind);
        row[4] = QString::number(v.model);
        row[5] = QString::number(line.record.SIMULTANEIDAD);
        // The last cell depends on the kind: a voltage for 4 and 5, a power for 12 and 13, a text
        // for 19. Other kinds, and 4 or 5 without a voltage, leave it unset.
        if ((v.kind == 4 || v.kind == 5) && !v.voltage.isEmpty())
            row[6] = plainNumberText(leadingNumber(v.voltage));
        else if (v.kind == 12 || v.kind == 13)
            row[6] = equipmentNumberText(v.power);
        else if (v.kind == 19)
            row[6] = tree.text(line.node, EquipmentField::Texto);
        rows.append(row);
    }
    return rows;
}

QColor equipmentGridRowBackground(int row)
{
    // Rows count from 0, so the first is white and the second grey.
    return row % 2 == 1 ? QColor(224, 224, 224) : QColor(255, 255, 255);
}
