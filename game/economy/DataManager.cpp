#include "game/economy/DataManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

namespace {

// Used both after a purchase and after a start, so the wall stands or falls at the same level
// either way.
constexpr int kWallGoneLevel = 5;

gw::JsonRecord ToJson(const DataBase& r) {
    gw::JsonRecord json;
    json.Set("id", r.id);
    json.Set("categoryId", r.categoryId);
    json.Set("type", static_cast<int>(r.type));
    json.Set("level", r.level);
    json.Set("maxLevel", r.maxLevel);
    json.Set("unlockLevel", r.unlockLevel);
    json.Set("isunlock", r.isunlock);
    json.Set("unlockPrice", r.unlockPrice);
    return json;
}

}  // namespace

DataBase* DataManager::GetData(DataType type) {
    auto it = dataDict->find(type);
    return it == dataDict->end() ? nullptr : it->second.get();
}

void DataManager::OnCreate() {
    Instance = this;
    InitData();
    ApplyBuildings();
}

// The version of the stored list: this game's version also when it was stored as text
// (it is stored back as an integer); 0 when there is none; -1 for a text that is no number.
int DataManager::StoredVersion() {
    gw::PrefStore& prefs = gw::Prefs();
    if (prefs.KindOf(versionKey) != gw::PrefStore::Kind::Text) return prefs.GetInt(versionKey, 0);
    const int version = gw::HealedInt(prefs, versionKey, -1, INT_MIN, INT_MAX);
    return prefs.KindOf(versionKey) == gw::PrefStore::Kind::Int ? version : -1;
}

void DataManager::InitData() {
    // What loading heals is written back with the version, in one commit.
    gw::PrefTransaction load;
    dataList.clear();
    dataDict->clear();
    const int version = StoredVersion();
    if (version == versionId) {
        LoadData();
    } else {
        // A first launch, or a list of another version: every kind starts afresh, and a
        // list that was there is kept aside, not overwritten.
        if (gw::Prefs().HasKey(dataJsonKey)) {
            gw::Prefs().SetString(brokenDataJsonKey, gw::Prefs().GetString(dataJsonKey));
            gw::Log("upgrade records under " + dataJsonKey + " are of version " +
                    std::to_string(version) + ", not " + std::to_string(versionId) +
                    "; kept under " + brokenDataJsonKey + ", starting from the defaults");
        }
        for (DataType type : kDataTypes) dataList.push_back(DataBase::Create(type));
        SaveData();
        gw::Prefs().SetInt(versionKey, versionId);
    }
    for (const auto& record : dataList) dataDict.Value()[record->type] = record;
}

void DataManager::LoadData() {
    const std::string text = gw::Prefs().GetString(dataJsonKey, "");
    std::string why;
    std::optional<std::vector<gw::JsonRecord>> stored = gw::ParseJsonRecords(text, &why);
    bool healed = false;
    if (!stored) {
        // Keep what was there rather than losing it silently, and start from the defaults.
        gw::Prefs().SetString(brokenDataJsonKey, text);
        gw::Log("upgrade records under " + dataJsonKey + " are unreadable (" + why +
                "); kept under " + brokenDataJsonKey + ", starting from the defaults");
        stored.emplace();
        healed = true;
    }
    // Only the level and the unlock survive from a save: limits and prices are the kind's
    // own, so a newer game's values apply to old saves. Entries beyond the kinds are ignored.
    dataList.clear();
    for (size_t i = 0; i < kDataTypes.size(); ++i) {
        std::shared_ptr<DataBase> record = DataBase::Create(kDataTypes[i]);
        if (i < stored->size()) {
            const gw::JsonRecord& entry = (*stored)[i];
            const int32_t lowest = record->level;
            const int32_t level = entry.GetInt("level", lowest);
            record->level = std::clamp(level, lowest, record->maxLevel);
            if (record->level != level)
                gw::Log("upgrade " + std::string(DataTypeName(record->type)) + " stored at level " +
                        std::to_string(level) + ", out of " + std::to_string(lowest) + " to " +
                        std::to_string(record->maxLevel) + "; set to " +
                        std::to_string(record->level));
            record->isunlock = entry.GetBool("isunlock", record->isunlock);
            healed |= HealUnlock(*record, lowest) || record->level != level;
        }
        dataList.push_back(std::move(record));
    }
    // Healed records are stored at once, so they heal once.
    if (healed) SaveData();
}

// A kind bought with an unlock price is unlocked exactly when it stands above its lowest
// level: unlocked below it, its next level would cost less than nothing; locked above it,
// the player would pay the unlock again.
bool DataManager::HealUnlock(DataBase& record, int32_t lowest) {
    if (record.unlockPrice <= 0) return false;
    const bool unlocked = record.level > lowest;
    if (record.isunlock == unlocked) return false;
    gw::Log("upgrade " + std::string(DataTypeName(record.type)) + " stored at level " +
            std::to_string(record.level) + (record.isunlock ? " unlocked" : " locked") +
            "; set to " + (unlocked ? "unlocked" : "locked"));
    record.isunlock = unlocked;
    return true;
}

void DataManager::SaveData() {
    std::vector<gw::JsonRecord> records;
    records.reserve(dataList.size());
    for (const auto& record : dataList) records.push_back(ToJson(*record));
    gw::Prefs().SetString(dataJsonKey, gw::WriteJsonRecords(records));
    gw::Log("-------SaveData");
}

void DataManager::UpgradeBuilding() {
    const DataBase* price = GetData(DataType::PriceData);
    if (!price) return;
    ShowBuilding(price->level - 1);
    if (price->level >= kWallGoneLevel && oldWall) oldWall->SetActive(false);
}

// A start has to raise every building earned so far, while UpgradeBuilding adds just the newest:
// at level 3 this shows indices 0, 1 and 2, and the purchase of level 4 then shows index 3.
void DataManager::ApplyBuildings() {
    const DataBase* price = GetData(DataType::PriceData);
    if (!price) return;
    for (int i = 0; i < price->level; ++i) ShowBuilding(i);
    if (price->level >= kWallGoneLevel && oldWall) oldWall->SetActive(false);
}

void DataManager::ShowBuilding(int index) {
    // Level 0 gives index -1 in UpgradeBuilding, and a level may exceed the number of buildings;
    // both are ignored.
    if (index < 0 || index >= static_cast<int>(buildings.size())) return;
    if (gw::SceneObject* building = buildings[static_cast<size_t>(index)].Get())
        building->SetActive(true);
}
