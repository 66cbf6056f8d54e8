#pragma once
// A date and time of day as one number: days counted from 30 December 1899 at midnight,
// the fraction the time of day (as the project and logger files count them). Before the
// zero day the whole part counts back and the fraction still runs forward from midnight
// (-1.25 is 29 December 1899 at 06:00). The value has no time zone.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <compare>
#include <optional>

class DateTime
{
public:
    // The zero date-time, 30 December 1899 at midnight.
    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : m_days(days) {}
    static DateTime fromDate(const QDate &date, const QTime &time = QTime(0, 0));
    static DateTime fromQDateTime(const QDateTime &dateTime); // its date and time as shown
    static DateTime now();
    static DateTime today();
    // 1 January 1000 at midnight: stands for no date (and no start of a period).
    static DateTime noDate();
    // 31 December 3000 at midnight: stands for no end of a period.
    static DateTime noEnd();

    double days() const { return m_days; }
    bool isNoDate() const { return *this == noDate(); }
    // The calendar day and the time of day (to the millisecond).
    QDate date() const;
    QTime time() const;
    QDateTime toQDateTime() const; // local time
    // The day alone (time of day dropped) and the time of day alone (on the zero day).
    DateTime datePart() const;
    DateTime timePart() const;
    DateTime addDays(double days) const;
    DateTime addSeconds(qint64 seconds) const;
    // Whole seconds from this to other, negative when other is earlier.
    qint64 secondsTo(const DateTime &other) const;

    // "dd/mm/yyyy", each "/" replaced by the separator given.
    QString dayMonthYearText(QChar separator = u'/') const;
    // The general form of the user's locale: the short date (four-digit year), then after a
    // blank the time with seconds unless it is midnight; the time alone on the zero day.
    QString generalText() const;

    // Reads a date, a time or both as the user writes them: day, month and year in the
    // order of the locale's short date, separated by "/", "-", "." or the locale's
    // separator (a year of four digits may come first), two-digit years 30-99 in the 1900s
    // and 00-29 in the 2000s; a time "h:mm[:ss]" with an optional AM/PM. None when the
    // text is no date or names a day that does not exist (31/02/2020).
    static std::optional<DateTime> parse(const QString &text);
    static bool isDateText(const QString &text) { return parse(text).has_value(); }

    friend bool operator==(const DateTime &a, const DateTime &b) { return a.m_days == b.m_days; }
    friend auto operator<=>(const DateTime &a, const DateTime &b) { return a.m_days <=> b.m_days; }

private:
    double m_days = 0.0;
};

// The user's date separator ("/" when the locale's short date has none).
QChar localeDateSeparator();
