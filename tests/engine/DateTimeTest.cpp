/*
 * Checks formatting, exact parsing, tick arithmetic and the local clock for dates and time spans.
 * Tables of named cases feed the parameterized suites, and the plain tests loop over small tables
 * or walk a range day by day. Dates come from At, which turns a date that FromParts refuses into
 * an exception, so a mistyped table entry cannot slip through as an empty value. The local-time
 * test changes the process-wide TZ variable and puts it back before it ends.
 */
#include "engine/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{

using engine::DateTime;
using engine::DateTimeFormatInfo;
using engine::TimeSpan;

// Unwraps FromParts for dates the tests rely on; without the check an impossible date would
// dereference an empty optional. The time defaults to midnight, so At(2024, 3, 7) stands for
// 2024-03-07T00:00:00.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    const std::optional<DateTime> date =
        DateTime::FromParts(year, month, day, hour, minute, second);
    if (!date)
    {
        throw std::invalid_argument("test date does not exist");
    }
    return *date;
}

struct FormatCase
{
    // Becomes part of the generated test name, so gtest needs it to be unique in its suite and
    // made of letters, digits or underscores.
    const char* name;
    DateTime date;
    const char* pattern;
    const char* expected;
};

class DateTimeFormatTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(DateTimeFormatTest, WritesThePattern)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.date.Format(c.pattern), c.expected);
}

