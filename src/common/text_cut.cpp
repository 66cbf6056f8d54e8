/*
 * Measures and makes cuts that never part a surrogate pair.
 */
#include "common/text_cut.h"

qsizetype wholeCharacterCut(const QString &text, qsizetype units)
{
    if (units <= 0)
        return 0;
    if (units >= text.size())
        return text.size();
    // "A" plus one emoji is 3 units: a cut at 2 gives 1.
    return text.at(units - 1).isHighSurrogate() && text.at(units).isLowSurrogate() ? units - 1 : units;
}

QString leftWholeCharacters(const QString &text, qsizetype units)
{
    return text.left(wholeCharacterCut(text, units));
}
