// An upgrade row that must be opened first: locked until the player has reached the
// kind's unlock level, then offering its unlock price, then an ordinary row with the
// level, the price and what the kind gives. It refreshes after every change of the balance.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyButton.h"
#include "game/economy/DataBase.h"
#include "game/economy/DataType.h"

class LockUpgradeUI : public gw::Component {
public:
    gw::Ref<gw::Text> levelText;
    gw::Ref<gw::Text> coinValueText;     // the price, "LOCKED" or "MAX"
    gw::Ref<gw::SceneObject> priceCoin;  // the coin beside the price
    gw::Ref<gw::Text> attributeText;
    gw::Ref<gw::Button> upgradeBtn;
    DataBase* data = nullptr;  // owned by the DataManager's records
    DataType dataType = DataType::EarningObjectData;
    bool first = true;

    // Picks the display: locked while the best level reached is below the kind's unlock
    // level, then the unlock offer, then the unlocked row.
    void UpdateInfo();
    void OnUpgradeBtnClick();
    void LockUpdate();
    void CanUnLockUpdate();
    void UnLockUpdate();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    BuyButton buy_;
    PriceTag price_;
};
