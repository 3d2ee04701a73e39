#include "game/core/DailyShift.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"
#include "game/Constants.h"

namespace {

// Whole days from `earlier` to `later`; none when either is no date.
std::optional<int64_t> DaysBetween(const std::string& earlier, const std::string& later) {
    const auto a = gw::DateTime::ParseDate(earlier), b = gw::DateTime::ParseDate(later);
    if (!a || !b) return std::nullopt;
    return (*b - *a).totalSeconds / 86400;
}

}  // namespace

bool DailyShift::Unlocked() {
    // Read as stored: a number that the level grid heals (and says so) is below it anyway.
    return gw::Prefs().GetInt(Constants::bestLevelNum, 1) > kUnlockedAfter;
}

std::string DailyShift::Today() {
    return gw::LocalClock().Now().DateString();
}

int DailyShift::StarsOn(const std::string& date) {
    return std::clamp(gw::Prefs().GetInt(starsKeyPrefix + date, 0), 0, 3);
}

int DailyShift::Streak() {
    const auto since = DaysBetween(gw::Prefs().GetString(lastDayKey, ""), Today());
    if (!since || *since < 0 || *since > 1) return 0;
    return std::max(0, gw::Prefs().GetInt(streakKey, 0));
}

void DailyShift::Passed(const std::string& date, int stars) {
    if (!gw::DateTime::ParseDate(date)) return;
    const std::string key = starsKeyPrefix + date;
    if (stars > gw::Prefs().GetInt(key, 0)) gw::Prefs().SetInt(key, std::clamp(stars, 0, 3));
    const std::string last = gw::Prefs().GetString(lastDayKey, "");
    const auto since = DaysBetween(last, date);
    if (since && *since == 0) return;  // today's shift again: the streak stands
    if (since && *since < 0) return;   // an older day than the last one played
    const int streak = since && *since == 1 ? std::max(0, gw::Prefs().GetInt(streakKey, 0)) + 1 : 1;
    gw::Prefs().SetInt(streakKey, streak);
    gw::Prefs().SetString(lastDayKey, date);
}

int DailyShift::LevelFileStars(const std::string& name) {
    return std::clamp(gw::Prefs().GetInt(fileStarsKeyPrefix + name, 0), 0, 3);
}

void DailyShift::LevelFilePassed(const std::string& name, int stars) {
    const std::string key = fileStarsKeyPrefix + name;
    if (stars > gw::Prefs().GetInt(key, 0)) gw::Prefs().SetInt(key, std::clamp(stars, 0, 3));
}
