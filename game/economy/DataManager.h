// The one holder of the upgrade records: creates them with their defaults, loads and
// saves them as one JSON list in the store, hands them out by kind, and raises the town's
// buildings as the PriceData level grows.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "game/economy/DataBase.h"
#include "game/economy/DataType.h"

class DataManager : public gw::Component {
public:
    static inline const int versionId = 1001;
    static inline const std::string dataJsonKey = "dataJsonKey";
    static inline const std::string versionKey = "versionKey";
    // Where a stored list that does not read as records is kept, so it is not lost.
    static inline const std::string brokenDataJsonKey = "dataJsonKeyUnreadable";

    static inline gw::SessionField<std::map<DataType, std::shared_ptr<DataBase>>> dataDict{};
    static inline gw::SessionRef<DataManager> Instance;  // the last one created

    std::vector<std::shared_ptr<DataBase>> dataList;  // in DataType order; what is saved
    gw::Ref<gw::SceneObject> oldWall;                 // gone from PriceData level 5 on
    std::vector<gw::Ref<gw::SceneObject>> buildings;  // building i stands once the level exceeds i

    // The record of a kind; null before any DataManager has loaded the records.
    static DataBase* GetData(DataType type);
    // T is one of the four record classes (UpgradeRecords.h).
    template <class T>
    static T* GetData() {
        return dynamic_cast<T*>(GetData(T::kind));
    }

    void InitData();
    void LoadData();
    void SaveData();
    // Raises the building of the current PriceData level, and takes the old wall down
    // from level 5 on.
    void UpgradeBuilding();

protected:
    void OnCreate() override;

private:
    static int StoredVersion();
    static bool HealUnlock(DataBase& record, int32_t lowest);
    void ShowBuilding(int index);
    void ApplyBuildings();
};
