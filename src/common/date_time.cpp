/*
 * Keeps a date and time as one double, with whole days counted from 30 December 1899 and the time
 * as a fraction of a day, and converts it to and from Qt dates and regional texts. Before day zero
 * the fraction still counts forward from midnight, so the raw numbers do not run evenly there.
 * split and join translate that form, and addDays, addSeconds and secondsTo go through lineMs,
 * where time runs straight. parse and generalText take their formats from RegionalLocale.
 */
#include "common/date_time.h"

#include "common/regional_locale.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {
constexpr qint64 msPerDay = 86400000;

QDate zeroDay()
{
    return QDate(1899, 12, 30);
}

// The value as a day offset and the milliseconds since that day's midnight.
struct Parts
{
    // May be negative, while ms counts forward from midnight on either side of day zero.
    qint64 day;
    qint64 ms;
};

Parts split(double days)
{
    // NaN and infinity become midnight of day zero.
    if (!std::isfinite(days))
        return {0, 0};
    double whole = std::trunc(days);
    // The sign belongs to the day alone: -1.25 gives day -1 and 21600000 ms, which is 29 December
    // 1899 at 06:00.
    qint64 ms = std::llround(std::fabs(days - whole) * double(msPerDay));
    if (ms >= msPerDay) {
        ms -= msPerDay;
        whole += days < 0 ? -1.0 : 1.0;
    }
    return {qint64(whole), ms};
}

double join(qint64 day, qint64 ms)
{
    // For a negative day the fraction is subtracted: day -1 at 06:00 becomes -1.25, not -0.75,
    // which split would read as day 0 at 18:00.
    const double fraction = double(ms) / double(msPerDay);
    return day < 0 ? double(day) - fraction : double(day) + fraction;
}

// Milliseconds on one straight time line from the zero date-time.
qint64 lineMs(double days)
{
    // -1.25 becomes -86400000 + 21600000 = -64800000, so a later moment has the greater number
    // even before day zero.
    const Parts p = split(days);
    return p.day * msPerDay + p.ms;
}

DateTime fromLineMs(qint64 t)
{
    // C++ division rounds towards zero: -64800000 gives day 0 and -64800000 ms, which the
    // correction below turns into day -1 and 21600000 ms.
    qint64 day = t / msPerDay;
    qint64 ms = t % msPerDay;
    if (ms < 0) {
        ms += msPerDay;
        --day;
    }
    return DateTime(join(day, ms));
}

bool isCLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

// The locale's short date with a four-digit year and the month as a number.
QString shortDateFormat(const QLocale &locale)
{
    if (isCLocale(locale))
        return QStringLiteral("dd/MM/yyyy");
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Three or more M would give a month name: "d MMM yy" becomes "d MM yy" here and "d MM yyyy"
    // below.
    format.replace(QRegularExpression(QStringLiteral("M{3,}")), QStringLiteral("MM"));
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}

// The locale's short time with seconds.
QString timeFormat(const QLocale &locale)
{
    if (isCLocale(locale))
        return QStringLiteral("HH:mm:ss");
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // The seconds go right behind the minutes, ahead of any AM/PM mark: "h:mm AP" becomes "h:mm:ss
    // AP".
    if (!format.contains(QLatin1String("ss")))
        format.replace(QRegularExpression(QStringLiteral("(mm)(?!:ss)")), QStringLiteral("mm:ss"));
    return format;
}

// Order of day, month and year in the locale's short date: "DMY", "MDY" or "YMD".
QString dateOrder(const QLocale &locale)
{
    const QString format = shortDateFormat(locale);
    QString order;
    // The first appearance of each letter counts, so "M/d/yyyy" gives "MDY". A format lacking one
    // of the three falls back to "DMY".
    for (QChar c : format) {
        const QChar part = c == u'd' ? u'D' : c == u'M' ? u'M' : c == u'y' ? u'Y' : QChar();
        if (!part.isNull() && !order.contains(part))
            order += part;
    }
    return order.size() == 3 ? order : QStringLiteral("DMY");
}

