/*
 * Splits a long thermostat advice over two sheet rows and tells whether, where and with what text
 * the breaker note follows.
 */
#include "selection/heating/heater_advice.h"

#include "common/texts.h"
#include "common/text_cut.h"

HeaterAdviceRows splitHeaterAdvice(const QString &advice)
{
    // Exactly 100 characters still fit one row; from 101 on, the text is cut at or near 88.
    if (advice.size() <= 100)
        return {advice, std::nullopt};
    const qsizetype cut = wholeCharacterCut(advice, 88);
    return {advice.left(cut), advice.mid(cut)};
}

bool hasBreakerNote(int Tipo_Calefactora, int idioma)
{
    return Tipo_Calefactora == 4 && idioma == 6;
}

int breakerNoteRow(bool adviceOfTwoRows) { return adviceOfTwoRows ? 43 : 42; }

QString breakerNote()
{
    return Texts::require(9205) + QStringLiteral(" (RW58172)");
}
