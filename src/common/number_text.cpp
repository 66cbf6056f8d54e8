/*
 * Reads numbers from text and writes them as text, rounding ties to even. leadingNumber takes the
 * part at the start that forms a number; regionalNumber wants the whole text to be one in the
 * regional format. Both reduce it to plain ASCII for parseCNumber, which throws on overflow. In
 * the other direction plainNumberText produces the digits, and generalNumberText puts a blank
 * where a minus sign would stand.
 */
#include "common/number_text.h"

#include "common/failure.h"
#include "common/input_helpers.h"

#include "common/regional_locale.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a number written as sign, digits, "." and an "E" exponent, without the C locale.
double parseCNumber(const QByteArray &text)
{
    const char *begin = text.constData();
    const char *end = begin + text.size();
    bool negative = false;
    // from_chars accepts no plus sign, so the sign is taken off here and applied at the end.
    if (begin != end && (*begin == '-' || *begin == '+')) {
        negative = *begin == '-';
        ++begin;
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars leaves value unchanged in this case, so the exponent's sign tells the two apart:
    // "1E-400" gives 0, "1E400" throws.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small underflows to 0; too large is an overflow.
        const qsizetype e = text.indexOf('E');
        if (e >= 0 && text.mid(e + 1).startsWith('-'))
            return 0.0;
        throw Failure::overflow();
    }
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}
} // namespace

// Blanks are skipped even between digits and the first character that does not fit ends the
// number: "1 234.5kg" gives 1234.5, "12,5" gives 12. D marks an exponent as E does, so "1D3" is
// 1000. Text without a number gives 0, but one too large throws.
double leadingNumber(const QString &text)
{
    QByteArray buf;
    bool seenDigit = false, seenPoint = false, seenExp = false, expDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isBlank(c))
            continue;
        if (isAsciiDigit(c)) {
            buf += char(c.unicode());
            if (seenExp)
                expDigit = true;
            else
                seenDigit = true;
        } else if ((c == u'-' || c == u'+') && (buf.isEmpty() || (seenExp && buf.endsWith('E')))) {
            // A sign counts only at the start or right after the exponent marker; elsewhere it
            // ends the number, so "12-3" reads as 12.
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
        // A dangling exponent marker (and its sign) is not part of the number.
        while (buf.endsWith('E') || buf.endsWith('-') || buf.endsWith('+'))
            buf.chop(1);
    }
    return parseCNumber(buf);
}

// Rewrites the text into the form parseCNumber reads: with "," as decimal point and "." as group
// separator, "1.234,5" becomes "1234.5". The result is 0 with *ok false unless the whole text is
// used up, so only *ok tells a real zero from a failure.
double regionalNumber(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    const QLocale locale = RegionalLocale::get();
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    const bool spaceGroups = group == QString(QChar(0x00A0)) || group == QString(QChar(0x202F));

    const QString s = text.trimmed();
    QByteArray buf;
    qsizetype i = 0;
    auto startsAt = [&](const QString &token) {
        return !token.isEmpty() && QStringView(s).mid(i).startsWith(token);
    };
    // The plain hyphen is accepted beside the locale's own minus sign, which may be another
    // character.
    if (startsAt(minus) || s.startsWith(u'-')) {
        buf += '-';
        i += startsAt(minus) ? minus.size() : 1;
    } else if (startsAt(plus) || s.startsWith(u'+')) {
        i += startsAt(plus) ? plus.size() : 1;
    }
    bool digits = false, seenPoint = false;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (isAsciiDigit(c)) {
            buf += char(c.unicode());
            digits = true;
            ++i;
        } else if (!seenPoint && startsAt(point)) {
            buf += '.';
            seenPoint = true;
            i += point.size();
        } else if (!seenPoint && digits && startsAt(group)) {
            // Group separators stand between the digits of the whole part.
            i += group.size();
        } else if (!seenPoint && digits && c == u' ' && spaceGroups) {
            // A locale that groups with a no-break space also takes a typed blank.
            ++i;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        qsizetype j = i + 1;
        QByteArray exp = "E";
        if (j < s.size() && (s.at(j) == u'-' || s.at(j) == u'+'))
            exp += char(s.at(j++).unicode());
        const qsizetype firstDigit = j;
        while (j < s.size() && isAsciiDigit(s.at(j)))
            exp += char(s.at(j++).unicode());
        // An exponent marker without digits makes the whole text invalid here, while leadingNumber
        // just drops it.
        if (j == firstDigit)
            return 0.0;
        buf += exp;
        i = j;
    }
    if (i != s.size())
        return 0.0;
    double value = 0.0;
    // Overflow becomes *ok false here, so isNumericText can ask about any text without handling
    // Failure.
    try {
        value = parseCNumber(buf);
    } catch (const Failure &) {
        return 0.0;
    }
    if (ok)
        *ok = true;
    return value;
}

