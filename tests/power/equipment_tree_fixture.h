#pragma once
// Small equipment trees for the power tests, as the catalogue loader gives them: every cell a text.
#include "power/equipment_tree.h"

namespace EquipmentFixture {

inline const QStringList Fields{QStringLiteral("Texto"), QStringLiteral("Qty"), QStringLiteral("Potencia"),
                                QStringLiteral("Coeficiente_Simultaneidad"), QStringLiteral("Coeficiente_Tension"),
                                QStringLiteral("Qty_Tipo"), QStringLiteral("Potencia_Tipo"),
                                QStringLiteral("Descripcion_Tipo"), QStringLiteral("Texto_IdPanel"),
                                QStringLiteral("Qty_Id")};

// A group of a kind (0 for none) with its voltage text.
inline int group(EquipmentTree &tree, int parent, qint64 key, const QString &text, int kind,
                 const QString &voltage = {})
{
    return tree.addNode(parent, key, {text, QStringLiteral("{425;Quantity}"), QString(), QStringLiteral("80"), voltage,
                                      QString(), QString(), QString(), QString::number(kind), QString()});
}

// A line with its quantity, power and Qty_Id; the quantity is the user's, and with userPower the power too.
inline int line(EquipmentTree &tree, int parent, qint64 key, const QString &text, const QString &qty,
                const QString &power, int model, bool userPower = false, bool freeText = false)
{
    return tree.addNode(parent, key, {text, qty, power, QString(), QString(), QStringLiteral("INTEGER"),
                                      userPower ? QStringLiteral("INTEGER") : QString(),
                                      freeText ? QStringLiteral("TEXT") : QString(), QStringLiteral("0"),
                                      QString::number(model)});
}

// One group of the kind with one line of the quantity and power; returns the tree.
inline EquipmentTree oneLine(int kind, const QString &qty, const QString &power, const QString &voltage = {},
                             int model = 1)
{
    EquipmentTree tree(Fields);
    const int g = group(tree, -1, 1, QStringLiteral("G"), kind, voltage);
    line(tree, g, 2, QStringLiteral("L"), qty, power, model, kind == 12 || kind == 13 || kind == 19);
    return tree;
}

} // namespace EquipmentFixture
