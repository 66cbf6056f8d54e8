/*
 * Holds the helpers shared by the field checks: reading a text as a number, writing one back and
 * filling in a rejection. A check typically calls numberIn and, when it gets no value, reject.
 */
#include "inputs/field_check.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/texts.h"

#include <QLocale>
#include <cmath>

namespace Inputs {

QString tableText(int number)
{
    return Texts::contains(number) ? Texts::require(number) : QString();
}

void reject(FieldCheck &result, const QString &message, const QString &fallback, bool pageForward, bool focusBack)
{
    // Appends to the notices, but overwrites the text and both flags of an earlier call.
    result.notices.append({message, Cargar_Texto(62)});
    result.pageForward = pageForward;
    result.text = fallback;
    result.focusBack = focusBack;
}

bool countsAsNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The regional format is tried first; the C locale then accepts "1.5" where the region uses a
    // comma.
    if (isNumericText(trimmed))
        return true;
    bool ok = false;
    QLocale::c().toDouble(trimmed, &ok);
    return ok;
}

std::optional<double> numberIn(const QString &text)
{
    if (!countsAsNumber(text))
        return std::nullopt;
    // A text can pass the test above and still fail to be read; both cases end as no value.
    try {
        return leadingNumber(text);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

double valueOf(const QString &text)
{
    try {
        return leadingNumber(text);
    } catch (const Failure &) {
        return 0;
    }
}

QString wholeText(double value)
{
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (value == 0)
        value = 0; // no "-0"
    return QString::number(value, 'f', 0);
}

} // namespace Inputs
