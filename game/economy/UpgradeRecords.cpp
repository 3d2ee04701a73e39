/*
 * Defines the starting values, level prices and effects of the four upgrade kinds. Each
 * constructor taking an id fills the shared fields through SetDefaults; after that, LevelUpCost
 * and Attribute are computed from the current level alone, so changing the level is enough to
 * change both.
 */
#include "game/economy/UpgradeRecords.h"

#include "engine/core/BigInt.h"
#include "game/economy/CoinManager.h"

namespace {

void SetDefaults(DataBase& r, int32_t id, DataType type, int32_t level, int32_t maxLevel) {
    r.id = id;
    r.type = type;
    r.level = level;
    r.maxLevel = maxLevel;
}

// The level price of speed, price and offline: a quadratic in three bands, steeper from
// levels 10 and 20 on.
int32_t BandedCost(int32_t L) {
    // L is the level being left, so level 1 costs 99. The price jumps where a band begins: 2419 at
    // level 9 but 6355 at level 10, and 14131 at level 19 but 33684 at level 20.
    int32_t a = 99, b = 245, k = 5;
    if (L >= 20) {
        a = 358, b = 1354, k = 20;
    } else if (L >= 10) {
        a = 199, b = 584, k = 10;
    }
    return (k * L + b) * (L - 1) + a;
}

}  // namespace

SpeedData::SpeedData(int32_t id) {
    SetDefaults(*this, id, DataType::SpeedData, 1, 30);
}

int32_t SpeedData::LevelUpCost() const {
    return BandedCost(level);
}

double SpeedData::Attribute() const {
    return static_cast<double>(1.0f + 0.5f * static_cast<float>(level - 1));
}

PriceData::PriceData(int32_t id) {
    SetDefaults(*this, id, DataType::PriceData, 1, 10);
}

int32_t PriceData::LevelUpCost() const {
    return BandedCost(level);
}

double PriceData::Attribute() const {
    // The raise itself grows with the level: 100 at level 1, 134 at level 2 and 550 at level 10.
    return static_cast<double>(100 + (level - 1) * (2 * level + 30));
}

std::string PriceData::AttributeStr() const {
    return CoinManager::BigToString(gw::BigInt(static_cast<int>(Attribute())));
}

OfflineData::OfflineData(int32_t id) {
    SetDefaults(*this, id, DataType::OfflineData, 1, 30);
}

int32_t OfflineData::LevelUpCost() const {
    return BandedCost(level);
}

double OfflineData::Attribute() const {
    // Single precision on purpose: the stored and shown decimals carry its error.
    return static_cast<double>(10.0f + 0.8f * static_cast<float>(level - 1));
}

EarningObjectData::EarningObjectData(int32_t id) {
    // Starts at level 0, unlike the other kinds, and Attribute adds one, so levels 0 to 6 mean one
    // to seven earners.
    SetDefaults(*this, id, DataType::EarningObjectData, 0, 6);
    unlockLevel = 5;
    unlockPrice = 13160;
}

int32_t EarningObjectData::LevelUpCost() const {
    // The same formula as the top band of BandedCost, used without bands: 358 at level 1 and 1752
    // at level 2.
    return (20 * level + 1354) * (level - 1) + 358;
}

double EarningObjectData::Attribute() const {
    return static_cast<double>(level + 1);
}