// In EscapedLetter the pattern is one backslash and five y's: the backslash makes the first y
// plain text and the other four are the year, giving y2024. On the twelve-hour clock hours 0 and
// 12 are both written as 12 and hour 13 as 1, while a single t keeps only the first letter of AM
// or PM.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormatTest,
    testing::Values(
        FormatCase{"Sortable", At(2024, 3, 7, 9, 5, 2), "yyyy-MM-ddTHH:mm:ss",
                   "2024-03-07T09:05:02"},
        FormatCase{"SortableWithQuotedLiterals", At(2024, 3, 7, 9, 5, 2),
                   "yyyy'-'MM'-'dd'T'HH':'mm':'ss", "2024-03-07T09:05:02"},
        FormatCase{"DoubleQuotedLiteral", At(2024, 3, 7), "yyyy\"y\"MM", "2024y03"},
        FormatCase{"EscapedLetter", At(2024, 3, 7), "\\yyyyy", "y2024"},
        FormatCase{"CompactDate", At(2024, 3, 7), "yyyyMMdd", "20240307"},
        FormatCase{"MonthNameAndDay", At(2024, 3, 7), "MMMM dd", "March 07"},
        FormatCase{"LastMonthName", At(2023, 12, 25), "MMMM dd", "December 25"},
        FormatCase{"FirstDay", DateTime(), "yyyy-MM-ddTHH:mm:ss", "0001-01-01T00:00:00"},
        FormatCase{"LastSecond", At(9999, 12, 31, 23, 59, 59), "yyyy-MM-ddTHH:mm:ss",
                   "9999-12-31T23:59:59"},
        FormatCase{"LeapDay", At(2024, 2, 29), "yyyyMMdd", "20240229"},
        FormatCase{"CenturyLeapDay", At(2000, 2, 29), "yyyyMMdd", "20000229"},
        FormatCase{"TwoDigitYear", At(2009, 1, 2), "yy/M/d", "09/1/2"},
        FormatCase{"ShortDate", At(2024, 3, 7), "M/d/yyyy", "3/7/2024"},
        FormatCase{"MidnightOnTwelveHourClock", At(2024, 3, 7, 0, 30), "h:mm tt", "12:30 AM"},
        FormatCase{"NoonOnTwelveHourClock", At(2024, 3, 7, 12, 0), "h:mm tt", "12:00 PM"},
        FormatCase{"AfternoonOnTwelveHourClock", At(2024, 3, 7, 13, 5), "hh:mm t", "01:05 P"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(DateTimeTest, CurrentCultureWritesUnitedStatesShortDateAndTime)
{
    const DateTimeFormatInfo& culture = DateTimeFormatInfo::Current();
    // Single-digit day and evening hour show which fields are padded: the day stays 5 and 21 - 12
    // gives 9, but the minute keeps its zero as 07.
    const DateTime date = At(2024, 11, 5, 21, 7, 0);
    EXPECT_EQ(date.Format(culture.shortDatePattern), "11/5/2024");
    EXPECT_EQ(date.Format(culture.shortTimePattern), "9:07 PM");
}

TEST(DateTimeTest, MonthNamesComeFromTheGivenTable)
{
    DateTimeFormatInfo polish = DateTimeFormatInfo::EnglishUnitedStates();
    // The table is indexed from zero, so slot 2 holds the name of month 3.
    polish.monthNames[2] = "marca";
    EXPECT_EQ(At(2024, 3, 7).Format("dd MMMM", polish), "07 marca");
}

TEST(DateTimeTest, UnknownOrBrokenPatternsAreRefused)
{
    // A pattern that cannot be understood throws instead of being copied out as text. The list
    // covers unsupported fields, runs of an unsupported length such as HHH, a quote that is never
    // closed and a backslash with nothing after it to escape.
    for (const char* pattern :
         {"yyyy-MM-dd HH:mm:ss.fff", "ddd", "MMM", "HHH", "zzz", "'unclosed", "yyyy\\", "ttt"})
    {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(At(2024, 3, 7).Format(pattern), std::invalid_argument);
    }
}

// The tick counts of well-known instants: any error in the calendar arithmetic moves them.
TEST(DateTimeTest, TicksCountHundredNanosecondsFromYearOne)
{
    struct Case
    {
        DateTime date;
        std::int64_t ticks;
    };
    // 1970-01-01 lies 719,162 days after the first day, and 719,162 * 864,000,000,000 ticks gives
    // the count listed here. MAX_TICKS is the last tick of the last second, so 23:59:59 sharp lies
    // TICKS_PER_SECOND - 1 before it.
    const Case cases[] = {
        {At(1, 1, 1), 0},
        {At(1, 1, 2), TimeSpan::TICKS_PER_DAY},
        {At(1970, 1, 1), 621'355'968'000'000'000},
        {At(2000, 1, 1), 630'822'816'000'000'000},
        {At(2024, 3, 7, 9, 5, 2), 638'453'991'020'000'000},
        {At(9999, 12, 31, 23, 59, 59), DateTime::MAX_TICKS - (TimeSpan::TICKS_PER_SECOND - 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.date.Format("yyyy-MM-ddTHH:mm:ss"));
        // Both directions are compared with the literal count, so two conversions that are wrong
        // in the same way cannot cancel out.
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.date);
    }
}

TEST(DateTimeTest, CalendarPartsSurviveTheTripThroughTicksOnEveryDayOfFourCenturies)
{
    // The test keeps a calendar of its own beside the DateTime and moves both one day at a time.
    // The 400 years hold every case of the leap rule: 1800, 1900 and 2100 are ordinary years, 2000
    // is a leap year.
    DateTime day = At(1800, 1, 1);
    int year = 1800;
    int month = 1;
    int dayOfMonth = 1;
    const auto daysIn = [](int y, int m)
    {
        static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        // February is the only month the leap rule touches: daysIn(1900, 2) is 28 and daysIn(2000,
        // 2) is 29.
        return m == 2 && leap ? 29 : DAYS[m - 1];
    };
    while (year < 2200)
    {
        ASSERT_EQ(day.Year(), year);
        ASSERT_EQ(day.Month(), month);
        ASSERT_EQ(day.Day(), dayOfMonth);
        day = day.AddDays(1);
        // Carries like an odometer: after 31 December the day becomes 32, which resets it to 1 and
        // pushes the month to 13, which resets to 1 and raises the year.
        if (++dayOfMonth > daysIn(year, month))
        {
            dayOfMonth = 1;
            if (++month > 12)
            {
                month = 1;
                ++year;
            }
        }
    }
}

TEST(DateTimeTest, DaysThatDoNotExistAreRefused)
{
    struct Case
    {
        int year, month, day, hour, minute, second;
    };
    // Each entry has a single part out of range, mostly by one step. 1900 divides by 100 but not
    // by 400, so it has no 29 February, and neither hour 24 nor second 60 rolls over into the next
    // unit.
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {0, 1, 1, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day) + " " + std::to_string(c.hour) + ":" +
                     std::to_string(c.minute) + ":" + std::to_string(c.second));
        // FromParts reports a bad date as an empty optional, whereas the arithmetic below throws.
        EXPECT_FALSE(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second));
    }
}

TEST(DateTimeTest, ArithmeticOutsideTheCalendarThrows)
{
    // Valid tick counts run from 0 to MAX_TICKS, both included; these two lines probe one step
    // past each end.
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MAX_TICKS + 1), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(At(9999, 12, 31).AddDays(1), std::out_of_range);
    // This sum does not fit into 64 bits, so it must be caught as out of range and not wrap round
    // to a negative count.
    EXPECT_THROW(At(2024, 1, 1) + TimeSpan(INT64_MAX), std::out_of_range);
    EXPECT_EQ(At(2024, 2, 28).AddDays(1), At(2024, 2, 29));
    // 2024 is a leap year, so 29 February lies between these dates and the difference is two days.
    EXPECT_EQ(At(2024, 3, 1) - At(2024, 2, 28), TimeSpan(2 * TimeSpan::TICKS_PER_DAY));
}

struct ParseCase
{
    const char* name;
    const char* text;
    const char* pattern;
    // Empty when the text must be refused, which also selects the check made on the error message.
    std::optional<DateTime> expected;
};

class DateTimeParseTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(DateTimeParseTest, ReadsOnlyTextThatMatchesExactly)
{
    const ParseCase& c = GetParam();
    std::string error;
    const std::optional<DateTime> parsed = DateTime::ParseExact(c.text, c.pattern, &error);
    EXPECT_EQ(parsed, c.expected);
    if (c.expected)
    {
        EXPECT_EQ(error, "");
    }
    else
    {
        // A refusal must quote the offending text, so that a message in a log shows what was read.
        EXPECT_NE(error.find(std::string("\"") + c.text + "\""), std::string::npos) << error;
    }
}

// MM takes exactly two digits, so 2024-1-01 fails, while d accepts the 17 in 3/17/2024. The whole
// text must be used up: NineDigits leaves one digit over and TrailingZone a Z. MMMM can be written
// but not read, and parsing with it gives an error instead of an exception.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeParseTest,
    testing::Values(
        ParseCase{"Sortable", "2024-03-07T09:05:02", "yyyy-MM-ddTHH:mm:ss",
                  At(2024, 3, 7, 9, 5, 2)},
        ParseCase{"SortableQuoted", "2024-03-07T09:05:02", "yyyy'-'MM'-'dd'T'HH':'mm':'ss",
                  At(2024, 3, 7, 9, 5, 2)},
        ParseCase{"Compact", "20240229", "yyyyMMdd", At(2024, 2, 29)},
        ParseCase{"FirstDay", "00010101", "yyyyMMdd", DateTime()},
        ParseCase{"OneLetterFieldsTakeOneOrTwoDigits", "3/17/2024", "M/d/yyyy", At(2024, 3, 17)},
        ParseCase{"NoSuchLeapDay", "20230229", "yyyyMMdd", std::nullopt},
        ParseCase{"ThirteenthMonth", "2024-13-01T00:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"HourTwentyFour", "2024-01-01T24:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"OneDigitMonth", "2024-1-01T00:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"SpaceForT", "2024-01-01 00:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"TrailingZone", "2024-01-01T00:00:00Z", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"CutShort", "2024-01-01T00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"SevenDigits", "2024031", "yyyyMMdd", std::nullopt},
        ParseCase{"NineDigits", "202403071", "yyyyMMdd", std::nullopt},
        ParseCase{"Signed", "+2024-01-01T00:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt},
        ParseCase{"Letters", "2024O307", "yyyyMMdd", std::nullopt},
        ParseCase{"Empty", "", "yyyyMMdd", std::nullopt},
        ParseCase{"UnreadablePattern", "March 07", "MMMM dd", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(DateTimeTest, WhatIsWrittenReadsBackTheSame)
{
    for (const DateTime date : {DateTime(), At(1999, 12, 31, 23, 59, 59), At(2024, 2, 29, 12)})
    {
        for (const char* pattern : {"yyyy-MM-ddTHH:mm:ss", "yyyy'-'MM'-'dd'T'HH':'mm':'ss"})
        {
            SCOPED_TRACE(pattern);
            EXPECT_EQ(DateTime::ParseExact(date.Format(pattern), pattern), date);
        }
        // This pattern carries no time, so 1999-12-31T23:59:59 comes back as midnight of that day
        // and is compared with the date part alone.
        EXPECT_EQ(DateTime::ParseExact(date.Format("yyyyMMdd"), "yyyyMMdd"), date.Date());
    }
}

// Local time is UTC moved by the zone's offset, with the sign the zone gives it.
TEST(DateTimeTest, LocalTimeIsUtcShiftedByTheZoneOffset)
{
    const char* previous = std::getenv("TZ");
    // Copies the text, because the pointer from getenv may no longer be valid once setenv has run.
    const std::optional<std::string> saved =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    struct Case
    {
        const char* zone;
        std::int64_t offsetMinutes;
    };
    // POSIX zone strings count westward, opposite to the offset: XST-5:30 is 330 minutes ahead of
    // UTC and YST8 is 480 behind.
    for (const Case c : {Case{"UTC0", 0}, Case{"XST-5:30", 330}, Case{"YST8", -480}})
    {
        SCOPED_TRACE(c.zone);
        setenv("TZ", c.zone, 1);
        // Makes the C library take up the new TZ value.
        tzset();
        // UTC is read first, so the time passing between the readings can only make the shift
        // larger, never negative.
        const DateTime utc = DateTime::UtcNow();
        const DateTime local = DateTime::Now();
        const std::int64_t shift =
            (local - utc).Ticks() - c.offsetMinutes * TimeSpan::TICKS_PER_MINUTE;
        // The two readings are a moment apart; allow a second for a slow machine.
        EXPECT_GE(shift, 0);
        EXPECT_LT(shift, TimeSpan::TICKS_PER_SECOND);
    }
    // Later tests share this environment, so the variable gets its old value back or is removed if
    // it was not set. The checks above are EXPECT, not ASSERT, so a failed one still reaches this
    // point.
    if (saved)
    {
        setenv("TZ", saved->c_str(), 1);
    }
    else
    {
        unsetenv("TZ");
    }
    tzset();
}

struct SpanCase
{
    const char* name;
    TimeSpan span;
    const char* pattern;
    const char* expected;
};

class TimeSpanFormatTest : public testing::TestWithParam<SpanCase>
{
};

TEST_P(TimeSpanFormatTest, WritesThePattern)
{
    const SpanCase& c = GetParam();
    EXPECT_EQ(c.span.Format(c.pattern), c.expected);
}

constexpr std::int64_t HOUR = TimeSpan::TICKS_PER_HOUR;
constexpr std::int64_t MINUTE = TimeSpan::TICKS_PER_MINUTE;
constexpr std::int64_t SECOND = TimeSpan::TICKS_PER_SECOND;

// hh is the hour within the day, so 25 hours show as 01 unless d is asked for; 49 hours are two
// days and one hour, written 2.01:00 with an escaped dot. FractionsAreDropped is one tick short of
// a minute and is still not rounded up. Negative spans are written without a sign.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TimeSpanFormatTest,
    testing::Values(
        SpanCase{"Zero", TimeSpan(), "hh:mm:ss", "00:00:00"},
        SpanCase{"HoursMinutesSeconds", TimeSpan(HOUR + MINUTE + SECOND), "hh:mm:ss", "01:01:01"},
        SpanCase{"FractionsAreDropped", TimeSpan(59 * SECOND + 9'999'999), "hh:mm:ss", "00:00:59"},
        SpanCase{"LastSecondOfADay", TimeSpan(24 * HOUR - SECOND), "hh:mm:ss", "23:59:59"},
        SpanCase{"WholeDaysAreNotShown", TimeSpan(25 * HOUR + 2 * MINUTE), "hh:mm:ss", "01:02:00"},
        SpanCase{"DaysWhenAsked", TimeSpan(49 * HOUR), "d\\.hh:mm", "2.01:00"},
        SpanCase{"HoursAndMinutes", TimeSpan(90 * MINUTE), "hh:mm", "01:30"},
        SpanCase{"NegativeSpansShowTheirSize", TimeSpan(-(HOUR + MINUTE + SECOND)), "hh:mm:ss",
                 "01:01:01"}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

TEST(TimeSpanTest, UnknownFieldsAreRefused)
{
    // Spans have their own set of fields: HH:mm is valid for a DateTime but refused here.
    for (const char* pattern : {"hh:mm:ss.fff", "hhh", "HH:mm", "mm:ss tt"})
    {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(TimeSpan(HOUR).Format(pattern), std::invalid_argument);
    }
}

} // namespace
