/*
 * Checks calendar times and the clocks that supply them: text in both forms, days that do not
 * exist, steps across month and year ends, and the clock the game can have replaced. Most expected
 * values are written as text, so the later tests rely on the parsing and formatting checked first.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace gw {
namespace {

TEST(DateTime, FormatsAndParsesBothForms) {
    const DateTime t{2026, 3, 7, 9, 5, 4};
    EXPECT_EQ(t.ToString(), "2026-03-07 09:05:04");
    EXPECT_EQ(t.DateString(), "2026-03-07");
    EXPECT_EQ(DateTime::Parse("2026-03-07 09:05:04"), t);
    EXPECT_EQ(DateTime::Parse("2026-03-07"), t.Date());
    EXPECT_EQ(DateTime::ParseDate("2026-03-07"), t.Date());
    // ParseDate takes a date alone, whereas Parse takes either form.
    EXPECT_FALSE(DateTime::ParseDate("2026-03-07 09:05:04"));
}

TEST(DateTime, RejectsDaysThatDoNotExistAndOtherShapes) {
    // Years divisible by 100 are leap years only if 400 divides them too, so 29 February is
    // refused in 1900 and accepted in 2000 below. Digits that are not ASCII and blanks at either
    // end are refused as well.
    const char* bad[] = {
        "2026-02-29",       "2026-02-30",           "2023-02-29",          "1900-02-29",
        "2026-04-31",       "2026-13-01",           "2026-00-10",          "2026-01-00",
        "0000-01-01",       "2026-01-01 24:00:00",  "2026-01-01 12:60:00", "2026-01-01 12:00:60",
        "2026-1-01",        "2026/01/01",           "2026-01-01T12:00:00", " 2026-01-01",
        "2026-01-01 12:00", "2026-01-01 12:00:00 ", "２０２６-01-01",      ""};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    for (const char* good : {"2024-02-29", "2000-02-29", "9999-12-31 23:59:59", "0001-01-01"})
        EXPECT_TRUE(DateTime::Parse(good)) << good;
}

TEST(DateTime, StepsOverMonthAndYearEnds) {
    const struct {
        const char* from;
        int64_t seconds;
        const char* to;
    } cases[] = {
        {"2026-12-31 23:59:59", 1, "2027-01-01 00:00:00"},
        {"2024-02-28 23:00:00", 3600, "2024-02-29 00:00:00"},
        {"2023-02-28 23:00:00", 3600, "2023-03-01 00:00:00"},
        {"2024-03-01 00:00:00", -1, "2024-02-29 23:59:59"},
        {"2000-03-01 00:00:00", -86400, "2000-02-29 00:00:00"},
        {"1900-03-01 00:00:00", -86400, "1900-02-28 00:00:00"},
        {"2024-01-01 00:00:00", -86400, "2023-12-31 00:00:00"},
        {"2026-04-30 12:00:00", 86400, "2026-05-01 12:00:00"},
        {"1969-12-31 23:59:59", 1, "1970-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::Parse(c.from)->AddSeconds(c.seconds).ToString(), c.to) << c.from;
        // The difference has to give back the step with its sign, so each row is checked in both
        // directions.
        EXPECT_EQ((*DateTime::Parse(c.to) - *DateTime::Parse(c.from)).totalSeconds, c.seconds);
    }
}

TEST(Clock, ManualClockMovesByTheStepsItIsGiven) {
    ManualClock clock(*DateTime::Parse("2026-12-31 23:59:58"));
    // Sixty times 1/60 need not add up to exactly 1 in floating point, yet the clock must show a
    // whole second more.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now().ToString(), "2026-12-31 23:59:59");
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now().ToString(), "2027-01-01 00:00:00");
}

TEST(Clock, TheInstalledClockIsTheOneTheGameReads) {
    ManualClock clock(*DateTime::Parse("2026-05-05 05:05:05"));
    SetLocalClock(&clock);
    EXPECT_EQ(LocalClock().Now().ToString(), "2026-05-05 05:05:05");
    // The installed clock is a local variable, so it has to be taken out before the test ends.
    // Afterwards a default clock with a valid time answers.
    SetLocalClock(nullptr);
    EXPECT_TRUE(LocalClock().Now().IsValid());
    StartedClock started(*DateTime::Parse("2026-05-05 05:05:05"));
    // This clock runs on from its start, so up to a second is allowed for the time between the two
    // lines.
    EXPECT_LE(started.Now() - *DateTime::Parse("2026-05-05 05:05:05"), TimeSpan{1});
}

}  // namespace
}  // namespace gw
