/*
 * Keeps the round under way in three stored values and rebuilds everything from them at each call,
 * with no state in memory. LevelBegan stamps the start once, LevelPassed records stars, and
 * passing the last level sums up the round and clears the store for the next.
 */
#include "game/core/RoundProgress.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"

namespace {

constexpr char kNotPassed = '-';

// The round's stars as stored, one character per level (a stored text that is not ours
// reads as nothing passed).
std::string StoredStars() {
    std::string stars = gw::Prefs().GetString(RoundProgress::roundStarsKey, "");
    const bool ours = std::all_of(stars.begin(), stars.end(),
                                  [](char c) { return c == kNotPassed || (c >= '0' && c <= '3'); });
    return ours ? stars : std::string{};
}

}  // namespace

int RoundProgress::Round() {
    return std::max(1, gw::Prefs().GetInt(roundNumKey, 1));
}

// Levels not passed yet add nothing: "3-2" gives 5.
int RoundProgress::Stars() {
    int sum = 0;
    for (char c : StoredStars())
        if (c != kNotPassed) sum += c - '0';
    return sum;
}

void RoundProgress::LevelBegan() {
    if (gw::Prefs().GetString(roundStartKey, "").empty())
        gw::Prefs().SetString(roundStartKey, gw::LocalClock().Now().ToString());
}

std::optional<RoundProgress::Finished> RoundProgress::LevelPassed(int levelNum, int levelCount,
                                                                  int stars) {
    if (levelNum < 1 || levelCount < 1 || levelNum > levelCount) return std::nullopt;
    // Covers a pass with no start stored, so a start exists before the round is summed up.
    LevelBegan();
    std::string digits = StoredStars();
    // Pads a short text with "-" up to the level count; a longer one is kept as it is.
    if (digits.size() < static_cast<size_t>(levelCount))
        digits.resize(static_cast<size_t>(levelCount), kNotPassed);
    char& slot = digits[static_cast<size_t>(levelNum - 1)];
    const char now = static_cast<char>('0' + std::clamp(stars, 0, 3));
    // A replay can raise a level's stars but not lower them.
    if (slot == kNotPassed || slot < now) slot = now;
    gw::Prefs().SetString(roundStarsKey, digits);
    if (levelNum != levelCount) return std::nullopt;

    Finished finished;
    // Number, stars and start are read here, before the resets below wipe them.
    finished.round = Round();
    finished.stars = Stars();
    finished.levels = levelCount;
    const auto began = gw::DateTime::Parse(gw::Prefs().GetString(roundStartKey, ""));
    // A clock set back during the round would give a negative time; it counts as 0.
    if (began)
        finished.seconds = std::max<int64_t>(0, (gw::LocalClock().Now() - *began).totalSeconds);
    // The next round starts with nothing passed; its clock starts with its first level.
    gw::Prefs().SetInt(roundNumKey, finished.round + 1);
    gw::Prefs().SetString(roundStarsKey, "");
    gw::Prefs().SetString(roundStartKey, "");
    return finished;
}

// Shows the two largest units and drops the rest without rounding: 273600 s is "3 days 4 h", 7500
// s is "2 h 05 min", 750 s is "12 min 30 s".
std::string RoundProgress::DurationText(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    const int64_t days = seconds / 86400, hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60, rest = seconds % 60;
    auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (days > 0)
        return std::to_string(days) + (days == 1 ? " day " : " days ") + std::to_string(hours) +
               " h";
    if (hours > 0) return std::to_string(hours) + " h " + two(minutes) + " min";
    if (minutes > 0) return std::to_string(minutes) + " min " + two(rest) + " s";
    return std::to_string(rest) + " s";
}
