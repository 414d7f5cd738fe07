/*
 * Turns calendar dates and clock times into 100-nanosecond ticks counted from 0001-01-01 and back,
 * and writes and reads them by pattern. DayNumber and FromDayNumber are inverse conversions that
 * the date code builds on. Both Format methods and ParseExact walk a pattern the same way:
 * CopyLiteral takes quoted or escaped text first, then RunLength measures a run of one letter as a
 * field. A bad pattern makes Format throw, while ParseExact reports it as a failed read.
 */
#include "engine/DateTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine
{
namespace
{

// Days from 0001-01-01 to 1970-01-01, where the system clock counts from.
constexpr std::int64_t UNIX_EPOCH_DAYS = 719'162;
constexpr std::int64_t UNIX_EPOCH_TICKS = UNIX_EPOCH_DAYS * TimeSpan::TICKS_PER_DAY;
constexpr std::int64_t NANOSECONDS_PER_TICK = 100;

struct CivilDate
{
    int year;
    int month;
    int day;
};

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Howard Hinnant's days_from_civil, shifted so that day 0 is 0001-01-01.
std::int64_t DayNumber(int year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no later month.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // An era is 400 years, or 146097 days, after which the calendar repeats. The shift by 399
    // makes the division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthIndex = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before each month counted from March: 0 for March, 31 for April,
    // 61 for May. For 0001-01-01, monthIndex is 10 and dayOfYear 306, so the result is 306 -
    // 719468 + 719162 = 0.
    const std::int64_t dayOfYear = (153 * monthIndex + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + UNIX_EPOCH_DAYS;
}

CivilDate FromDayNumber(std::int64_t dayNumber)
{
    const std::int64_t z = dayNumber - UNIX_EPOCH_DAYS + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would give 400, a year too far.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 306 gives (1530 + 2) / 153 = 10, which is January. Indexes 10 and 11 fall in the next
    // calendar year, hence the 1 added to the year below.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Pads but never cuts: 7 at width 2 gives 07, and 123 at width 2 stays 123.
void AppendPadded(std::string& out, std::int64_t value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
    {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::size_t RunLength(std::string_view pattern, std::size_t at)
{
    std::size_t length = 1;
    while (at + length < pattern.size() && pattern[at + length] == pattern[at])
    {
        ++length;
    }
    return length;
}

[[noreturn]] void ThrowBadToken(std::string_view pattern, std::size_t at, std::size_t length)
{
    throw std::invalid_argument("Unsupported field \"" + std::string(pattern.substr(at, length)) +
                                "\" in the pattern \"" + std::string(pattern) + "\"");
}

// Copies a quoted literal or an escaped character starting at pattern[at] and returns the index
// after it; returns at unchanged when pattern[at] starts neither.
std::size_t CopyLiteral(std::string_view pattern, std::size_t at, std::string& out)
{
    const char c = pattern[at];
    if (c == '\\')
    {
        if (at + 1 >= pattern.size())
        {
            throw std::invalid_argument("The pattern \"" + std::string(pattern) +
                                        "\" ends with a lone backslash");
        }
        out.push_back(pattern[at + 1]);
        return at + 2;
    }
    if (c == '\'' || c == '"')
    {
        // Only the same kind of quote closes the literal, so a single quote may stand inside
        // double quotes. A backslash inside is copied like other text.
        const std::size_t close = pattern.find(c, at + 1);
        if (close == std::string_view::npos)
        {
            throw std::invalid_argument("The pattern \"" + std::string(pattern) +
                                        "\" has an unclosed quote");
        }
        out.append(pattern.substr(at + 1, close - at - 1));
        return close + 1;
    }
    return at;
}

void SetError(std::string* error, std::string text)
{
    if (error != nullptr)
    {
        *error = std::move(text);
    }
}

DateTime FromSystemTime(std::chrono::system_clock::time_point now, std::int64_t offsetSeconds)
{
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // The division drops what is finer than a tick. FromTicks then rejects a clock reading or
    // offset that leads outside the calendar.
    return DateTime::FromTicks(UNIX_EPOCH_TICKS + sinceEpoch / NANOSECONDS_PER_TICK +
                               offsetSeconds * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

const DateTimeFormatInfo& DateTimeFormatInfo::EnglishUnitedStates()
{
    static const DateTimeFormatInfo info{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        "AM",
        "PM",
        "M/d/yyyy",
        "h:mm tt",
    };
    return info;
}

const DateTimeFormatInfo& DateTimeFormatInfo::Current()
{
    return EnglishUnitedStates();
}

std::string TimeSpan::Format(std::string_view pattern) const
{
    // The sign is dropped: spans of -90 and 90 seconds give the same text. A caller that needs a
    // minus must add it.
    const std::int64_t magnitude = _ticks < 0 ? -_ticks : _ticks;
    const TimeSpan span(magnitude);
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size())
    {
        const std::size_t afterLiteral = CopyLiteral(pattern, i, out);
        if (afterLiteral != i)
        {
            i = afterLiteral;
            continue;
        }
        const char c = pattern[i];
        if (!IsLetter(c))
        {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t length = RunLength(pattern, i);
        // Letters without a meaning here throw, while DateTime::Format copies some of them, so
        // unit letters have to be quoted or escaped.
        if (c == 'd' && length <= 8)
        {
            AppendPadded(out, span.Days(), length);
        }
        else if (c == 'h' && length <= 2)
        {
            AppendPadded(out, span.Hours(), length);
        }
        else if (c == 'm' && length <= 2)
        {
            AppendPadded(out, span.Minutes(), length);
        }
        else if (c == 's' && length <= 2)
        {
            AppendPadded(out, span.Seconds(), length);
        }
        else
        {
            ThrowBadToken(pattern, i, length);
        }
        i += length;
    }
    return out;
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    if (ticks < MIN_TICKS || ticks > MAX_TICKS)
    {
        throw std::out_of_range("Date ticks out of range: " + std::to_string(ticks));
    }
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second)
{
    // The month test comes before DaysInMonth, which indexes its table by month. Nothing is
    // carried over: 29 February 2023, hour 24 and second 60 all give no value.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
    {
        return std::nullopt;
    }
    return DateTime(DayNumber(year, month, day) * TimeSpan::TICKS_PER_DAY +
                    hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
                    second * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::UtcNow()
{
    return FromSystemTime(std::chrono::system_clock::now(), 0);
}

DateTime DateTime::Now()
{
    // One reading serves both the offset and the result, so the offset belongs to the very instant
    // returned. The fraction of a second comes from now, as seconds has none.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    std::tm utc{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
    gmtime_s(&utc, &seconds);
#else
    localtime_r(&seconds, &local);
    gmtime_r(&seconds, &utc);
#endif
    // The zone's offset at this instant, from the two broken-down forms of the same second;
    // this works on every platform, unlike tm_gmtoff.
    const std::int64_t localSeconds =
        DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const std::int64_t utcSeconds =
        DayNumber(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 86400 + utc.tm_hour * 3600 +
        utc.tm_min * 60 + utc.tm_sec;
    // The day numbers matter when the two dates differ: 01:00 local on the 2nd against 23:00 UTC
    // on the 1st is 86400 + 3600 - 82800 = 7200 seconds.
    return FromSystemTime(now, localSeconds - utcSeconds);
}

// The division drops the time of day. Year, Month and Day each redo the whole conversion; Format
// converts once and keeps the parts.
int DateTime::Year() const
{
    return FromDayNumber(_ticks / TimeSpan::TICKS_PER_DAY).year;
}
int DateTime::Month() const
{
    return FromDayNumber(_ticks / TimeSpan::TICKS_PER_DAY).month;
}
int DateTime::Day() const
{
    return FromDayNumber(_ticks / TimeSpan::TICKS_PER_DAY).day;
}

DateTime DateTime::AddDays(int days) const
{
    return *this + TimeSpan(static_cast<std::int64_t>(days) * TimeSpan::TICKS_PER_DAY);
}

// Throws instead of clamping; both ends of the range can still be reached.
DateTime operator+(DateTime a, TimeSpan b)
{
    // Compared before adding, so a huge span cannot overflow the sum and wrap into range.
    if ((b.Ticks() > 0 && a._ticks > DateTime::MAX_TICKS - b.Ticks()) ||
        (b.Ticks() < 0 && a._ticks < DateTime::MIN_TICKS - b.Ticks()))
    {
        throw std::out_of_range("Date arithmetic leaves the calendar's range");
    }
    return DateTime(a._ticks + b.Ticks());
}

std::string DateTime::Format(std::string_view pattern, const DateTimeFormatInfo& info) const
{
    const CivilDate date = FromDayNumber(_ticks / TimeSpan::TICKS_PER_DAY);
    const int hour = Hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const std::string& designator = hour < 12 ? info.amDesignator : info.pmDesignator;

    std::string out;
    std::size_t i = 0;
    while (i < pattern.size())
    {
        const std::size_t afterLiteral = CopyLiteral(pattern, i, out);
        if (afterLiteral != i)
        {
            i = afterLiteral;
            continue;
        }
        const char c = pattern[i];
        if (!IsLetter(c))
        {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t length = RunLength(pattern, i);
        switch (c)
        {
        case 'y':
            // For 2007, y gives 7 and yy gives 07. Three or more letters write the full year, so
            // year 33 as yyyy is 0033.
            if (length <= 2)
            {
                AppendPadded(out, date.year % 100, length);
            }
            else
            {
                AppendPadded(out, date.year, length);
            }
            break;
        case 'M':
            if (length <= 2)
            {
                AppendPadded(out, date.month, length);
            }
            else if (length == 4)
            {
                // Names are stored from index 0 for January, while date.month starts at 1. Three
                // letters, or more than four, are refused below.
                out += info.monthNames[static_cast<std::size_t>(date.month - 1)];
            }
            else
            {
                ThrowBadToken(pattern, i, length);
            }
            break;
        case 'd':
        case 'H':
        case 'h':
        case 'm':
        case 's':
        {
            if (length > 2)
            {
                ThrowBadToken(pattern, i, length);
            }
            const int value = c == 'd'   ? date.day
                              : c == 'H' ? hour
                              : c == 'h' ? hour12
                              : c == 'm' ? Minute()
                                         : Second();
            AppendPadded(out, value, length);
            break;
        }
        case 't':
            if (length == 1)
            {
                out += designator.substr(0, 1);
            }
            else if (length == 2)
            {
                out += designator;
            }
            else
            {
                ThrowBadToken(pattern, i, length);
            }
            break;
        default:
            // Letters with no meaning to a date are copied, as in "yyyy-MM-ddTHH:mm:ss"; the
            // letters other formatters treat as fields (fractions, zones, eras) are refused so
            // that they are not silently written as text.
            if (c == 'f' || c == 'F' || c == 'z' || c == 'K' || c == 'g')
            {
                ThrowBadToken(pattern, i, length);
            }
            out.append(length, c);
            break;
        }
        i += length;
    }
    return out;
}

// Walks pattern and text together, with i in the one and at in the other. The parts are collected
// first and checked as a whole by FromParts, so a month of 13 fails only at the end.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             std::string* error)
{
    const auto fail = [&](const std::string& reason) -> std::optional<DateTime>
    {
        SetError(error, "Cannot read \"" + std::string(text) + "\" as \"" + std::string(pattern) +
                            "\": " + reason);
        return std::nullopt;
    };

    // Fields missing from the pattern keep these values, so reading 08:30 as HH:mm gives 08:30 on
    // 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::size_t at = 0;
    std::size_t i = 0;
    while (i < pattern.size())
    {
        std::string literal;
        std::size_t next = i;
        try
        {
            // The exception is turned into a failed read, so a bad pattern reaches the caller in
            // the same way as bad text.
            next = CopyLiteral(pattern, i, literal);
        }
        catch (const std::invalid_argument& e)
        {
            return fail(e.what());
        }
        const char c = pattern[i];
        const bool isField =
            next == i && (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's');
        if (!isField)
        {
            if (next == i)
            {
                // Refused, not matched as text, because DateTime::Format writes a value for h and
                // t and throws for the others.
                if (c == 'h' || c == 't' || c == 'f' || c == 'F' || c == 'z' || c == 'K' ||
                    c == 'g')
                {
                    return fail("the field '" + std::string(1, c) + "' cannot be read");
                }
                literal.push_back(c);
                next = i + 1;
            }
            // The index never passes the end of text, so substr cannot throw; near the end it
            // returns a shorter piece, which fails to match.
            if (text.substr(at, literal.size()) != literal)
            {
                return fail("expected \"" + literal + "\" at position " + std::to_string(at));
            }
            at += literal.size();
            i = next;
            continue;
        }

        const std::size_t length = RunLength(pattern, i);
        std::size_t minDigits = length;
        std::size_t maxDigits = length;
        if (c == 'y' && length != 4)
        {
            return fail("only the four-digit year \"yyyy\" can be read");
        }
        if (length > 2 && c != 'y')
        {
            return fail("the field \"" + std::string(pattern.substr(i, length)) +
                        "\" cannot be read");
        }
        if (length == 1)
        {
            // A single letter takes one or two digits, as many as there are: Md reads 123 as month
            // 12, day 3.
            maxDigits = 2;
        }
        std::size_t digits = 0;
        int value = 0;
        // At most four digits are read, so value cannot overflow. Only ASCII digits count; a sign
        // or space ends the field.
        while (digits < maxDigits && at + digits < text.size() && text[at + digits] >= '0' &&
               text[at + digits] <= '9')
        {
            value = value * 10 + (text[at + digits] - '0');
            ++digits;
        }
        if (digits < minDigits)
        {
            return fail("expected " + std::to_string(minDigits) + " digits at position " +
                        std::to_string(at));
        }
        at += digits;
        i += length;
        switch (c)
        {
        case 'y':
            year = value;
            break;
        case 'M':
            month = value;
            break;
        case 'd':
            day = value;
            break;
        case 'H':
            hour = value;
            break;
        case 'm':
            minute = value;
            break;
        // Only s is left here, since isField lets just six letters through. A field given twice
        // keeps its last value.
        default:
            second = value;
            break;
        }
    }
    // The pattern has run out, so leftover text is an error, trailing spaces included.
    if (at != text.size())
    {
        return fail("unexpected text after position " + std::to_string(at));
    }
    std::optional<DateTime> result = FromParts(year, month, day, hour, minute, second);
    if (!result)
    {
        return fail("no such date or time");
    }
    return result;
}

} // namespace engine
