/*
 * Finds the wall coefficient through a chain of material tests in which the first match wins, so
 * the order of the tests is part of the rule.
 */
#include "thermal/heat_transfer.h"

#include "common/failure.h"
#include "common/input_helpers.h"
#include "common/texts.h"

namespace {
bool isMaterial(const QString &material, int textNumber)
{
    // Only the text is upper-cased here, so a material stored in lower case is not recognised.
    return material == Cargar_Texto(textNumber).toUpper();
}
} // namespace

double heatTransferCoefficient(qint16 count, std::span<const Armario> set, double K_Usuario)
{
    // Comes before the span test, so a count of 0 with an empty span gives K_Usuario, not the
    // failure.
    if (count < 1)
        return K_Usuario;
    if (set.empty())
        throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
    const Armario &first = set.front();
    const QString material = Quitar_Espacios(first.MATERIAL);
    const bool special = first.REFERENCIA.isEmpty();
    if (isMaterial(material, 63))
        return 5.5;
    if (isMaterial(material, 64))
        return 3.7;
    if (isMaterial(material, 65))
        return 3.5;
    // Has to stay above the test of text 66: a catalogue enclosure of that material takes 7, not
    // 12.
    if (!special)
        return 7;
    if (isMaterial(material, 66))
        return 12;
    return K_Usuario;
}
