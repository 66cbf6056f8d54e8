/*
 * Turns the texts of a logger line into numbers, days and seconds, and tells whether a sample's
 * second lies in the analysis window. Each number tries the quickest exact reading first and falls
 * back to a decoded string and the leading-number rule; times do the same with DateTime::parse
 * behind them. Samples and window bounds are both whole seconds from the zero date-time, so they
 * compare as integers. A SampleTimeReader changes its remembered date without a lock, so threads
 * must not share one; the parsing behind it is locked.
 */
#include "datalogger/import/logged_numbers.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/units.h"
#include "datalogger/import/csv_parse.h"

#include <cmath>
#include <cstring>
#include <mutex>

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

double roundTwoDecimalsAway(double value)
{
    const double scaled = std::round(value * 100.0);
    return scaled / 100.0 + 0.0;
}

// Plain "[-]digits[sep digits]": read straight (the quotient of two exact doubles is the
// correctly rounded decimal); anything else goes the general way.
std::optional<double> plainNumber(QByteArrayView text, char separator)
{
    // Room for a sign, a separator and 15 digits; the limit also keeps `digits` from overflowing.
    if (text.isEmpty() || text.size() > 17)
        return std::nullopt;
    qint64 digits = 0;
    int decimals = 0, count = 0;
    bool negative = false, point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
            if (point)
                ++decimals;
        } else if (c == '-' && i == 0) {
            negative = true;
        } else if (c == separator && separator != 0 && !point) {
            // A second separator fails this test, so "1.234.5" is left to the general reading.
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Integers of up to 15 digits and the powers below are exact doubles, so only the division
    // rounds: "-12,345" gives 12345 / 1000 = 12.345, then the sign. It also keeps `decimals`
    // within the table.
    if (count == 0 || count > 15)
        return std::nullopt;
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double value = double(digits) / kPowers[decimals];
    return negative ? -value : value;
}
// Blanks, an optional sign and blanks, then a digit, or a point and a digit.
bool beginsWithNumber(const QString &t)
{
    qsizetype i = 0;
    const auto blanks = [&] {
        while (i < t.size() && (t[i] == u' ' || t[i] == u'\t' || t[i] == u'\n' || t[i] == u'\r'))
            ++i;
    };
    blanks();
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        ++i;
        blanks();
    }
    if (i < t.size() && t[i] == u'.')
        ++i;
    return i < t.size() && t[i] >= u'0' && t[i] <= u'9';
}

// The files are read on several threads; the general date reading goes one at a time.
std::optional<DateTime> parseDateTime(QByteArrayView text)
{
    // One mutex for all readers; the text is decoded before the lock is taken, so only the parse
    // itself waits.
    static std::mutex mutex;
    const QString decoded = CSVParse::decode(text);
    std::lock_guard lock(mutex);
    return DateTime::parse(decoded);
}
} // namespace

LoggedNumber ConvierteTextoADouble(QByteArrayView text, bool esTemperatura, const LoggedNumberFormat &format)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QByteArrayView s = text.sliced(begin, end - begin);
    LoggedNumber result;
    // A blank leaves here before any conversion, so an empty Fahrenheit field gives 0 and not
    // -17.78.
    if (s.isEmpty())
        return result;
    result.empty = false;

    // The short reading stores the value as written, so it is passed over for temperatures that
    // still need converting.
    if (!(esTemperatura && format.fahrenheit) && plainLoggedNumber(s, result.value)) {
        result.number = true;
        return result;
    }

    char separator = 0;
    // A point wins over a comma wherever it stands: in "1,234.5" the separator is the point at
    // index 5.
    qsizetype at = s.indexOf('.');
    if (at >= 0) {
        separator = '.';
    } else if ((at = s.indexOf(',')) >= 0) {
        separator = ',';
    }
    double value = 0;
    if (const auto plain = plainNumber(s, separator)) {
        value = *plain;
        result.number = true;
    } else {
        QString t = CSVParse::decode(s);
        if (separator != 0) {
            t[at] = u'.';
        } else {
            const QString own = format.separadorDecimal;
            if (!own.isEmpty() && own != QLatin1String(";") && own != QLatin1String(".") && own != QLatin1String(",")) {
                const qsizetype i = t.indexOf(own);
                if (i >= 0)
                    t.replace(i, own.size(), QStringLiteral("."));
            }
        }
        // Set before the reading that may throw, so a number too large for a double is reported as
        // both number and overflow.
        result.number = beginsWithNumber(t);
        try {
            value = leadingNumber(t);
        } catch (const Failure &) {
            result.overflow = true;
            return result;
        }
    }
    // Conversion comes before rounding: 100 degrees Fahrenheit is 37.777..., kept as 37.78.
    if (esTemperatura && format.fahrenheit)
        value = Fahrenheit_a_Celsius(value);
    if (!std::isfinite(value)) {
        result.overflow = true;
        return result;
    }
    result.value = roundTwoDecimalsAway(value);
    return result;
}