bool isNumericText(const QString &text)
{
    bool ok = false;
    regionalNumber(text, &ok);
    return ok;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode: to nearest, ties to even
}

// With 2 decimals, 0.125 is scaled to 12.5, rounded to the even 12 and returned as 0.12.
double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return roundHalfEven(value * scale) / scale;
}

qint16 toInt16(double value)
{
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768
    // and throws. Written as a negated test so that NaN, which fails every comparison, throws too.
    if (!(r >= -32768.0 && r <= 32767.0))
        throw Failure::overflow();
    return qint16(r);
}

qint32 toInt32(double value)
{
    const double r = roundHalfEven(value);
    // Both limits are exact as doubles. NaN fails the test here as well.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Failure::overflow();
    return qint32(r);
}

QString plainNumberText(double value)
{
    // Negative zero equals 0.0 and ends here too, so "-0" is never written.
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
    const double magnitude = std::fabs(value);
    char buf[64];
    // 14 decimals and the digit before the point make 15 digits, which hides binary noise: 0.1 +
    // 0.2 comes out as ".3". to_chars does not depend on the locale.
    const auto result = std::to_chars(buf, buf + sizeof buf, magnitude,
                                      std::chars_format::scientific, 14);
    // d.dddddddddddddde±xx: 15 significant digits and the decimal exponent.
    const QByteArray sci(buf, int(result.ptr - buf));
    const qsizetype e = sci.indexOf('e');
    QByteArray digits = sci.left(e);
    digits.remove(1, 1); // the point
    // From here digits and exponent hold the number: 1234.5 is "12345" with exponent 3, so the
    // point goes after the fourth digit.
    int exponent = sci.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QByteArray out;
    // 1e15 gives "1E+15" and 0.00001 gives "1E-05"; the exponent has at least two digits.
    if (exponent >= 15 || exponent < -4) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += '.' + digits.mid(1);
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const QByteArray exp = QByteArray::number(std::abs(exponent));
        out += exp.size() < 2 ? '0' + exp : exp;
    } else if (exponent < 0) {
        // No zero stands before the point: 0.05 has exponent -2, which adds one zero and gives
        // ".05".
        out = '.' + QByteArray(-exponent - 1, '0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // Whole numbers get back the zeros chopped above: 1200 is "12" with exponent 3, so two are
        // added.
        out = digits + QByteArray(exponent + 1 - digits.size(), '0');
    } else {
        out = digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    }
    if (value < 0)
        out.prepend('-');
    return QString::fromLatin1(out);
}

QString generalNumberText(double value)
{
    const QString s = plainNumberText(value);
    return s.startsWith(u'-') ? s : QStringLiteral(" ") + s;
}

QString wholeNumberText(double value)
{
    // toInt16 rounds and throws outside -32768 to 32767; airflowNumberText rounds without that
    // limit.
    return generalNumberText(toInt16(value));
}

QString airflowNumberText(double value)
{
    return generalNumberText(roundHalfEven(value) + 0.0);
}

QString powerNumberText(double value)
{
    // Two decimals at most, not always two: 2.5 gives " 2.5".
    return generalNumberText(roundHalfEven(value, 2) + 0.0);
}

QString fixedDecimalsText(double value, int decimals, QChar separator)
{
    // + 0.0 turns a rounded -0 into 0, so -0.001 gives "0.00".
    QString s = QString::number(roundHalfEven(value, decimals) + 0.0, 'f', decimals);
    // QString::number writes "." in every locale, so the separator is exchanged afterwards.
    if (separator != u'.')
        s.replace(u'.', separator);
    return s;
}

QString localeDecimalSeparator()
{
    return RegionalLocale::get().decimalPoint();
}

// Writes the value in the regional format and reads it back with leadingNumber, which knows only
// "." as decimal point. Where the locale uses a comma, 12.5 becomes "12,5" and returns as 12.
double regionalRoundTrip(double value)
{
    QLocale locale = RegionalLocale::get();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'g', 15);
    // A locale's own minus sign reads as the plain one.
    if (value < 0 && !text.startsWith(u'-'))
        text = u'-' + text.mid(locale.negativeSign().size());
    return leadingNumber(text);
}

// Supplies the zero that plainNumberText leaves out before the point: " .5" becomes "0.5".
// Negative numbers and those from 1 up are only trimmed.
QString Formatear_Decimal(const QString &numberText)
{
    const QString trimmed = Quitar_Espacios(numberText);
    // leadingNumber throws on a number too large; the text is then returned trimmed.
    try {
        const double value = leadingNumber(trimmed);
        if (value > 0 && value < 1)
            return u'0' + trimmed;
    } catch (...) {
    }
    return trimmed;
}
