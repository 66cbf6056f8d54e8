#pragma once
// Metric and imperial units, the rewriters of metric captions, and decimal separators.
#include <QString>
#include <QtGlobal>

double Milimetros_a_Pulgadas(double mm);  // mm / 25.4, 2 decimals half-even
double Pulgadas_a_Milimetros(double in);  // in x 25.4, 2 decimals half-even
double Metros_a_Pies(double m);           // m x 1000 / 25.4 / 12, 2 decimals half-even
double Pies_a_Metros(double ft);          // ft x 12 x 25.4 / 1000, 2 decimals half-even
double Celsius_a_Fahrenheit(double c);    // c x 1.8 + 32
double Fahrenheit_a_Celsius(double f);    // (f - 32) / 1.8
double Watios_a_BTUh(double w);           // w x 3.413

// Trims blanks at both ends (the variable keeps the trimmed text) and returns the text with
// its first comma made a point; a leading comma gives "0." (",5" -> "0.5").
QString Coma_a_Punto(QString &text);

// Locale items that Leer_Configuracion_Regional knows.
constexpr qint32 LOCALE_SDECIMAL = 0x0000000E;

// An item of the user's locale as text, blanks at both ends removed; empty for an item it
// does not know.
QString Leer_Configuracion_Regional(qint32 item);
// The user's decimal separator.
QString Separador_Decimal();

// Each rewrites up to two values before the unit in the variable and returns the result:
// "°C" values into "°F", "mm" into "in", "(m" into "(ft".
QString Convertir_Texto_Celsius_a_Fahrenheit(QString &text);
QString Convertir_Texto_mm_a_Pulgadas(QString &text);
QString Convertir_Texto_Metros_a_Pies(QString &text);

// A length in millimetres as inches for a report: rounded to one decimal (half-even), a zero
// before the point below one inch (8 -> "0.3", 400 -> "15.7", 508 -> "20").
QString inchesText(double mm);

// "600 x 400 x 250 mm" -> "23.6 x 15.7 x 9.8": three millimetre values separated by "x" in
// inches of inchesText; "" for a text of 4 characters or fewer, "0 x 0 x 0" without two "x".
QString Convertir_Dimensiones_a_Pulgadas(const QString &text);
