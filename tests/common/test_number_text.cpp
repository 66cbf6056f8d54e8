// Number texts: leading-number reading, rounding into 16/32 bits, the general and fixed
// forms, and the regional number test.
#include "common/failure.h"
#include "common/number_text.h"

#include <QLocale>
#include "../support/locale_guard.h"

#include <gtest/gtest.h>


TEST(NumberText, leadingNumberReadsLikeTheNumberRule)
{
    // Blanks are skipped even inside the number, so "1 2 3" reads 123, and reading stops at the
    // first character that cannot continue it. An exponent counts only with digits: "1e+" reads 1.
    // E and D both introduce one, and a value too small for a double becomes 0.
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"  95", 95}, {"12.75", 12.75}, {"12,75", 12},
        {"-40°C", -40}, {"+5", 5}, {"- 5", -5}, {"--5", 0}, {"1 2 3", 123},
        {".5", 0.5}, {"-.25", -0.25}, {"5.", 5}, {".", 0}, {"1.2.3", 1.2},
        {"1.5E3", 1500}, {"2D2", 200}, {"1e", 1}, {"1e+", 1}, {"3e-2x", 0.03},
        {"600 x 400", 600}, {"\t7\n", 7}, {"12abc3", 12}, {"1e-400", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberText, leadingNumberBeyondADoubleOverflows)
{
    EXPECT_THROW(leadingNumber(QStringLiteral("1e400")), Failure);
}

