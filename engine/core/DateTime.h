// Local calendar dates and times to the second, as the game stores them: the text forms
// "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd", and differences between two of them.
// Arithmetic is on the calendar (no time zones): the game only compares local times.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

// A signed duration in whole seconds.
struct TimeSpan {
    int64_t totalSeconds = 0;

    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    bool IsValid() const;  // years 1 to 9999, a real calendar day, 00:00:00 to 23:59:59

    std::string ToString() const;    // "yyyy-MM-dd HH:mm:ss"
    std::string DateString() const;  // "yyyy-MM-dd"
    // Either text form ("yyyy-MM-dd" is midnight); anything else, or a day that does not
    // exist (2026-02-30, 24:00:00), gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseDate(std::string_view text);

    // Seconds since 1970-01-01 00:00:00 on the same calendar, and back.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * 86400); }
    DateTime Date() const { return DateTime{year, month, day, 0, 0, 0}; }

    TimeSpan operator-(const DateTime& earlier) const {
        return TimeSpan{ToSeconds() - earlier.ToSeconds()};
    }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace gw
