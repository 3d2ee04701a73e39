// The daily shifts: every day of a year passes the content check, a date always gives the
// same day, and the week sets what a day asks.
#include <gtest/gtest.h>

#include <set>

#include "app/CheckContent.h"
#include "game/content/levels/DailyLevels.h"

namespace levels {
namespace {

using gw::DateTime;

std::vector<DateTime> DaysOf(int year) {
    std::vector<DateTime> days;
    for (DateTime d{year, 1, 1}; d.year == year; d = d.AddDays(1)) days.push_back(d);
    return days;
}

TEST(DailyLevels, EveryDayOfAYearPassesTheContentCheckAndTheWeekSetsItsKind) {
    std::set<std::string> meanings;
    for (const DateTime& date : DaysOf(2027)) {
        SCOPED_TRACE(date.DateString());
        const auto day = DailyLevelOn(date);
        ASSERT_TRUE(day);
        EXPECT_EQ(day->date, date.DateString());
        EXPECT_TRUE(gw::CheckDailyLevel(*day).empty()) << gw::CheckDailyLevel(*day).front();
        const LevelRecord& record = *day->levels.Levels().front().record;
        const bool two = day->meaning.find(" and ") != std::string::npos;
        const std::set<std::string> tools{"Lv3", "Lv22", "Lv24"}, readings{"Lv5", "Lv11", "Lv20"};
        switch (DayOfWeek(date)) {
            case 0:  // Monday: one plain condition
            case 1:  // Tuesday: the same among near props
                EXPECT_FALSE(two);
                EXPECT_EQ(record.className, "Daily");
                EXPECT_TRUE(record.readings.empty());
                break;
            case 2:
                EXPECT_TRUE(readings.count(record.className)) << record.className;
                EXPECT_EQ(record.readings.size(), 8u);
                break;
            case 3:
            case 6:
                EXPECT_TRUE(two) << day->meaning;
                break;
            case 4:
                EXPECT_TRUE(tools.count(record.className)) << record.className;
                EXPECT_EQ(record.rules.form, AdmitForm::Flagged);
                break;
            case 5:
                EXPECT_EQ(record.className, "Lv19");
                break;
        }
        meanings.insert(day->meaning);
    }
    EXPECT_GT(meanings.size(), 30u);  // a year is not the same few days over and over
}

TEST(DailyLevels, ADateGivesTheSameDayEveryTimeAndNeighbouringDatesDiffer) {
    const DateTime date{2027, 3, 17};
    const auto once = DailyLevelOn(date), again = DailyLevelOn(date);
    ASSERT_TRUE(once && again);
    EXPECT_EQ(once->record, again->record);
    EXPECT_EQ(once->seed, again->seed);
    EXPECT_GE(once->seed, 20270317);  // a draw that failed moves on to the next seed
    const auto nextWeek = DailyLevelOn(date.AddDays(7));
    ASSERT_TRUE(nextWeek);
    EXPECT_NE(once->record, nextWeek->record);
    EXPECT_FALSE(DailyLevelOn(DateTime{2027, 2, 30}));
}

TEST(DailyLevels, TheWeekStartsOnMonday) {
    EXPECT_EQ(DayOfWeek(DateTime{2027, 1, 4}), 0);   // a Monday
    EXPECT_EQ(DayOfWeek(DateTime{2027, 1, 10}), 6);  // a Sunday
    EXPECT_EQ(DayOfWeek(DateTime{1969, 12, 29}), 0);
}

}  // namespace
}  // namespace levels