TEST(NumberText, roundsHalfToEvenIntoSixteenAndThirtyTwoBits)
{
    // Ties go to the even neighbour, and the range applies to the rounded value. So -32768.5
    // becomes -32768 and fits, while 32767.5 becomes 32768 and throws below.
    const struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {22.5, 22}, {23.5, 24}, {0.49, 0},
        {32767.4, 32767}, {-32768.5, -32768}, {-32767.5, -32768},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toInt16(c.in), c.out) << c.in;
    EXPECT_THROW(toInt16(32767.5), Failure);
    EXPECT_THROW(toInt16(-32769), Failure);
    // NaN compares false with both limits, so a plain "below or above" test would let it through;
    // it must throw as well.
    EXPECT_THROW(toInt16(std::nan("")), Failure);
    try {
        toInt16(40000);
        FAIL();
    } catch (const Failure &f) {
        EXPECT_EQ(f.number(), 6);
    }
    EXPECT_EQ(toInt32(2147483647.4), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so its negation would
    // have a wider type.
    EXPECT_EQ(toInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_THROW(toInt32(2147483647.5), Failure);
}

TEST(NumberText, roundsToDecimalsOnTheScaledValue)
{
    // 0.125 and 0.375 are exact in binary, so scaling by 100 gives true ties: 12.5 goes to 12 and
    // 37.5 to 38.
    EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(roundHalfEven(3.937007874, 2), 3.94);
    EXPECT_DOUBLE_EQ(roundHalfEven(-2.5), -2);
}

TEST(NumberText, generalFormHasLeadingBlankAndNoZeroBeforeThePoint)
{
    // The first place holds a minus or a blank. At most 15 significant digits are written, so the
    // sixteen of 1234567890123456 become 1.23456789012346E+15. The exponent form starts at 1e15
    // for large values; among small ones 0.0001 is still plain and 0.00001 is not.
    const struct { double value; const char *text; } cases[] = {
        {95, " 95"}, {-40, "-40"}, {0, " 0"}, {-0.0, " 0"}, {0.5, " .5"}, {-0.25, "-.25"},
        {98.6, " 98.6"}, {37 * 1.8 + 32, " 98.6"}, {1500.7, " 1500.7"},
        {1.0 / 3.0, " .333333333333333"}, {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"}, {1234567890123456.0, " 1.23456789012346E+15"}, {1e100, " 1E+100"},
        {0.0001, " .0001"}, {0.00001, " 1E-05"}, {-0.000015, "-1.5E-05"}, {1000000, " 1000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(generalNumberText(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(plainNumberText(95), QStringLiteral("95"));
    EXPECT_EQ(plainNumberText(0.25), QStringLiteral(".25"));
}

TEST(NumberText, wholeFormRoundsThenWritesOrOverflows)
{
    EXPECT_EQ(wholeNumberText(1500.7), QStringLiteral(" 1501"));
    EXPECT_EQ(wholeNumberText(-12.5), QStringLiteral("-12"));
    EXPECT_THROW(wholeNumberText(40000), Failure);
}

TEST(NumberText, fixedDecimals)
{
    EXPECT_EQ(fixedDecimalsText(3.5, 2), QStringLiteral("3.50"));
    EXPECT_EQ(fixedDecimalsText(0.125, 2), QStringLiteral("0.12"));
    // A value that rounds to zero loses its minus sign. Unlike the general form, this one writes a
    // zero before the point.
    EXPECT_EQ(fixedDecimalsText(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(fixedDecimalsText(1234567.891, 1, u','), QStringLiteral("1234567,9"));
    EXPECT_EQ(fixedDecimalsText(2.5, 0), QStringLiteral("2"));
}

TEST(NumberText, fractionIsWrittenAndReadWithPointUnderDecimalComma)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // Confirms that the guard is in force; without it the checks below would also pass under a
    // locale with a decimal point.
    EXPECT_EQ(localeDecimalSeparator(), QStringLiteral(","));
    EXPECT_EQ(generalNumberText(2.5), QStringLiteral(" 2.5"));
    EXPECT_EQ(plainNumberText(1800.5), QStringLiteral("1800.5"));
    EXPECT_EQ(fixedDecimalsText(2.5, 2), QStringLiteral("2.50"));
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("2.5")), 2.5);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("2,5")), 2);
}

TEST(NumberText, regionalNumberTestFollowsTheUserLocale)
{
    {
        LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        // The whole text must be a number here: leadingNumber reads "12abc3" as 12, but "12a" is
        // refused. Refused texts give the value 0.
        const struct { const char *text; bool numeric; double value; } cases[] = {
            {"", false, 0}, {"   ", false, 0}, {"12.5", true, 12.5}, {" -3 ", true, -3},
            {"+7", true, 7}, {"1,500.25", true, 1500.25}, {".5", true, 0.5}, {"5.", true, 5},
            {"1e3", true, 1000}, {"1e", false, 0}, {"-", false, 0}, {".", false, 0},
            {"12a", false, 0}, {"1.2.3", false, 0}, {"-100", true, -100}, {",5", false, 0},
        };
        for (const auto &c : cases) {
            bool ok = false;
            const double v = regionalNumber(QString::fromLatin1(c.text), &ok);
            EXPECT_EQ(ok, c.numeric) << c.text;
            EXPECT_EQ(isNumericText(QString::fromLatin1(c.text)), c.numeric) << c.text;
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    {
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_DOUBLE_EQ(regionalNumber(QStringLiteral("12,5")), 12.5);
        EXPECT_DOUBLE_EQ(regionalNumber(QStringLiteral("1.500,25")), 1500.25);
        // A point is the group separator here: the text passes, its reading is the caller's.
        EXPECT_TRUE(isNumericText(QStringLiteral("12.5")));
        EXPECT_FALSE(isNumericText(QStringLiteral("12,5,0")));
    }
}

TEST(NumberText, formatearDecimalPutsAZeroBeforeAFraction)
{
    // The zero is added only when the trimmed text begins with the point, so "-.5" stays. "1e400"
    // comes back as it is instead of throwing.
    const struct { const char *in; const char *out; } cases[] = {
        {" .5", "0.5"}, {".75 ", "0.75"}, {" 1", "1"}, {" 0", "0"}, {"-.5", "-.5"},
        {" 2.5", "2.5"}, {"abc", "abc"}, {"", ""}, {"1e400", "1e400"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Formatear_Decimal(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(NumberText, regionalRoundTripKeepsOnlyTheWholePartUnderADecimalComma)
{
    {
        LocaleGuard point(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_DOUBLE_EQ(regionalRoundTrip(1234.5), 1234.5);
        EXPECT_DOUBLE_EQ(regionalRoundTrip(-186.6), -186.6);
        EXPECT_DOUBLE_EQ(regionalRoundTrip(0.1 + 0.2), 0.3);   // 15 significant digits
    }
    // The number is written with the locale's comma and read back by a rule that stops there:
    // -186.6 reads -186. Swedish locale data use a different minus character from German, so
    // keeping the sign is checked as well.
    for (const QLocale &comma : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        LocaleGuard guard(comma);
        EXPECT_DOUBLE_EQ(regionalRoundTrip(1234.5), 1234);     // no grouping, cut at the comma
        EXPECT_DOUBLE_EQ(regionalRoundTrip(-186.6), -186);     // toward zero
        EXPECT_DOUBLE_EQ(regionalRoundTrip(372), 372);
    }
}
