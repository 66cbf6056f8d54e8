#pragma once
// The basket of enclosures: the rules for joining enclosures into a suite, removal, and the
// rows of the basket grid.
#include "project/armario.h"

#include <QList>
#include <QString>
#include <functional>
#include <span>

// Family name (current language) and joinable flag of a catalogue enclosure.
struct EnclosureFamily
{
    QString familia;
    bool joinable = false;
};
// Looks a catalogue reference up; a failure is thrown (and reported by the caller).
using FamilyLookup = std::function<EnclosureFamily(const QString &referencia)>;

// The catalogue lookup: the active ARMARIOS row of the reference gives ID_SUBFAMILIA, which
// keys TREEVIEW_ARMARIOS for the family name and CONJUNTOS ("SI": joinable). A reference without
// an active row throws, after which the family key 0 finds nothing.
EnclosureFamily catalogueFamily(const QString &cataloguePath, const QString &referencia);
FamilyLookup catalogueFamilyLookup(const QString &cataloguePath);

namespace BasketMessage {
constexpr int None = 0;
constexpr int HeightDepth = 4017;   // not the height and depth of the first enclosure
constexpr int Material = 4018;      // not the material of the first enclosure
constexpr int Family = 4020;        // not the family of the first enclosure
constexpr int Empty = 4021;         // delete with an empty basket
constexpr int NotJoinable = 9612;   // the new enclosure cannot be joined
constexpr int BasketNotJoinable = 9613; // an enclosure in the basket cannot be joined
constexpr int Full = 9960;          // ten enclosures already
} // namespace BasketMessage

// Adds one enclosure after the rules, in their order; 0 when it was added (slot count - 1),
// else the number of the message that refuses it, with the set unchanged. A failing lookup
// is reported in the standard box under "AnadirArmarioEnCesta" and the rules go on with an
// empty family that cannot be joined.
int addEnclosureToBasket(qint16 &count, std::span<Armario> set, double alto, double ancho,
                         double profundo, const QString &material, const QString &referencia,
                         const QString &correction, const FamilyLookup &lookup);

// Removes the enclosure of grid row `row` (1 = first); the later ones move down. 4021 when
// the grid's tag says the basket is empty, else 0.
int removeEnclosureFromBasket(qint16 &count, std::span<Armario> set, const QString &gridTag,
                              qint32 row);

// The dimensions column: " 2000x 800x 400" in mm, or in inches (" 78.74x 31.5x 15.75")
// when the length-unit index is not 0.
QString basketDimensionText(const Armario &armario, int lengthUnit);

struct BasketGridRow
{
    QString referencia;
    QString dimensiones;
    QString familia;
};
// The grid's rows: one per enclosure, or a single blank row for an empty basket.
QList<BasketGridRow> basketGridRows(qint16 count, std::span<const Armario> set, int lengthUnit);
// The grid's tag: the count as plain digits.
QString basketGridTag(qint16 count);

// Empties the project's set (the fit limits of the slots stay) and has the window's basket
// grid show it.
void VaciarCestaDeLaCompraArmarios();
