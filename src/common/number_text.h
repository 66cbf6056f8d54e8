#pragma once
// Numbers as text: the one set of conversions every subsystem uses. Nothing here depends
// on the C library's locale; only the functions that say so read the user's locale (QLocale()).
#include <QString>
#include <QtGlobal>

// Reads the leading number of a text: blanks skipped wherever they stand, "." the only
// decimal separator, an optional sign and exponent ("1.5E3", "2D2"), reading stops at the
// first character that cannot continue the number; 0 when none. A value beyond the range
// of a double throws Failure::overflow().
double leadingNumber(const QString &text);

// True when the text is a number in the user's regional format (QLocale()): blanks around
// it, a sign, digits with the locale's group separators, the locale's decimal separator,
// an exponent. The empty text and a text of blanks only fail.
bool isNumericText(const QString &text);
// The value of a text in the user's regional format; 0 and *ok false when it is not one.
double regionalNumber(const QString &text, bool *ok = nullptr);

// Rounds to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);
// Rounds to a number of decimals: scaled by 10^decimals, rounded half-even, scaled back.
double roundHalfEven(double value, int decimals);

// Half-even rounding into 16 or 32 bits; throws Failure::overflow() outside the range.
qint16 toInt16(double value);
qint32 toInt32(double value);

// General number text: up to 15 significant digits, "." as the point, no zero before the
// point, "-" before a negative value and one blank before any other (95 -> " 95",
// 0.5 -> " .5", -0.25 -> "-.25"); values from 1E+15 up and below 1E-4 in exponent form
// (" 1E+15", " 1.5E-05").
QString generalNumberText(double value);
// The same without the leading blank ("95", ".5", "-40").
QString plainNumberText(double value);
// Whole form: half-even into 16 bits, then the general number text. Throws on overflow.
QString wholeNumberText(double value);
// Airflow form: rounded to a whole number (half-even), then the general number text.
QString airflowNumberText(double value);
// Power form: at most two decimals (half-even), then the general number text (433.125 -> " 433.12").
QString powerNumberText(double value);
// Fixed number of decimals (half-even), "." or the given separator, no grouping ("3.50").
QString fixedDecimalsText(double value, int decimals, QChar separator = u'.');

// The decimal separator of the user's locale (QLocale()).
QString localeDecimalSeparator();

// The regional round trip: the value written with 15 significant digits in the user's
// number format (QLocale(), no grouping) and read back by leadingNumber. Under a decimal
// comma only the whole part survives, cut toward zero.
double regionalRoundTrip(double value);

// Formatear_Decimal: the number text trimmed of blanks, with "0" put before it when its
// value lies strictly between 0 and 1 (".5" -> "0.5"); any other text trimmed alone.
QString Formatear_Decimal(const QString &numberText);
