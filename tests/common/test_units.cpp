// Unit conversions, the comma rewriter, the locale's decimal separator and the unit
// rewriters of captions.
#include "common/units.h"

#include <QLocale>
#include "../support/locale_guard.h"

#include <gtest/gtest.h>

TEST(Units, lengthConversionsRoundToTwoDecimalsHalfEven)
{
    // Each row holds the function to call, its input and the rounded result. For example 100 mm /
    // 25.4 = 3.937, so 3.94, and 1 foot = 0.3048 m, so 0.3. Negative lengths keep their sign.
    const struct { double (*convert)(double); double in; double out; } cases[] = {
        {Milimetros_a_Pulgadas, 100, 3.94}, {Milimetros_a_Pulgadas, 25.4, 1},
        {Milimetros_a_Pulgadas, 0, 0}, {Milimetros_a_Pulgadas, 2000, 78.74},
        {Milimetros_a_Pulgadas, 800, 31.5}, {Milimetros_a_Pulgadas, 600, 23.62},
        {Milimetros_a_Pulgadas, -100, -3.94},
        {Pulgadas_a_Milimetros, 1, 25.4}, {Pulgadas_a_Milimetros, 0, 0},
        {Pulgadas_a_Milimetros, 47.24, 1199.9},
        {Metros_a_Pies, 1, 3.28}, {Metros_a_Pies, 0, 0}, {Metros_a_Pies, 1000, 3280.84},
        {Metros_a_Pies, -3000, -9842.52},
        {Pies_a_Metros, 1, 0.3}, {Pies_a_Metros, 0, 0}, {Pies_a_Metros, 19685.04, 6000},
    };
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a result that was left
    // unrounded fails here.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.convert(c.in), c.out) << c.in;
}

TEST(Units, temperatureAndPowerConversionsAreNotRounded)
{
    EXPECT_DOUBLE_EQ(Celsius_a_Fahrenheit(0), 32);
    EXPECT_DOUBLE_EQ(Celsius_a_Fahrenheit(35), 95);
    // -40 is the point where both scales agree, so a wrong offset or factor shows up at once.
    EXPECT_DOUBLE_EQ(Celsius_a_Fahrenheit(-40), -40);
    EXPECT_DOUBLE_EQ(Celsius_a_Fahrenheit(37), 98.6);
    EXPECT_DOUBLE_EQ(Fahrenheit_a_Celsius(212), 100);
    EXPECT_DOUBLE_EQ(Fahrenheit_a_Celsius(-40), -40);
    EXPECT_DOUBLE_EQ(Watios_a_BTUh(1000), 3413);
    // 1.5 x 3.413 = 5.1195: all four decimals must survive, where a rounding to two would give
    // 5.12.
    EXPECT_DOUBLE_EQ(Watios_a_BTUh(1.5), 5.1195);
}

// The function has two outputs. The returned text has its first comma turned into a point, while
// the variable passed in is trimmed but keeps its comma: " 3,5 " returns "3.5" and leaves "3,5". A
// leading comma gains a zero (",5" gives "0.5"), a second comma stays, and a tab is not trimmed as
// a blank is.
TEST(Units, commaToPointTrimsTheVariableAndChangesTheFirstComma)
{
    const struct { const char *in; const char *result; const char *variable; } cases[] = {
        {" 3,5 ", "3.5", "3,5"}, {"7", "7", "7"}, {",5", "0.5", ",5"}, {"12,75", "12.75", "12,75"},
        {"1,2,3", "1.2,3", "1,2,3"}, {"", "", ""}, {"\t1,5", "\t1.5", "\t1,5"},
    };
    for (const auto &c : cases) {
        QString text = QString::fromLatin1(c.in);
        EXPECT_EQ(Coma_a_Punto(text), QString::fromLatin1(c.result)) << c.in;
        EXPECT_EQ(text, QString::fromLatin1(c.variable)) << c.in;
    }
}

