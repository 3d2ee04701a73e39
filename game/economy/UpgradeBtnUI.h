// An upgrade row: the level of its kind, the price of the next level on its button, and
// the purchase. It refreshes after every change of the balance.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyButton.h"
#include "game/economy/DataBase.h"
#include "game/economy/DataType.h"

class UpgradeBtnUI : public gw::Component {
public:
    gw::Ref<gw::Text> priceText;         // the next level's price, or "MAX"
    gw::Ref<gw::SceneObject> priceCoin;  // the coin beside the price
    gw::Ref<gw::Text> levelText;         // "LV." and the level
    gw::Ref<gw::Text> attributeText;     // what the kind does; the scene writes it
    bool first = true;
    DataType dataType = DataType::SpeedData;
    DataBase* data = nullptr;  // owned by the DataManager's records
    gw::Ref<gw::Button> button;

    void UpdateInfo();
    void OnUpgradeClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    BuyButton buy_;
    PriceTag price_;
};
