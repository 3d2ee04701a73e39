#include "game/economy/DataBase.h"

#include <cstdio>

#include "engine/platform/PrefStore.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/UpgradeRecords.h"

bool DataBase::IsLevelMax() const {
    return level >= maxLevel;
}

int32_t DataBase::LevelUpCost() const {
    return 0;
}

double DataBase::Attribute() const {
    return 0.0;
}

std::string DataBase::AttributeStr() const {
    // The general form of a double: up to 15 significant digits, no group separators.
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", Attribute());
    return text;
}

int32_t DataBase::NextPrice() const {
    // The first purchase costs unlockPrice if that is above 0; otherwise, and once unlocked,
    // LevelUpCost decides.
    if (!isunlock && unlockPrice > 0) return unlockPrice;
    return LevelUpCost();
}

bool DataBase::LevelUp() {
    const int32_t price = NextPrice();
    if (IsLevelMax()) return false;
    // A price below 0 would pay the player; no kind has one, and none is ever taken.
    if (price < 0 || CoinManager::coin() < gw::BigInt(price)) return false;
    // The coins and the record are saved in one transaction: a kill keeps both or neither.
    gw::PrefTransaction purchase;
    isunlock = true;
    ++level;
    CoinManager::AddCoin(-gw::BigInt(price));
    if (DataManager* manager = DataManager::Instance.Get()) manager->SaveData();
    return true;
}

std::unique_ptr<DataBase> DataBase::Create(DataType type) {
    const auto id = static_cast<int32_t>(type);
    switch (type) {
        case DataType::SpeedData:
            return std::make_unique<SpeedData>(id);
        case DataType::PriceData:
            return std::make_unique<PriceData>(id);
        case DataType::OfflineData:
            return std::make_unique<OfflineData>(id);
        case DataType::EarningObjectData:
            return std::make_unique<EarningObjectData>(id);
    }
    // Reached only by a value that names no kind; callers must check for null, as LowestLevel
    // does.
    return nullptr;
}
