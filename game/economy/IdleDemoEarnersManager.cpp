/*
 * Collects the earners once at creation, then sets how many are active whenever CoinManager
 * reports a change. Without an EarningObjectData record the earners stay as they are.
 */
#include "game/economy/IdleDemoEarnersManager.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DataManager.h"
#include "game/economy/IdleDemoEarner.h"
#include "game/economy/UpgradeRecords.h"

void IdleDemoEarnersManager::OnCreate() {
    std::vector<IdleDemoEarner*> found;
    Object().GetAllInChildren(found, true);
    earners.assign(found.begin(), found.end());
}

void IdleDemoEarnersManager::OnStart() {
    CoinManager::BindEvent(this, [this] { UpdateInfo(); });
}

void IdleDemoEarnersManager::UpdateInfo() {
    const EarningObjectData* data = DataManager::GetData<EarningObjectData>();
    if (!data) return;
    const int count = static_cast<int>(data->Attribute());
    // With a count of 2, indices 0 and 1 are active and the others are switched off.
    for (size_t i = 0; i < earners.size(); ++i)
        if (IdleDemoEarner* earner = earners[i].Get())
            earner->Object().SetActive(static_cast<int>(i) < count);
}
