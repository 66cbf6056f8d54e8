#pragma once
// Cutting texts to a length in UTF-16 code units without splitting a character: a character
// outside the Basic Multilingual Plane (two code units) that straddles the cut is left out
// whole, so that the cut text saves and reads back as it is.
#include <QString>

// The place of a cut at most `units` code units into the text: `units`, or one less where it
// would fall between the two halves of a character; the text's length when it is shorter.
qsizetype wholeCharacterCut(const QString &text, qsizetype units);

// The text up to that place.
QString leftWholeCharacters(const QString &text, qsizetype units);
