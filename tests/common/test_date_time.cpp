// The date-time value counted in days from 30 December 1899: conversions, text forms and
// reading dates as the user writes them.
#include "common/date_time.h"

#include <QLocale>
#include "../support/locale_guard.h"

#include <gtest/gtest.h>


// The same table is used both ways: date and time to a count of days, and the count back to date
// and time. The whole part names the day, and the fraction is the time of day counted forward even
// below zero. So -1.25 is day -1, 29 December 1899, at 0.25 of a day, 06:00; rounding down to -2
// and adding 0.75 would wrongly give 18:00 on the 28th.
TEST(DateTime, countsDaysFromTheZeroDate)
{
    EXPECT_EQ(DateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(DateTime().time(), QTime(0, 0));
    const struct { QDate date; QTime time; double days; } cases[] = {
        {QDate(2000, 1, 1), QTime(0, 0), 36526}, {QDate(2000, 1, 1), QTime(18, 0), 36526.75},
        {QDate(2024, 2, 29), QTime(6, 0), 45351.25}, {QDate(1899, 12, 29), QTime(6, 0), -1.25},
        {QDate(1899, 12, 30), QTime(12, 0), 0.5}, {QDate(1000, 1, 1), QTime(0, 0), -328716},
        {QDate(3000, 12, 31), QTime(0, 0), 402133},
    };
    for (const auto &c : cases) {
        const DateTime value = DateTime::fromDate(c.date, c.time);
        EXPECT_DOUBLE_EQ(value.days(), c.days) << c.date.toString().toStdString();
        EXPECT_EQ(DateTime(c.days).date(), c.date) << c.days;
        EXPECT_EQ(DateTime(c.days).time(), c.time) << c.days;
    }
    // The no-date mark is the ordinary count of 1 January 1000 from the table above, not a value
    // outside the range.
    EXPECT_EQ(DateTime::noDate(), DateTime(-328716));
    EXPECT_TRUE(DateTime::noDate().isNoDate());
    EXPECT_EQ(DateTime::noEnd().date(), QDate(3000, 12, 31));
}

TEST(DateTime, convertsToAndFromQtValues)
{
    const QDateTime qt(QDate(2021, 7, 14), QTime(13, 45, 30));
    const DateTime value = DateTime::fromQDateTime(qt);
    EXPECT_EQ(value.toQDateTime(), qt);
    // Splitting keeps the whole part or the fraction. The time part has whole part 0, so its date
    // is the zero date.
    EXPECT_EQ(value.datePart(), DateTime::fromDate(QDate(2021, 7, 14)));
    EXPECT_EQ(value.timePart().time(), QTime(13, 45, 30));
    EXPECT_EQ(value.timePart().date(), QDate(1899, 12, 30));
    // A time of day a rounding hair short of midnight is the next day.
    EXPECT_EQ(DateTime(36526.9999999999).date(), QDate(2000, 1, 2));
    // Below zero the rounding goes to the nearest count, -2, and so to 28 December, a day further
    // back.
    EXPECT_EQ(DateTime(-1.9999999999).date(), QDate(1899, 12, 28));
}

// Below zero the raw counts are not evenly spaced, so they cannot just be subtracted. 23:00 on 29
// December is -1.9583 and 01:00 on the 30th is 0.0417: the difference is 2 days, yet only 7200
// seconds lie between them.
TEST(DateTime, secondsAndDaysRunOnOneTimeLine)
{
    const DateTime before = DateTime::fromDate(QDate(1899, 12, 29), QTime(23, 0));
    const DateTime after = DateTime::fromDate(QDate(1899, 12, 30), QTime(1, 0));
    EXPECT_EQ(before.secondsTo(after), 7200);
    EXPECT_EQ(after.secondsTo(before), -7200);
    EXPECT_EQ(before.addSeconds(7200), after);
    EXPECT_EQ(DateTime::fromDate(QDate(2020, 2, 28), QTime(12, 0)).addDays(1.5).toQDateTime(),
              QDateTime(QDate(2020, 3, 1), QTime(0, 0)));
    // Plain addition would give 0.0417 - 1 = -0.9583, whose whole part 0 still names 30 December.
    EXPECT_EQ(after.addDays(-1).date(), QDate(1899, 12, 29));
    EXPECT_TRUE(before < after);
}

TEST(DateTime, writesDayMonthYearAndTheLocaleGeneralForm)
{
    const DateTime day = DateTime::fromDate(QDate(2021, 3, 5));
    EXPECT_EQ(day.dayMonthYearText(), QStringLiteral("05/03/2021"));
    EXPECT_EQ(day.dayMonthYearText(u'.'), QStringLiteral("05.03.2021"));
    EXPECT_EQ(DateTime::noDate().dayMonthYearText(), QStringLiteral("01/01/1000"));

    // Writing and reading must happen under one locale to agree on the order of day and month, so
    // the guard stays to the end of the test.
    LocaleGuard spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(localeDateSeparator(), u'/');
    const DateTime withTime = DateTime::fromDate(QDate(2021, 3, 5), QTime(9, 7, 3));
    const QString general = withTime.generalText();
    EXPECT_TRUE(general.contains(QStringLiteral("2021"))) << general.toStdString();
    // Matches 9:07:03 as well as 09:07:03.
    EXPECT_TRUE(general.contains(QStringLiteral("9:07:03"))) << general.toStdString();
    EXPECT_FALSE(day.generalText().contains(u':')) << "midnight shows the date alone";
    EXPECT_FALSE(DateTime(0.5).generalText().contains(QStringLiteral("1899")))
        << "the zero day shows the time alone";
    // The general form reads back as the same value.
    EXPECT_EQ(DateTime::parse(general), withTime);
    EXPECT_EQ(DateTime::parse(day.generalText()), day);
}

TEST(DateTime, readsDatesInTheOrderOfTheUserLocale)
{
    {
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(localeDateSeparator(), u'.');
        EXPECT_EQ(DateTime::parse(QStringLiteral("24.12.2020"))->date(), QDate(2020, 12, 24));
        // The slash is accepted although the locale's separator is a dot; the order stays day
        // first.
        EXPECT_EQ(DateTime::parse(QStringLiteral("5/3/2021"))->date(), QDate(2021, 3, 5));
    }
    {
        LocaleGuard american(QLocale(QLocale::English, QLocale::UnitedStates));
        // Month first here, so the text with 3 and 5 swapped gives the same 5 March as in the
        // German block.
        EXPECT_EQ(DateTime::parse(QStringLiteral("3/5/2021"))->date(), QDate(2021, 3, 5));
        EXPECT_EQ(DateTime::parse(QStringLiteral("3/5/2021 1:30 PM"))->toQDateTime(),
                  QDateTime(QDate(2021, 3, 5), QTime(13, 30)));
        // Twelve AM is hour 0, and a time without a date falls on the zero day, which makes the
        // count 0.
        EXPECT_EQ(DateTime::parse(QStringLiteral("12:00:00 AM")), DateTime());
        EXPECT_EQ(DateTime::parse(DateTime::fromDate(QDate(2021, 3, 5), QTime(21, 0)).generalText()),
                  DateTime::fromDate(QDate(2021, 3, 5), QTime(21, 0)));
    }
    LocaleGuard spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    // Two-digit years get a century: 21 becomes 2021 but 85 becomes 1985. A text that starts with
    // a four-digit year is read year first whatever the locale.
    const struct { const char *text; QDate date; QTime time; } valid[] = {
        {"05/03/2021", QDate(2021, 3, 5), QTime(0, 0)}, {"5-3-21", QDate(2021, 3, 5), QTime(0, 0)},
        {"5/3/85", QDate(1985, 3, 5), QTime(0, 0)}, {"2021-03-05", QDate(2021, 3, 5), QTime(0, 0)},
        {" 29/02/2024 ", QDate(2024, 2, 29), QTime(0, 0)},
        {"05/03/2021 14:30:15", QDate(2021, 3, 5), QTime(14, 30, 15)},
        {"14:30", QDate(1899, 12, 30), QTime(14, 30)},
        {"01/01/1000", QDate(1000, 1, 1), QTime(0, 0)},
    };
    for (const auto &c : valid) {
        const auto value = DateTime::parse(QString::fromLatin1(c.text));
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->date(), c.date) << c.text;
        EXPECT_EQ(value->time(), c.time) << c.text;
    }
    // A text is refused whole when a piece does not fit: 2023 has no 29 February, 5/3 lacks a
    // year, and a good date with hour 25 does not count as the date alone. Plain numbers such as
    // -100 are not taken as day counts.
    for (const char *text : {"", "   ", "-100", "31/02/2020", "29/02/2023", "13/13/2020", "hoy",
                             "5/3", "25:00", "05/03/2021 25:00", "12,5"})
        EXPECT_FALSE(DateTime::isDateText(QString::fromLatin1(text))) << text;
}
