/*
 * Converts between calendar fields, their fixed-width text and a count of seconds. The parsers
 * check punctuation and digits first and leave the real calendar to IsValid. Arithmetic goes
 * through ToSeconds and FromSeconds, which split the work into whole days, handled by the two
 * civil-date helpers, and the time within the day.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace gw {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Counting years from March puts the leap day last, so month lengths before it don't depend on
    // the year. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil. Day 0 gives era 4 and doe 135080, then yoe 369, doy 306 and mp 10, which
// is January; the last line adds the year back for January and February, giving 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so that the last day of a leap year doesn't
    // spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // Plain division rounds toward zero; this takes one off when the signs differ and a remainder
    // is left, so -1 / 86400 gives -1 rather than 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly `count` digits at text[at...].
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    // On a bad character `out` keeps the digits read so far, so callers must drop it when this
    // returns false.
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range gives 0 days, which also keeps the table index in bounds.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

std::string DateTime::DateString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    // The time fields stay at midnight, as only the date is read.
    DateTime t{};
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, t.year) ||
        !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day))
        return std::nullopt;
    if (!t.IsValid()) return std::nullopt;
    return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() == 10) return ParseDate(text);
    // The length is tested first, so the fixed positions after it are within the text.
    if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    std::optional<DateTime> t = ParseDate(text.substr(0, 10));
    if (!t || !Digits(text, 11, 2, t->hour) || !Digits(text, 14, 2, t->minute) ||
        !Digits(text, 17, 2, t->second) || !t->IsValid())
        return std::nullopt;
    return t;
}

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, 86400);
    // Because days is rounded down, rest lies in 0 to 86399 even before 1970: -1 second gives day
    // -1 and rest 86399, which is 1969-12-31 23:59:59.
    const int64_t rest = seconds - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

}  // namespace gw
