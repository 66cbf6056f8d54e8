#pragma once
// The power the equipment of the tree dissipates, with the simultaneity, the voltage factor of
// kind 5 and the loss tables of the transformers (kind 12).
#include "power/equipment_tree.h"

#include <functional>

// The loss of one transformer of the given rating: identifier below 10 single-phase (VA),
// above 10 three-phase (kVA), 10 none.
double transformerUnitLoss(double rating, int identifier);

// The voltage factor of a kind 5 line: 1.85 at "24 V", 1 at "115 V", 0.896 at "230 V",
// 0.762621 at "400 V", 1 otherwise.
double voltageFactor(const QString &voltage);

// The power one line adds, in W, with the simultaneity in %.
double equipmentLinePower(const EquipmentLineValues &line, double simultaneity);

// Reports a line whose values cannot be read: the failure, the kind found so far and the node.
using EquipmentFailureReport = std::function<void(const class Failure &failure, int kind, int node)>;

// The total below `start` (-1: the whole tree). A line that cannot be read adds nothing and
// is reported.
double equipmentTotal(const EquipmentTree &tree, int start, const QString &simultaneityText,
                      const EquipmentFailureReport &report = {});
