#include "selection/heating/heater_advice.h"

#include "common/texts.h"

HeaterAdviceRows splitHeaterAdvice(const QString &advice)
{
    if (advice.size() <= 100)
        return {advice, std::nullopt};
    return {advice.left(88), advice.mid(88)};
}

bool hasBreakerNote(int Tipo_Calefactora, int idioma)
{
    return Tipo_Calefactora == 4 && idioma == 6;
}

QString breakerNote()
{
    return Texts::require(9205) + QStringLiteral(" (RW58172)");
}
