/*
 * Checks the site values a user types (humidity, altitude in metres or feet, radiation) and
 * converts altitudes between the two units. A check returns the message, the replacement text and,
 * for altitudes, the twin text for the field in the other unit. The altitude limits are kept in
 * metres only and converted for the feet field, so both fields accept the same range. feetKey
 * works earlier, filtering single keystrokes before the whole text is checked.
 */
#include "inputs/site_checks.h"

#include "common/failure.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"

#include <cmath>

namespace Inputs {
namespace {

constexpr double lowestMetres = -3000;
constexpr double highestMetres = 6000;

// Text 70 or 71 cut before its metre figure, followed by the whole feet of that figure.
QString feetMessage(int number, const QString &figure, double metres)
{
    const QString text = tableText(number);
    // The figure is searched as literal digits, so a text worded without it gives an empty
    // message, which feetCheck then drops.
    const qsizetype at = text.indexOf(figure);
    if (at < 0)
        return QString();
    // What stands before the figure is kept, a minus sign included, which is why the lower limit
    // is passed in as positive 3000. The fraction is cut off, not rounded.
    return text.left(at) + QString::number(qint64(std::trunc(Metros_a_Pies(metres)))) + QStringLiteral(" ft");
}

} // namespace

HumidityCheck humidityCheck(const QString &text, const QString &teMin)
{
    HumidityCheck result;
    // An empty field silently becomes "70"; this return and the refusal below both leave before
    // the dew points are decided.
    if (Quitar_Espacios(text).isEmpty()) {
        result.text = QStringLiteral("70");
        return result;
    }
    const std::optional<double> value = numberIn(text);
    // Zero stands for no message. Both ends of the range pass: 100 is accepted, 101 gives 3032.
    const int message = !value ? 3033 : (*value < 0 || *value > 100) ? 3032 : 0;
    if (message != 0) {
        result.notices.append({tableText(message), QString()});
        result.pageForward = true;
        result.text = QStringLiteral("70");
        result.focusBack = true;
        return result;
    }
    const std::optional<double> minimum = numberIn(teMin);
    // An unreadable minimum counts as 0, which lies below 2 and so leaves the dew points alone.
    const double outside = minimum.value_or(0);
    result.setsDewPoints = outside >= 2 && outside <= 50;
    return result;
}

QString feetText(const QString &metres)
{
    const std::optional<double> value = numberIn(metres);
    // Rounds to whole feet with halves going to the even number, so 2.5 becomes 2 and 3.5 becomes
    // 4. A text that is no number gives an empty twin.
    return value ? wholeText(roundHalfEven(Metros_a_Pies(*value))) : QString();
}

QString metresText(const QString &feet)
{
    const std::optional<double> value = numberIn(feet);
    return value ? wholeText(roundHalfEven(Pies_a_Metros(*value))) : QString();
}

FieldCheck altitudeCheck(const QString &text)
{
    FieldCheck result;
    if (Quitar_Espacios(text).isEmpty())
        return result;
    const std::optional<double> value = numberIn(text);
    if (!value)
        reject(result, Cargar_Texto(69), QStringLiteral("1"));
    else if (*value < lowestMetres)
        reject(result, tableText(70), QStringLiteral("-3000"));
    else if (*value > highestMetres)
        reject(result, tableText(71), QStringLiteral("6000"));
    // The twin follows the replacement when there is one: "7000" is replaced by "6000", and the
    // feet shown are those of 6000.
    result.twin = feetText(result.text.value_or(text));
    return result;
}

FieldCheck feetCheck(const QString &text)
{
    FieldCheck result;
    if (Quitar_Espacios(text).isEmpty())
        return result;
    const std::optional<double> value = numberIn(text);
    if (!value)
        reject(result, Cargar_Texto(69), QStringLiteral("1"));
    else if (*value < Metros_a_Pies(lowestMetres))
        reject(result, feetMessage(70, QStringLiteral("3000"), -lowestMetres),
               fixedDecimalsText(Metros_a_Pies(lowestMetres), 2));
    else if (*value > Metros_a_Pies(highestMetres))
        reject(result, feetMessage(71, QStringLiteral("6000"), highestMetres),
               fixedDecimalsText(Metros_a_Pies(highestMetres), 2));
    // A message that cannot be built is not shown; the fallback still applies.
    result.notices.removeIf([](const Notice &notice) { return notice.text.isEmpty(); });
    // Taken after the replacement too, so a refused value never reaches the metres field.
    result.twin = metresText(result.text.value_or(text));
    return result;
}

qint16 feetKey(const QString &text, qint16 key)
{
    // The returned key is the one to let through; 0 swallows it.
    if (key == KeyCode::Tab || key == KeyCode::Backspace)
        return key;
    const qsizetype point = text.indexOf(u'.');
    if (key == '.')
        return point < 0 ? key : 0;
    if (key >= '0' && key <= '9')
        return (point >= 0 && text.size() - point - 1 >= 2) ? 0 : key;
    return 0;
}

FieldCheck radiationCheck(const QString &text)
{
    FieldCheck result;
    if (Quitar_Espacios(text).isEmpty())
        return result;
    const std::optional<double> value = numberIn(text);
    if (!value)
        reject(result, Cargar_Texto(69), QStringLiteral("1"));
    else if (*value > 1400)
        reject(result, tableText(9634), QStringLiteral("1400"));
    return result;
}

} // namespace Inputs