int fullYear(const QString &digits)
{
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    // 29 means 2029 and 30 means 1930. The digits written decide, so "0029" stays the year 29.
    return y < 30 ? 2000 + y : 1900 + y;
}

std::optional<QDate> parseDate(const QString &text, const QLocale &locale)
{
    // The hyphen is escaped because this text goes inside a character class, where it could
    // otherwise form a range with a separator added after it.
    QString separators = QStringLiteral("/.\\-");
    const QChar own = localeDateSeparator();
    if (!QStringLiteral("/.-").contains(own))
        separators += QRegularExpression::escape(QString(own));
    static const QString pattern = QStringLiteral(
        "^(\\d{1,4})\\s*[%1]\\s*(\\d{1,2})\\s*[%1]\\s*(\\d{1,4})\\.?$");
    // Building the expression costs far more than matching it: one kept per thread.
    thread_local QString builtFor;
    thread_local std::optional<QRegularExpression> re;
    // Rebuilt only when the locale's separator changes the set.
    if (!re || builtFor != separators) {
        re.emplace(pattern.arg(separators));
        builtFor = separators;
    }
    const QRegularExpressionMatch m = re->match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
    int year = 0, month = 0, day = 0;
    // A first part of three or four digits can only be a year, so "2024-03-05" is read year first
    // in any locale.
    const QString order = a.size() > 2 ? QStringLiteral("YMD") : dateOrder(locale);
    if (order == QLatin1String("YMD")) {
        // With the year expected first, "05/03/2024" is refused rather than turned round.
        if (c.size() > 2)
            return std::nullopt;
        year = fullYear(a), month = b.toInt(), day = c.toInt();
    } else {
        if (a.size() > 2)
            return std::nullopt;
        year = fullYear(c);
        if (order == QLatin1String("MDY"))
            month = a.toInt(), day = b.toInt();
        else
            day = a.toInt(), month = b.toInt();
    }
    // Rejects days the calendar lacks, such as 31 February.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> parseTime(const QString &text, const QLocale &locale)
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:[.,](\\d{1,3}))?)?\\s*(\\S+)?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The digits are a decimal fraction, so they are filled on the right: ".5" is 500 ms and ".05"
    // is 50 ms.
    const int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, u'0').toInt();
    // Capitals without dots let "p.m." match "PM"; the locale's own marks are treated alike.
    const QString marker = m.captured(5).toUpper().remove(u'.');
    if (!marker.isEmpty()) {
        const bool am = marker == QLatin1String("AM") || marker == locale.amText().toUpper().remove(u'.');
        const bool pm = marker == QLatin1String("PM") || marker == locale.pmText().toUpper().remove(u'.');
        // A word that is no known mark, or a 24-hour time with a mark such as "13:00 PM", makes
        // the whole text no time.
        if ((!am && !pm) || hour < 1 || hour > 12)
            return std::nullopt;
        // 12 AM is hour 0, while 12 PM stays 12.
        if (am && hour == 12)
            hour = 0;
        else if (pm && hour < 12)
            hour += 12;
    }
    const QTime time(hour, minute, second, ms);
    if (!time.isValid())
        return std::nullopt;
    return time;
}
} // namespace

DateTime DateTime::fromDate(const QDate &date, const QTime &time)
{
    // An invalid date gives the default value, whereas an invalid time only counts as midnight.
    if (!date.isValid())
        return DateTime();
    const qint64 day = zeroDay().daysTo(date);
    const qint64 ms = time.isValid() ? time.msecsSinceStartOfDay() : 0;
    return DateTime(join(day, ms));
}

DateTime DateTime::fromQDateTime(const QDateTime &dateTime)
{
    return fromDate(dateTime.date(), dateTime.time());
}

DateTime DateTime::now()
{
    return fromQDateTime(QDateTime::currentDateTime());
}

