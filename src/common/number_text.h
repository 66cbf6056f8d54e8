#pragma once
// Numbers as text: the one set of conversions every subsystem uses.
#include <QString>
#include <QtGlobal>

// Reads the leading number of a text: blanks skipped, "." the only decimal separator,
// reading stops at the first character that cannot continue the number; 0 when none.
double leadingNumber(const QString &text);

// Rounds to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);
// Rounds to a number of decimals, an exact half (of the scaled value) to the even neighbour.
double roundHalfEven(double value, int decimals);

// Half-even rounding into 16 or 32 bits; throws Failure::overflow() outside the range.
qint16 toInt16(double value);
qint32 toInt32(double value);

// General number text: up to 15 significant digits, "." as the point, no zero before the
// point, "-" before a negative value and one blank before any other (95 -> " 95", 0.5 -> " .5").
QString generalNumberText(double value);
// The same without the leading blank (number literals, the project file).
QString plainNumberText(double value);
// Whole form: half-even into 16 bits, then the general number text. Throws on overflow.
QString wholeNumberText(double value);
// Fixed number of decimals with "." (or the given separator).
QString fixedDecimalsText(double value, int decimals, QChar separator = u'.');

// The decimal separator of the user's locale.
QString localeDecimalSeparator();
