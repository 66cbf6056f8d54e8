/*
 * Converts between metric and imperial values and swaps metric units in captions for imperial
 * ones. The length conversions round to two decimals, while temperature and power keep full
 * precision. The three Convertir_Texto functions differ only in the unit sought, the conversion
 * and the unit written; rewriteUnits does their work and changes the caller's text as well as
 * returning it. Dimension texts take another path: they are split at "x" and each part goes
 * through inchesText.
 */
#include "common/units.h"

#include "common/input_helpers.h"
#include "common/number_text.h"

#include <QLocale>
#include <cmath>

double Milimetros_a_Pulgadas(double mm)
{
    return roundHalfEven(mm / 25.4, 2);
}

double Pulgadas_a_Milimetros(double in)
{
    // Rounding in both directions means a round trip need not return the start value: 1 mm gives
    // 0.04 in, which gives 1.02 mm.
    return roundHalfEven(in * 25.4, 2);
}

double Metros_a_Pies(double m)
{
    // Goes from metres to millimetres, then inches, then feet: 10 m is 10000 mm, 393.70 in and so
    // 32.81 ft.
    return roundHalfEven(m * 1000.0 / 25.4 / 12.0, 2);
}

double Pies_a_Metros(double ft)
{
    return roundHalfEven(ft * 12.0 * 25.4 / 1000.0, 2);
}

double Celsius_a_Fahrenheit(double c)
{
    return c * 1.8 + 32.0;
}

double Fahrenheit_a_Celsius(double f)
{
    return (f - 32.0) / 1.8;
}

double Watios_a_BTUh(double w)
{
    return w * 3.413;
}

QString Coma_a_Punto(QString &text)
{
    // Only the trimming reaches the caller's variable; the point is in the returned text alone. "
    // 1,5 " leaves "1,5" in the variable and returns "1.5".
    text = Quitar_Espacios(text);
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return text;
    if (comma == 0)
        return QStringLiteral("0.") + text.mid(1);
    return text.left(comma) + u'.' + text.mid(comma + 1);
}

QString Leer_Configuracion_Regional(qint32 item)
{
    QString answer;
    if (item == LOCALE_SDECIMAL)
        answer = localeDecimalSeparator();
    return Quitar_Espacios(answer);
}

QString Separador_Decimal()
{
    return Leer_Configuracion_Regional(LOCALE_SDECIMAL);
}

namespace {
// The number text before a unit: digits and "-" only; anything else reads 0.
double numberBeforeUnit(const QString &digits)
{
    bool ok = false;
    // The whole text must form a number: "-5" reads as -5, while "-" or "2-3" fails and counts as
    // 0.
    const double value = QLocale::c().toDouble(digits, &ok);
    return ok ? value : 0.0;
}

// Two passes, each rewriting the first occurrence of the sought unit still in the text.
QString rewriteUnits(QString &text, const QString &sought, double (*convert)(double),
                     const QString &written)
{
    // The unit written never contains the one sought, so the second pass finds the next value. A
    // third occurrence stays metric.
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype at = text.indexOf(sought);
        if (at < 0)
            continue;
        const QString before = text.left(at);
        const QString after = text.mid(at + sought.size());
        QString digits;
        for (qsizetype i = qMax<qsizetype>(0, at - 3); i < at; ++i) {
            const QChar c = before.at(i);
            // The range test comes first because a larger code unit would turn negative in the
            // qint16 cast.
            if (c.unicode() < 0x8000
                && Filtrar_Tecla(qint16(c.unicode()), QStringLiteral("-0123456789"), -1) != 0)
                digits += c;
        }
        // A unit with no figure before it is still renamed, without any conversion.
        if (digits.isEmpty()) {
            text = before + written + after;
            continue;
        }
        const double value = convert(numberBeforeUnit(digits));
        // Cuts off as many characters as digits were found, which relies on the figure standing
        // directly before the unit: "a 40°C" leaves the head "a ".
        const QString head = before.left(before.size() - digits.size());
        QString number = generalNumberText(value);
        // One blank before the figure: the text's own, or the number form's.
        if (head.endsWith(u' ') && number.startsWith(u' '))
            number.remove(0, 1);
        text = head + number + written + after;
    }
    return text;
}
} // namespace

QString Convertir_Texto_Celsius_a_Fahrenheit(QString &text)
{
    return rewriteUnits(text, QStringLiteral("°C"), Celsius_a_Fahrenheit, QStringLiteral("°F"));
}

QString Convertir_Texto_mm_a_Pulgadas(QString &text)
{
    return rewriteUnits(text, QStringLiteral("mm"), Milimetros_a_Pulgadas, QStringLiteral("in"));
}

QString Convertir_Texto_Metros_a_Pies(QString &text)
{
    return rewriteUnits(text, QStringLiteral("(m"), Metros_a_Pies, QStringLiteral("(ft"));
}

QString Convertir_Dimensiones_a_Pulgadas(const QString &text)
{
    if (text.size() <= 4)
        return QString();
    double inches[3] = {0.0, 0.0, 0.0};
    const qsizetype first = text.indexOf(u'x');
    const qsizetype second = first >= 0 ? text.indexOf(u'x', first + 1) : -1;
    if (first >= 0 && second >= 0) {
        // The third part runs to the end of the text: the number reading stops at the unit.
        const QString parts[3] = {text.left(first), text.mid(first + 1, second - first - 1),
                                  text.mid(second + 1)};
        for (int i = 0; i < 3; ++i) {
            // A part whose reading throws counts as 0, and the other parts are still converted.
            try {
                inches[i] = leadingNumber(parts[i]);
            } catch (...) {
                inches[i] = 0.0;
            }
        }
    }
    return inchesText(inches[0]) + QStringLiteral(" x ") + inchesText(inches[1]) + QStringLiteral(" x ")
        + inchesText(inches[2]);
}

QString inchesText(double mm)
{
    // Adding 0.0 turns a negative zero into a plain one: -1 mm rounds to -0.0, and its sign would
    // otherwise remain in the number being formatted.
    return Formatear_Decimal(plainNumberText(roundHalfEven(mm / 25.4, 1) + 0.0));
}
