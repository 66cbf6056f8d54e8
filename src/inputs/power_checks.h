#pragma once
// The checks of the dissipated-power page: the known power, the simultaneity coefficient,
// and the tips of the equipment tree's cells.
#include "inputs/field_check.h"

#include <QRect>
#include <optional>

namespace Inputs {

// Known power in W, at most 20000. pageForward stands for the step command "Paso4".
FieldCheck knownPowerCheck(const QString &text);

// Simultaneity coefficient in %, a whole number 0 to 100; a blank field becomes "80". The
// equipment total is computed afresh after every check, also after a rejection.
FieldCheck simultaneityCheck(const QString &text);

// The tip of a cell of the equipment tree: the column's field name, whether the node has
// children, its parent's value in that column and its own. None: the tip is left alone.
std::optional<QString> equipmentCellTip(const QString &fieldName, bool hasChildren, const QString &parentValue,
                                        const QString &ownValue);

// The equipment total as fld_pd_desconocida shows it: the integer part, toward minus infinity.
QString equipmentTotalText(double watts);

// The equipment panel laid out around the photo of the focused node (twips): the panel's
// size, the tree's top, the photo's size, the simultaneity field's and label's widths.
struct EquipmentPanelLayout
{
    QRect tree;
    QRect photo;
    QRect grid;
    QRect header;              // MyFrame4_3_1: left and width (top and height kept)
    int descriptionWidth = 0;  // column 2 of the grid
    int simultaneityLeft = 0;  // Fld_simultaneidad
    int simultaneityLabelLeft = 0;
};
EquipmentPanelLayout equipmentPanelLayout(QSize panel, int treeTop, QSize photo, int fieldWidth, int labelWidth);

} // namespace Inputs
