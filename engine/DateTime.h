#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The texts and patterns a language uses to write dates: month names, the morning and
// afternoon designators, and its short date and short time patterns. A later language can
// supply its own table.
struct DateTimeFormatInfo
{
    std::array<std::string, 12> monthNames;
    std::string amDesignator;
    std::string pmDesignator;
    std::string shortDatePattern;
    std::string shortTimePattern;

    static const DateTimeFormatInfo& EnglishUnitedStates();
    // The culture dates are written in; the desktop build always uses English (United States).
    static const DateTimeFormatInfo& Current();
};

// A signed length of time in 100-nanosecond ticks.
class TimeSpan
{
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static constexpr TimeSpan FromSeconds(std::int64_t seconds)
    {
        return TimeSpan(seconds * TICKS_PER_SECOND);
    }

    constexpr std::int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    // The components of the span; negative for a negative span.
    std::int64_t Days() const { return _ticks / TICKS_PER_DAY; }
    int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    // Writes the span with a custom pattern: "d" (whole days, padded to the run's length), "h",
    // "hh" (the hours part, 0 to 23: whole days are not included), "m", "mm", "s", "ss", quoted
    // literals and a backslash escape; other non-letter characters are copied. The sign is not
    // written. Throws std::invalid_argument for any other letter.
    std::string Format(std::string_view pattern) const;

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b)
    {
        return TimeSpan(a._ticks + b._ticks);
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b)
    {
        return TimeSpan(a._ticks - b._ticks);
    }

private:
    std::int64_t _ticks = 0;
};

// A calendar date and time of day, counted in 100-nanosecond ticks since
// 0001-01-01T00:00:00 on the proleptic Gregorian calendar (the "lastModified" stamps of saves).
// It records no time zone: UtcNow and Now give the same instant in two zones.
class DateTime
{
public:
    static constexpr std::int64_t MIN_TICKS = 0;
    // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside 0001-01-01 to 9999-12-31.
    static DateTime FromTicks(std::int64_t ticks);
    // None for a date or time that does not exist (2023-02-29, 24:00:00, year 0).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);

    static DateTime UtcNow();
    // The wall-clock time of the machine's time zone.
    static DateTime Now();

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TICKS_PER_DAY); }
    // Throws std::out_of_range when the result leaves the calendar's range.
    DateTime AddDays(int days) const;

    // Writes the date with a custom pattern: "yyyy" (and "y", "yy" for the last two digits),
    // "M", "MM", "MMMM" (the month's name from the table), "d", "dd", "H", "HH", "h", "hh"
    // (12-hour clock), "m", "mm", "s", "ss", "t", "tt" (the designator), quoted literals ('T'
    // or "T") and a backslash escape; other characters are copied. Throws std::invalid_argument
    // for a letter it does not know, so a mistyped pattern is caught where it is written.
    std::string Format(std::string_view pattern,
                       const DateTimeFormatInfo& info = DateTimeFormatInfo::Current()) const;

    // Reads text written with one of the numeric patterns above ("yyyy-MM-ddTHH:mm:ss",
    // "yyyyMMdd"). The whole text must match: two-letter fields take exactly two digits, "yyyy"
    // four, one-letter fields one or two. None, with the reason in error when given, for text
    // that does not match or names a date that does not exist.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              std::string* error = nullptr);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    // Throws std::out_of_range when the result leaves the calendar's range.
    friend DateTime operator+(DateTime a, TimeSpan b);

private:
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

} // namespace engine