TEST(Units, decimalSeparatorComesFromTheUserLocale)
{
    {
        // The inner block ends the German guard before the British one is made, so the two do not
        // overlap.
        const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Separador_Decimal(), QStringLiteral(","));
    }
    const LocaleGuard british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(Leer_Configuracion_Regional(LOCALE_SDECIMAL), QStringLiteral("."));
    // A code the function does not answer gives an empty string.
    EXPECT_EQ(Leer_Configuracion_Regional(0x1234), QString());
}

// The number is read from at most three characters before the unit. In "1000°C" these are "000",
// so 0 becomes 32 and the first "1" stays in front. A positive result brings a leading blank, as
// in " 41°F", while -40 has none. The third value of a text is left alone, number and unit.
TEST(Units, rewritersConvertUpToTwoValuesBeforeTheUnit)
{
    using Rewriter = QString (*)(QString &);
    const struct { Rewriter rewrite; const char *in; const char *out; } cases[] = {
        {Convertir_Texto_Celsius_a_Fahrenheit, "Temperatura entre -40°C y 90°C",
         "Temperatura entre -40°F y 194°F"},
        {Convertir_Texto_Celsius_a_Fahrenheit,
         "(La norma internacional EN61439 recomienda no pasar de 70°C)",
         "(La norma internacional EN61439 recomienda no pasar de 158°F)"},
        {Convertir_Texto_Celsius_a_Fahrenheit, "Temperatura máxima exterior (ºC)",
         "Temperatura máxima exterior (ºC)"},                       // ordinal sign: not the unit
        {Convertir_Texto_Celsius_a_Fahrenheit, "Grados (°C)", "Grados (°F)"}, // no number
        {Convertir_Texto_Celsius_a_Fahrenheit, "0°C, 10°C, 20°C", " 32°F, 50°F, 20°C"},
        {Convertir_Texto_Celsius_a_Fahrenheit, "5°C", " 41°F"},     // fewer than three before
        {Convertir_Texto_Celsius_a_Fahrenheit, "1000°C", "1 32°F"}, // only three characters
        {Convertir_Texto_Celsius_a_Fahrenheit, "a-°C", "a 32°F"},   // "-" alone reads 0
        {Convertir_Texto_Celsius_a_Fahrenheit, "sin unidad", "sin unidad"},
        {Convertir_Texto_mm_a_Pulgadas, "Alto (mm)", "Alto (in)"},
        {Convertir_Texto_mm_a_Pulgadas, "600 x 400mm", "600 x 15.75in"},
        {Convertir_Texto_Metros_a_Pies, "Altura sobre el nivel del mar (m)",
         "Altura sobre el nivel del mar (ft)"},
    };
    for (const auto &c : cases) {
        QString text = QString::fromUtf8(c.in);
        const QString result = c.rewrite(text);
        EXPECT_EQ(result, QString::fromUtf8(c.out)) << c.in;
        // The rewriters return the new text and also store it in their argument, so a caller must
        // pass a copy to keep the original caption.
        EXPECT_EQ(text, result) << "the variable is rewritten: " << c.in;
    }
}

// Each part is divided by 25.4 and given to one decimal: 600 / 25.4 = 23.62, so 23.6, and 508
// gives a plain 20. Bad input ends in two ways that callers must tell apart: "abc" and "1x2x" give
// an empty text, while "600x400" or a capital X gives three zeros. An empty middle part counts as
// 0.
TEST(Units, dimensionsInInchesToOneDecimal)
{
    const struct { const char *in; const char *out; } cases[] = {
        {"600 x 400 x 250 mm", "23.6 x 15.7 x 9.8"}, {"abc", ""}, {"1x2x", ""},
        {"600x400", "0 x 0 x 0"}, {"600 X 400 X 250", "0 x 0 x 0"},
        {"2000x800x600", "78.7 x 31.5 x 23.6"}, {"x x abc", "0 x 0 x 0"},
        {"600 x  x 250mm", "23.6 x 0 x 9.8"}, {"8 x 508 x 2.5", "0.3 x 20 x 0.1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Convertir_Dimensiones_a_Pulgadas(QString::fromLatin1(c.in)),
                  QString::fromLatin1(c.out)) << c.in;
}
