/*
 * Checks the known power and the simultaneity coefficient, and works out tips, total text and
 * geometry for the equipment panel. The functions touch no widget: they return values for the
 * caller to apply.
 */
#include "inputs/power_checks.h"

#include "common/failure.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/texts.h"

#include <cmath>

namespace Inputs {

FieldCheck knownPowerCheck(const QString &text)
{
    FieldCheck result;
    if (Quitar_Espacios(text).isEmpty())
        return result;
    // A text that is no number empties the field; one above the limit is replaced by it, so 25000
    // becomes 20000. A blank field passes without notice.
    const std::optional<double> number = numberIn(text);
    if (!number)
        reject(result, Cargar_Texto(69), QString());
    else if (*number > 20000)
        reject(result, tableText(1058), QStringLiteral("20000"));
    return result;
}

FieldCheck simultaneityCheck(const QString &text)
{
    FieldCheck result;
    const QString value = Quitar_Espacios(text).isEmpty() ? QStringLiteral("80") : text;
    if (value != text)
        result.text = value;
    // Hides the shared reject within this function: this one uses an information icon and an empty
    // title, always falls back to "80" and does not bring the page forward.
    auto reject = [&](const QString &message) {
        result.notices.append({message, QString(), Prompts::Icon::Information});
        result.text = QStringLiteral("80");
        result.focusBack = true;
    };
    const std::optional<double> number = numberIn(value);
    if (!number) {
        reject(tableText(184));
        return result;
    }
    // Rounding comes before the range test, with halves going to the even neighbour: 100.5 becomes
    // 100 and passes, 100.6 becomes 101 and is rejected.
    const double coefficient = roundHalfEven(*number);
    if (coefficient < 0 || coefficient > 100) {
        reject(tableText(16001));
        return result;
    }
    result.text = wholeText(coefficient);
    return result;
}

std::optional<QString> equipmentCellTip(const QString &fieldName, bool hasChildren, const QString &parentValue,
                                        const QString &ownValue)
{
    const QString field = fieldName.toLower();
    if (field == QLatin1String("texto"))
        return ownValue;
    // A childless node shows its parent's value in these two columns; with children the tip is
    // left alone.
    if ((field == QLatin1String("qty") || field == QLatin1String("potencia")) && !hasChildren)
        return parentValue;
    return std::nullopt;
}

QString equipmentTotalText(double watts)
{
    // 149.9 gives "149" and -0.5 gives "-1".
    return wholeText(std::floor(watts));
}

EquipmentPanelLayout equipmentPanelLayout(QSize panel, int treeTop, QSize photo, int fieldWidth, int labelWidth)
{
    EquipmentPanelLayout layout;
    const int W = panel.width(), H = panel.height();
    // The 150 covers three gaps of 50: left, middle and right. A panel 10150 wide gives the tree
    // 6500 and the grid 3500.
    layout.tree = QRect(50, treeTop, int((W - 150) * 0.65), H - treeTop - 50);
    // Computed by hand because QRect::bottom() is one less than top plus height.
    const int treeBottom = layout.tree.y() + layout.tree.height();
    layout.photo = QRect(layout.tree.x() + layout.tree.width() + 50, treeBottom - photo.height(), photo.width(),
                         photo.height());
    const int gridWidth = int((W - 150) * 0.35);
    // The grid takes the space above the photo and ends 50 before it, so a taller photo shortens
    // the grid.
    layout.grid = QRect(layout.photo.x(), treeTop, gridWidth, layout.photo.y() - 50 - treeTop);
    layout.header = QRect(layout.grid.x(), 0, gridWidth - 50, 0);
    // Scales the column in proportion to the grid, 4500 for a width of 5742; a grid of 3500 gives
    // 2742.
    layout.descriptionWidth = int(4500.0 * gridWidth / 5742.0);
    // The field ends flush with the tree's right edge, with its label directly to the left.
    layout.simultaneityLeft = layout.tree.x() + layout.tree.width() - fieldWidth;
    layout.simultaneityLabelLeft = layout.simultaneityLeft - labelWidth;
    return layout;
}

} // namespace Inputs
