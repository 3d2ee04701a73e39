// The four upgrade kinds with their defaults, prices and attributes.
#pragma once

#include "game/economy/DataBase.h"

// The growth speed of the idle earners: 1, and 0.5 more per level.
class SpeedData : public DataBase {
public:
    static constexpr DataType kind = DataType::SpeedData;
    SpeedData() = default;
    explicit SpeedData(int32_t id);
    int32_t LevelUpCost() const override;
    double Attribute() const override;
};

// The coins one idle earner pays per cycle; its level also raises the town's buildings.
class PriceData : public DataBase {
public:
    static constexpr DataType kind = DataType::PriceData;
    PriceData() = default;
    explicit PriceData(int32_t id);
    int32_t LevelUpCost() const override;
    double Attribute() const override;
    std::string AttributeStr() const override;  // in coins' short form
};

// The value of the time away: 10, and 0.8 more per level.
class OfflineData : public DataBase {
public:
    static constexpr DataType kind = DataType::OfflineData;
    OfflineData() = default;
    explicit OfflineData(int32_t id);
    int32_t LevelUpCost() const override;
    double Attribute() const override;
};

// How many idle earners stand beside the booth: the level + 1. Locked at first, it is
// bought open with its unlock price.
class EarningObjectData : public DataBase {
public:
    static constexpr DataType kind = DataType::EarningObjectData;
    EarningObjectData() = default;
    explicit EarningObjectData(int32_t id);
    int32_t LevelUpCost() const override;
    double Attribute() const override;
};
