#pragma once
// The thermostat advice of the heater sheet: longer than 100 characters, it is split after
// its 88th character over two rows.
#include <QString>
#include <optional>

struct HeaterAdviceRows
{
    QString first;                 // row 41
    std::optional<QString> second; // row 42, only for a long advice
};
HeaterAdviceRows splitHeaterAdvice(const QString &advice);

// The breaker note of the thin heaters in the United States edition (row 43).
bool hasBreakerNote(int Tipo_Calefactora, int idioma);
QString breakerNote(); // text 9205 + " (RW58172)"
// Its row: under the advice of rows 41 and 42 (43), or of row 41 alone (42).
int breakerNoteRow(bool adviceOfTwoRows);