DateTime DateTime::today()
{
    return fromDate(QDate::currentDate());
}

DateTime DateTime::noDate()
{
    return fromDate(QDate(1000, 1, 1));
}

DateTime DateTime::noEnd()
{
    return fromDate(QDate(3000, 12, 31));
}

QDate DateTime::date() const
{
    return zeroDay().addDays(split(m_days).day);
}

QTime DateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(int(split(m_days).ms));
}

QDateTime DateTime::toQDateTime() const
{
    return QDateTime(date(), time());
}

DateTime DateTime::datePart() const
{
    return DateTime(double(split(m_days).day));
}

DateTime DateTime::timePart() const
{
    // Placed on day zero, so the result is not negative: -1.25 gives 0.25.
    return DateTime(join(0, split(m_days).ms));
}

DateTime DateTime::addDays(double days) const
{
    // Adding to the raw number would go wrong before day zero: -1.25 plus half a day is -1.75, 29
    // December at 18:00, while the plain sum -0.75 reads as 30 December.
    return fromLineMs(lineMs(m_days) + std::llround(days * double(msPerDay)));
}

DateTime DateTime::addSeconds(qint64 seconds) const
{
    return fromLineMs(lineMs(m_days) + seconds * 1000);
}

qint64 DateTime::secondsTo(const DateTime &other) const
{
    // Each time is taken to the nearest second first, as whole seconds are counted.
    auto seconds = [](double days) {
        const qint64 t = lineMs(days);
        // Halves go up on both sides of zero: 1500 ms gives 2 and -1500 ms gives -1. As each end
        // is rounded by itself, 0.4 s to 1.6 s counts as 2 seconds.
        return t >= 0 ? (t + 500) / 1000 : -((-t + 499) / 1000);
    };
    return seconds(other.m_days) - seconds(m_days);
}

QString DateTime::dayMonthYearText(QChar separator) const
{
    const QDate d = date();
    const QChar zero = u'0';
    return QString::number(d.day()).rightJustified(2, zero) + separator
        + QString::number(d.month()).rightJustified(2, zero) + separator
        + QString::number(d.year()).rightJustified(4, zero);
}

QString DateTime::generalText() const
{
    const QLocale locale = RegionalLocale::get();
    const Parts p = split(m_days);
    const QString timeText = locale.toString(time(), timeFormat(locale));
    // Day zero stands for a time without a date, so 0.25 shows only 06:00. On other days midnight
    // is left out instead.
    if (p.day == 0)
        return timeText;
    const QString dateText = locale.toString(date(), shortDateFormat(locale));
    return p.ms == 0 ? dateText : dateText + u' ' + timeText;
}

std::optional<DateTime> DateTime::parse(const QString &text)
{
    const QLocale locale = RegionalLocale::get();
    const QString s = text.simplified();
    if (s.isEmpty())
        return std::nullopt;
    if (const auto date = parseDate(s, locale))
        return fromDate(*date);
    // A time alone is put on day zero, the form generalText shows without a date.
    if (const auto time = parseTime(s, locale))
        return fromDate(zeroDay(), *time);
    // A date, a blank and a time.
    for (qsizetype blank = s.indexOf(u' '); blank > 0; blank = s.indexOf(u' ', blank + 1)) {
        // A date may hold blanks itself, so each blank is tried as the border: in "5 / 3 / 2024
        // 10:30", read day first, the first four beginnings are no date and the fifth is.
        const auto date = parseDate(s.left(blank), locale);
        if (!date)
            continue;
        if (const auto time = parseTime(s.mid(blank + 1), locale))
            return fromDate(*date, *time);
    }
    return std::nullopt;
}

QChar localeDateSeparator()
{
    const QLocale locale = RegionalLocale::get();
    if (isCLocale(locale))
        return u'/';
    // The first character that is no letter, blank or quote is taken: "dd.MM.yyyy" gives the dot.
    for (QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return u'/';
}