LoggedNumber ConvierteTextoADouble(const QString &text, bool esTemperatura, const LoggedNumberFormat &format)
{
    QByteArray bytes;
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    // For pure ASCII both encodings give the same bytes; other characters need UTF-8 to survive.
    bytes = ascii ? text.toLatin1() : text.toUtf8();
    return ConvierteTextoADouble(QByteArrayView(bytes), esTemperatura, format);
}

qint64 secondsOf(const DateTime &value)
{
    return DateTime().secondsTo(value);
}

DateTime dateTimeOfSeconds(qint64 seconds)
{
    // 90061 seconds are day 1 plus 3661000 / 86400000, that is 01:01:01 on that day.
    if (seconds >= 0) // as DateTime builds a day and its milliseconds
        return DateTime(double(seconds / 86400) + double((seconds % 86400) * 1000) / 86400000.0);
    return DateTime().addSeconds(seconds);
}

AnalysisWindow::Bounds AnalysisWindow::bounds() const
{
    return {secondsOf(inicio), secondsOf(final_), secondOfDay(horaInicio), secondOfDay(horaFinal)};
}

int secondOfDay(const DateTime &value)
{
    const qint64 s = secondsOf(value);
    qint64 r = s % 86400;
    // The remainder takes the sign of the dividend: one second before the zero date gives -1,
    // which becomes 86399.
    if (r < 0)
        r += 86400;
    return int(r);
}

bool ComprovarIntervaloFechasCorrecto(qint64 seconds, int timeOfDay, const AnalysisWindow &window)
{
    // Works out the bounds on each call; a loop over many samples should keep one Bounds and use
    // the inline form.
    return ComprovarIntervaloFechasCorrecto(seconds, timeOfDay, window.bounds());
}

bool ComprovarIntervaloFechasCorrecto(const DateTime &fechaFicheroCompleta, const DateTime &horaFichero,
                                      const AnalysisWindow &window)
{
    return ComprovarIntervaloFechasCorrecto(secondsOf(fechaFicheroCompleta), secondOfDay(horaFichero), window);
}

std::optional<qint64> SampleTimeReader::dayNumber(QByteArrayView text)
{
    if (m_haveLast && m_lastText.size() == text.size()) {
        // The same date as the line before, nearly always: compared in place.
        if (text.isEmpty() || std::memcmp(m_lastText.constData(), text.data(), std::size_t(text.size())) == 0)
            return m_lastDay;
    }
    std::optional<qint64> day;
    if (!text.isEmpty() && text.size() <= 64) {
        if (const auto parsed = parseDateTime(text)) {
            const double d = parsed->days();
            // Only whole days pass, so a text that also carries a time gives none; the size limit
            // keeps the conversion to an integer in range.
            if (d == std::floor(d) && std::fabs(d) < 1e7)
                day = qint64(d);
        }
    }
    // The text is copied because the view does not keep its bytes alive. A failed reading is
    // remembered too, so a repeated bad date is not parsed again.
    m_lastText = text.toByteArray();
    m_lastDay = day;
    m_haveLast = true;
    return day;
}

std::optional<int> SampleTimeReader::timeOfDay(QByteArrayView text)
{
    const auto digit = [&](qsizetype i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() == 8 && text[2] == ':' && text[5] == ':' && digit(0) && digit(1) && digit(3) && digit(4)
        && digit(6) && digit(7)) {
        // hh:mm:ss, the form loggers write.
        const int h = (text[0] - '0') * 10 + (text[1] - '0');
        const int m = (text[3] - '0') * 10 + (text[4] - '0');
        const int sec = (text[6] - '0') * 10 + (text[7] - '0');
        // The form is certain here, so "24:00:00" is refused at once and not tried as a date.
        if (h > 23 || m > 59 || sec > 59)
            return std::nullopt;
        return h * 3600 + m * 60 + sec;
    }
    // h:mm or h:mm:ss, each part one or two digits.
    int parts[3] = {0, 0, 0};
    int count = 0, digits = 0;
    bool plain = !text.isEmpty() && text.size() <= 8;
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 2)
                plain = false;
            else
                parts[count] = parts[count] * 10 + (c - '0');
        } else if (c == ':' && digits > 0 && count < 2) {
            ++count;
            digits = 0;
        } else {
            plain = false;
        }
    }
    // At least one colon and a digit after the last are needed: "7:05" gives 25500, while "7:" and
    // "12" go on to the general reading.
    if (plain && digits > 0 && count >= 1) {
        if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
            return std::nullopt;
        return parts[0] * 3600 + parts[1] * 60 + parts[2];
    }
    if (text.isEmpty() || text.size() > 64)
        return std::nullopt;
    const auto parsed = parseDateTime(text);
    // A value outside [0, 1) carries a date and is no time of day.
    if (!parsed || parsed->days() < 0 || parsed->days() >= 1)
        return std::nullopt;
    return secondOfDay(*parsed);
}
