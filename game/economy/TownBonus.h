// The town bonus of a three-star pass: one minute of what the town's earners pay now,
// paid beside the level's own reward so that playing well stays worth more than waiting.
#pragma once

#include <cstdint>

struct TownEarning {
    double speed = 1.0;        // the earners' speed factor
    int32_t pay = 100;         // one earner's payment
    int32_t earners = 1;       // how many earners stand
    int earnerPayPercent = 0;  // what the decorations add to each payment
    int townBonusPercent = 0;  // what the decorations add to the bonus
};

namespace town_bonus {
// One earner's payment with the decorations' share beside it.
int64_t Payment(const TownEarning& town);
// What the earners pay in a minute: a cycle lasts 10 / (sqrt(3) * speed) seconds.
int64_t PerMinute(const TownEarning& town);
// The bonus of a three-star pass: a minute's earning raised by the decorations, at most
// what one coin flight carries.
int32_t ForThreeStars(const TownEarning& town);
// The town as the upgrades and the decorations stand now.
TownEarning Current();
}  // namespace town_bonus
