#include "common/number_text.h"

#include "common/failure.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

double leadingNumber(const QString &text)
{
    // Collect sign, digits, one point and an exponent, skipping blanks.
    QByteArray buf;
    bool seenDigit = false, seenPoint = false, seenExp = false, expDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            buf += char(c.unicode());
            if (seenExp) expDigit = true; else seenDigit = true;
        } else if ((c == u'-' || c == u'+') && (buf.isEmpty() || (seenExp && (buf.endsWith('E'))))) {
            buf += char(c.unicode());
        } else if (c == u'.' && !seenPoint && !seenExp) {
            buf += '.';
            seenPoint = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            buf += 'E';
            seenExp = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    if (seenExp && !expDigit) {
        // Drop a dangling exponent marker (and its sign).
        while (!buf.isEmpty() && (buf.endsWith('E') || buf.endsWith('-') || buf.endsWith('+')))
            buf.chop(1);
    }
    return std::strtod(buf.constData(), nullptr);
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // default rounding mode: to nearest, ties to even
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return roundHalfEven(value * scale) / scale;
}

qint16 toInt16(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw Failure::overflow();
    return qint16(r);
}

qint32 toInt32(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Failure::overflow();
    return qint32(r);
}

QString plainNumberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'E');
    QString mantissa = e >= 0 ? s.left(e) : s;
    QString exponent = e >= 0 ? s.mid(e) : QString();
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    if (mantissa.startsWith(QLatin1String("0.")))
        mantissa.remove(0, 1);
    else if (mantissa.startsWith(QLatin1String("-0.")))
        mantissa.remove(1, 1);
    if (!exponent.isEmpty()) {
        // "E+05" -> "E+5", as the general form writes it.
        const QChar sign = exponent.at(1);
        QString digits = exponent.mid(2);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        exponent = QStringLiteral("E") + sign + digits;
    }
    return mantissa + exponent;
}

QString generalNumberText(double value)
{
    const QString s = plainNumberText(value);
    return value < 0 ? s : QStringLiteral(" ") + s;
}

QString wholeNumberText(double value)
{
    return generalNumberText(toInt16(value));
}

QString fixedDecimalsText(double value, int decimals, QChar separator)
{
    QString s = QString::number(roundHalfEven(value, decimals), 'f', decimals);
    if (separator != u'.')
        s.replace(u'.', separator);
    return s;
}

QString localeDecimalSeparator()
{
    return QLocale().decimalPoint();
}
