// An upgrade record: one kind's level, its limits and its unlock price. The records are
// plain data kept by the DataManager and saved together as one JSON list; each kind
// prices its next level and computes its attribute (the value the game reads from it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/economy/DataType.h"

class DataBase {
public:
    int32_t id = 0;          // the kind's position in DataType order
    int32_t categoryId = 0;  // no kind sets it
    DataType type = DataType::SpeedData;
    int32_t level = 0;
    int32_t maxLevel = 0;     // no purchase beyond it
    int32_t unlockLevel = 0;  // shown on a locked row
    bool isunlock = false;    // false until the first purchase
    int32_t unlockPrice = 0;  // what the first purchase costs, for kinds that have one

    DataBase() = default;
    virtual ~DataBase() = default;

    bool IsLevelMax() const;
    // The price of the next level (0 for a plain record).
    virtual int32_t LevelUpCost() const;
    // The kind's value at the current level (0 for a plain record).
    virtual double Attribute() const;
    // The attribute as a player reads it.
    virtual std::string AttributeStr() const;
    // Buys the next level with coins from the wallet and saves every record; false (and
    // nothing changed) at the maximum or with too few coins.
    virtual bool LevelUp();

    // What the next purchase takes from the wallet: the unlock price for a kind that has
    // one and is still locked, else the level price. A kind without an unlock price pays
    // the level price from its first purchase on, as its button shows.
    int32_t NextPrice() const;

    // A fresh record of the kind with its defaults.
    static std::unique_ptr<DataBase> Create(DataType type);
};
