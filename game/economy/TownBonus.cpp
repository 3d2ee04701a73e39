/*
 * Turns the upgrade levels and the standing decorations into a coin bonus. Current gathers the
 * inputs, Payment and PerMinute turn them into a minute's earning, and ForThreeStars raises and
 * caps that. Only Current reads the game's state; the calculations use just the TownEarning they
 * are given.
 */
#include "game/economy/TownBonus.h"

#include <algorithm>
#include <cmath>

#include "game/economy/DataManager.h"
#include "game/economy/TownDecorations.h"
#include "game/economy/UpgradeRecords.h"

namespace town_bonus {

namespace {
// A flight carries the bonus beside the reward in 32-bit shares.
constexpr int64_t kMostBonus = 1'000'000'000;
}  // namespace

int64_t Payment(const TownEarning& town) {
    return town.pay + static_cast<int64_t>(town.pay) * town.earnerPayPercent / 100;
}

int64_t PerMinute(const TownEarning& town) {
    // Payments per minute: 60 s over a cycle of 10 / (sqrt(3) * speed) seconds.
    const double cycles = 6.0 * std::sqrt(3.0) * town.speed;
    // Rounded down once, after the whole product, so parts of a cycle count: the default town
    // makes about 10.39 cycles of 100 coins, which gives 1039.
    return static_cast<int64_t>(
        std::floor(cycles * static_cast<double>(Payment(town) * town.earners)));
}

int32_t ForThreeStars(const TownEarning& town) {
    const int64_t bonus = TownDecorations::Raised(PerMinute(town), town.townBonusPercent);
    // Clamped while still 64 bits wide, as narrowing a larger value first would change it.
    return static_cast<int32_t>(std::clamp<int64_t>(bonus, 0, kMostBonus));
}

TownEarning Current() {
    TownEarning town;
    // A record that is not found leaves the TownEarning default in place.
    if (const auto* speed = DataManager::GetData<SpeedData>()) town.speed = speed->Attribute();
    if (const auto* pay = DataManager::GetData<PriceData>())
        town.pay = static_cast<int32_t>(pay->Attribute());
    if (const auto* earners = DataManager::GetData<EarningObjectData>())
        town.earners = static_cast<int32_t>(earners->Attribute());
    town.earnerPayPercent = TownDecorations::BonusPercent(DecorBonus::EarnerPay);
    town.townBonusPercent = TownDecorations::BonusPercent(DecorBonus::TownBonus);
    return town;
}

}  // namespace town_bonus
